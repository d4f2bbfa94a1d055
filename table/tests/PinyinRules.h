// The rules of the row format, written out independently of the data so
// that tests can check the rows against them.
#pragma once

#include <string>

namespace pinyin {

struct Syllable {
    std::u32string toneless;  // lower case, ü kept
    int tone;                 // 1 to 4; 5 without a mark
    bool valid;               // false if kPinyin holds a character outside its repertoire
};

Syllable Split(const std::u32string& pinyin);
// kPinyinUpper: every character in upper case, marks kept.
std::u32string Upper(const std::u32string& pinyin);
// kPinyinCapitalized: the first character in upper case.
std::u32string Capitalized(const std::u32string& pinyin);
// kReadingKey from kPinyin and kStrokeCount.
std::string ReadingKey(const std::u32string& pinyin, const std::string& strokes);
// The regular Zhuyin spelling; empty if the syllable has none.
std::u32string RegularZhuyin(const std::u32string& pinyin);

}  // namespace pinyin
