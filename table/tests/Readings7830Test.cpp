// Rows of U+7830 to U+7CDF through the six lookups: the first and last row
// of every block and the rows of note (stored Zhuyin other than the regular
// spelling, two-syllable Zhuyin, neutral tone, ü and u after j, q, x, y,
// one-digit and extreme stroke counts, counts out of code point order), so
// that a shifted or missing row shows. Then the counts the range holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+7830 to U+7893
    {0x7830, {"pēng", "Pēng", "PĒNG", "ㄆㄥ", "10", "PENG1,10;"}},  // 砰
    {0x7839, {"ài", "Ài", "ÀI", "ㄞˋ", "10", "AI4,10;"}},  // 砹
    {0x783D, {"yòng", "Yòng", "YÒNG", "·ㄩㄥ", "10", "YONG4,10;"}},  // 砽
    {0x7842, {"quán", "Quán", "QUÁN", "ㄑㄩㄢˊ", "11", "QUAN2,11;"}},  // 硂
    {0x784A, {"wěi", "Wěi", "WĚI", "ㄏㄨㄟˋ", "11", "WEI3,11;"}},  // 硊
    {0x784C, {"luò", "Luò", "LUÒ", "ㄍㄜˋ", "11", "LUO4,11;"}},  // 硌
    {0x7853, {"lǎo", "Lǎo", "LǍO", "·ㄌㄠ", "11", "LAO3,11;"}},  // 硓
    {0x7858, {"qíng", "Qíng", "QÍNG", "·ㄑㄧㄥ", "11", "QING2,11;"}},  // 硘
    {0x7859, {"wéi", "Wéi", "WÉI", "ㄨㄟˋ", "11", "WEI2,11;"}},  // 硙
    {0x785F, {"chàn", "Chàn", "CHÀN", "ㄔㄢˋ", "11", "CHAN4,11;"}},  // 硟
    {0x7862, {"yù", "Yù", "YÙ", "ㄩˋ", "12", "YU4,12;"}},  // 硢
    {0x786D, {"máng", "Máng", "MÁNG", "ㄇㄤˊ", "11", "MANG2,11;"}},  // 硭
    {0x7874, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "12", "HUA1,12;"}},  // 硴
    {0x7878, {"nüè", "Nüè", "NÜÈ", "ㄋㄩㄝˋ", "13", "NVE4,13;"}},  // 硸
    {0x787E, {"zhuì", "Zhuì", "ZHUÌ", "ㄔㄨㄟˊ", "13", "ZHUI4,13;"}},  // 硾
    {0x7880, {"chēng", "Chēng", "CHĒNG", "ㄔㄥ", "11", "CHENG1,11;"}},  // 碀
    {0x7885, {"jūn", "Jūn", "JŪN", "ㄐㄩㄣ", "13", "JUN1,13;"}},  // 碅
    {0x7893, {"duì", "Duì", "DUÌ", "ㄉㄨㄟˋ", "13", "DUI4,13;"}},  // 碓
    // Block U+7894 to U+78F7
    {0x7894, {"wǔ", "Wǔ", "WǓ", "ㄨˇ", "13", "WU3,13;"}},  // 碔
    {0x789B, {"qì", "Qì", "QÌ", "ㄑㄧˋ", "16", "QI4,16;"}},  // 碛
    {0x78A1, {"zhóu", "Zhóu", "ZHÓU", "·ㄓㄡ", "14", "ZHOU2,14;"}},  // 碡
    {0x78A8, {"wěi", "Wěi", "WĚI", "ㄨㄟˋ", "14", "WEI3,14;"}},  // 碨
    {0x78B7, {"dùn", "Dùn", "DÙN", "·ㄉㄨㄣ", "14", "DUN4,14;"}},  // 碷
    {0x78B9, {"xuàn", "Xuàn", "XUÀN", "ㄒㄩㄢˋ", "14", "XUAN4,14;"}},  // 碹
    {0x78BA, {"què", "Què", "QUÈ", "ㄑㄩㄝˋ", "15", "QUE4,15;"}},  // 確
    {0x78C0, {"é", "É", "É", "ㄜˊ", "14", "E2,14;"}},  // 磀
    {0x78D2, {"yǔn", "Yǔn", "YǓN", "ㄩㄣˇ", "15", "YUN3,15;"}},  // 磒
    {0x78E7, {"qì", "Qì", "QÌ", "ㄑㄧˋ", "16", "QI4,16;"}},  // 磧
    {0x78EE, {"lún", "Lún", "LÚN", "·ㄌㄨㄣ", "16", "LUN2,16;"}},  // 磮
    {0x78F7, {"lín", "Lín", "LÍN", "ㄌㄧㄣˊ", "17", "LIN2,17;"}},  // 磷
    // Block U+78F8 to U+795B
    {0x78F8, {"dìng", "Dìng", "DÌNG", "ㄉㄧㄥˋ", "17", "DING4,17;"}},  // 磸
    {0x7902, {"xī", "Xī", "XĪ", "·ㄒㄧ", "17", "XI1,17;"}},  // 礂
    {0x7907, {"yù", "Yù", "YÙ", "ㄩˋ", "17", "YU4,17;"}},  // 礇
    {0x7910, {"què", "Què", "QUÈ", "ㄑㄩㄝˋ", "18", "QUE4,18;"}},  // 礐
    {0x7916, {"yù", "Yù", "YÙ", "·ㄩ", "18", "YU4,18;"}},  // 礖
    {0x7918, {"è", "È", "È", "ㄜˋ", "19", "E4,19;"}},  // 礘
    {0x7919, {"ài", "Ài", "ÀI", "ㄞˋ", "19", "AI4,19;"}},  // 礙
    {0x7922, {"yǎng", "Yǎng", "YǍNG", "·ㄧㄤ", "19", "YANG3,19;"}},  // 礢
    {0x793A, {"shì", "Shì", "SHÌ", "ㄕˋ", "5", "SHI4,05;"}},  // 示
    {0x793B, {"shì", "Shì", "SHÌ", "ㄕˋ", "4", "SHI4,04;"}},  // 礻
    {0x7947, {"zhǐ", "Zhǐ", "ZHǏ", "ㄑㄧˊ", "8", "ZHI3,08;"}},  // 祇
    {0x795B, {"qū", "Qū", "QŪ", "ㄑㄩ", "9", "QU1,09;"}},  // 祛
    // Block U+795C to U+79BF
    {0x795C, {"hù", "Hù", "HÙ", "ㄏㄨˋ", "9", "HU4,09;"}},  // 祜
    {0x7963, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "10", "LV3,10;"}},  // 祣
    {0x7964, {"yǔ", "Yǔ", "YǓ", "ㄩˇ", "10", "YU3,10;"}},  // 祤
    {0x7981, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣˋ", "13", "JIN1,13;"}},  // 禁
    {0x7990, {"yuàn", "Yuàn", "YUÀN", "ㄩㄢˋ", "13", "YUAN4,13;"}},  // 禐
    {0x7991, {"xú", "Xú", "XÚ", "ㄒㄩˊ", "13", "XU2,13;"}},  // 禑
    {0x7994, {"tí", "Tí", "TÍ", "ㄓ", "13", "TI2,13;"}},  // 禔
    {0x79A2, {"tà", "Tà", "TÀ", "ㄊㄚ", "14", "TA4,14;"}},  // 禢
    {0x79A3, {"fù", "Fù", "FÙ", "·ㄈㄨ", "14", "FU4,14;"}},  // 禣
    {0x79AA, {"shàn", "Shàn", "SHÀN", "ㄔㄢˊ", "16", "SHAN4,16;"}},  // 禪
    {0x79B8, {"róu", "Róu", "RÓU", "ㄖㄡˊ", "4", "ROU2,04;"}},  // 禸
    {0x79BF, {"tū", "Tū", "TŪ", "ㄊㄨ", "7", "TU1,07;"}},  // 禿
    // Block U+79C0 to U+7A23
    {0x79C0, {"xiù", "Xiù", "XIÙ", "ㄒㄧㄡˋ", "7", "XIU4,07;"}},  // 秀
    {0x79D0, {"yún", "Yún", "YÚN", "ㄩㄣˊ", "9", "YUN2,09;"}},  // 秐
    {0x79EC, {"jù", "Jù", "JÙ", "ㄐㄩˋ", "9", "JU4,09;"}},  // 秬
    {0x7A04, {"xùn", "Xùn", "XÙN", "ㄒㄩㄣˋ", "12", "XUN4,12;"}},  // 稄
    {0x7A06, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "11", "LV3,11;"}},  // 稆
    {0x7A23, {"sū", "Sū", "SŪ", "ㄙㄨ", "13", "SU1,13;"}},  // 稣
    // Block U+7A24 to U+7A87
    {0x7A24, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "13", "LVE4,13;"}},  // 稤
    {0x7A30, {"xǔ", "Xǔ", "XǓ", "ㄒㄩˇ", "14", "XU3,14;"}},  // 稰
    {0x7A36, {"yù", "Yù", "YÙ", "ㄩˋ", "15", "YU4,15;"}},  // 稶
    {0x7A38, {"xù", "Xù", "XÙ", "ㄒㄩˋ", "15", "XU4,15;"}},  // 稸
    {0x7A43, {"ròng", "Ròng", "RÒNG", "·ㄖㄨㄥ", "15", "RONG4,15;"}},  // 穃
    {0x7A6D, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "20", "LV3,20;"}},  // 穭
    {0x7A74, {"xué", "Xué", "XUÉ", "ㄒㄩㄝˊ", "5", "XUE2,05;"}},  // 穴
    {0x7A87, {"báo", "Báo", "BÁO", "ㄅㄠˊ", "10", "BAO2,10;"}},  // 窇
    // Block U+7A88 to U+7AEB
    {0x7A88, {"yǎo", "Yǎo", "YǍO", "ㄧㄠˇ", "10", "YAO3,10;"}},  // 窈
    {0x7AA7, {"zhuō", "Zhuō", "ZHUŌ", "·ㄓㄨㄛ", "13", "ZHUO1,13;"}},  // 窧
    {0x7AAC, {"yú", "Yú", "YÚ", "ㄩˊ", "14", "YU2,14;"}},  // 窬
    {0x7AAD, {"jù", "Jù", "JÙ", "ㄐㄩˋ", "14", "JU4,14;"}},  // 窭
    {0x7AB4, {"tián", "Tián", "TIÁN", "ㄉㄧㄢ", "15", "TIAN2,15;"}},  // 窴
    {0x7ACB, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "5", "LI4,05;"}},  // 立
    {0x7ACD, {"shí", "Shí", "SHÍ", "ㄕˊㄕㄥ", "7", "SHI2,07;"}},  // 竍
    {0x7ACF, {"qiān", "Qiān", "QIĀN", "ㄑㄧㄢㄕㄥ", "8", "QIAN1,08;"}},  // 竏
    {0x7AD3, {"háo", "Háo", "HÁO", "ㄏㄠˊㄕㄥ", "9", "HAO2,09;"}},  // 竓
    {0x7AD5, {"fēn", "Fēn", "FĒN", "ㄈㄣㄕㄥ", "9", "FEN1,09;"}},  // 竕
    {0x7AD8, {"qǔ", "Qǔ", "QǓ", "ㄑㄩˇ", "10", "QU3,10;"}},  // 竘
    {0x7AE1, {"bǎi", "Bǎi", "BǍI", "ㄅㄞˇㄕㄥ", "11", "BAI3,11;"}},  // 竡
    {0x7AEB, {"jìng", "Jìng", "JÌNG", "ㄐㄧㄥˋ", "11", "JING4,11;"}},  // 竫
    // Block U+7AEC to U+7B4F
    {0x7AEC, {"qǔ", "Qǔ", "QǓ", "ㄑㄩˇ", "14", "QU3,14;"}},  // 竬
    {0x7AF9, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "6", "ZHU2,06;"}},  // 竹
    {0x7AFD, {"yú", "Yú", "YÚ", "ㄩˊ", "9", "YU2,09;"}},  // 竽
    {0x7B02, {"wán", "Wán", "WÁN", "·ㄨㄢ", "9", "WAN2,09;"}},  // 笂
    {0x7B0E, {"yuán", "Yuán", "YUÁN", "ㄩㄢˊ", "10", "YUAN2,10;"}},  // 笎
    {0x7B13, {"pí", "Pí", "PÍ", "ㄅㄧˋ", "10", "PI2,10;"}},  // 笓
    {0x7B34, {"gě", "Gě", "GĚ", "ㄍㄢˇ", "11", "GE3,11;"}},  // 笴
    {0x7B3D, {"mǐn", "Mǐn", "MǏN", "·ㄇㄧㄣ", "11", "MIN3,11;"}},  // 笽
    {0x7B4F, {"fá", "Fá", "FÁ", "ㄈㄚˊ", "12", "FA2,12;"}},  // 筏
    // Block U+7B50 to U+7BB3
    {0x7B50, {"kuāng", "Kuāng", "KUĀNG", "ㄎㄨㄤ", "12", "KUANG1,12;"}},  // 筐
    {0x7B65, {"jǔ", "Jǔ", "JǓ", "ㄐㄩˇ", "12", "JU3,12;"}},  // 筥
    {0x7B74, {"cè", "Cè", "CÈ", "ㄐㄧㄚ", "13", "CE4,13;"}},  // 筴
    {0x7B7D, {"o", "O", "O", "ㄨˊ", "13", "O5,13;"}},  // 筽
    {0x7B84, {"pái", "Pái", "PÁI", "ㄅㄟ", "14", "PAI2,14;"}},  // 箄
    {0x7B9E, {"quān", "Quān", "QUĀN", "ㄑㄩㄢ", "14", "QUAN1,14;"}},  // 箞
    {0x7BA2, {"wǎn", "Wǎn", "WǍN", "ㄩㄢ", "14", "WAN3,14;"}},  // 箢
    {0x7BAE, {"xuān", "Xuān", "XUĀN", "ㄒㄩㄢ", "15", "XUAN1,15;"}},  // 箮
    {0x7BB3, {"píng", "Píng", "PÍNG", "ㄆㄧㄥˊ", "15", "PING2,15;"}},  // 箳
    // Block U+7BB4 to U+7C17
    {0x7BB4, {"zhēn", "Zhēn", "ZHĒN", "ㄓㄣ", "15", "ZHEN1,15;"}},  // 箴
    {0x7BB9, {"yuē", "Yuē", "YUĒ", "ㄩㄝ", "15", "YUE1,15;"}},  // 箹
    {0x7BBB, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "15", "LV4,15;"}},  // 箻
    {0x7BD4, {"yún", "Yún", "YÚN", "ㄩㄣˊ", "16", "YUN2,16;"}},  // 篔
    {0x7BD7, {"yuè", "Yuè", "YUÈ", "ㄩㄝˋ", "16", "YUE4,16;"}},  // 篗
    {0x7BE2, {"gōng", "Gōng", "GŌNG", "ㄌㄨㄥˇ", "16", "GONG1,16;"}},  // 篢
    {0x7BF8, {"cēn", "Cēn", "CĒN", "ㄘㄢˇ", "17", "CEN1,17;"}},  // 篸
    {0x7C17, {"zhù", "Zhù", "ZHÙ", "ㄓㄨˋ", "17", "ZHU4,17;"}},  // 簗
    // Block U+7C18 to U+7C7B
    {0x7C18, {"xiāo", "Xiāo", "XIĀO", "ㄒㄧㄠ", "17", "XIAO1,17;"}},  // 簘
    {0x7C2F, {"qí", "Qí", "QÍ", "·ㄑㄧ", "18", "QI2,18;"}},  // 簯
    {0x7C31, {"qí", "Qí", "QÍ", "·ㄑㄧ", "18", "QI2,18;"}},  // 簱
    {0x7C34, {"jù", "Jù", "JÙ", "ㄐㄩˋ", "19", "JU4,19;"}},  // 簴
    {0x7C38, {"bò", "Bò", "BÒ", "ㄅㄛˇ", "19", "BO4,19;"}},  // 簸
    {0x7C42, {"shi", "Shi", "SHI", "·ㄕ", "19", "SHI5,19;"}},  // 籂
    {0x7C45, {"yú", "Yú", "YÚ", "ㄩˊ", "19", "YU2,19;"}},  // 籅
    {0x7C4F, {"qí", "Qí", "QÍ", "·ㄑㄧ", "20", "QI2,20;"}},  // 籏
    {0x7C67, {"qú", "Qú", "QÚ", "ㄑㄩˊ", "22", "QU2,22;"}},  // 籧
    {0x7C72, {"yù", "Yù", "YÙ", "ㄩˋ", "32", "YU4,32;"}},  // 籲
    {0x7C73, {"mǐ", "Mǐ", "MǏ", "ㄇㄧˇ", "6", "MI3,06;"}},  // 米
    {0x7C79, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "9", "NV3,09;"}},  // 籹
    {0x7C7B, {"lèi", "Lèi", "LÈI", "ㄌㄟˋ", "9", "LEI4,09;"}},  // 类
    // Block U+7C7C to U+7CDF
    {0x7C7C, {"xiān", "Xiān", "XIĀN", "ㄒㄧㄢ", "9", "XIAN1,09;"}},  // 籼
    {0x7C7F, {"cùn", "Cùn", "CÙN", "·ㄘㄨㄣ", "9", "CUN4,09;"}},  // 籿
    {0x7C80, {"zhàng", "Zhàng", "ZHÀNG", "·ㄓㄤ", "9", "ZHANG4,09;"}},  // 粀
    {0x7C81, {"qiān", "Qiān", "QIĀN", "ㄑㄧㄢㄇㄧˇ", "9", "QIAN1,09;"}},  // 粁
    {0x7C82, {"zhāi", "Zhāi", "ZHĀI", "·ㄓㄞ", "9", "ZHAI1,09;"}},  // 粂
    {0x7C8C, {"yǐn", "Yǐn", "YǏN", "·ㄧㄣ", "10", "YIN3,10;"}},  // 粌
    {0x7C8D, {"zhé", "Zhé", "ZHÉ", "ㄏㄠˊㄇㄧˇ", "10", "ZHE2,10;"}},  // 粍
    {0x7C8E, {"mǐ", "Mǐ", "MǏ", "·ㄇㄧ", "10", "MI3,10;"}},  // 粎
    {0x7C90, {"hù", "Hù", "HÙ", "·ㄏㄨ", "10", "HU4,10;"}},  // 粐
    {0x7C94, {"jù", "Jù", "JÙ", "ㄐㄩˋ", "10", "JU4,10;"}},  // 粔
    {0x7CA8, {"bǎi", "Bǎi", "BǍI", "ㄅㄞˇㄇㄧˇ", "12", "BAI3,12;"}},  // 粨
    {0x7CA9, {"lāo", "Lāo", "LĀO", "·ㄌㄠ", "12", "LAO1,12;"}},  // 粩
    {0x7CAB, {"ér", "Ér", "ÉR", "·ㄦ", "12", "ER2,12;"}},  // 粫
    {0x7CAC, {"qū", "Qū", "QŪ", "ㄑㄩ", "12", "QU1,12;"}},  // 粬
    {0x7CAD, {"hé", "Hé", "HÉ", "·ㄏㄜ", "12", "HE2,12;"}},  // 粭
    {0x7CB4, {"lǐ", "Lǐ", "LǏ", "·ㄌㄧ", "13", "LI3,13;"}},  // 粴
    {0x7CC0, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "13", "HUA1,13;"}},  // 糀
    {0x7CC8, {"xǔ", "Xǔ", "XǓ", "ㄒㄩˇ", "15", "XU3,15;"}},  // 糈
    {0x7CD8, {"jiā", "Jiā", "JIĀ", "·ㄐㄧㄚ", "16", "JIA1,16;"}},  // 糘
    {0x7CDF, {"zāo", "Zāo", "ZĀO", "ㄗㄠ", "17", "ZAO1,17;"}},  // 糟

};

