/*
 * Saves the scoreboard's state together with what its art shows, and restores both. Texts and
 * server marks have no fields of their own here: writeRecord() reads them out of the display
 * objects and readOverRecord() puts them back. Both walk the same name lists, so the two
 * directions stay in step. The sprites are updated last, once the art holds the restored values.
 */
#include "data/io/ScoreboardCodec.h"

#include "data/io/codecRecords.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ecs/EngineCodec.h"
#include "platform/text/TextField.h"

#include <memory>

namespace lobwick::data {

using nlohmann::json;
using platform::DisplayObjectContainer;
using platform::ecs::EngineCodec;

namespace {

// Each name is both the child's path in the art and the key in the record, so changing one breaks
// the lookup in the art and the reading of records already written.
constexpr const char* texts[] = {"name1", "points1", "games1", "sets1",
                                 "name2", "points2", "games2", "sets2"};
constexpr const char* marks[] = {"server1", "server2"};

// The result is borrowed from the sprite and must not outlive its source. It is null without a
// sprite, without a source, or when the source is no container.
DisplayObjectContainer* artOf(const std::shared_ptr<engine::UpdateableBitmapSprite>& sprite) {
    return sprite ? dynamic_cast<DisplayObjectContainer*>(sprite->source.get()) : nullptr;
}

// Missing art, a missing child and a child that is no text field all give an empty string, so the
// record still gets its key.
std::string textOf(DisplayObjectContainer* art, const char* name) {
    if (!art) return {};
    auto field = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(name));
    return field ? field->text() : std::string();
}

// Does nothing in the cases where textOf() gives an empty string, so a board with less art can
// still be read over.
void setText(DisplayObjectContainer* art, const char* name, const std::string& text) {
    if (!art) return;
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(name)))
        field->setText(text);
}

}  // namespace

json ScoreboardCodec::writeRecord(const engine::Scoreboard& board, const std::string& type) {
    json p(json::value_t::object);
    p["hideDrawer"] = EngineCodec::writeBool(board.hideDrawer);
    p["drawerCountdown"] = EngineCodec::writeNumber(board.drawerCountdown);
    p["shownServeSpeed"] = EngineCodec::writeBool(board.shownServeSpeed);
    p["checkForBreak"] = EngineCodec::writeBool(board.checkForBreak);
    DisplayObjectContainer* art = artOf(board.image);
    for (const char* name : texts)
        p[name] = EngineCodec::writeString(textOf(art, name));
    for (const char* name : marks) {
        auto mark = art ? art->getChildByPath(name) : nullptr;
        // A missing mark is written as false, the same as a hidden one.
        p[name] = EngineCodec::writeBool(mark && mark->visible());
    }
    // The drawer has art of its own, where the field is called message; the record keeps it as
    // speed.
    p["speed"] = EngineCodec::writeString(textOf(artOf(board.speedDrawer), "message"));
    return codecRecords::propertiesRecord(type, std::move(p));
}

void ScoreboardCodec::readOverRecord(engine::Scoreboard& board, const json& record) {
    using codecRecords::member;
    const json& p = codecRecords::properties(record);
    board.hideDrawer = EngineCodec::readBool(member(p, "hideDrawer"));
    // A countdown never started is written as not-a-number; it reads as no countdown.
    const double countdown = EngineCodec::readNumber(member(p, "drawerCountdown"));
    // Not-a-number is the only value unequal to itself: it becomes 0, while 2.5 stays 2.5.
    board.drawerCountdown = countdown == countdown ? countdown : 0;
    board.shownServeSpeed = EngineCodec::readBool(member(p, "shownServeSpeed"));
    board.checkForBreak = EngineCodec::readBool(member(p, "checkForBreak"));
    DisplayObjectContainer* art = artOf(board.image);
    for (const char* name : texts)
        setText(art, name, EngineCodec::readString(member(p, name)));
    for (const char* name : marks)
        if (auto mark = art ? art->getChildByPath(name) : nullptr)
            mark->setVisible(EngineCodec::readBool(member(p, name)));
    setText(artOf(board.speedDrawer), "message", EngineCodec::readString(member(p, "speed")));
    // Must follow the setText() and setVisible() calls, so that the update sees the new texts and
    // marks.
    if (board.image) board.image->update();
    if (board.speedDrawer) board.speedDrawer->update();
}

}  // namespace lobwick::data
