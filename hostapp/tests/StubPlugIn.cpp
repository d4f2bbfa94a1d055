// A plug-in that loads but serves no reading data, built once per kind:
//   STUB_NO_FACTORY    registers no factory
//   STUB_NULL_OBJECT   registers a reading-data factory that makes no object
//   STUB_THROWS        throws from RegisterFactories
#include <stdexcept>

#include "IPlugIn.h"
#include "PhonariIDs.h"
#include "Registry.h"

namespace {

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
#if defined(STUB_THROWS)
        throw std::runtime_error("stub refuses\nto register");
#elif defined(STUB_NULL_OBJECT)
        auto* registry = static_cast<IRegistry*>(GetExecutionContextSession()->FindInterface(kIID_IREGISTRY));
        registry->RegisterFactory(
            pluginID, kRubydataImpl, [](IPMUnknown*) -> IPMUnknown* { return nullptr; }, [](IPMUnknown*) {},
            [] { return std::size_t{0}; }, nullptr, 0, 0);
        registry->ReleaseReference();
#endif
    }
} gStub;

}  // namespace

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn() { return &gStub; }
