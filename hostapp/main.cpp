// The stand-in host: loads the plug-in library as the host does, registers
// its factories, builds an owner object that aggregates the reading-data
// service and prints readings through IPhonariData.
//
//   phonari-host [--plugin PATH] TEXT...   one line per character of TEXT
//   phonari-host [--plugin PATH] --dump    every row the table holds
//   phonari-host --help                    the options
//
// A line: U+XXXX, the character, then the six strings in field order, all
// tab-separated; a character the table does not hold has empty fields, and
// the character column of a control character or line separator is empty.
// The six strings come from the plug-in and are escaped, so that whatever it
// serves, a line stays one line of eight fields.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "IPhonariData.h"
#include "IPlugIn.h"
#include "Message.h"
#include "PhonariIDs.h"
#include "PlugInFile.h"
#include "StandIn.h"
#include "Utf8.h"

namespace {

constexpr PluginID kPluginID = 0x1E5D;
constexpr const char* kPluginFile = "libPhonari2024.so";
constexpr const char* kUsage = "usage: phonari-host [--plugin PATH] (--dump | TEXT...)";
// What --help prints after the usage line.
constexpr const char* kHelp =
    "Prints the readings of each character of TEXT, one line each.\n"
    "  --plugin PATH  load the plug-in library PATH, not libPhonari2024.so beside the program\n"
    "  --dump         print every row the reading table holds, in code point order\n"
    "  --             take every argument after it as TEXT\n"
    "  --help         print this help\n";

// What the program is doing, where the terminate handler can read it: the
// step names what the memory ran out for, and the plug-in is the one to
// blame when it throws where no exception can be caught.
struct Progress {
    const char* task = "reading the arguments";
    std::string plugIn;  // quoted and echoed; empty until it is named
};
Progress gProgress;

constexpr const char* kNoService = " provides no reading-data service: ";
constexpr const char* kUnknownType = "an exception of unknown type";

// The plug-in serves no readings, for the reason given, echoed already.
UsageError NoService(const std::string& reason) {
    return UsageError("plug-in " + gProgress.plugIn + kNoService + reason);
}

// What a caught exception says, echoed.
std::string Reason(const std::exception& e) {
    const char* what = e.what();
    return what != nullptr ? Echo(what) : "an exception without a message";
}

// Says so without allocating.
void SayTheMemoryRanOut() noexcept {
    std::fprintf(stderr, "phonari-host: the memory ran out while %s\n", gProgress.task);
}

// Ends the program where an exception cannot be caught: when the runtime
// could not even allocate the exception for memory that ran out, or when a
// plug-in threw through the loader (from a static constructor) or through a
// destructor (from its destroy function). Prints one line without
// allocating, unless it must echo a plug-in's message.
[[noreturn]] void StopAtOnce() noexcept {
    std::string echoed;
    const char* reason = nullptr;
    try {
        if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
    } catch (const std::exception& e) {
        try {
            echoed = Reason(e);
            reason = echoed.c_str();
        } catch (...) {  // the memory ran out
        }
    } catch (...) {
        reason = kUnknownType;
    }
    if (reason == nullptr) {
        SayTheMemoryRanOut();
        _exit(1);
    }
    std::fprintf(stderr, "phonari-host: plug-in %s%s%s\n", gProgress.plugIn.c_str(), kNoService, reason);
    _exit(2);
}

struct Options {
    std::string pluginPath;
    bool dump = false;
    bool help = false;
    std::u32string text;
};

// The plug-in beside the program itself. The program's path comes from /proc,
// or, where /proc cannot be read, from the path the program was started by,
// which the working directory resolves as it did at the start. Started as
// "ld.so PROGRAM", the kernel ran the loader, which /proc names then; the
// loader gives the path the program was started by in its place, and AT_BASE,
// where the kernel put the loader it ran for the program, is 0. Without a
// path there is no default: the working directory never stands in for the
// program's own.
std::string DefaultPluginPath() {
    std::error_code error;
    std::filesystem::path self;
    if (getauxval(AT_BASE) != 0) self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (self.empty()) {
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
        } else if (!textOnly && arg == "--help") {
            options.help = true;
            return options;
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

// The bytes of c in UTF-8's pattern, extended to any 32-bit value (n bytes
// hold 5n + 1 bits): for a value that is no Unicode character, bytes the
// decoder refuses.
std::string AnyValueUtf8(std::uint64_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    int trails = 1;
    while (c >> (5 * trails + 6) != 0) ++trails;
    std::string bytes(1, static_cast<char>(((0xFF00 >> (trails + 1)) & 0xFF) | (c >> (6 * trails))));
    for (int k = trails - 1; k >= 0; --k) bytes += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
    return bytes;
}

// A served string as a field of a line: escaped as a message echoes text,
// but never cut; a value that is no Unicode character shows as the escaped
// bytes of its UTF-8 pattern.
std::string Field(std::u32string_view text) {
    std::string field;
    for (const char32_t c : text) {
        if (EchoedAsItIs(c)) {
            utf8::Append(field, c);
        } else {
            for (const char b : AnyValueUtf8(c)) field += EscapedByte(static_cast<unsigned char>(b));
        }
    }
    return field;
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
        out += Field(field.view());
    }
    out += '\n';
}

// Calls into the plug-in. What the plug-in throws becomes the program's own
// error here, by where it was thrown, while the plug-in is still loaded: the
// type of its exception, what() and the destructor are the plug-in's code,
// and its type may even share a name with one of the program's. A
// std::bad_alloc or a subclass of it says the memory ran out.
template <class Call>
decltype(auto) IntoPlugIn(const Call& call) {
    try {
        return call();
    } catch (const std::bad_alloc&) {
        throw std::bad_alloc();
    } catch (const std::exception& e) {
        throw NoService(Reason(e));
    } catch (...) {
        throw NoService(kUnknownType);
    }
}

// Makes a context the plug-in's session for as long as it lives, so that the
// plug-in, unloaded after it, never finds a session that is gone.
class Session {
public:
    explicit Session(standin::ExecutionContext& context) noexcept { standin::SetExecutionContextSession(&context); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { standin::SetExecutionContextSession(nullptr); }
};

// Loads the plug-in, builds its reading-data service and returns the lines
// options ask for. Throws UsageError naming the plug-in for what it throws,
// or std::bad_alloc.
std::string Readings(const Options& options) {
    gProgress.task = "loading the plug-in";
    Library library = OpenPlugInLibrary(options.pluginPath, gProgress.plugIn);
    void* symbol = dlsym(library.get(), kGetPlugInSymbol);
    if (symbol == nullptr) throw UsageError("plug-in " + gProgress.plugIn + " has no " + kGetPlugInSymbol);
    IPlugIn* plugIn = IntoPlugIn([symbol] { return reinterpret_cast<GetPlugInFunction>(symbol)(); });
    if (plugIn == nullptr) throw UsageError("plug-in " + gProgress.plugIn + " returned no plug-in object");

    standin::Registry registry;
    standin::ExecutionContext context(&registry);
    const Session session(context);
    std::optional<standin::OwnerObject> owner;
    gProgress.task = "registering the plug-in";
    IntoPlugIn([&] { plugIn->RegisterFactories(kPluginID); });
    gProgress.task = "building the reading table";
    // The owner object calls the factory's create function.
    IntoPlugIn([&] { owner.emplace(registry, kRubydataImpl, kIID_IPHONARIDATA); });
    auto* data = static_cast<IPhonariData*>(owner->FindInterface(kIID_IPHONARIDATA));
    if (data == nullptr) throw NoService("its factory made no object");

    gProgress.task = "printing the readings";
    std::string out;
    IntoPlugIn([&] {
        if (options.dump) {
            for (CodePoint c = kFirstCodePoint; c <= kLastCodePoint; ++c) PrintRow(out, *data, c);
        } else {
            for (char32_t c : options.text) PrintRow(out, *data, c);
        }
        data->ReleaseReference();
    });
    owner.reset();  // calls the factory's destroy function
    return out;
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
    if (options.help) {
        WriteOutput(std::string(kUsage) + '\n' + kHelp);
        return 0;
    }
    gProgress.plugIn = "\"" + Echo(options.pluginPath) + "\"";
    WriteOutput(Readings(options));
    return 0;
}

// Gives each standard descriptor the program was started without a
// placeholder that cannot be written, before anything is loaded: a file the
// plug-in opened would take its number otherwise, and the readings or an
// error would land in that file. Writing a closed standard output still
// fails.
void HoldStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || open("/dev/null", O_RDONLY) == fd) continue;
        std::fprintf(stderr, "phonari-host: cannot hold standard descriptor %d: %s\n", fd, std::strerror(errno));
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldStandardDescriptors();
    std::set_terminate(StopAtOnce);
    try {
        return Run(ParseArguments(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::bad_alloc&) {
        SayTheMemoryRanOut();
        return 1;
    } catch (const UsageError& e) {
        std::cerr << "phonari-host: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "phonari-host: " << Echo(e.what()) << '\n';
        return 1;
    }
}
