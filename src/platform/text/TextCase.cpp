#include "platform/text/TextCase.h"

#include <glib.h>

#include <memory>

namespace lobwick::platform {

std::string toUpperCase(std::string_view utf8) {
    // GLib comes with Pango, which draws our text: one Unicode table for both.
    std::unique_ptr<gchar, decltype(&g_free)> valid(
        g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())), g_free);
    std::unique_ptr<gchar, decltype(&g_free)> upper(g_utf8_strup(valid.get(), -1), g_free);
    return upper ? std::string(upper.get()) : std::string();
}

}  // namespace lobwick::platform
