// The generator turns a well-formed row file into fill blocks and stops the
// build on a malformed one with the file, the line and what is wrong.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "Utf8.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeader =
    "code_point\tcharacter\tkPinyin\tkPinyinCapitalized\tkPinyinUpper\tkZhuyin\tkStrokeCount\tkReadingKey\n";

std::string Hex(std::uint32_t c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", c);
    return buffer;
}

std::string Row(std::uint32_t c) {
    return "U+" + Hex(c) + "\t" + utf8::Encode(std::u32string(1, c)) + "\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n";
}

// Rows first .. first + count - 1, with line `replaceLine` (counted from 2,
// the first row) replaced.
std::string Rows(std::uint32_t first, int count, int replaceLine = 0, const std::string& replacement = "") {
    std::string text = kHeader;
    for (int i = 0; i < count; ++i) text += (i + 2 == replaceLine) ? replacement : Row(first + i);
    return text;
}

// text with CRLF line ends.
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? "\r\n" : std::string(1, c);
    return out;
}

struct Result {
    int status;
    std::string errors;
};

class Tablegen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tablegen-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    // Runs the generator with arguments; before, if given, is a shell command
    // prefix such as a limit or an environment variable.
    Result Run(const std::string& arguments, const std::string& before = "") const {
        const std::string command =
            before + PHONARI_TABLEGEN + " " + arguments + " 2>" + (dir_ / "errors.txt").string();
        const int status = std::system(command.c_str());
        std::stringstream errors;
        errors << std::ifstream(dir_ / "errors.txt").rdbuf();
        return {status, errors.str()};
    }
    // A limit on the memory of the command after it, so that a generator that
    // reads without end fails rather than filling the machine. The address
    // sanitizer reserves more address space than any limit on it allows,
    // and checks its own.
    static std::string MemoryLimit() {
#if defined(__SANITIZE_ADDRESS__)
        return "ASAN_OPTIONS=\"$ASAN_OPTIONS:hard_rss_limit_mb=512\" ";
#else
        return "ulimit -v 1048576; ";
#endif
    }
    std::string Read(const std::string& name) const {
        std::stringstream text;
        text << std::ifstream(dir_ / name).rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(Tablegen, WritesStraightLineFillBlocks) {
    const fs::path rows = Write("rows.tsv", Rows(0x4E00, 200));
    ASSERT_EQ(Run("source " + rows.string() + " " + (dir_ / "out.cpp").string()).status, 0);
    const std::string source = Read("out.cpp");
    EXPECT_NE(source.find("void Rubydata::AddReadings4E00() {\n    // U+4E00 一\n    Append(L\"y\\U0000012B\");\n"
                          "    Append(L\"Y\\U0000012B\");\n    Append(L\"Y\\U0000012A\");\n"
                          "    Append(L\"\\U00003127\");\n    Append(\"1\");\n    Append(\"YI1,01;\");\n"),
              std::string::npos)
        << source;
    EXPECT_NE(source.find("void Rubydata::AddReadings4E64() {"), std::string::npos);

    const fs::path next = Write("next.tsv", Rows(0x4EC8, 100));
    ASSERT_EQ(Run("index " + (dir_ / "blocks.inc").string() + " " + next.string() + " " + rows.string()).status, 0);
    EXPECT_NE(Read("blocks.inc").find("PHONARI_FILL_BLOCK(4E00, 100)\nPHONARI_FILL_BLOCK(4E64, 100)\nPHONARI_FILL_BLOCK(4EC8, 100)\n"),
              std::string::npos);
}

TEST_F(Tablegen, ReadsEveryRow) {
    // Longer than one read of the file; and without a final line feed.
    const std::string longer = Rows(0x4E00, 2000);
    ASSERT_GT(longer.size(), 64u * 1024);
    const std::string unended = Rows(0x4E00, 100).substr(0, Rows(0x4E00, 100).size() - 1);
    for (const auto& [text, last] : {std::pair{longer, "    // U+55CF "}, std::pair{unended, "    // U+4E63 "}}) {
        const fs::path rows = Write("rows.tsv", text);
        const Result result = Run("source " + rows.string() + " " + (dir_ / "out.cpp").string());
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(Read("out.cpp").find(last), std::string::npos) << last;
    }
}

TEST_F(Tablegen, WritesNoTextOfTheFileAsCode) {
    // A "??=" would be read as '#' wherever trigraphs are on; a line feed or
    // a carriage return in the file name would end its comment.
    const fs::path rows = Write("rows\n#error injected\r.tsv",
                                Rows(0x4E00, 100, 2, "U+4E00\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1\?\?=01;\n"));
    ASSERT_EQ(Run("source '" + rows.string() + "' " + (dir_ / "out.cpp").string()).status, 0);
    ASSERT_EQ(Run("flat " + (dir_ / "flat.cpp").string() + " '" + rows.string() + "'").status, 0);
    for (const std::string& source : {Read("out.cpp"), Read("flat.cpp")}) {
        EXPECT_NE(source.find("\"YI1\\?\\?=01;\""), std::string::npos) << source;
        for (const char c : std::string("=/'()!<>-"))
            EXPECT_EQ(source.find(std::string("??") + c), std::string::npos) << c;
    }
    EXPECT_TRUE(Read("out.cpp").starts_with("// Generated from rows#error injected.tsv; do not edit.\n"));
}

TEST_F(Tablegen, RejectsMalformedFiles) {
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"nothing", "", ": is empty"},
        {"newline", "\n", ":1: the header line"},
        {"bom", "\xEF\xBB\xBF" + Rows(0x4E00, 100), ":1: starts with a byte-order mark"},
        {"header", "code_point\tcharacter\n" + Rows(0x4E00, 100).substr(kHeader.size()), ":1: the header line"},
        {"columns", Rows(0x4E00, 100, 3, "U+4E01\t丁\tdīng\tDīng\tDĪNG\t2\tDING1,02;\n"), ":3: 7 columns instead of 8"},
        {"nine", Rows(0x4E00, 100, 2, "U+4E00\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\tYI1,01;\n"), ":2: 9 columns instead of 8"},
        {"gap", Rows(0x4E00, 100, 3, Row(0x4E02)), ":3: code point does not follow U+4E00"},
        {"repeat", Rows(0x4E00, 100, 3, Row(0x4E00)), ":3: code point U+4E00 repeats the row before"},
        {"hex", Rows(0x4E00, 100, 2, "U+4e00\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"), ":2: code point \"U+4e00\""},
        // The file's text in the message is echoed: escaped, and cut after
        // 200 bytes.
        {"escape", Rows(0x4E00, 100, 2, "U+\x1B[31m\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"),
         R"(:2: code point "U+\x1B[31m" is not U+ and four upper-case hex digits)" "\n"},
        {"nul", Rows(0x4E00, 100, 2, std::string("U+4E") + '\0' + "00\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"),
         R"(:2: code point "U+4E\x0000" is not U+ and four upper-case hex digits)" "\n"},
        {"long", Rows(0x4E00, 100, 2, "U+" + std::string(300000, 'A') + "\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"),
         ":2: code point \"U+" + std::string(198, 'A') + "…\" is not U+ and four upper-case hex digits\n"},
        {"character", Rows(0x4E00, 100, 2, "U+4E00\t丁\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"), ":2: the character is not U+4E00"},
        {"empty", Rows(0x4E00, 100, 4, "U+4E02\t丂\tkǎo\tKǎo\tKǍO\t\t2\tKAO3,02;\n"), ":4: kZhuyin is empty"},
        {"space", Rows(0x4E00, 100, 2, "U+4E00\t一\tyī \tYī\tYĪ\tㄧ\t1\tYI1,01;\n"), ":2: kPinyin holds a space"},
        {"c1", Rows(0x4E00, 100, 2, "U+4E00\t一\tyī\tYī\u009F\tYĪ\tㄧ\t1\tYI1,01;\n"), ":2: kPinyinCapitalized holds a space"},
        {"strokes", Rows(0x4E00, 100, 2, "U+4E00\t一\tyī\tYī\tYĪ\tㄧ\t１\tYI1,01;\n"), ":2: kStrokeCount is not ASCII"},
        {"key", Rows(0x4E00, 100, 2, "U+4E00\t一\tyī\tYī\tYĪ\tㄧ\t1\tYĪ1,01;\n"), ":2: kReadingKey is not ASCII"},
        {"utf8", Rows(0x4E00, 100, 2, "U+4E00\t一\ty\xC4\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"), ":2: invalid UTF-8 at byte 1 of kPinyin"},
        {"utf8char", Rows(0x4E00, 100, 2, "U+4E00\t\xE4\xB8\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"),
         ":2: invalid UTF-8 at byte 0 of the character"},
        {"crlf", Crlf(Rows(0x4E00, 100)), ":1: line ends with CR"},
        {"cr", Rows(0x4E00, 100, 3, "U+4E01\t丁\tdīng\tDīng\tDĪNG\tㄉㄧㄥ\t2\tDING1,02;\r\n"), ":3: line ends with CR"},
        {"start", Rows(0x4E01, 99), ":2: the first row U+4E01 does not start a block"},
        {"end", Rows(0x4E00, 150), ":151: the last row U+4E95 does not end a block"},
        {"range", Rows(0x9FA4, 1, 2, "U+9FA6\t\xE9\xBE\xA6\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"), ":2: code point outside"},
    };
    for (const auto& c : cases) {
        const fs::path rows = Write(std::string(c.what) + ".tsv", c.text);
        const Result result = Run("source " + rows.string() + " " + (dir_ / "out.cpp").string());
        EXPECT_NE(result.status, 0) << c.what;
        EXPECT_NE(result.errors.find(rows.string() + c.message), std::string::npos) << c.what << ": " << result.errors;
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << c.what << ": " << result.errors;
    }
}

