// What the stand-in host program says when it stops: one line on stderr,
// with any text from outside (the command line, the loader, a plug-in)
// echoed so that it cannot break the line or upset a terminal.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Bad input or an unusable plug-in, reported as one line (exit status 2).
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Characters that would break a line or upset a terminal: the C0 and C1
// controls, DEL, and the line and paragraph separators.
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Text as it is echoed in a one-line message: printable UTF-8 stays as it
// is, a backslash and each byte of a control character or of invalid UTF-8
// are escaped. A long echo keeps its first 200 bytes, never part of a
// character or an escape, and ends in "…".
std::string Echo(std::string_view text);
