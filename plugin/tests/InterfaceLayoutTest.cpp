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

// The name of an operation and its slot.
#define SLOT_OF(Interface, operation) #Interface "::" #operation, Slot(&Interface::operation)

TEST(InterfaceLayout, OperationsSitInTheirSlots) {
    const struct {
        std::string operation;
        std::ptrdiff_t slot, expected;
    } cases[] = {
        {SLOT_OF(IPMUnknown, FindInterface), 0},
        {SLOT_OF(IPMUnknown, AddReference), 1},
        {SLOT_OF(IPMUnknown, ReleaseReference), 2},

        {SLOT_OF(IPhonariData, FindInterface), 0},
        {SLOT_OF(IPhonariData, AddReference), 1},
        {SLOT_OF(IPhonariData, ReleaseReference), 2},
        {SLOT_OF(IPhonariData, GetReadingKey), 3},
        {SLOT_OF(IPhonariData, GetPinyin), 4},
        {SLOT_OF(IPhonariData, GetPinyinCapitalized), 5},
        {SLOT_OF(IPhonariData, GetPinyinUpper), 6},
        {SLOT_OF(IPhonariData, GetZhuyin), 7},
        {SLOT_OF(IPhonariData, GetStrokeCount), 8},

        {SLOT_OF(IStartupShutdownService, FindInterface), 0},
        {SLOT_OF(IStartupShutdownService, AddReference), 1},
        {SLOT_OF(IStartupShutdownService, ReleaseReference), 2},
        {SLOT_OF(IStartupShutdownService, Startup), 3},
        {SLOT_OF(IStartupShutdownService, Shutdown), 4},

        {SLOT_OF(IRegistry, FindInterface), 0},
        {SLOT_OF(IRegistry, AddReference), 1},
        {SLOT_OF(IRegistry, ReleaseReference), 2},
        {SLOT_OF(IRegistry, RegisterEntry), 3},
        {SLOT_OF(IRegistry, RegisterFactory), 4},

        // No base interface; the destructor and its deleting form follow in
        // slots 10 and 11.
        {SLOT_OF(IPlugIn, AnswerFirstQuery), 0},
        {SLOT_OF(IPlugIn, AnswerSecondQuery), 1},
        {SLOT_OF(IPlugIn, AnswerThirdQuery), 2},
        {SLOT_OF(IPlugIn, AnswerFourthQuery), 3},
        {SLOT_OF(IPlugIn, DoNothing), 4},
        {SLOT_OF(IPlugIn, GetStoredValue), 5},
        {SLOT_OF(IPlugIn, SetStoredValue), 6},
        {SLOT_OF(IPlugIn, SetUpResourceFile), 7},
        {SLOT_OF(IPlugIn, GetResourceFileCopy), 8},
        {SLOT_OF(IPlugIn, RegisterFactories), 9},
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
