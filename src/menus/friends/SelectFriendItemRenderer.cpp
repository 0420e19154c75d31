/*
 * Draws one friend row in four looks and keeps a live profile picture with it. setData ignores a
 * repeated record; otherwise it clears the row and rebuilds it, with rowArt supplying the art for
 * each look that is asked of it. highlightedPlayerChanged then switches the looks and the picture
 * as the centred row moves, and has no effect until a record is set.
 */
#include "menus/friends/SelectFriendItemRenderer.h"

#include <string>

#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;
using Look = SelectFriendItemRenderer::Look;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

void hideChild(platform::DisplayObjectContainer& art, const char* name) {
    if (auto child = ArtLibrary::child(art, name)) child->setVisible(false);
}

}  // namespace

std::shared_ptr<platform::DisplayObjectContainer> SelectFriendItemRenderer::rowArt(const FriendInfo& info,
                                                                                   Look look) {
    auto art = ArtLibrary::createContainer("FriendChallengeSelectFriendListItem");
    if (!art) return art;
    // The picture is live over the images, so its slot is drawn in none of them.
    if (auto slot = ArtLibrary::child(*art, "profilePic")) art->removeChild(slot.get());
    // Both lines start hidden so that a line look shows just the one it names and the text looks
    // show neither.
    hideChild(*art, "line1");
    hideChild(*art, "line2");
    switch (look) {
        case Look::TopLine:
        case Look::BottomLine:
            // A line alone: the normal image under it already carries the texts.
            hideChild(*art, "fullName");
            hideChild(*art, "status");
            if (auto line = ArtLibrary::child(*art, look == Look::TopLine ? "line1" : "line2"))
                line->setVisible(true);
            break;
        case Look::Standard:
        case Look::Highlighted:
            widgets::setFittedText(*art, "fullName", info.name);
            widgets::setFittedText(*art, "status",
                                   StringsStore::get(info.installed ? "fcSelectButton" : "fcInviteButton"));
            // Only the text colour sets the highlighted look apart from the standard one here.
            if (look == Look::Highlighted)
                for (const char* name : {"fullName", "status"})
                    if (auto field = ArtLibrary::textField(*art, name)) field->setTextColor(kWhite);
            break;
    }
    return art;
}

SelectFriendItemRenderer::SelectFriendItemRenderer() {
    setMouseChildren(false);
}

SelectFriendItemRenderer::~SelectFriendItemRenderer() {
    clear();
}

void SelectFriendItemRenderer::setData(std::any data) {
    auto info = widgets::itemRecord<FriendInfo>(data, "SelectFriendItemRenderer", "a friend record");
    // Records are compared by pointer, so a changed record must come as a new object to be
    // redrawn. Anything that is not a friend record leaves the present row as it is.
    if (!info || info == _info) return;
    // clear resets _info and _data, so it has to run before the new ones are stored; build then
    // reads _info without a null check.
    clear();
    _info = std::move(info);
    _data = std::move(data);
    build();
}

void SelectFriendItemRenderer::build() {
    const FriendInfo& info = *_info;
    setName("friendRow" + std::to_string(info.listIndex));
    _looks.build(info.listIndex, info.listLength, [&info](Look look) { return rowArt(info, look); });
    // rowArt removes the picture's slot, so the art is created once more here just to measure it.
    if (auto art = ArtLibrary::createContainer("FriendChallengeSelectFriendListItem"))
        if (auto slot = ArtLibrary::child(*art, "profilePic")) {
            const platform::Rectangle b = slot->getBounds(art.get());
            const double s = ScreenSize::scale;
            _picture = std::make_shared<widgets::ProfilePic>(info.profilePicUrl, slot->width(), false);
            _picture->setName("rowPic");
            _picture->setMouseEnabled(false);
            // The slot's centre in art units is scaled to the display: with x 10, width 60 and a
            // scale of 2 the picture goes to (10 + 30) * 2 = 80.
            _picture->setX((b.x + b.width / 2) * s);
            _picture->setY((b.y + b.height / 2) * s);
            addChild(_picture);
            _looks.keepUnder(_picture);
        }
}

void SelectFriendItemRenderer::clear() {
    // dispose does nothing for this row, so releasing the picture falls to this method, called
    // from setData and from the destructor.
    _looks.clear();
    if (_picture) {
        if (_picture->parent() == this) removeChild(_picture.get());
        _picture->dispose();
        _picture.reset();
    }
    removeChildren();
    _info.reset();
    _data.reset();
}

bool SelectFriendItemRenderer::showsNormal() const {
    return _looks.shows(Look::Standard);
}
bool SelectFriendItemRenderer::showsHighlighted() const {
    return _looks.shows(Look::Highlighted);
}
bool SelectFriendItemRenderer::showsTopLine() const {
    return _looks.shows(Look::TopLine);
}
bool SelectFriendItemRenderer::showsBottomLine() const {
    return _looks.shows(Look::BottomLine);
}
bool SelectFriendItemRenderer::showsPicture() const {
    return _picture && _picture->parent() == this && _picture->visible();
}

void SelectFriendItemRenderer::highlightedPlayerChanged(int index) {
    if (!_info) return;
    _looks.highlightedChanged(index);
    // The highlighted row shows no picture.
    if (_picture) _picture->setVisible(index != _info->listIndex);
}

}  // namespace lobwick::menus
