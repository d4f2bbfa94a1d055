// The plug-in library as the host loads it: registration through GetPlugIn,
// objects made through the registered factories, unload.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include "IPhonariData.h"
#include "IPlugIn.h"
#include "IStartupShutdownService.h"
#include "PhonariIDs.h"
#include "ReadingTable.h"
#include "StandIn.h"

namespace {

class LoadedPlugIn : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol at load, so a missing one fails here rather than on first
        // call. RTLD_LOCAL keeps the library's symbols out of the global scope.
        library_ = dlopen(PHONARI_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        auto getPlugIn = reinterpret_cast<GetPlugInFunction>(dlsym(library_, kGetPlugInSymbol));
        ASSERT_NE(getPlugIn, nullptr);
        // plugIn_ points into the loaded library and is valid only until dlclose.
        plugIn_ = getPlugIn();
        // The session is set only after loading, so static constructors run without one.
        // Registration later reaches registry_ through it.
        standin::SetExecutionContextSession(&context_);
    }
    void TearDown() override {
        // Cleared before dlclose so the library's static destructors never see context_, which is
        // destroyed right after TearDown.
        standin::SetExecutionContextSession(nullptr);
        // Tests that unload the library themselves set library_ to null, so it is never closed
        // twice.
        if (library_ != nullptr) dlclose(library_);
    }

    void* library_ = nullptr;
    IPlugIn* plugIn_ = nullptr;
    standin::Registry registry_;
    // Declared after registry_, so registry_ is built first and outlives context_.
    standin::ExecutionContext context_{&registry_};
};

TEST_F(LoadedPlugIn, OwnerObjectsAnswerThroughTheRegisteredFactories) {
    const auto before = standin::GetCounters();
    plugIn_->RegisterFactories(7);
    {
        standin::OwnerObject owner(registry_, kRubydataImpl, kIID_IPHONARIDATA);
        auto* data = static_cast<IPhonariData*>(owner.FindInterface(kIID_IPHONARIDATA));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetPinyin(0x4E00).ToUTF8(), "yī");
        // The implementation answers its owner for 0x132.
        EXPECT_EQ(data->FindInterface(kIID_IPMUNKNOWN), &owner);
        data->ReleaseReference();
        owner.ReleaseReference();
        // Every reference taken through FindInterface is released, so the owner's count ends at
        // zero.
        EXPECT_EQ(owner.References(), 0);

        standin::OwnerObject service(registry_, kCltstartShutImpl, 0x5151);
        auto* startup = static_cast<IStartupShutdownService*>(service.FindInterface(0x5151));
        startup->Startup();
        startup->Shutdown();
        startup->ReleaseReference();
    }
    // Checked outside the block so the destructors of owner and service have already run.
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations);
    EXPECT_EQ(standin::GetCounters().liveStrings, before.liveStrings);
    EXPECT_EQ(standin::GetCounters().liveStringHeapBlocks, before.liveStringHeapBlocks);
}

TEST_F(LoadedPlugIn, OneConstructionBuildsTheWholeTableInOneBlock) {
    plugIn_->RegisterFactories(7);
    const standin::FactoryEntry* factory = registry_.Find(kRubydataImpl);
    ASSERT_NE(factory, nullptr);
    // Only allocations made by create are counted from here.
    standin::ResetCumulativeCounters();
    IPMUnknown* object = factory->create(nullptr);
    const auto counters = standin::GetCounters();
    // The object, its table and one block of exactly 125,412 strings.
    EXPECT_EQ(counters.allocations, 3u);
    // The object needs factory->size() bytes, the table needs sizeof(ReadingTable), and every
    // string sits in one array of kReadingTableSize entries.
    EXPECT_EQ(counters.allocatedBytes, factory->size() + sizeof(ReadingTable) + kReadingTableSize * sizeof(WideString));
    EXPECT_EQ(counters.stringHeapAllocations, 0u);

    const auto* data = static_cast<IPhonariData*>(object);
    EXPECT_EQ(data->GetPinyin(0x4E00).ToUTF8(), "yī");
    EXPECT_EQ(data->GetReadingKey(0x9FA5).ToUTF8(), "YU4,26;");
    // 0x4DFF and 0x9FA6 sit just outside 0x4E00 and 0x9FA5, and 0 and the largest value test the
    // extremes.
    for (CodePoint c : {0x4DFFu, 0x9FA6u, 0u, 0xFFFFFFFFu}) {
        EXPECT_TRUE(data->GetPinyin(c).empty());
        EXPECT_TRUE(data->GetReadingKey(c).empty());
    }
    // The object came from create with no owner, so it is freed through the same factory's
    // destroy.
    factory->destroy(object);
}

TEST_F(LoadedPlugIn, UnloadDeletesTheResourceFileObject) {
    const auto files = standin::GetCounters().liveFiles;
    plugIn_->SetUpResourceFile(nullptr);
    int host = 0;
    plugIn_->SetUpResourceFile(&host);  // replaces the first file object
    // Only one file object is left after the two calls.
    EXPECT_EQ(standin::GetCounters().liveFiles, files + 1);
    // Unloading runs the library's destructors, which delete the file object.
    dlclose(library_);
    library_ = nullptr;
    EXPECT_EQ(standin::GetCounters().liveFiles, files);
}

TEST_F(LoadedPlugIn, UnloadWithoutAResourceFileDeletesNothing) {
    const auto files = standin::GetCounters().liveFiles;
    dlclose(library_);
    library_ = nullptr;
    EXPECT_EQ(standin::GetCounters().liveFiles, files);
}

}  // namespace
