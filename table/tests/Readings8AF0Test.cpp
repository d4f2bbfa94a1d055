// Rows of U+8AF0 to U+8F9F through the six lookups: the first and last row
// of every block and the rows of note (stored Zhuyin other than the regular
// spelling, the neutral dot before a toned syllable, marked capitals,
// one-digit stroke counts, the extreme stroke counts of a block, rows equal
// in all six strings), so that a shifted or missing row shows. Then the
// counts that hold for the range as a whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+8AF0 to U+8B53
    {0x8AF0, {"xǐ", "Xǐ", "XǏ", "ㄒㄧˇ", "16", "XI3,16;"}},  // 諰
    {0x8AF3, {"ān", "Ān", "ĀN", "ㄢ", "16", "AN1,16;"}},  // 諳
    {0x8B03, {"xīng", "Xīng", "XĪNG", "·ㄒㄧㄥ", "16", "XING1,16;"}},  // 謃
    {0x8B20, {"yáo", "Yáo", "YÁO", "ㄧㄠˊ", "17", "YAO2,17;"}},  // 謠
    {0x8B21, {"yáo", "Yáo", "YÁO", "ㄧㄠˊ", "17", "YAO2,17;"}},  // 謡
    {0x8B3E, {"mán", "Mán", "MÁN", "ㄇㄢˋ", "18", "MAN2,18;"}},  // 謾
    {0x8B53, {"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "19", "HUI4,19;"}},  // 譓
    // Block U+8B54 to U+8BB7
    {0x8B54, {"zhuàn", "Zhuàn", "ZHUÀN", "ㄓㄨㄢˋ", "19", "ZHUAN4,19;"}},  // 譔
    {0x8B5E, {"xuān", "Xuān", "XUĀN", "ㄒㄩㄢ", "20", "XUAN1,20;"}},  // 譞
    {0x8B6A, {"ǎi", "Ǎi", "ǍI", "ㄞˇ", "19", "AI3,19;"}},  // 譪
    {0x8B6F, {"yì", "Yì", "YÌ", "ㄧˋ", "20", "YI4,20;"}},  // 譯
    {0x8B70, {"yì", "Yì", "YÌ", "ㄧˋ", "20", "YI4,20;"}},  // 議
    {0x8B8D, {"è", "È", "È", "ㄜˋ", "23", "E4,23;"}},  // 讍
    {0x8B9F, {"dú", "Dú", "DÚ", "ㄉㄨˊ", "29", "DU2,29;"}},  // 讟
    {0x8BA0, {"yán", "Yán", "YÁN", "ㄧㄢˊ", "2", "YAN2,02;"}},  // 讠
    {0x8BB4, {"ōu", "Ōu", "ŌU", "ㄡ", "6", "OU1,06;"}},  // 讴
    {0x8BB7, {"nè", "Nè", "NÈ", "ㄋㄜˋ", "6", "NE4,06;"}},  // 讷
    // Block U+8BB8 to U+8C1B
    {0x8BB8, {"xǔ", "Xǔ", "XǓ", "ㄒㄩˇ", "6", "XU3,06;"}},  // 许
    {0x8BB9, {"é", "É", "É", "ㄜˊ", "6", "E2,06;"}},  // 讹
    {0x8C01, {"shuí", "Shuí", "SHUÍ", "ㄕㄟˊ", "10", "SHUI2,10;"}},  // 谁
    {0x8C02, {"shěn", "Shěn", "SHĚN", "ㄕㄣˇ", "10", "SHEN3,10;"}},  // 谂
    {0x8C03, {"tiáo", "Tiáo", "TIÁO", "ㄉㄧㄠˋ", "10", "TIAO2,10;"}},  // 调
    {0x8C09, {"shěn", "Shěn", "SHĚN", "ㄕㄣˇ", "10", "SHEN3,10;"}},  // 谉
    {0x8C1B, {"dì", "Dì", "DÌ", "ㄉㄧˋ", "11", "DI4,11;"}},  // 谛
    // Block U+8C1C to U+8C7F
    {0x8C1C, {"mí", "Mí", "MÍ", "ㄇㄧˊ", "11", "MI2,11;"}},  // 谜
    {0x8C29, {"mán", "Mán", "MÁN", "ㄇㄢˋ", "13", "MAN2,13;"}},  // 谩
    {0x8C37, {"gǔ", "Gǔ", "GǓ", "ㄍㄨˇ", "7", "GU3,07;"}},  // 谷
    {0x8C3F, {"xī", "Xī", "XĪ", "ㄒㄧ", "17", "XI1,17;"}},  // 谿
    {0x8C40, {"xī", "Xī", "XĪ", "ㄒㄧ", "17", "XI1,17;"}},  // 豀
    {0x8C46, {"dòu", "Dòu", "DÒU", "ㄉㄡˋ", "7", "DOU4,07;"}},  // 豆
    {0x8C49, {"chǐ", "Chǐ", "CHǏ", "ㄔˇ", "11", "CHI3,11;"}},  // 豉
    {0x8C54, {"yàn", "Yàn", "YÀN", "ㄧㄢˋ", "28", "YAN4,28;"}},  // 豔
    {0x8C55, {"shǐ", "Shǐ", "SHǏ", "ㄕˇ", "7", "SHI3,07;"}},  // 豕
    {0x8C5F, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},  // 豟
    {0x8C63, {"jiān", "Jiān", "JIĀN", "·ㄐㄧㄢ", "13", "JIAN1,13;"}},  // 豣
    {0x8C6F, {"xī", "Xī", "XĪ", "ㄒㄧ", "17", "XI1,17;"}},  // 豯
    {0x8C75, {"zōng", "Zōng", "ZŌNG", "ㄗㄨㄥˋ", "18", "ZONG1,18;"}},  // 豵
    {0x8C78, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "7", "ZHI4,07;"}},  // 豸
    {0x8C7F, {"gǒu", "Gǒu", "GǑU", "ㄍㄡˇ", "12", "GOU3,12;"}},  // 豿
    // Block U+8C80 to U+8CE3
    {0x8C80, {"nà", "Nà", "NÀ", "ㄋㄚˋ", "12", "NA4,12;"}},  // 貀
    {0x8C9C, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "27", "JUE2,27;"}},  // 貜
    {0x8C9D, {"bèi", "Bèi", "BÈI", "ㄅㄟˋ", "7", "BEI4,07;"}},  // 貝
    {0x8CA3, {"tè", "Tè", "TÈ", "ㄉㄞˋ", "10", "TE4,10;"}},  // 貣
    {0x8CA4, {"yì", "Yì", "YÌ", "ㄧˊ", "10", "YI4,10;"}},  // 貤
    {0x8CAE, {"èr", "Èr", "ÈR", "ㄦˋ", "11", "ER4,11;"}},  // 貮
    {0x8CC1, {"bì", "Bì", "BÌ", "ㄅㄣ", "12", "BI4,12;"}},  // 賁
    {0x8CC7, {"zī", "Zī", "ZĪ", "ㄗ", "13", "ZI1,13;"}},  // 資
    {0x8CD3, {"bīn", "Bīn", "BĪN", "ㄅㄧㄣ", "14", "BIN1,14;"}},  // 賓
    {0x8CD4, {"bīn", "Bīn", "BĪN", "ㄅㄧㄣ", "14", "BIN1,14;"}},  // 賔
    {0x8CE3, {"mài", "Mài", "MÀI", "ㄇㄞˋ", "15", "MAI4,15;"}},  // 賣
    // Block U+8CE4 to U+8D47
    {0x8CE4, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"}},  // 賤
    {0x8CE8, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "15", "CONG2,15;"}},  // 賨
    {0x8CE9, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "15", "CONG2,15;"}},  // 賩
    {0x8CF9, {"ài", "Ài", "ÀI", "ㄧˋ", "17", "AI4,17;"}},  // 賹
    {0x8D1A, {"lòng", "Lòng", "LÒNG", "ㄌㄨㄥˋ", "24", "LONG4,24;"}},  // 贚
    {0x8D1B, {"gàn", "Gàn", "GÀN", "ㄍㄢˋ", "24", "GAN4,24;"}},  // 贛
    {0x8D1C, {"zāng", "Zāng", "ZĀNG", "ㄗㄤ", "24", "ZANG1,24;"}},  // 贜
    {0x8D1D, {"bèi", "Bèi", "BÈI", "ㄅㄟˋ", "4", "BEI4,04;"}},  // 贝
    {0x8D30, {"èr", "Èr", "ÈR", "ㄦˋ", "9", "ER4,09;"}},  // 贰
    {0x8D32, {"bì", "Bì", "BÌ", "ㄅㄣ", "9", "BI4,09;"}},  // 贲
    {0x8D3E, {"gǔ", "Gǔ", "GǓ", "ㄐㄧㄚˇ", "10", "GU3,10;"}},  // 贾
    {0x8D40, {"zī", "Zī", "ZĪ", "ㄗ", "10", "ZI1,10;"}},  // 赀
    {0x8D44, {"zī", "Zī", "ZĪ", "ㄗ", "10", "ZI1,10;"}},  // 资
    {0x8D47, {"qiú", "Qiú", "QIÚ", "ㄑㄧㄡˊ", "11", "QIU2,11;"}},  // 赇
    // Block U+8D48 to U+8DAB
    {0x8D48, {"zhèn", "Zhèn", "ZHÈN", "ㄓㄣˋ", "11", "ZHEN4,11;"}},  // 赈
    {0x8D64, {"chì", "Chì", "CHÌ", "ㄔˋ", "7", "CHI4,07;"}},  // 赤
    {0x8D81, {"chèn", "Chèn", "CHÈN", "ㄔㄣˋ", "12", "CHEN4,12;"}},  // 趁
    {0x8D82, {"chèn", "Chèn", "CHÈN", "ㄔㄣˋ", "12", "CHEN4,12;"}},  // 趂
    {0x8DAB, {"qiáo", "Qiáo", "QIÁO", "ㄑㄧㄠˊ", "19", "QIAO2,19;"}},  // 趫
    // Block U+8DAC to U+8E0F
    {0x8DAC, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "19", "QIAO1,19;"}},  // 趬
    {0x8DB0, {"ěr", "Ěr", "ĚR", "·ㄦ", "21", "ER3,21;"}},  // 趰
    {0x8DB3, {"zú", "Zú", "ZÚ", "ㄗㄨˊ", "7", "ZU2,07;"}},  // 足
    {0x8DC0, {"yuè", "Yuè", "YUÈ", "ㄩㄝˋ", "11", "YUE4,11;"}},  // 跀
    {0x8DC3, {"yuè", "Yuè", "YUÈ", "ㄩㄝˋ", "11", "YUE4,11;"}},  // 跃
    {0x8DC4, {"qiāng", "Qiāng", "QIĀNG", "ㄑㄧㄤˋ", "11", "QIANG1,11;"}},  // 跄
    {0x8DE2, {"dài", "Dài", "DÀI", "ㄉㄨㄛˋ", "13", "DAI4,13;"}},  // 跢
    {0x8DF2, {"jié", "Jié", "JIÉ", "ㄐㄧㄚˊ", "13", "JIE2,13;"}},  // 跲
    {0x8DF6, {"dá", "Dá", "DÁ", "·ㄉㄚ", "13", "DA2,13;"}},  // 跶
    {0x8E06, {"qūn", "Qūn", "QŪN", "ㄘㄨㄣ", "14", "QUN1,14;"}},  // 踆
    {0x8E0F, {"tà", "Tà", "TÀ", "ㄊㄚˋ", "15", "TA4,15;"}},  // 踏
    // Block U+8E10 to U+8E73
    {0x8E10, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"}},  // 踐
    {0x8E11, {"jī", "Jī", "JĪ", "ㄐㄧˊ", "15", "JI1,15;"}},  // 踑
    {0x8E26, {"qī", "Qī", "QĪ", "ㄧˇ", "15", "QI1,15;"}},  // 踦
    {0x8E3A, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"}},  // 踺
    {0x8E4A, {"xī", "Xī", "XĪ", "ㄑㄧ", "17", "XI1,17;"}},  // 蹊
    {0x8E4C, {"qiāng", "Qiāng", "QIĀNG", "ㄑㄧㄤˋ", "17", "QIANG1,17;"}},  // 蹌
    {0x8E5B, {"dài", "Dài", "DÀI", "ㄉㄧㄝˊ", "18", "DAI4,18;"}},  // 蹛
    {0x8E73, {"bō", "Bō", "BŌ", "ㄅㄛ", "19", "BO1,19;"}},  // 蹳
    // Block U+8E74 to U+8ED7
    {0x8E74, {"cù", "Cù", "CÙ", "ㄘㄨˋ", "19", "CU4,19;"}},  // 蹴
    {0x8E75, {"cù", "Cù", "CÙ", "ㄘㄨˋ", "19", "CU4,19;"}},  // 蹵
    {0x8E82, {"tà", "Tà", "TÀ", "·ㄉㄚ", "19", "TA4,19;"}},  // 躂
    {0x8EA8, {"kuí", "Kuí", "KUÍ", "ㄎㄨㄟˊ", "28", "KUI2,28;"}},  // 躨
    {0x8EAB, {"shēn", "Shēn", "SHĒN", "ㄕㄣ", "7", "SHEN1,07;"}},  // 身
    {0x8EB7, {"ǎi", "Ǎi", "ǍI", "ㄞˇ", "15", "AI3,15;"}},  // 躷
    {0x8EC5, {"yàn", "Yàn", "YÀN", "·ㄧㄢ", "19", "YAN4,19;"}},  // 軅
    {0x8EC9, {"yù", "Yù", "YÙ", "·ㄩ", "27", "YU4,27;"}},  // 軉
    {0x8ED7, {"shū", "Shū", "SHŪ", "ㄕㄨ", "11", "SHU1,11;"}},  // 軗
    // Block U+8ED8 to U+8F3B
    {0x8ED8, {"tún", "Tún", "TÚN", "ㄊㄨㄣˊ", "11", "TUN2,11;"}},  // 軘
    {0x8EDB, {"è", "È", "È", "ㄜˋ", "11", "E4,11;"}},  // 軛
    {0x8EF1, {"gū", "Gū", "GŪ", "ㄍㄨ", "12", "GU1,12;"}},  // 軱
    {0x8EF2, {"gū", "Gū", "GŪ", "ㄍㄨ", "12", "GU1,12;"}},  // 軲
    {0x8F1A, {"hàn", "Hàn", "HÀN", "ㄓㄢˋ", "15", "HAN4,15;"}},  // 輚
    {0x8F27, {"píng", "Píng", "PÍNG", "·ㄆㄥ", "15", "PING2,15;"}},  // 輧
    {0x8F3B, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "16", "FU2,16;"}},  // 輻
    // Block U+8F3C to U+8F9F
    {0x8F3C, {"wēn", "Wēn", "WĒN", "ㄨㄣ", "16", "WEN1,16;"}},  // 輼
    {0x8F3E, {"zhǎn", "Zhǎn", "ZHǍN", "ㄋㄧㄢˇ", "17", "ZHAN3,17;"}},  // 輾
    {0x8F4C, {"xuě", "Xuě", "XUĚ", "·ㄒㄩㄝ", "18", "XUE3,18;"}},  // 轌
    {0x8F58, {"huàn", "Huàn", "HUÀN", "ㄏㄨㄢˊ", "20", "HUAN4,20;"}},  // 轘
    {0x8F5C, {"ér", "Ér", "ÉR", "ㄦˊ", "21", "ER2,21;"}},  // 轜
    {0x8F64, {"lú", "Lú", "LÚ", "·ㄌㄨ", "23", "LU2,23;"}},  // 轤
    {0x8F66, {"chē", "Chē", "CHĒ", "ㄔㄜ", "4", "CHE1,04;"}},  // 车
    {0x8F73, {"lú", "Lú", "LÚ", "·ㄌㄨ", "9", "LU2,09;"}},  // 轳
    {0x8F7D, {"zǎi", "Zǎi", "ZǍI", "ㄗㄞˋ", "10", "ZAI3,10;"}},  // 载
    {0x8F7F, {"jiào", "Jiào", "JIÀO", "ㄐㄧㄠˋ", "10", "JIAO4,10;"}},  // 轿
    {0x8F83, {"jiào", "Jiào", "JIÀO", "ㄐㄧㄠˋ", "10", "JIAO4,10;"}},  // 较
    {0x8F97, {"zhǎn", "Zhǎn", "ZHǍN", "ㄋㄧㄢˇ", "14", "ZHAN3,14;"}},  // 辗
    {0x8F9F, {"bì", "Bì", "BÌ", "ㄆㄧˋ", "13", "BI4,13;"}},  // 辟
};

