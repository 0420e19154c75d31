#include "match/FinishFixture.h"

#include "platform/display/BitmapData.h"

namespace lobwick::match::test {

bool ScriptedSocial::addImage(const platform::BitmapData& picture) {
    _log.pictures.emplace_back(picture.width(), picture.height());
    return true;
}

}  // namespace lobwick::match::test
