#pragma once

#include "nativeExtensions/signals/ExtensionSignal.h"

namespace lobwick::nativeExtensions {

// The social network wrapper's signals that carry no value.
using FBSignal0 = ExtensionSignal0;

}  // namespace lobwick::nativeExtensions
