/*
 * Reads the tab-separated row files of the table directory into rows, checks a once-built
 * Rubydata's six lookups against expected rows, and derives the slices, counts and groupings the
 * range tests pin. AllFileRows parses the files once per process, and FileRows, BlockRows and the
 * statistics helpers filter copies of that cached vector. StatsOf and DeparturesByKind judge each
 * kPinyin and kZhuyin through pinyin::Split and pinyin::RegularZhuyin.
 */
#include "RowFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "PinyinRules.h"
#include "Rubydata.h"
#include "Utf8.h"

namespace {

// Takes only files named "readings-*.tsv" and sorts their paths, so rows come in file-name order,
// then line order. The first line of each file is skipped as the header. A line that does not
// split into exactly 8 tab-separated columns throws, naming the file and the line.
std::vector<FileRow> ReadAll() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(PHONARI_TABLE_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("readings-", 0) == 0 && entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<FileRow> rows;
    for (const auto& path : files) {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line)) {
            std::vector<std::string> columns;
            std::size_t start = 0, tab;
            while ((tab = line.find('\t', start)) != std::string::npos) {
                columns.push_back(line.substr(start, tab - start));
                start = tab + 1;
            }
            columns.push_back(line.substr(start));
            if (columns.size() != 8) throw std::runtime_error(path.string() + ": bad row " + line);
            // "U+4E00" loses its "U+" and parses as hex, giving 0x4E00; column 1 is the character,
            // and columns 2 to 7 become the six fields.
            FileRow row{static_cast<std::uint32_t>(std::stoul(columns[0].substr(2), nullptr, 16)), columns[1], {}};
            std::copy(columns.begin() + 2, columns.end(), row.fields.begin());
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace

// Built on the first call and released at exit through DestroyRubydata, because CreateRubydata
// hands back an IPMUnknown that is cast to Rubydata here.
const Rubydata& SharedRubydata() {
    struct Destroy {
        void operator()(IPMUnknown* object) const noexcept { DestroyRubydata(object); }
    };
    static const std::unique_ptr<IPMUnknown, Destroy> object(CreateRubydata(nullptr));
    return *static_cast<const Rubydata*>(object.get());
}

const std::vector<FileRow>& AllFileRows() {
    static const std::vector<FileRow> rows = ReadAll();
    return rows;
}

std::vector<FileRow> FileRows(std::uint32_t first, std::uint32_t last) {
    std::vector<FileRow> rows;
    for (const FileRow& row : AllFileRows())
        if (row.codePoint >= first && row.codePoint <= last) rows.push_back(row);
    return rows;
}

// Inclusive range, so 0x9900 covers 0x9900 to 0x9963.
std::vector<FileRow> BlockRows(std::uint32_t first) { return FileRows(first, first + 99); }

void ExpectFullBlocks(std::uint32_t first, std::uint32_t last) {
    // Steps by 100 while first <= last, so last should be a block start: 0x9900 to 0x9D4C checks
    // twelve blocks.
    for (; first <= last; first += 100) EXPECT_EQ(BlockRows(first).size(), 100u) << std::hex << first;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    std::size_t errorOffset = 0;
    // An invalid text fails the test, naming the text, but the caller still gets a string.
    EXPECT_TRUE(utf8::Decode(text, out, errorOffset)) << text;
    return out;
}

std::u32string ZhuyinLetters(std::u32string zhuyin) {
    // The first tone has no mark, so "·ㄒㄧㄡ" and "ㄒㄧㄡ" both yield "ㄒㄧㄡ".
    std::erase_if(zhuyin, [](char32_t c) { return c == U'·' || c == U'ˊ' || c == U'ˇ' || c == U'ˋ'; });
    return zhuyin;
}

void ExpectRowsThroughLookups(const std::vector<ExpectedRow>& rows) {
    const Rubydata& data = SharedRubydata();
    for (const ExpectedRow& row : rows) {
        const CodePoint c = row.codePoint;
        const WideString got[6] = {data.GetPinyin(c),  data.GetPinyinCapitalized(c), data.GetPinyinUpper(c),
                                   data.GetZhuyin(c),  data.GetStrokeCount(c),       data.GetReadingKey(c)};
        for (int f = 0; f < 6; ++f)
            EXPECT_EQ(got[f].ToUTF8(), row.fields[f]) << "U+" << std::hex << std::uppercase << c << " field " << f;
    }
}

RowStats StatsOf(const std::vector<FileRow>& rows) {
    RowStats stats;
    for (const FileRow& row : rows) {
        ++stats.rows;
        const std::u32string text = DecodeUtf8(row.fields[0]), zhuyin = DecodeUtf8(row.fields[3]);
        // Stroke counts and middle dots are counted before the "none" check, so rows without a
        // reading count too.
        ++stats.strokes[std::stoi(row.fields[4])];
        if (zhuyin.find(U'·') != std::u32string::npos) stats.middleDot.push_back(row.codePoint);
        if (text == U"none") {
            stats.withoutReading.push_back(row.codePoint);
            continue;
        }
        const pinyin::Syllable syllable = pinyin::Split(text);
        ++stats.tones[syllable.tone];
        if (syllable.tone == 5) stats.neutralTone.push_back(row.codePoint);
        if (syllable.toneless.find(U'ü') != std::u32string::npos) stats.withUmlaut.push_back(row.codePoint);
        // Compares marks as well as letters: U+993E "liù" stored as "ㄌㄧㄡˊ" departs.
        if (pinyin::RegularZhuyin(text) != zhuyin) stats.departures.push_back(row.codePoint);
    }
    return stats;
}

int RowStats::OneDigitStrokes() const {
    int rows = 0;
    // Strokes {3: 2, 13: 5} give 2.
    for (const auto& [count, rowsWithCount] : strokes) rows += count < 10 ? rowsWithCount : 0;
    return rows;
}

std::vector<std::uint32_t> WithStrokes(const std::vector<FileRow>& rows, int strokes) {
    std::vector<std::uint32_t> found;
    for (const FileRow& row : rows)
        if (std::stoi(row.fields[4]) == strokes) found.push_back(row.codePoint);
    return found;
}

std::vector<std::vector<std::uint32_t>> EqualRowGroups(const std::vector<FileRow>& rows) {
    std::map<std::array<std::string, 6>, std::vector<std::uint32_t>> byFields;
    // The key is the six strings only, so different characters with the same reading share a
    // group.
    for (const FileRow& row : rows) byFields[row.fields].push_back(row.codePoint);
    std::vector<std::vector<std::uint32_t>> groups;
    for (const auto& [fields, codePoints] : byFields)
        if (codePoints.size() > 1) groups.push_back(codePoints);
    // Each group is already in row order, and sorting the vectors lexicographically orders them by
    // first code point.
    std::sort(groups.begin(), groups.end());
    return groups;
}

Departures DeparturesByKind(const std::vector<FileRow>& rows) {
    Departures kinds;
    for (const FileRow& row : rows) {
        if (row.fields[0] == "none") continue;
        const std::u32string stored = DecodeUtf8(row.fields[3]);
        const std::u32string regular = pinyin::RegularZhuyin(DecodeUtf8(row.fields[0]));
        if (stored == regular) continue;
        // Letters are checked first, so a different syllable lands in anotherSyllable even when it
        // is also dotted. U+9942 "wēn" stored as "·ㄨㄣ" has the same letters and a leading dot, so
        // it goes to neutralDot; U+993E goes to anotherTone.
        if (ZhuyinLetters(stored) != ZhuyinLetters(regular))
            kinds.anotherSyllable.push_back(row.codePoint);
        else if (stored.front() == U'·')
            kinds.neutralDot.push_back(row.codePoint);
        else
            kinds.anotherTone.push_back(row.codePoint);
    }
    return kinds;
}
