// Every string of the reading table in table order, as a flat array of the
// literals the fill blocks append: a wide literal or an ASCII one.
#pragma once

#include <cstddef>

struct FlatLiteral {
    const wchar_t* wide;
    const char* ascii;
};

extern const FlatLiteral kFlatLiterals[];
extern const std::size_t kFlatLiteralCount;
