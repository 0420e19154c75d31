#pragma once

#include <memory>
#include <vector>

namespace lobwick::platform {
class DisplayObjectContainer;
class Sprite;
class Stage;
}  // namespace lobwick::platform

namespace lobwick::engine {
struct MatchConfig;
class Tennis;
}  // namespace lobwick::engine

namespace lobwick {

// Where the application puts match worlds: the screen measured from the stage, and a container
// centred on it that every world is built over. The worlds are disposed, and the container taken
// off the stage, at `unmount` or when the mount goes.
class MatchMount {
  public:
    // How a world's tick is driven: by the program's frames, or by hand through gameTick().
    enum class Ticks { programFrames, byHand };

    // The container goes on `parent` (a screen), else on the stage.
    explicit MatchMount(platform::Stage& stage, platform::DisplayObjectContainer* parent = nullptr);
    ~MatchMount();
    MatchMount(const MatchMount&) = delete;
    MatchMount& operator=(const MatchMount&) = delete;

    // A world initialised with `config` over the container; null when it was not built, with
    // "<who>: the match world was not built" printed where `who` is given.
    std::shared_ptr<engine::Tennis> build(std::shared_ptr<engine::MatchConfig> config, bool autoPlay,
                                          Ticks ticks, const char* who);
    // Disposes the worlds still in play, the latest first, and takes the container off the stage.
    void unmount();

    platform::Sprite& container() { return *_container; }

  private:
    platform::Stage& _stage;
    std::shared_ptr<platform::Sprite> _container;
    std::vector<std::shared_ptr<engine::Tennis>> _worlds;
    bool _mounted = true;
};

}  // namespace lobwick
