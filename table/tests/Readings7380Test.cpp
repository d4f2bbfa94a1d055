// Rows of U+7380 to U+782F through the six lookups: the first and last row
// of every block and the rows of note (rows without a reading, neutral tone,
// every stored Zhuyin other than the regular spelling, the two-syllable
// Zhuyin, ü, kPinyin that begins with a marked vowel, one-digit and extreme
// stroke counts), so that a shifted or mistyped row shows. The counts that
// the data is known to hold for the range are checked on the row file.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+7380 to U+73E3
    {0x7380, {"luó", "Luó", "LUÓ", "ㄌㄨㄛˊ", "22", "LUO2,22;"}},  // 玀
    {0x7383, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "23", "JUE2,23;"}},  // 玃
    {0x7384, {"xuán", "Xuán", "XUÁN", "ㄒㄩㄢˊ", "5", "XUAN2,05;"}},  // 玄
    {0x7387, {"shuài", "Shuài", "SHUÀI", "ㄌㄩˋ", "11", "SHUAI4,11;"}},  // 率
    {0x738B, {"wáng", "Wáng", "WÁNG", "ㄨㄤˊ", "4", "WANG2,04;"}},  // 王
    {0x739A, {"chàng", "Chàng", "CHÀNG", "ㄧㄤˊ", "7", "CHANG4,07;"}},  // 玚
    {0x739F, {"mín", "Mín", "MÍN", "ㄨㄣˊ", "8", "MIN2,08;"}},  // 玟
    {0x73E3, {"xún", "Xún", "XÚN", "ㄒㄩㄣˊ", "10", "XUN2,10;"}},  // 珣
    // Block U+73E4 to U+7447
    {0x73E4, {"bǎo", "Bǎo", "BǍO", "ㄅㄠˇ", "10", "BAO3,10;"}},  // 珤
    {0x73F2, {"hún", "Hún", "HÚN", "ㄏㄨㄟ", "10", "HUN2,10;"}},  // 珲
    {0x7411, {"suǒ", "Suǒ", "SUǑ", "·ㄙㄨㄛ", "11", "SUO3,11;"}},  // 琑
    {0x7412, {"fēng", "Fēng", "FĒNG", "·ㄈㄥ", "11", "FENG1,11;"}},  // 琒
    {0x7413, {"wán", "Wán", "WÁN", "·ㄨㄢ", "11", "WAN2,11;"}},  // 琓
    {0x741E, {"shèng", "Shèng", "SHÈNG", "ㄕㄥˋ", "13", "SHENG4,13;"}},  // 琞
    {0x743B, {"jīn", "Jīn", "JĪN", "·ㄐㄧㄣ", "12", "JIN1,12;"}},  // 琻
    {0x743F, {"hún", "Hún", "HÚN", "ㄏㄨㄟ", "13", "HUN2,13;"}},  // 琿
    {0x7447, {"dài", "Dài", "DÀI", "ㄉㄞˋ", "13", "DAI4,13;"}},  // 瑇
    // Block U+7448 to U+74AB
    {0x7448, {"róu", "Róu", "RÓU", "ㄖㄡˊ", "13", "ROU2,13;"}},  // 瑈
    {0x7452, {"chàng", "Chàng", "CHÀNG", "ㄧㄤˊ", "13", "CHANG4,13;"}},  // 瑒
    {0x7458, {"yé", "Yé", "YÉ", "ㄧㄝˊ", "12", "YE2,12;"}},  // 瑘
    {0x7471, {"tiàn", "Tiàn", "TIÀN", "ㄊㄧㄢˇ", "14", "TIAN4,14;"}},  // 瑱
    {0x7485, {"zǎo", "Zǎo", "ZǍO", "ㄙㄨㄛˇ", "15", "ZAO3,15;"}},  // 璅
    {0x74A4, {"huì", "Huì", "HUÌ", "·ㄏㄨㄟ", "16", "HUI4,16;"}},  // 璤
    {0x74A7, {"bì", "Bì", "BÌ", "ㄅㄧˋ", "18", "BI4,18;"}},  // 璧
    {0x74AB, {"dāng", "Dāng", "DĀNG", "ㄉㄤ", "17", "DANG1,17;"}},  // 璫
    // Block U+74AC to U+750F
    {0x74AC, {"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˇ", "17", "JIAO3,17;"}},  // 璬
    {0x74B4, {"chǔ", "Chǔ", "CHǓ", "·ㄔㄨ", "17", "CHU3,17;"}},  // 璴
    {0x74DB, {"huán", "Huán", "HUÁN", "ㄏㄨㄢˊ", "24", "HUAN2,24;"}},  // 瓛
    {0x74DC, {"guā", "Guā", "GUĀ", "ㄍㄨㄚ", "5", "GUA1,05;"}},  // 瓜
    {0x74E6, {"wǎ", "Wǎ", "WǍ", "ㄨㄚˇ", "4", "WA3,04;"}},  // 瓦
    {0x74E7, {"none", "None", "NONE", ".ㄋㄨㄥ", "6", "NONE5,06;"}},  // 瓧
    {0x74F0, {"none", "None", "NONE", ".ㄋㄨㄥ", "8", "NONE5,08;"}},  // 瓰
    {0x74F1, {"none", "None", "NONE", ".ㄋㄨㄥ", "8", "NONE5,08;"}},  // 瓱
    {0x74F2, {"wa", "Wa", "WA", "ㄊㄨㄣˊㄨㄚˇ", "8", "WA5,08;"}},  // 瓲
    {0x74F8, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},  // 瓸
    {0x74FC, {"none", "None", "NONE", ".ㄋㄨㄥ", "11", "NONE5,11;"}},  // 瓼
    {0x7505, {"none", "None", "NONE", ".ㄋㄨㄥ", "13", "NONE5,13;"}},  // 甅
    {0x750F, {"bèng", "Bèng", "BÈNG", "ㄅㄥˋ", "16", "BENG4,16;"}},  // 甏
    // Block U+7510 to U+7573
    {0x7510, {"lìn", "Lìn", "LÌN", "ㄌㄧㄣˋ", "16", "LIN4,16;"}},  // 甐
    {0x7517, {"yǎn", "Yǎn", "YǍN", "ㄧㄢˇ", "20", "YAN3,20;"}},  // 甗
    {0x7518, {"gān", "Gān", "GĀN", "ㄍㄢ", "5", "GAN1,05;"}},  // 甘
    {0x752F, {"níng", "Níng", "NÍNG", "ㄋㄧㄥˋ", "12", "NING2,12;"}},  // 甯
    {0x753A, {"tǐng", "Tǐng", "TǏNG", "ㄉㄧㄥ", "7", "TING3,07;"}},  // 町
    {0x7553, {"none", "None", "NONE", ".ㄋㄨㄥ", "9", "NONE5,09;"}},  // 畓
    {0x755C, {"xù", "Xù", "XÙ", "ㄔㄨˋ", "10", "XU4,10;"}},  // 畜
    {0x755F, {"cè", "Cè", "CÈ", "ㄐㄧ", "10", "CE4,10;"}},  // 畟
    {0x7560, {"zāi", "Zāi", "ZĀI", "ㄊㄧㄢˊ", "10", "ZAI1,10;"}},  // 畠
    {0x7565, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "11", "LVE4,11;"}},  // 略
    {0x7567, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "11", "LVE4,11;"}},  // 畧
    {0x7569, {"yī", "Yī", "YĪ", "·ㄧ", "11", "YI1,11;"}},  // 畩
    {0x7573, {"dié", "Dié", "DIÉ", "ㄉㄧㄝˊ", "12", "DIE2,12;"}},  // 畳
    // Block U+7574 to U+75D7
    {0x7574, {"chóu", "Chóu", "CHÓU", "ㄔㄡˊ", "12", "CHOU2,12;"}},  // 畴
    {0x758A, {"dié", "Dié", "DIÉ", "ㄉㄧㄝˊ", "22", "DIE2,22;"}},  // 疊
    {0x758B, {"pǐ", "Pǐ", "PǏ", "ㄆㄧˇ", "5", "PI3,05;"}},  // 疋
    {0x759F, {"nüè", "Nüè", "NÜÈ", "ㄋㄩㄝˋ", "8", "NVE4,08;"}},  // 疟
    {0x75D7, {"mèi", "Mèi", "MÈI", "ㄇㄟˋ", "12", "MEI4,12;"}},  // 痗
    // Block U+75D8 to U+763B
    {0x75D8, {"dòu", "Dòu", "DÒU", "ㄉㄡˋ", "12", "DOU4,12;"}},  // 痘
    {0x7608, {"zhì", "Zhì", "ZHÌ", "ㄔˋ", "14", "ZHI4,14;"}},  // 瘈
    {0x7627, {"nüè", "Nüè", "NÜÈ", "ㄋㄩㄝˋ", "14", "NVE4,14;"}},  // 瘧
    {0x762A, {"biē", "Biē", "BIĒ", "ㄅㄧㄝˇ", "15", "BIE1,15;"}},  // 瘪
    {0x762C, {"zhàng", "Zhàng", "ZHÀNG", "ㄓㄤˋ", "16", "ZHANG4,16;"}},  // 瘬
    {0x7635, {"zhài", "Zhài", "ZHÀI", "·ㄓㄞ", "16", "ZHAI4,16;"}},  // 瘵
    {0x763B, {"lòu", "Lòu", "LÒU", "ㄌㄡˋ", "16", "LOU4,16;"}},  // 瘻
    // Block U+763C to U+769F
    {0x763C, {"mò", "Mò", "MÒ", "ㄇㄛˋ", "15", "MO4,15;"}},  // 瘼
    {0x765F, {"biē", "Biē", "BIĒ", "ㄅㄧㄝˇ", "19", "BIE1,19;"}},  // 癟
    {0x7666, {"mèng", "Mèng", "MÈNG", "ㄇㄛˋ", "20", "MENG4,20;"}},  // 癦
    {0x7675, {"luán", "Luán", "LUÁN", "ㄌㄨㄢˊ", "30", "LUAN2,30;"}},  // 癵
    {0x7676, {"bō", "Bō", "BŌ", "ㄅㄛ", "5", "BO1,05;"}},  // 癶
    {0x7680, {"jí", "Jí", "JÍ", "ㄅㄧ", "7", "JI2,07;"}},  // 皀
    {0x7684, {"de", "De", "DE", "·ㄉㄜ", "8", "DE5,08;"}},  // 的
    {0x769F, {"zé", "Zé", "ZÉ", "ㄗㄜˊ", "16", "ZE2,16;"}},  // 皟
    // Block U+76A0 to U+7703
    {0x76A0, {"cuǐ", "Cuǐ", "CUǏ", "ㄘㄨㄟˇ", "16", "CUI3,16;"}},  // 皠
    {0x76AA, {"lì", "Lì", "LÌ", "ㄅㄛ", "20", "LI4,20;"}},  // 皪
    {0x76AD, {"jiào", "Jiào", "JIÀO", "ㄐㄧㄠˋ", "22", "JIAO4,22;"}},  // 皭
    {0x76AE, {"pí", "Pí", "PÍ", "ㄆㄧˊ", "5", "PI2,05;"}},  // 皮
    {0x7703, {"yún", "Yún", "YÚN", "ㄩㄣˊ", "9", "YUN2,09;"}},  // 眃
    // Block U+7704 to U+7767
    {0x7704, {"miǎn", "Miǎn", "MIǍN", "ㄇㄧㄢˇ", "9", "MIAN3,09;"}},  // 眄
    {0x7728, {"zhǎ", "Zhǎ", "ZHǍ", "ㄓㄚˇ", "9", "ZHA3,09;"}},  // 眨
    {0x772D, {"guì", "Guì", "GUÌ", "ㄙㄨㄟ", "11", "GUI4,11;"}},  // 眭
    {0x7740, {"zhuó", "Zhuó", "ZHUÓ", "·ㄓㄜ", "11", "ZHUO2,11;"}},  // 着
    {0x7744, {"qiáo", "Qiáo", "QIÁO", "ㄕㄠˋ", "12", "QIAO2,12;"}},  // 睄
    {0x7752, {"shǎn", "Shǎn", "SHǍN", "ㄕㄢˇ", "13", "SHAN3,13;"}},  // 睒
    {0x775D, {"lí", "Lí", "LÍ", "·ㄌㄧ", "13", "LI2,13;"}},  // 睝
    {0x7762, {"huī", "Huī", "HUĪ", "ㄙㄨㄟ", "13", "HUI1,13;"}},  // 睢
    {0x7765, {"bì", "Bì", "BÌ", "ㄆㄧˋ", "13", "BI4,13;"}},  // 睥
    {0x7767, {"hūn", "Hūn", "HŪN", "ㄏㄨㄣ", "13", "HUN1,13;"}},  // 睧
    // Block U+7768 to U+77CB
    {0x7768, {"nì", "Nì", "NÌ", "ㄋㄧˋ", "13", "NI4,13;"}},  // 睨
    {0x779C, {"lóu", "Lóu", "LÓU", "ㄌㄡ", "16", "LOU2,16;"}},  // 瞜
    {0x77C3, {"nǐng", "Nǐng", "NǏNG", "ㄋㄧㄥˇ", "19", "NING3,19;"}},  // 矃
    {0x77C7, {"mēng", "Mēng", "MĒNG", "ㄇㄥˊ", "18", "MENG1,18;"}},  // 矇
    {0x77CB, {"lěi", "Lěi", "LĚI", "·ㄌㄟ", "19", "LEI3,19;"}},  // 矋
    // Block U+77CC to U+782F
    {0x77CC, {"kuàng", "Kuàng", "KUÀNG", "ㄎㄨㄤˋ", "19", "KUANG4,19;"}},  // 矌
    {0x77DA, {"zhǔ", "Zhǔ", "ZHǓ", "ㄓㄨˇ", "26", "ZHU3,26;"}},  // 矚
    {0x77DB, {"máo", "Máo", "MÁO", "ㄇㄠˊ", "5", "MAO2,05;"}},  // 矛
    {0x77DD, {"jīn", "Jīn", "JĪN", "ㄍㄨㄢ", "10", "JIN1,10;"}},  // 矝
    {0x77EE, {"ǎi", "Ǎi", "ǍI", "ㄞˇ", "13", "AI3,13;"}},  // 矮
    {0x7808, {"è", "È", "È", "ㄜˋ", "9", "E4,09;"}},  // 砈
    {0x7809, {"xū", "Xū", "XŪ", "ㄏㄨㄚ", "9", "XU1,09;"}},  // 砉
    {0x781B, {"jīn", "Jīn", "JĪN", "·ㄐㄧㄣ", "9", "JIN1,09;"}},  // 砛
    {0x782C, {"lì", "Lì", "LÌ", "ㄌㄚˊ", "10", "LI4,10;"}},  // 砬
    {0x782F, {"pīng", "Pīng", "PĪNG", "ㄆㄧㄥ", "10", "PING1,10;"}},  // 砯
};

