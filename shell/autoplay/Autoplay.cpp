/*
 * Keeps the autoplay switch and three counters in one function-local static that the class's
 * static methods share.
 */
#include "shell/autoplay/Autoplay.h"

namespace shell {
namespace {

using Tally = Autoplay::State;

Tally& tally() {
    static Tally t;
    return t;
}

}  // namespace

void Autoplay::setEnabled(bool on) {
    tally().enabled = on;
}
bool Autoplay::enabled() {
    return tally().enabled;
}
int Autoplay::questions() {
    return tally().questions;
}
int Autoplay::right() {
    return tally().right;
}
int Autoplay::wrong() {
    return tally().wrong;
}

std::string Autoplay::summary() {
    return "autoplay: " + std::to_string(questions()) + " questions, " + std::to_string(right()) +
           " right, " + std::to_string(wrong()) + " wrong";
}

void Autoplay::reset() {
    // The switch is carried over the wipe: enabled with counts 5, 3 and 2 becomes enabled with 0,
    // 0 and 0.
    const bool on = tally().enabled;
    tally() = Tally{};
    tally().enabled = on;
}

Autoplay::State Autoplay::save() {
    return tally();
}

// Overwrites the switch along with the counts, unlike reset.
void Autoplay::restore(const State& state) {
    tally() = state;
}

void Autoplay::countQuestion() {
    ++tally().questions;
}

void Autoplay::countAnswer(bool wasRight) {
    if (wasRight) {
        ++tally().right;
    } else {
        ++tally().wrong;
    }
}

}  // namespace shell
