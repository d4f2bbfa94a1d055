// Rows of U+5760 to U+5C0F through the six lookups: the first and last row
// of every block and the rows of note (the neutral-tone row, the rows whose
// stored Zhuyin is not the regular spelling, ü, extreme stroke counts, rows
// that share strings with others), so that a shifted or mistyped row shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+5760 to U+57C3
    {0x5760, {"zhuì", "Zhuì", "ZHUÌ", "ㄓㄨㄟˋ", "7", "ZHUI4,07;"}},  // 坠
    {0x5762, {"pǎn", "Pǎn", "PǍN", "ㄅㄢˋ", "8", "PAN3,08;"}},  // 坢
    {0x5773, {"ào", "Ào", "ÀO", "ㄠˋ", "8", "AO4,08;"}},  // 坳
    {0x577B, {"dǐ", "Dǐ", "DǏ", "ㄔˊ", "8", "DI3,08;"}},  // 坻
    {0x5784, {"lǒng", "Lǒng", "LǑNG", "ㄌㄨㄥˇ", "8", "LONG3,08;"}},  // 垄
    {0x5785, {"lǒng", "Lǒng", "LǑNG", "ㄌㄨㄥˇ", "8", "LONG3,08;"}},  // 垅
    {0x578A, {"mín", "Mín", "MÍN", "·ㄇㄧㄣ", "8", "MIN2,08;"}},  // 垊
    {0x578F, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "9", "LV4,09;"}},  // 垏
    {0x579B, {"duǒ", "Duǒ", "DUǑ", "ㄉㄨㄛˋ", "9", "DUO3,09;"}},  // 垛
    {0x57AA, {"bìng", "Bìng", "BÌNG", "·ㄅㄧㄥ", "9", "BING4,09;"}},  // 垪
    {0x57AD, {"yà", "Yà", "YÀ", "ㄧㄚ", "9", "YA4,09;"}},  // 垭
    {0x57AF, {"dá", "Dá", "DÁ", "·ㄉㄚ", "9", "DA2,09;"}},  // 垯
    {0x57B0, {"kǎ", "Kǎ", "KǍ", "·ㄎㄚ", "9", "KA3,09;"}},  // 垰
    {0x57B3, {"háng", "Háng", "HÁNG", "·ㄏㄤ", "9", "HANG2,09;"}},  // 垳
    {0x57BA, {"póu", "Póu", "PÓU", "ㄈㄨˊ", "10", "POU2,10;"}},  // 垺
    {0x57C3, {"āi", "Āi", "ĀI", "ㄞ", "10", "AI1,10;"}},  // 埃
    // Block U+57C4 to U+5827
    {0x57C4, {"běng", "Běng", "BĚNG", "ㄅㄥˇ", "10", "BENG3,10;"}},  // 埄
    {0x57C9, {"xiá", "Xiá", "XIÁ", "ㄐㄧㄚ", "10", "XIA2,10;"}},  // 埉
    {0x57CF, {"yán", "Yán", "YÁN", "ㄕㄢ", "9", "YAN2,09;"}},  // 埏
    {0x57D4, {"pǔ", "Pǔ", "PǓ", "ㄅㄨˋ", "10", "PU3,10;"}},  // 埔
    {0x57D6, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "10", "HUA1,10;"}},  // 埖
    {0x57E1, {"yà", "Yà", "YÀ", "ㄧㄚ", "11", "YA4,11;"}},  // 埡
    {0x57E6, {"wǎn", "Wǎn", "WǍN", "ㄨㄢ", "11", "WAN3,11;"}},  // 埦
    {0x57F3, {"xiàn", "Xiàn", "XIÀN", "ㄎㄢˇ", "11", "XIAN4,11;"}},  // 埳
    {0x57F6, {"yì", "Yì", "YÌ", "ㄕˋ", "11", "YI4,11;"}},  // 埶
    {0x5807, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣˇ", "11", "JIN1,11;"}},  // 堇
    {0x580F, {"fāng", "Fāng", "FĀNG", "·ㄈㄤ", "11", "FANG1,11;"}},  // 堏
    {0x5812, {"kūn", "Kūn", "KŪN", "·ㄎㄨㄣ", "11", "KUN1,11;"}},  // 堒
    {0x5814, {"shēn", "Shēn", "SHĒN", "·ㄕㄣ", "11", "SHEN1,11;"}},  // 堔
    {0x5827, {"ruán", "Ruán", "RUÁN", "ㄖㄨㄢˊ", "12", "RUAN2,12;"}},  // 堧
    // Block U+5828 to U+588B
    {0x5828, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},  // 堨
    {0x5834, {"cháng", "Cháng", "CHÁNG", "ㄔㄤˇ", "12", "CHANG2,12;"}},  // 場
    {0x583E, {"chuǎn", "Chuǎn", "CHUǍN", "ㄔㄨㄣ", "12", "CHUAN3,12;"}},  // 堾
    {0x5848, {"jì", "Jì", "JÌ", "ㄒㄧˋ", "12", "JI4,12;"}},  // 塈
    {0x5859, {"què", "Què", "QUÈ", "ㄑㄩㄝˋ", "13", "QUE4,13;"}},  // 塙
    {0x586D, {"wēn", "Wēn", "WĒN", "·ㄨㄣ", "12", "WEN1,12;"}},  // 塭
    {0x5870, {"hǎi", "Hǎi", "HǍI", "·ㄏㄞ", "13", "HAI3,13;"}},  // 塰
    {0x587F, {"lǒu", "Lǒu", "LǑU", "ㄌㄡˊ", "14", "LOU3,14;"}},  // 塿
    {0x588B, {"chěn", "Chěn", "CHĚN", "ㄔㄣˇ", "14", "CHEN3,14;"}},  // 墋
    // Block U+588C to U+58EF
    {0x588C, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓˇ", "14", "ZHI3,14;"}},  // 墌
    {0x589B, {"wèi", "Wèi", "WÈI", "·ㄨㄟ", "14", "WEI4,14;"}},  // 墛
    {0x58AB, {"zūn", "Zūn", "ZŪN", "ㄉㄨㄣ", "15", "ZUN1,15;"}},  // 墫
    {0x58B8, {"zhù", "Zhù", "ZHÙ", "·ㄓㄨ", "14", "ZHU4,14;"}},  // 墸
    {0x58B9, {"jiàn", "Jiàn", "JIÀN", "·ㄐㄧㄢ", "15", "JIAN4,15;"}},  // 墹
    {0x58D7, {"jìn", "Jìn", "JÌN", "·ㄐㄧㄣ", "17", "JIN4,17;"}},  // 壗
    {0x58EA, {"wān", "Wān", "WĀN", "ㄨㄢ", "25", "WAN1,25;"}},  // 壪
    {0x58EB, {"shì", "Shì", "SHÌ", "ㄕˋ", "3", "SHI4,03;"}},  // 士
    {0x58ED, {"san", "San", "SAN", "·ㄙㄢ", "5", "SAN5,05;"}},  // 壭
    {0x58EF, {"zhuàng", "Zhuàng", "ZHUÀNG", "ㄓㄨㄤˋ", "7", "ZHUANG4,07;"}},  // 壯
    // Block U+58F0 to U+5953
    {0x58F0, {"shēng", "Shēng", "SHĒNG", "ㄕㄥ", "7", "SHENG1,07;"}},  // 声
    {0x5904, {"chǔ", "Chǔ", "CHǓ", "ㄔㄨˋ", "5", "CHU3,05;"}},  // 处
    {0x5931, {"shī", "Shī", "SHĪ", "ㄕ", "5", "SHI1,05;"}},  // 失
    {0x5953, {"shē", "Shē", "SHĒ", "ㄓㄚ", "9", "SHE1,09;"}},  // 奓
    // Block U+5954 to U+59B7
    {0x5954, {"bēn", "Bēn", "BĒN", "ㄅㄣ", "8", "BEN1,08;"}},  // 奔
    {0x5964, {"pò", "Pò", "PÒ", "ㄏㄚˇ", "12", "PO4,12;"}},  // 奤
    {0x5973, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "3", "NV3,03;"}},  // 女
    {0x59B7, {"zhí", "Zhí", "ZHÍ", "ㄓˊ", "8", "ZHI2,08;"}},  // 妷
    // Block U+59B8 to U+5A1B
    {0x59B8, {"ē", "Ē", "Ē", "ㄜ", "8", "E1,08;"}},  // 妸
    {0x59CF, {"mán", "Mán", "MÁN", "ㄍㄢ", "8", "MAN2,08;"}},  // 姏
    {0x59E5, {"mǔ", "Mǔ", "MǓ", "ㄌㄠˇ", "9", "MU3,09;"}},  // 姥
    {0x5A05, {"yà", "Yà", "YÀ", "ㄧㄚˋ", "9", "YA4,09;"}},  // 娅
    {0x5A12, {"wǔ", "Wǔ", "WǓ", "ㄇㄟˊ", "10", "WU3,10;"}},  // 娒
    {0x5A1B, {"yú", "Yú", "YÚ", "ㄩˊ", "10", "YU2,10;"}},  // 娛
    // Block U+5A1C to U+5A7F
    {0x5A1C, {"nà", "Nà", "NÀ", "ㄋㄚˋ", "9", "NA4,09;"}},  // 娜
    {0x5A2D, {"xī", "Xī", "XĪ", "ㄞ", "10", "XI1,10;"}},  // 娭
    {0x5A4F, {"fù", "Fù", "FÙ", "ㄈㄢˋ", "11", "FU4,11;"}},  // 婏
    {0x5A69, {"nüè", "Nüè", "NÜÈ", "ㄢˋ", "11", "NVE4,11;"}},  // 婩
    {0x5A72, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "10", "HUA1,10;"}},  // 婲
    {0x5A7F, {"xù", "Xù", "XÙ", "ㄒㄩˋ", "12", "XU4,12;"}},  // 婿
    // Block U+5A80 to U+5AE3
    {0x5A80, {"yù", "Yù", "YÙ", "ㄩˋ", "12", "YU4,12;"}},  // 媀
    {0x5AA0, {"tuó", "Tuó", "TUÓ", "ㄉㄨㄛˋ", "12", "TUO2,12;"}},  // 媠
    {0x5AE3, {"yān", "Yān", "YĀN", "ㄧㄢ", "14", "YAN1,14;"}},  // 嫣
    // Block U+5AE4 to U+5B47
    {0x5AE4, {"jǐn", "Jǐn", "JǏN", "ㄐㄧㄣˇ", "14", "JIN3,14;"}},  // 嫤
    {0x5B47, {"shuāng", "Shuāng", "SHUĀNG", "ㄕㄨㄤ", "21", "SHUANG1,21;"}},  // 孇
    // Block U+5B48 to U+5BAB
    {0x5B48, {"xié", "Xié", "XIÉ", "ㄒㄧㄝˊ", "21", "XIE2,21;"}},  // 孈
    {0x5B50, {"zǐ", "Zǐ", "ZǏ", "·ㄗ", "3", "ZI3,03;"}},  // 子
    {0x5B56, {"zī", "Zī", "ZĪ", "ㄇㄚ", "6", "ZI1,06;"}},  // 孖
    {0x5B67, {"yòu", "Yòu", "YÒU", "·ㄧㄡ", "8", "YOU4,08;"}},  // 孧
    {0x5B8A, {"tū", "Tū", "TŪ", "ㄐㄧㄚ", "7", "TU1,07;"}},  // 宊
    {0x5BAB, {"gōng", "Gōng", "GŌNG", "ㄍㄨㄥ", "9", "GONG1,09;"}},  // 宫
    // Block U+5BAC to U+5C0F
    {0x5BAC, {"chéng", "Chéng", "CHÉNG", "ㄔㄥˊ", "9", "CHENG2,09;"}},  // 宬
    {0x5BB7, {"shěn", "Shěn", "SHĚN", "ㄘㄞˋ", "10", "SHEN3,10;"}},  // 宷
    {0x5BFD, {"lüè", "Lüè", "LÜÈ", "ㄌㄨㄛ", "7", "LVE4,07;"}},  // 寽
    {0x5C05, {"kēi", "Kēi", "KĒI", "ㄎㄜˋ", "10", "KEI1,10;"}},  // 尅
    {0x5C0F, {"xiǎo", "Xiǎo", "XIǍO", "ㄒㄧㄠˇ", "3", "XIAO3,03;"}},  // 小

};

