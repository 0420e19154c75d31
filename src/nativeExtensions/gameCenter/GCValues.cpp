/*
 * Translates the game-service records to and from the bridge's generic values. The readers and the
 * `toNative` overloads are two halves of one format: a field is found by its position alone, so
 * the indices in a reader and the order in the matching `toNative` must change together. Lists and
 * nested records go through the same per-record functions, so a leaderboard reuses the score code
 * and a score the player code.
 */
#include "nativeExtensions/gameCenter/GCValues.h"

namespace lobwick::nativeExtensions::gcValues {

using platform::native::NativeValue;

namespace {

using Fields = std::vector<NativeValue>;

// A record with too few fields reads as if the rest held none, which the typed readers below turn
// into their defaults.
const NativeValue& field(const Fields& f, std::size_t i) {
    static const NativeValue none;
    return i < f.size() ? f[i] : none;
}

std::string text(const Fields& f, std::size_t i) {
    const std::string* t = field(f, i).asText();
    return t ? *t : std::string();
}

std::int32_t whole(const Fields& f, std::size_t i) {
    return field(f, i).asInt32().value_or(0);
}

double real(const Fields& f, std::size_t i) {
    return field(f, i).asNumber().value_or(0);
}

bool flag(const Fields& f, std::size_t i) {
    return field(f, i).asBool().value_or(false);
}

// `read` turns one element into an optional `T`, so the same loop serves players, scores and
// achievements. An empty list gives an empty vector, not none.
template <class T, class Read>
std::optional<std::vector<T>> listOf(const NativeValue& v, Read read) {
    const Fields* items = v.asList();
    if (!items) return std::nullopt;
    std::vector<T> out;
    out.reserve(items->size());
    for (const NativeValue& item : *items) {
        std::optional<T> one = read(item);
        if (!one) return std::nullopt;
        out.push_back(std::move(*one));
    }
    return out;
}

// Picks `toNative` by element type among the overloads the header declares. The record types live
// in the enclosing namespace, so an overload for a new type has to be declared before this
// template to be found.
template <class T>
NativeValue listValue(const std::vector<T>& list) {
    std::vector<NativeValue> items;
    items.reserve(list.size());
    for (const T& one : list)
        items.push_back(toNative(one));
    return NativeValue(std::move(items));
}

}  // namespace

std::optional<GCLocalPlayer> localPlayer(const NativeValue& v) {
    const Fields* f = v.asRecord("GCLocalPlayer");
    if (!f) return std::nullopt;
    return GCLocalPlayer{text(*f, 0), text(*f, 1)};
}

std::optional<GCPlayer> player(const NativeValue& v) {
    const Fields* f = v.asRecord("GCPlayer");
    if (!f) return std::nullopt;
    return GCPlayer{text(*f, 0), text(*f, 1), flag(*f, 2)};
}

std::optional<GCScore> score(const NativeValue& v) {
    const Fields* f = v.asRecord("GCScore");
    if (!f) return std::nullopt;
    // An unreadable player leaves the score without an owner rather than rejecting it.
    return GCScore{text(*f, 0), whole(*f, 1), text(*f, 2), real(*f, 3), player(field(*f, 4)), whole(*f, 5)};
}

std::optional<GCLeaderboard> leaderboard(const NativeValue& v) {
    const Fields* f = v.asRecord("GCLeaderboard");
    if (!f) return std::nullopt;
    GCLeaderboard b;
    b.timeScope = whole(*f, 0);
    b.playerScope = whole(*f, 1);
    b.category = text(*f, 2);
    b.title = text(*f, 3);
    b.rangeStart = whole(*f, 4);
    b.rangeLength = whole(*f, 5);
    // One bad score makes the whole list unreadable; it then becomes empty, and the board still
    // counts as read.
    b.scores = listOf<GCScore>(field(*f, 6), score).value_or(std::vector<GCScore>{});
    b.localPlayerScore = score(field(*f, 7));
    b.rangeMax = whole(*f, 8);
    return b;
}

std::optional<GCAchievement> achievement(const NativeValue& v) {
    const Fields* f = v.asRecord("GCAchievement");
    if (!f) return std::nullopt;
    return GCAchievement{text(*f, 0), real(*f, 1)};
}

std::optional<std::vector<GCPlayer>> players(const NativeValue& v) {
    return listOf<GCPlayer>(v, player);
}

std::optional<std::vector<GCAchievement>> achievements(const NativeValue& v) {
    return listOf<GCAchievement>(v, achievement);
}

NativeValue toNative(const GCLocalPlayer& p) {
    return NativeValue::record("GCLocalPlayer", {p.id, p.alias});
}

NativeValue toNative(const GCPlayer& p) {
    return NativeValue::record("GCPlayer", {p.id, p.alias, p.isFriend});
}

NativeValue toNative(const GCScore& s) {
    // A missing player still takes up its place as none; left out, the rank would slide from index
    // 5 to 4 and be read as the player.
    return NativeValue::record("GCScore", {s.category, s.value, s.formattedValue, s.date,
                                           s.player ? toNative(*s.player) : NativeValue(), s.rank});
}

NativeValue toNative(const GCLeaderboard& b) {
    return NativeValue::record(
        "GCLeaderboard",
        {b.timeScope, b.playerScope, b.category, b.title, b.rangeStart, b.rangeLength, listValue(b.scores),
         b.localPlayerScore ? toNative(*b.localPlayerScore) : NativeValue(), b.rangeMax});
}

NativeValue toNative(const GCAchievement& a) {
    return NativeValue::record("GCAchievement", {a.id, a.value});
}

NativeValue toNative(const std::vector<GCPlayer>& list) {
    return listValue(list);
}

NativeValue toNative(const std::vector<GCAchievement>& list) {
    return listValue(list);
}

}  // namespace lobwick::nativeExtensions::gcValues
