// Rows of U+8640 to U+8AEF through the six lookups: the first and last row
// of every block and the rows of note (stored Zhuyin other than the regular
// spelling, Zhuyin not in Bopomofo, the tone mark off its usual vowel, a
// syllable of its own, ü, marked first letters, equal rows, extreme and
// one-digit stroke counts), so that a shifted or missing row shows. Then the
// counts the range holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+8640 to U+86A3
    {0x8640, {"jī", "Jī", "JĪ", "ㄐㄧ", "22", "JI1,22;"}},  // 虀
    {0x864B, {"mén", "Mén", "MÉN", "ㄇㄣˊ", "29", "MEN2,29;"}},  // 虋
    {0x8650, {"nüè", "Nüè", "NÜÈ", "ㄋㄩㄝˋ", "9", "NVE4,09;"}},  // 虐
    {0x8655, {"chǔ", "Chǔ", "CHǓ", "ㄔㄨˋ", "11", "CHU3,11;"}},  // 處
    {0x86A3, {"gōng", "Gōng", "GŌNG", "ㄍㄨㄥ", "10", "GONG1,10;"}},  // 蚣
    // Block U+86A4 to U+8707
    {0x86A4, {"zǎo", "Zǎo", "ZǍO", "ㄗㄠˇ", "9", "ZAO3,09;"}},  // 蚤
    {0x86B8, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "11", "LI4,11;"}},  // 蚸
    {0x86C3, {"bīng", "Bīng", "BĪNG", "ㄅㄧㄥˇ", "11", "BING1,11;"}},  // 蛃
    {0x86CE, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "11", "LI4,11;"}},  // 蛎
    {0x86F8, {"xiāo", "Xiāo", "XIĀO", "ㄕㄠ", "13", "XIAO1,13;"}},  // 蛸
    {0x86FE, {"é", "É", "É", "ㄜˊ", "13", "E2,13;"}},  // 蛾
    {0x8707, {"zhé", "Zhé", "ZHÉ", "ㄓㄜ", "13", "ZHE2,13;"}},  // 蜇
    // Block U+8708 to U+876B
    {0x8708, {"wú", "Wú", "WÚ", "ㄨˊ", "13", "WU2,13;"}},  // 蜈
    {0x870A, {"lì", "Lì", "LÌ", "ㄌㄧˊ", "13", "LI4,13;"}},  // 蜊
    {0x871D, {"qí", "Qí", "QÍ", "ㄑㄧˊ", "14", "QI2,14;"}},  // 蜝
    {0x871E, {"qí", "Qí", "QÍ", "ㄑㄧˊ", "14", "QI2,14;"}},  // 蜞
    {0x8741, {"è", "È", "È", "ㄜˋ", "14", "E4,14;"}},  // 蝁
    {0x874A, {"dìng", "Dìng", "DÌNG", "蝊", "14", "DING4,14;"}},  // 蝊
    {0x876B, {"zhū", "Zhū", "ZHŪ", "ㄓㄨ", "14", "ZHU1,14;"}},  // 蝫
    // Block U+876C to U+87CF
    {0x876C, {"zōng", "Zōng", "ZŌNG", "ㄗㄨㄥ", "15", "ZONG1,15;"}},  // 蝬
    {0x8781, {"bān", "Bān", "BĀN", "·ㄅㄢ", "15", "BAN1,15;"}},  // 螁
    {0x8785, {"xī", "Xī", "XĪ", "ㄒㄧ", "16", "XI1,16;"}},  // 螅
    {0x8787, {"xī", "Xī", "XĪ", "ㄒㄧ", "16", "XI1,16;"}},  // 螇
    {0x878B, {"sǒu", "Sǒu", "SǑU", "ㄙㄡ", "15", "SOU3,15;"}},  // 螋
    {0x87A7, {"qí", "Qí", "QÍ", "·ㄑㄧ", "16", "QI2,16;"}},  // 螧
    {0x87AF, {"áo", "Áo", "ÁO", "ㄠˊ", "16", "AO2,16;"}},  // 螯
    {0x87C7, {"má", "Má", "MÁ", "·ㄇㄚ", "16", "MA2,16;"}},  // 蟇
    {0x87CF, {"xiāo", "Xiāo", "XIĀO", "ㄒㄧㄠ", "17", "XIAO1,17;"}},  // 蟏
    // Block U+87D0 to U+8833
    {0x87D0, {"chán", "Chán", "CHÁN", "·ㄔㄤ", "17", "CHAN2,17;"}},  // 蟐
    {0x87D6, {"sī", "Sī", "SĪ", "ㄙ", "18", "SI1,18;"}},  // 蟖
    {0x87F4, {"sī", "Sī", "SĪ", "ㄙ", "18", "SI1,18;"}},  // 蟴
    {0x87F5, {"chú", "Chú", "CHÚ", "·ㄔㄨ", "18", "CHU2,18;"}},  // 蟵
    {0x8819, {"pín", "Pín", "PÍN", "ㄅㄧㄣ", "20", "PIN2,20;"}},  // 蠙
    {0x8821, {"lǐ", "Lǐ", "LǏ", "ㄌㄧˊ", "21", "LI3,21;"}},  // 蠡
    {0x8833, {"yīng", "Yīng", "YĪNG", "ㄧㄥ", "23", "YING1,23;"}},  // 蠳
    // Block U+8834 to U+8897
    {0x8834, {"shǔ", "Shǔ", "SHǓ", "·ㄕㄨ", "22", "SHU3,22;"}},  // 蠴
    {0x8836, {"cán", "Cán", "CÁN", "ㄘㄢˊ", "24", "CAN2,24;"}},  // 蠶
    {0x883A, {"cán", "Cán", "CÁN", "ㄘㄢˊ", "24", "CAN2,24;"}},  // 蠺
    {0x8840, {"xiě", "Xiě", "XIĚ", "ㄒㄩㄝˋ", "6", "XIE3,06;"}},  // 血
    {0x8842, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "9", "NV4,09;"}},  // 衂
    {0x8844, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "10", "NV4,10;"}},  // 衄
    {0x8848, {"ěr", "Ěr", "ĚR", "ㄦˇ", "12", "ER3,12;"}},  // 衈
    {0x884C, {"háng", "Háng", "HÁNG", "ㄒㄧㄥˊ", "6", "HANG2,06;"}},  // 行
    {0x8850, {"qú", "Qú", "QÚ", "·ㄑㄩ", "10", "QU2,10;"}},  // 衐
    {0x8858, {"xián", "Xián", "XIÁN", "·ㄒㄧㄢ", "13", "XIAN2,13;"}},  // 衘
    {0x8869, {"chà", "Chà", "CHÀ", "ㄔㄚˇ", "8", "CHA4,08;"}},  // 衩
    {0x8893, {"jù", "Jù", "JÙ", "ㄐㄧㄝ", "10", "JU4,10;"}},  // 袓
    {0x8897, {"zhěn", "Zhěn", "ZHĚN", "ㄓㄣˇ", "10", "ZHEN3,10;"}},  // 袗
    // Block U+8898 to U+88FB
    {0x8898, {"yí", "Yí", "YÍ", "ㄧˊ", "10", "YI2,10;"}},  // 袘
    {0x88AE, {"mí", "Mí", "MÍ", "·ㄇㄧ", "10", "MI2,10;"}},  // 袮
    {0x88B7, {"jiá", "Jiá", "JIÁ", "ㄑㄧㄚ", "11", "JIA2,11;"}},  // 袷
    {0x88BB, {"ér", "Ér", "ÉR", "ㄦˊ", "11", "ER2,11;"}},  // 袻
    {0x88D4, {"yì", "Yì", "YÌ", "ㄧˋ", "13", "YI4,13;"}},  // 裔
    {0x88DB, {"yì", "Yì", "YÌ", "ㄧˋ", "13", "YI4,13;"}},  // 裛
    {0x88FB, {"dú", "Dú", "DÚ", "ㄉㄨˊ", "14", "DU2,14;"}},  // 裻
    // Block U+88FC to U+895F
    {0x88FC, {"xī", "Xī", "XĪ", "ㄊㄧˋ", "13", "XI1,13;"}},  // 裼
    {0x8904, {"qī", "Qī", "QĪ", "·ㄑㄧ", "13", "QI1,13;"}},  // 褄
    {0x891A, {"zhǔ", "Zhǔ", "ZHǓ", "ㄔㄨˇ", "13", "ZHU3,13;"}},  // 褚
    {0x891C, {"páo", "Páo", "PÁO", "·ㄆㄠ", "15", "PAO2,15;"}},  // 褜
    {0x8940, {"jì", "Jì", "JÌ", "ㄐㄧ", "16", "JI4,16;"}},  // 襀
    {0x8954, {"mǎn", "Mǎn", "MǍN", "·ㄇㄢ", "16", "MAN3,16;"}},  // 襔
    {0x895F, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣ", "18", "JIN1,18;"}},  // 襟
    // Block U+8960 to U+89C3
    {0x8960, {"dāng", "Dāng", "DĀNG", "ㄉㄤ", "18", "DANG1,18;"}},  // 襠
    {0x8962, {"tǎn", "Tǎn", "TǍN", "ㄓㄢˋ", "18", "TAN3,18;"}},  // 襢
    {0x8968, {"dùi", "Dùi", "DÙI", "ㄉㄨㄟˋ", "19", "DUI4,19;"}},  // 襨
    {0x8983, {"tán", "Tán", "TÁN", "ㄑㄧㄣˊ", "12", "TAN2,12;"}},  // 覃
    {0x8985, {"fiào", "Fiào", "FIÀO", "ㄈㄧㄠˋ", "13", "FIAO4,13;"}},  // 覅
    {0x8995, {"piē", "Piē", "PIĒ", "ㄇㄧㄝˋ", "12", "PIE1,12;"}},  // 覕
    {0x89A1, {"xī", "Xī", "XĪ", "ㄒㄧˊ", "14", "XI1,14;"}},  // 覡
    {0x89C1, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "4", "JIAN4,04;"}},  // 见
    {0x89C3, {"yàn", "Yàn", "YÀN", "ㄧㄢˋ", "7", "YAN4,07;"}},  // 觃
    // Block U+89C4 to U+8A27
    {0x89C4, {"guī", "Guī", "GUĪ", "ㄍㄨㄟ", "8", "GUI1,08;"}},  // 规
    {0x89CA, {"jì", "Jì", "JÌ", "ㄐㄧˋ", "10", "JI4,10;"}},  // 觊
    {0x8A11, {"dàn", "Dàn", "DÀN", "ㄧˊ", "10", "DAN4,10;"}},  // 訑
    {0x8A18, {"jì", "Jì", "JÌ", "ㄐㄧˋ", "10", "JI4,10;"}},  // 記
    {0x8A1B, {"é", "É", "É", "ㄜˊ", "11", "E2,11;"}},  // 訛
    {0x8A27, {"yóu", "Yóu", "YÓU", "ㄧㄡˊ", "11", "YOU2,11;"}},  // 訧
    // Block U+8A28 to U+8A8B
    {0x8A28, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓˇ", "11", "ZHI3,11;"}},  // 訨
    {0x8A31, {"xū", "Xū", "XŪ", "ㄒㄩˇ", "11", "XU1,11;"}},  // 許
    {0x8A82, {"tiǎo", "Tiǎo", "TIǍO", "ㄉㄧㄠˋ", "13", "TIAO3,13;"}},  // 誂
    {0x8A8B, {"jì", "Jì", "JÌ", "ㄐㄧˋ", "14", "JI4,14;"}},  // 誋
    // Block U+8A8C to U+8AEF
    {0x8A8C, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "14", "ZHI4,14;"}},  // 誌
    {0x8A90, {"é", "É", "É", "ㄜˊ", "14", "E2,14;"}},  // 誐
    {0x8AAA, {"shuō", "Shuō", "SHUŌ", "ㄕㄨㄛ", "14", "SHUO1,14;"}},  // 說
    {0x8AAC, {"shuō", "Shuō", "SHUŌ", "ㄕㄨㄛ", "14", "SHUO1,14;"}},  // 説
    {0x8AAE, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "14", "HUA1,14;"}},  // 誮
    {0x8AB0, {"shuí", "Shuí", "SHUÍ", "ㄕㄟˊ", "15", "SHUI2,15;"}},  // 誰
    {0x8AC6, {"qī", "Qī", "QĪ", "ㄐㄧ", "15", "QI1,15;"}},  // 諆
    {0x8AEF, {"zhuān", "Zhuān", "ZHUĀN", "ㄓㄨㄢ", "16", "ZHUAN1,16;"}},  // 諯

};

