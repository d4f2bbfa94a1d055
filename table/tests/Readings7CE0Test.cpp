// Rows of U+7CE0 to U+818F through the six lookups: the first and last row
// of every block and the rows of note (stored Zhuyin other than the regular
// spelling, Zhuyin not in Bopomofo, the row without a reading, neutral tone,
// ü, extreme and one-digit stroke counts, equal rows, marked first letters),
// so that a shifted or missing row shows. Then the counts the range holds,
// as a whole and block by block.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+7CE0 to U+7D43
    {0x7CE0, {"kāng", "Kāng", "KĀNG", "ㄎㄤ", "17", "KANG1,17;"}},  // 糠
    {0x7CE3, {"sǎn", "Sǎn", "SǍN", "ㄙㄢˇ", "18", "SAN3,18;"}},  // 糣
    {0x7CE4, {"sǎn", "Sǎn", "SǍN", "ㄙㄢˇ", "18", "SAN3,18;"}},  // 糤
    {0x7CEC, {"shǔ", "Shǔ", "SHǓ", "·ㄕㄨ", "19", "SHU3,19;"}},  // 糬
    {0x7CF8, {"mì", "Mì", "MÌ", "ㄇㄧˋ", "6", "MI4,06;"}},  // 糸
    {0x7D07, {"hé", "Hé", "HÉ", "ㄍㄜ", "9", "HE2,09;"}},  // 紇
    {0x7D2F, {"léi", "Léi", "LÉI", "ㄌㄟˋ", "11", "LEI2,11;"}},  // 累
    {0x7D43, {"xián", "Xián", "XIÁN", "ㄒㄧㄢˊ", "11", "XIAN2,11;"}},  // 絃
    // Block U+7D44 to U+7DA7
    {0x7D44, {"zǔ", "Zǔ", "ZǓ", "ㄗㄨˇ", "11", "ZU3,11;"}},  // 組
    {0x7D45, {"jiōng", "Jiōng", "JIŌNG", "ㄐㄩㄥˇ", "11", "JIONG1,11;"}},  // 絅
    {0x7D47, {"qú", "Qú", "QÚ", "ㄑㄩˊ", "11", "QU2,11;"}},  // 絇
    {0x7D5C, {"xié", "Xié", "XIÉ", "ㄐㄧㄝˊ", "12", "XIE2,12;"}},  // 絜
    {0x7D7B, {"miǎn", "Miǎn", "MIǍN", "ㄨㄣˋ", "13", "MIAN3,13;"}},  // 絻
    {0x7D7D, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "12", "LV3,12;"}},  // 絽
    {0x7D9D, {"lín", "Lín", "LÍN", "ㄔㄣ", "14", "LIN2,14;"}},  // 綝
    {0x7DA0, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "14", "LV4,14;"}},  // 綠
    {0x7DA1, {"jīng", "Jīng", "JĪNG", "ㄌㄧㄤˊ", "14", "JING1,14;"}},  // 綡
    {0x7DA7, {"zhǔn", "Zhǔn", "ZHǓN", "ㄓㄨㄣˇ", "14", "ZHUN3,14;"}},  // 綧
    // Block U+7DA8 to U+7E0B
    {0x7DA8, {"jī", "Jī", "JĪ", "ㄐㄧ", "14", "JI1,14;"}},  // 綨
    {0x7DD1, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "14", "LV4,14;"}},  // 緑
    {0x7DF0, {"tōu", "Tōu", "TŌU", "ㄒㄩ", "15", "TOU1,15;"}},  // 緰
    {0x7E07, {"xuān", "Xuān", "XUĀN", "ㄒㄩㄢ", "15", "XUAN1,15;"}},  // 縇
    {0x7E0B, {"zhuì", "Zhuì", "ZHUÌ", "ㄓㄨㄟˋ", "15", "ZHUI4,15;"}},  // 縋
    // Block U+7E0C to U+7E6F
    {0x7E0C, {"nì", "Nì", "NÌ", "ㄋㄧˋ", "15", "NI4,15;"}},  // 縌
    {0x7E13, {"quán", "Quán", "QUÁN", "ㄑㄩㄢˋ", "16", "QUAN2,16;"}},  // 縓
    {0x7E2B, {"féng", "Féng", "FÉNG", "ㄈㄥˋ", "16", "FENG2,16;"}},  // 縫
    {0x7E37, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "17", "LV3,17;"}},  // 縷
    {0x7E42, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "17", "LV4,17;"}},  // 繂
    {0x7E4B, {"jì", "Jì", "JÌ", "ㄒㄧˋ", "17", "JI4,17;"}},  // 繋
    {0x7E68, {"da", "Da", "DA", "·ㄉㄚ", "18", "DA5,18;"}},  // 繨
    {0x7E6F, {"huán", "Huán", "HUÁN", "ㄏㄨㄢˊ", "19", "HUAN2,19;"}},  // 繯
    // Block U+7E70 to U+7ED3
    {0x7E70, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "19", "QIAO1,19;"}},  // 繰
    {0x7E7B, {"rú", "Rú", "RÚ", "ㄒㄩ", "20", "RU2,20;"}},  // 繻
    {0x7E88, {"xiè", "Xiè", "XIÈ", "ㄒㄧㄝˊ", "21", "XIE4,21;"}},  // 纈
    {0x7E9E, {"liàn", "Liàn", "LIÀN", "ㄌㄧㄢˋ", "29", "LIAN4,29;"}},  // 纞
    {0x7E9F, {"sī", "Sī", "SĪ", "ㄙ", "3", "SI1,03;"}},  // 纟
    {0x7EA5, {"hé", "Hé", "HÉ", "ㄍㄜ", "6", "HE2,06;"}},  // 纥
    {0x7ED3, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "9", "JIE2,09;"}},  // 结
    // Block U+7ED4 to U+7F37
    {0x7ED4, {"kù", "Kù", "KÙ", "ㄎㄨˋ", "9", "KU4,09;"}},  // 绔
    {0x7F1D, {"féng", "Féng", "FÉNG", "ㄈㄥˋ", "13", "FENG2,13;"}},  // 缝
    {0x7F37, {"xiè", "Xiè", "XIÈ", "ㄒㄧㄝˋ", "8", "XIE4,08;"}},  // 缷
    // Block U+7F38 to U+7F9B
    {0x7F38, {"gāng", "Gāng", "GĀNG", "ㄍㄤ", "9", "GANG1,09;"}},  // 缸
    {0x7F99, {"měi", "Měi", "MĚI", "ㄍㄠ", "10", "MEI3,10;"}},  // 羙
    {0x7F9B, {"yì", "Yì", "YÌ", "ㄒㄧ", "11", "YI4,11;"}},  // 羛
    // Block U+7F9C to U+7FFF
    {0x7F9C, {"zhù", "Zhù", "ZHÙ", "ㄓㄨˋ", "11", "ZHU4,11;"}},  // 羜
    {0x7FB3, {"fán", "Fán", "FÁN", "fán", "18", "FAN2,18;"}},  // 羳
    {0x7FD8, {"qiáo", "Qiáo", "QIÁO", "ㄑㄧㄠˋ", "12", "QIAO2,12;"}},  // 翘
    {0x7FDF, {"dí", "Dí", "DÍ", "ㄓㄞˊ", "14", "DI2,14;"}},  // 翟
    {0x7FF9, {"qiáo", "Qiáo", "QIÁO", "ㄑㄧㄠˋ", "18", "QIAO2,18;"}},  // 翹
    {0x7FFF, {"dào", "Dào", "DÀO", "ㄉㄠˋ", "20", "DAO4,20;"}},  // 翿
    // Block U+8000 to U+8063
    {0x8000, {"yào", "Yào", "YÀO", "ㄧㄠˋ", "20", "YAO4,20;"}},  // 耀
    {0x8019, {"bà", "Bà", "BÀ", "ㄆㄚˊ", "10", "BA4,10;"}},  // 耙
    {0x801B, {"sì", "Sì", "SÌ", "ㄔˊ", "11", "SI4,11;"}},  // 耛
    {0x8036, {"yé", "Yé", "YÉ", "ㄧㄝ", "8", "YE2,08;"}},  // 耶
    {0x8063, {"ní", "Ní", "NÍ", "ㄋㄧˊ", "14", "NI2,14;"}},  // 聣
    // Block U+8064 to U+80C7
    {0x8064, {"tíng", "Tíng", "TÍNG", "ㄊㄧㄥˊ", "15", "TING2,15;"}},  // 聤
    {0x80A8, {"pàn", "Pàn", "PÀN", "ㄆㄤˋ", "8", "PAN4,08;"}},  // 肨
    {0x80C7, {"fèi", "Fèi", "FÈI", "ㄅㄧˋ", "9", "FEI4,09;"}},  // 胇
    // Block U+80C8 to U+812B
    {0x80C8, {"bá", "Bá", "BÁ", "ㄅㄚˊ", "9", "BA2,09;"}},  // 胈
    {0x80D6, {"pàn", "Pàn", "PÀN", "ㄆㄤˋ", "9", "PAN4,09;"}},  // 胖
    {0x80F9, {"ér", "Ér", "ÉR", "ㄦˊ", "10", "ER2,10;"}},  // 胹
    {0x80FA, {"àn", "Àn", "ÀN", "ㄢˋ", "10", "AN4,10;"}},  // 胺
    {0x810C, {"nín", "Nín", "NÍN", "·ㄋㄧㄣ", "10", "NIN2,10;"}},  // 脌
    {0x810F, {"zàng", "Zàng", "ZÀNG", "ㄗㄤ", "10", "ZANG4,10;"}},  // 脏
    {0x811F, {"liè", "Liè", "LIÈ", "ㄌㄨㄢˊ", "11", "LIE4,11;"}},  // 脟
    {0x8126, {"none", "None", "NONE", ".ㄋㄨㄥ", "11", "NONE5,11;"}},  // 脦
    {0x8127, {"juān", "Juān", "JUĀN", "ㄗㄨㄟ", "11", "JUAN1,11;"}},  // 脧
    {0x812B, {"tuō", "Tuō", "TUŌ", "ㄊㄨㄛ", "11", "TUO1,11;"}},  // 脫
    // Block U+812C to U+818F
    {0x812C, {"pāo", "Pāo", "PĀO", "ㄆㄠ", "11", "PAO1,11;"}},  // 脬
    {0x812F, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "11", "FU3,11;"}},  // 脯
    {0x8135, {"gǔ", "Gǔ", "GǓ", "·ㄍㄨ", "11", "GU3,11;"}},  // 脵
    {0x814C, {"ā", "Ā", "Ā", "ㄧㄢ", "12", "A1,12;"}},  // 腌
    {0x8150, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "14", "FU3,14;"}},  // 腐
    {0x8151, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "12", "FU3,12;"}},  // 腑
    {0x8162, {"ǒu", "Ǒu", "ǑU", "ㄡˇ", "13", "OU3,13;"}},  // 腢
    {0x816D, {"è", "È", "È", "ㄜˋ", "13", "E4,13;"}},  // 腭
    {0x8182, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "14", "LV3,14;"}},  // 膂
    {0x818F, {"gāo", "Gāo", "GĀO", "ㄍㄠ", "14", "GAO1,14;"}},  // 膏

};

