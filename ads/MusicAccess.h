#pragma once
// The background music as the advertising layer pauses and resumes it around a full-screen
// advert: the audio source of the object named "MusicManager", touched only while its
// MusicManager's musicStatus is on. musicStatus itself is never changed here.
namespace ads {

class MusicAccess {
  public:
    // Stops the music source when music is on. False when there is no "MusicManager" object
    // (with its MusicManager and audio source); nothing is touched then.
    static bool stopIfOn();
    // Plays the music source again when music is on; false as above.
    static bool playIfOn();
};

}  // namespace ads
