#pragma once

namespace lobwick::platform {

// Rendering quality of vector content: antialiasing from none (Low) to Cairo's best (Best).
enum class Quality { Low, Medium, High, Best };

}  // namespace lobwick::platform
