// State of the stand-in host shared by its units.
#pragma once

#include "StandIn.h"

namespace standin::detail {

struct State {
    Counters counters;
    std::uint64_t allocationCountdown = 0;
    std::uint64_t stringCountdown = 0;
    std::uint64_t fileCountdown = 0;
    bool failResourceFile = false;
    IPMUnknown* session = nullptr;
};

// Plain global state, constant-initialised, so that the counting on every
// string and allocation costs no more than the increments themselves.
extern constinit State gState;
inline State& GetState() noexcept { return gState; }

[[noreturn]] void ThrowInjectedFailure();

// Counts down an armed countdown; throws InjectedFailure when it reaches 0.
inline void CountDown(std::uint64_t& countdown) {
    if (countdown != 0 && --countdown == 0) ThrowInjectedFailure();
}

}  // namespace standin::detail
