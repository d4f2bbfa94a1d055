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
            FileRow row{static_cast<std::uint32_t>(std::stoul(columns[0].substr(2), nullptr, 16)), columns[1], {}};
            std::copy(columns.begin() + 2, columns.end(), row.fields.begin());
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

const Rubydata& SharedRubydata() {
    struct Destroy {
        void operator()(IPMUnknown* object) const noexcept { DestroyRubydata(object); }
    };
    static const std::unique_ptr<IPMUnknown, Destroy> object(CreateRubydata(nullptr));
    return *static_cast<const Rubydata*>(object.get());
}

}  // namespace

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
        std::u32string text, zhuyin;
        std::size_t offset = 0;
        utf8::Decode(row.fields[0], text, offset);
        utf8::Decode(row.fields[3], zhuyin, offset);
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
        if (pinyin::RegularZhuyin(text) != zhuyin) stats.departures.push_back(row.codePoint);
    }
    return stats;
}
