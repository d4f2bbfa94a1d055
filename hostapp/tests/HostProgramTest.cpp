// The stand-in host program, run as a user runs it.
#include <elf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
    int exitCode;  // -1 if the program did not exit normally
    std::string out, err;
};

std::string ReadFile(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// How the program runs: where, where its standard output goes (by default a
// file read back into Result::out), the path it is started by, a command
// that runs the program's command line given after it, and a standard
// descriptor it starts without.
struct Child {
    fs::path directory{};
    fs::path output{};
    std::string program = PHONARI_HOST;
    std::vector<std::string> wrapper{};
    int closed = -1;
};

Result RunHost(const std::vector<std::string>& args, const Child& child = {}) {
    const fs::path dir = fs::temp_directory_path() / ("phonari-host-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string out = child.output.empty() ? (dir / "out").string() : child.output.string();
    const std::string err = (dir / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!child.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.directory.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (child.closed >= 0) posix_spawn_file_actions_addclose(&actions, child.closed);
    std::vector<std::string> all = child.wrapper;
    all.push_back(child.program);
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, child.output.empty() ? ReadFile(out) : "",
                  ReadFile(err)};
    fs::remove_all(dir);
    return result;
}

// A directory for the files a test makes, removed with it.
struct Scratch {
    const fs::path dir = fs::temp_directory_path() / ("phonari-host-files-" + std::to_string(getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
    fs::path Write(const std::string& name, std::string_view bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

// Runs the program's command line as an unprivileged user, where the test
// runs as root, who may read any file.
std::vector<std::string> Unprivileged() {
    if (geteuid() != 0) return {};
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

// prefix followed by text so many times.
std::string Repeated(std::string_view text, int times, std::string prefix = "") {
    std::string repeated = std::move(prefix);
    for (int k = 0; k < times; ++k) repeated += text;
    return repeated;
}

// The T at offset in a library file's bytes.
template <class T>
T At(const std::string& library, std::size_t offset) {
    T t;
    std::memcpy(&t, library.data() + offset, sizeof t);
    return t;
}

// A copy of a library file with the T at offset changed by patch.
template <class T, class Patch>
std::string Patched(std::string library, std::size_t offset, Patch patch) {
    T t = At<T>(library, offset);
    patch(t);
    std::memcpy(library.data() + offset, &t, sizeof t);
    return library;
}

// Where a library file's program headers lie, in order, all of them or only
// those of its loadable segments.
std::vector<std::size_t> ProgramHeaders(const std::string& library, bool loadedOnly) {
    const auto header = At<Elf64_Ehdr>(library, 0);
    std::vector<std::size_t> offsets;
    for (std::size_t at = header.e_phoff; at < header.e_phoff + header.e_phnum * sizeof(Elf64_Phdr);
         at += sizeof(Elf64_Phdr))
        if (!loadedOnly || At<Elf64_Phdr>(library, at).p_type == PT_LOAD) offsets.push_back(at);
    return offsets;
}

// How many bytes from the start of a library file its loadable segments
// reach; what lies beyond (symbols, debug information) the loader never maps.
std::size_t LoadedExtent(const std::string& library) {
    std::size_t end = 0;
    for (const std::size_t at : ProgramHeaders(library, true)) {
        const auto segment = At<Elf64_Phdr>(library, at);
        end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

// The rows of the table files, without their headers.
std::string FileRows() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(PHONARI_TABLE_DIR))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string rows;
    for (const auto& file : files) {
        const std::string text = ReadFile(file);
        rows += text.substr(text.find('\n') + 1);
    }
    return rows;
}

TEST(HostProgram, PrintsTheReadingsOfItsText) {
    // U+0800 and U+10000: the smallest three- and four-byte forms.
    const Result r = RunHost({"一么", "乬a", "\u0800\U00010000"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "U+4E00\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"
              "U+4E48\t么\tme\tMe\tME\t·ㄇㄜ\t3\tME5,03;\n"
              "U+4E6C\t乬\tnone\tNone\tNONE\t.ㄋㄨㄥ\t5\tNONE5,05;\n"
              "U+0061\ta\t\t\t\t\t\t\n"
              "U+0800\t\u0800\t\t\t\t\t\t\n"
              "U+10000\t\U00010000\t\t\t\t\t\t\n");
    EXPECT_EQ(r.err, "");
}

TEST(HostProgram, LeavesTheCharacterColumnOfControlsEmpty) {
    const Result r = RunHost({"\t一\n\r\x7F\u0085\u009F\u2028\u2029"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "U+0009\t\t\t\t\t\t\t\n"
              "U+4E00\t一\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;\n"
              "U+000A\t\t\t\t\t\t\t\n"
              "U+000D\t\t\t\t\t\t\t\n"
              "U+007F\t\t\t\t\t\t\t\n"
              "U+0085\t\t\t\t\t\t\t\n"
              "U+009F\t\t\t\t\t\t\t\n"
              "U+2028\t\t\t\t\t\t\t\n"
              "U+2029\t\t\t\t\t\t\t\n");
}

TEST(HostProgram, DumpPrintsEveryRowOfTheTableFiles) {
    const Result r = RunHost({"--dump"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, FileRows());
}

// The SHA-256 of `phonari-host --dump`: all 20,902 lines as printed. The
// lookups are checked against the row files elsewhere; this pins the rows
// themselves, so that a change in the data that keeps every count (two rows
// swapped, say) shows. Renew it when the data is meant to change.
constexpr const char* kDumpDigest = "aaf22ae0b3080d6ecac83d375d40e329a01db4d7c722d7110e23a2a56e9eea8e";

std::string Sha256Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr) != 1) return "no digest";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

TEST(HostProgram, DumpHasThePinnedDigest) {
    const Result r = RunHost({"--dump"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 20902);
    EXPECT_EQ(Sha256Hex(r.out), kDumpDigest);
}

TEST(HostProgram, TakesThePlugInFromItsOption) {
    // A copy that ends exactly where its last loadable segment ends is whole.
    const Scratch scratch;
    const std::string plugIn = ReadFile(PHONARI_PLUGIN);
    const fs::path loadedPart = scratch.Write("loaded.so", plugIn.substr(0, LoadedExtent(plugIn)));
    for (const std::string& path : {std::string(PHONARI_PLUGIN), loadedPart.string()}) {
        const Result r = RunHost({"--plugin", path, "丁"});
        EXPECT_EQ(r.exitCode, 0) << path << ": " << r.err;
        EXPECT_EQ(r.out, "U+4E01\t丁\tdīng\tDīng\tDĪNG\tㄉㄧㄥ\t2\tDING1,02;\n") << path;
    }
}

// Started through the system loader, the program takes the plug-in beside
// itself, not the one beside the loader.
TEST(HostProgram, TakesThePlugInBesideItselfStartedThroughTheLoader) {
    const Scratch scratch;
    const Result r = RunHost({"丁"}, {.directory = scratch.dir, .wrapper = {"/lib64/ld-linux-x86-64.so.2"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "U+4E01\t丁\tdīng\tDīng\tDĪNG\tㄉㄧㄥ\t2\tDING1,02;\n");
}

// Without /proc the system loader, run by the kernel for the program, cannot
// find the program's directory, nor the host library in it, so the program is
// started with that directory in LD_LIBRARY_PATH, or through the loader, which
// then knows the program's path. It then takes the plug-in beside the real
// program, however it was started, and never a file of that name in the
// working directory or beside a link. Hiding /proc takes a mount namespace,
// which only a privileged user may make.
TEST(HostProgram, TakesThePlugInBesideItselfWithoutProc) {
    if (std::system("unshare -m sh -c 'mount -t tmpfs none /proc' 2>/dev/null") != 0)
        GTEST_SKIP() << "cannot make a mount namespace here";
    const Scratch scratch;
    scratch.Write("libPhonari2024.so", "not a library\n");
    fs::create_directory(scratch.dir / "links");
    scratch.Write("links/libPhonari2024.so", "not a library\n");
    fs::create_symlink(PHONARI_HOST, scratch.dir / "links" / "phonari-host");
    // The command after the wrapper runs in a new mount namespace with /proc
    // hidden, from the scratch directory or from a directory removed before
    // the program starts.
    const std::string bin = fs::path(PHONARI_HOST).parent_path().string();
    const auto withoutProc = [&bin](bool fromRemoved, bool throughLoader) -> std::vector<std::string> {
        const std::string enter = fromRemoved ? "mkdir gone && cd gone && rmdir ../gone" : "cd .";
        const std::string start = throughLoader ? "exec /lib64/ld-linux-x86-64.so.2" : "LD_LIBRARY_PATH='" + bin + "' exec";
        return {"unshare", "-m", "sh", "-c", "mount -t tmpfs none /proc && " + enter + " && " + start + " \"$@\"", "sh"};
    };
    const std::string relative = fs::relative(PHONARI_HOST, scratch.dir).string();
    const std::string reading = "U+4E01\t丁\tdīng\tDīng\tDĪNG\tㄉㄧㄥ\t2\tDING1,02;\n";
    const struct {
        std::string program;
        bool fromRemoved;
        std::string out, err;
        bool throughLoader = false;
    } cases[] = {
        {PHONARI_HOST, false, reading, ""},
        {relative, false, reading, ""},
        {(scratch.dir / "links" / "phonari-host").string(), false, reading, ""},
        {relative, false, reading, "", true},
        // A relative path from a removed directory leads nowhere now.
        {"../" + relative, true, "",
         "phonari-host: cannot find the program's own directory; name the plug-in with --plugin\n"},
    };
    for (const auto& c : cases) {
        const Result r = RunHost({"丁"}, {.directory = scratch.dir,
                                          .program = c.program,
                                          .wrapper = withoutProc(c.fromRemoved, c.throughLoader)});
        SCOPED_TRACE(c.program + (c.throughLoader ? " through the loader" : ""));
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_EQ(r.exitCode, c.out.empty() ? 2 : 0) << r.err;
        EXPECT_EQ(r.err, c.err);
#else
        // The leak checker cannot run without /proc: after the program has
        // done its work, it adds its own lines to stderr and fails the exit
        // status.
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
#endif
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(HostProgram, RejectsBadInputWithOneLine) {
    const fs::path notALibrary = fs::path(PHONARI_TABLE_DIR) / "readings-4E00-52AF.tsv";
    const Scratch scratch;
    scratch.Write("libPhonari2024.so", "not a library\n");
    const std::string plugIn = ReadFile(PHONARI_PLUGIN);
    const std::size_t loaded = LoadedExtent(plugIn);
    const auto cut = [&](std::size_t size) {
        return scratch.Write("cut-" + std::to_string(size) + ".so", plugIn.substr(0, size)).string();
    };
    const std::string unreadable = scratch.Write("unreadable.so", plugIn).string();
    fs::permissions(unreadable, fs::perms::none);
    const std::string dangling = (scratch.dir / "dangling.so").string();
    fs::create_symlink("nowhere.so", dangling);
    const std::string loop = (scratch.dir / "loop.so").string();
    fs::create_symlink("loop.so", loop);
    // A copy whose last program header is a loadable segment past the end.
    const std::string lastPastTheEnd =
        scratch
            .Write("last-past-the-end.so", Patched<Elf64_Phdr>(plugIn, ProgramHeaders(plugIn, false).back(),
                                                               [&](Elf64_Phdr& h) {
                                                                   h.p_type = PT_LOAD;
                                                                   h.p_offset = plugIn.size();
                                                                   h.p_filesz = 1;
                                                               }))
            .string();
    // Whole copies the loader refuses for what their last loadable segment
    // claims: 2^46 bytes of memory, or an address past any process's.
    const std::size_t lastLoaded = ProgramHeaders(plugIn, true).back();
    const std::string hugeSegment =
        scratch
            .Write("huge-segment.so",
                   Patched<Elf64_Phdr>(plugIn, lastLoaded, [](Elf64_Phdr& h) { h.p_memsz = 1ull << 46; }))
            .string();
    const std::string farSegment =
        scratch
            .Write("far-segment.so",
                   Patched<Elf64_Phdr>(plugIn, lastLoaded, [](Elf64_Phdr& h) { h.p_vaddr += 1ull << 47; }))
            .string();
    // A copy for another machine.
    const std::string forAnotherMachine =
        scratch.Write("aarch64.so", Patched<Elf64_Ehdr>(plugIn, 0, [](Elf64_Ehdr& h) { h.e_machine = EM_AARCH64; }))
            .string();
    const std::string stubWithNewline = scratch.Write("stub\nno-factory.so", ReadFile(PHONARI_STUB_NO_FACTORY)).string();
    const struct {
        std::vector<std::string> args;
        std::string message;
        int exitCode = 2;
        Child child{};
    } cases[] = {
        {{"\xE4\xB8"}, "argument 1 is not valid UTF-8 (byte 0)"},          // truncated
        {{"a\xFFz"}, "argument 1 is not valid UTF-8 (byte 1)"},            // never valid
        {{"\xC0\xAF"}, "argument 1 is not valid UTF-8 (byte 0)"},          // overlong "/"
        {{"\xE0\x80\xAF"}, "argument 1 is not valid UTF-8 (byte 0)"},      // overlong, three bytes
        {{"\xED\xA0\x80"}, "argument 1 is not valid UTF-8 (byte 0)"},      // surrogate U+D800
        {{"\xED\xBF\xBF"}, "argument 1 is not valid UTF-8 (byte 0)"},      // surrogate U+DFFF
        {{"\xF0\x8F\xBF\xBF"}, "argument 1 is not valid UTF-8 (byte 0)"},  // overlong, four bytes
        {{"\xF4\x90\x80\x80"}, "argument 1 is not valid UTF-8 (byte 0)"},  // U+110000
        {{"a\xF0\x9F\x98"}, "argument 1 is not valid UTF-8 (byte 1)"},     // four bytes cut after three
        {{"\xFC\x80\x80\x80"}, "argument 1 is not valid UTF-8 (byte 0)"},  // lead byte F8 to FF
        {{"\xC3\xC3"}, "argument 1 is not valid UTF-8 (byte 0)"},          // a lead byte for a trail byte
        {{"一", "\x80"}, "argument 2 is not valid UTF-8 (byte 0)"},
        {{""}, "argument 1 is empty"},
        {{"一", ""}, "argument 2 is empty"},
        {{}, "usage: phonari-host"},
        {{"--dump", "一"}, "usage: phonari-host"},
        {{"--verbose"}, "unknown option \"--verbose\""},
        {{"-x\ny"}, R"(unknown option "-x\ny")"},
        {{"-\x1B[31m中\\\xFF\u2028"}, R"(unknown option "-\x1B[31m中\\\xFF\xE2\x80\xA8")"},
        {{"-क"}, "unknown option \"-क\""},  // a three-byte character below U+1000
        {{"-\xFF" "abc"}, R"(unknown option "-\xFFabc")"},  // the valid bytes after an invalid one
        {{"-a\tb"}, R"(unknown option "-a\tb")"},
        {{Repeated("中", 100, "-")}, Repeated("中", 66, "unknown option \"-") + "…\""},  // 200 bytes at most
        {{Repeated("a", 199, "-")}, Repeated("a", 199, "unknown option \"-") + "\""},   // 200 bytes, whole
        {{Repeated("a", 200, "-")}, Repeated("a", 199, "unknown option \"-") + "…\""},  // 201 bytes, cut
        {{"--plugin"}, "--plugin needs a path"},
        {{"--plugin", ""}, "--plugin needs a path"},
        {{"--plugin", "/nonexistent/a\nb.so", "一"},
         R"(plug-in "/nonexistent/a\nb.so" cannot be read: No such file or directory)"},
        {{"--plugin", dangling, "一"}, "cannot be read: No such file or directory"},
        {{"--plugin", loop, "一"}, "cannot be read: Too many levels of symbolic links"},
        {{"--plugin", unreadable, "一"}, "cannot be read: Permission denied", 2, {.wrapper = Unprivileged()}},
        {{"--plugin", scratch.dir.string(), "一"}, "is not a file"},
        {{"--plugin", "/dev/null", "一"}, "plug-in \"/dev/null\" is not a file"},
        {{"--plugin", notALibrary.string(), "一"}, "is not a complete shared library for this machine"},
        {{"--plugin", PHONARI_HOST_LIBRARY, "一"}, "has no GetPlugIn"},
        // Whole, but an executable; the loader's reason without the path it
        // starts with.
        {{"--plugin", PHONARI_HOST, "一"},
         "phonari-host: cannot load plug-in \"" PHONARI_HOST "\": cannot dynamically load position-independent "
         "executable\n"},
        {{"--plugin", hugeSegment, "一"}, "\": cannot map zero-fill pages\n"},
        {{"--plugin", farSegment, "一"}, "\": failed to map segment from shared object\n"},
        {{"--plugin", forAnotherMachine, "一"}, "is not a complete shared library for this machine"},
        {{"--plugin", PHONARI_STUB_LARGE_ZERO_AREA, "一"}, "provides no reading-data service: no factory"},
        // Plug-ins that load but serve no reading data.
        {{"--plugin", PHONARI_STUB_NO_FACTORY, "一"},
         "provides no reading-data service: no factory registered for the implementation ID"},
        {{"--plugin", stubWithNewline, "一"}, R"(stub\nno-factory.so" provides no reading-data service: no factory)"},
        {{"--plugin", PHONARI_STUB_NULL_OBJECT, "一"}, "provides no reading-data service: its factory made no object"},
        // A bare name is the file in the working directory, not one the loader would find.
        {{"--plugin", "libPhonari2024.so", "一"}, "plug-in \"./libPhonari2024.so\" is not a complete shared library", 2,
         {.directory = scratch.dir}},
        // Truncated copies, which the loader would map beyond their end.
        {{"--plugin", cut(0), "一"}, "is not a complete shared library"},
        {{"--plugin", cut(1000), "一"}, "is not a complete shared library"},
        {{"--plugin", cut(64 * 1024), "一"}, "is not a complete shared library"},
        {{"--plugin", cut(loaded / 4), "一"}, "is not a complete shared library"},
        {{"--plugin", cut(loaded / 2), "一"}, "is not a complete shared library"},
        {{"--plugin", cut(loaded * 3 / 4), "一"}, "is not a complete shared library"},
        {{"--plugin", cut(loaded - 1), "一"}, "is not a complete shared library"},  // one byte short
        {{"--plugin", lastPastTheEnd, "一"}, "is not a complete shared library"},
        {{"--dump"}, "cannot write the output: No space left on device", 1, {.output = "/dev/full"}},
        {{"一"}, "cannot write the output: No space left on device", 1, {.output = "/dev/full"}},
#if !defined(__SANITIZE_ADDRESS__)
        // Room for the program and the plug-in, not for the table. The address
        // sanitizer reserves far more address space than any such limit.
        {{"一"}, "phonari-host: the memory ran out while building the reading table\n", 1,
         {.wrapper = {"prlimit", "--as=10752000"}}},
        // Room for the program, not for the plug-in's 64 MiB of zeros, which
        // take no room in its file.
        {{"--plugin", PHONARI_STUB_LARGE_ZERO_AREA, "一"}, "phonari-host: the memory ran out while loading the plug-in\n",
         1, {.wrapper = {"prlimit", "--as=" + std::to_string(40 << 20)}}},
#endif
    };
    for (const auto& c : cases) {
        const Result r = RunHost(c.args, c.child);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("phonari-host: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Whatever a plug-in throws, from wherever the program calls it, ends in one
// line: the memory for std::bad_alloc and its subclasses, with the step the
// program was at; otherwise the plug-in serves nothing, for its echoed
// reason. Its types are its own, even one named as the program's error, and
// the program is done with them, and with the plug-in's session, before it
// unloads the plug-in.
TEST(HostProgram, TurnsWhateverAPlugInThrowsIntoOneLine) {
    const struct {
        const char* where;
        const char* step;
    } wheres[] = {
        {"load", "loading the plug-in"},  // a static constructor, run by the system loader
        {"GetPlugIn", "loading the plug-in"},
        {"RegisterFactories", "registering the plug-in"},
        {"create", "building the reading table"},
        {"lookup", "printing the readings"},
        {"ReleaseReference", "printing the readings"},
        {"destroy", "printing the readings"},  // run by a destructor
    };
    const std::string service = std::string("phonari-host: plug-in \"") + PHONARI_STUB_THROWS +
                                "\" provides no reading-data service: ";
    for (const auto& [where, step] : wheres) {
        const std::string echoed = std::string(R"(stub \x1B[31mfails\nin )") + where;
        const std::string ranOut = std::string("phonari-host: the memory ran out while ") + step + "\n";
        const struct {
            const char* what;
            std::string err;
            int exitCode;
        } whats[] = {
            {"standard", service + echoed + "\n", 2},
            {"own", service + echoed + "\n", 2},
            {"usage-error", service + echoed + "\n", 2},
            {"int", service + "an exception of unknown type\n", 2},
            {"null-what", service + "an exception without a message\n", 2},
            {"bad-alloc", ranOut, 1},
            {"own-bad-alloc", ranOut, 1},
        };
        for (const auto& [what, err, exitCode] : whats) {
            const Result r =
                RunHost({"--plugin", PHONARI_STUB_THROWS, "一"},
                        {.wrapper = {"env", std::string("STUB_THROW_FROM=") + where, std::string("STUB_THROW=") + what}});
            SCOPED_TRACE(std::string(where) + " " + what);
            EXPECT_EQ(r.exitCode, exitCode);
            EXPECT_EQ(r.err, err);
            EXPECT_EQ(r.out, "");
        }
    }
    // Asked to throw nowhere, the same plug-in serves empty strings.
    const Result r = RunHost({"--plugin", PHONARI_STUB_THROWS, "一"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "U+4E00\t一\t\t\t\t\t\t\n");
    EXPECT_EQ(r.err, "");
}

// Every row is one line of eight fields whatever a plug-in serves: a control
// character, a backslash and a value that is no Unicode character are
// escaped as in a message, but never cut.
TEST(HostProgram, EscapesWhatAPlugInServes) {
    const Result r = RunHost({"--plugin", PHONARI_STUB_SERVES_CONTROLS, "一"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string field =
        Repeated(R"(a\n\t\r\x1B[m\x7F\xC2\x80\xC2\x85\xE2\x80\xA8\\\xED\xA0\x80\xF4\x90\x80\x80\xFE\x83\xBF\xBF\xBF\xBF\xBFz)", 3);
    EXPECT_EQ(r.out, "U+4E00\t一" + Repeated("\t" + field, 6) + "\n");
}

// A file a plug-in opens never takes the number of a standard descriptor the
// program was started without, so neither the readings nor an error land in
// it; a closed standard output still fails the run.
TEST(HostProgram, LendsNoStandardDescriptorToAPlugIn) {
    const Scratch scratch;
    const struct {
        int closed;
        fs::path output;
        int exitCode;
        std::string err;
    } cases[] = {
        {0, {}, 0, ""},
        {1, {}, 1, "phonari-host: cannot write the output: Bad file descriptor\n"},
        {2, "/dev/full", 1, ""},
    };
    for (const auto& c : cases) {
        const Result r = RunHost({"--plugin", PHONARI_STUB_OPENS_FILE, "一"},
                                 {.directory = scratch.dir, .output = c.output, .closed = c.closed});
        SCOPED_TRACE(c.closed);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err, c.err);
        const std::string opened = ReadFile(scratch.dir / "opened-by-the-plug-in");
        ASSERT_TRUE(opened.starts_with("descriptor ")) << opened;
        EXPECT_GT(std::stoi(opened.substr(11)), 2) << opened;
        EXPECT_EQ(opened.find('\n'), opened.size() - 1) << opened;
    }
}

// Without /dev/null there is nothing to hold a closed descriptor with, and
// the program stops before it loads anything. Hiding /dev takes a mount
// namespace, which only a privileged user may make.
TEST(HostProgram, StopsWhenItCannotHoldAClosedDescriptor) {
    if (std::system("unshare -m sh -c 'mount -t tmpfs none /dev' 2>/dev/null") != 0)
        GTEST_SKIP() << "cannot make a mount namespace here";
    const Result r = RunHost(
        {"一"}, {.wrapper = {"unshare", "-m", "sh", "-c", "mount -t tmpfs none /dev && exec \"$@\"", "sh"}, .closed = 0});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "phonari-host: cannot hold standard descriptor 0: No such file or directory\n");
    EXPECT_EQ(r.out, "");
}

TEST(HostProgram, DoubleDashEndsTheOptions) {
    const Result r = RunHost({"--", "-", "--help"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string lines;
    for (const char* c : {"-", "-", "-", "h", "e", "l", "p"}) {
        char label[8];
        std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(*c));
        lines += label + std::string("\t") + c + "\t\t\t\t\t\t\n";
    }
    EXPECT_EQ(r.out, lines);
}

TEST(HostProgram, HelpListsTheOptions) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"--dump", "--help", "-x"}}) {
        const Result r = RunHost(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out,
                  "usage: phonari-host [--plugin PATH] (--dump | TEXT...)\n"
                  "Prints the readings of each character of TEXT, one line each.\n"
                  "  --plugin PATH  load the plug-in library PATH, not libPhonari2024.so beside the program\n"
                  "  --dump         print every row the reading table holds, in code point order\n"
                  "  --             take every argument after it as TEXT\n"
                  "  --help         print this help\n");
        EXPECT_EQ(r.err, "");
    }
}

constexpr std::size_t kPage = 4096;

// The program run with args under an address-space limit.
Result RunLimited(const std::vector<std::string>& args, std::size_t limit) {
    return RunHost(args, {.wrapper = {"prlimit", "--as=" + std::to_string(limit)}});
}

// The lowest address-space limit, in pages, at which the program finishes
// with args.
std::size_t LowestLimitThatFinishes(const std::vector<std::string>& args) {
    std::size_t fails = kPage, finishes = std::size_t{1} << 30;
    EXPECT_EQ(RunLimited(args, finishes).exitCode, 0);
    while (finishes - fails > kPage) {
        const std::size_t middle = (fails + finishes) / 2 / kPage * kPage;
        (RunLimited(args, middle).exitCode == 0 ? finishes : fails) = middle;
    }
    return finishes;
}

// Under every address-space limit at which the system loader starts the
// program but the program cannot finish, it says in one line what it was
// doing when the memory ran out. Where that happens moves with the build, so
// the limits are found, not fixed: the lowest at which the program finishes,
// then every page below it, down to where the loader no longer starts it.
TEST(HostProgram, SaysWhatItWasDoingAtEveryMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit allows";
#endif
    constexpr int kLoaderFailed = 127;
    const std::vector<std::string> steps = {"reading the arguments", "loading the plug-in", "registering the plug-in",
                                            "building the reading table", "printing the readings"};
    for (std::size_t limit = LowestLimitThatFinishes({"一"}) - kPage; limit > 0; limit -= kPage) {
        const Result r = RunLimited({"一"}, limit);
        if (r.exitCode == kLoaderFailed) break;
        SCOPED_TRACE(limit);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [&r](const std::string& step) {
            return r.err == "phonari-host: the memory ran out while " + step + "\n";
        })) << r.err;
    }
}

// The dump needs most memory for its lines, once the table is built: a page
// less than it needs runs out while printing.
TEST(HostProgram, SaysItRanOutWhilePrintingTheDump) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit allows";
#endif
    const Result r = RunLimited({"--dump"}, LowestLimitThatFinishes({"--dump"}) - kPage);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "phonari-host: the memory ran out while printing the readings\n");
}

}  // namespace
