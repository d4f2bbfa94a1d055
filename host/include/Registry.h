// The execution context and the registry through which plug-ins hand the
// host their factories.
#pragma once

#include "IPMUnknown.h"

// Interface ID under which the execution context answers with the registry.
inline constexpr PMIID kIID_IREGISTRY = 0x104;

// Factory functions of one implementation.
using CreateFunction = IPMUnknown* (*)(IPMUnknown* owner);
using DestroyFunction = void (*)(IPMUnknown* object);
using SizeFunction = std::size_t (*)();
using FactoryHook = void (*)(void* context);

class IRegistry : public IPMUnknown {
public:
    virtual void RegisterEntry(PluginID pluginID, std::uint32_t entryID, void* entry) = 0;
    virtual void RegisterFactory(PluginID pluginID, ImplementationID implementationID, CreateFunction create,
                                 DestroyFunction destroy, SizeFunction size, FactoryHook hook,
                                 std::uint64_t firstWord, std::uint64_t secondWord) = 0;

protected:
    ~IRegistry() = default;
};

// The execution context of the running session, or null.
HOST_API IPMUnknown* GetExecutionContextSession();
