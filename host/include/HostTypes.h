// Basic types shared by the host and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(HOST_MODEL_BUILD)
#define HOST_API __attribute__((visibility("default")))
#else
#define HOST_API
#endif

using PMIID = std::uint32_t;             // interface ID
using PluginID = std::uint32_t;          // ID the host gives a plug-in
using ImplementationID = std::uint32_t;  // ID of one implementation (factory)
