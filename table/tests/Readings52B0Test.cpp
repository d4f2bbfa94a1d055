// Rows of U+52B0 to U+575F through the six lookups: the first and last row
// of every block and the rows of note (rows without a reading, neutral tone,
// stored Zhuyin other than the regular spelling, two-syllable and
// non-Bopomofo Zhuyin, Bopomofo letters that look like their character, ü,
// ň, extreme stroke counts, the one key that breaks the key rule), so that a
// shifted or mistyped row shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+52B0 to U+5313
    {0x52B0, {"miǎo", "Miǎo", "MIǍO", "ㄇㄧㄠˇ", "7", "MIAO3,07;"}},  // 劰
    {0x52F9, {"bāo", "Bāo", "BĀO", "ㄅㄠ", "2", "BAO1,02;"}},  // 勹
    {0x5301, {"none", "None", "NONE", ".ㄋㄨㄥ", "4", "NONE5,04;"}},  // 匁
    {0x5313, {"jiù", "Jiù", "JIÙ", "ㄐㄧㄡˋ", "11", "JIU4,11;"}},  // 匓
    // Block U+5314 to U+5377
    {0x5314, {"gōng", "Gōng", "GŌNG", "ㄍㄨㄥ", "15", "GONG1,15;"}},  // 匔
    {0x531A, {"fāng", "Fāng", "FĀNG", "ㄈㄤ", "2", "FANG1,02;"}},  // 匚
    {0x5328, {"zāng", "Zāng", "ZĀNG", "ㄘㄤˊ", "9", "ZANG1,09;"}},  // 匨
    {0x5377, {"juàn", "Juàn", "JUÀN", "ㄐㄩㄢˇ", "8", "JUAN4,08;"}},  // 卷
    // Block U+5378 to U+53DB
    {0x5378, {"xiè", "Xiè", "XIÈ", "ㄒㄧㄝˋ", "9", "XIE4,09;"}},  // 卸
    {0x5391, {"none", "None", "NONE", ".ㄋㄨㄥ", "7", "NONE5,07;"}},  // 厑
    {0x53B5, {"yuán", "Yuán", "YUÁN", "ㄩㄢˊ", "30", "YUAN2,30;"}},  // 厵
    {0x53B6, {"sī", "Sī", "SĪ", "ㄙ", "2", "SI1,02;"}},  // 厶
    {0x53BC, {"none", "None", "NONE", ".ㄋㄨㄥ", "5", "NONE5,05;"}},  // 厼
    {0x53C8, {"yòu", "Yòu", "YÒU", "ㄧㄡˋ", "2", "YOU4,02;"}},  // 又
    {0x53DB, {"pàn", "Pàn", "PÀN", "ㄆㄢˋ", "9", "PAN4,09;"}},  // 叛
    // Block U+53DC to U+543F
    {0x53DC, {"sǒu", "Sǒu", "SǑU", "ㄙㄡˇ", "9", "SOU3,09;"}},  // 叜
    {0x53FE, {"none", "None", "NONE", ".ㄋㄨㄥ", "5", "NONE5,05;"}},  // 叾
    {0x540B, {"dòu", "Dòu", "DÒU", "YīngCùn", "6", "DOU4,06;"}},  // 吋
    {0x5417, {"ma", "Ma", "MA", "·ㄇㄚ", "6", "MA5,06;"}},  // 吗
    {0x5427, {"bā", "Bā", "BĀ", "·ㄅㄚ", "7", "BA1,07;"}},  // 吧
    {0x543F, {"gào", "Gào", "GÀO", "·ㄍㄠ", "7", "GAO4,07;"}},  // 吿
    // Block U+5440 to U+54A3
    {0x5440, {"yā", "Yā", "YĀ", "ㄧㄚ", "7", "YA1,07;"}},  // 呀
    {0x5442, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "7", "LV3,07;"}},  // 呂
    {0x544E, {"chǐ", "Chǐ", "CHǏ", "ㄧㄥㄔˇ", "7", "CHI3,07;"}},  // 呎
    {0x5462, {"ne", "Ne", "NE", "ㄋㄜ", "8", "NI2,08;"}},  // 呢
    {0x5463, {"m", "M", "M", "ㄇˊ", "8", "M5,08;"}},  // 呣
    {0x54A3, {"guāng", "Guāng", "GUĀNG", "ㄍㄨㄤ", "9", "GUANG1,09;"}},  // 咣
    // Block U+54A4 to U+5507
    {0x54A4, {"zhà", "Zhà", "ZHÀ", "ㄓㄚˋ", "9", "ZHA4,09;"}},  // 咤
    {0x54DF, {"yō", "Yō", "YŌ", "丨ㄛ", "9", "YO1,09;"}},  // 哟
    {0x5507, {"chún", "Chún", "CHÚN", "ㄔㄨㄣˊ", "10", "CHUN2,10;"}},  // 唇
    // Block U+5508 to U+556B
    {0x5508, {"yì", "Yì", "YÌ", "ㄧˋ", "10", "YI4,10;"}},  // 唈
    {0x551C, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},  // 唜
    {0x551F, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},  // 唟
    {0x5537, {"yō", "Yō", "YŌ", "丨ㄛ", "11", "YO1,11;"}},  // 唷
    {0x554A, {"a", "A", "A", "ㄚ", "10", "A5,10;"}},  // 啊
    {0x556B, {"zé", "Zé", "ZÉ", "ㄓㄜˇ", "11", "ZE2,11;"}},  // 啫
    // Block U+556C to U+55CF
    {0x556C, {"sè", "Sè", "SÈ", "ㄙㄜˋ", "11", "SE4,11;"}},  // 啬
    {0x5579, {"none", "None", "NONE", ".ㄋㄨㄥ", "11", "NONE5,11;"}},  // 啹
    {0x557D, {"ān", "Ān", "ĀN", "ㄢˊ", "12", "AN1,12;"}},  // 啽
    {0x55B2, {"yō", "Yō", "YŌ", "丨ㄛ", "12", "YO1,12;"}},  // 喲
    {0x55CF, {"chā", "Chā", "CHĀ", "ㄔㄚ", "12", "CHA1,12;"}},  // 嗏
    // Block U+55D0 to U+5633
    {0x55D0, {"hài", "Hài", "HÀI", "ㄏㄞˋ", "13", "HAI4,13;"}},  // 嗐
    {0x55E7, {"jiā", "Jiā", "JIĀ", "ㄐㄧㄚㄌㄨㄣˊ", "13", "JIA1,13;"}},  // 嗧
    {0x55ED, {"zi", "Zi", "ZI", "ㄓˊ", "13", "ZI5,13;"}},  // 嗭
    {0x55EF, {"ň", "Ň", "Ň", "ㄫˊ", "13", "N3,13;"}},  // 嗯
    {0x5633, {"kuì", "Kuì", "KUÌ", "ㄎㄨㄟˋ", "15", "KUI4,15;"}},  // 嘳
    // Block U+5634 to U+5697
    {0x5634, {"zuǐ", "Zuǐ", "ZUǏ", "ㄗㄨㄟˇ", "16", "ZUI3,16;"}},  // 嘴
    {0x565A, {"xún", "Xún", "XÚN", "ㄧㄥㄒㄩㄣˊ", "15", "XUN2,15;"}},  // 噚
    {0x5677, {"xīn", "Xīn", "XĪN", "·ㄏㄇ", "16", "XIN1,16;"}},  // 噷
    {0x5697, {"bó", "Bó", "BÓ", "ㄅㄛˊ", "18", "BO2,18;"}},  // 嚗
    // Block U+5698 to U+56FB
    {0x5698, {"yōu", "Yōu", "YŌU", "ㄧㄡ", "18", "YOU1,18;"}},  // 嚘
    {0x56FB, {"guó", "Guó", "GUÓ", "ㄍㄨㄛˊ", "8", "GUO2,08;"}},  // 囻
    // Block U+56FC to U+575F
    {0x56FC, {"tāi", "Tāi", "TĀI", "ㄊㄞ", "8", "TAI1,08;"}},  // 囼
    {0x5719, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "14", "LVE4,14;"}},  // 圙
    {0x575F, {"fén", "Fén", "FÉN", "ㄈㄣˊ", "7", "FEN2,07;"}},  // 坟

};