// An output that is one of the row files, by its own path or through a link,
// is refused, and the row file stays as it was.
TEST_F(Tablegen, RefusesToWriteOverARowFile) {
    const std::string text = Rows(0x4E00, 100);
    const std::string rows = Write("rows.tsv", text).string();
    const std::string other = Write("other.tsv", Rows(0x4E64, 100)).string();
    const std::string symlink = (dir_ / "symlink.tsv").string();
    fs::create_symlink(rows, symlink);
    const std::string hardLink = (dir_ / "hard-link.tsv").string();
    fs::create_hard_link(rows, hardLink);
    for (const std::string& output : {rows, symlink, hardLink}) {
        for (const std::string& arguments :
             {"source " + rows + " " + output, "index " + output + " " + rows + " " + other,
              "flat " + output + " " + other + " " + rows}) {
            Write("rows.tsv", text);  // in place: the links still lead to it
            const Result result = Run(arguments);
            EXPECT_NE(result.status, 0) << arguments;
            EXPECT_EQ(result.errors, "tablegen: " + output + ": is the row file " + rows + "\n") << arguments;
            EXPECT_TRUE(Read("rows.tsv") == text) << arguments;
        }
    }
}

TEST_F(Tablegen, ReportsFilesItCannotReadOrWrite) {
    // A directory fails to read as a failing disk does, after it opened. A
    // file over 16 MiB, or a device without end, is refused once reading
    // passes that bound; the sparse files take no room on the disk.
    const std::string huge = Write("huge.tsv", "").string();
    fs::resize_file(huge, std::uintmax_t{100} << 30);
    const std::string atTheBound = Write("bound.tsv", "").string();
    fs::resize_file(atTheBound, 16 << 20);
    const std::string pastTheBound = Write("past.tsv", "").string();
    fs::resize_file(pastTheBound, (16 << 20) + 1);
    const struct {
        std::string path, message;
    } cases[] = {
        {dir_.string(), ": cannot be read: Is a directory"},
        {(dir_ / "missing.tsv").string(), ": cannot be read: No such file or directory"},
        {"/dev/zero", ": is larger than 16 MiB"},
        {huge, ": is larger than 16 MiB"},
        {pastTheBound, ": is larger than 16 MiB"},
        {atTheBound, ":1: the header line is missing or wrong"},
    };
    for (const auto& c : cases) {
        const Result result = Run("source " + c.path + " " + (dir_ / "out.cpp").string(), MemoryLimit());
        EXPECT_NE(result.status, 0) << c.path;
        EXPECT_EQ(result.errors, "tablegen: " + c.path + c.message + "\n");
    }

    // An output that is not a regular file is written without being read
    // first: /dev/full reads without end.
    const std::string rows = Write("rows.tsv", Rows(0x4E00, 100)).string();
    const Result full = Run("source " + rows + " /dev/full", MemoryLimit());
    EXPECT_NE(full.status, 0);
    EXPECT_EQ(full.errors, "tablegen: /dev/full: cannot be written\n");

    // A FIFO with a reader gets the source; reading it first would block.
    ASSERT_EQ(Run("source " + rows + " " + (dir_ / "out.cpp").string()).status, 0);
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string command = "timeout 60 cat " + fifo + " >" + (dir_ / "received").string() + " & timeout 60 " +
                                PHONARI_TABLEGEN + " source " + rows + " " + fifo + "; status=$?; wait; exit $status";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(Read("received") == Read("out.cpp"));
}

