#include "menus/slams/Slam2013ItemRenderer.h"

#include "engine/display/BitmapSprite.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {

using platform::ArtLibrary;

namespace {

using Look = Slam2013ItemRenderer::Look;

}  // namespace

std::shared_ptr<platform::DisplayObjectContainer> Slam2013ItemRenderer::rowArt(const SlamPlayerInfo& info,
                                                                               Look look) {
    auto art = ArtLibrary::createContainer("SlamListItem");
    const bool named = look == Look::Standard || look == Look::Highlighted;
    ArtLibrary::child(*art, "line1")->setVisible(look == Look::TopLine);
    ArtLibrary::child(*art, "line2")->setVisible(look == Look::BottomLine);
    auto name = ArtLibrary::textField(*art, "fullName");
    name->setVisible(named);
    auto badge = ArtLibrary::child(*art, "trophy");
    badge->setVisible(false);
    if (named) {
        widgets::setFittedText(*art, "fullName", info.player.player ? info.player.player->fullName : "");
        if (look == Look::Highlighted) name->setTextColor(0xFFFFFF);
        if (info.champion()) {
            const std::string label = info.trophy + "_" + info.player.gender;
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(badge);
                clip && widgets::clipHasFrameLabel(*clip, label)) {
                clip->gotoAndStop(label);
                badge->setVisible(true);
            } else {
                platform::log::warning("Slam2013ItemRenderer",
                                       "no trophy badge \"" + label + "\": none shows");
            }
        }
    }
    return art;
}

namespace {

std::shared_ptr<engine::BitmapSprite> bake(const SlamPlayerInfo& info, Look look) {
    auto image = std::make_shared<engine::BitmapSprite>(Slam2013ItemRenderer::rowArt(info, look), 1);
    image->setMouseEnabled(false);
    return image;
}

}  // namespace

Slam2013ItemRenderer::Slam2013ItemRenderer() {
    // Nothing of the row answers a press: it only passes it on, so the list under it drags.
    setMouseChildren(false);
}

Slam2013ItemRenderer::~Slam2013ItemRenderer() {
    dispose();
}

void Slam2013ItemRenderer::setData(std::any data) {
    auto info = widgets::itemRecord<SlamPlayerInfo>(data, "Slam2013ItemRenderer", "a player record");
    if (!info || info == _info) return;
    if (_built) dispose();
    _info = std::move(info);
    _data = std::move(data);
    build();
}

void Slam2013ItemRenderer::build() {
    const auto& info = *_info;
    setName("row" + std::to_string(info.seed()));
    _standard = bake(info, Look::Standard);
    _highlighted = bake(info, Look::Highlighted);
    _topLine = bake(info, Look::TopLine);
    if (info.listIndex == info.listLength - 1) _bottomLine = bake(info, Look::BottomLine);
    show(_standard);
    show(_topLine);
    if (_bottomLine) show(_bottomLine);
    _built = true;
}

bool Slam2013ItemRenderer::shows(const std::shared_ptr<engine::BitmapSprite>& image) const {
    return image && image->parent() == this;
}
void Slam2013ItemRenderer::show(const std::shared_ptr<engine::BitmapSprite>& image) {
    if (image && !shows(image)) addChild(image);
}
void Slam2013ItemRenderer::hide(const std::shared_ptr<engine::BitmapSprite>& image) {
    if (shows(image)) removeChild(image.get());
}

bool Slam2013ItemRenderer::showsHighlighted() const {
    return shows(_highlighted);
}
bool Slam2013ItemRenderer::showsTopLine() const {
    return shows(_topLine);
}
bool Slam2013ItemRenderer::showsBottomLine() const {
    return shows(_bottomLine);
}

void Slam2013ItemRenderer::highlightedPlayerChanged(int index) {
    if (!_built) return;
    const int own = _info->listIndex;
    if (index == own) {
        hide(_standard);
        hide(_topLine);
        hide(_bottomLine);
        show(_highlighted);
        return;
    }
    if (shows(_highlighted)) {
        hide(_highlighted);
        show(_topLine);
        show(_bottomLine);
        show(_standard);
    }
    // The highlighted row above has no line below it, so this row's line above goes too.
    if (index == own - 1)
        hide(_topLine);
    else
        show(_topLine);
}

void Slam2013ItemRenderer::dispose() {
    for (auto* image : {&_standard, &_highlighted, &_topLine, &_bottomLine}) {
        if (!*image) continue;
        hide(*image);
        (*image)->dispose();
        image->reset();
    }
    while (numChildren() > 0)
        removeChildAt(0);
    _info.reset();
    _data.reset();
    _built = false;
}

}  // namespace lobwick::menus
