#pragma once
// The game scene with the word games' family, for the tests of the sentence, word-class,
// punctuation and alphabetical-order games.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/language/WordGamesFamily.h"
#include "games/language/sentence/SentenceGame.h"
#include "platform/core/World.h"
#include "platform/headless/FixedTextMeasurer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/TextLabel.h"
#include "tests/testkit/GameSceneFixture.h"

namespace languagetest {

// The category whose only game stands in for the spelling game: the next question after one of
// ours is counted there.
inline constexpr int kStandInCategory = 8;
inline constexpr const char* kStandInGame = "SpellingGame";

class WordGamesFixture : public testkit::GameSceneFixture {
  protected:
    void SetUp() override {
        useFamilies({&games::wordGamesFamily()});
        useBuiltAssets();
        buildScene(kStandInCategory);
        tw.step();
    }

    template <class T>
    T& wordGame(std::string_view className) {
        return dynamic_cast<T&>(game(className));
    }

    int nextQuestions() { return static_cast<testkit::StandInGame&>(game(kStandInGame)).setUps; }

    // Sets up questions of the game until it shows `row`, then lets the layout finish.
    void setUpRow(games::SentenceGame& g, int row) {
        for (int tries = 0; tries < 500; ++tries) {
            g.SetupQuestion();
            if (g.numArray == row) break;
        }
        ASSERT_EQ(g.numArray, row);
        finishLayout(g);
    }

    void finishLayout(games::SentenceGame& g) {
        ASSERT_TRUE(stepUntil([&] { return groupAlpha(g) == 1.0f; }, 2.0));
    }

    static float groupAlpha(const games::SentenceGame& g) {
        return g.groupGame.get()->getComponent<engine::CanvasGroup>()->alpha();
    }
    static std::vector<std::string> labelTexts(const games::SentenceGame& g) {
        std::vector<std::string> out;
        for (int i = 0; i < g.tempLength; ++i) out.push_back(g.labelText(i)->text());
        return out;
    }
    static engine::Vec3 localPosition(const games::SentenceGame& g, int i) {
        return g.label(i)->transform().localPosition();
    }
};

// Every character 0.5 em wide and a line 1 em tall: a label at font size 50 is 25 units per
// character and 50 units tall.
class FixedWidthWordGamesFixture : public WordGamesFixture {
  protected:
    engine::ScopedTextMeasurer fixed_{std::make_shared<engine::FixedTextMeasurer>(0.5f, 1.0f)};
};

}  // namespace languagetest