TEST(Readings8640, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings8640, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x8640, 0x8AEF));
    // Twelve blocks of 100 code points.
    EXPECT_EQ(s.rows, 1200u);
    ExpectFullBlocks(0x8640, 0x8AEF);
    // Every code point of the range has a reading.
    EXPECT_TRUE(s.withoutReading.empty());
    // Stored Zhuyin other than the regular spelling, 39 rows: 10 of another
    // tone, 12 with the neutral-tone dot before a toned syllable, 16 of
    // another syllable, and the row's own character instead of Bopomofo.
    EXPECT_EQ(s.departures,
              (std::vector<std::uint32_t>{0x8655, 0x86C3, 0x86F8, 0x8707, 0x870A, 0x874A, 0x8781, 0x878B,
                                          0x87A7, 0x87C7, 0x87D0, 0x87F5, 0x8819, 0x8821, 0x8834, 0x8840,
                                          0x884C, 0x8850, 0x8858, 0x8869, 0x8893, 0x88AE, 0x88B7, 0x88FC,
                                          0x8904, 0x891A, 0x891C, 0x8940, 0x8954, 0x8962, 0x8983, 0x8995,
                                          0x89A1, 0x8A11, 0x8A31, 0x8A82, 0x8AAE, 0x8AB0, 0x8AC6}));
    // Every kPinyin of these blocks carries a tone mark.
    for (std::uint32_t first : {0x86A4u, 0x8708u, 0x876Cu, 0x87D0u, 0x8834u, 0x8898u, 0x89C4u, 0x8A8Cu})
        EXPECT_TRUE(StatsOf(BlockRows(first)).neutralTone.empty()) << std::hex << first;
    // "fiào" is a syllable that no other row of the table has.
    std::vector<std::uint32_t> fiao;
    for (const FileRow& row : AllFileRows())
        if (row.fields[5].rfind("FIAO", 0) == 0) fiao.push_back(row.codePoint);
    EXPECT_EQ(fiao, (std::vector<std::uint32_t>{0x8985}));
}

}  // namespace
