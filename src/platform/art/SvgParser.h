#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtNode.h"

namespace lobwick::platform {

// Reads our SVG subset into the parsed art form. Anything outside the subset is reported as an error
// ("line N: ...") and skipped, so the loader can still draw the rest and the lint test can reject it.
// Unnamed groups are flattened into their named parent; runs of unnamed shapes become one Shape node.
// A text field's box has its top-left corner at the text element's x, y.
class SvgParser {
  public:
    struct Result {
        ArtNode root;
        std::vector<std::string> errors;
        bool readable = false;  // well-formed with an <svg> root, so root holds what could be read
        bool ok() const { return errors.empty(); }
    };

    static Result parse(std::string_view svgText);
};

}  // namespace lobwick::platform
