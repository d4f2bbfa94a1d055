// A service the host calls when the application starts and shuts down.
#pragma once

#include "IPMUnknown.h"

class IStartupShutdownService : public IPMUnknown {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    ~IStartupShutdownService() = default;
};
