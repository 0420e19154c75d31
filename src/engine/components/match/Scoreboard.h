#pragma once

#include <memory>

namespace lobwick::platform {
class DisplayObject;
}

namespace lobwick::engine {

class BitmapSprite;
class UpdateableBitmapSprite;

// The score display at the top left and the drawers that slide out beneath it.
struct Scoreboard {
    std::shared_ptr<UpdateableBitmapSprite> image;
    std::shared_ptr<UpdateableBitmapSprite> breakPoint;
    std::shared_ptr<UpdateableBitmapSprite> setPoint;
    std::shared_ptr<UpdateableBitmapSprite> matchPoint;
    std::shared_ptr<BitmapSprite> tieBreak;
    std::shared_ptr<UpdateableBitmapSprite> speedDrawer;
    std::shared_ptr<UpdateableBitmapSprite> deuceDrawer;
    std::shared_ptr<platform::DisplayObject> drawer;  // the drawer that is out, none when none is
    bool hideDrawer = false;
    double drawerCountdown = 0;
    bool shownServeSpeed = false;
    bool checkForBreak = false;
    int numDeuces = 1;
    bool shownNumDeuces = false;

    // A drawer that is out slides back in within 0.2 s.
    void pointComplete() {
        checkForBreak = true;
        if (drawer) {
            drawerCountdown = 0.2;
            hideDrawer = true;
        }
    }
    void startPoint() {
        shownServeSpeed = false;
        shownNumDeuces = false;
    }
    void notifyDeuces(int count) { numDeuces = count; }
    // Whoever won the game.
    void gameComplete(bool /*userWon*/) { numDeuces = 1; }
};

}  // namespace lobwick::engine
