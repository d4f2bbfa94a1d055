// What the host was compiled against: the slot of every virtual operation of
// the interfaces the plug-in and the host share, and the value of every ID.
// A test that uses the same headers cannot see a swapped declaration or a
// mistyped ID; these literals can.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "IPhonariData.h"
#include "IPlugIn.h"
#include "IStartupShutdownService.h"
#include "PhonariIDs.h"
#include "Registry.h"

namespace {

// The vtable slot of a virtual member function. Under the Itanium C++ ABI a
// pointer to a virtual member holds 1 + the byte offset of its slot, then
// the this-adjustment.
template <class Member>
std::ptrdiff_t Slot(Member member) {
    static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    if ((words[0] & 1) == 0) return -1;  // not virtual
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

TEST(InterfaceLayout, OperationsSitInTheirSlots) {
    const struct {
        std::string operation;
        std::ptrdiff_t slot, expected;
    } cases[] = {
        {"IPMUnknown::FindInterface", Slot(&IPMUnknown::FindInterface), 0},
        {"IPMUnknown::AddReference", Slot(&IPMUnknown::AddReference), 1},
        {"IPMUnknown::ReleaseReference", Slot(&IPMUnknown::ReleaseReference), 2},

        {"IPhonariData::FindInterface", Slot(&IPhonariData::FindInterface), 0},
        {"IPhonariData::AddReference", Slot(&IPhonariData::AddReference), 1},
        {"IPhonariData::ReleaseReference", Slot(&IPhonariData::ReleaseReference), 2},
        {"IPhonariData::GetReadingKey", Slot(&IPhonariData::GetReadingKey), 3},
        {"IPhonariData::GetPinyin", Slot(&IPhonariData::GetPinyin), 4},
        {"IPhonariData::GetPinyinCapitalized", Slot(&IPhonariData::GetPinyinCapitalized), 5},
        {"IPhonariData::GetPinyinUpper", Slot(&IPhonariData::GetPinyinUpper), 6},
        {"IPhonariData::GetZhuyin", Slot(&IPhonariData::GetZhuyin), 7},
        {"IPhonariData::GetStrokeCount", Slot(&IPhonariData::GetStrokeCount), 8},

        {"IStartupShutdownService::FindInterface", Slot(&IStartupShutdownService::FindInterface), 0},
        {"IStartupShutdownService::AddReference", Slot(&IStartupShutdownService::AddReference), 1},
        {"IStartupShutdownService::ReleaseReference", Slot(&IStartupShutdownService::ReleaseReference), 2},
        {"IStartupShutdownService::Startup", Slot(&IStartupShutdownService::Startup), 3},
        {"IStartupShutdownService::Shutdown", Slot(&IStartupShutdownService::Shutdown), 4},

        {"IRegistry::FindInterface", Slot(&IRegistry::FindInterface), 0},
        {"IRegistry::AddReference", Slot(&IRegistry::AddReference), 1},
        {"IRegistry::ReleaseReference", Slot(&IRegistry::ReleaseReference), 2},
        {"IRegistry::RegisterEntry", Slot(&IRegistry::RegisterEntry), 3},
        {"IRegistry::RegisterFactory", Slot(&IRegistry::RegisterFactory), 4},

        // No base interface; the destructor and its deleting form follow in
        // slots 10 and 11.
        {"IPlugIn::AnswerFirstQuery", Slot(&IPlugIn::AnswerFirstQuery), 0},
        {"IPlugIn::AnswerSecondQuery", Slot(&IPlugIn::AnswerSecondQuery), 1},
        {"IPlugIn::AnswerThirdQuery", Slot(&IPlugIn::AnswerThirdQuery), 2},
        {"IPlugIn::AnswerFourthQuery", Slot(&IPlugIn::AnswerFourthQuery), 3},
        {"IPlugIn::DoNothing", Slot(&IPlugIn::DoNothing), 4},
        {"IPlugIn::GetStoredValue", Slot(&IPlugIn::GetStoredValue), 5},
        {"IPlugIn::SetStoredValue", Slot(&IPlugIn::SetStoredValue), 6},
        {"IPlugIn::SetUpResourceFile", Slot(&IPlugIn::SetUpResourceFile), 7},
        {"IPlugIn::GetResourceFileCopy", Slot(&IPlugIn::GetResourceFileCopy), 8},
        {"IPlugIn::RegisterFactories", Slot(&IPlugIn::RegisterFactories), 9},
    };
    for (const auto& c : cases) EXPECT_EQ(c.slot, c.expected) << c.operation;
}

TEST(InterfaceLayout, IDsHaveTheirValues) {
    EXPECT_EQ(kIID_IPMUNKNOWN, 0x132u);
    EXPECT_EQ(kIID_IREGISTRY, 0x104u);
    EXPECT_EQ(kIID_IPHONARIDATA, 0x1E5D10u);
    EXPECT_EQ(kRubydataImpl, 0x1E5D00u);
    EXPECT_EQ(kCltstartShutImpl, 0x1E5D01u);
    EXPECT_STREQ(kGetPlugInSymbol, "GetPlugIn");
}

}  // namespace
