// Reading rows for tests: the row files of table/, and rows expected
// through the lookups of a constructed Rubydata.
#pragma once

#include <array>
#include <cstdint>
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

// Checks the six lookups of every row against a Rubydata built once.
void ExpectRowsThroughLookups(const std::vector<ExpectedRow>& rows);
