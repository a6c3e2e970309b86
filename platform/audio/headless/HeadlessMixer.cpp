/*
 * Decides whether a sound is playing by arithmetic on the world's clock: each source maps to the
 * start time and length of its latest sound, and nothing runs when one ends. A finished sound
 * therefore stays in the map until its source is next played, stopped or released. While recording
 * is on, the map entry also holds the index of its history record, through which a stop marks that
 * record.
 */
#include "platform/audio/headless/HeadlessMixer.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// The slack the timed routines allow when they compare the clock with their wake time.
constexpr double kTimeSlack = 1e-6;

}  // namespace

HeadlessMixer& HeadlessMixer::get() {
    static HeadlessMixer m;
    return m;
}

double HeadlessMixer::now() {
    const World* w = World::currentOrNull();
    return w ? w->clock().time() : 0.0;
}

// A clip of length 2 started at 10 sounds at 11.5 but not at 12, nor within a microsecond before
// 12.
bool HeadlessMixer::sounding(const Playing& p, double at) const {
    return p.loop || at + kTimeSlack < p.startTime + static_cast<double>(p.length);
}

void HeadlessMixer::play(AudioSourceId source, const std::string& sourceName, const AudioClip& clip,
                         bool loop, float) {
    // Must come before the entry is overwritten below, which would lose the index of the replaced
    // sound's record.
    stop(source);
    PlayRecord r;
    r.sourceId = source;
    r.source = sourceName;
    r.clip = clip.path();
    r.startTime = now();
    r.length = clip.length();
    r.loop = loop;
    std::size_t record = kNoRecord;
    if (recording_) {
        history_.push_back(r);
        record = history_.size() - 1;
    }
    playing_[source] = Playing{r.startTime, r.length, loop, record};
}

void HeadlessMixer::stop(AudioSourceId source) {
    auto it = playing_.find(source);
    if (it == playing_.end()) return;
    const double at = now();
    if (sounding(it->second, at) && it->second.record != kNoRecord) {
        PlayRecord& r = history_[it->second.record];
        r.stopped = true;
        r.stopTime = at;
    }
    playing_.erase(it);
}

bool HeadlessMixer::isPlaying(AudioSourceId source) const {
    auto it = playing_.find(source);
    return it != playing_.end() && sounding(it->second, now());
}

void HeadlessMixer::release(AudioSourceId source) {
    stop(source);
}

std::vector<std::string> HeadlessMixer::clipsPlayedOn(std::string_view sourceName) const {
    std::vector<std::string> out;
    for (const auto& r : history_) {
        if (r.source == sourceName) out.push_back(r.clip);
    }
    return out;
}

void HeadlessMixer::setRecording(bool on) {
    recording_ = on;
}

void HeadlessMixer::clearHistory() {
    history_.clear();
    // The old indices would point into the emptied vector, and a later stop would write through
    // them.
    for (auto& [id, p] : playing_) p.record = kNoRecord;
}

}  // namespace engine
