// Rows of U+6570 to U+6A1F through the six lookups: the first and last row
// of every block and the rows of note (rows without a reading, stored Zhuyin
// other than the regular spelling of each kind, ü, extreme stroke counts,
// code points whose six strings are equal or differ only in some fields), so
// that a shifted, merged or mistyped row shows. The counts that the data is
// known to hold for the range are checked on the row file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "RowFiles.h"

namespace {

const std::vector<ExpectedRow> kRows = {
    // Block U+6570 to U+65D3
    {0x6570, {"shù", "Shù", "SHÙ", "ㄕㄨˋ", "13", "SHU4,13;"}},  // 数
    {0x6571, {"ái", "Ái", "ÁI", "ㄞˊ", "14", "AI2,14;"}},  // 敱
    {0x6573, {"ái", "Ái", "ÁI", "ㄞˊ", "14", "AI2,14;"}},  // 敳
    {0x6581, {"yì", "Yì", "YÌ", "ㄉㄨˋ", "17", "YI4,17;"}},  // 斁
    {0x6584, {"lí", "Lí", "LÍ", "ㄊㄞˊ", "19", "LI2,19;"}},  // 斄
    {0x6587, {"wén", "Wén", "WÉN", "ㄨㄣˊ", "4", "WEN2,04;"}},  // 文
    {0x6596, {"wěi", "Wěi", "WĚI", "ㄇㄣˊ", "24", "WEI3,24;"}},  // 斖
    {0x6597, {"dǒu", "Dǒu", "DǑU", "ㄉㄡˋ", "4", "DOU3,04;"}},  // 斗
    {0x65A2, {"tǒu", "Tǒu", "TǑU", "ㄊㄧㄠˇ", "15", "TOU3,15;"}},  // 斢
    {0x65A4, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣ", "4", "JIN1,04;"}},  // 斤
    {0x65B8, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "25", "ZHU2,25;"}},  // 斸
    {0x65B9, {"fāng", "Fāng", "FĀNG", "ㄈㄤ", "4", "FANG1,04;"}},  // 方
    {0x65BF, {"liú", "Liú", "LIÚ", "ㄧㄡˊ", "9", "LIU2,09;"}},  // 斿
    {0x65C5, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "10", "LV3,10;"}},  // 旅
    {0x65D3, {"shāo", "Shāo", "SHĀO", "ㄕㄠ", "13", "SHAO1,13;"}},  // 旓
    // Block U+65D4 to U+6637
    {0x65D4, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "12", "JIAN4,12;"}},  // 旔
    {0x65DC, {"zhān", "Zhān", "ZHĀN", "ㄓㄢ", "19", "ZHAN1,19;"}},  // 旜
    {0x65DD, {"kuài", "Kuài", "KUÀI", "ㄎㄨㄞˋ", "19", "KUAI4,19;"}},  // 旝
    {0x65DF, {"yú", "Yú", "YÚ", "ㄩˊ", "19", "YU2,19;"}},  // 旟
    {0x65E0, {"wú", "Wú", "WÚ", "ㄨˊ", "4", "WU2,04;"}},  // 无
    {0x65E1, {"jì", "Jì", "JÌ", "ㄐㄧˋ", "4", "JI4,04;"}},  // 旡
    {0x65E5, {"rì", "Rì", "RÌ", "ㄖˋ", "4", "RI4,04;"}},  // 日
    {0x65ED, {"xù", "Xù", "XÙ", "ㄒㄩˋ", "6", "XU4,06;"}},  // 旭
    {0x65F3, {"dì", "Dì", "DÌ", "ㄉㄧˊ", "7", "DI4,07;"}},  // 旳
    {0x65F4, {"xù", "Xù", "XÙ", "ㄒㄩ", "7", "XU4,07;"}},  // 旴
    {0x65FF, {"wù", "Wù", "WÙ", "ㄨˇ", "8", "WU4,08;"}},  // 旿
    {0x662F, {"shì", "Shì", "SHÌ", "ㄕˋ", "9", "SHI4,09;"}},  // 是
    {0x6630, {"shì", "Shì", "SHÌ", "ㄕˋ", "9", "SHI4,09;"}},  // 昰
    {0x6633, {"dié", "Dié", "DIÉ", "ㄧˋ", "9", "DIE2,09;"}},  // 昳
    {0x6637, {"wēn", "Wēn", "WĒN", "ㄨㄣ", "9", "WEN1,09;"}},  // 昷
    // Block U+6638 to U+669B
    {0x6638, {"dōng", "Dōng", "DŌNG", "ㄉㄨㄥ", "9", "DONG1,09;"}},  // 昸
    {0x6639, {"ǎi", "Ǎi", "ǍI", "ㄞˇ", "9", "AI3,09;"}},  // 昹
    {0x663F, {"kuàng", "Kuàng", "KUÀNG", "ㄎㄨㄤˋ", "9", "KUANG4,09;"}},  // 昿
    {0x6645, {"xuān", "Xuān", "XUĀN", "ㄒㄩㄢˇ", "10", "XUAN1,10;"}},  // 晅
    {0x6647, {"xù", "Xù", "XÙ", "ㄎㄨㄚ", "10", "XU4,10;"}},  // 晇
    {0x6649, {"jìn", "Jìn", "JÌN", "ㄐㄧㄣˋ", "10", "JIN4,10;"}},  // 晉
    {0x664B, {"jìn", "Jìn", "JÌN", "ㄐㄧㄣˋ", "10", "JIN4,10;"}},  // 晋
    {0x6655, {"yùn", "Yùn", "YÙN", "ㄩㄣ", "10", "YUN4,10;"}},  // 晕
    {0x6685, {"xuǎn", "Xuǎn", "XUǍN", "ㄍㄥˋ", "13", "XUAN3,13;"}},  // 暅
    {0x6688, {"yùn", "Yùn", "YÙN", "ㄩㄣ", "13", "YUN4,13;"}},  // 暈
    {0x668F, {"shǔ", "Shǔ", "SHǓ", "ㄉㄨˇ", "12", "SHU3,12;"}},  // 暏
    {0x6695, {"jiǎn", "Jiǎn", "JIǍN", "ㄐㄧㄢˊ", "13", "JIAN3,13;"}},  // 暕
    {0x669A, {"yáo", "Yáo", "YÁO", "ㄧㄠˊ", "14", "YAO2,14;"}},  // 暚
    {0x669B, {"suǒ", "Suǒ", "SUǑ", "ㄙㄨㄛˇ", "13", "SUO3,13;"}},  // 暛
    // Block U+669C to U+66FF
    {0x669C, {"pǔ", "Pǔ", "PǓ", "ㄆㄨˇ", "14", "PU3,14;"}},  // 暜
    {0x66A0, {"hào", "Hào", "HÀO", "ㄍㄠˇ", "14", "HAO4,14;"}},  // 暠
    {0x66AE, {"mù", "Mù", "MÙ", "ㄇㄨˋ", "14", "MU4,14;"}},  // 暮
    {0x66AF, {"mù", "Mù", "MÙ", "ㄇㄨˋ", "14", "MU4,14;"}},  // 暯
    {0x66DD, {"pù", "Pù", "PÙ", "ㄅㄠˋ", "19", "PU4,19;"}},  // 曝
    {0x66EF, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "25", "ZHU2,25;"}},  // 曯
    {0x66F0, {"yuē", "Yuē", "YUĒ", "ㄩㄝ", "4", "YUE1,04;"}},  // 曰
    {0x66F2, {"qū", "Qū", "QŪ", "ㄑㄩˇ", "6", "QU1,06;"}},  // 曲
    {0x66F4, {"gēng", "Gēng", "GĒNG", "ㄍㄥˋ", "7", "GENG1,07;"}},  // 更
    {0x66FB, {"shēng", "Shēng", "SHĒNG", "·ㄕㄥ", "10", "SHENG1,10;"}},  // 曻
    {0x66FD, {"zēng", "Zēng", "ZĒNG", "ㄘㄥˊ", "11", "ZENG1,11;"}},  // 曽
    {0x66FE, {"zēng", "Zēng", "ZĒNG", "ㄘㄥˊ", "12", "ZENG1,12;"}},  // 曾
    {0x66FF, {"tì", "Tì", "TÌ", "ㄊㄧˋ", "12", "TI4,12;"}},  // 替
    // Block U+6700 to U+6763
    {0x6700, {"zuì", "Zuì", "ZUÌ", "ㄗㄨㄟˋ", "12", "ZUI4,12;"}},  // 最
    {0x670C, {"fén", "Fén", "FÉN", "ㄅㄢ", "8", "FEN2,08;"}},  // 朌
    {0x6712, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "10", "NV4,10;"}},  // 朒
    {0x671D, {"zhāo", "Zhāo", "ZHĀO", "ㄔㄠˊ", "12", "ZHAO1,12;"}},  // 朝
    {0x6725, {"láo", "Láo", "LÁO", "·ㄌㄠ", "16", "LAO2,16;"}},  // 朥
    {0x6729, {"pìn", "Pìn", "PÌN", "·ㄆㄧㄣ", "4", "PIN4,04;"}},  // 朩
    {0x6730, {"none", "None", "NONE", ".ㄋㄨㄥ", "5", "NONE5,05;"}},  // 朰
    {0x6735, {"duǒ", "Duǒ", "DUǑ", "ㄉㄨㄛˇ", "6", "DUO3,06;"}},  // 朵
    {0x6736, {"duǒ", "Duǒ", "DUǑ", "ㄉㄨㄛˇ", "6", "DUO3,06;"}},  // 朶
    {0x6741, {"rù", "Rù", "RÙ", "·ㄖㄨ", "6", "RU4,06;"}},  // 杁
    {0x6748, {"chā", "Chā", "CHĀ", "ㄔㄚˋ", "7", "CHA1,07;"}},  // 杈
    {0x6749, {"shā", "Shā", "SHĀ", "ㄕㄢ", "7", "SHA1,07;"}},  // 杉
    {0x6752, {"rèn", "Rèn", "RÈN", "ㄦˊ", "7", "REN4,07;"}},  // 杒
    {0x6753, {"sháo", "Sháo", "SHÁO", "ㄅㄧㄠ", "7", "SHAO2,07;"}},  // 杓
    {0x675D, {"yí", "Yí", "YÍ", "ㄉㄨㄛˋ", "7", "YI2,07;"}},  // 杝
    {0x6763, {"mián", "Mián", "MIÁN", "ㄇㄧㄢˊ", "7", "MIAN2,07;"}},  // 杣
    // Block U+6764 to U+67C7
    {0x6764, {"wàn", "Wàn", "WÀN", "·ㄨㄢ", "7", "WAN4,07;"}},  // 杤
    {0x6766, {"jiǔ", "Jiǔ", "JIǓ", "·ㄐㄧㄡ", "7", "JIU3,07;"}},  // 杦
    {0x676C, {"yuán", "Yuán", "YUÁN", "ㄨㄢˊ", "8", "YUAN2,08;"}},  // 杬
    {0x6778, {"shū", "Shū", "SHŪ", "ㄉㄨㄟˋ", "8", "SHU1,08;"}},  // 杸
    {0x677B, {"niǔ", "Niǔ", "NIǓ", "ㄔㄡˇ", "8", "NIU3,08;"}},  // 杻
    {0x677E, {"sōng", "Sōng", "SŌNG", "ㄙㄨㄥ", "8", "SONG1,08;"}},  // 松
    {0x6780, {"sōng", "Sōng", "SŌNG", "ㄙㄨㄥ", "8", "SONG1,08;"}},  // 枀
    {0x6781, {"jí", "Jí", "JÍ", "ㄐㄧˊ", "7", "JI2,07;"}},  // 极
    {0x6793, {"dōu", "Dōu", "DŌU", "ㄉㄡˇ", "8", "DOU1,08;"}},  // 枓
    {0x6796, {"yǎo", "Yǎo", "YǍO", "ㄧㄠ", "8", "YAO3,08;"}},  // 枖
    {0x67A9, {"sōng", "Sōng", "SŌNG", "ㄙㄨㄥ", "8", "SONG1,08;"}},  // 枩
    {0x67B1, {"sì", "Sì", "SÌ", "ㄊㄞˊ", "9", "SI4,09;"}},  // 枱
    {0x67B8, {"jǔ", "Jǔ", "JǓ", "ㄍㄡˇ", "9", "JU3,09;"}},  // 枸
    {0x67BC, {"yè", "Yè", "YÈ", "ㄧㄝˋ", "9", "YE4,09;"}},  // 枼
    {0x67BD, {"yè", "Yè", "YÈ", "ㄧㄝˋ", "10", "YE4,10;"}},  // 枽
    {0x67C1, {"tuó", "Tuó", "TUÓ", "ㄉㄨㄛˋ", "9", "TUO2,09;"}},  // 柁
    {0x67C2, {"yí", "Yí", "YÍ", "ㄉㄨㄛˋ", "9", "YI2,09;"}},  // 柂
    {0x67C5, {"nǐ", "Nǐ", "NǏ", "ㄔˋ", "9", "NI3,09;"}},  // 柅
    {0x67C7, {"hé", "Hé", "HÉ", "ㄏㄜˊ", "9", "HE2,09;"}},  // 柇
    // Block U+67C8 to U+682B
    {0x67C8, {"pán", "Pán", "PÁN", "ㄅㄢˋ", "9", "PAN2,09;"}},  // 柈
    {0x67C9, {"fán", "Fán", "FÁN", "ㄈㄢˊ", "8", "FAN2,08;"}},  // 柉
    {0x67DE, {"zuò", "Zuò", "ZUÒ", "ㄓㄚˋ", "9", "ZUO4,09;"}},  // 柞
    {0x67E1, {"yǒng", "Yǒng", "YǑNG", "ㄩㄥˇ", "10", "YONG3,10;"}},  // 柡
    {0x67E5, {"chá", "Chá", "CHÁ", "ㄔㄚˊ", "9", "CHA2,09;"}},  // 查
    {0x67F5, {"shān", "Shān", "SHĀN", "ㄓㄚˋ", "9", "SHAN1,09;"}},  // 柵
    {0x67FB, {"chá", "Chá", "CHÁ", "ㄔㄚˊ", "9", "CHA2,09;"}},  // 査
    {0x6805, {"zhà", "Zhà", "ZHÀ", "ㄓㄚˋ", "9", "ZHA4,09;"}},  // 栅
    {0x6806, {"zǎo", "Zǎo", "ZǍO", "·ㄗㄠ", "9", "ZAO3,09;"}},  // 栆
    {0x6810, {"yǒng", "Yǒng", "YǑNG", "ㄩㄥˇ", "9", "YONG3,09;"}},  // 栐
    {0x682B, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "10", "JIAN4,10;"}},  // 栫
    // Block U+682C to U+688F
    {0x682C, {"zuì", "Zuì", "ZUÌ", "ㄗㄨㄟˋ", "10", "ZUI4,10;"}},  // 栬
    {0x6840, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "10", "JIE2,10;"}},  // 桀
    {0x6842, {"guì", "Guì", "GUÌ", "ㄍㄨㄟˋ", "10", "GUI4,10;"}},  // 桂
    {0x6844, {"guāng", "Guāng", "GUĀNG", "ㄍㄨㄤˋ", "10", "GUANG1,10;"}},  // 桄
    {0x684F, {"qióng", "Qióng", "QIÓNG", "ㄑㄩㄥˊ", "9", "QIONG2,09;"}},  // 桏
    {0x6854, {"jié", "Jié", "JIÉ", "ㄐㄩˊ", "10", "JIE2,10;"}},  // 桔
    {0x6859, {"yú", "Yú", "YÚ", "ㄇㄡˊ", "10", "YU2,10;"}},  // 桙
    {0x685B, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},  // 桛
    {0x685C, {"yīng", "Yīng", "YĪNG", "·ㄧㄥ", "10", "YING1,10;"}},  // 桜
    {0x685D, {"jié", "Jié", "JIÉ", "·ㄐㄧㄝ", "10", "JIE2,10;"}},  // 桝
    {0x6867, {"guì", "Guì", "GUÌ", "ㄍㄨㄟˋ", "10", "GUI4,10;"}},  // 桧
    {0x6872, {"bó", "Bó", "BÓ", "·ㄆㄛ", "11", "BO2,11;"}},  // 桲
    {0x6875, {"ruí", "Ruí", "RUÍ", "ㄖㄨㄟˇ", "11", "RUI2,11;"}},  // 桵
    {0x688F, {"gù", "Gù", "GÙ", "ㄍㄨˋ", "11", "GU4,11;"}},  // 梏
    // Block U+6890 to U+68F3
    {0x6890, {"bì", "Bì", "BÌ", "ㄅㄧˋ", "11", "BI4,11;"}},  // 梐
    {0x6895, {"rèn", "Rèn", "RÈN", "ㄦˊ", "11", "REN4,11;"}},  // 梕
    {0x68A0, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "10", "LV3,10;"}},  // 梠
    {0x68A3, {"chén", "Chén", "CHÉN", "ㄘㄣˊ", "11", "CHEN2,11;"}},  // 梣
    {0x68A8, {"lí", "Lí", "LÍ", "ㄌㄧˊ", "11", "LI2,11;"}},  // 梨
    {0x68A9, {"sì", "Sì", "SÌ", "ㄌㄧˊ", "11", "SI4,11;"}},  // 梩
    {0x68BA, {"xià", "Xià", "XIÀ", "·ㄒㄧㄚ", "11", "XIA4,11;"}},  // 梺
    {0x68BC, {"chóu", "Chóu", "CHÓU", "ㄊㄠˊ", "11", "CHOU2,11;"}},  // 梼
    {0x68D2, {"bàng", "Bàng", "BÀNG", "ㄅㄤˋ", "12", "BANG4,12;"}},  // 棒
    {0x68D3, {"bàng", "Bàng", "BÀNG", "ㄅㄟˋ", "12", "BANG4,12;"}},  // 棓
    {0x68DB, {"yù", "Yù", "YÙ", "ㄩˋ", "12", "YU4,12;"}},  // 棛
    {0x68DC, {"yù", "Yù", "YÙ", "ㄩˋ", "12", "YU4,12;"}},  // 棜
    {0x68EB, {"yù", "Yù", "YÙ", "ㄩˋ", "12", "YU4,12;"}},  // 棫
    {0x68EF, {"rěn", "Rěn", "RĚN", "ㄕㄣ", "12", "REN3,12;"}},  // 棯
    {0x68F3, {"zhuō", "Zhuō", "ZHUŌ", "ㄓㄨㄛ", "12", "ZHUO1,12;"}},  // 棳
    // Block U+68F4 to U+6957
    {0x68F4, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "12", "FU2,12;"}},  // 棴
    {0x68F7, {"zōu", "Zōu", "ZŌU", "ㄗㄡ", "12", "ZOU1,12;"}},  // 棷
    {0x68F8, {"zōu", "Zōu", "ZŌU", "ㄗㄡ", "12", "ZOU1,12;"}},  // 棸
    {0x690A, {"zú", "Zú", "ZÚ", "ㄘㄨㄟˋ", "12", "ZU2,12;"}},  // 椊
    {0x690E, {"zhuī", "Zhuī", "ZHUĪ", "ㄔㄨㄟˊ", "12", "ZHUI1,12;"}},  // 椎
    {0x6919, {"chāng", "Chāng", "CHĀNG", "·ㄔㄤ", "12", "CHANG1,12;"}},  // 椙
    {0x691A, {"mēn", "Mēn", "MĒN", "·ㄇㄣ", "12", "MEN1,12;"}},  // 椚
    {0x691B, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "11", "HUA1,11;"}},  // 椛
    {0x6921, {"dào", "Dào", "DÀO", "·ㄉㄠ", "12", "DAO4,12;"}},  // 椡
    {0x6923, {"diǎn", "Diǎn", "DIǍN", "·ㄉㄧㄢ", "12", "DIAN3,12;"}},  // 椣
    {0x6928, {"fǔ", "Fǔ", "FǓ", "·ㄈㄨ", "12", "FU3,12;"}},  // 椨
    {0x6929, {"gēng", "Gēng", "GĒNG", "·ㄍㄥ", "12", "GENG1,12;"}},  // 椩
    {0x6935, {"jiǎ", "Jiǎ", "JIǍ", "ㄐㄧㄚ", "13", "JIA3,13;"}},  // 椵
    {0x6939, {"zhēn", "Zhēn", "ZHĒN", "ㄕㄣˋ", "13", "ZHEN1,13;"}},  // 椹
    {0x6944, {"piān", "Piān", "PIĀN", "ㄆㄧㄢˊ", "13", "PIAN1,13;"}},  // 楄
    {0x6957, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "12", "JIAN4,12;"}},  // 楗
    // Block U+6958 to U+69BB
    {0x6958, {"mù", "Mù", "MÙ", "ㄇㄨˋ", "13", "MU4,13;"}},  // 楘
    {0x695B, {"kǔ", "Kǔ", "KǓ", "ㄎㄨˇ", "12", "KU3,12;"}},  // 楛
    {0x695F, {"tíng", "Tíng", "TÍNG", "ㄊㄧㄥˊ", "13", "TING2,13;"}},  // 楟
    {0x6964, {"sǒng", "Sǒng", "SǑNG", "ㄘㄨㄥ", "13", "SONG3,13;"}},  // 楤
    {0x6965, {"xuàn", "Xuàn", "XUÀN", "ㄒㄩㄢˋ", "13", "XUAN4,13;"}},  // 楥
    {0x6966, {"xuàn", "Xuàn", "XUÀN", "ㄒㄩㄢˋ", "13", "XUAN4,13;"}},  // 楦
    {0x696C, {"jiē", "Jiē", "JIĒ", "ㄐㄧㄝˊ", "13", "JIE1,13;"}},  // 楬
    {0x696F, {"shǔn", "Shǔn", "SHǓN", "ㄉㄨㄣˋ", "13", "SHUN3,13;"}},  // 楯
    {0x6988, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "13", "LV2,13;"}},  // 榈
    {0x698A, {"shén", "Shén", "SHÉN", "·ㄕㄣ", "13", "SHEN2,13;"}},  // 榊
    {0x69B3, {"tíng", "Tíng", "TÍNG", "ㄊㄧㄥˊ", "13", "TING2,13;"}},  // 榳
    {0x69BB, {"tà", "Tà", "TÀ", "ㄊㄚˋ", "14", "TA4,14;"}},  // 榻
    // Block U+69BC to U+6A1F
    {0x69BC, {"kē", "Kē", "KĒ", "ㄎㄜ", "14", "KE1,14;"}},  // 榼
    {0x69BE, {"gù", "Gù", "GÙ", "ㄍㄨˇ", "13", "GU4,13;"}},  // 榾
    {0x69C0, {"gǎo", "Gǎo", "GǍO", "ㄍㄠˇ", "14", "GAO3,14;"}},  // 槀
    {0x69C1, {"gǎo", "Gǎo", "GǍO", "ㄍㄠˇ", "14", "GAO3,14;"}},  // 槁
    {0x69DB, {"jiàn", "Jiàn", "JIÀN", "ㄎㄢˇ", "14", "JIAN4,14;"}},  // 槛
    {0x69DD, {"dǎo", "Dǎo", "DǍO", "·ㄉㄠ", "14", "DAO3,14;"}},  // 槝
    {0x6A00, {"dī", "Dī", "DĪ", "ㄉㄧˊ", "15", "DI1,15;"}},  // 樀
    {0x6A1F, {"zhāng", "Zhāng", "ZHĀNG", "ㄓㄤ", "15", "ZHANG1,15;"}},  // 樟
};

