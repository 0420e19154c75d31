#pragma once

namespace lobwick::engine {

// Depth keys (the y of Position) of displays fixed on the screen; a smaller y is drawn in front.
struct GameDisplayDepths {
    static constexpr double court = 200;
    static constexpr double textOverlay = -100;
    static constexpr double pracometer = -110;
    static constexpr double courtBlur = -120;
    static constexpr double scoreBoard = -130;
    static constexpr double pauseButton = -140;
    static constexpr double pauseButtonHeartbeat = -141;
    static constexpr double scoreCard = -150;
};

}  // namespace lobwick::engine
