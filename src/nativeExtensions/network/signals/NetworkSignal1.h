#pragma once

#include "nativeExtensions/signals/ExtensionSignal.h"

namespace lobwick::nativeExtensions {

// The network package's one-value signal.
template <class T>
using NetworkSignal1 = ExtensionSignal1<T>;

}  // namespace lobwick::nativeExtensions
