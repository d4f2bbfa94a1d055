// Strict UTF-8 conversion, shared by the stand-in host and the build tools.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Whether c is a Unicode scalar value: at most U+10FFFF and no surrogate.
constexpr bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Decodes text; on a malformed sequence (bad or truncated bytes, overlong
// form, surrogate, above U+10FFFF) returns false with errorOffset at its
// first byte.
inline bool Decode(std::string_view text, std::u32string& out, std::size_t& errorOffset) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
                                  : (lead & 0xF8) == 0xF0 ? 3 : 4;
        errorOffset = i;
        if (extra == 4 || text.size() - i <= extra) return false;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto trail = static_cast<unsigned char>(text[i + k]);
            if ((trail & 0xC0) != 0x80) return false;
            c = (c << 6) | (trail & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[extra] || !IsScalarValue(c)) return false;
        out += c;
        i += extra + 1;
    }
    return true;
}

// Appends the UTF-8 form of c; anything that is not a Unicode scalar value
// becomes U+FFFD.
inline void Append(std::string& out, char32_t c) {
    if (!IsScalarValue(c)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[extra] | (c >> (6 * extra)));
    for (int k = extra - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
}

inline std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

}  // namespace utf8