TEST(Readings6570, RowsOfNoteThroughLookups) { ExpectRowsThroughLookups(kRows); }

TEST(Readings6570, CountsOfTheRange) {
    const RowStats s = StatsOf(FileRows(0x6570, 0x6A1F));
    // Twelve blocks of 100 code points, 7,200 strings.
    EXPECT_EQ(s.rows, 1200u);
    ExpectFullBlocks(0x6570, 0x6A1F);
    // The two code points without a reading.
    EXPECT_EQ(s.withoutReading, (std::vector<std::uint32_t>{0x6730, 0x685B}));
    // Stored Zhuyin other than the regular spelling: 84 rows.
    EXPECT_EQ(s.departures.size(), 84u);

    // Per block: the stroke extremes where known (0: not known) and the rows
    // whose stored Zhuyin is not the regular spelling.
    struct Block {
        std::uint32_t first;
        int fewest;
        int most;
        std::vector<std::uint32_t> departures;
    };
    const Block blocks[] = {
        {0x6570, 4, 25, {0x6581, 0x6584, 0x6596, 0x6597, 0x65A2, 0x65BF}},
        {0x65D4, 4, 19, {0x65F3, 0x65F4, 0x65FF, 0x6633}},
        {0x6638, 9, 14, {0x6645, 0x6647, 0x6655, 0x6685, 0x6688, 0x668F, 0x6695}},
        {0x669C, 4, 25, {0x66A0, 0x66DD, 0x66F2, 0x66F4, 0x66FB, 0x66FD, 0x66FE}},
        {0x6700, 4, 0, {0x670C, 0x671D, 0x6725, 0x6729, 0x6741, 0x6748, 0x6749, 0x6752, 0x6753, 0x675D}},
        {0x6764, 0, 10,
         {0x6764, 0x6766, 0x676C, 0x6778, 0x677B, 0x6793, 0x6796, 0x67B1, 0x67B8, 0x67C1, 0x67C2, 0x67C5}},
        {0x67C8, 8, 10, {0x67C8, 0x67DE, 0x67F5, 0x6806}},
        {0x682C, 9, 0, {0x6844, 0x6854, 0x6859, 0x685C, 0x685D, 0x6872, 0x6875}},
        {0x6890, 0, 0, {0x6895, 0x68A3, 0x68A9, 0x68BA, 0x68BC, 0x68D3, 0x68EF}},
        {0x68F4, 11, 13,
         {0x690A, 0x690E, 0x6919, 0x691A, 0x691B, 0x6921, 0x6923, 0x6928, 0x6929, 0x6935, 0x6939, 0x6944}},
        {0x6958, 12, 14, {0x6964, 0x696C, 0x696F, 0x698A}},
        {0x69BC, 13, 15, {0x69BE, 0x69DB, 0x69DD, 0x6A00}},
    };
    for (const Block& block : blocks) {
        const RowStats b = StatsOf(BlockRows(block.first));
        if (block.fewest != 0) {
            EXPECT_EQ(b.MinStrokes(), block.fewest) << std::hex << block.first;
        }
        if (block.most != 0) {
            EXPECT_EQ(b.MaxStrokes(), block.most) << std::hex << block.first;
        }
        EXPECT_EQ(b.departures, block.departures) << std::hex << block.first;
    }
    // The rows at some of these extremes.
    EXPECT_EQ(WithStrokes(BlockRows(0x6570), 4), (std::vector<std::uint32_t>{0x6587, 0x6597, 0x65A4, 0x65B9}));
    EXPECT_EQ(WithStrokes(BlockRows(0x6570), 25), (std::vector<std::uint32_t>{0x65B8}));
    EXPECT_EQ(WithStrokes(BlockRows(0x65D4), 4), (std::vector<std::uint32_t>{0x65E0, 0x65E1, 0x65E5}));
    EXPECT_EQ(WithStrokes(BlockRows(0x65D4), 19), (std::vector<std::uint32_t>{0x65DC, 0x65DD, 0x65DF}));
    EXPECT_EQ(WithStrokes(BlockRows(0x6638), 9),
              (std::vector<std::uint32_t>{0x6638, 0x6639, 0x663A, 0x663B, 0x663C, 0x663D, 0x663E, 0x663F}));
    EXPECT_EQ(WithStrokes(BlockRows(0x6638), 14), (std::vector<std::uint32_t>{0x669A}));
    EXPECT_EQ(WithStrokes(BlockRows(0x669C), 4), (std::vector<std::uint32_t>{0x66F0}));
    EXPECT_EQ(WithStrokes(BlockRows(0x669C), 25), (std::vector<std::uint32_t>{0x66EF}));
    // Three rows of four strokes, U+6729 among them.
    const std::vector<std::uint32_t> fewest6700 = WithStrokes(BlockRows(0x6700), 4);
    EXPECT_EQ(fewest6700.size(), 3u);
    EXPECT_NE(std::find(fewest6700.begin(), fewest6700.end(), 0x6729u), fewest6700.end());

    // The one row with ü in each of these blocks.
    const std::pair<std::uint32_t, std::uint32_t> umlaut[] = {
        {0x6570, 0x65C5}, {0x6700, 0x6712}, {0x6890, 0x68A0}, {0x6958, 0x6988}};
    for (const auto& [first, row] : umlaut) {
        const RowStats b = StatsOf(BlockRows(first));
        EXPECT_EQ(b.withUmlaut, (std::vector<std::uint32_t>{row})) << std::hex << first;
    }

    // U+6958 to U+69BB holds exactly eight pairs of equal rows.
    EXPECT_EQ(EqualRowGroups(BlockRows(0x6958)),
              (std::vector<std::vector<std::uint32_t>>{{0x695F, 0x69B3},
                                                       {0x6961, 0x6986},
                                                       {0x6963, 0x6973},
                                                       {0x6965, 0x6966},
                                                       {0x6989, 0x6998},
                                                       {0x698D, 0x69AD},
                                                       {0x6995, 0x69AE},
                                                       {0x699E, 0x69AC}}));
}

}  // namespace
