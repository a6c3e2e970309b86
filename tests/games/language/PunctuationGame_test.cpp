// The punctuation drag game: slots and tray as set up, the drop test (radius, mark, pieces of
// one mark interchangeable), a wrong drop, and the end of the question.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/language/punctuation/PunctuationGame.h"
#include "platform/render/TextLabel.h"
#include "shell/drag/DragScript.h"
#include "tests/games/language/WordGamesFixture.h"

using namespace languagetest;

namespace {

class PunctuationGameTest : public WordGamesFixture {
  protected:
    games::PunctuationGame& punctuation() {
        return wordGame<games::PunctuationGame>("PunctuationGame");
    }
    // Sets the row up and waits for its pieces to lie in the tray.
    void showRow(int row) {
        setUpRow(punctuation(), row);
        tw.step(2);
    }
    engine::Vec3 worldOf(engine::GameObject& o) { return o.transform().position(); }
    float distance(engine::GameObject& a, engine::GameObject& b) {
        const engine::Vec3 p = worldOf(a);
        const engine::Vec3 q = worldOf(b);
        return std::hypot(p.x - q.x, p.y - q.y);
    }
    // Puts the piece to the right of the slot at exactly `d` as the drop test measures it. The
    // piece moves to the scene's root, where its world position is exactly what is set.
    void placeAt(engine::GameObject& piece, engine::GameObject& slot, float d) {
        piece.transform().setParent(nullptr, true);
        const engine::Vec3 s = worldOf(slot);
        float x = s.x + d;
        for (int nudge = 0; nudge < 64; ++nudge) {
            piece.transform().setPosition({x, s.y, 0});
            const float now = distance(piece, slot);
            if (now == d) return;
            x = std::nextafter(x, now < d ? x + 1 : x - 1);
        }
        FAIL() << "could not place the piece at " << d;
    }
    engine::Vec2 drawnCentre(engine::GameObject& o) {
        const engine::Vec3 c = o.getComponent<engine::TextLabel>()->bounds().center();
        return {c.x, c.y};
    }
};

TEST_F(PunctuationGameTest, MarksBecomeTransparentSlotsWithTheirPiecesInTheTray) {
    showRow(12);  // "... History , Math , and Science ?"
    auto& g = punctuation();
    EXPECT_EQ(questionLine(), "Punctuation");
    EXPECT_EQ(promptSlots().front(), "audio/questions/drag-punctuation-complete-sentence");
    EXPECT_EQ(g.totalAnswer, 3);
    const std::vector<int> marks{7, 9, 12};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const int i = marks[k];
        EXPECT_EQ(g.labelText(i)->color().a, 0.0f) << i;
        EXPECT_TRUE(g.labelCollider(i)->enabled());
        engine::GameObject* piece = g.piece(i);
        ASSERT_NE(piece, nullptr) << i;
        EXPECT_EQ(piece->getComponent<engine::TextLabel>()->text(), g.labelText(i)->text());
        EXPECT_FLOAT_EQ(piece->getComponent<engine::TextLabel>()->fontSize(), 90);
        const engine::Vec3 at = piece->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, -200.0f + 200.0f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(at.y, -200);
        EXPECT_EQ(piece->getComponent<shell::DragScript>()->spriteNumber, i);
        const float w = piece->getComponent<engine::TextLabel>()->width();
        EXPECT_FLOAT_EQ(piece->getComponent<engine::BoxCollider2D>()->size.x, 2 * w);
    }
    for (int i : {0, 6, 8}) EXPECT_EQ(g.labelText(i)->color().a, 1.0f);
    EXPECT_EQ(g.piece(0), nullptr);
}

TEST_F(PunctuationGameTest, TheQuestionCannotEndBeforeItsLastPieceIsMade) {
    auto& g = punctuation();
    for (int tries = 0; tries < 500 && g.numArray != 12; ++tries) g.SetupQuestion();
    ASSERT_EQ(g.numArray, 12);  // marks at 7, 9 and 12
    const int askedBefore = nextQuestions();
    // The first piece is in the tray while the rest of the row is still being built.
    ASSERT_TRUE(stepUntil(
        [&] { return g.piece(7) && g.piece(7)->getComponent<shell::DragScript>(); }, 1.0));
    ASSERT_EQ(g.piece(9), nullptr);
    g.piece(7)->transform().setPosition(worldOf(*g.label(7)));
    clearSounds();
    g.dropPunctuation(7);
    EXPECT_EQ(g.piece(7), nullptr);
    finishLayout(g);
    tw.stepSeconds(5);
    for (const auto& clip : voiceClips()) EXPECT_EQ(clip.find("positive"), std::string::npos);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(nextQuestions(), askedBefore);
    ASSERT_NE(g.labelCollider(9), nullptr);
    EXPECT_TRUE(g.labelCollider(9)->enabled());
}

