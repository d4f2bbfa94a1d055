// Reading rows for tests: the row files of table/, and rows expected
// through the lookups of a constructed Rubydata.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A row as UTF-8 text: the six strings in ReadingField order.
struct ExpectedRow {
    std::uint32_t codePoint;
    std::array<const char*, 6> fields;
};

struct FileRow {
    std::uint32_t codePoint;
    std::string character;
    std::array<std::string, 6> fields;
};

// The rows of all row files of table/, in code point order.
const std::vector<FileRow>& AllFileRows();
// The rows of the files whose code points fall within [first, last].
std::vector<FileRow> FileRows(std::uint32_t first, std::uint32_t last);
// The rows of the block of 100 code points that starts at first.
std::vector<FileRow> BlockRows(std::uint32_t first);
// Checks that each block of 100 code points from first to last holds 100 rows.
void ExpectFullBlocks(std::uint32_t first, std::uint32_t last);

// UTF-8 text as code points; expects the text to be valid.
std::u32string DecodeUtf8(const std::string& text);
// The Bopomofo letters of a Zhuyin string, without middle dot and tone marks.
std::u32string ZhuyinLetters(std::u32string zhuyin);

// What a range of rows holds, counted, for the figures the range tests pin.
struct RowStats {
    std::size_t rows = 0;
    std::vector<std::uint32_t> withoutReading;  // kPinyin "none"
    std::vector<std::uint32_t> neutralTone;     // kPinyin without a tone mark, "none" aside
    std::map<int, int> tones;                   // rows per tone of kPinyin, 1 to 5 ("none" aside)
    std::map<int, int> strokes;                 // rows per stroke count
    std::vector<std::uint32_t> departures;      // rows with a reading whose kZhuyin is not the regular spelling
    std::vector<std::uint32_t> middleDot;       // rows whose kZhuyin holds "·"
    std::vector<std::uint32_t> withUmlaut;      // rows whose kPinyin holds ü, plain or marked
    int MinStrokes() const { return strokes.empty() ? 0 : strokes.begin()->first; }
    int MaxStrokes() const { return strokes.empty() ? 0 : strokes.rbegin()->first; }
    int OneDigitStrokes() const;  // rows with fewer than 10 strokes
};

RowStats StatsOf(const std::vector<FileRow>& rows);

// The rows of the given stroke count, in code point order.
std::vector<std::uint32_t> WithStrokes(const std::vector<FileRow>& rows, int strokes);
// The groups of two or more rows whose six strings are equal, each in code
// point order, ordered by their first code point.
std::vector<std::vector<std::uint32_t>> EqualRowGroups(const std::vector<FileRow>& rows);

// The rows with a reading whose stored Zhuyin is not the regular spelling,
// by how it departs from it.
struct Departures {
    std::vector<std::uint32_t> anotherSyllable;  // other letters, whatever the marks
    std::vector<std::uint32_t> neutralDot;       // the same letters after the middle dot
    std::vector<std::uint32_t> anotherTone;      // the same letters, another tone mark or none
};

Departures DeparturesByKind(const std::vector<FileRow>& rows);

// A Rubydata built once for all the tests of the process.
class Rubydata;
const Rubydata& SharedRubydata();

// Checks the six lookups of every row against a Rubydata built once.
void ExpectRowsThroughLookups(const std::vector<ExpectedRow>& rows);
