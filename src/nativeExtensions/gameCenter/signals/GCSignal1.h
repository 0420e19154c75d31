#pragma once

#include "nativeExtensions/signals/ExtensionSignal.h"

namespace lobwick::nativeExtensions {

// The game services' listener list that hands each listener one value.
template <class T>
using GCSignal1 = ExtensionSignal1<T>;

}  // namespace lobwick::nativeExtensions
