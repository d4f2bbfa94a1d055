// Turns the reading-row files of table/ into the fill blocks of the reading
// table.
//
//   tablegen source ROWS.tsv OUT.cpp       one source with the file's blocks
//   tablegen index OUT.inc ROWS.tsv...     the list of all blocks, in order
//   tablegen flat OUT.cpp ROWS.tsv...      every string as one array of
//                                          literals, for benchmarks
//
// A row file is UTF-8 text: one header line, then one line per code point
// with eight tab-separated columns: the code point as U+XXXX, the character,
// and the six stored strings in ReadingField order. The files given to index
// and flat must follow each other without gap or overlap. Any fault in a file
// stops the build with "file:line: what is wrong".
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "Echo.h"
#include "Utf8.h"

namespace {

constexpr std::uint32_t kFirst = 0x4E00;
constexpr std::uint32_t kLast = 0x9FA5;
constexpr std::uint32_t kBlockSize = 100;
constexpr const char* kHeader =
    "code_point\tcharacter\tkPinyin\tkPinyinCapitalized\tkPinyinUpper\tkZhuyin\tkStrokeCount\tkReadingKey";
constexpr int kWideFields = 4;  // kPinyin .. kZhuyin; then two ASCII fields
constexpr const char* kFieldNames[] = {"kPinyin", "kPinyinCapitalized", "kPinyinUpper",
                                       "kZhuyin", "kStrokeCount", "kReadingKey"};

struct Row {
    std::uint32_t codePoint;
    std::u32string fields[6];
};

struct RowFile {
    std::string path;
    std::vector<Row> rows;
};

class Fault : public std::runtime_error {
public:
    Fault(const std::string& path, std::size_t line, const std::string& what)
        : std::runtime_error(path + ":" + std::to_string(line) + ": " + what) {}
};

std::u32string DecodeUTF8(const std::string& text, const std::string& column) {
    std::u32string out;
    std::size_t errorOffset = 0;
    if (!utf8::Decode(text, out, errorOffset))
        throw std::invalid_argument("invalid UTF-8 at byte " + std::to_string(errorOffset) + " of " + column);
    return out;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        columns.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return columns;
        start = tab + 1;
    }
}

std::uint32_t ParseCodePoint(const std::string& text) {
    if (text.size() != 6 || text.compare(0, 2, "U+") != 0 ||
        !std::all_of(text.begin() + 2, text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }))
        throw std::invalid_argument("code point \"" + Echo(text) + "\" is not U+ and four upper-case hex digits");
    return static_cast<std::uint32_t>(std::stoul(text.substr(2), nullptr, 16));
}

std::string Hex(std::uint32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(c));
    return buffer;
}

