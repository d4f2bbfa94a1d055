// A plug-in that loads but serves no reading data, or serves strings no
// reading holds, built once per kind:
//   STUB_NO_FACTORY        registers no factory
//   STUB_NULL_OBJECT       registers a reading-data factory that makes no object
//   STUB_THROWS            throws where STUB_THROW_FROM names, what STUB_THROW names
//   STUB_SERVES_CONTROLS   serves control characters, a backslash and values
//                          that are no Unicode characters
//   STUB_OPENS_FILE        opens a file for writing while it registers
//   STUB_LARGE_ZERO_AREA   registers no factory and holds 64 MiB of zeros
// STUB_THROW_FROM is one of load (a static constructor), GetPlugIn,
// RegisterFactories, create, lookup, ReleaseReference and destroy; unset,
// the plug-in serves empty strings. STUB_THROW is one of int, own (a type of
// the plug-in's own), usage-error (a type of its own that shares a name with
// one of the host program's), null-what (what() gives null), bad-alloc and
// own-bad-alloc; unset, a standard exception. Every message holds a terminal
// escape and a line break.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "CPMUnknown.h"
#include "IPhonariData.h"
#include "IPlugIn.h"
#include "PhonariIDs.h"
#include "Registry.h"

#if defined(STUB_THROWS)
// Named as the host program's own error is.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
#endif

namespace {

#if defined(STUB_THROWS)
std::string Message(const char* where) { return std::string("stub \x1B[31mfails\nin ") + where; }

struct OwnError : std::exception {
    explicit OwnError(const char* where) : message(Message(where)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};
struct OwnBadAlloc : std::bad_alloc {
    const char* what() const noexcept override { return "stub \x1B[31mran out\n"; }
};
struct NullWhat : std::exception {
    const char* what() const noexcept override { return nullptr; }
};

// Throws what STUB_THROW names if STUB_THROW_FROM names where.
void MaybeThrow(const char* where) {
    const char* from = std::getenv("STUB_THROW_FROM");
    if (from == nullptr || std::strcmp(from, where) != 0) return;
    const std::string what = std::getenv("STUB_THROW") != nullptr ? std::getenv("STUB_THROW") : "";
    if (what == "int") throw 42;
    if (what == "own") throw OwnError(where);
    if (what == "usage-error") throw UsageError(Message(where));
    if (what == "null-what") throw NullWhat();
    if (what == "bad-alloc") throw std::bad_alloc();
    if (what == "own-bad-alloc") throw OwnBadAlloc();
    throw std::runtime_error(Message(where));
}

const struct ThrowsOnLoad {
    ThrowsOnLoad() { MaybeThrow("load"); }
    // A plug-in may ask for its session while it unloads; a host that is
    // done with the session must not leave it set to an object it destroyed.
    ~ThrowsOnLoad() {
        constexpr char kSaw[] = "stub: a session while it unloads\n";
        if (GetExecutionContextSession() != nullptr) {
            [[maybe_unused]] const ssize_t written = write(2, kSaw, sizeof kSaw - 1);
        }
    }
} gThrowsOnLoad;
#else
void MaybeThrow(const char*) {}
#endif

#if defined(STUB_LARGE_ZERO_AREA)
[[gnu::used]] char gZeroArea[64 << 20];
#endif

// Each string a lookup serves.
WideString Answer() {
    MaybeThrow("lookup");
#if defined(STUB_SERVES_CONTROLS)
    // A line feed, a tab, a carriage return, ESC, DEL, U+0080, U+0085,
    // U+2028, a backslash, a surrogate, one past U+10FFFF and the largest
    // value; three times, longer than any echo in a message.
    const std::wstring once = {L'a',   L'\n', L'\t', L'\r',   0x1B,     L'[', L'm', 0x7F, 0x80, 0x85, 0x2028,
                               L'\\', 0xD800, 0x110000, static_cast<wchar_t>(0xFFFFFFFF), L'z'};
    return WideString((once + once + once).c_str(), 0x7FFFFFFF);
#else
    return {};
#endif
}

class StubData final : public CPMUnknown<IPhonariData> {
public:
    using CPMUnknown::CPMUnknown;
    WideString GetReadingKey(const CodePoint&) const override { return Answer(); }
    WideString GetPinyin(const CodePoint&) const override { return Answer(); }
    WideString GetPinyinCapitalized(const CodePoint&) const override { return Answer(); }
    WideString GetPinyinUpper(const CodePoint&) const override { return Answer(); }
    WideString GetZhuyin(const CodePoint&) const override { return Answer(); }
    WideString GetStrokeCount(const CodePoint&) const override { return Answer(); }
    void ReleaseReference() override {
        MaybeThrow("ReleaseReference");
        CPMUnknown::ReleaseReference();
    }
};

[[maybe_unused]] IPMUnknown* CreateStubData([[maybe_unused]] IPMUnknown* owner) {
    MaybeThrow("create");
#if defined(STUB_NULL_OBJECT)
    return nullptr;
#else
    return new StubData(owner);
#endif
}

[[maybe_unused]] void DestroyStubData(IPMUnknown* object) {
    delete static_cast<StubData*>(object);
    MaybeThrow("destroy");
}

class StubPlugIn final : public IPlugIn {
public:
    std::int32_t AnswerFirstQuery() const override { return 1; }
    std::int32_t AnswerSecondQuery() const override { return 1; }
    std::int32_t AnswerThirdQuery() const override { return 0; }
    std::int32_t AnswerFourthQuery() const override { return 1; }
    void DoNothing() override {}
    std::uint32_t GetStoredValue() const override { return 0; }
    void SetStoredValue(std::uint32_t) override {}
    void SetUpResourceFile(void*) override {}
    IDFile GetResourceFileCopy() const override { return {}; }

    void RegisterFactories([[maybe_unused]] PluginID pluginID) override {
        MaybeThrow("RegisterFactories");
#if defined(STUB_OPENS_FILE)
        // Kept open; the file says which descriptor it got.
        const int fd = open("opened-by-the-plug-in", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string says = "descriptor " + std::to_string(fd) + "\n";
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = write(fd, says.data(), says.size());
        }
#endif
#if !defined(STUB_NO_FACTORY) && !defined(STUB_LARGE_ZERO_AREA)
        auto* registry = static_cast<IRegistry*>(GetExecutionContextSession()->FindInterface(kIID_IREGISTRY));
        registry->RegisterFactory(
            pluginID, kRubydataImpl, CreateStubData, DestroyStubData, [] { return sizeof(StubData); }, nullptr, 0, 0);
        registry->ReleaseReference();
#endif
    }
} gStub;

}  // namespace

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn() {
    MaybeThrow("GetPlugIn");
    return &gStub;
}
