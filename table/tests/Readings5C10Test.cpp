// Rows of U+5C10 to U+60BF through the six lookups: the first and last row
// of every block and the rows of note (rows without a reading, the
// neutral-tone row, stored Zhuyin of each kind other than the regular
// spelling, ü, u written for ü after j, q, x and y, marked first letters,
// extreme stroke counts, rows that share strings with others), so that a
// shifted or mistyped row shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+5C10 to U+5C73
    {0x5C10, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "4", "JIE2,04;"}},  // 尐
    {0x5C12, {"ěr", "Ěr", "ĚR", "ㄦˇ", "5", "ER3,05;"}},  // 尒
    {0x5C14, {"ěr", "Ěr", "ĚR", "ㄦˇ", "5", "ER3,05;"}},  // 尔
    {0x5C21, {"hùn", "Hùn", "HÙN", "ㄏㄨㄣˋ", "14", "HUN4,14;"}},  // 尡
    {0x5C22, {"yóu", "Yóu", "YÓU", "ㄧㄡˊ", "3", "YOU2,03;"}},  // 尢
    {0x5C28, {"lóng", "Lóng", "LÓNG", "ㄇㄤˊ", "7", "LONG2,07;"}},  // 尨
    {0x5C29, {"wāng", "Wāng", "WĀNG", "ㄨㄤ", "8", "WANG1,08;"}},  // 尩
    {0x5C2A, {"wāng", "Wāng", "WĀNG", "ㄨㄤ", "7", "WANG1,07;"}},  // 尪
    {0x5C38, {"shī", "Shī", "SHĪ", "ㄕ", "3", "SHI1,03;"}},  // 尸
    {0x5C3A, {"chǐ", "Chǐ", "CHǏ", "ㄔˇ", "4", "CHI3,04;"}},  // 尺
    {0x5C40, {"jú", "Jú", "JÚ", "ㄐㄩˊ", "7", "JU2,07;"}},  // 局
    {0x5C48, {"qū", "Qū", "QŪ", "ㄑㄩ", "8", "QU1,08;"}},  // 屈
    {0x5C59, {"ē", "Ē", "Ē", "ㄜ", "10", "E1,10;"}},  // 屙
    {0x5C61, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "12", "LV3,12;"}},  // 屡
    {0x5C62, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "14", "LV3,14;"}},  // 屢
    {0x5C65, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "15", "LV3,15;"}},  // 履
    {0x5C6D, {"xì", "Xì", "XÌ", "ㄒㄧˋ", "24", "XI4,24;"}},  // 屭
    {0x5C6E, {"chè", "Chè", "CHÈ", "ㄔㄜˋ", "3", "CHE4,03;"}},  // 屮
    {0x5C70, {"nì", "Nì", "NÌ", "ㄐㄧˇ", "6", "NI4,06;"}},  // 屰
    {0x5C71, {"shān", "Shān", "SHĀN", "ㄕㄢ", "3", "SHAN1,03;"}},  // 山
    {0x5C73, {"xiān", "Xiān", "XIĀN", "ㄒㄧㄢ", "5", "XIAN1,05;"}},  // 屳
    // Block U+5C74 to U+5CD7
    {0x5C74, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "5", "LI4,05;"}},  // 屴
    {0x5C76, {"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "5", "HUI4,05;"}},  // 屶
    {0x5C77, {"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "5", "HUI4,05;"}},  // 屷
    {0x5C83, {"none", "None", "NONE", ".ㄋㄨㄥ", "6", "NONE5,06;"}},  // 岃
    {0x5C8A, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "7", "JIE2,07;"}},  // 岊
    {0x5C8B, {"è", "È", "È", "ㄜˋ", "6", "E4,06;"}},  // 岋
    {0x5C96, {"qū", "Qū", "QŪ", "ㄑㄩ", "7", "QU1,07;"}},  // 岖
    {0x5CBC, {"píng", "Píng", "PÍNG", "·ㄆㄧㄥ", "8", "PING2,08;"}},  // 岼
    {0x5CBE, {"zhān", "Zhān", "ZHĀN", "ㄓㄢˋ", "8", "ZHAN1,08;"}},  // 岾
    {0x5CC5, {"biàn", "Biàn", "BIÀN", "·ㄅㄧㄢ", "8", "BIAN4,08;"}},  // 峅
    {0x5CC7, {"kè", "Kè", "KÈ", "ㄅㄚ", "9", "KE4,09;"}},  // 峇
    {0x5CC9, {"é", "É", "É", "ㄜˊ", "9", "E2,09;"}},  // 峉
    {0x5CCE, {"ěn", "Ěn", "ĚN", "ㄣˇ", "9", "EN3,09;"}},  // 峎
    {0x5CD2, {"tóng", "Tóng", "TÓNG", "ㄉㄨㄥˋ", "9", "TONG2,09;"}},  // 峒
    {0x5CD5, {"shí", "Shí", "SHÍ", "ㄕˊ", "9", "SHI2,09;"}},  // 峕
    {0x5CD7, {"wéi", "Wéi", "WÉI", "ㄨㄟˊ", "9", "WEI2,09;"}},  // 峗
    // Block U+5CD8 to U+5D3B
    {0x5CD8, {"huán", "Huán", "HUÁN", "ㄏㄨㄢˊ", "9", "HUAN2,09;"}},  // 峘
    {0x5CE4, {"jiào", "Jiào", "JIÀO", "ㄑㄧㄠˊ", "9", "JIAO4,09;"}},  // 峤
    {0x5CE8, {"é", "É", "É", "ㄜˊ", "10", "E2,10;"}},  // 峨
    {0x5CEB, {"xié", "Xié", "XIÉ", "ㄒㄧㄝˊ", "9", "XIE2,09;"}},  // 峫
    {0x5D00, {"lǎng", "Lǎng", "LǍNG", "ㄌㄤˋ", "10", "LANG3,10;"}},  // 崀
    {0x5D0B, {"huà", "Huà", "HUÀ", "ㄏㄨㄚˋ", "10", "HUA4,10;"}},  // 崋
    {0x5D0C, {"jū", "Jū", "JŪ", "ㄐㄩ", "11", "JU1,11;"}},  // 崌
    {0x5D30, {"zī", "Zī", "ZĪ", "ㄗ", "11", "ZI1,11;"}},  // 崰
    {0x5D3B, {"zhì", "Zhì", "ZHÌ", "ㄕˋ", "12", "ZHI4,12;"}},  // 崻
    // Block U+5D3C to U+5D9F
    {0x5D3C, {"shì", "Shì", "SHÌ", "ㄉㄧㄝˊ", "12", "SHI4,12;"}},  // 崼
    {0x5D3F, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},  // 崿
    {0x5D42, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "12", "LV4,12;"}},  // 嵂
    {0x5D46, {"jī", "Jī", "JĪ", "ㄐㄧ", "12", "JI1,12;"}},  // 嵆
    {0x5D47, {"jī", "Jī", "JĪ", "ㄐㄧ", "12", "JI1,12;"}},  // 嵇
    {0x5D4A, {"shèng", "Shèng", "SHÈNG", "ㄕㄥˋ", "13", "SHENG4,13;"}},  // 嵊
    {0x5D4B, {"méi", "Méi", "MÉI", "ㄇㄟˊ", "12", "MEI2,12;"}},  // 嵋
    {0x5D4E, {"yú", "Yú", "YÚ", "ㄩˊ", "12", "YU2,12;"}},  // 嵎
    {0x5D51, {"kě", "Kě", "KĚ", "ㄐㄧㄝˊ", "12", "KE3,12;"}},  // 嵑
    {0x5D59, {"kē", "Kē", "KĒ", "·ㄎㄜ", "12", "KE1,12;"}},  // 嵙
    {0x5D5C, {"qí", "Qí", "QÍ", "·ㄑㄧ", "12", "QI2,12;"}},  // 嵜
    {0x5D61, {"wěng", "Wěng", "WĚNG", "ㄨㄥˇ", "13", "WENG3,13;"}},  // 嵡
    {0x5D6B, {"zī", "Zī", "ZĪ", "ㄗ", "12", "ZI1,12;"}},  // 嵫
    {0x5D70, {"qīn", "Qīn", "QĪN", "ㄑㄧㄢˇ", "13", "QIN1,13;"}},  // 嵰
    {0x5D71, {"yǒng", "Yǒng", "YǑNG", "ㄩㄥˇ", "13", "YONG3,13;"}},  // 嵱
    {0x5D74, {"jǐ", "Jǐ", "JǏ", "ㄐㄧˊ", "13", "JI3,13;"}},  // 嵴
    {0x5D75, {"shí", "Shí", "SHÍ", "·ㄕ", "13", "SHI2,13;"}},  // 嵵
    {0x5D76, {"ruò", "Ruò", "RUÒ", "·ㄖㄨㄛ", "13", "RUO4,13;"}},  // 嵶
    {0x5D78, {"zǒng", "Zǒng", "ZǑNG", "ㄗㄨㄥ", "14", "ZONG3,14;"}},  // 嵸
    {0x5D79, {"jiàng", "Jiàng", "JIÀNG", "ㄐㄧㄤˋ", "15", "JIANG4,15;"}},  // 嵹
    {0x5D7C, {"chǎn", "Chǎn", "CHǍN", "ㄧㄢˇ", "14", "CHAN3,14;"}},  // 嵼
    {0x5D85, {"áo", "Áo", "ÁO", "ㄠˊ", "13", "AO2,13;"}},  // 嶅
    {0x5D87, {"qū", "Qū", "QŪ", "ㄑㄩ", "14", "QU1,14;"}},  // 嶇
    {0x5D8F, {"pǐ", "Pǐ", "PǏ", "ㄆㄟˋ", "15", "PI3,15;"}},  // 嶏
    {0x5D9F, {"zūn", "Zūn", "ZŪN", "ㄗㄨㄣ", "15", "ZUN1,15;"}},  // 嶟
    // Block U+5DA0 to U+5E03
    {0x5DA0, {"jiào", "Jiào", "JIÀO", "ㄑㄧㄠˊ", "15", "JIAO4,15;"}},  // 嶠
    {0x5DA1, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "15", "JUE2,15;"}},  // 嶡
    {0x5DB2, {"guī", "Guī", "GUĪ", "ㄒㄧ", "18", "GUI1,18;"}},  // 嶲
    {0x5DB4, {"ào", "Ào", "ÀO", "ㄠˋ", "15", "AO4,15;"}},  // 嶴
    {0x5DB6, {"wēi", "Wēi", "WĒI", "·ㄨㄟ", "16", "WEI1,16;"}},  // 嶶
    {0x5DB7, {"yí", "Yí", "YÍ", "ㄋㄧˋ", "17", "YI2,17;"}},  // 嶷
    {0x5DBF, {"rū", "Rū", "RŪ", "·ㄖㄨ", "17", "RU1,17;"}},  // 嶿
    {0x5DC2, {"guī", "Guī", "GUĪ", "ㄒㄧ", "18", "GUI1,18;"}},  // 巂
    {0x5DD9, {"kuí", "Kuí", "KUÍ", "ㄎㄨㄟˊ", "24", "KUI2,24;"}},  // 巙
    {0x5DDA, {"yǎn", "Yǎn", "YǍN", "ㄧㄢˇ", "23", "YAN3,23;"}},  // 巚
    {0x5DDB, {"chuān", "Chuān", "CHUĀN", "ㄔㄨㄢ", "3", "CHUAN1,03;"}},  // 巛
    {0x5DDC, {"kuài", "Kuài", "KUÀI", "ㄎㄨㄞˋ", "2", "KUAI4,02;"}},  // 巜
    {0x5DDD, {"chuān", "Chuān", "CHUĀN", "ㄔㄨㄢ", "3", "CHUAN1,03;"}},  // 川
    {0x5DEA, {"none", "None", "NONE", ".ㄋㄨㄥ", "5", "NONE5,05;"}},  // 巪
    {0x5DEE, {"chà", "Chà", "CHÀ", "ㄔㄚ", "9", "CHA4,09;"}},  // 差
    {0x5DF5, {"zhī", "Zhī", "ZHĪ", "ㄓ", "7", "ZHI1,07;"}},  // 巵
    {0x5DFB, {"juàn", "Juàn", "JUÀN", "ㄐㄩㄢˇ", "9", "JUAN4,09;"}},  // 巻
    {0x5E03, {"bù", "Bù", "BÙ", "ㄅㄨˋ", "5", "BU4,05;"}},  // 布
    // Block U+5E04 to U+5E67
    {0x5E04, {"dīng", "Dīng", "DĪNG", "ㄉㄧㄥ", "5", "DING1,05;"}},  // 帄
    {0x5E0B, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓˇ", "7", "ZHI3,07;"}},  // 帋
    {0x5E12, {"dài", "Dài", "DÀI", "ㄉㄞˋ", "8", "DAI4,08;"}},  // 帒
    {0x5E16, {"tiè", "Tiè", "TIÈ", "ㄊㄧㄝˇ", "8", "TIE4,08;"}},  // 帖
    {0x5E19, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "8", "ZHI4,08;"}},  // 帙
    {0x5E1C, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "8", "ZHI4,08;"}},  // 帜
    {0x5E23, {"juàn", "Juàn", "JUÀN", "ㄐㄩㄢˇ", "9", "JUAN4,09;"}},  // 帣
    {0x5E29, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠˋ", "10", "QIAO1,10;"}},  // 帩
    {0x5E2C, {"qún", "Qún", "QÚN", "ㄑㄩㄣˊ", "10", "QUN2,10;"}},  // 帬
    {0x5E2D, {"xí", "Xí", "XÍ", "ㄒㄧˊ", "10", "XI2,10;"}},  // 席
    {0x5E2E, {"bāng", "Bāng", "BĀNG", "ㄅㄤ", "9", "BANG1,09;"}},  // 帮
    {0x5E2F, {"dài", "Dài", "DÀI", "ㄉㄞˋ", "10", "DAI4,10;"}},  // 帯
    {0x5E36, {"dài", "Dài", "DÀI", "ㄉㄞˋ", "11", "DAI4,11;"}},  // 帶
    {0x5E3A, {"qí", "Qí", "QÍ", "ㄐㄧˋ", "11", "QI2,11;"}},  // 帺
    {0x5E49, {"dié", "Dié", "DIÉ", "·ㄉㄧㄝ", "12", "DIE2,12;"}},  // 幉
    {0x5E53, {"shān", "Shān", "SHĀN", "ㄑㄧㄠ", "14", "SHAN1,14;"}},  // 幓
    {0x5E62, {"chuáng", "Chuáng", "CHUÁNG", "ㄓㄨㄤˋ", "15", "CHUANG2,15;"}},  // 幢
    {0x5E65, {"zhǎng", "Zhǎng", "ZHǍNG", "·ㄓㄤ", "15", "ZHANG3,15;"}},  // 幥
    {0x5E66, {"mì", "Mì", "MÌ", "ㄇㄧˋ", "16", "MI4,16;"}},  // 幦
    {0x5E67, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "16", "QIAO1,16;"}},  // 幧
    // Block U+5E68 to U+5ECB
    {0x5E68, {"chān", "Chān", "CHĀN", "ㄔㄢ", "16", "CHAN1,16;"}},  // 幨
    {0x5E70, {"xiǎn", "Xiǎn", "XIǍN", "ㄒㄧㄢˇ", "19", "XIAN3,19;"}},  // 幰
    {0x5E72, {"gān", "Gān", "GĀN", "ㄍㄢ", "3", "GAN1,03;"}},  // 干
    {0x5E76, {"bìng", "Bìng", "BÌNG", "ㄅㄧㄥˋ", "6", "BING4,06;"}},  // 并
    {0x5E7E, {"jī", "Jī", "JĪ", "ㄐㄧˇ", "12", "JI1,12;"}},  // 幾
    {0x5E85, {"mó", "Mó", "MÓ", "·ㄇㄜ", "6", "MO2,06;"}},  // 庅
    {0x5EA2, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "9", "ZHI4,09;"}},  // 庢
    {0x5EA4, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "9", "ZHI4,09;"}},  // 庤
    {0x5EA7, {"zuò", "Zuò", "ZUÒ", "ㄗㄨㄛˋ", "10", "ZUO4,10;"}},  // 座
    {0x5EAD, {"tíng", "Tíng", "TÍNG", "ㄊㄧㄥˊ", "9", "TING2,09;"}},  // 庭
    {0x5EB0, {"bìng", "Bìng", "BÌNG", "ㄅㄧㄥˋ", "9", "BING4,09;"}},  // 庰
    {0x5EB3, {"bēi", "Bēi", "BĒI", "ㄅㄧˋ", "11", "BEI1,11;"}},  // 庳
    {0x5EB5, {"ān", "Ān", "ĀN", "ㄢ", "11", "AN1,11;"}},  // 庵
    {0x5EC5, {"è", "È", "È", "ㄜˋ", "13", "E4,13;"}},  // 廅
    {0x5ECB, {"sōu", "Sōu", "SŌU", "ㄙㄡ", "12", "SOU1,12;"}},  // 廋
    // Block U+5ECC to U+5F2F
    {0x5ECC, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "13", "ZHI4,13;"}},  // 廌
    {0x5ECF, {"jiù", "Jiù", "JIÙ", "ㄐㄧㄡˋ", "14", "JIU4,14;"}},  // 廏
    {0x5ED0, {"jiù", "Jiù", "JIÙ", "ㄐㄧㄡˋ", "12", "JIU4,12;"}},  // 廐
    {0x5ED2, {"áo", "Áo", "ÁO", "ㄠˊ", "13", "AO2,13;"}},  // 廒
    {0x5EE9, {"lǐn", "Lǐn", "LǏN", "ㄌㄧㄣˇ", "16", "LIN3,16;"}},  // 廩
    {0x5EEA, {"lǐn", "Lǐn", "LǏN", "ㄌㄧㄣˇ", "16", "LIN3,16;"}},  // 廪
    {0x5EED, {"jì", "Jì", "JÌ", "·ㄐㄧ", "19", "JI4,19;"}},  // 廭
    {0x5EF3, {"tīng", "Tīng", "TĪNG", "ㄊㄧㄥ", "25", "TING1,25;"}},  // 廳
    {0x5EF4, {"yǐn", "Yǐn", "YǏN", "ㄧㄣˇ", "2", "YIN3,02;"}},  // 廴
    {0x5F0D, {"èr", "Èr", "ÈR", "ㄦˋ", "5", "ER4,05;"}},  // 弍
    {0x5F2C, {"yi", "Yi", "YI", "·ㄧ", "10", "YI5,10;"}},  // 弬
    {0x5F2E, {"juàn", "Juàn", "JUÀN", "ㄑㄩㄢ", "9", "JUAN4,09;"}},  // 弮
    {0x5F2F, {"wān", "Wān", "WĀN", "ㄨㄢ", "9", "WAN1,09;"}},  // 弯
    // Block U+5F30 to U+5F93
    {0x5F30, {"shāo", "Shāo", "SHĀO", "ㄕㄠ", "10", "SHAO1,10;"}},  // 弰
    {0x5F32, {"xuān", "Xuān", "XUĀN", "ㄒㄩㄢ", "10", "XUAN1,10;"}},  // 弲
    {0x5F33, {"jìng", "Jìng", "JÌNG", "ㄐㄧㄥˋ", "10", "JING4,10;"}},  // 弳
    {0x5F41, {"gē", "Gē", "GĒ", "·ㄍㄜ", "13", "GE1,13;"}},  // 彁
    {0x5F45, {"jiǎn", "Jiǎn", "JIǍN", "·ㄐㄧㄢ", "14", "JIAN3,14;"}},  // 彅
    {0x5F47, {"xiāo", "Xiāo", "XIĀO", "ㄒㄧㄠ", "16", "XIAO1,16;"}},  // 彇
    {0x5F49, {"guō", "Guō", "GUŌ", "ㄍㄨㄛ", "14", "GUO1,14;"}},  // 彉
    {0x5F50, {"jì", "Jì", "JÌ", "ㄒㄩㄝˇ", "3", "JI4,03;"}},  // 彐
    {0x5F51, {"jì", "Jì", "JÌ", "ㄐㄧˋ", "3", "JI4,03;"}},  // 彑
    {0x5F60, {"huò", "Huò", "HUÒ", "ㄏㄨㄛˋ", "25", "HUO4,25;"}},  // 彠
    {0x5F61, {"shān", "Shān", "SHĀN", "ㄕㄢ", "3", "SHAN1,03;"}},  // 彡
    {0x5F77, {"páng", "Páng", "PÁNG", "ㄈㄤˇ", "7", "PANG2,07;"}},  // 彷
    {0x5F7F, {"fù", "Fù", "FÙ", "ㄈㄨˊ", "8", "FU4,08;"}},  // 彿
    {0x5F8B, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "9", "LV4,09;"}},  // 律
    {0x5F8D, {"wàng", "Wàng", "WÀNG", "ㄨㄚ", "9", "WANG4,09;"}},  // 徍
    {0x5F91, {"jìng", "Jìng", "JÌNG", "ㄐㄧㄥˋ", "10", "JING4,10;"}},  // 徑
    {0x5F93, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "10", "CONG2,10;"}},  // 従
    // Block U+5F94 to U+5FF7
    {0x5F94, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "9", "CONG2,09;"}},  // 徔
    {0x5F95, {"lài", "Lài", "LÀI", "ㄌㄞˊ", "10", "LAI4,10;"}},  // 徕
    {0x5F96, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "11", "CONG2,11;"}},  // 徖
    {0x5F97, {"dé", "Dé", "DÉ", "·ㄉㄜ", "11", "DE2,11;"}},  // 得
    {0x5F9E, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "11", "CONG2,11;"}},  // 從
    {0x5FB4, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓㄥ", "14", "ZHI3,14;"}},  // 徴
    {0x5FB5, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓㄥ", "15", "ZHI3,15;"}},  // 徵
    {0x5FB8, {"zhǒng", "Zhǒng", "ZHǑNG", "ㄔㄨㄥ", "15", "ZHONG3,15;"}},  // 徸
    {0x5FBC, {"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˋ", "16", "JIAO3,16;"}},  // 徼
    {0x5FC2, {"qú", "Qú", "QÚ", "ㄑㄩˊ", "21", "QU2,21;"}},  // 忂
    {0x5FC3, {"xīn", "Xīn", "XĪN", "ㄒㄧㄣ", "4", "XIN1,04;"}},  // 心
    {0x5FC4, {"xīn", "Xīn", "XĪN", "ㄒㄧㄣ", "3", "XIN1,03;"}},  // 忄
    {0x5FD2, {"tè", "Tè", "TÈ", "ㄊㄨㄟ", "7", "TE4,07;"}},  // 忒
    {0x5FDE, {"mǐn", "Mǐn", "MǏN", "ㄇㄧㄣˊ", "8", "MIN3,08;"}},  // 忞
    {0x5FDF, {"mǐn", "Mǐn", "MǏN", "ㄇㄧㄣˊ", "7", "MIN3,07;"}},  // 忟
    {0x5FE8, {"wán", "Wán", "WÁN", "ㄨㄢˋ", "7", "WAN2,07;"}},  // 忨
    {0x5FEC, {"yù", "Yù", "YÙ", "ㄕㄨ", "7", "YU4,07;"}},  // 忬
    {0x5FF7, {"xiōng", "Xiōng", "XIŌNG", "ㄒㄩㄥ", "7", "XIONG1,07;"}},  // 忷
    // Block U+5FF8 to U+605B
    {0x5FF8, {"niǔ", "Niǔ", "NIǓ", "ㄋㄧㄡˇ", "7", "NIU3,07;"}},  // 忸
    {0x6004, {"òu", "Òu", "ÒU", "ㄡˋ", "7", "OU4,07;"}},  // 怄
    {0x6007, {"jù", "Jù", "JÙ", "ㄐㄩˋ", "7", "JU4,07;"}},  // 怇
    {0x6014, {"zhēng", "Zhēng", "ZHĒNG", "ㄓㄥˋ", "8", "ZHENG1,08;"}},  // 怔
    {0x603A, {"yǒng", "Yǒng", "YǑNG", "·ㄩㄥ", "8", "YONG3,08;"}},  // 怺
    {0x6041, {"nèn", "Nèn", "NÈN", "ㄋㄣˋ", "10", "NEN4,10;"}},  // 恁
    {0x6046, {"héng", "Héng", "HÉNG", "ㄏㄥˊ", "9", "HENG2,09;"}},  // 恆
    {0x6052, {"héng", "Héng", "HÉNG", "ㄏㄥˊ", "9", "HENG2,09;"}},  // 恒
    {0x605B, {"huí", "Huí", "HUÍ", "ㄏㄨㄟˊ", "9", "HUI2,09;"}},  // 恛
    // Block U+605C to U+60BF
    {0x605C, {"chì", "Chì", "CHÌ", "ㄔˋ", "9", "CHI4,09;"}},  // 恜
    {0x605F, {"xiōng", "Xiōng", "XIŌNG", "ㄒㄩㄥ", "9", "XIONG1,09;"}},  // 恟
    {0x6064, {"xù", "Xù", "XÙ", "ㄒㄩˋ", "9", "XU4,09;"}},  // 恤
    {0x6067, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "10", "NV4,10;"}},  // 恧
    {0x6069, {"ēn", "Ēn", "ĒN", "ㄣ", "10", "EN1,10;"}},  // 恩
    {0x606F, {"xī", "Xī", "XĪ", "ㄒㄧ", "10", "XI1,10;"}},  // 息
    {0x6076, {"è", "È", "È", "ㄜˋ", "10", "E4,10;"}},  // 恶
    {0x6081, {"yuān", "Yuān", "YUĀN", "ㄐㄩㄢˋ", "10", "YUAN1,10;"}},  // 悁
    {0x6084, {"qiǎo", "Qiǎo", "QIǍO", "ㄑㄧㄠ", "10", "QIAO3,10;"}},  // 悄
    {0x6095, {"xī", "Xī", "XĪ", "ㄒㄧ", "10", "XI1,10;"}},  // 悕
    {0x609E, {"wù", "Wù", "WÙ", "ㄨˋ", "10", "WU4,10;"}},  // 悞
    {0x60A5, {"yì", "Yì", "YÌ", "ㄋㄧㄢˋ", "11", "YI4,11;"}},  // 悥
    {0x60AE, {"wù", "Wù", "WÙ", "ㄨˋ", "10", "WU4,10;"}},  // 悮
    {0x60B2, {"bēi", "Bēi", "BĒI", "ㄅㄟ", "12", "BEI1,12;"}},  // 悲
    {0x60B6, {"mèn", "Mèn", "MÈN", "ㄇㄣ", "12", "MEN4,12;"}},  // 悶
    {0x60BF, {"tiǎn", "Tiǎn", "TIǍN", "ㄊㄧㄢˇ", "11", "TIAN3,11;"}},  // 悿

};