TEST_F(PunctuationGameTest, APieceLandsOnlyNearerThanHalfAUnitToItsSlot) {
    showRow(3);  // "Who let the cat out of the cage ?"
    auto& g = punctuation();
    engine::GameObject& piece = *g.piece(8);
    engine::GameObject& slot = *g.label(8);

    placeAt(piece, slot, 0.5f);
    clearSounds();
    g.dropPunctuation(8);
    EXPECT_NE(g.piece(8), nullptr);
    EXPECT_TRUE(g.labelCollider(8)->enabled());
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
    EXPECT_EQ(mascotState(), "No");
    EXPECT_TRUE(voiceClips().empty()) << "no try-again voice for a drop";

    // Just inside the radius.
    const engine::Vec3 s = worldOf(slot);
    piece.transform().setPosition({s.x + 0.4999f, s.y, 0});
    ASSERT_LT(distance(piece, slot), 0.5f);
    g.dropPunctuation(8);
    EXPECT_EQ(g.piece(8), nullptr);
    EXPECT_FALSE(g.labelCollider(8)->enabled());
    EXPECT_EQ(g.labelText(8)->color(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(mascotState(), "Yes");
}

TEST_F(PunctuationGameTest, AWrongDropLeavesThePieceWhereItWasLetGo) {
    showRow(13);  // "Mum packed our lunch : apples and sandwiches ."
    auto& g = punctuation();
    engine::GameObject& colon = *g.piece(4);
    // The ":" piece let go right on the "." slot: wrong mark, nothing changes there.
    const engine::Vec2 to = drawnCentre(*g.label(8));
    tw.drag(drawnCentre(colon), to);
    tw.step();
    ASSERT_NE(g.piece(4), nullptr);
    EXPECT_TRUE(g.labelCollider(8)->enabled());
    EXPECT_TRUE(g.labelCollider(4)->enabled());
    EXPECT_EQ(mascotState(), "No");
    const engine::Vec2 now = drawnCentre(colon);
    EXPECT_NEAR(now.x, to.x, 1e-3);
    EXPECT_NEAR(now.y, to.y, 1e-3);
    // From there it can still be dragged to its own slot.
    tw.drag(now, drawnCentre(*g.label(4)));
    EXPECT_EQ(g.piece(4), nullptr);
    EXPECT_EQ(g.CorrectPick, 1);

    // The "." piece carried past each edge of the window, as a mouse can: back in its place in
    // the tray, the second, where it can be taken again.
    engine::GameObject& stop = *g.piece(8);
    for (engine::Vec2 beyond : {engine::Vec2{5, -20}, {5, 30}, {-20, 4}, {30, 4}}) {
        tw.drag(drawnCentre(stop), beyond);
        EXPECT_EQ(mascotState(), "No");
        EXPECT_NEAR(stop.transform().localPosition().x, 0, 1e-3);
        EXPECT_NEAR(stop.transform().localPosition().y, -200, 1e-3);
    }
    tw.drag(drawnCentre(stop), drawnCentre(*g.label(8)));
    EXPECT_EQ(g.piece(8), nullptr);
}

TEST_F(PunctuationGameTest, PiecesOfOneMarkFillEitherSlotAndTheLastEndsTheQuestion) {
    showRow(12);
    auto& g = punctuation();
    // The piece made for the second "," goes to the first "," slot...
    tw.drag(drawnCentre(*g.piece(9)), drawnCentre(*g.label(7)));
    EXPECT_EQ(g.piece(9), nullptr);
    EXPECT_FALSE(g.labelCollider(7)->enabled());
    EXPECT_TRUE(g.labelCollider(9)->enabled());
    // ...and the first "," piece, let go on the filled slot, is not placed there.
    g.piece(7)->transform().setPosition(worldOf(*g.label(7)));
    g.dropPunctuation(7);
    EXPECT_NE(g.piece(7), nullptr);
    tw.drag(drawnCentre(*g.piece(7)), drawnCentre(*g.label(9)));
    EXPECT_EQ(g.piece(7), nullptr);
    EXPECT_FALSE(g.labelCollider(9)->enabled());
    EXPECT_EQ(g.CorrectPick, 2);
    EXPECT_EQ(mascotState(), "Yes");

    clearSounds();
    tw.drag(drawnCentre(*g.piece(12)), drawnCentre(*g.label(12)));
    EXPECT_EQ(g.CorrectPick, 3);
    EXPECT_EQ(fxClips().back(), "audio/fx/correct");
    ASSERT_FALSE(voiceClips().empty());
    EXPECT_NE(voiceClips().back().find("audio/positive/positive-"), std::string::npos);
    for (int i : {7, 9, 12}) EXPECT_EQ(g.labelText(i)->color(), (engine::Color{0, 0, 0, 1}));

    tw.stepSeconds(2.9);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(nextQuestions(), 1);
    tw.stepSeconds(0.2);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(nextQuestions(), 2);
    EXPECT_TRUE(gameboard().activeSelf());
    EXPECT_EQ(groupAlpha(g), 0.0f);
    EXPECT_EQ(g.groupGame.get()->transform().childCount(), 0u);
}

TEST_F(PunctuationGameTest, EveryRowComesUpOverManyQuestions) {
    std::set<int> rows;
    for (int q = 0; q < 400; ++q) {
        punctuation().SetupQuestion();
        rows.insert(punctuation().numArray);
    }
    EXPECT_EQ(rows.size(), 14u);
}

}  // namespace