TEST(Readings7830, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

// The code points of the given runs, first to last of each, in order.
std::vector<std::uint32_t> Runs(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> runs) {
    std::vector<std::uint32_t> codes;
    for (const auto& [first, last] : runs)
        for (std::uint32_t c = first; c <= last; ++c) codes.push_back(c);
    return codes;
}

TEST(Readings7830, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x7830, 0x7CDF));
    // Twelve blocks of 100 code points, 7,200 strings.
    EXPECT_EQ(s.rows, 1200u);
    ExpectFullBlocks(0x7830, 0x7CDF);
    // Every code point of the range has a reading.
    EXPECT_TRUE(s.withoutReading.empty());
    // kPinyin without a tone mark: "o" (the only one of its block) and "shi".
    EXPECT_EQ(s.neutralTone, (std::vector<std::uint32_t>{0x7B7D, 0x7C42}));
    // Stored Zhuyin other than the regular spelling, 58 rows: 30 with the
    // neutral-tone dot before a toned syllable, 5 of another tone, 15 of
    // another syllable, 8 of two syllables.
    EXPECT_EQ(s.departures,
              (std::vector<std::uint32_t>{
                  0x783D, 0x784A, 0x784C, 0x7853, 0x7858, 0x7859, 0x7874, 0x787E, 0x78A1, 0x78A8, 0x78B7, 0x78EE,
                  0x7902, 0x7916, 0x7922, 0x7947, 0x7981, 0x7994, 0x79A2, 0x79A3, 0x79AA, 0x7A43, 0x7AA7, 0x7AB4,
                  0x7ACD, 0x7ACF, 0x7AD3, 0x7AD5, 0x7AE1, 0x7B02, 0x7B13, 0x7B34, 0x7B3D, 0x7B74, 0x7B7D, 0x7B84,
                  0x7BA2, 0x7BE2, 0x7BF8, 0x7C2F, 0x7C31, 0x7C38, 0x7C4F, 0x7C7F, 0x7C80, 0x7C81, 0x7C82, 0x7C8C,
                  0x7C8D, 0x7C8E, 0x7C90, 0x7CA8, 0x7CA9, 0x7CAB, 0x7CAD, 0x7CB4, 0x7CC0, 0x7CD8}));
    // The middle dot: the 30 dotted departures and the regular "·ㄕ" of "shi".
    EXPECT_EQ(s.middleDot,
              (std::vector<std::uint32_t>{0x783D, 0x7853, 0x7858, 0x7874, 0x78A1, 0x78B7, 0x78EE, 0x7902,
                                          0x7916, 0x7922, 0x79A3, 0x7A43, 0x7AA7, 0x7B02, 0x7B3D, 0x7C2F,
                                          0x7C31, 0x7C42, 0x7C4F, 0x7C7F, 0x7C80, 0x7C82, 0x7C8C, 0x7C8E,
                                          0x7C90, 0x7CA9, 0x7CAB, 0x7CAD, 0x7CB4, 0x7CC0, 0x7CD8}));
    // ü, all after n or l (after j, q, x, y the same vowel is a plain u):
    // nüè, lǚ, lǚ, lüè, lǚ, lǜ, nǚ.
    EXPECT_EQ(s.withUmlaut, (std::vector<std::uint32_t>{0x7878, 0x7963, 0x7A06, 0x7A24, 0x7A6D, 0x7BBB, 0x7C79}));

    // Stroke counts below 10, block by block (the other blocks have none
    // listed).
    struct OneDigit {
        std::uint32_t first;
        std::vector<std::uint32_t> rows;
    };
    const OneDigit oneDigit[] = {
        {0x78F8, Runs({{0x793A, 0x7957}, {0x7959, 0x795B}})},
        {0x795C, Runs({{0x795C, 0x795E}, {0x7960, 0x7960}, {0x7962, 0x7962}, {0x79B8, 0x79BA}, {0x79BE, 0x79BF}})},
        {0x79C0, Runs({{0x79C0, 0x79D7}, {0x79EC, 0x79ED}})},
        {0x7A24, Runs({{0x7A74, 0x7A83}, {0x7A86, 0x7A86}})},
        {0x7A88, Runs({{0x7ACB, 0x7AD0}, {0x7AD3, 0x7AD7}})},
        {0x7AEC, Runs({{0x7AF9, 0x7B03}, {0x7B08, 0x7B08}})},
        {0x7C18, Runs({{0x7C73, 0x7C7B}})},
        {0x7C7C, Runs({{0x7C7C, 0x7C82}})},
    };
    for (const OneDigit& block : oneDigit) {
        std::vector<std::uint32_t> found;
        for (const FileRow& row : BlockRows(block.first))
            if (row.fields[4].size() == 1) found.push_back(row.codePoint);
        EXPECT_EQ(found, block.rows) << std::hex << block.first;
    }
}

}  // namespace
