#pragma once

#include <any>
#include <memory>
#include <vector>

#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::widgets {

// A kinetic scroller (HScroll or VScroll) whose content is one renderer per data item at a fixed
// pitch along the scroller's axis, the renderers recycled when the data changes. HList and List
// are the two instances.
template <class Scroll>
class ItemList : public Scroll {
  public:
    ItemList(ItemRendererClass rendererClass, double pitch, platform::Listenable<double> tick);

    const std::vector<std::any>& data() const { return _data; }
    // Rebuilds the list: the old renderers go to the cache, the most recently cached first out.
    void setData(std::vector<std::any> data);
    double pitch() const { return _pitch; }

    // Takes every child off the content layer and caches the list's own renderers.
    void removeList();
    // Disposes every renderer among the children and drops the clock and stage listeners; fires
    // nothing and leaves itemRenderers and the cache as they are. Safe to call again.
    void dispose() override;

    // offset / (content extent - window); 0 when the content is not longer than the window.
    double scrollPosition() const;
    void setScrollPosition(double p);

    platform::Listenable<std::shared_ptr<ItemRenderer>> itemRendererAdded() const {
        return _itemRendererAdded.listenable();
    }
    platform::Listenable<std::shared_ptr<ItemRenderer>> itemRendererRemoved() const {
        return _itemRendererRemoved.listenable();
    }
    platform::Listenable<double> positionChanged() const { return _positionChanged.listenable(); }
    std::size_t cachedRenderers() const { return _cache.size(); }

    // The space before the first item and after the last, taken at the next rebuild.
    double margin = 0;
    // The live renderers in item order.
    std::vector<std::shared_ptr<ItemRenderer>> itemRenderers;

  private:
    void redrawList();
    void reportPosition();

    std::vector<std::any> _data;
    ItemRendererClass _class;
    double _pitch;
    platform::Listenable<double> _tick;
    std::vector<std::shared_ptr<ItemRenderer>> _cache;
    platform::Signal<std::shared_ptr<ItemRenderer>> _itemRendererAdded;
    platform::Signal<std::shared_ptr<ItemRenderer>> _itemRendererRemoved;
    platform::Signal<double> _positionChanged;
    platform::ScopedConnection _positionReport;
};

}  // namespace lobwick::widgets