void CheckField(int field, const std::u32string& value) {
    const std::string name = kFieldNames[field];
    if (value.empty()) throw std::invalid_argument(name + " is empty");
    for (char32_t c : value)
        if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            throw std::invalid_argument(name + " holds a space or control character");
    if (field == 4 && !std::all_of(value.begin(), value.end(), [](char32_t c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("kStrokeCount is not ASCII decimal digits");
    if (field == 5 && !std::all_of(value.begin(), value.end(), [](char32_t c) { return c < 0x7F; }))
        throw std::invalid_argument("kReadingKey is not ASCII");
}

struct DescriptorCloser {
    void operator()(const int* fd) const noexcept { close(*fd); }
};

// The most a row file may hold: far more than the whole table, so that only
// a wrong file (a device, a huge file) is refused, before it fills memory.
constexpr std::size_t kMaxRowFileBytes = 16 << 20;

// The whole of a row file. A read that fails throws with the system's
// reason, so that a failing disk or a directory never passes for a short
// file. Reading stops as soon as the file proves larger than
// kMaxRowFileBytes, so that a device or a huge file is refused at once.
std::string ReadWhole(const std::string& path) {
    const auto unreadable = [&path] { return std::runtime_error(path + ": cannot be read: " + std::strerror(errno)); };
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw unreadable();
    const std::unique_ptr<const int, DescriptorCloser> closer(&fd);
    std::string text;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            throw unreadable();
        if (text.size() > kMaxRowFileBytes) throw std::runtime_error(path + ": is larger than 16 MiB");
    }
    return text;
}

RowFile ReadRowFile(const std::string& path) {
    const std::string text = ReadWhole(path);
    if (text.empty()) throw std::runtime_error(path + ": is empty");
    if (text.starts_with("\xEF\xBB\xBF")) throw Fault(path, 1, "starts with a byte-order mark");
    RowFile file{path, {}};
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Checked first: the CR of a CRLF line end would otherwise show as a
        // wrong header or as a control character in the last column.
        if (line.ends_with('\r')) throw Fault(path, number, "line ends with CR");
        if (number == 1) {
            if (line != kHeader) throw Fault(path, number, "the header line is missing or wrong");
            continue;
        }
        try {
            const std::vector<std::string> columns = SplitTabs(line);
            if (columns.size() != 8)
                throw std::invalid_argument(std::to_string(columns.size()) + " columns instead of 8");
            Row row{ParseCodePoint(columns[0]), {}};
            if (row.codePoint < kFirst || row.codePoint > kLast)
                throw std::invalid_argument("code point outside U+4E00 to U+9FA5");
            if (!file.rows.empty()) {
                const std::uint32_t before = file.rows.back().codePoint;
                if (row.codePoint == before)
                    throw std::invalid_argument("code point U+" + Hex(before) + " repeats the row before");
                if (row.codePoint != before + 1)
                    throw std::invalid_argument("code point does not follow U+" + Hex(before));
            }
            if (DecodeUTF8(columns[1], "the character") != std::u32string(1, row.codePoint))
                throw std::invalid_argument("the character is not U+" + Hex(row.codePoint));
            for (int f = 0; f < 6; ++f) {
                row.fields[f] = DecodeUTF8(columns[f + 2], kFieldNames[f]);
                CheckField(f, row.fields[f]);
            }
            file.rows.push_back(std::move(row));
        } catch (const std::invalid_argument& e) {
            throw Fault(path, number, e.what());
        }
    }
    if (file.rows.empty()) throw Fault(path, number, "no rows");
    const std::uint32_t first = file.rows.front().codePoint;
    const std::uint32_t last = file.rows.back().codePoint;
    if ((first - kFirst) % kBlockSize != 0)
        throw Fault(path, 2, "the first row U+" + Hex(first) + " does not start a block of 100");
    if ((last - kFirst + 1) % kBlockSize != 0 && last != kLast)
        throw Fault(path, number, "the last row U+" + Hex(last) + " does not end a block of 100");
    return file;
}

// The literal of a string: ASCII printable characters as they are, all
// others as universal character names. '?' is escaped too, so that no "??"
// in a string is read as a trigraph where a compiler still replaces them.
std::string Literal(const std::u32string& value, bool wide) {
    std::string out = wide ? "L\"" : "\"";
    for (char32_t c : value) {
        if (c == '"' || c == '\\' || c == '?') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out + '"';
}

// Leaves an existing regular file that holds text already untouched, so that
// the build does not compile it again. Only a regular file of the same size
// is read to compare; anything else is just written: reading a device or a
// FIFO first could block or never end, and a large file could fill memory.
void WriteIfChanged(const std::string& path, const std::string& text) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == text.size()) {
        std::string current(text.size(), '\0');
        std::ifstream old(path, std::ios::binary);
        if (old.read(current.data(), static_cast<std::streamsize>(current.size())) && current == text) return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
}

// The file name for a comment: only its printable ASCII characters, so that
// no line break or other control character in it can end the comment and
// start a line of code.
std::string CommentName(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    std::erase_if(name, [](unsigned char c) { return c < 0x20 || c > 0x7E; });
    return name;
}

std::string Source(const RowFile& file) {
    // The name never ends the line, so a backslash at its end cannot splice
    // the next line into the comment.
    std::string out = "// Generated from " + CommentName(file.path) +
                      "; do not edit.\n// Fill blocks: each appends the six strings of each of its rows.\n"
                      "#include \"Rubydata.h\"\n";
    for (std::size_t i = 0; i < file.rows.size(); ++i) {
        const Row& row = file.rows[i];
        const bool startsBlock = (row.codePoint - kFirst) % kBlockSize == 0;
        if (startsBlock) out += (i == 0 ? "\n" : "}\n\n") + std::string("void Rubydata::AddReadings") + Hex(row.codePoint) + "() {\n";
        out += "    // U+" + Hex(row.codePoint) + " " + utf8::Encode(std::u32string(1, row.codePoint)) + "\n";
        for (int f = 0; f < 6; ++f) out += "    Append(" + Literal(row.fields[f], f < kWideFields) + ");\n";
    }
    return out + "}\n";
}

// Refuses an output that is one of the row files, also through a link, so
// that a slip on the command line cannot replace a row file with code.
void CheckOutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;  // an output that does not exist yet is no input
        if (std::filesystem::equivalent(output, input, error))
            throw std::runtime_error(output + ": is the row file " + input);
    }
}

