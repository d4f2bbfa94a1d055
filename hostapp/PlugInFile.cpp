#include "PlugInFile.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "Message.h"

void LibraryCloser::operator()(void* handle) const noexcept { dlclose(handle); }

namespace {

struct DescriptorCloser {
    void operator()(const int* fd) const noexcept { close(*fd); }
};

// The loader maps a library's segments straight from its file, and touching a
// mapped page beyond the end of a truncated file kills the process. So before
// loading, check that the path names a file the program can read, and that
// the file is a 64-bit little-endian x86-64 shared object whose program
// headers and loadable segments all lie inside it. Returns the bytes of
// address space the loadable segments span. Throws UsageError naming what is
// wrong.
std::uint64_t CheckPlugInFile(const std::string& path, const std::string& quoted) {
    const auto unreadable = [&quoted] {
        return UsageError("plug-in " + quoted + " cannot be read: " + std::strerror(errno));
    };
    const auto incomplete = [&quoted] {
        return UsageError("plug-in " + quoted + " is not a complete shared library for this machine");
    };
    struct stat status;
    if (stat(path.c_str(), &status) != 0) throw unreadable();
    if (!S_ISREG(status.st_mode)) throw UsageError("plug-in " + quoted + " is not a file");
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw unreadable();
    const std::unique_ptr<const int, DescriptorCloser> closer(&fd);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // Whether the bytes [offset, offset + length) lie inside the file; the end
    // is never computed, so a huge offset or length cannot wrap around.
    const auto inside = [size](std::uint64_t offset, std::uint64_t length) {
        return length <= size && offset <= size - length;
    };
    // Reads bytes the file holds; a short read means the file changed.
    const auto readAt = [&](void* buffer, std::size_t length, std::uint64_t offset) {
        const ssize_t got = pread(fd, buffer, length, static_cast<off_t>(offset));
        if (got < 0) throw unreadable();
        if (static_cast<std::size_t>(got) != length) throw incomplete();
    };
    Elf64_Ehdr header;
    readAt(&header, sizeof header, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN || header.e_machine != EM_X86_64 ||
        header.e_phentsize != sizeof(Elf64_Phdr) ||
        !inside(header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr)))
        throw incomplete();
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    readAt(segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff);
    std::uint64_t low = UINT64_MAX, high = 0;
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type != PT_LOAD) continue;
        if (!inside(segment.p_offset, segment.p_filesz)) throw incomplete();
        low = std::min(low, segment.p_vaddr);
        high = std::max(high, segment.p_vaddr + segment.p_memsz);
    }
    return high > low ? high - low : 0;
}

// Whether a limit on the address space leaves no room for a mapping of the
// given size. Without a limit, a mapping that does not fit is a corrupt file's
// fault, not the memory's.
bool AddressSpaceLimitLeavesNoRoom(std::uint64_t bytes) noexcept {
    rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    void* block = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return true;
    munmap(block, bytes);
    return false;
}

}  // namespace

Library OpenPlugInLibrary(const std::string& path, const std::string& quoted) {
    const std::uint64_t span = CheckPlugInFile(path, quoted);
    Library library(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library) {
        // The loader says only that it failed to map a segment, whether the
        // file or the address space was at fault; the file is whole, so a
        // span that no longer fits under the address-space limit is what
        // failed.
        if (span != 0 && AddressSpaceLimitLeavesNoRoom(span)) throw std::bad_alloc();
        // The loader's message starts with the path, which is echoed already.
        std::string_view reason = dlerror();
        if (reason.starts_with(path + ": ")) reason.remove_prefix(path.size() + 2);
        throw UsageError("cannot load plug-in " + quoted + ": " + Echo(reason));
    }
    return library;
}
