/*
 * Renders a history row's art, pictures included, into one face and renders it again after a
 * change. A subclass calls makeArt, fills in its texts, adds pictures with pictureOver and calls
 * bake last; without art the later steps return early. A tap comes in through downAndUp to select,
 * which redraws the row before it calls the subclass's selectionChanged.
 */
#include "menus/friends/HistoryRowRenderer.h"

#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "widgets/ProfilePic.h"

namespace lobwick::menus {

using engine::ScreenSize;
using platform::ArtLibrary;

HistoryRowRenderer::HistoryRowRenderer(const char* logTag, std::vector<std::string> texts)
    : _log(logTag), _texts(std::move(texts)) {}

// The subclass part is already destroyed here, so this runs the dispose of this class and not an
// override.
HistoryRowRenderer::~HistoryRowRenderer() {
    dispose();
}

std::shared_ptr<platform::DisplayObjectContainer> HistoryRowRenderer::makeArt(const char* name) {
    auto art = ArtLibrary::createContainer(name);
    if (!art) {
        platform::log::warning(_log, "no row art: the row is left empty");
        return nullptr;
    }
    _art = art;
    return art;
}

void HistoryRowRenderer::pictureOver(const char* place, const std::string& url) {
    if (!_art) return;
    auto at = ArtLibrary::child(*_art, place);
    if (!at) return;
    auto pic = std::make_shared<widgets::ProfilePic>(url, at->width(), false);
    pic->setName(place);
    // At a UI scale of 2 the picture is set to 0.5, and rendering the art at 2 brings it back to
    // 1.
    pic->setScale(1 / ScreenSize::scale);
    pic->setX(at->x());
    pic->setY(at->y());
    // One index above the placeholder covers it, yet stays below the art's later children.
    _art->addChildAt(pic, _art->getChildIndex(at.get()) + 1);
    _pics.push_back(std::move(pic));
}

void HistoryRowRenderer::bake() {
    if (!_art) return;
    // After a dispose there is no face yet, so this only sets the highlight and text colours that
    // the first render picks up.
    draw(false);
    _face = std::make_shared<engine::UpdateableBitmapSprite>(_art, 1);
    setUpState(_face);
    for (const auto& pic : _pics)
        _handlers += pic->loaded.add([this] {
            if (_face) _face->update();
        });
    _handlers += downAndUp.add([this] { select(); });
}

void HistoryRowRenderer::draw(bool selected) {
    if (!_art) return;
    if (auto highlight = ArtLibrary::child(*_art, "highlight")) highlight->setVisible(selected);
    for (const auto& name : _texts)
        if (auto field = ArtLibrary::textField(*_art, name))
            field->setTextColor(selected ? 0xFFFFFF : 0x000000);
    _selected = selected;
    if (_face) _face->update();
}

void HistoryRowRenderer::select() {
    if (!_art) return;
    draw(true);
    selectionChanged();
}

void HistoryRowRenderer::deselect() {
    draw(false);
}

void HistoryRowRenderer::dispose() {
    // The handlers hold a bare pointer to this row, so they go before the face and pictures they
    // work with.
    _handlers.clear();
    BitmapButton::dispose();
    for (const auto& pic : _pics)
        pic->dispose();
    _pics.clear();
    _face.reset();
    _art.reset();
    _selected = false;
}

}  // namespace lobwick::menus