TEST(Readings52B0, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

// Bopomofo letters, the three tone marks and the middle dot.
bool IsZhuyinCharacter(char32_t c) {
    return (c >= U'ㄅ' && c <= U'ㄩ') || c == U'ㄫ' || c == U'ˊ' || c == U'ˇ' || c == U'ˋ' || c == U'·';
}

TEST(Readings52B0, CountsOfTheRange) {
    const std::vector<FileRow> rows = FileRows(0x52B0, 0x575F);
    const RowStats s = StatsOf(rows);
    // Twelve blocks of 100 code points.
    EXPECT_EQ(s.rows, 1200u);
    // Seven code points without a reading.
    EXPECT_EQ(s.withoutReading,
              (std::vector<std::uint32_t>{0x5301, 0x5391, 0x53BC, 0x53FE, 0x551C, 0x551F, 0x5579}));
    // Stroke counts from 2 to 30.
    EXPECT_EQ(s.MinStrokes(), 2);
    EXPECT_EQ(s.MaxStrokes(), 30);

    // Of the neutral-tone rows, these four store something other than the
    // regular spelling (no dot, or another syllable).
    std::vector<std::uint32_t> neutralDeparting;
    std::set_intersection(s.neutralTone.begin(), s.neutralTone.end(), s.departures.begin(), s.departures.end(),
                          std::back_inserter(neutralDeparting));
    EXPECT_EQ(neutralDeparting, (std::vector<std::uint32_t>{0x5462, 0x5463, 0x554A, 0x55ED}));

    // Zhuyin that is not Bopomofo (rows without a reading aside): one Latin
    // text, and three strings that begin with the ideograph U+4E28.
    std::map<std::uint32_t, std::string> notBopomofo;
    std::vector<std::uint32_t> nasal;
    for (const FileRow& row : rows) {
        if (row.fields[0] == "none") continue;
        for (char32_t c : DecodeUtf8(row.fields[3]))
            if (!IsZhuyinCharacter(c)) notBopomofo[row.codePoint] = row.fields[3];
        if (row.fields[0] == "ň") nasal.push_back(row.codePoint);
    }
    EXPECT_EQ(notBopomofo, (std::map<std::uint32_t, std::string>{
                               {0x540B, "YīngCùn"}, {0x54DF, "丨ㄛ"}, {0x5537, "丨ㄛ"}, {0x55B2, "丨ㄛ"}}));
    // The one row of the syllabic nasal.
    EXPECT_EQ(nasal, (std::vector<std::uint32_t>{0x55EF}));
}

}  // namespace
