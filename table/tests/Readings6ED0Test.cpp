// Rows of U+6ED0 to U+737F through the six lookups: the first and last row
// of every block and the rows of note (the row without a reading, the
// neutral-tone row, every stored Zhuyin other than the regular spelling, ü,
// kPinyin that begins with a marked vowel, extreme stroke counts, equal
// rows), so that a shifted, merged or mistyped row shows. The counts that the
// data is known to hold for the range are checked on the row file.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+6ED0 to U+6F33
    {0x6ED0, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "13", "JIE2,13;"}},  // 滐
    {0x6ED7, {"bì", "Bì", "BÌ", "ㄅㄧˋ", "13", "BI4,13;"}},  // 滗
    {0x6EE4, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "13", "LV4,13;"}},  // 滤
    {0x6EED, {"bì", "Bì", "BÌ", "ㄅㄧˋ", "13", "BI4,13;"}},  // 滭
    {0x6EF6, {"áo", "Áo", "ÁO", "ㄠˊ", "13", "AO2,13;"}},  // 滶
    {0x6F1A, {"òu", "Òu", "ÒU", "ㄡ", "14", "OU4,14;"}},  // 漚
    {0x6F30, {"bēn", "Bēn", "BĒN", "ㄆㄥ", "14", "BEN1,14;"}},  // 漰
    {0x6F33, {"zhāng", "Zhāng", "ZHĀNG", "ㄓㄤ", "14", "ZHANG1,14;"}},  // 漳
    // Block U+6F34 to U+6F97
    {0x6F34, {"chóng", "Chóng", "CHÓNG", "ㄔㄨㄥˊ", "14", "CHONG2,14;"}},  // 漴
    {0x6F48, {"cóng", "Cóng", "CÓNG", "ㄗㄨㄥ", "14", "CONG2,14;"}},  // 潈
    {0x6F49, {"kūn", "Kūn", "KŪN", "·ㄎㄨㄣ", "14", "KUN1,14;"}},  // 潉
    {0x6F4C, {"zhì", "Zhì", "ZHÌ", "·ㄓ", "14", "ZHI4,14;"}},  // 潌
    {0x6F60, {"xùn", "Xùn", "XÙN", "ㄙㄨㄣˋ", "15", "XUN4,15;"}},  // 潠
    {0x6F66, {"lǎo", "Lǎo", "LǍO", "ㄌㄧㄠˊ", "15", "LAO3,15;"}},  // 潦
    {0x6F6C, {"tān", "Tān", "TĀN", "ㄕㄢˋ", "15", "TAN1,15;"}},  // 潬
    {0x6F75, {"sàn", "Sàn", "SÀN", "ㄙㄚˇ", "15", "SAN4,15;"}},  // 潵
    {0x6F97, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"}},  // 澗
    // Block U+6F98 to U+6FFB
    {0x6F98, {"shān", "Shān", "SHĀN", "ㄕㄢ", "15", "SHAN1,15;"}},  // 澘
    {0x6F9A, {"ào", "Ào", "ÀO", "·ㄠ", "14", "AO4,14;"}},  // 澚
    {0x6FAE, {"kuài", "Kuài", "KUÀI", "ㄏㄨㄟˋ", "16", "KUAI4,16;"}},  // 澮
    {0x6FF8, {"cāng", "Cāng", "CĀNG", "·ㄘㄤ", "16", "CANG1,16;"}},  // 濸
    {0x6FFB, {"wěi", "Wěi", "WĚI", "ㄨㄟˇ", "17", "WEI3,17;"}},  // 濻
    // Block U+6FFC to U+705F
    {0x6FFC, {"luò", "Luò", "LUÒ", "ㄌㄨㄛˋ", "18", "LUO4,18;"}},  // 濼
    {0x702D, {"shū", "Shū", "SHŪ", "·ㄕㄨ", "19", "SHU1,19;"}},  // 瀭
    {0x705F, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "24", "ZHU2,24;"}},  // 灟
    // Block U+7060 to U+70C3
    {0x7060, {"lǎn", "Lǎn", "LǍN", "ㄌㄢˇ", "24", "LAN3,24;"}},  // 灠
    {0x7083, {"fén", "Fén", "FÉN", "ㄅㄣˋ", "8", "FEN2,08;"}},  // 炃
    {0x7098, {"xìn", "Xìn", "XÌN", "ㄒㄧㄣ", "8", "XIN4,08;"}},  // 炘
    {0x70AE, {"páo", "Páo", "PÁO", "ㄆㄠˋ", "9", "PAO2,09;"}},  // 炮
    {0x70B0, {"páo", "Páo", "PÁO", "ㄈㄡˇ", "9", "PAO2,09;"}},  // 炰
    {0x70B6, {"shǎn", "Shǎn", "SHǍN", "ㄑㄧㄢˊ", "9", "SHAN3,09;"}},  // 炶
    {0x70B8, {"zhà", "Zhà", "ZHÀ", "ㄓㄚˊ", "9", "ZHA4,09;"}},  // 炸
    {0x70C3, {"tīng", "Tīng", "TĪNG", "ㄊㄧㄥ", "9", "TING1,09;"}},  // 烃
    // Block U+70C4 to U+7127
    {0x70C4, {"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˇ", "10", "JIAO3,10;"}},  // 烄
    {0x70E5, {"jù", "Jù", "JÙ", "·ㄔㄣ", "10", "JU4,10;"}},  // 烥
    {0x70EA, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},  // 烪
    {0x7112, {"lǚ", "Lǚ", "LǙ", "·ㄌㄨ", "10", "LV3,10;"}},  // 焒
    {0x7118, {"dào", "Dào", "DÀO", "ㄊㄠ", "11", "DAO4,11;"}},  // 焘
    {0x7127, {"zǒng", "Zǒng", "ZǑNG", "ㄘㄨㄥ", "12", "ZONG3,12;"}},  // 焧
    // Block U+7128 to U+718B
    {0x7128, {"fèng", "Fèng", "FÈNG", "ㄈㄥˋ", "12", "FENG4,12;"}},  // 焨
    {0x712F, {"zhuō", "Zhuō", "ZHUŌ", "ㄔㄠ", "12", "ZHUO1,12;"}},  // 焯
    {0x7154, {"shǎn", "Shǎn", "SHǍN", "ㄑㄧㄢˊ", "13", "SHAN3,13;"}},  // 煔
    {0x7156, {"nuǎn", "Nuǎn", "NUǍN", "ㄒㄩㄢ", "13", "NUAN3,13;"}},  // 煖
    {0x7176, {"shì", "Shì", "SHÌ", "·ㄕ", "13", "SHI4,13;"}},  // 煶
    {0x718B, {"xióng", "Xióng", "XIÓNG", "ㄒㄩㄥˊ", "14", "XIONG2,14;"}},  // 熋
    // Block U+718C to U+71EF
    {0x718C, {"shǎn", "Shǎn", "SHǍN", "ㄕㄢˇ", "14", "SHAN3,14;"}},  // 熌
    {0x71A5, {"tēng", "Tēng", "TĒNG", "ㄊㄨㄥ", "14", "TENG1,14;"}},  // 熥
    {0x71A8, {"yù", "Yù", "YÙ", "ㄩㄣˋ", "15", "YU4,15;"}},  // 熨
    {0x71AC, {"āo", "Āo", "ĀO", "ㄠˊ", "14", "AO1,14;"}},  // 熬
    {0x71B0, {"ōu", "Ōu", "ŌU", "ㄡˇ", "15", "OU1,15;"}},  // 熰
    {0x71EF, {"líng", "Líng", "LÍNG", "ㄌㄧㄥˊ", "17", "LING2,17;"}},  // 燯
    // Block U+71F0 to U+7253
    {0x71F0, {"wēi", "Wēi", "WĒI", "ㄨㄟ", "17", "WEI1,17;"}},  // 燰
    {0x71FE, {"dào", "Dào", "DÀO", "ㄊㄠ", "18", "DAO4,18;"}},  // 燾
    {0x7213, {"yàn", "Yàn", "YÀN", "ㄒㄩㄣˊ", "20", "YAN4,20;"}},  // 爓
    {0x7229, {"yù", "Yù", "YÙ", "ㄩˋ", "33", "YU4,33;"}},  // 爩
    {0x7233, {"han", "Han", "HAN", "·ㄏㄢ", "14", "HAN5,14;"}},  // 爳
    {0x723B, {"yáo", "Yáo", "YÁO", "ㄒㄧㄠˊ", "4", "YAO2,04;"}},  // 爻
    {0x7253, {"bǎng", "Bǎng", "BǍNG", "ㄅㄤˇ", "14", "BANG3,14;"}},  // 牓
    // Block U+7254 to U+72B7
    {0x7254, {"bó", "Bó", "BÓ", "ㄅㄛˊ", "14", "BO2,14;"}},  // 牔
    {0x729B, {"máo", "Máo", "MÁO", "ㄌㄧˊ", "15", "MAO2,15;"}},  // 犛
    {0x72A4, {"pái", "Pái", "PÁI", "ㄅㄞˊ", "19", "PAI2,19;"}},  // 犤
    {0x72AD, {"quǎn", "Quǎn", "QUǍN", "ㄑㄩㄢˇ", "3", "QUAN3,03;"}},  // 犭
    {0x72AE, {"quǎn", "Quǎn", "QUǍN", "ㄅㄚˊ", "5", "QUAN3,05;"}},  // 犮
    {0x72B7, {"guǎng", "Guǎng", "GUǍNG", "ㄍㄨㄤˇ", "6", "GUANG3,06;"}},  // 犷
    // Block U+72B8 to U+731B
    {0x72B8, {"mǎ", "Mǎ", "MǍ", "ㄇㄚˇ", "6", "MA3,06;"}},  // 犸
    {0x72BF, {"huān", "Huān", "HUĀN", "ㄈㄢ", "7", "HUAN1,07;"}},  // 犿
    {0x72DF, {"huán", "Huán", "HUÁN", "ㄏㄨㄢ", "9", "HUAN2,09;"}},  // 狟
    {0x72F5, {"máng", "Máng", "MÁNG", "ㄉㄡˋ", "10", "MANG2,10;"}},  // 狵
    {0x72F6, {"xī", "Xī", "XĪ", "ㄕˇ", "10", "XI1,10;"}},  // 狶
    {0x731B, {"měng", "Měng", "MĚNG", "ㄇㄥˇ", "11", "MENG3,11;"}},  // 猛
    // Block U+731C to U+737F
    {0x731C, {"cāi", "Cāi", "CĀI", "ㄘㄞ", "11", "CAI1,11;"}},  // 猜
    {0x7324, {"hú", "Hú", "HÚ", "ㄍㄨㄟˋ", "12", "HU2,12;"}},  // 猤
    {0x7332, {"xiē", "Xiē", "XIĒ", "ㄏㄜˋ", "12", "XIE1,12;"}},  // 猲
    {0x7355, {"suǒ", "Suǒ", "SUǑ", "ㄘㄨㄟ", "14", "SUO3,14;"}},  // 獕
    {0x7374, {"méng", "Méng", "MÉNG", "ㄇㄥˇ", "16", "MENG2,16;"}},  // 獴
    {0x737F, {"náo", "Náo", "NÁO", "ㄋㄠˊ", "22", "NAO2,22;"}},  // 獿
};