TEST(Readings7380, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings7380, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x7380, 0x782F));
    // Twelve blocks of 100 code points, 7,200 strings.
    EXPECT_EQ(s.rows, 1200u);
    // Seven code points without a reading and 41 rows whose stored Zhuyin is
    // not the regular spelling, block by block below.
    EXPECT_EQ(s.withoutReading.size(), 7u);
    EXPECT_EQ(s.departures.size(), 41u);

    // Per block: the stroke range, the rows without a reading and the rows
    // whose stored Zhuyin is not the regular spelling.
    struct Block {
        std::uint32_t first;
        int fewest;
        int most;
        std::vector<std::uint32_t> withoutReading;
        std::vector<std::uint32_t> departures;
    };
    const Block blocks[] = {
        {0x7380, 4, 23, {}, {0x7387, 0x739A, 0x739F}},
        {0x73E4, 10, 13, {}, {0x73F2, 0x7411, 0x7412, 0x7413, 0x743B, 0x743F}},
        {0x7448, 12, 18, {}, {0x7452, 0x7471, 0x7485, 0x74A4}},
        {0x74AC, 4, 24, {0x74E7, 0x74F0, 0x74F1, 0x74F8, 0x74FC, 0x7505}, {0x74B4, 0x74F2}},
        {0x7510, 5, 20, {0x7553}, {0x752F, 0x753A, 0x755C, 0x755F, 0x7560, 0x7569}},
        {0x7574, 5, 22, {}, {}},
        {0x75D8, 12, 16, {}, {0x7608, 0x762A, 0x7635}},
        {0x763C, 5, 30, {}, {0x765F, 0x7666, 0x7680}},
        {0x76A0, 5, 22, {}, {0x76AA}},
        {0x7704, 9, 13, {}, {0x772D, 0x7740, 0x7744, 0x775D, 0x7762, 0x7765}},
        {0x7768, 13, 19, {}, {0x779C, 0x77C7, 0x77CB}},
        {0x77CC, 5, 26, {}, {0x77DD, 0x7809, 0x781B, 0x782C}},
    };
    for (const Block& block : blocks) {
        const RowStats b = StatsOf(BlockRows(block.first));
        EXPECT_EQ(b.rows, 100u) << std::hex << block.first;
        EXPECT_EQ(b.MinStrokes(), block.fewest) << std::hex << block.first;
        EXPECT_EQ(b.MaxStrokes(), block.most) << std::hex << block.first;
        EXPECT_EQ(b.withoutReading, block.withoutReading) << std::hex << block.first;
        EXPECT_EQ(b.departures, block.departures) << std::hex << block.first;
    }

    // The rows with ü of these blocks: lüè, lüè; nüè; nüè.
    const std::pair<std::uint32_t, std::vector<std::uint32_t>> umlaut[] = {
        {0x7510, {0x7565, 0x7567}}, {0x7574, {0x759F}}, {0x75D8, {0x7627}}};
    for (const auto& [first, rows] : umlaut)
        EXPECT_EQ(StatsOf(BlockRows(first)).withUmlaut, rows) << std::hex << first;
}

}  // namespace
