#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/utils/Disposable.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/signals/Listenable.h"

namespace lobwick::widgets {

// One tile or row of an item list. Implementations are display objects made without arguments;
// a list disposes the renderers it takes off and later hands them new data, so a renderer must
// accept tick and data again after dispose.
class ItemRenderer : public engine::Disposable {
  public:
    // Builds the renderer's display for the item.
    virtual void setData(std::any data) = 0;
    virtual const std::any& data() const = 0;
    // The UI clock, for renderers that animate or count down; most ignore it.
    virtual void setTick(platform::Listenable<double> /*tick*/) {}
};

// The record an item hands a renderer; null, with the reason logged, when it brings none, so the
// renderer stays empty.
template <class Record>
std::shared_ptr<Record> itemRecord(const std::any& data, const char* renderer, const char* record) {
    if (auto found = std::any_cast<std::shared_ptr<Record>>(&data); found && *found) return *found;
    platform::log::warning(renderer, std::string("an item without ") + record + " is left empty");
    return nullptr;
}

// How a list makes renderers and recognises its own among the children of its content layer.
struct ItemRendererClass {
    std::function<std::shared_ptr<ItemRenderer>()> create;
    std::function<bool(const platform::DisplayObject&)> isInstance;

    template <class T>
    static ItemRendererClass of() {
        static_assert(std::is_base_of_v<ItemRenderer, T> && std::is_base_of_v<platform::DisplayObject, T>,
                      "a renderer is a display object implementing ItemRenderer");
        return {[] { return std::static_pointer_cast<ItemRenderer>(std::make_shared<T>()); },
                [](const platform::DisplayObject& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
    }
};

}  // namespace lobwick::widgets
