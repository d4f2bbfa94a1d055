// Text from outside (the command line, a file, a loader, a plug-in) as it is
// echoed in a one-line message, shared by the stand-in host program and the
// build tools, so that no such text can break the line or upset a terminal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "Utf8.h"

// Characters that would break a line or upset a terminal: the C0 and C1
// controls, DEL, and the line and paragraph separators.
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Whether a character is echoed as it is: a Unicode scalar value that is no
// control character and no backslash.
constexpr bool EchoedAsItIs(char32_t c) { return utf8::IsScalarValue(c) && !IsControl(c) && c != U'\\'; }

// A byte of a character that is not echoed as it is, in escaped form.
inline std::string EscapedByte(unsigned char b) {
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

// Text with printable UTF-8 as it is, and a backslash and each byte of a
// control character or of invalid UTF-8 escaped (\n, \t, \r, \\, \xHH). An
// invalid byte is escaped alone, so the valid text after it stays as it is.
// Text longer than maxBytes once escaped keeps its first maxBytes at most,
// never part of a character or an escape, and ends in "…".
inline std::string Escape(std::string_view text, std::size_t maxBytes = std::string::npos) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size();) {
        // The sequence its lead byte announces, if the strict decoder takes it.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        std::u32string decoded;
        std::size_t offset = 0;
        const bool valid = utf8::Decode(text.substr(i, length), decoded, offset);
        const std::string_view bytes = text.substr(i, valid ? length : 1);
        std::string piece;
        if (!valid || !EchoedAsItIs(decoded[0])) {
            for (const char b : bytes) piece += EscapedByte(static_cast<unsigned char>(b));
        } else {
            piece = bytes;
        }
        if (escaped.size() + piece.size() > maxBytes) return escaped + "…";
        escaped += piece;
        i += bytes.size();
    }
    return escaped;
}

// Text from outside as a message echoes it: escaped, and cut after 200 bytes.
inline std::string Echo(std::string_view text) { return Escape(text, 200); }
