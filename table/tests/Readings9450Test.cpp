// Rows of U+9450 to U+98FF through the six lookups: the first and last row
// of every block and the rows of note (stored Zhuyin other than the regular
// spelling, the two not in Bopomofo, the one row in the neutral tone, the ü
// rows, marked capitals, one-digit stroke counts, the extreme stroke counts
// of a block, rows equal in all six strings), so that a shifted or missing
// row shows. Then the counts that hold for the range as a whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "RowFiles.h"

namespace {

bool IsBopomofo(const std::u32string& zhuyin) {
    for (char32_t c : zhuyin)
        if (!(c >= U'ㄅ' && c <= U'ㄩ') && std::u32string(U"·ˊˇˋ").find(c) == std::u32string::npos) return false;
    return true;
}

const std::vector<ExpectedRow> kRows = {
    // Block U+9450 to U+94B3
    {0x9450, {"xū", "Xū", "XŪ", "ㄒㄩ", "22", "XU1,22;"}},  // 鑐
    {0x9462, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "23", "LV4,23;"}},  // 鑢
    {0x9466, {"xián", "Xián", "XIÁN", "·ㄒㄧㄢ", "23", "XIAN2,23;"}},  // 鑦
    {0x9467, {"kuān", "Kuān", "KUĀN", "·ㄎㄨㄢ", "22", "KUAN1,22;"}},  // 鑧
    {0x9469, {"è", "È", "È", "ㄜˋ", "24", "E4,24;"}},  // 鑩
    {0x9470, {"yuè", "Yuè", "YUÈ", "ㄧㄠˋ", "25", "YUE4,25;"}},  // 鑰
    {0x9485, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣ", "5", "JIN1,05;"}},  // 钅
    {0x9495, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "8", "NV3,08;"}},  // 钕
    {0x94A5, {"yuè", "Yuè", "YUÈ", "ㄧㄠˋ", "9", "YUE4,09;"}},  // 钥
    {0x94B3, {"qián", "Qián", "QIÁN", "ㄑㄧㄢˊ", "10", "QIAN2,10;"}},  // 钳
    // Block U+94B4 to U+9517
    {0x94B4, {"gǔ", "Gǔ", "GǓ", "ㄍㄨˇ", "10", "GU3,10;"}},  // 钴
    {0x94B9, {"bó", "Bó", "BÓ", "ㄅㄛˊ", "10", "BO2,10;"}},  // 钹
    {0x94C2, {"bó", "Bó", "BÓ", "ㄅㄛˊ", "10", "BO2,10;"}},  // 铂
    {0x94D2, {"ěr", "Ěr", "ĚR", "ㄦˇ", "11", "ER3,11;"}},  // 铒
    {0x94DB, {"dāng", "Dāng", "DĀNG", "ㄔㄥ", "11", "DANG1,11;"}},  // 铛
    {0x94DD, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "11", "LV3,11;"}},  // 铝
    {0x94DE, {"diào", "Diào", "DIÀO", "ㄉㄧㄠˋ", "11", "DIAO4,11;"}},  // 铞
    {0x94E3, {"xiǎn", "Xiǎn", "XIǍN", "ㄒㄧˇ", "11", "XIAN3,11;"}},  // 铣
    {0x94EB, {"diào", "Diào", "DIÀO", "ㄉㄧㄠˋ", "11", "DIAO4,11;"}},  // 铫
    {0x94F4, {"tàng", "Tàng", "TÀNG", "ㄊㄤ", "11", "TANG4,11;"}},  // 铴
    {0x94F5, {"ǎn", "Ǎn", "ǍN", "ㄢˇ", "11", "AN3,11;"}},  // 铵
    {0x94FA, {"pū", "Pū", "PŪ", "ㄆㄨˋ", "12", "PU1,12;"}},  // 铺
    {0x9507, {"é", "É", "É", "ㄜˊ", "12", "E2,12;"}},  // 锇
    {0x950A, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "12", "LVE4,12;"}},  // 锊
    {0x9515, {"ā", "Ā", "Ā", "ㄚ", "12", "A1,12;"}},  // 锕
    {0x9517, {"zhě", "Zhě", "ZHĚ", "ㄓㄜˇ", "13", "ZHE3,13;"}},  // 锗
    // Block U+9518 to U+957B
    {0x9518, {"nuò", "Nuò", "NUÒ", "ㄋㄨㄛˋ", "13", "NUO4,13;"}},  // 锘
    {0x952A, {"huò", "Huò", "HUÒ", "ㄏㄨㄛ", "13", "HUO4,13;"}},  // 锪
    {0x9537, {"è", "È", "È", "ㄜˋ", "14", "E4,14;"}},  // 锷
    {0x953F, {"āi", "Āi", "ĀI", "ㄞ", "14", "AI1,14;"}},  // 锿
    {0x9550, {"gǎo", "Gǎo", "GǍO", "ㄏㄠˋ", "15", "GAO3,15;"}},  // 镐
    {0x955D, {"dí", "Dí", "DÍ", "ㄉㄧ", "16", "DI2,16;"}},  // 镝
    {0x9566, {"duī", "Duī", "DUĪ", "ㄉㄨㄣ", "17", "DUI1,17;"}},  // 镦
    {0x956A, {"qiǎng", "Qiǎng", "QIǍNG", "ㄑㄧㄤ", "17", "QIANG3,17;"}},  // 镪
    {0x9577, {"cháng", "Cháng", "CHÁNG", "ㄔㄤˊ", "8", "CHANG2,08;"}},  // 長
    {0x9578, {"cháng", "Cháng", "CHÁNG", "ㄔㄤˊ", "7", "CHANG2,07;"}},  // 镸
    {0x957A, {"ǎo", "Ǎo", "ǍO", "ㄠˇ", "11", "AO3,11;"}},  // 镺
    {0x957B, {"dié", "Dié", "DIÉ", "ㄉㄧㄝˊ", "12", "DIE2,12;"}},  // 镻
    // Block U+957C to U+95DF
    {0x957C, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "15", "JIE2,15;"}},  // 镼
    {0x957F, {"cháng", "Cháng", "CHÁNG", "ㄔㄤˊ", "4", "CHANG2,04;"}},  // 长
    {0x958C, {"kāng", "Kāng", "KĀNG", "ㄎㄤˋ", "12", "KANG1,12;"}},  // 閌
    {0x9596, {"shuǐ", "Shuǐ", "SHUǏ", "ㄌㄠˋ", "12", "SHUI3,12;"}},  // 閖
    {0x95A4, {"hé", "Hé", "HÉ", "ㄍㄜˊ", "14", "HE2,14;"}},  // 閤
    {0x95AD, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "14", "LV2,14;"}},  // 閭
    {0x95BC, {"è", "È", "È", "ㄜˋ", "16", "E4,16;"}},  // 閼
    {0x95CE, {"quán", "Quán", "QUÁN", "·ㄑㄩㄢ", "17", "QUAN2,17;"}},  // 闎
    {0x95DF, {"xì", "Xì", "XÌ", "ㄒㄧˋ", "20", "XI4,20;"}},  // 闟
    // Block U+95E0 to U+9643
    {0x95E0, {"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "20", "HUI4,20;"}},  // 闠
    {0x95E7, {"tā", "Tā", "TĀ", "闧", "21", "TA1,21;"}},  // 闧
    {0x95F7, {"mèn", "Mèn", "MÈN", "ㄇㄣ", "7", "MEN4,07;"}},  // 闷
    {0x95FE, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "9", "LV2,09;"}},  // 闾
    {0x9619, {"quē", "Quē", "QUĒ", "ㄑㄩㄝˋ", "13", "QUE1,13;"}},  // 阙
    {0x961D, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "2", "FU3,02;"}},  // 阝
    {0x963F, {"ā", "Ā", "Ā", "ㄚ", "7", "A1,07;"}},  // 阿
    {0x9643, {"bǐng", "Bǐng", "BǏNG", "ㄅㄧㄥˇ", "7", "BING3,07;"}},  // 陃
    // Block U+9644 to U+96A7
    {0x9644, {"fù", "Fù", "FÙ", "ㄈㄨˋ", "7", "FU4,07;"}},  // 附
    {0x9651, {"ér", "Ér", "ÉR", "ㄦˊ", "8", "ER2,08;"}},  // 陑
    {0x9671, {"jū", "Jū", "JŪ", "ㄐㄩ", "10", "JU1,10;"}},  // 陱
    {0x9674, {"pī", "Pī", "PĪ", "ㄆㄧˊ", "10", "PI1,10;"}},  // 陴
    {0x968C, {"àn", "Àn", "ÀN", "ㄢˋ", "11", "AN4,11;"}},  // 隌
    {0x9691, {"qí", "Qí", "QÍ", "ㄍㄞˋ", "12", "QI2,12;"}},  // 隑
    {0x9697, {"wěi", "Wěi", "WĚI", "ㄎㄨㄟˊ", "11", "WEI3,11;"}},  // 隗
    {0x96A1, {"sà", "Sà", "SÀ", "·ㄙㄚ", "13", "SA4,13;"}},  // 隡
    {0x96A7, {"suì", "Suì", "SUÌ", "ㄙㄨㄟˋ", "14", "SUI4,14;"}},  // 隧
    // Block U+96A8 to U+970B
    {0x96A8, {"suí", "Suí", "SUÍ", "ㄙㄨㄟˊ", "14", "SUI2,14;"}},  // 隨
    {0x96A9, {"ào", "Ào", "ÀO", "ㄩˋ", "14", "AO4,14;"}},  // 隩
    {0x96B5, {"xī", "Xī", "XĪ", "ㄒㄧ", "19", "XI1,19;"}},  // 隵
    {0x96B6, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "8", "LI4,08;"}},  // 隶
    {0x96BD, {"jùn", "Jùn", "JÙN", "ㄐㄩㄢˋ", "10", "JUN4,10;"}},  // 隽
    {0x96C0, {"què", "Què", "QUÈ", "ㄑㄩㄝˋ", "11", "QUE4,11;"}},  // 雀
    {0x96CB, {"jùn", "Jùn", "JÙN", "ㄐㄩㄢˋ", "12", "JUN4,12;"}},  // 雋
    {0x96E7, {"jí", "Jí", "JÍ", "ㄐㄧˊ", "28", "JI2,28;"}},  // 雧
    {0x9705, {"zhá", "Zhá", "ZHÁ", "ㄓㄚˋ", "15", "ZHA2,15;"}},  // 霅
    {0x970B, {"qī", "Qī", "QĪ", "ㄑㄧ", "16", "QI1,16;"}},  // 霋
    // Block U+970C to U+976F
    {0x970C, {"zhōu", "Zhōu", "ZHŌU", "ㄓㄡ", "16", "ZHOU1,16;"}},  // 霌
    {0x972D, {"ǎi", "Ǎi", "ǍI", "ㄞˇ", "19", "AI3,19;"}},  // 霭
    {0x9732, {"lòu", "Lòu", "LÒU", "ㄌㄨˋ", "21", "LOU4,21;"}},  // 露
    {0x9748, {"lìng", "Lìng", "LÌNG", "ㄌㄧㄥˊ", "24", "LING4,24;"}},  // 靈
    {0x974E, {"hè", "Hè", "HÈ", "·ㄏㄜ", "27", "HE4,27;"}},  // 靎
    {0x974F, {"hè", "Hè", "HÈ", "·ㄏㄜ", "29", "HE4,29;"}},  // 靏
    {0x9750, {"bìng", "Bìng", "BÌNG", "ㄅㄧㄥˋ", "39", "BING4,39;"}},  // 靐
    {0x9751, {"qīng", "Qīng", "QĪNG", "ㄑㄧㄥ", "8", "QING1,08;"}},  // 靑
    {0x9753, {"jìng", "Jìng", "JÌNG", "ㄌㄧㄤˋ", "12", "JING4,12;"}},  // 靓
    {0x975A, {"jìng", "Jìng", "JÌNG", "ㄌㄧㄤˋ", "15", "JING4,15;"}},  // 靚
    {0x976C, {"jiān", "Jiān", "JIĀN", "ㄑㄧㄢˊ", "12", "JIAN1,12;"}},  // 靬
    {0x976F, {"dù", "Dù", "DÙ", "ㄉㄨˋ", "12", "DU4,12;"}},  // 靯
    // Block U+9770 to U+97D3
    {0x9770, {"wù", "Wù", "WÙ", "ㄨˋ", "12", "WU4,12;"}},  // 靰
    {0x9786, {"bǐng", "Bǐng", "BǏNG", "·ㄅㄧㄥ", "14", "BING3,14;"}},  // 鞆
    {0x978C, {"ān", "Ān", "ĀN", "ㄢ", "15", "AN1,15;"}},  // 鞌
    {0x978D, {"ān", "Ān", "ĀN", "ㄢ", "15", "AN1,15;"}},  // 鞍
    {0x97A1, {"la", "La", "LA", "·ㄌㄚ", "17", "LA5,17;"}},  // 鞡
    {0x97A5, {"ēng", "Ēng", "ĒNG", "ㄥ", "18", "ENG1,18;"}},  // 鞥
    {0x97AC, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢ", "17", "JIAN4,17;"}},  // 鞬
    {0x97CA, {"lán", "Lán", "LÁN", "ㄌㄢˊ", "29", "LAN2,29;"}},  // 韊
    {0x97CB, {"wéi", "Wéi", "WÉI", "ㄨㄟˊ", "9", "WEI2,09;"}},  // 韋
    {0x97D3, {"hán", "Hán", "HÁN", "ㄏㄢˊ", "17", "HAN2,17;"}},  // 韓
    // Block U+97D4 to U+9837
    {0x97D4, {"chàng", "Chàng", "CHÀNG", "ㄔㄤˋ", "17", "CHANG4,17;"}},  // 韔
    {0x97E5, {"dú", "Dú", "DÚ", "ㄉㄨˊ", "24", "DU2,24;"}},  // 韥
    {0x97E6, {"wéi", "Wéi", "WÉI", "ㄨㄟˊ", "4", "WEI2,04;"}},  // 韦
    {0x980A, {"xù", "Xù", "XÙ", "ㄒㄩ", "13", "XU4,13;"}},  // 頊
    {0x980B, {"ě", "Ě", "Ě", "ㄜˇ", "13", "E3,13;"}},  // 頋
    {0x981E, {"è", "È", "È", "ㄜˋ", "15", "E4,15;"}},  // 頞
    {0x981F, {"é", "É", "É", "ㄜˊ", "15", "E2,15;"}},  // 頟
    {0x9821, {"jié", "Jié", "JIÉ", "ㄒㄧㄝˊ", "15", "JIE2,15;"}},  // 頡
    {0x9824, {"yí", "Yí", "YÍ", "ㄧˊ", "16", "YI2,16;"}},  // 頤
    {0x9825, {"yí", "Yí", "YÍ", "ㄧˊ", "16", "YI2,16;"}},  // 頥
    {0x9835, {"jūn", "Jūn", "JŪN", "ㄩㄣ", "16", "JUN1,16;"}},  // 頵
    {0x9837, {"hàn", "Hàn", "HÀN", "ㄏㄢˋ", "16", "HAN4,16;"}},  // 頷
    // Block U+9838 to U+989B
    {0x9838, {"jǐng", "Jǐng", "JǏNG", "ㄐㄧㄥˇ", "16", "JING3,16;"}},  // 頸
    {0x983B, {"bīn", "Bīn", "BĪN", "ㄆㄧㄣˊ", "16", "BIN1,16;"}},  // 頻
    {0x984D, {"é", "É", "É", "ㄜˊ", "18", "E2,18;"}},  // 額
    {0x984E, {"è", "È", "È", "ㄜˋ", "18", "E4,18;"}},  // 顎
    {0x9873, {"niè", "Niè", "NIÈ", "ㄋㄧㄝˋ", "27", "NIE4,27;"}},  // 顳
    {0x9875, {"yè", "Yè", "YÈ", "ㄧㄝˋ", "6", "YE4,06;"}},  // 页
    {0x987B, {"xū", "Xū", "XŪ", "ㄒㄩ", "9", "XU1,09;"}},  // 须
    {0x987C, {"xū", "Xū", "XŪ", "Xū", "10", "XU1,10;"}},  // 顼
    {0x9889, {"jié", "Jié", "JIÉ", "ㄒㄧㄝˊ", "12", "JIE2,12;"}},  // 颉
    {0x989B, {"zhuān", "Zhuān", "ZHUĀN", "ㄓㄨㄢ", "15", "ZHUAN1,15;"}},  // 颛
    // Block U+989C to U+98FF
    {0x989C, {"yán", "Yán", "YÁN", "ㄧㄢˊ", "15", "YAN2,15;"}},  // 颜
    {0x989D, {"é", "É", "É", "ㄜˊ", "15", "E2,15;"}},  // 额
    {0x98A9, {"biāo", "Biāo", "BIĀO", "ㄉㄧㄡ", "12", "BIAO1,12;"}},  // 颩
    {0x98AA, {"guā", "Guā", "GUĀ", "·ㄍㄨㄚ", "12", "GUA1,12;"}},  // 颪
    {0x98C2, {"liù", "Liù", "LIÙ", "ㄌㄧㄠˊ", "20", "LIU4,20;"}},  // 飂
    {0x98C6, {"biāo", "Biāo", "BIĀO", "ㄅㄧㄠ", "21", "BIAO1,21;"}},  // 飆
    {0x98CA, {"biāo", "Biāo", "BIĀO", "ㄅㄧㄠ", "21", "BIAO1,21;"}},  // 飊
    {0x98CD, {"xiū", "Xiū", "XIŪ", "ㄒㄧㄡ", "27", "XIU1,27;"}},  // 飍
    {0x98DD, {"fēi", "Fēi", "FĒI", "ㄈㄟ", "27", "FEI1,27;"}},  // 飝
    {0x98DE, {"fēi", "Fēi", "FĒI", "ㄈㄟ", "3", "FEI1,03;"}},  // 飞
    {0x98FF, {"duò", "Duò", "DUÒ", "ㄉㄨㄛˋ", "13", "DUO4,13;"}},  // 飿
};