TEST(Readings6ED0, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings6ED0, CountsOfTheRange) {
    const std::vector<FileRow> rows = FileRows(0x6ED0, 0x737F);
    const RowStats s = StatsOf(rows);
    // Twelve blocks of 100 code points, 7,200 strings.
    EXPECT_EQ(s.rows, 1200u);
    ExpectFullBlocks(0x6ED0, 0x737F);
    // The one code point without a reading, and the one kPinyin without a
    // tone mark, "han".
    EXPECT_EQ(s.withoutReading, (std::vector<std::uint32_t>{0x70EA}));
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x7233}));
    // Stroke counts from 3 (犭) to 33 (爩).
    EXPECT_EQ(s.MinStrokes(), 3);
    EXPECT_EQ(s.MaxStrokes(), 33);
    EXPECT_EQ(s.strokes.at(3), 1);
    EXPECT_EQ(s.strokes.at(33), 1);

    // Stored Zhuyin other than the regular spelling, 45 rows: 31 of another
    // syllable, 8 of another tone, 6 with the neutral dot before the syllable
    // of a marked kPinyin.
    EXPECT_EQ(s.departures.size(), 45u);
    const Departures kinds = DeparturesByKind(rows);
    EXPECT_EQ(kinds.anotherSyllable,
              (std::vector<std::uint32_t>{0x6F30, 0x6F48, 0x6F60, 0x6F66, 0x6F6C, 0x6F75, 0x6FAE, 0x7083,
                                          0x70B0, 0x70B6, 0x70E5, 0x7112, 0x7118, 0x7127, 0x712F, 0x7154,
                                          0x7156, 0x71A5, 0x71A8, 0x71FE, 0x7213, 0x723B, 0x729B, 0x72A4,
                                          0x72AE, 0x72BF, 0x72F5, 0x72F6, 0x7324, 0x7332, 0x7355}));
    EXPECT_EQ(kinds.anotherTone,
              (std::vector<std::uint32_t>{0x6F1A, 0x7098, 0x70AE, 0x70B8, 0x71AC, 0x71B0, 0x72DF, 0x7374}));
    EXPECT_EQ(kinds.neutralDot, (std::vector<std::uint32_t>{0x6F49, 0x6F4C, 0x6F9A, 0x6FF8, 0x702D, 0x7176}));
    // The neutral dot: "han" and eight rows with a marked kPinyin (the six
    // above and two of another syllable).
    EXPECT_EQ(s.middleDot, (std::vector<std::uint32_t>{0x6F49, 0x6F4C, 0x6F9A, 0x6FF8, 0x702D, 0x70E5, 0x7112,
                                                       0x7176, 0x7233}));

    // String lengths in characters, and the characters of kZhuyin: all 37
    // Bopomofo letters of U+3105 to U+3129 occur, and besides them only the
    // tone marks, the neutral dot and the full stop of the row without a
    // reading.
    const std::pair<std::size_t, std::size_t> lengths[6] = {{2, 6}, {2, 6}, {2, 6}, {1, 4}, {1, 2}, {7, 11}};
    std::set<char32_t> bopomofo, others;
    for (const FileRow& row : rows) {
        for (int f = 0; f < 6; ++f) {
            const std::size_t length = DecodeUtf8(row.fields[f]).size();
            EXPECT_GE(length, lengths[f].first) << std::hex << row.codePoint << " field " << f;
            EXPECT_LE(length, lengths[f].second) << std::hex << row.codePoint << " field " << f;
        }
        for (char32_t c : DecodeUtf8(row.fields[3])) {
            if (c >= U'\u3105' && c <= U'\u3129')
                bopomofo.insert(c);
            else
                others.insert(c);
        }
    }
    EXPECT_EQ(bopomofo.size(), 37u);
    EXPECT_EQ(others, (std::set<char32_t>{U'.', U'·', U'ˊ', U'ˇ', U'ˋ'}));
}

}  // namespace
