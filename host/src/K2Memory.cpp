#include "K2Memory.h"

#include <cstdlib>
#include <new>

#include "StandInState.h"

void* K2Memory::RTLCompatibleNewDelegate(std::size_t size) {
    auto& state = standin::detail::GetState();
    standin::detail::CountDown(state.allocationCountdown);
    // A size of 0 asks malloc for one byte, so a null result always means real failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    ++state.counters.allocations;
    state.counters.allocatedBytes += size;
    ++state.counters.liveAllocations;
    return block;
}

void K2Memory::RTLCompatibleDeleteDelegate(void* block) noexcept {
    if (block == nullptr) return;
    --standin::detail::GetState().counters.liveAllocations;
    std::free(block);
}
