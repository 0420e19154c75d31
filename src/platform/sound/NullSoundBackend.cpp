/*
 * Simulates playback by giving each voice an end time on the process time source. Nothing finishes
 * by itself: pump() has to be called regularly, and it removes the voices that are due and reports
 * them. A stopped voice is dropped without a finished report.
 */
#include "platform/sound/NullSoundBackend.h"

#include <algorithm>

#include "platform/time/TimeSource.h"

namespace lobwick::platform {

bool NullSoundBackend::start(VoiceId id, const SoundAsset& asset, double offsetMs, int plays, double volume) {
    double now = timeSource().monotonicSeconds();
    // The offset shortens each pass, not just the first: 2000 ms from 500 ms played 3 times ends
    // after 4.5 s. An offset past the end gives zero length, so the next pump reports the voice.
    double pass = std::max(0.0, asset.lengthMs - std::max(0.0, offsetMs)) / 1000.0;
    int n = std::max(1, plays);
    _voices.push_back(Voice{id, asset.className, now, now + pass * n, n, volume});
    return true;
}

void NullSoundBackend::stop(VoiceId id) {
    std::erase_if(_voices, [id](const Voice& v) { return v.id == id; });
}

void NullSoundBackend::setVolume(VoiceId id, double volume) {
    for (auto& v : _voices)
        if (v.id == id) v.volume = volume;
}

// The pointer goes into the voice list, so don't keep it across a start, stop or pump.
const NullSoundBackend::Voice* NullSoundBackend::voice(VoiceId id) const {
    for (auto& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

void NullSoundBackend::pump() {
    double now = timeSource().monotonicSeconds();
    std::vector<Voice> due;
    for (auto& v : _voices)
        if (v.endsAt <= now) due.push_back(v);
    if (due.empty()) return;
    // The due voices are copied and erased before any report, so a start or stop made in response
    // can't disturb the loop below.
    std::erase_if(_voices, [now](const Voice& v) { return v.endsAt <= now; });
    // Ids grow with start order, so equal ends keep the order the sounds were started in.
    std::sort(due.begin(), due.end(), [](const Voice& a, const Voice& b) {
        return a.endsAt != b.endsAt ? a.endsAt < b.endsAt : a.id < b.id;
    });
    for (auto& v : due)
        finished(v.id);
}

}  // namespace lobwick::platform
