#include "ReadingTable.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace {

WideString* AllocateBlock(std::uint32_t capacity) {
    return static_cast<WideString*>(K2Memory::RTLCompatibleNewDelegate(std::size_t{capacity} * sizeof(WideString)));
}

void DestroyAll(WideString* elements, std::uint32_t count) noexcept {
    for (std::uint32_t i = 0; i < count; ++i) elements[i].~WideString();
}

// Capacity after a full table of the given capacity and count: from 8 (or
// the current capacity above 3), times 3/2 until count + 1 fits. Computed
// in 64 bits so that it cannot wrap; capped at the largest count.
std::uint32_t GrownCapacity(bool fromInline, std::uint32_t capacity, std::uint32_t count) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    if (count == kMax) throw std::length_error("ReadingTable is full");
    std::uint64_t grown = (fromInline || capacity <= 3) ? 8 : capacity;
    while (grown < std::uint64_t{count} + 1) grown = grown * 3 / 2;
    return static_cast<std::uint32_t>(grown < kMax ? grown : kMax);
}

}  // namespace

ReadingTable::~ReadingTable() {
    if (elements_ == nullptr || UsesInlineArea()) return;
    DestroyAll(elements_, count_);
    K2Memory::RTLCompatibleDeleteDelegate(elements_);
}

bool ReadingTable::UsesInlineArea() const noexcept {
    return static_cast<const void*>(elements_) == static_cast<const void*>(inline_);
}

void ReadingTable::MoveToNewBlock(std::uint32_t newCapacity, const WideString* value) {
    WideString* block = AllocateBlock(newCapacity);
    std::uint32_t made = 0;
    try {
        for (; made < count_; ++made) new (block + made) WideString(elements_[made]);
        if (value != nullptr) {
            new (block + made) WideString(*value);
            ++made;
        }
    } catch (...) {
        DestroyAll(block, made);
        K2Memory::RTLCompatibleDeleteDelegate(block);
        throw;
    }
    if (elements_ != nullptr && !UsesInlineArea()) {
        DestroyAll(elements_, count_);
        K2Memory::RTLCompatibleDeleteDelegate(elements_);
    }
    elements_ = block;
    count_ = made;
    capacity_ = newCapacity;
}

void ReadingTable::reserve(std::uint32_t n) {
    const bool grows = UsesInlineArea() ? n > 0 : capacity_ < n;
    if (grows) MoveToNewBlock(n, nullptr);
}

void ReadingTable::push_back(const WideString& value) {
    if (!UsesInlineArea() && count_ < capacity_) {
        new (elements_ + count_) WideString(value);
        ++count_;
        return;
    }
    // The value is copied into the new block before the old strings are
    // destroyed, so it may be one of them.
    MoveToNewBlock(GrownCapacity(UsesInlineArea(), capacity_, count_), &value);
}
