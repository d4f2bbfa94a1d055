// The complete table: what the row files hold together, and what a built
// object answers for every code point.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "PinyinRules.h"
#include "RowFiles.h"
#include "Rubydata.h"

namespace {

// The reading-less rows are the difference between row count and tone total: the tone counts sum
// to 20,879, and 19,932 regular rows plus 947 departures plus 23 without a reading gives 20,902
// rows in all.
TEST(WholeTable, CountsOfTheRowFormat) {
    const RowStats s = StatsOf(AllFileRows());
    EXPECT_EQ(s.tones, (std::map<int, int>{{1, 5163}, {2, 5659}, {3, 3360}, {4, 6666}, {5, 31}}));
    EXPECT_EQ(s.withoutReading,
              (std::vector<std::uint32_t>{0x4E6C, 0x4E6E, 0x4E72, 0x5301, 0x5391, 0x53BC, 0x53FE, 0x551C,
                                          0x551F, 0x5579, 0x5C83, 0x5DEA, 0x6730, 0x685B, 0x70EA, 0x74E7,
                                          0x74F0, 0x74F1, 0x74F8, 0x74FC, 0x7505, 0x7553, 0x8126}));
    EXPECT_EQ(s.strokes, (std::map<int, int>{
                             {1, 10},    {2, 44},    {3, 98},    {4, 204},   {5, 331},   {6, 583},   {7, 965},
                             {8, 1299},  {9, 1540},  {10, 1712}, {11, 1860}, {12, 1956}, {13, 1741}, {14, 1571},
                             {15, 1511}, {16, 1294}, {17, 1015}, {18, 772},  {19, 680},  {20, 507},  {21, 349},
                             {22, 270},  {23, 204},  {24, 153},  {25, 83},   {26, 49},   {27, 44},   {28, 25},
                             {29, 10},   {30, 10},   {31, 1},    {32, 2},    {33, 3},    {34, 2},    {35, 1},
                             {36, 1},    {39, 1},    {51, 1}}));
    // Of the 20,879 rows with a reading, 19,932 store the regular spelling.
    EXPECT_EQ(s.departures.size(), 947u);
    EXPECT_EQ(s.rows - s.withoutReading.size() - s.departures.size(), 19932u);

    std::map<char, int> keyTones;
    int middleDots = 0;
    for (const FileRow& row : AllFileRows()) {
        // The tone digit is taken as the character just before the first comma of field 5.
        ++keyTones[row.fields[5][row.fields[5].find(',') - 1]];
        // Each field adds at most one, so a field holding several dots still counts once.
        for (const std::string& field : row.fields) middleDots += field.find("·") != std::string::npos;
    }
    // Unlike s.tones, this counts every row, and the totals again reach 20,902. The 23 rows
    // without a reading show up here as one extra tone 2 (5,660 against 5,659) and 22 extra tone 5
    // (53 against 31).
    EXPECT_EQ(keyTones, (std::map<char, int>{{'1', 5163}, {'2', 5660}, {'3', 3360}, {'4', 6666}, {'5', 53}}));
    EXPECT_EQ(middleDots, 250);
}

TEST(WholeTable, StoredZhuyinOfNote) {
    std::map<std::uint32_t, std::string> zhuyin;
    // Indexing with operator[] later inserts an empty string for a code point no row has, so a
    // missing row fails as a mismatch rather than throwing.
    for (const FileRow& row : AllFileRows()) zhuyin[row.codePoint] = row.fields[3];
    // Not Bopomofo, all ten.
    const std::map<std::uint32_t, std::string> notBopomofo = {
        {0x540B, "YīngCùn"}, {0x54DF, "丨ㄛ"}, {0x5537, "丨ㄛ"}, {0x55B2, "丨ㄛ"}, {0x7FB3, "fán"},
        {0x874A, "蝊"},      {0x943C, "fén"}, {0x95E7, "闧"},   {0x987C, "Xū"},   {0x9F16, "fén"}};
    // Two syllables, all fifteen.
    const std::map<std::uint32_t, std::string> twoSyllables = {
        {0x5159, "ㄕˊㄎㄜˋ"},   {0x515D, "ㄈㄣㄎㄜˋ"},   {0x5161, "ㄅㄞˇㄎㄜˋ"}, {0x544E, "ㄧㄥㄔˇ"},
        {0x55E7, "ㄐㄧㄚㄌㄨㄣˊ"}, {0x565A, "ㄧㄥㄒㄩㄣˊ"}, {0x74F2, "ㄊㄨㄣˊㄨㄚˇ"}, {0x7ACD, "ㄕˊㄕㄥ"},
        {0x7ACF, "ㄑㄧㄢㄕㄥ"},   {0x7AD3, "ㄏㄠˊㄕㄥ"},   {0x7AD5, "ㄈㄣㄕㄥ"},   {0x7AE1, "ㄅㄞˇㄕㄥ"},
        {0x7C81, "ㄑㄧㄢㄇㄧˇ"},  {0x7C8D, "ㄏㄠˊㄇㄧˇ"},  {0x7CA8, "ㄅㄞˇㄇㄧˇ"}};
    // Neutral-tone rows that do not store the regular spelling.
    const std::map<std::uint32_t, std::string> neutralOther = {
        {0x4EAA, "ㄧㄝ"}, {0x4FA4, "ㄎㄠˇ"}, {0x5462, "ㄋㄜ"}, {0x5463, "ㄇˊ"},
        {0x554A, "ㄚ"},   {0x55ED, "ㄓˊ"},   {0x74F2, "ㄊㄨㄣˊㄨㄚˇ"}, {0x7B7D, "ㄨˊ"}};
    // Pointers let the three maps share one loop without copying them. 0x74F2 sits in two of them,
    // so it is checked twice.
    for (const auto* rows : {&notBopomofo, &twoSyllables, &neutralOther})
        for (const auto& [c, stored] : *rows) EXPECT_EQ(zhuyin[c], stored) << std::hex << c;
    // The syllables kei, yo and n depart in every row that has them.
    for (std::uint32_t c : {0x524Bu, 0x5C05u}) EXPECT_EQ(zhuyin[c], "ㄎㄜˋ");
    EXPECT_EQ(zhuyin[0x55EF], "ㄫˊ");
}

TEST(WholeTable, RepertoiresAndLengths) {
    // One set per field index collects every distinct code point seen in that field across all
    // rows.
    std::set<char32_t> repertoire[6];
    for (const FileRow& row : AllFileRows()) {
        std::u32string fields[6];
        for (int f = 0; f < 6; ++f) {
            fields[f] = DecodeUtf8(row.fields[f]);
            repertoire[f].insert(fields[f].begin(), fields[f].end());
        }
        // Fields 0 to 2 must have the same length in code points, not in bytes, which is why they
        // are decoded first.
        EXPECT_TRUE(fields[0].size() == fields[1].size() && fields[1].size() == fields[2].size());
        EXPECT_TRUE(fields[0].size() >= 1 && fields[0].size() <= 6) << row.fields[0];
        EXPECT_TRUE(fields[3].size() >= 1 && fields[3].size() <= 7) << row.fields[3];
        EXPECT_TRUE(fields[5].size() >= 6 && fields[5].size() <= 11) << row.fields[5];
        // A middle dot only first, never with a tone mark; a full stop only in rows without a reading.
        const auto dot = fields[3].find(U'·');
        if (dot != std::u32string::npos) {
            EXPECT_EQ(dot, 0u) << row.fields[3];
            EXPECT_EQ(fields[3].find_first_of(U"ˊˇˋ"), std::u32string::npos) << row.fields[3];
        }
        // Both sides are booleans, so a full stop at the start of field 3 and field 0 reading
        // "none" must occur together or not at all.
        EXPECT_EQ(fields[3][0] == U'.', row.fields[0] == "none");
    }
    EXPECT_EQ(repertoire[0].size(), 50u);
    EXPECT_EQ(repertoire[1].size(), 68u);
    EXPECT_EQ(repertoire[2].size(), 50u);
    EXPECT_EQ(repertoire[3].size(), 57u);
    EXPECT_EQ(repertoire[5].size(), 38u);
    EXPECT_EQ(repertoire[0].count(U'v'), 0u);
    EXPECT_EQ(repertoire[0].count(U'ǖ'), 0u);
    EXPECT_EQ(repertoire[3].count(U'˙'), 0u);
    // The letters from ㄅ to ㄩ form one contiguous Unicode run, so stepping the code point visits
    // each letter once, and every one must appear somewhere in field 3.
    for (char32_t c = U'ㄅ'; c <= U'ㄩ'; ++c) EXPECT_EQ(repertoire[3].count(c), 1u) << std::hex << static_cast<unsigned>(c);
}

TEST(WholeTable, ToneMarkPlacement) {
    // On the a; else the e; else the o of ou; else the last vowel. One row
    // breaks the rule: "dùi".
    for (const FileRow& row : AllFileRows()) {
        const std::u32string text = DecodeUtf8(row.fields[0]);
        const pinyin::Syllable s = pinyin::Split(text);
        // Neutral-tone syllables carry no mark, and "ň" has no vowel to carry one.
        if (s.tone == 5 || text == U"ň") continue;
        std::size_t expected;
        if (const auto a = s.toneless.find(U'a'); a != std::u32string::npos)
            expected = a;
        else if (const auto e = s.toneless.find(U'e'); e != std::u32string::npos)
            expected = e;
        else if (const auto ou = s.toneless.find(U"ou"); ou != std::u32string::npos)
            expected = ou;
        else
            expected = s.toneless.find_last_of(U"iouü");
        // Compares text and toneless at the same index, which assumes each marked vowel is a
        // single code point. For "hǎo", toneless "hao" puts the a at index 1, and 'ǎ' differs from
        // 'a', so it is marked. For "dùi", the last vowel is the i at index 2, which is unchanged,
        // so only row 0x8968 expects false.
        const bool marked = text[expected] != s.toneless[expected];
        EXPECT_EQ(marked, row.codePoint != 0x8968) << row.fields[0];
    }
}

TEST(WholeTable, LookupsAnswerTheRowFilesForEveryCodePoint) {
    const Rubydata& data = SharedRubydata();
    // Size and capacity must both equal kReadingTableSize, so the table holds no reserved slack
    // beyond its entries.
    EXPECT_EQ(data.Table()->size(), kReadingTableSize);
    EXPECT_EQ(data.Table()->capacity(), kReadingTableSize);
    std::vector<ExpectedRow> rows;
    for (const FileRow& row : AllFileRows()) {
        ExpectedRow& expected = rows.emplace_back(ExpectedRow{row.codePoint, {}});
        // These pointers point into the strings held by AllFileRows(), so they stay valid only as
        // long as those strings do.
        for (int f = 0; f < 6; ++f) expected.fields[f] = row.fields[f].c_str();
    }
    ExpectRowsThroughLookups(rows);
}

}  // namespace
