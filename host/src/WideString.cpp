/*
 * Implements the host string with counters. Each literal or copy construction first passes the
 * string countdown and is then counted, and every live object and heap block is tallied. A string
 * longer than kInlineCapacity keeps its heap pointer inside its own inline array. Construction
 * measures and copies short text inline in a single pass, and moves to a heap block only past 11
 * characters. Moves hand the inline bytes, and with them any heap pointer, to the target and leave
 * the source empty and inline, so exactly one object frees each block.
 */
#include "WideString.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "StandInState.h"
#include "Utf8.h"

namespace {

// Equals the largest int, so a count of 0x7FFFFFFF and any negative count both mean no limit.
constexpr std::uint32_t kNoLimit = 0x7FFFFFFF;

std::uint32_t Limit(int count) noexcept {
    return count < 0 ? kNoLimit : static_cast<std::uint32_t>(count);
}

void CountConstruction() {
    auto& state = standin::detail::GetState();
    // The countdown runs first, so a failing construction throws before building anything, is not
    // counted, and never becomes live.
    standin::detail::CountDown(state.stringCountdown);
    ++state.counters.stringConstructions;
}

void CountLive(std::int64_t delta) noexcept { standin::detail::GetState().counters.liveStrings += delta; }

}  // namespace

char32_t* WideString::Heap() const noexcept {
    char32_t* block;
    // memcpy reads the pointer's bytes without needing an object of pointer type or any alignment
    // at that address.
    std::memcpy(&block, reinterpret_cast<const unsigned char*>(chars_) + sizeof(char32_t), sizeof block);
    return block;
}

void WideString::SetHeap(char32_t* block) noexcept {
    std::memcpy(reinterpret_cast<unsigned char*>(chars_) + sizeof(char32_t), &block, sizeof block);
}

// Makes room for length characters in an empty string and returns where
// they go.
char32_t* WideString::Reserve(std::uint32_t length) {
    // The caller must pass an empty string, because an old heap block is not freed here. size_ is
    // set last, so if new throws the string is still empty and inline.
    char32_t* characters = chars_;
    if (length > kInlineCapacity) {
        characters = new char32_t[length];
        SetHeap(characters);
        auto& counters = standin::detail::GetState().counters;
        ++counters.stringHeapAllocations;
        ++counters.liveStringHeapBlocks;
    }
    size_ = length;
    return characters;
}

void WideString::Release() noexcept {
    // Whether a block exists follows from size_ alone, so size_ must drop to 0 after freeing it,
    // or a second Release would free it again.
    if (!IsInline()) {
        delete[] Heap();
        --standin::detail::GetState().counters.liveStringHeapBlocks;
    }
    size_ = 0;
}

// Builds the string from text, up to its terminator and at most count
// characters; widen turns one unit of text into a character. Short strings
// are copied while they are measured.
template <class Unit>
void WideString::Build(const Unit* text, std::uint32_t limit) {
    const auto widen = [](Unit u) { return static_cast<char32_t>(static_cast<std::make_unsigned_t<Unit>>(u)); };
    std::uint32_t length = 0;
    // Example with no limit: for 15 units the loop copies 11 into chars_, the next loop measures
    // up to 15, and Reserve(15) receives all 15 copied again. For 5 units the loop stops at the
    // terminator and size_ becomes 5.
    const std::uint32_t inlineLimit = std::min(limit, kInlineCapacity);
    for (; length < inlineLimit && text[length] != 0; ++length) chars_[length] = widen(text[length]);
    // For exactly 11 units the next loop stops at the terminator at once, and length stays 11
    // inline.
    if (length == kInlineCapacity) {
        while (length < limit && text[length] != 0) ++length;
        if (length > kInlineCapacity) {
            std::transform(text, text + length, Reserve(length), widen);
            return;
        }
    }
    size_ = length;
}

// A default string is neither counted as a construction nor subject to failure injection.
WideString::WideString() noexcept { CountLive(1); }

WideString::WideString(const wchar_t* text, int count) {
    CountConstruction();
    Build(text, Limit(count));
    CountLive(1);
}

WideString::WideString(const char* text, int count) {
    CountConstruction();
    Build(text, Limit(count));
    CountLive(1);
}

WideString::WideString(const WideString& other) {
    CountConstruction();
    if (other.IsInline()) {
        size_ = other.size_;
        std::memcpy(chars_, other.chars_, sizeof chars_);
    } else {
        // If new throws inside Reserve, CountLive never runs, so the failed copy is never counted
        // as live.
        std::copy_n(other.Heap(), other.size_, Reserve(other.size_));
    }
    CountLive(1);
}

// The source keeps its pointer bytes, but with size_ 0 it counts as inline, so its destructor
// frees nothing.
WideString::WideString(WideString&& other) noexcept : size_(other.size_) {
    std::memcpy(chars_, other.chars_, sizeof chars_);
    other.size_ = 0;
    CountLive(1);
}

// Copying first means a throwing copy leaves this string unchanged; the temporary adds one
// construction and is counted live only until it is destroyed.
WideString& WideString::operator=(const WideString& other) {
    if (this != &other) {
        WideString copy(other);
        *this = std::move(copy);
    }
    return *this;
}

WideString& WideString::operator=(WideString&& other) noexcept {
    if (this != &other) {
        // Frees this string's own block before taking over the other's bytes.
        Release();
        size_ = other.size_;
        std::memcpy(chars_, other.chars_, sizeof chars_);
        other.size_ = 0;
    }
    return *this;
}

WideString::~WideString() {
    Release();
    CountLive(-1);
}

std::string WideString::ToUTF8() const { return utf8::Encode(view()); }
