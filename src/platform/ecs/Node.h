#pragma once

#include "platform/ecs/TypeId.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

namespace lobwick::platform::ecs {

class Entity;

// Base of every node shape. A shape is a small record of pointers straight at an entity's
// components, declared with its member list:
//
//   struct RenderNode : ecs::Node<RenderNode> {
//       Position* position = nullptr;
//       Display* display = nullptr;
//       static constexpr auto fields = ecs::fields(&RenderNode::position, &RenderNode::display);
//   };
//
// Every listed member is a required component of exactly its type. A member `C* N::*` is pointed
// at the entity's C when the entity joins. A listed member that is not a pointer (`bool N::*`)
// still demands a component of its own type and is never written, so a shape that lists such a
// member has a family that stays empty unless an entity holds a component of that type.
// Members that are not listed (caches, constants) are left to the shape, reset to their defaults
// each time a node is handed out.
template <class Self>
struct Node {
    Entity* entity = nullptr;
};

template <class... M>
struct NodeFields {
    std::tuple<M...> members;
};

// The members of a shape that the engine fills; see Node.
template <class... M>
constexpr NodeFields<M...> fields(M... members) {
    return NodeFields<M...>{std::tuple<M...>(members...)};
}

namespace detail {

template <class M>
struct MemberTraits;

template <class N, class V>
struct MemberTraits<V N::*> {
    using Value = V;
    static constexpr bool isPointer = std::is_pointer_v<V>;
    using Component = std::remove_cv_t<std::remove_pointer_t<V>>;
};

template <class N>
struct Shape {
    using Fields = std::remove_cvref_t<decltype(N::fields)>;

    template <std::size_t... I>
    static constexpr auto requiredOf(std::index_sequence<I...>) {
        return std::array<TypeId, sizeof...(I)>{typeId<
            typename MemberTraits<std::tuple_element_t<I, decltype(Fields::members)>>::Component>()...};
    }
    static constexpr std::size_t count = std::tuple_size_v<decltype(Fields::members)>;

    static std::array<TypeId, count> required() { return requiredOf(std::make_index_sequence<count>{}); }

    // Points every pointer member of `node` at the component of its type, looked up by `lookup`.
    template <class Lookup>
    static void fill(N& node, Lookup&& lookup) {
        std::apply(
            [&](auto... member) {
                (
                    [&](auto m) {
                        using T = MemberTraits<decltype(m)>;
                        if constexpr (T::isPointer)
                            node.*m = static_cast<typename T::Value>(lookup(typeId<typename T::Component>()));
                    }(member),
                    ...);
            },
            N::fields.members);
    }
};

}  // namespace detail

}  // namespace lobwick::platform::ecs
