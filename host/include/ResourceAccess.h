// Files and access to a plug-in's resources.
#pragma once

#include "HostTypes.h"
#include "WideString.h"

namespace afl {

// Base of the host's file classes; objects come from its class allocator.
class HOST_API AFile {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    AFile() noexcept = default;
    AFile(const AFile&) noexcept = default;
    AFile& operator=(const AFile&) = delete;
    virtual ~AFile();
};

}  // namespace afl

class HOST_API IDFile : public afl::AFile {
public:
    IDFile();
    IDFile(const IDFile& other);
    ~IDFile() override;

    const WideString& Path() const noexcept { return path_; }
    void SetPath(const WideString& path) { path_ = path; }

private:
    WideString path_;
};

class HOST_API MBaseResourceAccess {
public:
    // Where a plug-in's resources are; the host reads the record as a whole.
    struct ResourceFileInfo {
        std::int16_t first16;
        std::int16_t second16;
        std::int32_t field32;
        std::int16_t third16;
        IDFile* fileObject;
        void* hostPointer;
    };

    // info must outlive the access object.
    explicit MBaseResourceAccess(ResourceFileInfo* info) noexcept : info_(info) {}
    MBaseResourceAccess(const MBaseResourceAccess&) = delete;
    MBaseResourceAccess& operator=(const MBaseResourceAccess&) = delete;
    virtual ~MBaseResourceAccess();
    // The resource file; valid while this object lives.
    virtual const IDFile& GetResourceFile();

private:
    ResourceFileInfo* info_;
};
