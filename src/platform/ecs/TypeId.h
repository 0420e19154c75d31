#pragma once

#include <type_traits>

namespace lobwick::platform::ecs {

// Identity of an exact C++ type: the address of a per-type tag. Comparing two ids is one pointer
// compare, so component look-ups and family checks stay cheap without RTTI.
using TypeId = const void*;

namespace detail {
template <class T>
struct TypeTag {
    static constexpr char tag = 0;
};
}  // namespace detail

template <class T>
constexpr TypeId typeId() {
    return &detail::TypeTag<std::remove_cvref_t<T>>::tag;
}

}  // namespace lobwick::platform::ecs
