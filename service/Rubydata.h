// The reading-data service: builds the whole reading table when it is made
// and answers the IPhonariData lookups by indexing it.
#pragma once

#include <cstddef>
#include <memory>

#include "CPMUnknown.h"
#include "IPhonariData.h"
#include "K2Memory.h"
#include "PhonariIDs.h"
#include "ReadingTable.h"

class Rubydata final : public CPMUnknown<IPhonariData> {
public:
    K2_CLASS_ALLOCATOR

    // Builds the complete table; on failure frees what it built and passes
    // the exception on.
    explicit Rubydata(IPMUnknown* owner);
    Rubydata(const Rubydata&) = delete;
    Rubydata& operator=(const Rubydata&) = delete;
    ~Rubydata() = default;

    WideString GetReadingKey(const CodePoint& c) const override { return Lookup(c, kReadingKey); }
    WideString GetPinyin(const CodePoint& c) const override { return Lookup(c, kPinyin); }
    WideString GetPinyinCapitalized(const CodePoint& c) const override { return Lookup(c, kPinyinCapitalized); }
    WideString GetPinyinUpper(const CodePoint& c) const override { return Lookup(c, kPinyinUpper); }
    WideString GetZhuyin(const CodePoint& c) const override { return Lookup(c, kZhuyin); }
    WideString GetStrokeCount(const CodePoint& c) const override { return Lookup(c, kStrokeCount); }

    // The table, or null before it is created.
    const ReadingTable* Table() const noexcept { return table_.get(); }

private:
    WideString Lookup(CodePoint c, ReadingField f) const {
        // The range is tested on the code point itself: the position would
        // wrap for large code points.
        if (c < kFirstCodePoint || c > kLastCodePoint) return WideString();
        return (*table_)[ReadingPosition(c, f)];
    }
    void CreateTable();
    // One append: builds the temporary string, pushes it back, destroys it.
    // Kept out of line so that each string of a fill block costs one call.
    __attribute__((noinline)) void Append(const wchar_t* text);
    __attribute__((noinline)) void Append(const char* text);

    // The fill blocks, one per 100 code points, named by their first code
    // point; generated from the table data.
#define PHONARI_FILL_BLOCK(first, rows) void AddReadings##first();
#include "FillBlocks.inc"
#undef PHONARI_FILL_BLOCK

    // Owned; freed through the host allocator with its strings and block.
    std::unique_ptr<ReadingTable> table_;
};

// Factory functions of the Rubydata record.
IPMUnknown* CreateRubydata(IPMUnknown* owner);
void DestroyRubydata(IPMUnknown* object) noexcept;
std::size_t SizeOfRubydata() noexcept;
void RubydataFactoryHook(void* context) noexcept;
