// Rows of U+9900 to U+9DAF through the six lookups: the first and last row
// of every block and the rows of note (every stored Zhuyin other than the
// regular spelling, the one row in the neutral tone, the ü rows, u after q,
// one-letter syllables, the lowest and highest stroke counts), so that a
// shifted or missing row shows. Then the counts that hold for the range as
// a whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+9900 to U+9963
    {0x9900, {"hài", "Hài", "HÀI", "ㄏㄞˋ", "13", "HAI4,13;"}},  // 餀
    {0x990E, {"lè", "Lè", "LÈ", "ㄍㄜ", "14", "LE4,14;"}},  // 餎
    {0x9913, {"è", "È", "È", "ㄜˋ", "15", "E4,15;"}},  // 餓
    {0x993E, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˊ", "18", "LIU4,18;"}},  // 餾
    {0x9942, {"wēn", "Wēn", "WĒN", "·ㄨㄣ", "17", "WEN1,17;"}},  // 饂
    {0x9963, {"shí", "Shí", "SHÍ", "ㄕˊ", "3", "SHI2,03;"}},  // 饣
    // Block U+9964 to U+99C7
    {0x9964, {"dìng", "Dìng", "DÌNG", "ㄉㄧㄥˋ", "5", "DING4,05;"}},  // 饤
    {0x998F, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˊ", "13", "LIU4,13;"}},  // 馏
    {0x99C7, {"wén", "Wén", "WÉN", "ㄨㄣˊ", "14", "WEN2,14;"}},  // 駇
    // Block U+99C8 to U+9A2B
    {0x99C8, {"qū", "Qū", "QŪ", "ㄑㄩ", "15", "QU1,15;"}},  // 駈
    {0x99D8, {"tái", "Tái", "TÁI", "ㄉㄞˋ", "15", "TAI2,15;"}},  // 駘
    {0x99F2, {"zhōu", "Zhōu", "ZHŌU", "·ㄓㄡ", "16", "ZHOU1,16;"}},  // 駲
    {0x9A03, {"sì", "Sì", "SÌ", "ㄞˊ", "17", "SI4,17;"}},  // 騃
    {0x9A2B, {"qiān", "Qiān", "QIĀN", "ㄑㄧㄢ", "20", "QIAN1,20;"}},  // 騫
    // Block U+9A2C to U+9A8F
    {0x9A2C, {"chéng", "Chéng", "CHÉNG", "ㄔㄥˊ", "20", "CHENG2,20;"}},  // 騬
    {0x9A43, {"piào", "Piào", "PIÀO", "ㄅㄧㄠ", "21", "PIAO4,21;"}},  // 驃
    {0x9A45, {"qū", "Qū", "QŪ", "ㄑㄩ", "21", "QU1,21;"}},  // 驅
    {0x9A4F, {"zhàn", "Zhàn", "ZHÀN", "ㄔㄢˇ", "22", "ZHAN4,22;"}},  // 驏
    {0x9A62, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "26", "LV2,26;"}},  // 驢
    {0x9A6C, {"mǎ", "Mǎ", "MǍ", "ㄇㄚˇ", "3", "MA3,03;"}},  // 马
    {0x9A74, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "7", "LV2,07;"}},  // 驴
    {0x9A80, {"tái", "Tái", "TÁI", "ㄉㄞˋ", "8", "TAI2,08;"}},  // 骀
    {0x9A8F, {"jùn", "Jùn", "JÙN", "ㄐㄩㄣˋ", "10", "JUN4,10;"}},  // 骏
    // Block U+9A90 to U+9AF3
    {0x9A90, {"qí", "Qí", "QÍ", "ㄑㄧˊ", "11", "QI2,11;"}},  // 骐
    {0x9A9C, {"áo", "Áo", "ÁO", "ㄠˋ", "13", "AO2,13;"}},  // 骜
    {0x9AA0, {"piào", "Piào", "PIÀO", "ㄅㄧㄠ", "14", "PIAO4,14;"}},  // 骠
    {0x9AF3, {"máo", "Máo", "MÁO", "ㄇㄠˊ", "15", "MAO2,15;"}},  // 髳
    // Block U+9AF4 to U+9B57
    {0x9AF4, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "15", "FU2,15;"}},  // 髴
    {0x9B57, {"chǒu", "Chǒu", "CHǑU", "ㄔㄡˇ", "23", "CHOU3,23;"}},  // 魗
    // Block U+9B58 to U+9BBB
    {0x9B58, {"yǎn", "Yǎn", "YǍN", "ㄧㄢˇ", "23", "YAN3,23;"}},  // 魘
    {0x9B63, {"yú", "Yú", "YÚ", "ㄒㄩˋ", "15", "YU2,15;"}},  // 魣
    {0x9B79, {"mó", "Mó", "MÓ", "·ㄇㄛ", "15", "MO2,15;"}},  // 魹
    {0x9B96, {"shí", "Shí", "SHÍ", "·ㄕ", "16", "SHI2,16;"}},  // 鮖
    {0x9B98, {"chou", "Chou", "CHOU", "·ㄔㄡ", "16", "CHOU5,16;"}},  // 鮘
    {0x9BB4, {"xiū", "Xiū", "XIŪ", "·ㄒㄧㄡ", "17", "XIU1,17;"}},  // 鮴
    {0x9BBB, {"suō", "Suō", "SUŌ", "ㄙㄨㄛ", "18", "SUO1,18;"}},  // 鮻
    // Block U+9BBC to U+9C1F
    {0x9BBC, {"qīn", "Qīn", "QĪN", "ㄑㄧㄣ", "18", "QIN1,18;"}},  // 鮼
    {0x9BCE, {"chéng", "Chéng", "CHÉNG", "·ㄔㄥ", "17", "CHENG2,17;"}},  // 鯎
    {0x9BCF, {"lí", "Lí", "LÍ", "·ㄌㄧ", "18", "LI2,18;"}},  // 鯏
    {0x9C18, {"shì", "Shì", "SHÌ", "·ㄕ", "20", "SHI4,20;"}},  // 鰘
    {0x9C1F, {"páng", "Páng", "PÁNG", "ㄆㄤˊ", "21", "PANG2,21;"}},  // 鰟
    // Block U+9C20 to U+9C83
    {0x9C20, {"sāo", "Sāo", "SĀO", "ㄙㄠ", "20", "SAO1,20;"}},  // 鰠
    {0x9C3E, {"piào", "Piào", "PIÀO", "ㄅㄧㄠˋ", "22", "PIAO4,22;"}},  // 鰾
    {0x9C6A, {"shǔ", "Shǔ", "SHǓ", "·ㄙㄜ", "23", "SHU3,23;"}},  // 鱪
    {0x9C6B, {"ài", "Ài", "ÀI", "·ㄞ", "24", "AI4,24;"}},  // 鱫
    {0x9C7B, {"xiān", "Xiān", "XIĀN", "ㄒㄧㄢ", "33", "XIAN1,33;"}},  // 鱻
    {0x9C83, {"bā", "Bā", "BĀ", "ㄅㄚ", "12", "BA1,12;"}},  // 鲃
    // Block U+9C84 to U+9CE7
    {0x9C84, {"hé", "Hé", "HÉ", "ㄏㄜˊ", "13", "HE2,13;"}},  // 鲄
    {0x9CE7, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "13", "FU2,13;"}},  // 鳧
    // Block U+9CE8 to U+9D4B
    {0x9CE8, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "13", "LI4,13;"}},  // 鳨
    {0x9D2B, {"tián", "Tián", "TIÁN", "·ㄊㄧㄢ", "16", "TIAN2,16;"}},  // 鴫
    {0x9D48, {"ě", "Ě", "Ě", "·ㄜ", "17", "E3,17;"}},  // 鵈
    {0x9D4B, {"jì", "Jì", "JÌ", "ㄐㄧˋ", "18", "JI4,18;"}},  // 鵋
    // Block U+9D4C to U+9DAF
    {0x9D4C, {"tú", "Tú", "TÚ", "ㄊㄨˊ", "18", "TU2,18;"}},  // 鵌
    {0x9D4E, {"tuǒ", "Tuǒ", "TUǑ", "ㄊㄨㄛˊ", "18", "TUO3,18;"}},  // 鵎
    {0x9D4F, {"bū", "Bū", "BŪ", "ㄅㄨˇ", "18", "BU1,18;"}},  // 鵏
    {0x9D51, {"jiān", "Jiān", "JIĀN", "ㄐㄩㄢ", "18", "JIAN1,18;"}},  // 鵑
    {0x9DAB, {"dōng", "Dōng", "DŌNG", "·ㄉㄨㄥ", "20", "DONG1,20;"}},  // 鶫
    {0x9DAF, {"yīng", "Yīng", "YĪNG", "ㄧㄥ", "21", "YING1,21;"}},  // 鶯
};

