#include "menus/friends/PlayerNameListItemRenderer.h"

#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using platform::ArtLibrary;
using Look = PlayerNameListItemRenderer::Look;

std::shared_ptr<platform::DisplayObjectContainer> PlayerNameListItemRenderer::rowArt(
    const ListPlayerInfo& info, Look look) {
    auto art = ArtLibrary::createContainer("FriendPlayerListItem");
    const bool named = look == Look::Standard || look == Look::Highlighted;
    ArtLibrary::child(*art, "line1")->setVisible(look == Look::TopLine);
    ArtLibrary::child(*art, "line2")->setVisible(look == Look::BottomLine);
    ArtLibrary::child(*art, "profilePic")->setVisible(false);
    auto name = ArtLibrary::textField(*art, "fullName");
    name->setVisible(named);
    if (named) {
        widgets::setFittedText(*art, "fullName", info.player ? info.player->fullName : "");
        if (look == Look::Highlighted) name->setTextColor(0xFFFFFF);
    }
    return art;
}

namespace {

std::shared_ptr<engine::BitmapSprite> bake(const ListPlayerInfo& info, Look look) {
    auto image = std::make_shared<engine::BitmapSprite>(PlayerNameListItemRenderer::rowArt(info, look), 1);
    image->setMouseEnabled(false);
    return image;
}

}  // namespace

PlayerNameListItemRenderer::PlayerNameListItemRenderer() {
    // Nothing of the row answers a press: it only passes it on, so the list under it drags.
    setMouseChildren(false);
}

PlayerNameListItemRenderer::~PlayerNameListItemRenderer() {
    clear();
}

void PlayerNameListItemRenderer::setData(std::any data) {
    auto info = widgets::itemRecord<ListPlayerInfo>(data, "PlayerNameListItemRenderer", "a character record");
    if (!info || info == _info) return;
    clear();
    _info = std::move(info);
    _data = std::move(data);
    build();
}

void PlayerNameListItemRenderer::build() {
    const auto& info = *_info;
    setName("playerRow" + std::to_string(info.listIndex));
    _standard = bake(info, Look::Standard);
    _highlighted = bake(info, Look::Highlighted);
    _topLine = bake(info, Look::TopLine);
    if (info.listIndex == info.listLength - 1) _bottomLine = bake(info, Look::BottomLine);
    if (!info.friendProfilePic.empty()) {
        auto slot = ArtLibrary::child(*ArtLibrary::createContainer("FriendPlayerListItem"), "profilePic");
        const double s = engine::ScreenSize::scale;
        _friendPic = std::make_shared<widgets::ProfilePic>(info.friendProfilePic, slot->width(), true);
        _friendPic->setName("friendProfilePic");
        _friendPic->setMouseEnabled(false);
        _friendPic->setX(slot->x() * s);
        _friendPic->setY(slot->y() * s);
    }
    show(_standard);
    show(_topLine);
    if (_bottomLine) show(_bottomLine);
    keepPictureOnTop();
    _built = true;
}

bool PlayerNameListItemRenderer::shows(const std::shared_ptr<platform::DisplayObject>& image) const {
    return image && image->parent() == this;
}
void PlayerNameListItemRenderer::show(const std::shared_ptr<platform::DisplayObject>& image) {
    if (image && !shows(image)) addChild(image);
}
void PlayerNameListItemRenderer::hide(const std::shared_ptr<platform::DisplayObject>& image) {
    if (shows(image)) removeChild(image.get());
}
void PlayerNameListItemRenderer::keepPictureOnTop() {
    if (!_friendPic) return;
    hide(_friendPic);
    show(_friendPic);
}

bool PlayerNameListItemRenderer::showsStandard() const {
    return shows(_standard);
}
bool PlayerNameListItemRenderer::showsHighlighted() const {
    return shows(_highlighted);
}
bool PlayerNameListItemRenderer::showsTopLine() const {
    return shows(_topLine);
}
bool PlayerNameListItemRenderer::showsBottomLine() const {
    return shows(_bottomLine);
}

void PlayerNameListItemRenderer::highlightedPlayerChanged(int index) {
    if (!_built) return;
    const int own = _info->listIndex;
    if (index == own) {
        hide(_standard);
        hide(_topLine);
        hide(_bottomLine);
        show(_highlighted);
    } else {
        hide(_highlighted);
        show(_standard);
        show(_bottomLine);
        // The highlighted row above has no line below it, so this row's line above goes too.
        if (index == own - 1)
            hide(_topLine);
        else
            show(_topLine);
    }
    keepPictureOnTop();
}

void PlayerNameListItemRenderer::clear() {
    for (auto* image : {&_standard, &_highlighted, &_topLine, &_bottomLine}) {
        if (!*image) continue;
        hide(*image);
        (*image)->dispose();
        image->reset();
    }
    if (_friendPic) {
        hide(_friendPic);
        _friendPic->dispose();
        _friendPic.reset();
    }
    while (numChildren() > 0)
        removeChildAt(0);
    _info.reset();
    _data.reset();
    _built = false;
}

}  // namespace lobwick::menus
