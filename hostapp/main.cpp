// The stand-in host: loads the plug-in library as the host does, registers
// its factories, builds an owner object that aggregates the reading-data
// service and prints readings through IPhonariData.
//
//   phonari-host [--plugin PATH] TEXT...   one line per character of TEXT
//   phonari-host [--plugin PATH] --dump    every row the table holds
//
// A line: U+XXXX, the character, then the six strings in field order, all
// tab-separated; a character the table does not hold has empty fields, and
// the character column of a control character or line separator is empty.
#include <dlfcn.h>
#include <elf.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "IPhonariData.h"
#include "IPlugIn.h"
#include "PhonariIDs.h"
#include "StandIn.h"
#include "Utf8.h"

namespace {

constexpr PluginID kPluginID = 0x1E5D;
constexpr const char* kPluginFile = "libPhonari2024.so";
constexpr const char* kUsage = "usage: phonari-host [--plugin PATH] (--dump | TEXT...)";

// A failure reported to the user as one line.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Characters that would break a line or upset a terminal: the C0 and C1
// controls, DEL, and the line and paragraph separators.
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// A byte that cannot be echoed as it is, in escaped form.
std::string EscapedByte(unsigned char b) {
    switch (b) {
        case '\n': return "\\n";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\\': return "\\\\";
        default: break;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", b);
    return hex;
}

// Text from the command line or the loader as it is echoed in a one-line
// message: printable UTF-8 stays as it is, a backslash and each byte of a
// control character or of invalid UTF-8 are escaped. A long echo keeps its
// first 200 bytes, never part of a character or an escape, and ends in "…".
std::string Echo(std::string_view text) {
    constexpr std::size_t kMaxBytes = 200;
    std::string echo;
    for (std::size_t i = 0; i < text.size();) {
        // The sequence its lead byte announces, if the strict decoder takes it.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        std::u32string decoded;
        std::size_t offset = 0;
        const bool valid = utf8::Decode(text.substr(i, length), decoded, offset);
        const std::string_view bytes = text.substr(i, valid ? length : 1);
        std::string piece;
        if (!valid || IsControl(decoded[0]) || decoded[0] == U'\\') {
            for (const char b : bytes) piece += EscapedByte(static_cast<unsigned char>(b));
        } else {
            piece = bytes;
        }
        if (echo.size() + piece.size() > kMaxBytes) return echo + "…";
        echo += piece;
        i += bytes.size();
    }
    return echo;
}

struct Options {
    std::string pluginPath;
    bool dump = false;
    std::u32string text;
};

std::string DefaultPluginPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? kPluginFile : (self.parent_path() / kPluginFile).string();
}

Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    bool textOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!textOnly && arg == "--") {
            textOnly = true;
        } else if (!textOnly && arg == "--plugin") {
            if (i + 1 == args.size() || args[i + 1].empty()) throw UsageError("--plugin needs a path");
            options.pluginPath = args[++i];
        } else if (!textOnly && arg == "--dump") {
            options.dump = true;
        } else if (!textOnly && arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option \"" + Echo(arg) + "\"");
        } else {
            if (arg.empty()) throw UsageError("argument " + std::to_string(i + 1) + " is empty");
            std::u32string decoded;
            std::size_t offset = 0;
            if (!utf8::Decode(arg, decoded, offset))
                throw UsageError("argument " + std::to_string(i + 1) + " is not valid UTF-8 (byte " +
                                 std::to_string(offset) + ")");
            options.text += decoded;
        }
    }
    if (options.dump == !options.text.empty()) throw UsageError(kUsage);
    if (options.pluginPath.empty()) options.pluginPath = DefaultPluginPath();
    // The loader searches its library path for a name without a slash; the
    // plug-in named is the file of that name in the working directory.
    if (options.pluginPath.find('/') == std::string::npos) options.pluginPath = "./" + options.pluginPath;
    return options;
}

struct LibraryCloser {
    void operator()(void* handle) const noexcept { dlclose(handle); }
};
using Library = std::unique_ptr<void, LibraryCloser>;

