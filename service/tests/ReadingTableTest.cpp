/*
 * Tests ReadingTable's growth sequence, reserve, appending one of its own elements, and keeping
 * its state when a string construction or allocation fails. The fixture reads the standin counters
 * before creating the table. After destroying the table, it checks that live allocations, strings
 * and string heap blocks are back at those counts. This catches a leak in every test, including
 * those that inject failures.
 */
#include "ReadingTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StandIn.h"

namespace {

// The strings are distinct, "S0", "S1" and so on, so the order checks can tell the elements apart.
WideString Numbered(int i) {
    std::string text = "S";
    text += std::to_string(i);
    return WideString(text.c_str(), -1);
}

// Checks that the live counts return to where they were.
class ReadingTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = standin::GetCounters();
        table_.reset(new ReadingTable());
    }
    // Disarming comes first so that an unused injected failure cannot hit the table's destruction.
    // The table is reset before the counts are read.
    void TearDown() override {
        standin::DisarmAll();
        table_.reset();
        const auto after = standin::GetCounters();
        EXPECT_EQ(after.liveAllocations, before_.liveAllocations);
        EXPECT_EQ(after.liveStrings, before_.liveStrings);
        EXPECT_EQ(after.liveStringHeapBlocks, before_.liveStringHeapBlocks);
    }
    std::unique_ptr<ReadingTable> table_;
    standin::Counters before_;
};

TEST_F(ReadingTableTest, GrowsByHalfFromEight) {
    std::vector<std::uint32_t> capacities;
    for (int i = 0; i < 91; ++i) {
        table_->push_back(Numbered(i));
        if (capacities.empty() || capacities.back() != table_->capacity()) capacities.push_back(table_->capacity());
    }
    // Starting from empty, the first append gives capacity 8, and each growth adds half, rounded
    // down: 27 grows by 13 to 40. It takes 91 appends to pass 90 and reach 135.
    EXPECT_EQ(capacities, (std::vector<std::uint32_t>{8, 12, 18, 27, 40, 60, 90, 135}));
    ASSERT_EQ(table_->size(), 91u);
    for (int i = 0; i < 91; ++i) EXPECT_EQ((*table_)[i], Numbered(i));
}

TEST_F(ReadingTableTest, FullSmallTableMovesToTheNextCapacity) {
    const struct {
        std::uint32_t reserved, next;
    } cases[] = {{1, 8}, {2, 8}, {3, 8}, {4, 6}, {5, 7}, {8, 12}};
    for (const auto& c : cases) {
        std::unique_ptr<ReadingTable> table(new ReadingTable());
        table->reserve(c.reserved);
        for (std::uint32_t i = 0; i < c.reserved; ++i) table->push_back(Numbered(i));
        EXPECT_EQ(table->capacity(), c.reserved);
        table->push_back(Numbered(99));
        EXPECT_EQ(table->capacity(), c.next) << "from capacity " << c.reserved;
        EXPECT_EQ((*table)[c.reserved], Numbered(99));
    }
}

// The appended reference points into the block that the growth replaces, so the value must be
// copied before the old block is freed. Element 2 must then read "S0".
TEST_F(ReadingTableTest, AppendingItsOwnElementToAFullTableIsSafe) {
    table_->reserve(2);
    table_->push_back(Numbered(0));
    table_->push_back(Numbered(1));
    table_->push_back((*table_)[0]);
    ASSERT_EQ(table_->size(), 3u);
    EXPECT_EQ((*table_)[0], Numbered(0));
    EXPECT_EQ((*table_)[1], Numbered(1));
    EXPECT_EQ((*table_)[2], Numbered(0));
}

// reserve(0) allocates nothing. A larger n sets the capacity to exactly n, and a smaller n leaves
// it unchanged.
TEST_F(ReadingTableTest, ReserveGrowsToExactlyNAndNeverShrinks) {
    const auto allocationsBefore = standin::GetCounters().allocations;
    table_->reserve(0);
    EXPECT_EQ(table_->capacity(), 0u);
    EXPECT_EQ(standin::GetCounters().allocations, allocationsBefore);

    table_->reserve(3);
    for (int i = 0; i < 3; ++i) table_->push_back(Numbered(i));
    table_->reserve(10);
    EXPECT_EQ(table_->capacity(), 10u);
    table_->reserve(4);
    EXPECT_EQ(table_->capacity(), 10u);
    ASSERT_EQ(table_->size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*table_)[i], Numbered(i));
}

TEST_F(ReadingTableTest, FailedMoveLeavesTheTableAsItWas) {
    for (int i = 0; i < 8; ++i) table_->push_back(Numbered(i));
    const WideString value = Numbered(8);
    // The allocation of the new block, then each copy into it.
    for (int failure = 0; failure <= 9; ++failure) {
        if (failure == 0)
            standin::FailNthAllocation(1);
        else
            standin::FailNthStringConstruction(failure);
        EXPECT_THROW(table_->push_back(value), standin::InjectedFailure);
        standin::DisarmAll();
        EXPECT_EQ(table_->capacity(), 8u);
        ASSERT_EQ(table_->size(), 8u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ((*table_)[i], Numbered(i));
    }
    standin::FailNthStringConstruction(2);
    EXPECT_THROW(table_->reserve(20), standin::InjectedFailure);
    EXPECT_EQ(table_->capacity(), 8u);
}

// When there is room and the copy into place fails, the element is not counted, so the size stays
// at 1.
TEST_F(ReadingTableTest, FailedCopyInPlaceKeepsTheCount) {
    table_->reserve(4);
    table_->push_back(Numbered(0));
    const WideString value = Numbered(1);
    standin::FailNthStringConstruction(1);
    EXPECT_THROW(table_->push_back(value), standin::InjectedFailure);
    EXPECT_EQ(table_->size(), 1u);
}

}  // namespace
