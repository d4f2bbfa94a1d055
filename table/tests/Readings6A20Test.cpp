// Rows of U+6A20 to U+6ECF through the six lookups: the first and last row
// of every block and the rows of note (the neutral-tone row, every stored
// Zhuyin other than the regular spelling, ü, extreme stroke counts, the
// largest group of equal rows), so that a shifted, merged or mistyped row
// shows. The counts that the data is known to hold for the range are checked
// on the row file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+6A20 to U+6A83
    {0x6A20, {"mán", "Mán", "MÁN", "ㄇㄢˊ", "15", "MAN2,15;"}},  // 樠
    {0x6A22, {"niǎo", "Niǎo", "NIǍO", "ㄇㄨˋ", "15", "NIAO3,15;"}},  // 樢
    {0x6A2D, {"jī", "Jī", "JĪ", "·ㄐㄧ", "15", "JI1,15;"}},  // 樭
    {0x6A2E, {"yān", "Yān", "YĀN", "·ㄧㄢ", "15", "YAN1,15;"}},  // 樮
    {0x6A30, {"xuě", "Xuě", "XUĚ", "·ㄒㄩㄝ", "15", "XUE3,15;"}},  // 樰
    {0x6A56, {"táng", "Táng", "TÁNG", "ㄔㄥ", "16", "TANG2,16;"}},  // 橖
    {0x6A68, {"fén", "Fén", "FÉN", "ㄈㄟˋ", "16", "FEN2,16;"}},  // 橨
    {0x6A72, {"xǐ", "Xǐ", "XǏ", "·ㄒㄧ", "16", "XI3,16;"}},  // 橲
    {0x6A73, {"shèng", "Shèng", "SHÈNG", "·ㄕㄥ", "16", "SHENG4,16;"}},  // 橳
    {0x6A78, {"jīng", "Jīng", "JĪNG", "·ㄐㄧㄥ", "16", "JING1,16;"}},  // 橸
    {0x6A83, {"yǐn", "Yǐn", "YǏN", "ㄧㄣˇ", "16", "YIN3,16;"}},  // 檃
    // Block U+6A84 to U+6AE7
    {0x6A84, {"xí", "Xí", "XÍ", "ㄒㄧˊ", "17", "XI2,17;"}},  // 檄
    {0x6A91, {"léi", "Léi", "LÉI", "ㄌㄟˋ", "17", "LEI2,17;"}},  // 檑
    {0x6A98, {"píng", "Píng", "PÍNG", "ㄅㄛˋ", "17", "PING2,17;"}},  // 檘
    {0x6AA1, {"zhái", "Zhái", "ZHÁI", "ㄕˋ", "17", "ZHAI2,17;"}},  // 檡
    {0x6AA5, {"yǐ", "Yǐ", "YǏ", "ㄧ", "17", "YI3,17;"}},  // 檥
    {0x6AAE, {"chóu", "Chóu", "CHÓU", "ㄊㄠˊ", "18", "CHOU2,18;"}},  // 檮
    {0x6AB6, {"qiān", "Qiān", "QIĀN", "ㄌㄧㄢˊ", "18", "QIAN1,18;"}},  // 檶
    {0x6AB7, {"nǐ", "Nǐ", "NǏ", "ㄋㄧˋ", "18", "NI3,18;"}},  // 檷
    {0x6ABB, {"jiàn", "Jiàn", "JIÀN", "ㄎㄢˇ", "18", "JIAN4,18;"}},  // 檻
    {0x6ACA, {"gé", "Gé", "GÉ", "·ㄍㄜ", "18", "GE2,18;"}},  // 櫊
    {0x6AD6, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "19", "LV4,19;"}},  // 櫖
    {0x6ADA, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "18", "LV2,18;"}},  // 櫚
    {0x6AE1, {"zhuó", "Zhuó", "ZHUÓ", "ㄓㄨˋ", "18", "ZHUO2,18;"}},  // 櫡
    {0x6AE4, {"jiàng", "Jiàng", "JIÀNG", "·ㄐㄧㄤ", "19", "JIANG4,19;"}},  // 櫤
    {0x6AE6, {"qìng", "Qìng", "QÌNG", "·ㄑㄧㄥ", "19", "QING4,19;"}},  // 櫦
    {0x6AE7, {"zhū", "Zhū", "ZHŪ", "ㄓㄨ", "19", "ZHU1,19;"}},  // 櫧
    // Block U+6AE8 to U+6B4B
    {0x6AE8, {"lú", "Lú", "LÚ", "ㄌㄨˊ", "20", "LU2,20;"}},  // 櫨
    {0x6AED, {"jué", "Jué", "JUÉ", "ㄐㄧˋ", "18", "JUE2,18;"}},  // 櫭
    {0x6AFE, {"yòu", "Yòu", "YÒU", "ㄧㄡˊ", "21", "YOU4,21;"}},  // 櫾
    {0x6B0D, {"jiù", "Jiù", "JIÙ", "·ㄐㄧㄡ", "21", "JIU4,21;"}},  // 欍
    {0x6B1E, {"líng", "Líng", "LÍNG", "ㄌㄧㄥˊ", "28", "LING2,28;"}},  // 欞
    {0x6B1F, {"guàn", "Guàn", "GUÀN", "ㄍㄨㄢˋ", "28", "GUAN4,28;"}},  // 欟
    {0x6B25, {"yù", "Yù", "YÙ", "ㄧˋ", "8", "YU4,08;"}},  // 欥
    {0x6B38, {"èi", "Èi", "ÈI", "ㄞ", "11", "EI4,11;"}},  // 欸
    {0x6B3B, {"xū", "Xū", "XŪ", "ㄔㄨㄚ", "12", "XU1,12;"}},  // 欻
    {0x6B42, {"chuǎn", "Chuǎn", "CHUǍN", "ㄔㄨㄢˊ", "13", "CHUAN3,13;"}},  // 歂
    {0x6B45, {"yān", "Yān", "YĀN", "ㄧㄣ", "13", "YAN1,13;"}},  // 歅
    {0x6B4B, {"yē", "Yē", "YĒ", "ㄧㄝ", "14", "YE1,14;"}},  // 歋
    // Block U+6B4C to U+6BAF
    {0x6B4C, {"gē", "Gē", "GĒ", "ㄍㄜ", "14", "GE1,14;"}},  // 歌
    {0x6B59, {"xī", "Xī", "XĪ", "ㄕㄜˋ", "16", "XI1,16;"}},  // 歙
    {0x6B6D, {"zhì", "Zhì", "ZHÌ", "ㄔˊ", "10", "ZHI4,10;"}},  // 歭
    {0x6B7A, {"è", "È", "È", "ㄉㄞˇ", "5", "E4,05;"}},  // 歺
    {0x6B7E, {"mò", "Mò", "MÒ", "ㄇㄛˋ", "8", "MO4,08;"}},  // 歾
    {0x6B7F, {"mò", "Mò", "MÒ", "ㄇㄛˋ", "8", "MO4,08;"}},  // 歿
    {0x6B81, {"mò", "Mò", "MÒ", "ㄇㄛˋ", "8", "MO4,08;"}},  // 殁
    {0x6BA8, {"kuì", "Kuì", "KUÌ", "ㄏㄨㄟˋ", "16", "KUI4,16;"}},  // 殨
    {0x6BAF, {"bìn", "Bìn", "BÌN", "ㄅㄧㄣˋ", "18", "BIN4,18;"}},  // 殯
    // Block U+6BB0 to U+6C13
    {0x6BB0, {"dú", "Dú", "DÚ", "ㄉㄨˊ", "19", "DU2,19;"}},  // 殰
    {0x6BDF, {"liě", "Liě", "LIĚ", "·ㄇㄠ", "8", "LIE3,08;"}},  // 毟
    {0x6C00, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "15", "LV2,15;"}},  // 氀
    {0x6C07, {"lǔ", "Lǔ", "LǓ", "·ㄌㄨ", "16", "LU3,16;"}},  // 氇
    {0x6C0C, {"lǔ", "Lǔ", "LǓ", "·ㄌㄨ", "19", "LU3,19;"}},  // 氌
    {0x6C13, {"méng", "Méng", "MÉNG", "ㄇㄥˊ", "8", "MENG2,08;"}},  // 氓
    // Block U+6C14 to U+6C77
    {0x6C14, {"qì", "Qì", "QÌ", "ㄑㄧˋ", "4", "QI4,04;"}},  // 气
    {0x6C1C, {"yáng", "Yáng", "YÁNG", "ㄖˋ", "8", "YANG2,08;"}},  // 氜
    {0x6C2F, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "12", "LV4,12;"}},  // 氯
    {0x6C35, {"shuǐ", "Shuǐ", "SHUǏ", "ㄕㄨㄟˇ", "3", "SHUI3,03;"}},  // 氵
    {0x6C43, {"bīn", "Bīn", "BĪN", "ㄆㄚ", "5", "BIN1,05;"}},  // 汃
    {0x6C4F, {"tài", "Tài", "TÀI", "ㄉㄚˋ", "6", "TAI4,06;"}},  // 汏
    {0x6C62, {"tu", "Tu", "TU", "·ㄊㄨ", "6", "TU5,06;"}},  // 汢
    {0x6C66, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓ", "7", "ZHI3,07;"}},  // 汦
    {0x6C75, {"gàn", "Gàn", "GÀN", "ㄘㄣˊ", "7", "GAN4,07;"}},  // 汵
    {0x6C77, {"zhōng", "Zhōng", "ZHŌNG", "ㄓㄨㄥ", "6", "ZHONG1,06;"}},  // 汷
    // Block U+6C78 to U+6CDB
    {0x6C78, {"fāng", "Fāng", "FĀNG", "ㄈㄤ", "7", "FANG1,07;"}},  // 汸
    {0x6C91, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "7", "NV4,07;"}},  // 沑
    {0x6C93, {"tà", "Tà", "TÀ", "ㄉㄚˊ", "8", "TA4,08;"}},  // 沓
    {0x6CA4, {"òu", "Òu", "ÒU", "ㄡ", "7", "OU4,07;"}},  // 沤
    {0x6CA8, {"fēng", "Fēng", "FĒNG", "ㄈㄥˊ", "7", "FENG1,07;"}},  // 沨
    {0x6CAB, {"mò", "Mò", "MÒ", "ㄇㄛˋ", "8", "MO4,08;"}},  // 沫
    {0x6CB2, {"tuó", "Tuó", "TUÓ", "ㄉㄨㄛˋ", "8", "TUO2,08;"}},  // 沲
    {0x6CDB, {"fàn", "Fàn", "FÀN", "ㄈㄢˋ", "7", "FAN4,07;"}},  // 泛
    // Block U+6CDC to U+6D3F
    {0x6CDC, {"zhī", "Zhī", "ZHĪ", "ㄓ", "8", "ZHI1,08;"}},  // 泜
    {0x6D13, {"sè", "Sè", "SÈ", "ㄑㄧˋ", "9", "SE4,09;"}},  // 洓
    {0x6D1F, {"yí", "Yí", "YÍ", "ㄊㄧˋ", "9", "YI2,09;"}},  // 洟
    {0x6D3F, {"wū", "Wū", "WŪ", "ㄨ", "9", "WU1,09;"}},  // 洿
    // Block U+6D40 to U+6DA3
    {0x6D40, {"qū", "Qū", "QŪ", "ㄑㄩ", "9", "QU1,09;"}},  // 浀
    {0x6D4D, {"kuài", "Kuài", "KUÀI", "ㄏㄨㄟˋ", "9", "KUAI4,09;"}},  // 浍
    {0x6D7F, {"pèi", "Pèi", "PÈI", "ㄅㄟˋ", "10", "PEI4,10;"}},  // 浿
    {0x6DA3, {"huàn", "Huàn", "HUÀN", "ㄏㄨㄢˋ", "10", "HUAN4,10;"}},  // 涣
    // Block U+6DA4 to U+6E07
    {0x6DA4, {"dí", "Dí", "DÍ", "ㄉㄧˊ", "10", "DI2,10;"}},  // 涤
    {0x6DAB, {"guān", "Guān", "GUĀN", "ㄍㄨㄢˋ", "11", "GUAN1,11;"}},  // 涫
    {0x6DB4, {"wǎn", "Wǎn", "WǍN", "ㄨㄛˋ", "11", "WAN3,11;"}},  // 涴
    {0x6DDC, {"píng", "Píng", "PÍNG", "ㄆㄥˊ", "11", "PING2,11;"}},  // 淜
    {0x6E02, {"wèn", "Wèn", "WÈN", "ㄇㄧㄣˊ", "11", "WEN4,11;"}},  // 渂
    {0x6E03, {"ruò", "Ruò", "RUÒ", "ㄖㄜˋ", "11", "RUO4,11;"}},  // 渃
    {0x6E07, {"kě", "Kě", "KĚ", "ㄎㄜˇ", "11", "KE3,11;"}},  // 渇
    // Block U+6E08 to U+6E6B
    {0x6E08, {"jì", "Jì", "JÌ", "ㄐㄧˇ", "11", "JI4,11;"}},  // 済
    {0x6E1C, {"nuǎn", "Nuǎn", "NUǍN", "ㄋㄨㄢˊ", "12", "NUAN3,12;"}},  // 渜
    {0x6E27, {"tí", "Tí", "TÍ", "ㄉㄧ", "12", "TI2,12;"}},  // 渧
    {0x6E30, {"yān", "Yān", "YĀN", "ㄧㄢˇ", "12", "YAN1,12;"}},  // 渰
    {0x6E6A, {"tuàn", "Tuàn", "TUÀN", "ㄋㄨㄢˇ", "12", "TUAN4,12;"}},  // 湪
    {0x6E6B, {"qiū", "Qiū", "QIŪ", "ㄑㄧㄡ", "12", "QIU1,12;"}},  // 湫
    // Block U+6E6C to U+6ECF
    {0x6E6C, {"qiū", "Qiū", "QIŪ", "ㄑㄧㄡ", "13", "QIU1,13;"}},  // 湬
    {0x6E82, {"là", "Là", "LÀ", "·ㄌㄚ", "12", "LA4,12;"}},  // 溂
    {0x6E9A, {"dá", "Dá", "DÁ", "ㄊㄚˇ", "12", "DA2,12;"}},  // 溚
    {0x6EB1, {"zhēn", "Zhēn", "ZHĒN", "ㄑㄧㄣˊ", "13", "ZHEN1,13;"}},  // 溱
    {0x6ECF, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "13", "FU3,13;"}},  // 滏
};