TEST(Readings9450, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings9450, CountsOfTheRange) {
    const std::vector<FileRow> rows = FileRows(0x9450, 0x98FF);
    const RowStats s = StatsOf(rows);
    // Twelve blocks of 100 code points, every one with a reading.
    EXPECT_EQ(s.rows, 1200u);
    EXPECT_TRUE(s.withoutReading.empty());
    // One row in the neutral tone; ü in six rows, after l and n.
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x97A1}));
    EXPECT_EQ(s.withUmlaut, (std::vector<std::uint32_t>{0x9462, 0x9495, 0x94DD, 0x950A, 0x95AD, 0x95FE}));

    // 1,154 rows store the regular spelling; the other 46, by block:
    const std::vector<std::uint32_t> departures = {
        0x9466, 0x9467, 0x9470, 0x94A5,                          // U+9450
        0x94DB, 0x94E3, 0x94F4, 0x94FA,                          // U+94B4
        0x952A, 0x9550, 0x955D, 0x9566, 0x956A,                  // U+9518
        0x958C, 0x9596, 0x95A4, 0x95CE,                          // U+957C
        0x95E7, 0x95F7, 0x9619,                                  // U+95E0
        0x9674, 0x9691, 0x9697, 0x96A1,                          // U+9644
        0x96A9, 0x96BD, 0x96CB, 0x9705,                          // U+96A8
        0x9732, 0x9748, 0x974E, 0x974F, 0x9753, 0x975A, 0x976C,  // U+970C
        0x9786, 0x97AC,                                          // U+9770
        0x980A, 0x9821, 0x9835,                                  // U+97D4
        0x983B, 0x987C, 0x9889,                                  // U+9838
        0x98A9, 0x98AA, 0x98C2,                                  // U+989C
    };
    EXPECT_EQ(s.departures, departures);
    EXPECT_EQ(s.rows - s.departures.size(), 1154u);
    // By kind: the neutral dot before the regular letters of a toned
    // syllable, the regular letters with another tone mark or none, and
    // another syllable (two of them not in Bopomofo at all).
    const Departures kinds = DeparturesByKind(rows);
    EXPECT_EQ(kinds.neutralDot.size(), 8u);
    EXPECT_EQ(kinds.anotherTone.size(), 13u);
    EXPECT_EQ(kinds.anotherSyllable.size(), 25u);
    std::vector<std::uint32_t> notBopomofo;
    std::set<char32_t> letters;
    for (const FileRow& row : rows) {
        const std::u32string zhuyin = DecodeUtf8(row.fields[3]);
        if (IsBopomofo(zhuyin))
            letters.insert(zhuyin.begin(), zhuyin.end());
        else
            notBopomofo.push_back(row.codePoint);
    }
    EXPECT_EQ(notBopomofo, (std::vector<std::uint32_t>{0x95E7, 0x987C}));
    // All 37 Bopomofo letters occur.
    for (char32_t c = U'ㄅ'; c <= U'ㄩ'; ++c) EXPECT_EQ(letters.count(c), 1u) << std::hex << static_cast<unsigned>(c);

    // Stroke counts from 2 to 29, and one row with 39 (U+9750).
    EXPECT_EQ(s.MinStrokes(), 2);
    EXPECT_EQ(s.MaxStrokes(), 39);
    EXPECT_EQ(s.strokes.at(39), 1);
    EXPECT_EQ(std::prev(s.strokes.end(), 2)->first, 29);

    // Stroke counts of single blocks: the lowest and the highest (0 where
    // the block's is not pinned) and the rows with one digit (-1 where not
    // pinned).
    struct BlockStrokes {
        std::uint32_t first;
        int lowest, highest, oneDigit;
    };
    const BlockStrokes blocks[] = {
        {0x9518, 7, 0, 2},    // 長 "8" and 镸 "7" the only one-digit counts
        {0x95E0, 2, 0, -1},   // 阝 U+961D
        {0x96A8, 0, 28, -1},  // 雧 U+96E7
        {0x970C, 0, 39, -1},  // 靐 U+9750
        {0x9770, 9, 29, 1},   // 韊 U+97CA, then 韋 U+97CB, the only one-digit count
        {0x97D4, 4, 24, -1},  // 韥 U+97E5, then 韦 U+97E6
        {0x9838, 0, 27, -1},  // 顳 U+9873
        {0x989C, 3, 27, -1},  // 飞 U+98DE; 飍 U+98CD and 飝 U+98DD
    };
    for (const BlockStrokes& b : blocks) {
        const RowStats block = StatsOf(BlockRows(b.first));
        ASSERT_EQ(block.rows, 100u) << std::hex << b.first;
        if (b.lowest != 0) {
            EXPECT_EQ(block.MinStrokes(), b.lowest) << std::hex << b.first;
        }
        if (b.highest != 0) {
            EXPECT_EQ(block.MaxStrokes(), b.highest) << std::hex << b.first;
        }
        if (b.oneDigit >= 0) {
            EXPECT_EQ(block.OneDigitStrokes(), b.oneDigit) << std::hex << b.first;
        }
    }
}

}  // namespace
