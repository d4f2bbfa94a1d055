#include "Rubydata.h"

#include "FactoryRecord.h"

namespace {

// The rows the fill blocks append, which must be every row of the table: a
// lookup indexes the table for any code point of the range.
constexpr std::uint32_t kRowsFilled = 0
#define PHONARI_FILL_BLOCK(first, rows) +(rows)
#include "FillBlocks.inc"
#undef PHONARI_FILL_BLOCK
    ;
static_assert(kRowsFilled == kCodePointCount, "the row files must cover U+4E00 to U+9FA5");

}  // namespace

Rubydata::Rubydata(IPMUnknown* owner) : CPMUnknown<IPhonariData>(owner) {
    CreateTable();
    // Each block appends the rows of its code points in ascending order, so
    // the string of field f of code point c lands at ReadingPosition(c, f).
#define PHONARI_FILL_BLOCK(first, rows) AddReadings##first();
#include "FillBlocks.inc"
#undef PHONARI_FILL_BLOCK
}

void Rubydata::CreateTable() {
    if (table_ != nullptr) return;
    table_.reset(new ReadingTable());
    table_->reserve(kReadingTableSize);
}

void Rubydata::Append(const wchar_t* text) { table_->push_back(WideString(text, 0x7FFFFFFF)); }

void Rubydata::Append(const char* text) { table_->push_back(WideString(text, -1)); }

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
