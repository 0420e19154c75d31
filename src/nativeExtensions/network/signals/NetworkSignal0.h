#pragma once

#include "nativeExtensions/signals/ExtensionSignal.h"

namespace lobwick::nativeExtensions {

// The network package's no-value signal.
using NetworkSignal0 = ExtensionSignal0;

}  // namespace lobwick::nativeExtensions
