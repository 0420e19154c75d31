#include "engine/utils/StringsStore.h"

namespace lobwick::engine {

StringsStore* StringsStore::_instance = nullptr;

StringsStore::StringsStore() {
    _instance = this;
}

StringsStore::~StringsStore() {
    // A destroyed store must never be asked again.
    if (_instance == this) _instance = nullptr;
}

std::string StringsStore::get(const std::string& id) {
    if (!_instance) return {};
    return _instance->retrieve(id);
}

std::string StringsStore::retrieve(const std::string&) {
    return {};
}

}  // namespace lobwick::engine
