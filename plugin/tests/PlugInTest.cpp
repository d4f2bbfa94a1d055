/*
 * Tests the static entry object, the resource-file record and the CltstartShut factory functions,
 * measuring leaks through standin counters and injecting failures. The resource record and gPlugIn
 * are process-wide, so tests leave the stored value at 0. TearDown disarms every armed failure so
 * an unused one cannot fire in a later test.
 */
#include "PlugIn.h"

#include <gtest/gtest.h>

#include <tuple>

#include "CltstartShut.h"
#include "StandIn.h"

namespace {

class PlugInTest : public ::testing::Test {
protected:
    void TearDown() override { standin::DisarmAll(); }
};

TEST_F(PlugInTest, EntryObjectIsStaticWithFixedAnswers) {
    IPlugIn* plugIn = GetPlugIn();
    EXPECT_EQ(GetPlugIn(), plugIn);
    EXPECT_EQ(plugIn->AnswerFirstQuery(), 1);
    EXPECT_EQ(plugIn->AnswerSecondQuery(), 1);
    EXPECT_EQ(plugIn->AnswerThirdQuery(), 0);
    EXPECT_EQ(plugIn->AnswerFourthQuery(), 1);
    plugIn->DoNothing();
    EXPECT_EQ(plugIn->GetStoredValue(), 0u);
    plugIn->SetStoredValue(42);
    plugIn->SetStoredValue(0xFFFFFFFF);
    EXPECT_EQ(plugIn->GetStoredValue(), 0xFFFFFFFFu);
    // Restores the starting value, since the same static object serves every later test.
    plugIn->SetStoredValue(0);
}

TEST_F(PlugInTest, ResourceFileSetUpFillsTheRecord) {
    // Runs before anything else touches the record in this process.
    const MBaseResourceAccess::ResourceFileInfo& info = PlugInResourceFileInfo();
    const auto liveFiles = standin::GetCounters().liveFiles;

    // A null host pointer leaves the record's fields at their load-time values; only the file
    // object is set.
    GetPlugIn()->SetUpResourceFile(nullptr);
    EXPECT_NE(info.fileObject, nullptr);
    EXPECT_EQ(info.first16, 1);
    EXPECT_EQ(info.second16, 0);
    EXPECT_EQ(info.third16, 0);
    EXPECT_EQ(info.field32, -1);
    EXPECT_EQ(info.hostPointer, nullptr);
    const auto afterFirst = standin::GetCounters().liveFiles;
    // At most one more, because the call deletes any file object an earlier call made.
    EXPECT_LE(afterFirst, liveFiles + 1);

    int host = 0;
    // A host pointer fills the record through FillResourceFileInfo: first16 becomes 0 and third16
    // becomes 1.
    GetPlugIn()->SetUpResourceFile(&host);
    EXPECT_EQ(info.first16, 0);
    EXPECT_EQ(info.second16, 0);
    EXPECT_EQ(info.third16, 1);
    EXPECT_EQ(info.field32, -1);
    EXPECT_EQ(info.hostPointer, &host);
    // The earlier file object is deleted, not leaked.
    EXPECT_EQ(standin::GetCounters().liveFiles, afterFirst);

    // A failed file allocation leaves the whole record as it was, with or
    // without a host pointer.
    const auto fields = [&info] {
        return std::make_tuple(info.first16, info.second16, info.field32, info.third16, info.fileObject,
                               info.hostPointer);
    };
    const auto current = fields();
    int otherHost = 0;
    for (void* hostPointer : {static_cast<void*>(nullptr), static_cast<void*>(&otherHost)}) {
        // The new-expression throws before std::exchange, so neither the record nor the old file
        // object changes.
        standin::FailNthFileAllocation(1);
        EXPECT_THROW(GetPlugIn()->SetUpResourceFile(hostPointer), standin::InjectedFailure);
        EXPECT_EQ(fields(), current);
        EXPECT_EQ(standin::GetCounters().liveFiles, afterFirst);
    }
}

TEST_F(PlugInTest, ResourceFileCopy) {
    GetPlugIn()->SetUpResourceFile(nullptr);
    PlugInResourceFileInfo().fileObject->SetPath(WideString(L"/plug-ins/Phonari2024", 0x7FFFFFFF));
    const IDFile copy = GetPlugIn()->GetResourceFileCopy();
    // The copy is read back through MResourceAccess from the same record.
    EXPECT_EQ(copy.Path().ToUTF8(), "/plug-ins/Phonari2024");

    const auto before = standin::GetCounters();
    standin::FailResourceFile(true);
    EXPECT_THROW(GetPlugIn()->GetResourceFileCopy(), standin::InjectedFailure);
    standin::FailResourceFile(false);
    standin::FailNthStringConstruction(1);  // the copy of the file's path
    EXPECT_THROW(GetPlugIn()->GetResourceFileCopy(), standin::InjectedFailure);
    // Neither failure may leave a string, string block or allocation behind.
    EXPECT_EQ(standin::GetCounters().liveStrings, before.liveStrings);
    EXPECT_EQ(standin::GetCounters().liveStringHeapBlocks, before.liveStringHeapBlocks);
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations);
}

TEST_F(PlugInTest, StartupShutdownServiceDoesNothing) {
    // Destroying null must be harmless, as deleting a null pointer is.
    DestroyCltstartShut(nullptr);
    const auto before = standin::GetCounters();
    IPMUnknown* object = CreateCltstartShut(nullptr);
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations + 1);
    auto* service = static_cast<CltstartShut*>(object);
    service->Startup();
    service->Shutdown();
    DestroyCltstartShut(object);
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations);

    // A failed allocation in the new-expression must leave nothing allocated.
    standin::FailNthAllocation(1);
    EXPECT_THROW(CreateCltstartShut(nullptr), standin::InjectedFailure);
    EXPECT_EQ(standin::GetCounters().liveAllocations, before.liveAllocations);
}

}  // namespace
