#include "Rubydata.h"

#include "FactoryRecord.h"

Rubydata::Rubydata(IPMUnknown* owner) : CPMUnknown<IPhonariData>(owner) {
    CreateTable();
    // Each block appends the rows of its code points in ascending order, so
    // the string of field f of code point c lands at ReadingPosition(c, f).
#define PHONARI_FILL_BLOCK(first) AddReadings##first();
#include "FillBlocks.inc"
#undef PHONARI_FILL_BLOCK
}

void Rubydata::CreateTable() {
    if (table_ != nullptr) return;
    table_.reset(new ReadingTable());
    table_->reserve(kReadingTableSize);
}

void Rubydata::Append(const char32_t* text) { table_->push_back(WideString(text, 0x7FFFFFFF)); }

void Rubydata::Append(const char* text) { table_->push_back(WideString(text, -1)); }

WideString Rubydata::Lookup(CodePoint c, ReadingField f) const {
    // The range is tested on the code point itself: the position would wrap
    // for large code points. The count covers a table built from fewer rows.
    if (c < kFirstCodePoint || c > kLastCodePoint) return WideString();
    const std::uint32_t position = ReadingPosition(c, f);
    if (position >= table_->size()) return WideString();
    return (*table_)[position];
}

IPMUnknown* CreateRubydata(IPMUnknown* owner) { return new Rubydata(owner); }

void DestroyRubydata(IPMUnknown* object) noexcept { delete static_cast<Rubydata*>(object); }

std::size_t SizeOfRubydata() noexcept { return sizeof(Rubydata); }

void RubydataFactoryHook(void*) noexcept {}

namespace {
FactoryRecord gRubydataRecord;
}

void RegisterRubydataFactory() noexcept {
    LinkFactoryRecord(gRubydataRecord, kRubydataImpl, CreateRubydata, DestroyRubydata, SizeOfRubydata,
                      RubydataFactoryHook, 0, 0);
}
