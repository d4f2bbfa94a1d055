// A plug-in that loads but serves no reading data, built once per kind:
//   STUB_NO_FACTORY      registers no factory
//   STUB_NULL_OBJECT     registers a reading-data factory that makes no object
//   STUB_THROWS          throws from RegisterFactories
//   STUB_GET_THROWS      throws from GetPlugIn
//   STUB_LOOKUP_THROWS   serves an object whose lookups throw
//   STUB_LOAD_THROWS     throws from a static constructor while it loads
//   STUB_DESTROY_THROWS  serves an object whose destroy function throws
// A kind ending in _INT throws an int; the others throw a standard exception
// whose text holds a terminal escape and a line break.
#include <stdexcept>
#include <string>

#include "CPMUnknown.h"
#include "IPhonariData.h"
#include "IPlugIn.h"
#include "PhonariIDs.h"
#include "Registry.h"

namespace {

[[noreturn, maybe_unused]] void Fail([[maybe_unused]] const char* where) {
#if defined(STUB_THROWS_INT) || defined(STUB_GET_THROWS_INT) || defined(STUB_LOOKUP_THROWS_INT)
    throw 42;
#else
    throw std::runtime_error(std::string("stub \x1B[31mfails\nin ") + where);
#endif
}

#if defined(STUB_LOAD_THROWS)
const struct ThrowsOnLoad {
    ThrowsOnLoad() { Fail("its static constructor"); }
} gThrowsOnLoad;
#endif

class StubData final : public CPMUnknown<IPhonariData> {
public:
    using CPMUnknown::CPMUnknown;
    WideString GetReadingKey(const CodePoint&) const override { return Answer(); }
    WideString GetPinyin(const CodePoint&) const override { return Answer(); }
    WideString GetPinyinCapitalized(const CodePoint&) const override { return Answer(); }
    WideString GetPinyinUpper(const CodePoint&) const override { return Answer(); }
    WideString GetZhuyin(const CodePoint&) const override { return Answer(); }
    WideString GetStrokeCount(const CodePoint&) const override { return Answer(); }

private:
    static WideString Answer() {
#if defined(STUB_LOOKUP_THROWS) || defined(STUB_LOOKUP_THROWS_INT)
        Fail("a lookup");
#else
        return {};
#endif
    }
};

[[maybe_unused]] IPMUnknown* CreateStubData([[maybe_unused]] IPMUnknown* owner) {
#if defined(STUB_NULL_OBJECT)
    return nullptr;
#else
    return new StubData(owner);
#endif
}

[[maybe_unused]] void DestroyStubData(IPMUnknown* object) {
    delete static_cast<StubData*>(object);
#if defined(STUB_DESTROY_THROWS)
    Fail("its destroy function");
#endif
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
#if defined(STUB_THROWS) || defined(STUB_THROWS_INT)
        Fail("RegisterFactories");
#elif !defined(STUB_NO_FACTORY)
        auto* registry = static_cast<IRegistry*>(GetExecutionContextSession()->FindInterface(kIID_IREGISTRY));
        registry->RegisterFactory(
            pluginID, kRubydataImpl, CreateStubData, DestroyStubData, [] { return sizeof(StubData); }, nullptr, 0, 0);
        registry->ReleaseReference();
#endif
    }
} gStub;

}  // namespace

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn() {
#if defined(STUB_GET_THROWS) || defined(STUB_GET_THROWS_INT)
    Fail("GetPlugIn");
#endif
    return &gStub;
}
