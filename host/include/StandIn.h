// The stand-in host: what this machine offers in place of the real host.
// Besides the host's own objects (execution context, registry, owner
// objects) it counts what the allocator, the string class and the file class
// hold, and can make any one of their operations fail, for tests.
#pragma once

#include <cstdint>
#include <new>
#include <vector>

#include "IPMUnknown.h"
#include "Registry.h"

namespace standin {

// The exception of a failure injected on demand.
class HOST_API InjectedFailure : public std::bad_alloc {
public:
    const char* what() const noexcept override;
};

struct Counters {
    std::uint64_t allocations = 0;       // calls of RTLCompatibleNewDelegate that succeeded
    std::uint64_t allocatedBytes = 0;    // bytes those calls asked for
    std::int64_t liveAllocations = 0;    // blocks not yet freed
    std::uint64_t stringConstructions = 0;  // strings built from a literal or copied
    std::int64_t liveStrings = 0;        // string objects not yet destroyed
    std::uint64_t stringHeapAllocations = 0;  // character blocks too long to keep inline
    std::int64_t liveStringHeapBlocks = 0;    // those blocks not yet freed
    std::int64_t liveFiles = 0;          // file objects from the afl::AFile allocator not yet freed
};

HOST_API Counters GetCounters() noexcept;
// Sets the cumulative counters to zero; the live counts stay.
HOST_API void ResetCumulativeCounters() noexcept;

// Failure injection: the n-th next operation of the kind throws
// InjectedFailure (1: the next one); 0 disarms. Each fires once.
HOST_API void FailNthAllocation(std::uint64_t n) noexcept;        // host allocator
HOST_API void FailNthStringConstruction(std::uint64_t n) noexcept;  // literal or copy
HOST_API void FailNthFileAllocation(std::uint64_t n) noexcept;    // afl::AFile allocator
HOST_API void FailResourceFile(bool fail) noexcept;               // MBaseResourceAccess::GetResourceFile
HOST_API void DisarmAll() noexcept;

HOST_API void SetExecutionContextSession(IPMUnknown* context) noexcept;

// Counts references instead of owning lifetime: the stand-in's objects live
// as long as whoever made them, and the counts show what a plug-in holds.
template <class Interface>
class ReferenceCounted : public Interface {
public:
    void AddReference() override { ++references_; ++addCalls_; }
    void ReleaseReference() override { --references_; ++releaseCalls_; }
    std::int64_t References() const noexcept { return references_; }
    std::uint64_t AddCalls() const noexcept { return addCalls_; }
    std::uint64_t ReleaseCalls() const noexcept { return releaseCalls_; }

protected:
    ~ReferenceCounted() = default;

private:
    std::int64_t references_ = 0;
    std::uint64_t addCalls_ = 0;
    std::uint64_t releaseCalls_ = 0;
};

struct FactoryEntry {
    PluginID pluginID;
    ImplementationID implementationID;
    CreateFunction create;
    DestroyFunction destroy;
    SizeFunction size;
    FactoryHook hook;
    std::uint64_t firstWord;
    std::uint64_t secondWord;
};

class HOST_API Registry final : public ReferenceCounted<IRegistry> {
public:
    IPMUnknown* FindInterface(PMIID interfaceID) override;
    void RegisterEntry(PluginID pluginID, std::uint32_t entryID, void* entry) override;
    void RegisterFactory(PluginID pluginID, ImplementationID implementationID, CreateFunction create,
                         DestroyFunction destroy, SizeFunction size, FactoryHook hook, std::uint64_t firstWord,
                         std::uint64_t secondWord) override;

    // The n-th next registration call (entry or factory) throws; 0 disarms.
    void FailNthRegistration(std::uint64_t n) noexcept { failCountdown_ = n; }
    const std::vector<FactoryEntry>& Factories() const noexcept { return factories_; }
    std::size_t EntryCount() const noexcept { return entries_; }
    // The factory registered last under the ID, or null.
    const FactoryEntry* Find(ImplementationID implementationID) const noexcept;

private:
    void MaybeFail();

    std::vector<FactoryEntry> factories_;
    std::size_t entries_ = 0;
    std::uint64_t failCountdown_ = 0;
};

// Answers kIID_IREGISTRY with its registry (null if it has none).
class HOST_API ExecutionContext final : public ReferenceCounted<IPMUnknown> {
public:
    explicit ExecutionContext(Registry* registry) noexcept : registry_(registry) {}
    IPMUnknown* FindInterface(PMIID interfaceID) override;

private:
    Registry* registry_;
};

// A host object that aggregates one implementation made by a registered
// factory and answers interfaceID with it.
class HOST_API OwnerObject final : public ReferenceCounted<IPMUnknown> {
public:
    // Throws std::invalid_argument if no factory is registered under the ID;
    // passes on what the factory's create function throws.
    OwnerObject(const Registry& registry, ImplementationID implementationID, PMIID interfaceID);
    OwnerObject(const OwnerObject&) = delete;
    OwnerObject& operator=(const OwnerObject&) = delete;
    ~OwnerObject();

    IPMUnknown* FindInterface(PMIID interfaceID) override;
    IPMUnknown* Implementation() const noexcept { return implementation_; }

private:
    OwnerObject(const FactoryEntry& factory, PMIID interfaceID);

    DestroyFunction destroy_;
    PMIID interfaceID_;
    IPMUnknown* implementation_;
};

}  // namespace standin
