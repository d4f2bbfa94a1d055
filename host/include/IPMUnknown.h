// The host's component-model base interface.
#pragma once

#include "HostTypes.h"

// Interface ID under which an aggregated implementation answers with its
// owner object.
inline constexpr PMIID kIID_IPMUNKNOWN = 0x132;

class IPMUnknown {
public:
    // Returns an interface that carries a reference for the caller, or null.
    virtual IPMUnknown* FindInterface(PMIID interfaceID) = 0;
    virtual void AddReference() = 0;
    virtual void ReleaseReference() = 0;

protected:
    // Objects are never deleted through an interface pointer.
    ~IPMUnknown() = default;
};
