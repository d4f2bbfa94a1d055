// Rows of U+8190 to U+863F through the six lookups: the first and last row
// of every block and the rows of note (stored Zhuyin other than the regular
// spelling, next to rows of the same kPinyin that store it; neutral tone;
// ü, also with the second tone; extreme stroke counts), so that a shifted or
// missing row shows. Then the counts the range holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+8190 to U+81F3
    {0x8190, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "16", "LV3,16;"}},  // 膐
    {0x81A2, {"lǘ", "Lǘ", "LǗ", "ㄌㄡˊ", "15", "LV2,15;"}},  // 膢
    {0x81A4, {"xuě", "Xuě", "XUĚ", "·ㄒㄩㄝ", "15", "XUE3,15;"}},  // 膤
    {0x81E0, {"luán", "Luán", "LUÁN", "ㄌㄨㄢˊ", "25", "LUAN2,25;"}},  // 臠
    {0x81E1, {"ní", "Ní", "NÍ", "ㄋㄧˊ", "25", "NI2,25;"}},  // 臡
    {0x81F3, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "6", "ZHI4,06;"}},  // 至
    // Block U+81F4 to U+8257
    {0x81F4, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "10", "ZHI4,10;"}},  // 致
    {0x823F, {"kuā", "Kuā", "KUĀ", "·ㄎㄨㄚ", "12", "KUA1,12;"}},  // 舿
    {0x8257, {"yì", "Yì", "YÌ", "ㄧˋ", "16", "YI4,16;"}},  // 艗
    // Block U+8258 to U+82BB
    {0x8258, {"sōu", "Sōu", "SŌU", "ㄙㄡ", "15", "SOU1,15;"}},  // 艘
    {0x8260, {"dēng", "Dēng", "DĒNG", "·ㄉㄥ", "18", "DENG1,18;"}},  // 艠
    {0x826E, {"gèn", "Gèn", "GÈN", "ㄍㄣˇ", "6", "GEN4,06;"}},  // 艮
    {0x8279, {"ǎo", "Ǎo", "ǍO", "ㄠˇ", "3", "AO3,03;"}},  // 艹
    {0x8286, {"chā", "Chā", "CHĀ", "ㄔㄞ", "6", "CHA1,06;"}},  // 芆
    {0x82B6, {"gōu", "Gōu", "GŌU", "ㄍㄡˇ", "7", "GOU1,07;"}},  // 芶
    {0x82BB, {"chú", "Chú", "CHÚ", "ㄔㄨˊ", "10", "CHU2,10;"}},  // 芻
    // Block U+82BC to U+831F
    {0x82BC, {"máo", "Máo", "MÁO", "ㄇㄠˋ", "7", "MAO2,07;"}},  // 芼
    {0x82BF, {"rèng", "Rèng", "RÈNG", "ㄖㄥˊ", "7", "RENG4,07;"}},  // 芿
    {0x82D5, {"tiáo", "Tiáo", "TIÁO", "ㄕㄠˊ", "8", "TIAO2,08;"}},  // 苕
    {0x82E7, {"zhù", "Zhù", "ZHÙ", "ㄋㄧㄥˊ", "8", "ZHU4,08;"}},  // 苧
    {0x82E9, {"pā", "Pā", "PĀ", "ㄅㄛˊ", "8", "PA1,08;"}},  // 苩
    {0x82F2, {"zuó", "Zuó", "ZUÓ", "ㄓㄚˇ", "8", "ZUO2,08;"}},  // 苲
    {0x8308, {"zǐ", "Zǐ", "ZǏ", "ㄘˊ", "9", "ZI3,09;"}},  // 茈
    {0x8316, {"gè", "Gè", "GÈ", "ㄍㄜˊ", "9", "GE4,09;"}},  // 茖
    {0x831F, {"yù", "Yù", "YÙ", "ㄩˋ", "9", "YU4,09;"}},  // 茟
    // Block U+8320 to U+8383
    {0x8320, {"hāo", "Hāo", "HĀO", "ㄏㄠ", "9", "HAO1,09;"}},  // 茠
    {0x8351, {"yí", "Yí", "YÍ", "ㄊㄧˊ", "9", "YI2,09;"}},  // 荑
    {0x8383, {"xī", "Xī", "XĪ", "ㄒㄧ", "10", "XI1,10;"}},  // 莃
    // Block U+8384 to U+83E7
    {0x8384, {"gěng", "Gěng", "GĚNG", "ㄍㄥˇ", "10", "GENG3,10;"}},  // 莄
    {0x838E, {"suō", "Suō", "SUŌ", "ㄕㄚ", "10", "SUO1,10;"}},  // 莎
    {0x8396, {"jìng", "Jìng", "JÌNG", "ㄐㄧㄥ", "10", "JING4,10;"}},  // 莖
    {0x839E, {"guān", "Guān", "GUĀN", "ㄍㄨㄢˇ", "10", "GUAN1,10;"}},  // 莞
    {0x83BB, {"gòng", "Gòng", "GÒNG", "ㄋㄞˇ", "10", "GONG4,10;"}},  // 莻
    {0x83C6, {"zōu", "Zōu", "ZŌU", "ㄘㄨㄢˊ", "11", "ZOU1,11;"}},  // 菆
    {0x83E7, {"dǐ", "Dǐ", "DǏ", "ㄉㄧˇ", "11", "DI3,11;"}},  // 菧
    // Block U+83E8 to U+844B
    {0x83E8, {"jiē", "Jiē", "JIĒ", "ㄐㄧㄝˊ", "11", "JIE1,11;"}},  // 菨
    {0x843D, {"là", "Là", "LÀ", "ㄌㄨㄛˋ", "12", "LA4,12;"}},  // 落
    {0x844B, {"qú", "Qú", "QÚ", "ㄑㄩˊ", "12", "QU2,12;"}},  // 葋
    // Block U+844C to U+84AF
    {0x844C, {"jiān", "Jiān", "JIĀN", "ㄐㄧㄢ", "12", "JIAN1,12;"}},  // 葌
    {0x845B, {"gé", "Gé", "GÉ", "ㄍㄜˇ", "12", "GE2,12;"}},  // 葛
    {0x8499, {"mēng", "Mēng", "MĒNG", "ㄇㄥˊ", "13", "MENG1,13;"}},  // 蒙
    {0x84AF, {"kuǎi", "Kuǎi", "KUǍI", "ㄎㄨㄞˇ", "13", "KUAI3,13;"}},  // 蒯
    // Block U+84B0 to U+8513
    {0x84B0, {"pán", "Pán", "PÁN", "ㄆㄢˊ", "13", "PAN2,13;"}},  // 蒰
    {0x84DC, {"pèi", "Pèi", "PÈI", "·ㄆㄟ", "13", "PEI4,13;"}},  // 蓜
    {0x84FF, {"xù", "Xù", "XÙ", "·ㄒㄩ", "14", "XU4,14;"}},  // 蓿
    {0x8504, {"màn", "Màn", "MÀN", "ㄇㄢˋ", "14", "MAN4,14;"}},  // 蔄
    {0x850A, {"hàn", "Hàn", "HÀN", "ㄏㄢˇ", "14", "HAN4,14;"}},  // 蔊
    {0x8513, {"màn", "Màn", "MÀN", "ㄨㄢˋ", "14", "MAN4,14;"}},  // 蔓
    // Block U+8514 to U+8577
    {0x8514, {"bo", "Bo", "BO", "·ㄅㄛ", "14", "BO5,14;"}},  // 蔔
    {0x8543, {"fán", "Fán", "FÁN", "ㄈㄢ", "15", "FAN2,15;"}},  // 蕃
    {0x8570, {"yùn", "Yùn", "YÙN", "ㄨㄣ", "15", "YUN4,15;"}},  // 蕰
    {0x8571, {"shāo", "Shāo", "SHĀO", "·ㄕㄠ", "15", "SHAO1,15;"}},  // 蕱
    {0x8574, {"yùn", "Yùn", "YÙN", "ㄩㄣˋ", "15", "YUN4,15;"}},  // 蕴
    {0x8577, {"yù", "Yù", "YÙ", "ㄩˋ", "16", "YU4,16;"}},  // 蕷
    // Block U+8578 to U+85DB
    {0x8578, {"xiá", "Xiá", "XIÁ", "ㄒㄧㄚˊ", "15", "XIA2,15;"}},  // 蕸
    {0x857B, {"hòng", "Hòng", "HÒNG", "ㄏㄨㄥˊ", "16", "HONG4,16;"}},  // 蕻
    {0x8581, {"yù", "Yù", "YÙ", "ㄠˋ", "15", "YU4,15;"}},  // 薁
    {0x85B3, {"yuǎn", "Yuǎn", "YUǍN", "ㄨㄟˇ", "16", "YUAN3,16;"}},  // 薳
    {0x85DB, {"xiě", "Xiě", "XIĚ", "ㄒㄧㄝˇ", "18", "XIE3,18;"}},  // 藛
    // Block U+85DC to U+863F
    {0x85DC, {"lí", "Lí", "LÍ", "ㄌㄧˊ", "18", "LI2,18;"}},  // 藜
    {0x85F5, {"bǎo", "Bǎo", "BǍO", "·ㄅㄠ", "18", "BAO3,18;"}},  // 藵
    {0x8612, {"qiū", "Qiū", "QIŪ", "·ㄑㄧㄡ", "19", "QIU1,19;"}},  // 蘒
    {0x863F, {"luó", "Luó", "LUÓ", "ㄌㄨㄛˊ", "22", "LUO2,22;"}},  // 蘿

};