TEST(Readings5C10, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

using CodePoints = std::vector<std::uint32_t>;

TEST(Readings5C10, CountsOfTheRange) {
    const std::vector<FileRow> rows = FileRows(0x5C10, 0x60BF);
    const RowStats s = StatsOf(rows);
    // Twelve blocks of 100 code points.
    EXPECT_EQ(s.rows, 1200u);
    // Two code points without a reading.
    EXPECT_EQ(s.withoutReading, (CodePoints{0x5C83, 0x5DEA}));
    // Apart from those, one syllable without a tone mark.
    EXPECT_EQ(s.neutralTone, (CodePoints{0x5F2C}));
    // Stroke counts from 2 to 25.
    EXPECT_EQ(s.MinStrokes(), 2);
    EXPECT_EQ(s.MaxStrokes(), 25);
    // The middle dot stands in 17 stored Zhuyin strings.
    EXPECT_EQ(s.middleDot.size(), 17u);

    // 65 rows whose stored Zhuyin is not the regular spelling, by kind: the
    // letters differ (whatever the marks); the same letters after a middle
    // dot, although the Pinyin has a tone; the same letters, another tone.
    const CodePoints anotherSyllable = {
        0x5C28, 0x5C70, 0x5CC7, 0x5CD2, 0x5CE4, 0x5D3B, 0x5D3C, 0x5D51, 0x5D70, 0x5D7C, 0x5D8F,
        0x5DA0, 0x5DB2, 0x5DB7, 0x5DC2, 0x5E3A, 0x5E53, 0x5E62, 0x5E85, 0x5EB3, 0x5F2E, 0x5F50,
        0x5F77, 0x5F8D, 0x5FB4, 0x5FB5, 0x5FB8, 0x5FD2, 0x5FEC, 0x6081, 0x60A5};
    const CodePoints neutralMark = {0x5CBC, 0x5CC5, 0x5D59, 0x5D5C, 0x5D75, 0x5D76, 0x5DB6, 0x5DBF,
                                    0x5E49, 0x5E65, 0x5EED, 0x5F41, 0x5F45, 0x5F97, 0x603A};
    const CodePoints anotherTone = {0x5CBE, 0x5D00, 0x5D74, 0x5D78, 0x5DEE, 0x5DFB, 0x5E16,
                                    0x5E23, 0x5E29, 0x5E7E, 0x5F7F, 0x5F95, 0x5FBC, 0x5FDE,
                                    0x5FDF, 0x5FE8, 0x6014, 0x6084, 0x60B6};
    EXPECT_EQ(s.departures.size(), 65u);
    const Departures kinds = DeparturesByKind(rows);
    EXPECT_EQ(kinds.anotherSyllable, anotherSyllable);
    EXPECT_EQ(kinds.neutralDot, neutralMark);
    EXPECT_EQ(kinds.anotherTone, anotherTone);

    // Block by block (the 100 code points from the first one given): the
    // fewest and the most strokes.
    const std::vector<std::array<std::uint32_t, 3>> strokeRanges = {
        {0x5C10, 3, 24}, {0x5C74, 5, 9},  {0x5CD8, 9, 12}, {0x5D3C, 12, 15}, {0x5DA0, 2, 24}, {0x5E04, 5, 16},
        {0x5E68, 3, 19}, {0x5ECC, 2, 25}, {0x5F30, 3, 25}, {0x5F94, 3, 21},  {0x5FF8, 7, 10}, {0x605C, 9, 12}};
    for (const auto& [first, fewest, most] : strokeRanges) {
        const RowStats b = StatsOf(BlockRows(first));
        EXPECT_EQ(b.rows, 100u) << "block U+" << std::hex << std::uppercase << first;
        EXPECT_EQ(b.MinStrokes(), static_cast<int>(fewest)) << "block U+" << std::hex << std::uppercase << first;
        EXPECT_EQ(b.MaxStrokes(), static_cast<int>(most)) << "block U+" << std::hex << std::uppercase << first;
    }
    // Rows per stroke count in some blocks: the whole histogram or the rows
    // with the fewest and the most strokes.
    const std::map<std::uint32_t, std::map<int, int>> strokeRows = {
        {0x5C10, {{3, 4}, {24, 1}}},
        {0x5C74, {{5, 4}, {6, 14}, {7, 24}, {8, 40}, {9, 18}}},
        {0x5CD8, {{9, 18}, {10, 29}, {11, 42}, {12, 11}}},
        {0x5D3C, {{12, 37}, {13, 23}, {14, 25}, {15, 15}}},
        {0x5DA0, {{2, 1}, {24, 1}}},
        {0x5E04, {{5, 2}, {16, 2}}},
        {0x5E68, {{3, 3}, {19, 2}}},
        {0x5F30, {{3, 4}}},
        {0x605C, {{9, 23}, {10, 46}, {11, 27}, {12, 4}}}};
    for (const auto& [first, counts] : strokeRows) {
        const RowStats b = StatsOf(BlockRows(first));
        for (const auto& [strokes, count] : counts)
            EXPECT_EQ(b.strokes.count(strokes) ? b.strokes.at(strokes) : 0, count) << "block U+" << std::hex << std::uppercase << first;
    }
    // Rows with fewer than 10 strokes.
    for (const auto& [first, count] : std::map<std::uint32_t, int>{{0x5C10, 58}, {0x5E68, 53}})
        EXPECT_EQ(StatsOf(BlockRows(first)).OneDigitStrokes(), count)
            << "block U+" << std::hex << std::uppercase << first;
    // Rows per tone.
    const std::map<std::uint32_t, std::map<int, int>> toneRows = {
        {0x5C74, {{1, 16}, {2, 31}, {3, 16}, {4, 36}}},
        {0x5CD8, {{1, 22}, {2, 46}, {3, 15}, {4, 17}}},
        {0x605C, {{1, 22}, {2, 14}, {3, 15}, {4, 49}}}};
    for (const auto& [first, tones] : toneRows)
        EXPECT_EQ(StatsOf(BlockRows(first)).tones, tones) << "block U+" << std::hex << std::uppercase << first;
    // Rows whose stored Zhuyin holds the middle dot.
    const std::map<std::uint32_t, CodePoints> middleDotRows = {
        {0x5D3C, {0x5D59, 0x5D5C, 0x5D75, 0x5D76}}, {0x5F30, {0x5F41, 0x5F45}}, {0x5F94, {0x5F97}},
        {0x5FF8, {0x603A}},                         {0x605C, {}}};
    for (const auto& [first, dotted] : middleDotRows)
        EXPECT_EQ(StatsOf(BlockRows(first)).middleDot, dotted) << "block U+" << std::hex << std::uppercase << first;
    // Rows with ü.
    const std::map<std::uint32_t, CodePoints> umlautRows = {
        {0x5C74, {}}, {0x5CD8, {}}, {0x5DA0, {}}, {0x5E04, {}},       {0x5E68, {}},
        {0x5ECC, {}}, {0x5F30, {0x5F8B}}, {0x5F94, {}}, {0x5FF8, {}}, {0x605C, {0x6067}}};
    for (const auto& [first, umlaut] : umlautRows)
        EXPECT_EQ(StatsOf(BlockRows(first)).withUmlaut, umlaut) << "block U+" << std::hex << std::uppercase << first;
    // Groups of rows equal in all six strings, where the block lists them all.
    const std::map<std::uint32_t, std::vector<CodePoints>> equalRows = {
        {0x5C10,
         {{0x5C12, 0x5C13, 0x5C14}, {0x5C19, 0x5C1A}, {0x5C1F, 0x5C20}, {0x5C2A, 0x5C2B}, {0x5C32, 0x5C34},
          {0x5C36, 0x5C37}, {0x5C46, 0x5C4A}}},
        {0x5C74,
         {{0x5C76, 0x5C77}, {0x5C7A, 0x5C82}, {0x5C90, 0x5C93}, {0x5C9D, 0x5C9E}, {0x5CA7, 0x5CB9},
          {0x5CAB, 0x5CC0}, {0x5CAD, 0x5CBA}}},
        {0x5D3C,
         {{0x5D46, 0x5D47}, {0x5D4E, 0x5D5B}, {0x5D4F, 0x5D55}, {0x5D52, 0x5D53}, {0x5D6F, 0x5D73},
          {0x5D83, 0x5D84}, {0x5D8B, 0x5D8C}, {0x5D9A, 0x5D9B}}},
        {0x5FF8, {{0x6008, 0x603F}, {0x602D, 0x6036}, {0x6038, 0x6053}, {0x6040, 0x6043}, {0x6046, 0x6052}}},
        {0x605C, {{0x606F, 0x6095}, {0x6085, 0x60A6}, {0x609E, 0x609F, 0x60AE}}}};
    for (const auto& [first, groups] : equalRows)
        EXPECT_EQ(EqualRowGroups(BlockRows(first)), groups) << "block U+" << std::hex << std::uppercase << first;
    // Where the block only counts them: all pairs.
    for (const auto& [first, pairs] : std::map<std::uint32_t, std::size_t>{{0x5CD8, 14}, {0x5F30, 9}}) {
        const std::vector<CodePoints> groups = EqualRowGroups(BlockRows(first));
        EXPECT_EQ(groups.size(), pairs) << "block U+" << std::hex << std::uppercase << first;
        for (const CodePoints& group : groups) EXPECT_EQ(group.size(), 2u) << "U+" << std::hex << std::uppercase << group.front();
    }
}

}  // namespace