TEST(Readings9900, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings9900, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x9900, 0x9DAF));
    // Twelve blocks of 100 code points, every one with a reading.
    EXPECT_EQ(s.rows, 1200u);
    EXPECT_TRUE(s.withoutReading.empty());
    // All rows but U+9B98 carry a tone mark; two rows hold ü, both "lǘ".
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x9B98}));
    EXPECT_EQ(s.withUmlaut, (std::vector<std::uint32_t>{0x9A62, 0x9A74}));
    // Stroke counts from 3 (U+9963, U+9A6C) to 33 (U+9C7B).
    EXPECT_EQ(s.MinStrokes(), 3);
    EXPECT_EQ(s.MaxStrokes(), 33);
    // The 28 rows that store another Zhuyin than the regular spelling.
    EXPECT_EQ(s.departures,
              (std::vector<std::uint32_t>{0x990E, 0x993E, 0x9942, 0x998F, 0x99D8, 0x99F2, 0x9A03,
                                          0x9A43, 0x9A4F, 0x9A80, 0x9A9C, 0x9AA0, 0x9B63, 0x9B79,
                                          0x9B96, 0x9BB4, 0x9BCE, 0x9BCF, 0x9C18, 0x9C3E, 0x9C6A,
                                          0x9C6B, 0x9D2B, 0x9D48, 0x9D4E, 0x9D4F, 0x9D51, 0x9DAB}));
}

}  // namespace
