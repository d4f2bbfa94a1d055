/*
 * Keeps two singly linked registration lists, each headed by a global. LinkFactoryRecord pushes a
 * caller-owned record onto the head, so a walk visits records in reverse order of linking. Each
 * Register walk gets the registry from the execution context through RegistryHolder, which
 * releases it when the walk ends, also by exception. Without a context or a registry, the walk
 * does nothing.
 */
#include "FactoryRecord.h"

FactoryRecord* gFactoryRecords = nullptr;
FurtherEntry* gFurtherEntries = nullptr;

void LinkFactoryRecord(FactoryRecord& record, ImplementationID implementationID, CreateFunction create,
                       DestroyFunction destroy, SizeFunction size, FactoryHook hook, std::uint64_t firstWord,
                       std::uint64_t secondWord) noexcept {
    record = {implementationID, create, destroy, size, hook, firstWord, secondWord, gFactoryRecords};
    // Only the address is stored, so the record must live as long as the list is walked.
    gFactoryRecords = &record;
}

namespace {

// Holds the registry for one walk and releases it however the walk ends.
class RegistryHolder {
public:
    RegistryHolder() {
        if (IPMUnknown* context = GetExecutionContextSession())
            registry_ = static_cast<IRegistry*>(context->FindInterface(kIID_IREGISTRY));
    }
    // A copy would release the same reference twice.
    RegistryHolder(const RegistryHolder&) = delete;
    RegistryHolder& operator=(const RegistryHolder&) = delete;
    ~RegistryHolder() {
        if (registry_ != nullptr) registry_->ReleaseReference();
    }
    IRegistry* get() const noexcept { return registry_; }

private:
    IRegistry* registry_ = nullptr;
};

}  // namespace

void RegisterFurtherEntries(PluginID pluginID) {
    RegistryHolder registry;
    if (registry.get() == nullptr) return;
    for (FurtherEntry* e = gFurtherEntries; e != nullptr; e = e->next)
        if (e->entry != nullptr) registry.get()->RegisterEntry(pluginID, e->entryID, e->entry);
}

void RegisterFactoryRecords(PluginID pluginID) {
    RegistryHolder registry;
    if (registry.get() == nullptr) return;
    for (FactoryRecord* r = gFactoryRecords; r != nullptr; r = r->next)
        registry.get()->RegisterFactory(pluginID, r->implementationID, r->create, r->destroy, r->size, r->hook,
                                        r->firstWord, r->secondWord);
}
