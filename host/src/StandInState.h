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

State& GetState() noexcept;

// Counts down an armed countdown; throws InjectedFailure when it reaches 0.
void CountDown(std::uint64_t& countdown);

}  // namespace standin::detail
