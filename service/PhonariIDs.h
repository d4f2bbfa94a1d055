// IDs under which the host knows the plug-in's implementations.
#pragma once

#include "HostTypes.h"

inline constexpr ImplementationID kRubydataImpl = 0x1E5D00;
inline constexpr ImplementationID kCltstartShutImpl = 0x1E5D01;

// The interface ID under which owner objects answer with IPhonariData; the
// host's configuration of the plug-in sets it, the plug-in never uses it.
inline constexpr PMIID kIID_IPHONARIDATA = 0x1E5D10;
