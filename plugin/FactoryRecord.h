// Static registration records, linked into a list while the library loads
// and handed to the host's registry by PlugIn::RegisterFactories.
#pragma once

#include <cstdint>

#include "Registry.h"

struct FactoryRecord {
    ImplementationID implementationID;
    CreateFunction create;
    DestroyFunction destroy;
    SizeFunction size;
    FactoryHook hook;
    std::uint64_t firstWord;
    std::uint64_t secondWord;
    FactoryRecord* next;
};

// A further entry for RegisterEntry; no unit links one, the list stays empty.
struct FurtherEntry {
    std::uint32_t entryID;
    void* entry;
    FurtherEntry* next;
};

// Heads of the two lists, null at load.
extern FactoryRecord* gFactoryRecords;
extern FurtherEntry* gFurtherEntries;

// Fills the record and links it at the head of the registration list.
void LinkFactoryRecord(FactoryRecord& record, ImplementationID implementationID, CreateFunction create,
                       DestroyFunction destroy, SizeFunction size, FactoryHook hook, std::uint64_t firstWord,
                       std::uint64_t secondWord) noexcept;

// Load-time initialisers of the two implementation units. Each links its
// record at the head, so calling them in this order lists CltstartShut first.
void RegisterRubydataFactory() noexcept;
void RegisterCltstartShutFactory() noexcept;

// The two walks of a registration, in this order.
void RegisterFurtherEntries(PluginID pluginID);
void RegisterFactoryRecords(PluginID pluginID);
