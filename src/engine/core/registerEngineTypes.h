#pragma once

#include <string>

namespace lobwick::platform::ecs {
class EngineCodec;
}

namespace lobwick::engine {

// Where the engine's types sit in the stored form of a saved match.
inline constexpr const char* engineTypePrefix = "com.quillmoor.lobwick.";

// Declares every component and value record of the match engine to the codec: its qualified
// name and its public fields by name, the names a saved match is written and read back under.
// Fields that hold pictures, sounds, rectangles or entity wrappers are declared too and stand as
// {"value": null}. Subsystems that save a match register their own codecs over some of these.
void registerEngineTypes(platform::ecs::EngineCodec& codec);

}  // namespace lobwick::engine