std::string Index(const std::vector<RowFile>& files) {
    std::string out = "// Generated from the row files of table/; do not edit.\n// The fill blocks in the order the constructor runs them, each with\n// the number of rows it appends.\n";
    for (const RowFile& file : files) {
        for (const Row& row : file.rows) {
            if ((row.codePoint - kFirst) % kBlockSize != 0) continue;
            const std::uint32_t rows = std::min(kBlockSize, kLast + 1 - row.codePoint);
            out += "PHONARI_FILL_BLOCK(" + Hex(row.codePoint) + ", " + std::to_string(rows) + ")\n";
        }
    }
    return out;
}

std::string Flat(const std::vector<RowFile>& files) {
    std::string out = "// Generated from the row files of table/; do not edit.\n#include \"FlatLiterals.h\"\n\n"
                      "const FlatLiteral kFlatLiterals[] = {\n";
    std::size_t count = 0;
    for (const RowFile& file : files)
        for (const Row& row : file.rows)
            for (int f = 0; f < 6; ++f, ++count)
                out += f < kWideFields ? "    {" + Literal(row.fields[f], true) + ", nullptr},\n"
                                       : "    {nullptr, " + Literal(row.fields[f], false) + "},\n";
    return out + "};\n\nconst std::size_t kFlatLiteralCount = " + std::to_string(count) + ";\n";
}

// The files in code point order, each starting where the one before it ends.
// The sort is stable, so of two files that start alike the later argument is
// the one reported.
std::vector<RowFile> ReadRowFiles(const std::vector<std::string>& paths) {
    std::vector<RowFile> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) files.push_back(ReadRowFile(path));
    std::stable_sort(files.begin(), files.end(), [](const RowFile& a, const RowFile& b) {
        return a.rows.front().codePoint < b.rows.front().codePoint;
    });
    std::uint32_t next = kFirst;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::uint32_t first = files[i].rows.front().codePoint;
        if (first < next)
            throw Fault(files[i].path, 2, "starts at U+" + Hex(first) + ", inside the rows of " + files[i - 1].path);
        if (first > next)
            throw Fault(files[i].path, 2, "starts at U+" + Hex(first) + "; the rows before it end before U+" + Hex(next));
        next = files[i].rows.back().codePoint + 1;
    }
    return files;
}

}  // namespace

// Running out of memory is the one way this program reaches terminate: when
// the memory is so short that the runtime cannot even allocate the
// exception.
[[noreturn]] void OutOfMemory() noexcept {
    std::fputs("tablegen: the memory ran out\n", stderr);
    _exit(1);
}

int main(int argc, char** argv) {
    std::set_terminate(OutOfMemory);
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 3 && args[0] == "source") {
            CheckOutputIsNoInput(args[2], {args[1]});
            WriteIfChanged(args[2], Source(ReadRowFile(args[1])));
        } else if (args.size() >= 3 && (args[0] == "index" || args[0] == "flat")) {
            const std::vector<std::string> inputs(args.begin() + 2, args.end());
            CheckOutputIsNoInput(args[1], inputs);
            const std::vector<RowFile> files = ReadRowFiles(inputs);
            WriteIfChanged(args[1], args[0] == "index" ? Index(files) : Flat(files));
        } else {
            std::cerr << "usage: tablegen source ROWS.tsv OUT.cpp | tablegen index|flat OUT ROWS.tsv...\n";
            return 2;
        }
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (const std::exception& e) {
        std::cerr << "tablegen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
