// The growable array of strings that holds the reading table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "K2Memory.h"
#include "WideString.h"

class ReadingTable {
public:
    K2_CLASS_ALLOCATOR

    ReadingTable() noexcept = default;
    ReadingTable(const ReadingTable&) = delete;
    ReadingTable& operator=(const ReadingTable&) = delete;
    // Destroys the strings in ascending order and frees the block.
    ~ReadingTable();

    // Makes room for at least n strings, allocating exactly n when it grows.
    // Never shrinks. On failure the table is as it was.
    void reserve(std::uint32_t n);
    // Appends a copy of value, which may be one of the table's own strings.
    // On failure the table is as it was.
    void push_back(const WideString& value);

    std::uint32_t capacity() const noexcept { return capacity_; }
    std::uint32_t size() const noexcept { return count_; }
    // Element i, for i below size().
    const WideString& operator[](std::uint32_t i) const noexcept { return elements_[i]; }

private:
    bool UsesInlineArea() const noexcept;
    // Copies the strings into a new block of newCapacity (at least count_),
    // then value, if given, after them; then frees the old block.
    void MoveToNewBlock(std::uint32_t newCapacity, const WideString* value);

    std::uint32_t capacity_ = 0;
    std::uint32_t count_ = 0;
    WideString* elements_ = nullptr;
    // Never holds an element: an element pointer equal to its address marks
    // a table without a block of its own.
    alignas(8) unsigned char inline_[32];
};