// The loader maps a library's segments straight from its file, and touching a
// mapped page beyond the end of a truncated file kills the process. So before
// loading, check that the file is a 64-bit little-endian x86-64 shared object
// whose program headers and loadable segments all lie inside it.
bool IsCompleteSharedLibrary(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const auto size = static_cast<std::uint64_t>(file.tellg());
    // Whether the bytes [offset, offset + length) lie inside the file; the end
    // is never computed, so a huge offset or length cannot wrap around.
    const auto inside = [size](std::uint64_t offset, std::uint64_t length) {
        return length <= size && offset <= size - length;
    };
    Elf64_Ehdr header;
    if (!file.seekg(0).read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN || header.e_machine != EM_X86_64 ||
        header.e_phentsize != sizeof(Elf64_Phdr) || !inside(header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr)))
        return false;
    file.seekg(static_cast<std::streamoff>(header.e_phoff));
    for (unsigned k = 0; k < header.e_phnum; ++k) {
        Elf64_Phdr segment;
        if (!file.read(reinterpret_cast<char*>(&segment), sizeof segment)) return false;
        if (segment.p_type == PT_LOAD && !inside(segment.p_offset, segment.p_filesz)) return false;
    }
    return true;
}

Library LoadPlugIn(const std::string& path, IPlugIn*& plugIn) {
    const std::string quoted = "\"" + Echo(path) + "\"";
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw UsageError("plug-in " + quoted + " is not a file");
    if (!IsCompleteSharedLibrary(path))
        throw UsageError("plug-in " + quoted + " is not a complete shared library for this machine");
    Library library(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library) {
        // The loader's message starts with the path, which is echoed already.
        std::string_view reason = dlerror();
        if (reason.starts_with(path + ": ")) reason.remove_prefix(path.size() + 2);
        throw UsageError("cannot load plug-in " + quoted + ": " + Echo(reason));
    }
    void* symbol = dlsym(library.get(), kGetPlugInSymbol);
    if (symbol == nullptr) throw UsageError("plug-in " + quoted + " has no " + kGetPlugInSymbol);
    plugIn = reinterpret_cast<GetPlugInFunction>(symbol)();
    if (plugIn == nullptr) throw UsageError("plug-in " + quoted + " returned no plug-in object");
    return library;
}

void PrintRow(std::string& out, const IPhonariData& data, CodePoint c) {
    char label[16];
    std::snprintf(label, sizeof label, "U+%04X\t", static_cast<unsigned>(c));
    out += label;
    // A control character would split the line or its fields; the first
    // column names it already.
    if (!IsControl(c)) utf8::Append(out, c);
    for (const WideString& field : {data.GetPinyin(c), data.GetPinyinCapitalized(c), data.GetPinyinUpper(c),
                                    data.GetZhuyin(c), data.GetStrokeCount(c), data.GetReadingKey(c)}) {
        out += '\t';
        out += field.ToUTF8();
    }
    out += '\n';
}

// Writes out and closes standard output, so that a full disk or a failing
// device is reported (exit status 1) rather than lost in a buffer flushed at
// exit.
void WriteOutput(const std::string& out) {
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0 ||
        std::fclose(stdout) != 0)
        throw std::runtime_error(std::string("cannot write the output: ") + std::strerror(errno));
}

int Run(const Options& options) {
    IPlugIn* plugIn = nullptr;
    Library library = LoadPlugIn(options.pluginPath, plugIn);

    standin::Registry registry;
    standin::ExecutionContext context(&registry);
    standin::SetExecutionContextSession(&context);
    plugIn->RegisterFactories(kPluginID);

    std::string out;
    {
        standin::OwnerObject owner(registry, kRubydataImpl, kIID_IPHONARIDATA);
        auto* data = static_cast<IPhonariData*>(owner.FindInterface(kIID_IPHONARIDATA));
        if (options.dump) {
            for (CodePoint c = kFirstCodePoint; c <= kLastCodePoint; ++c) PrintRow(out, *data, c);
        } else {
            for (char32_t c : options.text) PrintRow(out, *data, c);
        }
        data->ReleaseReference();
    }
    standin::SetExecutionContextSession(nullptr);
    WriteOutput(out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseArguments(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const UsageError& e) {
        std::cerr << "phonari-host: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "phonari-host: " << e.what() << '\n';
        return 1;
    }
}