TEST(Readings7CE0, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings7CE0, CountsOfTheRange) {
    const std::vector<FileRow> rows = FileRows(0x7CE0, 0x818F);
    const RowStats s = StatsOf(rows);
    // Twelve blocks of 100 code points.
    EXPECT_EQ(s.rows, 1200u);
    // Stroke counts 3 (U+7E9F) to 29 (U+7E9E).
    EXPECT_EQ(s.MinStrokes(), 3);
    EXPECT_EQ(s.MaxStrokes(), 29);
    // The only row without a reading, and the only kPinyin without a tone
    // mark ("da").
    EXPECT_EQ(s.withoutReading, (std::vector<std::uint32_t>{0x8126}));
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x7E68}));
    // Stored Zhuyin other than the regular spelling, 34 rows: 10 of another
    // tone, 3 with the neutral-tone dot before a toned syllable, 20 of
    // another syllable, and "fán" in Latin letters.
    EXPECT_EQ(s.departures,
              (std::vector<std::uint32_t>{0x7CEC, 0x7D07, 0x7D2F, 0x7D45, 0x7D5C, 0x7D7B, 0x7D9D, 0x7DA1, 0x7DF0,
                                          0x7E13, 0x7E2B, 0x7E4B, 0x7E7B, 0x7E88, 0x7EA5, 0x7F1D, 0x7F99, 0x7F9B,
                                          0x7FB3, 0x7FD8, 0x7FDF, 0x7FF9, 0x8019, 0x801B, 0x8036, 0x80A8, 0x80C7,
                                          0x80D6, 0x810C, 0x810F, 0x811F, 0x8127, 0x8135, 0x814C}));
    // The middle dot: the three dotted departures and the regular "·ㄉㄚ" of "da".
    EXPECT_EQ(s.middleDot, (std::vector<std::uint32_t>{0x7CEC, 0x7E68, 0x810C, 0x8135}));

    // kPinyin is written with the letters a to z, each but v, and 22 marked
    // vowels; ü stands only with a tone mark.
    std::set<char32_t> letters;
    for (const FileRow& row : rows) {
        const std::u32string text = DecodeUtf8(row.fields[0]);
        letters.insert(text.begin(), text.end());
    }
    std::set<char32_t> expected;
    for (char32_t c = U'a'; c <= U'z'; ++c)
        if (c != U'v') expected.insert(c);
    for (char32_t c : std::u32string(U"āáǎàēéěèīíǐìōóǒòūúǔùǚǜ")) expected.insert(c);
    EXPECT_EQ(letters, expected);

    // Block by block: stroke range, rows per tone of kPinyin (5: no tone
    // mark) and the rows without a reading.
    struct Block {
        std::uint32_t first;
        int minStrokes, maxStrokes;
        std::map<int, int> tones;
        std::vector<std::uint32_t> withoutReading;
    };
    const Block blocks[] = {
        {0x7CE0, 6, 26, {{1, 27}, {2, 24}, {3, 15}, {4, 34}}, {}},
        {0x7D44, 11, 14, {{1, 21}, {2, 29}, {3, 19}, {4, 31}}, {}},
        {0x7DA8, 14, 16, {{1, 29}, {2, 21}, {3, 20}, {4, 30}}, {}},
        {0x7E0C, 15, 19, {{1, 21}, {2, 24}, {3, 19}, {4, 35}, {5, 1}}, {}},
        {0x7E70, 3, 29, {{1, 26}, {2, 24}, {3, 14}, {4, 36}}, {}},
        {0x7ED4, 6, 19, {{1, 22}, {2, 22}, {3, 22}, {4, 34}}, {}},
        {0x7F38, 4, 24, {{1, 26}, {2, 27}, {3, 22}, {4, 25}}, {}},
        {0x7F9C, 6, 21, {{1, 27}, {2, 36}, {3, 8}, {4, 29}}, {}},
        {0x8000, 4, 22, {{1, 20}, {2, 28}, {3, 23}, {4, 29}}, {}},
        {0x8064, 4, 23, {{1, 28}, {2, 24}, {3, 15}, {4, 33}}, {}},
        {0x80C8, 8, 12, {{1, 28}, {2, 27}, {3, 17}, {4, 27}}, {0x8126}},
        {0x812C, 11, 14, {{1, 16}, {2, 25}, {3, 23}, {4, 36}}, {}},
    };
    for (const Block& block : blocks) {
        SCOPED_TRACE(testing::Message() << "block U+" << std::hex << std::uppercase << block.first);
        const RowStats b = StatsOf(BlockRows(block.first));
        EXPECT_EQ(b.rows, 100u);
        EXPECT_EQ(b.MinStrokes(), block.minStrokes);
        EXPECT_EQ(b.MaxStrokes(), block.maxStrokes);
        EXPECT_EQ(b.tones, block.tones);
        EXPECT_EQ(b.withoutReading, block.withoutReading);
    }
    // The block U+7E70 holds 47 rows of 18 to 29 strokes, then 53 of 3 to 9.
    const RowStats high = StatsOf(FileRows(0x7E70, 0x7E9E));
    const RowStats low = StatsOf(FileRows(0x7E9F, 0x7ED3));
    EXPECT_EQ(high.rows, 47u);
    EXPECT_EQ(high.MinStrokes(), 18);
    EXPECT_EQ(high.MaxStrokes(), 29);
    EXPECT_EQ(low.rows, 53u);
    EXPECT_EQ(low.MinStrokes(), 3);
    EXPECT_EQ(low.MaxStrokes(), 9);
    // The last block, stroke count by stroke count.
    EXPECT_EQ(StatsOf(FileRows(0x812C, 0x818F)).strokes, (std::map<int, int>{{11, 13}, {12, 36}, {13, 36}, {14, 15}}));
}

}  // namespace
