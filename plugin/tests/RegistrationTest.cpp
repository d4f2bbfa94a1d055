/*
 * Tests RegisterFactories against a standin::Registry reached through an execution context that
 * SetUp installs and TearDown removes. It checks the order and fields of the handed records,
 * balanced registry references, and behaviour without a context or registry and when a
 * registration throws. Tests that set gFurtherEntries reset it to null so the others see the empty
 * list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CltstartShut.h"
#include "FactoryRecord.h"
#include "PlugIn.h"
#include "Rubydata.h"
#include "StandIn.h"

namespace {

constexpr PluginID kPlugin = 0xABCD;

class Registration : public ::testing::Test {
protected:
    void SetUp() override { standin::SetExecutionContextSession(&context_); }
    void TearDown() override { standin::SetExecutionContextSession(nullptr); }

    standin::Registry registry_;
    // Declared after registry_, so it is built from a registry that already exists and destroyed
    // before it.
    standin::ExecutionContext context_{&registry_};
};

TEST_F(Registration, HandsOverCltstartShutThenRubydata) {
    GetPlugIn()->RegisterFactories(kPlugin);

    const auto& f = registry_.Factories();
    // CltstartShut comes first because its record was linked last, at the head.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].implementationID, 0x1E5D01u);
    EXPECT_EQ(f[0].create, &CreateCltstartShut);
    EXPECT_EQ(f[0].destroy, &DestroyCltstartShut);
    EXPECT_EQ(f[0].size, &SizeOfCltstartShut);
    EXPECT_EQ(f[0].hook, nullptr);
    EXPECT_EQ(f[1].implementationID, 0x1E5D00u);
    EXPECT_EQ(f[1].create, &CreateRubydata);
    EXPECT_EQ(f[1].destroy, &DestroyRubydata);
    EXPECT_EQ(f[1].size, &SizeOfRubydata);
    EXPECT_EQ(f[1].hook, &RubydataFactoryHook);
    for (const auto& entry : f) {
        EXPECT_EQ(entry.pluginID, kPlugin);
        EXPECT_EQ(entry.firstWord, 0u);
        EXPECT_EQ(entry.secondWord, 0u);
    }
    // The size functions are called, not just compared.
    EXPECT_EQ(f[0].size(), sizeof(CltstartShut));
    EXPECT_EQ(f[1].size(), sizeof(Rubydata));
    EXPECT_EQ(registry_.EntryCount(), 0u);
    // One walk for the further entries, one for the records.
    EXPECT_EQ(registry_.AddCalls(), 2u);
    // Each holder released the reference it got.
    EXPECT_EQ(registry_.References(), 0);
}

TEST_F(Registration, SecondCallHandsTheSameRecordsAgain) {
    GetPlugIn()->RegisterFactories(kPlugin);
    // Walking does not consume the lists, so both records are handed over again, now under the new
    // plug-in ID.
    GetPlugIn()->RegisterFactories(kPlugin + 1);
    ASSERT_EQ(registry_.Factories().size(), 4u);
    EXPECT_EQ(registry_.Factories()[2].implementationID, 0x1E5D01u);
    EXPECT_EQ(registry_.Factories()[3].pluginID, kPlugin + 1);
}

TEST_F(Registration, WithoutContextOrRegistryNothingHappens) {
    // A context that has no registry: each walk asks it once for the
    // registry, and nothing is handed over or released.
    class NoRegistry final : public standin::ReferenceCounted<IPMUnknown> {
    public:
        IPMUnknown* FindInterface(PMIID interfaceID) override {
            asked.push_back(interfaceID);
            return nullptr;
        }
        std::vector<PMIID> asked;
    } noRegistry;
    standin::SetExecutionContextSession(&noRegistry);
    GetPlugIn()->RegisterFactories(kPlugin);
    // Each of the two walks asks once.
    EXPECT_EQ(noRegistry.asked, (std::vector<PMIID>{kIID_IREGISTRY, kIID_IREGISTRY}));
    EXPECT_EQ(noRegistry.AddCalls() + noRegistry.ReleaseCalls(), 0u);

    standin::SetExecutionContextSession(nullptr);
    // Without a context, the walks return before asking anything.
    GetPlugIn()->RegisterFactories(kPlugin);

    // Neither call left anything behind: a later registration hands over
    // both records once.
    standin::SetExecutionContextSession(&context_);
    GetPlugIn()->RegisterFactories(kPlugin);
    EXPECT_EQ(registry_.Factories().size(), 2u);
    EXPECT_EQ(registry_.References(), 0);
}

TEST_F(Registration, ThrowingRegistryIsReleasedAndLaterRecordsAreNotHandedOver) {
    registry_.FailNthRegistration(1);
    EXPECT_THROW(GetPlugIn()->RegisterFactories(kPlugin), standin::InjectedFailure);
    EXPECT_TRUE(registry_.Factories().empty());
    EXPECT_EQ(registry_.References(), 0);
    // The first walk released on return, the second during unwinding.
    EXPECT_EQ(registry_.ReleaseCalls(), 2u);  // both walks, each once

    standin::Registry second;
    standin::ExecutionContext context(&second);
    standin::SetExecutionContextSession(&context);
    // The second registration fails, so CltstartShut is stored and Rubydata is not.
    second.FailNthRegistration(2);
    EXPECT_THROW(GetPlugIn()->RegisterFactories(kPlugin), standin::InjectedFailure);
    ASSERT_EQ(second.Factories().size(), 1u);
    EXPECT_EQ(second.Factories()[0].implementationID, 0x1E5D01u);
    EXPECT_EQ(second.References(), 0);
}

TEST_F(Registration, FurtherEntriesWithAPointerAreRegistered) {
    int target = 0;
    // An entry with a null pointer is skipped by the walk.
    FurtherEntry skipped{2, nullptr, nullptr};
    FurtherEntry entry{1, &target, &skipped};
    gFurtherEntries = &entry;
    GetPlugIn()->RegisterFactories(kPlugin);
    gFurtherEntries = nullptr;
    EXPECT_EQ(registry_.EntryCount(), 1u);

    // A throwing entry stops the registration before the records.
    gFurtherEntries = &entry;
    standin::Registry failing;
    standin::ExecutionContext context(&failing);
    standin::SetExecutionContextSession(&context);
    // The first registration here is the further entry's, so the throw comes before any factory.
    failing.FailNthRegistration(1);
    EXPECT_THROW(GetPlugIn()->RegisterFactories(kPlugin), standin::InjectedFailure);
    // EXPECT_THROW does not end the test, so the list is reset on this line.
    gFurtherEntries = nullptr;
    EXPECT_TRUE(failing.Factories().empty());
    EXPECT_EQ(failing.References(), 0);
}

}  // namespace