// An output that holds the source already keeps its modification time, so
// that the build does not compile it again; any other is rewritten. Only an
// output of the source's size is read to compare: a 1 GiB one is rewritten
// under a memory limit it would exceed if it were read.
TEST_F(Tablegen, RewritesOnlyAChangedOutput) {
    const std::string rows = Write("rows.tsv", Rows(0x4E00, 100)).string();
    const std::string out = (dir_ / "out.cpp").string();
    ASSERT_EQ(Run("source " + rows + " " + out).status, 0);
    const std::string source = Read("out.cpp");
    std::string changed = source;
    changed[changed.size() / 2] ^= 1;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    const struct {
        const char* what;
        std::string content;
        std::uintmax_t size;  // then the content is a sparse file of this size
    } cases[] = {
        {"the same source", source, 0},
        {"one byte changed", changed, 0},
        {"the source and more", source + "// more\n", 0},
        {"shorter", source.substr(0, source.size() - 1), 0},
        {"1 GiB", "", std::uintmax_t{1} << 30},
    };
    for (const auto& c : cases) {
        Write("out.cpp", c.content);
        if (c.size != 0) fs::resize_file(out, c.size);
        fs::last_write_time(out, old);
        const Result result = Run("source " + rows + " " + out, MemoryLimit());
        EXPECT_EQ(result.status, 0) << c.what << ": " << result.errors;
        EXPECT_TRUE(Read("out.cpp") == source) << c.what;
        EXPECT_EQ(fs::last_write_time(out) == old, c.content == source) << c.what;
    }
}

