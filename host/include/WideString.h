// The host's string of 32-bit characters, kept by value.
//
// Strings of up to kInlineCapacity characters live inside the object; longer
// ones own a heap block. Every reading string fits inline, so a table of them
// needs no allocation besides its own element block.
#pragma once

#include <string>
#include <string_view>

#include "HostTypes.h"

class HOST_API WideString {
public:
    static constexpr std::uint32_t kInlineCapacity = 11;

    WideString() noexcept;
    // From a NUL-terminated string of 32-bit code units: takes the units up
    // to the terminator, at most count of them (0x7FFFFFFF: no limit).
    WideString(const wchar_t* text, int count);
    // From a NUL-terminated ASCII string, one character per byte: takes the
    // bytes up to the terminator, at most count of them (negative: no limit).
    WideString(const char* text, int count);
    WideString(const WideString& other);
    WideString(WideString&& other) noexcept;
    WideString& operator=(const WideString& other);
    WideString& operator=(WideString&& other) noexcept;
    ~WideString();

    std::uint32_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const char32_t* data() const noexcept { return IsInline() ? chars_ : Heap(); }
    std::u32string_view view() const noexcept { return {data(), size_}; }
    // Replaces the character at index (below size()).
    void SetAt(std::uint32_t index, char32_t c) noexcept { MutableData()[index] = c; }

    // UTF-8 form; characters that are not Unicode scalar values become U+FFFD.
    std::string ToUTF8() const;

    friend bool operator==(const WideString& a, const WideString& b) noexcept { return a.view() == b.view(); }
    friend bool operator!=(const WideString& a, const WideString& b) noexcept { return !(a == b); }

private:
    bool IsInline() const noexcept { return size_ <= kInlineCapacity; }
    char32_t* Heap() const noexcept;
    void SetHeap(char32_t* block) noexcept;
    char32_t* MutableData() noexcept { return IsInline() ? chars_ : Heap(); }
    char32_t* Reserve(std::uint32_t length);
    template <class Unit>
    void Build(const Unit* text, std::uint32_t limit);
    void Release() noexcept;

    std::uint32_t size_ = 0;
    // The characters of an inline string; for a longer one, the pointer to its
    // heap block, stored in the bytes that start at chars_ + 1 (8-aligned).
    char32_t chars_[kInlineCapacity] = {};
};

static_assert(sizeof(wchar_t) == 4, "wide literals hold 32-bit code units");
static_assert(sizeof(WideString) == 48, "a reading string occupies 48 bytes");
