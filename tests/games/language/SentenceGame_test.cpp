// The two-line sentence layout as the games run it: labels built one per wait, measured, placed
// on two lines, the group sized to the wider line and shown only once the last label is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/language/punctuation/PunctuationGame.h"
#include "games/language/wordclass/AdjectiveGame.h"
#include "games/language/wordclass/NounGame.h"
#include "games/language/wordclass/VerbGame.h"
#include "platform/render/UiRect.h"
#include "tests/games/language/WordGamesFixture.h"

using namespace languagetest;

namespace {

struct Expected {
    const char* text;
    float x;
    float y;
};

void expectPlaced(const games::SentenceGame& g, const std::vector<Expected>& expected) {
    ASSERT_EQ(g.tempLength, static_cast<int>(expected.size()));
    for (int i = 0; i < g.tempLength; ++i) {
        const Expected& e = expected[static_cast<std::size_t>(i)];
        EXPECT_EQ(g.labelText(i)->text(), e.text) << i;
        const engine::Vec3 at = g.label(i)->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, e.x) << e.text;
        EXPECT_FLOAT_EQ(at.y, e.y) << e.text;
    }
}

float groupWidth(const games::SentenceGame& g) {
    return g.groupGame.get()->getComponent<engine::UiRect>()->width();
}

using SentenceGameTest = FixedWidthWordGamesFixture;

TEST_F(SentenceGameTest, LinesSplitInHalfAndMarksCloseUpOnTheWordBefore) {
    auto& nouns = wordGame<games::NounGame>("NounGame");
    setUpRow(nouns, 1);
    // Top: There(125) are(75) books(125) and(75) magazines(225), 725 with the gaps; bottom:
    // on(50) the(75) shelf(125) .(25), 355. The top is wider, so the bottom is indented 20.
    EXPECT_FLOAT_EQ(groupWidth(nouns), 725);
    expectPlaced(nouns, {{"There", -352.5f, 100},
                         {"are", -207.5f, 100},
                         {"books", -112.5f, 100},
                         {"and", 32.5f, 100},
                         {"magazines", 127.5f, 100},
                         {"on", -342.5f, 26},
                         {"the", -272.5f, 26},
                         {"shelf", -177.5f, 26},
                         {".", -52.5f, 26}});
    // The wider line ends 10 inside the group's right edge.
    EXPECT_FLOAT_EQ(127.5f + 225, 725.0f / 2 - 10);
    // Every label answers over its own text: a collider from its left edge to its right.
    for (int i = 0; i < nouns.tempLength; ++i) {
        const auto* box = nouns.labelCollider(i);
        const float w = nouns.labelText(i)->width();
        EXPECT_FLOAT_EQ(box->size.x, w);
        EXPECT_FLOAT_EQ(box->size.y, 50);
        EXPECT_FLOAT_EQ(box->offset.x, w / 2);
        EXPECT_FLOAT_EQ(box->offset.y, 0);
    }
}

TEST_F(SentenceGameTest, AWiderBottomLineStartsUnderTheTopLine) {
    auto& adjectives = wordGame<games::AdjectiveGame>("AdjectiveGame");
    setUpRow(adjectives, 9);
    // Top: A(25) bright(150) sun(75), 310; bottom: makes(125) hot(75) days.(125), 385.
    EXPECT_FLOAT_EQ(groupWidth(adjectives), 385);
    expectPlaced(adjectives, {{"A", -182.5f, 100},
                              {"bright", -137.5f, 100},
                              {"sun", 32.5f, 100},
                              {"makes", -182.5f, 26},
                              {"hot", -37.5f, 26},
                              {"days.", 57.5f, 26}});
}

TEST_F(SentenceGameTest, ALeadingMarkOfTheBottomLineStaysOnTheTopLine) {
    auto& punctuation = wordGame<games::PunctuationGame>("PunctuationGame");
    setUpRow(punctuation, 12);
    // At font size 60 a character is 30 wide. Top: the eight tokens to the first ",".
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(localPosition(punctuation, i).y, 100) << i;
    for (int i = 8; i < 13; ++i) EXPECT_FLOAT_EQ(localPosition(punctuation, i).y, 26) << i;
    const float afterHistory = localPosition(punctuation, 6).x + 7 * 30;
    EXPECT_FLOAT_EQ(localPosition(punctuation, 7).x, afterHistory);
    // Both lines start 10 inside the left edge, and the second "," follows "Math" directly.
    EXPECT_FLOAT_EQ(localPosition(punctuation, 8).x, localPosition(punctuation, 0).x);
    EXPECT_FLOAT_EQ(localPosition(punctuation, 9).x, localPosition(punctuation, 8).x + 4 * 30);
}

TEST_F(SentenceGameTest, TheSentenceStaysHiddenUntilItsLastLabelIsMeasured) {
    auto& verbs = wordGame<games::VerbGame>("VerbGame");
    verbs.SetupQuestion();
    const int n = verbs.tempLength;
    int frames = 0;
    while (groupAlpha(verbs) == 0.0f && frames < 100) {
        int measured = 0;
        for (int i = 0; i < n; ++i) {
            if (verbs.labelCollider(i)) ++measured;
        }
        EXPECT_LT(measured, n) << "every label was measured, the group still transparent";
        // Until placed, every label waits at the group's origin.
        for (int i = 0; i < n; ++i) {
            if (verbs.label(i)) {
                EXPECT_FLOAT_EQ(localPosition(verbs, i).x, 0);
            }
        }
        tw.step();
        ++frames;
    }
    EXPECT_EQ(groupAlpha(verbs), 1.0f);
    EXPECT_GE(frames, n) << "one wait per token";
    for (int i = 0; i < n; ++i) EXPECT_NE(verbs.labelCollider(i), nullptr);
}

TEST_F(SentenceGameTest, VerbAndAdjectiveGamesLogTheLineWidths) {
    auto& verbs = wordGame<games::VerbGame>("VerbGame");
    setUpRow(verbs, 6);
    // My(50) baby(100) brother(175) "can walk"(200) | on(50) his(75) own.(100)
    EXPECT_TRUE(tw.log().contains("Top Width 605 Bottom Width 285"));
    auto& nouns = wordGame<games::NounGame>("NounGame");
    setUpRow(nouns, 1);
    EXPECT_FALSE(tw.log().contains("Top Width 725"));
}

}  // namespace
