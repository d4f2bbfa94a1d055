#include "StandIn.h"

#include <gtest/gtest.h>

#include "K2Memory.h"
#include "ResourceAccess.h"
#include "WideString.h"

namespace {

class StandIn : public ::testing::Test {
protected:
    void TearDown() override { standin::DisarmAll(); }
};

TEST_F(StandIn, CountsAndFailsAllocations) {
    const auto before = standin::GetCounters();
    void* block = K2Memory::RTLCompatibleNewDelegate(100);
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations + 1);
    EXPECT_EQ(standin::GetCounters().allocatedBytes, before.allocatedBytes + 100);
    K2Memory::RTLCompatibleDeleteDelegate(block);
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations);

    // With 2 armed, the first allocation succeeds and leaves 1, the second reaches 0 and throws,
    // and the third finds the countdown disarmed.
    standin::FailNthAllocation(2);
    block = K2Memory::RTLCompatibleNewDelegate(8);
    EXPECT_THROW(K2Memory::RTLCompatibleNewDelegate(8), standin::InjectedFailure);
    void* after = K2Memory::RTLCompatibleNewDelegate(8);  // fires once
    K2Memory::RTLCompatibleDeleteDelegate(block);
    K2Memory::RTLCompatibleDeleteDelegate(after);
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations);
}

TEST_F(StandIn, FailsStringConstructionsAndCopies) {
    const auto before = standin::GetCounters();
    WideString original(L"yī", 0x7FFFFFFF);
    standin::FailNthStringConstruction(1);
    // Copies pass through the same countdown as construction from a literal.
    EXPECT_THROW(WideString copy(original), standin::InjectedFailure);
    standin::FailNthStringConstruction(1);
    EXPECT_THROW(WideString("YI1,01;", -1), standin::InjectedFailure);
    // Only original is live here, because neither failed construction counted itself as live.
    EXPECT_EQ(standin::GetCounters().liveStrings, before.liveStrings + 1);
}

TEST_F(StandIn, ExecutionContextHandsOutTheRegistryWithAReference) {
    standin::Registry registry;
    standin::ExecutionContext context(&registry);
    EXPECT_EQ(context.FindInterface(kIID_IREGISTRY), &registry);
    // The successful lookup adds one reference; the unknown ID and the context without a registry
    // add none.
    EXPECT_EQ(registry.References(), 1);
    EXPECT_EQ(context.FindInterface(0x999), nullptr);
    standin::ExecutionContext empty(nullptr);
    EXPECT_EQ(empty.FindInterface(kIID_IREGISTRY), nullptr);
}

TEST_F(StandIn, RegistryFailsOnDemand) {
    standin::Registry registry;
    registry.FailNthRegistration(2);
    registry.RegisterFactory(1, 10, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_THROW(registry.RegisterFactory(1, 11, nullptr, nullptr, nullptr, nullptr, 0, 0), standin::InjectedFailure);
    ASSERT_EQ(registry.Factories().size(), 1u);
    // The second call threw before push_back, so only ID 10 is stored.
    EXPECT_EQ(registry.Find(10), &registry.Factories()[0]);
    EXPECT_EQ(registry.Find(11), nullptr);
}

TEST_F(StandIn, FileObjectsComeFromTheirClassAllocator) {
    const auto before = standin::GetCounters();
    IDFile* file = new IDFile();
    EXPECT_EQ(standin::GetCounters().liveFiles, before.liveFiles + 1);
    delete file;
    standin::FailNthFileAllocation(1);
    // The class allocator throws before the constructor runs, so delete never executes and
    // liveFiles returns to its starting value.
    EXPECT_THROW(delete new IDFile(), standin::InjectedFailure);
    EXPECT_EQ(standin::GetCounters().liveFiles, before.liveFiles);
}

}  // namespace
