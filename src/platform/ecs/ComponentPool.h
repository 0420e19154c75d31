#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace lobwick::platform::ecs {

namespace detail {
inline std::vector<std::function<void()>>& poolEmptiers() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace detail

// A process-wide pool of spare components of type T, so short-lived components (a reaction, a run)
// are recycled instead of made anew during a match.
//
//   auto r = ComponentPool<Reaction>::get();          // a recycled Reaction or a new one
//   ComponentPool<Reaction>::dispose(entity->remove<Reaction>());
//
// A recycled object keeps the values it had when disposed: callers set every field they rely on.
// Single-threaded, like the engine.
template <class T>
class ComponentPool {
  public:
    static std::shared_ptr<T> get() {
        auto& p = pool();
        if (p.empty()) return std::make_shared<T>();
        std::shared_ptr<T> c = std::move(p.back());
        p.pop_back();
        return c;
    }
    // Null and already pooled objects are ignored, so one object is never handed out twice.
    static void dispose(std::shared_ptr<T> component) {
        if (!component) return;
        auto& p = pool();
        if (std::find(p.begin(), p.end(), component) != p.end()) return;
        p.push_back(std::move(component));
    }
    static void empty() { pool().clear(); }
    static std::size_t size() { return pool().size(); }

  private:
    static std::vector<std::shared_ptr<T>>& pool() {
        static std::vector<std::shared_ptr<T>>& p = []() -> std::vector<std::shared_ptr<T>>& {
            static std::vector<std::shared_ptr<T>> list;
            detail::poolEmptiers().push_back([] { list.clear(); });
            return list;
        }();
        return p;
    }
};

// Empties the pools of every type used so far (a world does it when disposed).
inline void emptyComponentPools() {
    for (auto& empty : detail::poolEmptiers())
        empty();
}

}  // namespace lobwick::platform::ecs
