// Rows of U+9DB0 to U+9FA5, the end of the table, through the six lookups:
// the first and last row of every block (the last block holds two rows) and
// the rows of note (every stored Zhuyin other than the regular spelling, the
// row not in Bopomofo, the one row in the neutral tone, u after q,
// one-letter syllables, the lowest and the highest stroke counts of the
// table), so that a shifted or missing row shows. Then the counts that hold
// for the range as a whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+9DB0 to U+9E13
    {0x9DB0, {"yuán", "Yuán", "YUÁN", "ㄩㄢˊ", "21", "YUAN2,21;"}},  // 鶰
    {0x9DBA, {"jī", "Jī", "JĪ", "ㄐㄧˊ", "21", "JI1,21;"}},  // 鶺
    {0x9DBB, {"gǔ", "Gǔ", "GǓ", "ㄏㄨˊ", "20", "GU3,20;"}},  // 鶻
    {0x9E13, {"lěi", "Lěi", "LĚI", "ㄌㄟˇ", "26", "LEI3,26;"}},  // 鸓
    // Block U+9E14 to U+9E77
    {0x9E14, {"bǔ", "Bǔ", "BǓ", "ㄅㄨˇ", "26", "BU3,26;"}},  // 鸔
    {0x9E1F, {"niǎo", "Niǎo", "NIǍO", "ㄋㄧㄠˇ", "5", "NIAO3,05;"}},  // 鸟
    {0x9E45, {"é", "É", "É", "ㄜˊ", "12", "E2,12;"}},  // 鹅
    {0x9E58, {"gǔ", "Gǔ", "GǓ", "ㄏㄨˊ", "14", "GU3,14;"}},  // 鹘
    {0x9E61, {"jī", "Jī", "JĪ", "ㄐㄧˊ", "15", "JI1,15;"}},  // 鹡
    {0x9E77, {"líng", "Líng", "LÍNG", "ㄌㄧㄥˊ", "16", "LING2,16;"}},  // 鹷
    // Block U+9E78 to U+9EDB
    {0x9E78, {"jiǎn", "Jiǎn", "JIǍN", "ㄐㄧㄢˇ", "19", "JIAN3,19;"}},  // 鹸
    {0x9E83, {"páo", "Páo", "PÁO", "ㄅㄧㄠ", "15", "PAO2,15;"}},  // 麃
    {0x9E89, {"jiān", "Jiān", "JIĀN", "·ㄐㄧㄢ", "17", "JIAN1,17;"}},  // 麉
    {0x9E97, {"lí", "Lí", "LÍ", "ㄌㄧˋ", "19", "LI2,19;"}},  // 麗
    {0x9EB6, {"chi", "Chi", "CHI", "·ㄔ", "21", "CHI5,21;"}},  // 麶
    {0x9EBC, {"mó", "Mó", "MÓ", "·ㄇㄜ", "14", "MO2,14;"}},  // 麼
    {0x9EBD, {"mó", "Mó", "MÓ", "·ㄇㄜ", "14", "MO2,14;"}},  // 麽
    {0x9EDB, {"dài", "Dài", "DÀI", "ㄉㄞˋ", "17", "DAI4,17;"}},  // 黛
    // Block U+9EDC to U+9F3F
    {0x9EDC, {"chù", "Chù", "CHÙ", "ㄔㄨˋ", "17", "CHU4,17;"}},  // 黜
    {0x9EEE, {"dàn", "Dàn", "DÀN", "ㄉㄢˇ", "21", "DAN4,21;"}},  // 黮
    {0x9EF5, {"dǎn", "Dǎn", "DǍN", "ㄓㄢˇ", "25", "DAN3,25;"}},  // 黵
    {0x9F16, {"fén", "Fén", "FÉN", "fén", "18", "FEN2,18;"}},  // 鼖
    {0x9F3F, {"wù", "Wù", "WÙ", "ㄨˋ", "17", "WU4,17;"}},  // 鼿
    // Block U+9F40 to U+9FA3
    {0x9F40, {"wù", "Wù", "WÙ", "ㄨˋ", "18", "WU4,18;"}},  // 齀
    {0x9F49, {"nàng", "Nàng", "NÀNG", "ㄋㄤˋ", "36", "NANG4,36;"}},  // 齉
    {0x9F4E, {"jí", "Jí", "JÍ", "ㄐㄧ", "21", "JI2,21;"}},  // 齎
    {0x9F57, {"yīn", "Yīn", "YĪN", "ㄧㄣˊ", "19", "YIN1,19;"}},  // 齗
    {0x9F72, {"qǔ", "Qǔ", "QǓ", "ㄑㄩˇ", "24", "QU3,24;"}},  // 齲
    {0x9F7E, {"yà", "Yà", "YÀ", "ㄧㄚˋ", "35", "YA4,35;"}},  // 齾
    {0x9F98, {"dá", "Dá", "DÁ", "ㄉㄚˊ", "51", "DA2,51;"}},  // 龘
    {0x9F99, {"lóng", "Lóng", "LÓNG", "ㄌㄨㄥˊ", "5", "LONG2,05;"}},  // 龙
    {0x9FA3, {"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˇ", "25", "JIAO3,25;"}},  // 龣
    // Block U+9FA4 to U+9FA5
    {0x9FA4, {"xié", "Xié", "XIÉ", "ㄒㄧㄝˊ", "26", "XIE2,26;"}},  // 龤
    {0x9FA5, {"yù", "Yù", "YÙ", "ㄩˋ", "26", "YU4,26;"}},  // 龥
};

TEST(Readings9DB0, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings9DB0, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x9DB0, 0x9FA5));
    // Five blocks of 100 code points and one of two, every one with a reading.
    EXPECT_EQ(s.rows, 502u);
    EXPECT_TRUE(s.withoutReading.empty());
    // All rows but U+9EB6 carry a tone mark; none holds ü.
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x9EB6}));
    EXPECT_TRUE(s.withUmlaut.empty());
    // Stroke counts from 5 (U+9E1F, U+9F99) to 51, the highest of the table,
    // in U+9F98 alone.
    EXPECT_EQ(s.MinStrokes(), 5);
    EXPECT_EQ(s.MaxStrokes(), 51);
    EXPECT_EQ(s.strokes.at(51), 1);
    // The 14 rows that store another Zhuyin than the regular spelling.
    EXPECT_EQ(s.departures, (std::vector<std::uint32_t>{0x9DBA, 0x9DBB, 0x9E58, 0x9E61, 0x9E83, 0x9E89, 0x9E97,
                                                        0x9EBC, 0x9EBD, 0x9EEE, 0x9EF5, 0x9F16, 0x9F4E, 0x9F57}));
}

}  // namespace
