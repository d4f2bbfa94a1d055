/*
 * Gives the file classes a counting class allocator that can be made to fail, and answers a
 * resource access with the file its record names.
 */
#include "ResourceAccess.h"

#include <cstdlib>
#include <new>

#include "StandInState.h"

namespace afl {

void* AFile::operator new(std::size_t size) {
    auto& state = standin::detail::GetState();
    // The countdown runs before malloc, so an injected failure takes no block and leaves liveFiles
    // unchanged.
    standin::detail::CountDown(state.fileCountdown);
    void* block = std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    ++state.counters.liveFiles;
    return block;
}

void AFile::operator delete(void* block) noexcept {
    if (block == nullptr) return;
    --standin::detail::GetState().counters.liveFiles;
    std::free(block);
}

AFile::~AFile() = default;

}  // namespace afl

IDFile::IDFile() = default;
IDFile::IDFile(const IDFile& other) : afl::AFile(other), path_(other.path_) {}
IDFile::~IDFile() = default;

MBaseResourceAccess::~MBaseResourceAccess() = default;

const IDFile& MBaseResourceAccess::GetResourceFile() {
    if (standin::detail::GetState().failResourceFile) throw standin::InjectedFailure();
    // A file with no path answers a record that has no file object, so the returned reference
    // always refers to an object that outlives the call.
    static const IDFile noFile;
    return info_->fileObject != nullptr ? *info_->fileObject : noFile;
}
