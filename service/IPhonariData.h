// Phonetic data of the CJK Unified Ideographs U+4E00 to U+9FA5: six strings
// per code point. A code point outside U+4E00 to U+9FA5 answers an empty
// string.
#pragma once

#include "IPMUnknown.h"
#include "ReadingLayout.h"
#include "WideString.h"

class IPhonariData : public IPMUnknown {
public:
    virtual WideString GetReadingKey(const CodePoint& c) const = 0;         // "WEN1,16;"
    virtual WideString GetPinyin(const CodePoint& c) const = 0;             // "wēn"
    virtual WideString GetPinyinCapitalized(const CodePoint& c) const = 0;  // "Wēn"
    virtual WideString GetPinyinUpper(const CodePoint& c) const = 0;        // "WĒN"
    virtual WideString GetZhuyin(const CodePoint& c) const = 0;             // "ㄨㄣ"
    virtual WideString GetStrokeCount(const CodePoint& c) const = 0;        // "16"

protected:
    ~IPhonariData() = default;
};
