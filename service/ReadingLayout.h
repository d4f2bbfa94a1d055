// Dimensions of the reading table and the order of the six strings of a row.
#pragma once

#include <cstdint>

using CodePoint = std::uint32_t;

inline constexpr CodePoint kFirstCodePoint = 0x4E00;
inline constexpr CodePoint kLastCodePoint = 0x9FA5;
inline constexpr std::uint32_t kCodePointCount = kLastCodePoint - kFirstCodePoint + 1;  // 20,902
inline constexpr std::uint32_t kFieldsPerCodePoint = 6;
inline constexpr std::uint32_t kReadingTableSize = kCodePointCount * kFieldsPerCodePoint;  // 125,412

// The position of a string within the row of its code point.
enum ReadingField : std::uint32_t {
    kPinyin = 0,
    kPinyinCapitalized = 1,
    kPinyinUpper = 2,
    kZhuyin = 3,
    kStrokeCount = 4,
    kReadingKey = 5,
};

// Table element of field f of code point c (c within the range).
constexpr std::uint32_t ReadingPosition(CodePoint c, ReadingField f) noexcept {
    return (c - kFirstCodePoint) * kFieldsPerCodePoint + f;
}

static_assert(kCodePointCount == 20902 && kReadingTableSize == 125412);
