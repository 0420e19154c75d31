#pragma once

#include "engine/vo/PlayerConfig.h"
#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::match {

// Dresses a character clip for a player: hair and headgear frames by label, their colours, skin
// and kit. A clip without a head is left alone; missing parts are skipped.
void configureMenuCharacter(platform::DisplayObjectContainer& clip, const engine::PlayerConfig& player);

// The new object takes the old one's transform and depth, and the old one leaves its parent.
void replaceDisplayObject(platform::DisplayObject& oldObject, const platform::DisplayObjectPtr& newObject);

}  // namespace lobwick::match
