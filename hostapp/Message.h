// What the stand-in host program says when it stops: one line on stderr,
// with any text from outside (the command line, the loader, a plug-in)
// echoed so that it cannot break the line or upset a terminal.
#pragma once

#include <stdexcept>
#include <string>

#include "Echo.h"

// Bad input or an unusable plug-in, reported as one line (exit status 2).
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