TEST(Readings5760, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

// Number of groups of code points whose six strings are all equal, by the
// size of the group.
std::map<std::size_t, int> EqualRowGroupSizes(const std::vector<FileRow>& rows) {
    std::map<std::size_t, int> sizes;
    for (const auto& group : EqualRowGroups(rows)) ++sizes[group.size()];
    return sizes;
}

TEST(Readings5760, CountsOfTheRange) {
    const std::vector<FileRow> rows = FileRows(0x5760, 0x5C0F);
    const RowStats s = StatsOf(rows);
    // Twelve blocks of 100 code points, every one with a reading.
    EXPECT_EQ(s.rows, 1200u);
    EXPECT_TRUE(s.withoutReading.empty());
    // Stroke counts from 3 to 25.
    EXPECT_EQ(s.MinStrokes(), 3);
    EXPECT_EQ(s.MaxStrokes(), 25);
    // One neutral-tone row.
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x58ED}));
    // The rows whose stored Zhuyin departs from the regular spelling are
    // exactly these 51; every other row stores the regular spelling.
    EXPECT_EQ(s.departures,
              (std::vector<std::uint32_t>{
                  0x5762, 0x577B, 0x578A, 0x579B, 0x57AA, 0x57AD, 0x57AF, 0x57B0, 0x57B3, 0x57BA, 0x57C9,
                  0x57CF, 0x57D4, 0x57D6, 0x57E1, 0x57E6, 0x57F3, 0x57F6, 0x5807, 0x580F, 0x5812, 0x5814,
                  0x5834, 0x583E, 0x5848, 0x586D, 0x5870, 0x587F, 0x589B, 0x58AB, 0x58B8, 0x58B9, 0x58D7,
                  0x5904, 0x5953, 0x5964, 0x59CF, 0x59E5, 0x5A12, 0x5A2D, 0x5A4F, 0x5A69, 0x5A72, 0x5AA0,
                  0x5B50, 0x5B56, 0x5B67, 0x5B8A, 0x5BB7, 0x5BFD, 0x5C05}));
    // Rows equal in all six strings: 120 groups, 111 pairs and 9 of three.
    EXPECT_EQ(EqualRowGroupSizes(rows), (std::map<std::size_t, int>{{2, 111}, {3, 9}}));
}

}  // namespace
