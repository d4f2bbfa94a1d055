/*
 * Echoes outside text for a one-line message. Valid UTF-8 is copied unless it is a control
 * character or backslash, which is escaped byte by byte like any invalid byte. The result stops
 * near 200 bytes with an ellipsis.
 */
#include "Message.h"

#include <cstdio>

#include "Utf8.h"

namespace {

// A byte that cannot be echoed as it is, in escaped form.
std::string EscapedByte(unsigned char b) {
    switch (b) {
        case '\n': return "\\n";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\\': return "\\\\";
        default: break;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", b);
    return hex;
}

}  // namespace

std::string Echo(std::string_view text) {
    constexpr std::size_t kMaxBytes = 200;
    std::string echo;
    for (std::size_t i = 0; i < text.size();) {
        // The sequence its lead byte announces, if the strict decoder takes it.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        std::u32string decoded;
        std::size_t offset = 0;
        const bool valid = utf8::Decode(text.substr(i, length), decoded, offset);
        // An invalid sequence consumes one byte, so later valid bytes still echo: "\xFFabc" gives
        // \xFFabc.
        const std::string_view bytes = text.substr(i, valid ? length : 1);
        std::string piece;
        if (!valid || IsControl(decoded[0]) || decoded[0] == U'\\') {
            for (const char b : bytes) piece += EscapedByte(static_cast<unsigned char>(b));
        } else {
            piece = bytes;
        }
        // Pieces are never split: "-" plus 66 three-byte characters is 199 bytes, the next would
        // make 202, so it stops.
        if (echo.size() + piece.size() > kMaxBytes) return echo + "…";
        echo += piece;
        i += bytes.size();
    }
    return echo;
}
