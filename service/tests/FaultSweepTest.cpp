// Construction fails at every host allocation, at the first and last append
// of every fill block and at a fixed sample of other appends: each time the
// exception reaches the caller of the create function and nothing is left.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Rubydata.h"
#include "StandIn.h"

namespace {

// Append k (from 0) builds its temporary as string construction 2k + 1 and
// copies it into the table as construction 2k + 2.
std::uint64_t TemporaryOf(std::uint64_t append) { return 2 * append + 1; }

class FaultSweep : public ::testing::Test {
protected:
    void TearDown() override { standin::DisarmAll(); }

    // Fails the n-th string construction (or allocation) of one construction.
    void ExpectCleanFailure(std::uint64_t n, bool allocation) {
        standin::ResetCumulativeCounters();
        const auto before = standin::GetCounters();
        if (allocation)
            standin::FailNthAllocation(n);
        else
            standin::FailNthStringConstruction(n);
        EXPECT_THROW(CreateRubydata(nullptr), standin::InjectedFailure) << (allocation ? "allocation " : "string ") << n;
        standin::DisarmAll();
        const auto after = standin::GetCounters();
        // It failed where it was meant to, and left nothing behind.
        EXPECT_EQ(allocation ? after.allocations : after.stringConstructions, n - 1);
        EXPECT_EQ(after.liveAllocations, before.liveAllocations) << n;
        EXPECT_EQ(after.liveStrings, before.liveStrings) << n;
        EXPECT_EQ(after.liveStringHeapBlocks, before.liveStringHeapBlocks) << n;
    }
};

TEST_F(FaultSweep, EveryHostAllocation) {
    for (std::uint64_t n = 1; n <= 3; ++n) ExpectCleanFailure(n, true);
}

TEST_F(FaultSweep, FirstAndLastAppendOfEveryBlock) {
    constexpr std::uint64_t kAppendsPerBlock = 100 * kFieldsPerCodePoint;
    for (std::uint64_t first = 0; first < kReadingTableSize; first += kAppendsPerBlock) {
        const std::uint64_t last = std::min<std::uint64_t>(first + kAppendsPerBlock, kReadingTableSize) - 1;
        for (std::uint64_t append : {first, last}) {
            ExpectCleanFailure(TemporaryOf(append), false);      // building the temporary
            ExpectCleanFailure(TemporaryOf(append) + 1, false);  // copying it into the table
        }
    }
}

TEST_F(FaultSweep, SecondAppendAndMiddleOfTheTable) {
    // The second append's temporary, then the copy and the next temporary
    // half-way through the constructions.
    for (std::uint64_t n : {std::uint64_t{3}, std::uint64_t{kReadingTableSize}, std::uint64_t{kReadingTableSize} + 1})
        ExpectCleanFailure(n, false);
}

TEST_F(FaultSweep, SampleOfAppends) {
    std::mt19937 random(20241212);
    std::uniform_int_distribution<std::uint64_t> construction(1, 2ull * kReadingTableSize);
    for (int i = 0; i < 100; ++i) ExpectCleanFailure(construction(random), false);
}

}  // namespace