TEST(Readings6A20, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings6A20, CountsOfTheRange) {
    const std::vector<FileRow> rows = FileRows(0x6A20, 0x6ECF);
    const RowStats s = StatsOf(rows);
    // Twelve blocks of 100 code points, 7,200 strings.
    EXPECT_EQ(s.rows, 1200u);
    ExpectFullBlocks(0x6A20, 0x6ECF);
    // Every code point of the range has a reading.
    EXPECT_TRUE(s.withoutReading.empty());
    // kPinyin with a macron, an acute accent, a caron, a grave accent, and
    // the one row without a mark, "tu".
    EXPECT_EQ(s.tones, (std::map<int, int>{{1, 302}, {2, 323}, {3, 183}, {4, 391}, {5, 1}}));
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x6C62}));
    // Stroke counts from 3 (氵) to 28 (欞, 欟).
    EXPECT_EQ(s.MinStrokes(), 3);
    EXPECT_EQ(s.MaxStrokes(), 28);
    EXPECT_EQ(WithStrokes(rows, 3), (std::vector<std::uint32_t>{0x6C35}));
    EXPECT_EQ(WithStrokes(rows, 28), (std::vector<std::uint32_t>{0x6B1E, 0x6B1F}));
    // ü: lǜ, lǘ, lǘ, lǜ, nǜ.
    EXPECT_EQ(s.withUmlaut, (std::vector<std::uint32_t>{0x6AD6, 0x6ADA, 0x6C00, 0x6C2F, 0x6C91}));
    // Stored Zhuyin other than the regular spelling, 62 rows.
    EXPECT_EQ(s.departures,
              (std::vector<std::uint32_t>{
                  0x6A22, 0x6A2D, 0x6A2E, 0x6A30, 0x6A56, 0x6A68, 0x6A72, 0x6A73, 0x6A78, 0x6A91, 0x6A98, 0x6AA1,
                  0x6AA5, 0x6AAE, 0x6AB6, 0x6AB7, 0x6ABB, 0x6ACA, 0x6AE1, 0x6AE4, 0x6AE6, 0x6AED, 0x6AFE, 0x6B0D,
                  0x6B25, 0x6B38, 0x6B3B, 0x6B42, 0x6B45, 0x6B59, 0x6B6D, 0x6B7A, 0x6BA8, 0x6BDF, 0x6C07, 0x6C0C,
                  0x6C1C, 0x6C43, 0x6C4F, 0x6C66, 0x6C75, 0x6C93, 0x6CA4, 0x6CA8, 0x6CB2, 0x6D13, 0x6D1F, 0x6D4D,
                  0x6D7F, 0x6DAB, 0x6DB4, 0x6DDC, 0x6E02, 0x6E03, 0x6E08, 0x6E1C, 0x6E27, 0x6E30, 0x6E6A, 0x6E82,
                  0x6E9A, 0x6EB1}));

    // 182 code points in 86 groups of equal rows; the largest groups have
    // four rows, among them 歾 歿 殁 沫 (mò).
    const std::vector<std::vector<std::uint32_t>> groups = EqualRowGroups(rows);
    std::size_t grouped = 0, largest = 0;
    for (const auto& group : groups) {
        grouped += group.size();
        largest = std::max(largest, group.size());
    }
    EXPECT_EQ(groups.size(), 86u);
    EXPECT_EQ(grouped, 182u);
    EXPECT_EQ(largest, 4u);
    EXPECT_NE(std::find(groups.begin(), groups.end(), std::vector<std::uint32_t>{0x6B7E, 0x6B7F, 0x6B81, 0x6CAB}),
              groups.end());
}

}  // namespace
