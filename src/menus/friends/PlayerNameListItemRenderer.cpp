/*
 * Shows a character's name as a list row with several looks, whose art comes from rowArt and whose
 * switching is left to the looks helper. setData takes a new record through clear and then build.
 * build gives the helper the row's index, the list's length and a function that makes the art for
 * a look, then lays the friend's picture on top if there is one. Later changes of the highlighted
 * index go straight to the helper.
 */
#include "menus/friends/PlayerNameListItemRenderer.h"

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
    // A line look shows its one line and no name; a named look shows the name and neither line.
    ArtLibrary::child(*art, "line1")->setVisible(look == Look::TopLine);
    ArtLibrary::child(*art, "line2")->setVisible(look == Look::BottomLine);
    // The slot stays hidden in every look, since build lays a single picture over the row at its
    // place.
    ArtLibrary::child(*art, "profilePic")->setVisible(false);
    auto name = ArtLibrary::textField(*art, "fullName");
    name->setVisible(named);
    if (named) {
        widgets::setFittedText(*art, "fullName", info.player ? info.player->fullName : "");
        if (look == Look::Highlighted) name->setTextColor(0xFFFFFF);
    }
    return art;
}

PlayerNameListItemRenderer::PlayerNameListItemRenderer() {
    // Nothing of the row answers a press: it only passes it on, so the list under it drags.
    setMouseChildren(false);
}

PlayerNameListItemRenderer::~PlayerNameListItemRenderer() {
    clear();
}

void PlayerNameListItemRenderer::setData(std::any data) {
    auto info = widgets::itemRecord<ListPlayerInfo>(data, "PlayerNameListItemRenderer", "a character record");
    // Records are compared by pointer, so passing the same record after editing it in place does
    // not redraw the row. Data that yields no record leaves the present row as it was.
    if (!info || info == _info) return;
    // clear resets _info and _data, so it has to run before they are assigned, and build after,
    // since it reads the record from _info.
    clear();
    _info = std::move(info);
    _data = std::move(data);
    build();
}

void PlayerNameListItemRenderer::build() {
    const auto& info = *_info;
    setName("playerRow" + std::to_string(info.listIndex));
    _looks.build(info.listIndex, info.listLength, [&info](Look look) { return rowArt(info, look); });
    if (!info.friendProfilePic.empty()) {
        // This copy of the art is only measured and is not added to the row.
        auto slot = ArtLibrary::child(*ArtLibrary::createContainer("FriendPlayerListItem"), "profilePic");
        const double s = engine::ScreenSize::scale;
        _friendPic = std::make_shared<widgets::ProfilePic>(info.friendProfilePic, slot->width(), true);
        _friendPic->setName("friendProfilePic");
        _friendPic->setMouseEnabled(false);
        // The picture is a child of the row and not of the art, so the slot's position needs the
        // UI scale: x 10 at scale 2 becomes 20.
        _friendPic->setX(slot->x() * s);
        _friendPic->setY(slot->y() * s);
        addChild(_friendPic);
        _looks.keepUnder(_friendPic);
    }
}

bool PlayerNameListItemRenderer::showsStandard() const {
    return _looks.shows(Look::Standard);
}
bool PlayerNameListItemRenderer::showsHighlighted() const {
    return _looks.shows(Look::Highlighted);
}
bool PlayerNameListItemRenderer::showsTopLine() const {
    return _looks.shows(Look::TopLine);
}
bool PlayerNameListItemRenderer::showsBottomLine() const {
    return _looks.shows(Look::BottomLine);
}

void PlayerNameListItemRenderer::highlightedPlayerChanged(int index) {
    _looks.highlightedChanged(index);
}

void PlayerNameListItemRenderer::clear() {
    _looks.clear();
    if (_friendPic) {
        // The picture is removed only while it is still this row's child, and it is disposed
        // either way.
        if (_friendPic->parent() == this) removeChild(_friendPic.get());
        _friendPic->dispose();
        _friendPic.reset();
    }
    // Takes off whatever children are still left, so build starts from an empty row.
    while (numChildren() > 0)
        removeChildAt(0);
    _info.reset();
    _data.reset();
}

}  // namespace lobwick::menus
