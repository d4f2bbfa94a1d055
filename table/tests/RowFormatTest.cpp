// The row format holds in every row of every row file: the rows run from
// U+4E00 to U+9FA5 without gaps, no string is empty, and the capitalized, upper-case
// and key strings follow from kPinyin and kStrokeCount, except the rows that
// store otherwise.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PinyinRules.h"
#include "RowFiles.h"

namespace {

TEST(RowFormat, RowsRunFromU4E00ToU9FA5WithoutGap) {
    const auto& rows = AllFileRows();
    ASSERT_EQ(rows.size(), 20902u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].codePoint, 0x4E00u + i);
        EXPECT_EQ(DecodeUtf8(rows[i].character), std::u32string(1, rows[i].codePoint));
    }
    EXPECT_EQ(rows.front().codePoint, 0x4E00u);
    EXPECT_EQ(rows.back().codePoint, 0x9FA5u);
}

TEST(RowFormat, FieldsFollowFromPinyinAndStrokeCount) {
    // The one row whose key does not follow: "ne" with 8 strokes.
    const std::map<std::uint32_t, std::string> storedKeys = {{0x5462, "NI2,08;"}};
    for (const FileRow& row : AllFileRows()) {
        SCOPED_TRACE(row.character + " " + row.fields[0]);
        for (const std::string& field : row.fields) EXPECT_FALSE(field.empty());
        const std::u32string pinyin = DecodeUtf8(row.fields[0]);
        const std::string& strokes = row.fields[4];
        ASSERT_TRUE(!strokes.empty() && strokes.size() <= 2 && strokes[0] != '0' &&
                    strokes.find_first_not_of("0123456789") == std::string::npos)
            << strokes;
        EXPECT_TRUE(pinyin::Split(pinyin).valid) << row.fields[0];
        EXPECT_EQ(DecodeUtf8(row.fields[1]), pinyin::Capitalized(pinyin));
        EXPECT_EQ(DecodeUtf8(row.fields[2]), pinyin::Upper(pinyin));
        const auto stored = storedKeys.find(row.codePoint);
        EXPECT_EQ(row.fields[5], stored == storedKeys.end() ? pinyin::ReadingKey(pinyin, strokes) : stored->second);
        if (pinyin == U"none") {
            EXPECT_EQ(row.fields[3], ".ㄋㄨㄥ");
        }
    }
}

}  // namespace
