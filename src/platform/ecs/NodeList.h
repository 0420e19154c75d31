#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/Node.h"
#include "platform/ecs/TypeId.h"
#include "platform/signals/Signal.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace lobwick::platform::ecs {

namespace detail {

// What the engine needs of a family whatever its node shape.
class FamilyBase {
  public:
    virtual ~FamilyBase() = default;
    virtual TypeId nodeType() const = 0;
    virtual bool needs(TypeId component) const = 0;
    // Joins when the entity is complete and not yet a member.
    virtual void offer(Entity& entity) = 0;
    // Leaves when the entity is a member.
    virtual void withdraw(Entity& entity) = 0;
};

}  // namespace detail

// The family of one node shape in one engine: a node for every entity that holds all the shape's
// components, in the order the entities became complete. Get it with Engine::getNodeList<N>().
//
//   for (RenderNode& n : engine.getNodeList<RenderNode>()) { n.position->x += 1; }
//
// An entity joins (appended, nodeAdded) as soon as it is complete and leaves (nodeRemoved) as soon
// as it is not, even while the list is being walked. A walk never shows a node that has left, and
// may go on after the current node leaves; a node that leaves during a walk stays valid until every
// walk of this list has ended. A node that joins during a walk is reached by that walk.
// Nodes are recycled by the list, so joining and leaving allocate nothing once warmed up.
template <class N>
class NodeList final : public detail::FamilyBase {
    using Shape = detail::Shape<N>;

  public:
    class Iterator;
    struct Sentinel {};

    NodeList() : _required(Shape::required()) {}
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;

    Iterator begin() { return Iterator(this, 0); }
    Sentinel end() { return {}; }

    std::size_t size() const { return _live; }
    bool empty() const { return _live == 0; }
    // The first node, or nullptr when the family is empty.
    N* first() const {
        for (N* n : _slots)
            if (n) return n;
        return nullptr;
    }
    // The node of this entity, or nullptr when it is not a member.
    N* nodeOf(const Entity& entity) const {
        for (N* n : _slots)
            if (n && n->entity == &entity) return n;
        return nullptr;
    }

    // Exchanges the places of two member nodes in the order of the list.
    void swap(N& a, N& b) {
        auto ia = std::find(_slots.begin(), _slots.end(), &a);
        auto ib = std::find(_slots.begin(), _slots.end(), &b);
        if (ia != _slots.end() && ib != _slots.end()) std::iter_swap(ia, ib);
    }

    Signal<N&> nodeAdded;
    Signal<N&> nodeRemoved;

    class Iterator {
      public:
        Iterator(const Iterator& o) : _list(o._list), _i(o._i) { ++_list->_walkers; }
        Iterator& operator=(const Iterator& o) {
            Iterator copy(o);
            std::swap(_list, copy._list);
            std::swap(_i, copy._i);
            return *this;
        }
        ~Iterator() { _list->endWalk(); }

        N& operator*() const { return *_list->_slots[_i]; }
        N* operator->() const { return _list->_slots[_i]; }
        Iterator& operator++() {
            ++_i;
            skip();
            return *this;
        }
        bool operator==(Sentinel) const { return _i >= _list->_slots.size(); }
        bool operator!=(Sentinel s) const { return !(*this == s); }

      private:
        friend class NodeList;
        Iterator(NodeList* list, std::size_t i) : _list(list), _i(i) {
            ++_list->_walkers;
            skip();
        }
        void skip() {
            while (_i < _list->_slots.size() && !_list->_slots[_i])
                ++_i;
        }
        NodeList* _list;
        std::size_t _i;
    };

    // Engine side.
    TypeId nodeType() const override { return typeId<N>(); }
    bool needs(TypeId component) const override {
        for (TypeId t : _required)
            if (t == component) return true;
        return false;
    }
    void offer(Entity& entity) override {
        for (TypeId t : _required)
            if (!entity.has(t)) return;
        if (nodeOf(entity)) return;
        N* node = take();
        node->entity = &entity;
        Shape::fill(*node, [&](TypeId t) { return entity.get(t); });
        _slots.push_back(node);
        ++_live;
        nodeAdded.dispatch(*node);
    }
    void withdraw(Entity& entity) override {
        auto it = std::find_if(_slots.begin(), _slots.end(), [&](N* n) { return n && n->entity == &entity; });
        if (it == _slots.end()) return;
        N* node = *it;
        --_live;
        // Mark before dispatching, so a walk started by a listener already skips it.
        *it = nullptr;
        ++_walkers;
        _dirty = true;
        _leaving.push_back(node);
        nodeRemoved.dispatch(*node);
        endWalk();
    }

  private:
    N* take() {
        if (!_free.empty()) {
            N* n = _free.back();
            _free.pop_back();
            *n = N{};
            return n;
        }
        _store.push_back(std::make_unique<N>());
        return _store.back().get();
    }
    void endWalk() {
        if (--_walkers != 0 || !_dirty) return;
        std::erase(_slots, nullptr);
        _free.insert(_free.end(), _leaving.begin(), _leaving.end());
        _leaving.clear();
        _dirty = false;
    }

    decltype(Shape::required()) _required;
    std::vector<N*> _slots;  // members in order; nullptr for one that left during a walk
    std::vector<std::unique_ptr<N>> _store;
    std::vector<N*> _free;
    std::vector<N*> _leaving;  // left during a walk, recycled when the last walk ends
    std::size_t _live = 0;
    int _walkers = 0;
    bool _dirty = false;
};

}  // namespace lobwick::platform::ecs
