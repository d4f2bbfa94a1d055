// The entry interface of a plug-in, returned by its exported GetPlugIn.
#pragma once

#include "HostTypes.h"
#include "ResourceAccess.h"

class IPlugIn {
public:
    virtual std::int32_t AnswerFirstQuery() const = 0;
    virtual std::int32_t AnswerSecondQuery() const = 0;
    virtual std::int32_t AnswerThirdQuery() const = 0;
    virtual std::int32_t AnswerFourthQuery() const = 0;
    virtual void DoNothing() = 0;
    virtual std::uint32_t GetStoredValue() const = 0;
    virtual void SetStoredValue(std::uint32_t value) = 0;
    virtual void SetUpResourceFile(void* hostPointer) = 0;
    virtual IDFile GetResourceFileCopy() const = 0;
    virtual void RegisterFactories(PluginID pluginID) = 0;
    virtual ~IPlugIn() = default;
};

// The one symbol a plug-in library exports.
using GetPlugInFunction = IPlugIn* (*)();
inline constexpr const char* kGetPlugInSymbol = "GetPlugIn";
