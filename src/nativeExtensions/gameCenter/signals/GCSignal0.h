#pragma once

#include "nativeExtensions/signals/ExtensionSignal.h"

namespace lobwick::nativeExtensions {

// The game services' listener list without a value.
using GCSignal0 = ExtensionSignal0;

}  // namespace lobwick::nativeExtensions