TEST(Readings8190, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings8190, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x8190, 0x863F));
    // Twelve blocks of 100 code points.
    EXPECT_EQ(s.rows, 1200u);
    ExpectFullBlocks(0x8190, 0x863F);
    // None of the table's rows without a reading lies in this range.
    EXPECT_TRUE(s.withoutReading.empty());
    // Stored Zhuyin other than the regular spelling, 37 rows: 13 of another
    // tone, 8 with the neutral-tone dot before a toned syllable, 16 of
    // another syllable.
    EXPECT_EQ(s.departures,
              (std::vector<std::uint32_t>{0x81A2, 0x81A4, 0x823F, 0x8260, 0x826E, 0x8286, 0x82B6, 0x82BC,
                                          0x82BF, 0x82D5, 0x82E7, 0x82E9, 0x82F2, 0x8308, 0x8316, 0x8351,
                                          0x838E, 0x8396, 0x839E, 0x83BB, 0x83C6, 0x83E8, 0x843D, 0x845B,
                                          0x8499, 0x84DC, 0x84FF, 0x850A, 0x8513, 0x8543, 0x8570, 0x8571,
                                          0x857B, 0x8581, 0x85B3, 0x85F5, 0x8612}));
    // "bo", the one row of its block without a tone mark.
    EXPECT_EQ(StatsOf(FileRows(0x8514, 0x8577)).neutralTone, (std::vector<std::uint32_t>{0x8514}));
}

}  // namespace
