/*
 * Checks that objects from both create functions pass interface queries and reference counting on
 * to the owner given at creation, and that without an owner they answer nothing. LoggingOwner
 * records each call it receives as a short tag in `log`, so a test can compare the exact sequence
 * of calls. The suite runs once for each Implementation, and each test destroys its object through
 * the matching destroy function.
 */
#include <gtest/gtest.h>

#include <string>

#include "CltstartShut.h"
#include "Registry.h"
#include "Rubydata.h"

namespace {

// An owner object that logs what reaches it.
class LoggingOwner : public IPMUnknown {
public:
    IPMUnknown* FindInterface(PMIID interfaceID) override {
        log += 'F';
        log += std::to_string(interfaceID);
        log += ';';
        // Only ID 7 finds anything, so a non-null answer for 7 can only have come through the
        // owner.
        return interfaceID == 7 ? &other : nullptr;
    }
    void AddReference() override { log += "A;"; }
    void ReleaseReference() override { log += "R;"; }

    std::string log;
    struct Other : IPMUnknown {
        IPMUnknown* FindInterface(PMIID) override { return nullptr; }
        void AddReference() override {}
        void ReleaseReference() override {}
    } other;
};

struct Implementation {
    const char* name;
    CreateFunction create;
    DestroyFunction destroy;
};

// gtest uses this to print a parameter, showing just its name.
void PrintTo(const Implementation& implementation, std::ostream* os) { *os << implementation.name; }

class OwnerForwarding : public ::testing::TestWithParam<Implementation> {};

TEST_P(OwnerForwarding, AnswersThroughTheOwner) {
    LoggingOwner owner;
    IPMUnknown* object = GetParam().create(&owner);

    // The IPMUnknown query is answered with the owner itself, without asking it. The log shows
    // that this query added exactly one reference and called FindInterface on the owner zero
    // times.
    EXPECT_EQ(object->FindInterface(kIID_IPMUNKNOWN), &owner);
    EXPECT_EQ(owner.log, "A;");  // one reference added, no query passed on
    owner.log.clear();

    EXPECT_EQ(object->FindInterface(7), &owner.other);
    EXPECT_EQ(object->FindInterface(8), nullptr);
    EXPECT_EQ(owner.log, "F7;F8;");  // passed on unchanged, nothing added
    owner.log.clear();

    object->AddReference();
    object->ReleaseReference();
    object->AddReference();
    object->AddReference();
    object->ReleaseReference();
    object->ReleaseReference();
    // Every AddReference and ReleaseReference reaches the owner one for one and in call order,
    // with none merged or dropped.
    EXPECT_EQ(owner.log, "A;R;A;A;R;R;");

    GetParam().destroy(object);
}

// With a null owner, every query answers null and the reference calls must still return without a
// crash.
TEST_P(OwnerForwarding, WithoutOwnerAnswersNothing) {
    IPMUnknown* object = GetParam().create(nullptr);
    EXPECT_EQ(object->FindInterface(kIID_IPMUNKNOWN), nullptr);
    EXPECT_EQ(object->FindInterface(7), nullptr);
    object->AddReference();
    object->ReleaseReference();
    GetParam().destroy(object);
}

// The name generator makes the test names end in the implementation's name, for example
// "/Rubydata".
INSTANTIATE_TEST_SUITE_P(Implementations, OwnerForwarding,
                         ::testing::Values(Implementation{"Rubydata", CreateRubydata, DestroyRubydata},
                                           Implementation{"CltstartShut", CreateCltstartShut, DestroyCltstartShut}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