// Under every address-space limit at which the system loader starts the
// generator but the generator cannot finish, it says in one line that the
// memory ran out. Where that happens moves with the build, so the limits are
// found, not fixed: the lowest at which it finishes, then every page below
// it, down to where the loader no longer starts it.
TEST_F(Tablegen, SaysWhenTheMemoryRanOutAtEveryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit allows";
#endif
    const std::string arguments = "source " + Write("rows.tsv", Rows(0x4E00, 2000)).string() + " " +
                                  (dir_ / "out.cpp").string();
    const auto run = [&](std::size_t limit) {
        return Run(arguments, "prlimit --as=" + std::to_string(limit) + " ");
    };
    constexpr std::size_t kPage = 4096;
    constexpr int kLoaderFailed = 127;
    std::size_t fails = kPage, finishes = std::size_t{1} << 30;
    ASSERT_EQ(run(finishes).status, 0);
    while (finishes - fails > kPage) {
        const std::size_t middle = (fails + finishes) / 2 / kPage * kPage;
        (run(middle).status == 0 ? finishes : fails) = middle;
    }
    for (std::size_t limit = finishes - kPage; limit > 0; limit -= kPage) {
        const Result result = run(limit);
        if (WIFEXITED(result.status) && WEXITSTATUS(result.status) == kLoaderFailed) break;
        EXPECT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 1) << limit;
        EXPECT_EQ(result.errors, "tablegen: the memory ran out\n") << limit;
    }
}

TEST_F(Tablegen, RejectsFilesThatDoNotFollowEachOther) {
    const std::string first = Write("a.tsv", Rows(0x4E00, 100)).string();
    const std::string again = Write("again.tsv", Rows(0x4E00, 100)).string();
    const std::string wide = Write("wide.tsv", Rows(0x4E00, 200)).string();
    const std::string second = Write("b.tsv", Rows(0x4E64, 100)).string();
    const std::string third = Write("c.tsv", Rows(0x4EC8, 100)).string();
    const struct {
        std::string files;
        std::string message;
    } cases[] = {
        {first + " " + third, third + ":2: starts at U+4EC8; the rows before it end before U+4E64"},
        {third, third + ":2: starts at U+4EC8; the rows before it end before U+4E00"},
        {first + " " + again, again + ":2: starts at U+4E00, inside the rows of " + first},
        {second + " " + wide, second + ":2: starts at U+4E64, inside the rows of " + wide},
        {"", "usage: "},
    };
    for (const char* command : {"index", "flat"})
        for (const auto& c : cases) {
            const fs::path out = dir_ / "out";
            fs::remove(out);
            const Result result = Run(std::string(command) + " " + out.string() + " " + c.files);
            EXPECT_NE(result.status, 0) << command << " " << c.files;
            EXPECT_NE(result.errors.find(c.message), std::string::npos) << command << " " << c.files << ": " << result.errors;
            EXPECT_FALSE(fs::exists(out)) << command << " " << c.files;
        }
}

}  // namespace