TEST(Readings8AF0, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings8AF0, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x8AF0, 0x8F9F));
    // Twelve blocks of 100 code points, every one with a reading and a tone mark.
    EXPECT_EQ(s.rows, 1200u);
    EXPECT_TRUE(s.withoutReading.empty());
    EXPECT_TRUE(s.neutralTone.empty());
    // The rows that store another Zhuyin than the regular spelling, all 37,
    // by block; the blocks of U+8B54 and U+8D48 have none.
    const std::vector<std::uint32_t> departures = {
        0x8B03, 0x8B3E,                                  // U+8AF0
        0x8C01, 0x8C03,                                  // U+8BB8
        0x8C29, 0x8C63, 0x8C75,                          // U+8C1C
        0x8CA3, 0x8CA4, 0x8CC1,                          // U+8C80
        0x8CF9, 0x8D32, 0x8D3E,                          // U+8CE4
        0x8DB0, 0x8DC4, 0x8DE2, 0x8DF2, 0x8DF6, 0x8E06,  // U+8DAC
        0x8E11, 0x8E26, 0x8E4A, 0x8E4C, 0x8E5B,          // U+8E10
        0x8E82, 0x8EC5, 0x8EC9,                          // U+8E74
        0x8F1A, 0x8F27,                                  // U+8ED8
        0x8F3E, 0x8F4C, 0x8F58, 0x8F64, 0x8F73, 0x8F7D, 0x8F97, 0x8F9F,  // U+8F3C
    };
    EXPECT_EQ(s.departures, departures);

    // Stroke counts of four blocks, from the lowest to the highest, with the
    // number of rows at each end.
    struct BlockStrokes {
        std::uint32_t first;
        int lowest, rowsAtLowest, highest, rowsAtHighest;
    };
    const BlockStrokes blocks[] = {
        {0x8B54, 2, 1, 29, 1},  // 讠 U+8BA0 to 讟 U+8B9F
        {0x8C1C, 7, 4, 28, 1},  // 谷 豆 豕 豸 to 豔 U+8C54
        {0x8C80, 7, 1, 27, 1},  // 貝 U+8C9D to 貜 U+8C9C
        {0x8CE4, 4, 1, 24, 3},  // 贝 U+8D1D to 贚 贛 贜 U+8D1A to U+8D1C
    };
    for (const BlockStrokes& b : blocks) {
        const RowStats block = StatsOf(BlockRows(b.first));
        ASSERT_EQ(block.rows, 100u) << std::hex << b.first;
        EXPECT_EQ(block.MinStrokes(), b.lowest) << std::hex << b.first;
        EXPECT_EQ(block.strokes.at(block.MinStrokes()), b.rowsAtLowest) << std::hex << b.first;
        EXPECT_EQ(block.MaxStrokes(), b.highest) << std::hex << b.first;
        EXPECT_EQ(block.strokes.at(block.MaxStrokes()), b.rowsAtHighest) << std::hex << b.first;
    }
}

}  // namespace
