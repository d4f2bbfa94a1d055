// The row format holds in every row of every row file: the table starts at
// U+4E00 without gaps, no string is empty, and the capitalized, upper-case
// and key strings follow from kPinyin and kStrokeCount, except the rows that
// store otherwise.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "RowFiles.h"
#include "Utf8.h"

namespace {

std::u32string Decode(const std::string& text) {
    std::u32string out;
    std::size_t offset = 0;
    EXPECT_TRUE(utf8::Decode(text, out, offset)) << text;
    return out;
}

// Lower-case letters of kPinyin: upper-case form, toneless letter, tone.
struct Letter {
    char32_t upper;
    char32_t toneless;
    int tone;
};

const std::map<char32_t, Letter>& Letters() {
    static const std::map<char32_t, Letter> letters = [] {
        std::map<char32_t, Letter> m;
        for (char32_t c = U'a'; c <= U'z'; ++c)
            if (c != U'v') m[c] = {static_cast<char32_t>(c - 32), c, 5};
        const struct {
            char32_t lower, upper, base;
            int tone;
        } marked[] = {
            {U'ā', U'Ā', U'a', 1}, {U'á', U'Á', U'a', 2}, {U'ǎ', U'Ǎ', U'a', 3}, {U'à', U'À', U'a', 4},
            {U'ē', U'Ē', U'e', 1}, {U'é', U'É', U'e', 2}, {U'ě', U'Ě', U'e', 3}, {U'è', U'È', U'e', 4},
            {U'ī', U'Ī', U'i', 1}, {U'í', U'Í', U'i', 2}, {U'ǐ', U'Ǐ', U'i', 3}, {U'ì', U'Ì', U'i', 4},
            {U'ō', U'Ō', U'o', 1}, {U'ó', U'Ó', U'o', 2}, {U'ǒ', U'Ǒ', U'o', 3}, {U'ò', U'Ò', U'o', 4},
            {U'ū', U'Ū', U'u', 1}, {U'ú', U'Ú', U'u', 2}, {U'ǔ', U'Ǔ', U'u', 3}, {U'ù', U'Ù', U'u', 4},
            {U'ü', U'Ü', U'ü', 5}, {U'ǘ', U'Ǘ', U'ü', 2}, {U'ǚ', U'Ǚ', U'ü', 3}, {U'ǜ', U'Ǜ', U'ü', 4},
            {U'ň', U'Ň', U'n', 3},
        };
        for (const auto& l : marked) m[l.lower] = {l.upper, l.base, l.tone};
        return m;
    }();
    return letters;
}

struct Derived {
    std::u32string capitalized, upper;
    std::string key;
};

Derived Derive(const std::u32string& pinyin, const std::string& strokes) {
    Derived d;
    std::string syllable;
    int tone = 5;
    for (char32_t c : pinyin) {
        const auto it = Letters().find(c);
        if (it == Letters().end()) {
            ADD_FAILURE() << "kPinyin holds U+" << std::hex << static_cast<unsigned>(c);
            return d;
        }
        d.upper += it->second.upper;
        if (it->second.tone != 5) tone = it->second.tone;
        syllable += it->second.toneless == U'ü' ? 'V' : static_cast<char>(it->second.toneless - 32);
    }
    d.capitalized = pinyin;
    if (!pinyin.empty()) d.capitalized[0] = d.upper[0];
    d.key = syllable;
    d.key += std::to_string(tone);
    d.key += strokes.size() == 1 ? ",0" : ",";
    d.key += strokes;
    d.key += ';';
    return d;
}

TEST(RowFormat, RowsRunFromU4E00WithoutGap) {
    const auto& rows = AllFileRows();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].codePoint, 0x4E00u + i);
        EXPECT_EQ(Decode(rows[i].character), std::u32string(1, rows[i].codePoint));
    }
    EXPECT_LE(rows.back().codePoint, 0x9FA5u);
}

TEST(RowFormat, FieldsFollowFromPinyinAndStrokeCount) {
    // The one row whose key does not follow: "ne" with 8 strokes.
    const std::map<std::uint32_t, std::string> storedKeys = {{0x5462, "NI2,08;"}};
    for (const FileRow& row : AllFileRows()) {
        SCOPED_TRACE("U+" + row.fields[0] + " " + row.character);
        for (const std::string& field : row.fields) EXPECT_FALSE(field.empty());
        const std::u32string pinyin = Decode(row.fields[0]);
        const std::string& strokes = row.fields[4];
        ASSERT_TRUE(!strokes.empty() && strokes.size() <= 2 && strokes[0] != '0' &&
                    strokes.find_first_not_of("0123456789") == std::string::npos)
            << strokes;
        const Derived d = Derive(pinyin, strokes);
        EXPECT_EQ(Decode(row.fields[1]), d.capitalized);
        EXPECT_EQ(Decode(row.fields[2]), d.upper);
        const auto stored = storedKeys.find(row.codePoint);
        EXPECT_EQ(row.fields[5], stored == storedKeys.end() ? d.key : stored->second);
        if (pinyin == U"none") {
            EXPECT_EQ(row.fields[3], ".ㄋㄨㄥ");
        }
    }
}

}  // namespace
