#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace lobwick::platform {

struct ArtNode;

// The art classes: assets/art/<ClassName>.svg (or .svgz, gzipped) found through the package roots (generated
// art in the build's package directory included). Each class is parsed once; every create() builds a new
// tree. Main thread only.
class ArtLibrary {
  public:
    static bool has(std::string_view className);
    // A fresh display object; a missing or unreadable class is logged and comes back as a placeholder.
    static DisplayObjectPtr create(std::string_view className);
    // As create(), as a container whose children can be looked up: art that is a single shape (the
    // placeholder of a missing class among them) comes wrapped in a sprite.
    static std::shared_ptr<DisplayObjectContainer> createContainer(std::string_view className);

    // A named child (or a path "a/b"); a missing one is logged and a placeholder of that name is
    // added to `parent` and returned, so callers never see null.
    static DisplayObjectPtr child(DisplayObjectContainer& parent, std::string_view name);
    // As child(), for a text field; the stand-in field draws in magenta.
    static std::shared_ptr<TextField> textField(DisplayObjectContainer& parent, std::string_view name);

    // The magenta and black checker drawn for missing art.
    static DisplayObjectPtr placeholder();

    // The parsed form of a class, or null when it is missing or unreadable. Kept for the life of the
    // process: for the small art that is built again and again.
    static std::shared_ptr<const ArtNode> parsed(std::string_view className);

    // A class read and parsed afresh, kept nowhere and logged nowhere: for art that is baked once
    // and dropped. Safe on any thread, since it reads only its own file and the package roots,
    // which are set before any worker starts; report() logs what it found, on the main thread.
    struct Loaded {
        std::string className;
        std::shared_ptr<ArtNode> node;    // null when missing or unreadable; the reader's own to change
        std::vector<std::string> errors;  // ready to log, the file named in each
    };
    static Loaded read(std::string_view className);
    // The length of a class's SVG text without parsing it (for .svgz, from the gzip trailer, which
    // holds it modulo 4 GB): a guess at how long the class takes to read and draw. 0 when missing.
    // Safe on any thread, as read() is.
    static std::uint64_t textSize(std::string_view className);
    // The class's file as stored (a .svgz still gzipped), unparsed: what a cache of its bakes is
    // keyed by. Nothing when missing. Safe on any thread, as read() is.
    static std::optional<std::string> storedBytes(std::string_view className);
    static void report(const Loaded& loaded);
    // A display tree from what read() found; a logged placeholder when it found nothing.
    static DisplayObjectPtr build(const Loaded& loaded);
    // Whether a parsed tree holds a text field.
    static bool hasText(const ArtNode& node);
    // The tree's first shape alone, under copies of the root and of the plain groups (no use, fully
    // opaque) that lead to it through first children: a tree of its own that draws that shape as
    // the whole tree draws its first part. Nothing when the first part is not such a shape.
    static std::optional<ArtNode> firstShapeAlone(const ArtNode& root);
    // Builds a display tree from a parsed form.
    static DisplayObjectPtr build(const ArtNode& node);

    // Forgets every parsed class (tests that change the package roots).
    static void clearCache();
};

}  // namespace lobwick::platform
