// Opening a plug-in library file: checked first, then loaded.
#pragma once

#include <memory>
#include <string>

struct LibraryCloser {
    void operator()(void* handle) const noexcept;
};
using Library = std::unique_ptr<void, LibraryCloser>;

// Loads the library at path, which quoted names in messages. Throws
// UsageError naming what is wrong with the file, or std::bad_alloc when the
// loader could not map it because the address space ran out.
Library OpenPlugInLibrary(const std::string& path, const std::string& quoted);
