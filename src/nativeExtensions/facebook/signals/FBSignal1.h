#pragma once

#include "nativeExtensions/signals/ExtensionSignal.h"

namespace lobwick::nativeExtensions {

// The social network wrapper's signals that carry one value, handed on unchanged.
template <class T>
using FBSignal1 = ExtensionSignal1<T>;

}  // namespace lobwick::nativeExtensions
