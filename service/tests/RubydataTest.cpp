/*
 * Tests a Rubydata object: the layout and contents of its reading table, each lookup's answer,
 * that lookups return copies, that code points outside the table answer empty, that each object
 * has its own table, and what construction allocates. RubydataPtr destroys objects through
 * DestroyRubydata. The read-only tests share one object for the whole suite. The lifetime tests
 * reset the cumulative counters in SetUp and compare live counts afterwards.
 */
#include "Rubydata.h"

#include <gtest/gtest.h>

#include <memory>

#include "StandIn.h"

namespace {

struct Destroy {
    // Marked noexcept because unique_ptr calls it from its destructor.
    void operator()(IPMUnknown* object) const noexcept { DestroyRubydata(object); }
};
using RubydataPtr = std::unique_ptr<IPMUnknown, Destroy>;

// Valid only for objects made by CreateRubydata, which the tests pass here.
const Rubydata& AsRubydata(const RubydataPtr& object) { return *static_cast<const Rubydata*>(object.get()); }

// Converts through view() so that answers compare directly with UTF-32 literals.
std::u32string Text(const WideString& s) { return std::u32string(s.view()); }

// One object shared by the tests that only read.
class RubydataLookups : public ::testing::Test {
protected:
    // Created once before the suite and destroyed after it, so no string from it stays live once
    // the suite ends.
    static void SetUpTestSuite() { object_.reset(CreateRubydata(nullptr)); }
    static void TearDownTestSuite() { object_.reset(); }
    static const Rubydata& data() { return AsRubydata(object_); }
    static inline RubydataPtr object_;
};

// Capacity equal to size shows the table was reserved once and never grew. The table holds six
// strings per code point in field order. Position 0 is the pinyin of U+4E00, 5 is its reading key
// and 6 is the pinyin of U+4E01. The last two positions are the stroke count and reading key of
// the last code point.
TEST_F(RubydataLookups, TableIsReservedOnceForTheWholeRange) {
    const ReadingTable* table = data().Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->capacity(), kReadingTableSize);
    EXPECT_EQ(table->size(), kReadingTableSize);
    EXPECT_EQ(Text((*table)[0]), U"yī");
    EXPECT_EQ(Text((*table)[5]), U"YI1,01;");
    EXPECT_EQ(Text((*table)[6]), U"dīng");
    EXPECT_EQ(Text((*table)[kReadingTableSize - 2]), U"26");
    EXPECT_EQ(Text((*table)[kReadingTableSize - 1]), U"YU4,26;");
    EXPECT_EQ(Text(data().GetReadingKey(kLastCodePoint)), U"YU4,26;");
}

TEST_F(RubydataLookups, EachLookupAnswersItsField) {
    const CodePoint c = 0x4E00;
    EXPECT_EQ(Text(data().GetPinyin(c)), U"yī");
    EXPECT_EQ(Text(data().GetPinyinCapitalized(c)), U"Yī");
    EXPECT_EQ(Text(data().GetPinyinUpper(c)), U"YĪ");
    EXPECT_EQ(Text(data().GetZhuyin(c)), U"ㄧ");
    EXPECT_EQ(Text(data().GetStrokeCount(c)), U"1");
    EXPECT_EQ(Text(data().GetReadingKey(c)), U"YI1,01;");
    // Through the interface, whose first lookup answers the last field.
    const IPhonariData& interface = data();
    EXPECT_EQ(Text(interface.GetReadingKey(0x4E01)), U"DING1,02;");
}

TEST_F(RubydataLookups, ReturnsCopies) {
    using Lookup = WideString (IPhonariData::*)(const CodePoint&) const;
    const struct {
        Lookup lookup;
        ReadingField field;
    } cases[] = {
        {&IPhonariData::GetPinyin, kPinyin},           {&IPhonariData::GetPinyinCapitalized, kPinyinCapitalized},
        {&IPhonariData::GetPinyinUpper, kPinyinUpper}, {&IPhonariData::GetZhuyin, kZhuyin},
        {&IPhonariData::GetStrokeCount, kStrokeCount}, {&IPhonariData::GetReadingKey, kReadingKey},
    };
    const IPhonariData& interface = data();
    const CodePoint c = 0x4E00;
    for (const auto& [lookup, field] : cases) {
        const WideString& element = (*data().Table())[ReadingPosition(c, field)];
        const auto constructions = standin::GetCounters().stringConstructions;
        // Bound to a reference, the answer is the table's own string if the
        // lookup hands out a reference instead of a copy.
        const WideString& answer = (interface.*lookup)(c);
        // Exactly one string construction per lookup means the lookup built only the returned
        // copy.
        EXPECT_EQ(standin::GetCounters().stringConstructions, constructions + 1) << field;
        EXPECT_NE(&answer, &element) << field;
        EXPECT_EQ(answer, element) << field;
    }
    WideString pinyin = data().GetPinyin(c);
    // Changing a returned copy must leave the table's string as it was.
    pinyin.SetAt(0, U'X');
    EXPECT_EQ(Text(data().GetPinyin(c)), U"yī");
}

TEST_F(RubydataLookups, CodePointsOutsideTheTableAnswerEmpty) {
    // Large code points would wrap to positions inside the table if the
    // range were tested on the position.
    for (CodePoint c : {0u, 0x41u, 0x4DFFu, 0x9FA6u, 0x10FFFFu, 0x80000000u, 0xFFFFFFFFu,
                        0xFFFFFFFFu / 6 * 6 + 0x4E00u, 0x4E00u + 0x2AAAAAABu}) {
        EXPECT_TRUE(data().GetPinyin(c).empty()) << std::hex << c;
        EXPECT_TRUE(data().GetReadingKey(c).empty()) << std::hex << c;
    }
}

// Different addresses with equal elements show each object built its own table. ASSERT stops at
// the first mismatch instead of reporting thousands of them.
TEST_F(RubydataLookups, ObjectsHoldSeparateEqualTables) {
    RubydataPtr other(CreateRubydata(nullptr));
    const ReadingTable& a = *data().Table();
    const ReadingTable& b = *AsRubydata(other).Table();
    ASSERT_NE(&a, &b);
    ASSERT_EQ(a.size(), b.size());
    for (std::uint32_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << i;
}

class RubydataLifetime : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ResetCumulativeCounters();
        before_ = standin::GetCounters();
    }
    void TearDown() override { standin::DisarmAll(); }
    void ExpectNothingLeft() const {
        const auto now = standin::GetCounters();
        EXPECT_EQ(now.liveAllocations, before_.liveAllocations);
        EXPECT_EQ(now.liveStrings, before_.liveStrings);
        EXPECT_EQ(now.liveStringHeapBlocks, before_.liveStringHeapBlocks);
    }
    standin::Counters before_;
};

// Counters start at zero from SetUp. One construction makes exactly three allocations: the object,
// the table and one block of kReadingTableSize strings, with no string heap blocks. Destroying
// null must change nothing.
TEST_F(RubydataLifetime, ConstructionAllocatesObjectTableAndOneBlock) {
    RubydataPtr object(CreateRubydata(nullptr));
    const auto now = standin::GetCounters();
    EXPECT_EQ(now.allocations, 3u);
    EXPECT_EQ(now.allocatedBytes, SizeOfRubydata() + sizeof(ReadingTable) + kReadingTableSize * sizeof(WideString));
    EXPECT_EQ(now.stringHeapAllocations, 0u);
    object.reset();
    DestroyRubydata(nullptr);
    ExpectNothingLeft();
}

}  // namespace
