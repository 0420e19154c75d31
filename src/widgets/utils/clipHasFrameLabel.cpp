#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::widgets {

bool clipHasFrameLabel(const platform::MovieClip& clip, std::string_view label) {
    // frameOfLabel answers 0 for a label no frame has; the empty label marks unlabelled frames.
    return !label.empty() && clip.frameOfLabel(label) > 0;
}

}  // namespace lobwick::widgets
