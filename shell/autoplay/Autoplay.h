#pragma once
// The scripted player of smoke and soak runs (`--autoplay`), not for children: while it is
// switched on, the game scene carries an Autoplayer that answers the tap games. The tallies
// are kept for the whole run, across scene loads.
//
//   shell::Autoplay::setEnabled(options.autoplay);   // before the first scene is loaded
//   ...
//   if (options.autoplay) std::puts(shell::Autoplay::summary().c_str());   // at the end
#include <string>

namespace shell {

class Autoplay {
  public:
    static void setEnabled(bool on);
    static bool enabled();

    static int questions();
    static int right();
    static int wrong();
    // "autoplay: N questions, R right, W wrong"
    static std::string summary();
    static void reset();

    // Tallying, for the Autoplayer.
    static void countQuestion();
    static void countAnswer(bool wasRight);

    // The switch and the tallies, to be put back as they were (tests).
    struct State {
        bool enabled = false;
        int questions = 0;
        int right = 0;
        int wrong = 0;
    };
    static State save();
    static void restore(const State& state);
};

}  // namespace shell
