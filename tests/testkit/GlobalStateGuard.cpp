/*
 * Takes a snapshot of the process-wide game state when constructed and writes it back when
 * destroyed, so a test starts from the application's registrations whatever ran before it.
 */
#include "tests/testkit/GlobalStateGuard.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "shell/GameDecider.h"
#include "shell/MainAppManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "tests/testkit/TestWorld.h"

namespace testkit {

GlobalStateGuard::GlobalStateGuard() {
    // The application's own registrations are what a test starts from and returns to.
    TestWorld::registerApplication();
    registry_ = shell::GameRegistry::save();
    // Without a holder category_ stays empty, and the destructor then leaves the category alone.
    if (shell::MainAppManager* holder = shell::MainAppManager::Instance()) {
        category_ = holder->getLevel();
    }
    playAll_ = shell::GameDecider::playAll;
    random_ = engine::Random::state();
    ticks_ = engine::TickClock::currentSource();
    autoplay_ = shell::Autoplay::save();
    // The prompt slots are not saved: they are emptied here and again at the end.
    shell::QuestionAnswerAudio::reset();
}

GlobalStateGuard::~GlobalStateGuard() {
    shell::QuestionAnswerAudio::reset();
    shell::Autoplay::restore(autoplay_);
    engine::TickClock::setSource(ticks_);
    engine::Random::setState(random_);
    shell::GameDecider::playAll = playAll_;
    if (category_) {
        if (shell::MainAppManager* holder = shell::MainAppManager::Instance()) {
            holder->setLevel(*category_);
        }
    }
    shell::GameRegistry::restore(std::move(registry_));
}

}  // namespace testkit
