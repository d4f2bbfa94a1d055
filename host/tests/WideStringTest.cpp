/*
 * Checks WideString against expected UTF-32 text and UTF-8 output, and checks its memory behaviour
 * through the standin counters. The counters track live strings and heap blocks, so the tests read
 * them before and after a scope and compare. Up to eleven characters fit without a heap block, and
 * each longer string owns one block of its own.
 */
#include "WideString.h"

#include <gtest/gtest.h>

#include "StandIn.h"

namespace {

TEST(WideString, TakesLiteralsUpToTheTerminatorOrTheCount) {
    struct Case {
        WideString value;
        std::u32string expected;
    };
    // A count past the text stops at its terminator, and -1 with a narrow literal takes the whole
    // text. A smaller count cuts it, so "abc" with 2 gives "ab".
    const Case cases[] = {
        {WideString(L"yī", 0x7FFFFFFF), U"yī"},
        {WideString(L"ㄐㄧㄚㄌㄨㄣˊ", 0x7FFFFFFF), U"ㄐㄧㄚㄌㄨㄣˊ"},
        {WideString(L"abc", 2), U"ab"},
        {WideString(L"abc", 0), U""},
        {WideString("abc", 0), U""},
        {WideString(L"", 0x7FFFFFFF), U""},
        {WideString("YI1,01;", -1), U"YI1,01;"},
        {WideString("NONE5,05;", 4), U"NONE"},
        {WideString("\xE9", -1), U"\u00E9"},  // a byte stays one character
        {WideString(L"a very long string beyond the inline buffer", 0x7FFFFFFF),
         U"a very long string beyond the inline buffer"},
        {WideString(L"a very long string beyond the inline buffer", 12), U"a very long "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.view(), c.expected);
        EXPECT_EQ(c.value.size(), c.expected.size());
    }
}

TEST(WideString, CopiesAreEqualAndIndependent) {
    for (const wchar_t* text : {L"lǚ", L"a string longer than eleven characters"}) {
        const WideString original(text, 0x7FFFFFFF);
        const std::string utf8 = original.ToUTF8();
        WideString copy(original);
        EXPECT_EQ(copy, original);
        // Changing the copy must leave the original's UTF-8 as it was, so the two never share
        // characters.
        copy.SetAt(0, U'X');
        EXPECT_NE(copy, original);
        EXPECT_EQ(original.ToUTF8(), utf8);

        WideString assigned;
        assigned = original;
        WideString moved(std::move(assigned));
        EXPECT_EQ(moved, original);
    }
}

TEST(WideString, ReadingStringsNeedNoHeapBlock) {
    const auto before = standin::GetCounters();
    {
        WideString longest(L"ㄐㄧㄚㄌㄨㄣˊ", 0x7FFFFFFF);
        WideString key("NANG4,36;", -1);
        // Eleven letters is the longest that stays inline; the seven Zhuyin characters and the
        // nine-character key fit too.
        WideString eleven("ABCDEFGHIJK", -1);
        WideString copy(eleven);
    }
    EXPECT_EQ(standin::GetCounters().stringHeapAllocations, before.stringHeapAllocations);
    { WideString twelve("ABCDEFGHIJKL", -1); }
    EXPECT_EQ(standin::GetCounters().stringHeapAllocations, before.stringHeapAllocations + 1);
    EXPECT_EQ(standin::GetCounters().liveStrings, before.liveStrings);
}

TEST(WideString, LiveCountsReturnWhereTheyWere) {
    const auto before = standin::GetCounters();
    const auto expectLive = [&](std::int64_t strings, std::int64_t blocks) {
        EXPECT_EQ(standin::GetCounters().liveStrings, before.liveStrings + strings);
        EXPECT_EQ(standin::GetCounters().liveStringHeapBlocks, before.liveStringHeapBlocks + blocks);
    };
    {
        WideString empty;
        WideString emptyCopy(empty);
        WideString longer(L"a string longer than eleven characters", 0x7FFFFFFF);
        WideString longerCopy(longer);
        WideString assigned;
        assigned = longer;
        // Five strings live, but only the three holding the long text own a block; empty strings
        // own none.
        expectLive(5, 3);
    }
    expectLive(0, 0);

    // Assigning over a long string returns its character block.
    {
        const WideString other(L"another string longer than eleven", 0x7FFFFFFF);
        WideString target(L"a string longer than eleven characters", 0x7FFFFFFF);
        target = other;
        // Assigning one long string over another leaves each with one block, the old one returned.
        expectLive(2, 2);
        target = WideString(L"short", 0x7FFFFFFF);
        // The short value returns target's block, leaving only other's.
        expectLive(2, 1);
    }
    expectLive(0, 0);

    // A string left alive shows in both counts until it is destroyed.
    auto* kept = new WideString(L"a string longer than eleven characters", 0x7FFFFFFF);
    expectLive(1, 1);
    delete kept;
    expectLive(0, 0);
}

TEST(WideString, ConvertsToUtf8) {
    EXPECT_EQ(WideString(L"ㄋㄨㄥ·Ǚ", 0x7FFFFFFF).ToUTF8(), "ㄋㄨㄥ·Ǚ");
    // 0xD800 is a surrogate and 0x110000 lies past Unicode; each becomes U+FFFD.
    const wchar_t invalid[] = {0xD800, 0x110000, L'a', 0};
    EXPECT_EQ(WideString(invalid, 0x7FFFFFFF).ToUTF8(), "\uFFFD\uFFFDa");
}

}  // namespace
