/*
 * Shows one player record as a list row with several looks: the name plain or highlighted, or one
 * of two lines. rowArt fills the art for one look, build passes it to _looks as the maker of them
 * all, and a change of the highlighted index is forwarded there. setData must come first, since
 * build does nothing without a record. A new record drops the looks, so the row has to be built
 * again after it.
 */
#include "menus/slams/Slam2013ItemRenderer.h"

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

// All looks start from the same art and differ in what is left visible, so a line look carries
// neither name nor badge.
std::shared_ptr<platform::DisplayObjectContainer> Slam2013ItemRenderer::rowArt(const SlamPlayerInfo& info,
                                                                               Look look) {
    auto art = ArtLibrary::createContainer("SlamListItem");
    const bool named = look == Look::Standard || look == Look::Highlighted;
    ArtLibrary::child(*art, "line1")->setVisible(look == Look::TopLine);
    ArtLibrary::child(*art, "line2")->setVisible(look == Look::BottomLine);
    auto name = ArtLibrary::textField(*art, "fullName");
    name->setVisible(named);
    auto badge = ArtLibrary::child(*art, "trophy");
    // Stays hidden until a matching frame is found, so a champion without one shows no badge
    // instead of a wrong one.
    badge->setVisible(false);
    if (named) {
        widgets::setFittedText(*art, "fullName", info.player.player ? info.player.player->fullName : "");
        if (look == Look::Highlighted) name->setTextColor(0xFFFFFF);
        if (info.champion()) {
            // A trophy "x" won by a player of gender "female" asks for the frame "x_female".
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
    // Comes before the assignments because dispose also clears _info and _data. A row not yet
    // built has no looks to drop.
    if (_looks.built()) dispose();
    _info = std::move(info);
    _data = std::move(data);
    setName("row" + std::to_string(_info->seed()));
}

void Slam2013ItemRenderer::build() {
    if (!_info || _looks.built()) return;
    const auto& info = *_info;
    // The callback refers to the record held by _info and does not copy it, so it is usable only
    // while _info keeps that record.
    _looks.build(info.listIndex, info.listLength, [&info](Look look) { return rowArt(info, look); });
}

bool Slam2013ItemRenderer::showsHighlighted() const {
    return _looks.shows(Look::Highlighted);
}
bool Slam2013ItemRenderer::showsTopLine() const {
    return _looks.shows(Look::TopLine);
}
bool Slam2013ItemRenderer::showsBottomLine() const {
    return _looks.shows(Look::BottomLine);
}

void Slam2013ItemRenderer::highlightedPlayerChanged(int index) {
    _looks.highlightedChanged(index);
}

void Slam2013ItemRenderer::dispose() {
    _looks.clear();
    while (numChildren() > 0)
        removeChildAt(0);
    _info.reset();
    _data.reset();
}

}  // namespace lobwick::menus
