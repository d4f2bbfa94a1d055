#include "StandIn.h"

#include <stdexcept>

#include "StandInState.h"

namespace standin {
namespace detail {

// constinit makes the state constant-initialised, so allocations and strings made during other
// units' dynamic static initialisation already find valid counters.
constinit State gState;

void ThrowInjectedFailure() { throw InjectedFailure(); }

}  // namespace detail

using detail::GetState;

const char* InjectedFailure::what() const noexcept { return "failure injected by the stand-in host"; }

Counters GetCounters() noexcept { return GetState().counters; }

// The live counts stay, because blocks and strings still held would drive them negative once freed
// after a reset.
void ResetCumulativeCounters() noexcept {
    Counters& c = GetState().counters;
    c.allocations = 0;
    c.allocatedBytes = 0;
    c.stringConstructions = 0;
    c.stringHeapAllocations = 0;
}

void FailNthAllocation(std::uint64_t n) noexcept { GetState().allocationCountdown = n; }
void FailNthStringConstruction(std::uint64_t n) noexcept { GetState().stringCountdown = n; }
void FailNthFileAllocation(std::uint64_t n) noexcept { GetState().fileCountdown = n; }
void FailResourceFile(bool fail) noexcept { GetState().failResourceFile = fail; }

// Each Registry keeps its own registration countdown, so that countdown is left armed here.
void DisarmAll() noexcept {
    FailNthAllocation(0);
    FailNthStringConstruction(0);
    FailNthFileAllocation(0);
    FailResourceFile(false);
}

void SetExecutionContextSession(IPMUnknown* context) noexcept { GetState().session = context; }

// Registry

IPMUnknown* Registry::FindInterface(PMIID interfaceID) {
    // Answers both the registry ID and the base ID with itself; any other ID yields null and adds
    // no reference.
    if (interfaceID != kIID_IREGISTRY && interfaceID != kIID_IPMUNKNOWN) return nullptr;
    AddReference();
    return this;
}

void Registry::MaybeFail() { detail::CountDown(failCountdown_); }

// MaybeFail runs first, so a failed registration neither counts an entry nor stores a factory.
void Registry::RegisterEntry(PluginID, std::uint32_t, void*) {
    MaybeFail();
    ++entries_;
}

void Registry::RegisterFactory(PluginID pluginID, ImplementationID implementationID, CreateFunction create,
                               DestroyFunction destroy, SizeFunction size, FactoryHook hook,
                               std::uint64_t firstWord, std::uint64_t secondWord) {
    MaybeFail();
    // A repeated ID is appended, not replaced, and Find walks from the back, so the latest one
    // wins. A pointer from Find stays valid only until a later push_back grows the vector.
    factories_.push_back({pluginID, implementationID, create, destroy, size, hook, firstWord, secondWord});
}

const FactoryEntry* Registry::Find(ImplementationID implementationID) const noexcept {
    for (auto it = factories_.rbegin(); it != factories_.rend(); ++it)
        if (it->implementationID == implementationID) return &*it;
    return nullptr;
}

// ExecutionContext

IPMUnknown* ExecutionContext::FindInterface(PMIID interfaceID) {
    // Unlike the registry, the context does not answer the base ID.
    if (interfaceID != kIID_IREGISTRY || registry_ == nullptr) return nullptr;
    registry_->AddReference();
    return registry_;
}

// OwnerObject

namespace {
const FactoryEntry& RequireFactory(const Registry& registry, ImplementationID implementationID) {
    const FactoryEntry* entry = registry.Find(implementationID);
    if (entry == nullptr) throw std::invalid_argument("no factory registered for the implementation ID");
    return *entry;
}
}  // namespace

// Delegating lets the lookup, which may throw invalid_argument, run before any member is
// initialised.
OwnerObject::OwnerObject(const Registry& registry, ImplementationID implementationID, PMIID interfaceID)
    : OwnerObject(RequireFactory(registry, implementationID), interfaceID) {}

// Members initialise in declaration order, so destroy_ and interfaceID_ are set before create
// receives this. If create throws, the destructor never runs and destroy is not called.
OwnerObject::OwnerObject(const FactoryEntry& factory, PMIID interfaceID)
    : destroy_(factory.destroy), interfaceID_(interfaceID), implementation_(factory.create(this)) {}

// Uses the destroy function copied at construction, so later registrations that move the
// registry's entries do not affect it.
OwnerObject::~OwnerObject() { destroy_(implementation_); }

// Only the base ID and the ID given at construction are answered.
IPMUnknown* OwnerObject::FindInterface(PMIID interfaceID) {
    IPMUnknown* answer = nullptr;
    if (interfaceID == kIID_IPMUNKNOWN)
        answer = this;
    else if (interfaceID == interfaceID_)
        answer = implementation_;
    if (answer != nullptr) AddReference();
    return answer;
}

}  // namespace standin

// Null until SetExecutionContextSession stores a context; the pointer is returned without adding a
// reference.
IPMUnknown* GetExecutionContextSession() { return standin::detail::GetState().session; }
