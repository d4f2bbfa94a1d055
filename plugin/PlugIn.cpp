#include "PlugIn.h"

#include <utility>

#include "FactoryRecord.h"

namespace {

MBaseResourceAccess::ResourceFileInfo gResourceFileInfo = {1, 0, -1, 0, nullptr, nullptr};

// Links the factory records in load order, then the static PlugIn object is
// constructed: the initialisers of one unit run in definition order.
struct LinkRecordsAtLoad {
    LinkRecordsAtLoad() noexcept {
        RegisterRubydataFactory();
        RegisterCltstartShutFactory();
    }
} gLinkRecordsAtLoad;

PlugIn gPlugIn;

}  // namespace

MBaseResourceAccess::ResourceFileInfo& PlugInResourceFileInfo() noexcept { return gResourceFileInfo; }

void FillResourceFileInfo(void* hostPointer) noexcept {
    gResourceFileInfo.second16 = 0;
    gResourceFileInfo.field32 = -1;
    gResourceFileInfo.hostPointer = hostPointer;
    gResourceFileInfo.third16 = 1;
    gResourceFileInfo.first16 = 0;
}

void PlugIn::SetUpResourceFile(void* hostPointer) {
    // If the construction throws, the new-expression returns the storage to
    // the class allocator and the record stays as it was.
    IDFile* file = new IDFile();
    delete std::exchange(gResourceFileInfo.fileObject, file);
    if (hostPointer != nullptr) FillResourceFileInfo(hostPointer);
}

IDFile PlugIn::GetResourceFileCopy() const {
    MResourceAccess access;
    return IDFile(access.GetResourceFile());
}

void PlugIn::RegisterFactories(PluginID pluginID) {
    RegisterFurtherEntries(pluginID);
    RegisterFactoryRecords(pluginID);
}

PlugIn::~PlugIn() { delete std::exchange(gResourceFileInfo.fileObject, nullptr); }

IPlugIn* GetPlugIn() { return &gPlugIn; }
