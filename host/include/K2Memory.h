// The host allocator. Every allocation a plug-in makes for its own objects
// goes through it; failure is reported by an exception, never by null.
#pragma once

#include "HostTypes.h"

class HOST_API K2Memory {
public:
    static void* RTLCompatibleNewDelegate(std::size_t size);
    static void RTLCompatibleDeleteDelegate(void* block) noexcept;
};

// Gives a class operator new and delete through the host allocator, so that
// new-expressions of it allocate there and a throwing constructor frees there.
#define K2_CLASS_ALLOCATOR                                                                 \
    static void* operator new(std::size_t size) { return K2Memory::RTLCompatibleNewDelegate(size); } \
    static void operator delete(void* block) noexcept {                                    \
        if (block != nullptr) K2Memory::RTLCompatibleDeleteDelegate(block);                \
    }
