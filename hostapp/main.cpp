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
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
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

// The plug-in beside the program itself. The program's path comes from /proc,
// or, where /proc cannot be read, from the path the program was started by,
// which the working directory resolves as it did at the start. Without either
// there is no default: the working directory never stands in for the
// program's own.
std::string DefaultPluginPath() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
        if (started != nullptr) self = std::filesystem::canonical(started, error);
        if (started == nullptr || error)
            throw UsageError("cannot find the program's own directory; name the plug-in with --plugin");
    }
    return (self.parent_path() / kPluginFile).string();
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

struct DescriptorCloser {
    void operator()(const int* fd) const noexcept { close(*fd); }
};

// The loader maps a library's segments straight from its file, and touching a
// mapped page beyond the end of a truncated file kills the process. So before
// loading, check that the path names a file the program can read, and that
// the file is a 64-bit little-endian x86-64 shared object whose program
// headers and loadable segments all lie inside it. Throws UsageError naming
// what is wrong.
void CheckPlugInFile(const std::string& path, const std::string& quoted) {
    const auto unreadable = [&quoted] {
        return UsageError("plug-in " + quoted + " cannot be read: " + std::strerror(errno));
    };
    const auto incomplete = [&quoted] {
        return UsageError("plug-in " + quoted + " is not a complete shared library for this machine");
    };
    struct stat status;
    if (stat(path.c_str(), &status) != 0) throw unreadable();
    if (!S_ISREG(status.st_mode)) throw UsageError("plug-in " + quoted + " is not a file");
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw unreadable();
    const std::unique_ptr<const int, DescriptorCloser> closer(&fd);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // Whether the bytes [offset, offset + length) lie inside the file; the end
    // is never computed, so a huge offset or length cannot wrap around.
    const auto inside = [size](std::uint64_t offset, std::uint64_t length) {
        return length <= size && offset <= size - length;
    };
    // Reads bytes the file holds; a short read means the file changed.
    const auto readAt = [&](void* buffer, std::size_t length, std::uint64_t offset) {
        const ssize_t got = pread(fd, buffer, length, static_cast<off_t>(offset));
        if (got < 0) throw unreadable();
        if (static_cast<std::size_t>(got) != length) throw incomplete();
    };
    Elf64_Ehdr header;
    readAt(&header, sizeof header, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN || header.e_machine != EM_X86_64 ||
        header.e_phentsize != sizeof(Elf64_Phdr) || !inside(header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr)))
        throw incomplete();
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    readAt(segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff);
    for (const Elf64_Phdr& segment : segments)
        if (segment.p_type == PT_LOAD && !inside(segment.p_offset, segment.p_filesz)) throw incomplete();
}

Library LoadPlugIn(const std::string& path, IPlugIn*& plugIn) {
    const std::string quoted = "\"" + Echo(path) + "\"";
    CheckPlugInFile(path, quoted);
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

// Prints the readings options ask for. task names what is being done, for the
// message if the memory runs out.
int Run(const Options& options, const char*& task) {
    task = "loading the plug-in";
    IPlugIn* plugIn = nullptr;
    Library library = LoadPlugIn(options.pluginPath, plugIn);
    const auto noService = [&options](const std::string& reason) {
        return UsageError("plug-in \"" + Echo(options.pluginPath) + "\" provides no reading-data service: " + reason);
    };

    standin::Registry registry;
    standin::ExecutionContext context(&registry);
    standin::SetExecutionContextSession(&context);
    std::optional<standin::OwnerObject> owner;
    try {
        task = "registering the plug-in";
        plugIn->RegisterFactories(kPluginID);
        task = "building the reading table";
        owner.emplace(registry, kRubydataImpl, kIID_IPHONARIDATA);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw noService(Echo(e.what()));
    } catch (...) {
        throw noService("an exception of unknown type");
    }
    auto* data = static_cast<IPhonariData*>(owner->FindInterface(kIID_IPHONARIDATA));
    if (data == nullptr) throw noService("its factory made no object");

    task = "printing the readings";
    std::string out;
    if (options.dump) {
        for (CodePoint c = kFirstCodePoint; c <= kLastCodePoint; ++c) PrintRow(out, *data, c);
    } else {
        for (char32_t c : options.text) PrintRow(out, *data, c);
    }
    data->ReleaseReference();
    owner.reset();
    standin::SetExecutionContextSession(nullptr);
    WriteOutput(out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* task = "reading the arguments";
    try {
        return Run(ParseArguments(std::vector<std::string>(argv + 1, argv + argc)), task);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "phonari-host: the memory ran out while %s\n", task);
        return 1;
    } catch (const UsageError& e) {
        std::cerr << "phonari-host: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "phonari-host: " << e.what() << '\n';
        return 1;
    }
}
