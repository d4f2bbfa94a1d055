/*
 * Factory functions that create, destroy and size CltstartShut objects, and the load-time
 * initialiser that links them into the factory list with no hook and zero words.
 */
#include "CltstartShut.h"

#include "FactoryRecord.h"

IPMUnknown* CreateCltstartShut(IPMUnknown* owner) { return new CltstartShut(owner); }

void DestroyCltstartShut(IPMUnknown* object) noexcept { delete static_cast<CltstartShut*>(object); }

std::size_t SizeOfCltstartShut() noexcept { return sizeof(CltstartShut); }

namespace {
FactoryRecord gCltstartShutRecord;
}

void RegisterCltstartShutFactory() noexcept {
    LinkFactoryRecord(gCltstartShutRecord, kCltstartShutImpl, CreateCltstartShut, DestroyCltstartShut,
                      SizeOfCltstartShut, nullptr, 0, 0);
}
