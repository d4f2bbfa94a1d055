// The plug-in's start-up and shut-down service; both operations do nothing.
#pragma once

#include <cstddef>

#include "CPMUnknown.h"
#include "IStartupShutdownService.h"
#include "K2Memory.h"
#include "PhonariIDs.h"

class CltstartShut final : public CPMUnknown<IStartupShutdownService> {
public:
    K2_CLASS_ALLOCATOR

    explicit CltstartShut(IPMUnknown* owner) noexcept : CPMUnknown<IStartupShutdownService>(owner) {}
    // Both operations are empty, so calling them changes nothing.
    void Startup() override {}
    void Shutdown() override {}
    virtual ~CltstartShut() = default;
};

// Objects given to DestroyCltstartShut must come from CreateCltstartShut or be null, since it
// casts back to CltstartShut before deleting.
IPMUnknown* CreateCltstartShut(IPMUnknown* owner);
void DestroyCltstartShut(IPMUnknown* object) noexcept;
std::size_t SizeOfCltstartShut() noexcept;
