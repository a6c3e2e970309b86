#pragma once
// A sound from the assets folder, addressed by its resource path without extension
// ("audio/numbers/7" is the file audio/numbers/7.wav). A clip is only its description: the file
// it comes from and how long it lasts. The mixer in use loads the samples when it first plays
// the clip; the headless mixer never does.
#include <string>
#include <utility>

#include "platform/audio/WavFormat.h"

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string path, std::string file, const WavFormat& format)
        : path_(std::move(path)), file_(std::move(file)), format_(format) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource path it was loaded by.
    const std::string& path() const { return path_; }
    // The WAV file on disk.
    const std::string& file() const { return file_; }
    // Length in seconds, from the file's header.
    float length() const { return static_cast<float>(format_.seconds()); }
    const WavFormat& format() const { return format_; }

  private:
    std::string path_;
    std::string file_;
    WavFormat format_;
};

}  // namespace engine
