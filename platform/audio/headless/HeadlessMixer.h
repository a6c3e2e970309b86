#pragma once
// The mixer of tests and `--headless` runs: plays nothing and keeps a record of what each source
// started and when, on the game clock. A sound is playing while less game time than its clip's
// length has passed since it started (a looping sound until it is stopped), so a routine that
// waits exactly a clip's length finds the clip finished when it wakes.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Mixer.h"

namespace engine {

struct PlayRecord {
    AudioSourceId sourceId = 0;
    std::string source;  // the source's object name
    std::string clip;    // the clip's resource path
    double startTime = 0;
    float length = 0;
    bool loop = false;
    // Stopped or replaced while still sounding; a sound that ran to its end is not stopped.
    bool stopped = false;
    double stopTime = 0;
};

class HeadlessMixer : public Mixer {
  public:
    static HeadlessMixer& get();

    void play(AudioSourceId source, const std::string& sourceName, const AudioClip& clip, bool loop,
              float volume) override;
    void stop(AudioSourceId source) override;
    bool isPlaying(AudioSourceId source) const override;
    void setVolume(AudioSourceId, float) override {}
    void release(AudioSourceId source) override;

    // Every sound started, in order.
    const std::vector<PlayRecord>& history() const { return history_; }
    // The clip paths started on the sources of that object name, in order.
    std::vector<std::string> clipsPlayedOn(std::string_view sourceName) const;
    // Forgets the record; sounds still playing keep playing.
    void clearHistory();
    // Whether started sounds are recorded (on by default, for tests). A long headless run turns
    // it off, so its memory does not grow with every clip played.
    void setRecording(bool on);

  private:
    struct Playing {
        double startTime = 0;
        float length = 0;
        bool loop = false;
        std::size_t record = 0;  // index into history_, or kNoRecord after clearHistory
    };
    static constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

    static double now();
    bool sounding(const Playing& p, double at) const;

    std::map<AudioSourceId, Playing> playing_;
    std::vector<PlayRecord> history_;
    bool recording_ = true;
};

}  // namespace engine
