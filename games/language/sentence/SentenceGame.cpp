/*
 * Builds a sentence's labels one by one over time and places them together at the end. The game's
 * set-up hides the board, opens the group and starts OnSetupSentence, which makes and measures one
 * label after another, handing each to the game's tokenStep, and then sizes the group and places
 * both lines. The routine sleeps between labels, so objects are held through references and looked
 * up again, and refused_ tells it to stop after a refusal.
 */
#include "games/language/sentence/SentenceGame.h"

#include "games/language/Gameboard.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiRect.h"

namespace games {
namespace {

constexpr float kTokenWait = 0.01f;
constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

engine::GameObject* SentenceGame::label(int i) const {
    if (i < 0 || i >= layout::kMaxTokens) return nullptr;
    return wordText[static_cast<std::size_t>(i)].get();
}

engine::TextLabel* SentenceGame::labelText(int i) const {
    engine::GameObject* o = label(i);
    return o ? o->getComponent<engine::TextLabel>() : nullptr;
}

engine::BoxCollider2D* SentenceGame::labelCollider(int i) const {
    engine::GameObject* o = label(i);
    return o ? o->getComponent<engine::BoxCollider2D>() : nullptr;
}

// The span points at the bank's tokens and copies nothing, so the bank's text has to outlive the
// question.
layout::Tokens SentenceGame::shownRow() const {
    if (numArray < 0 || static_cast<std::size_t>(numArray) >= sentence.size()) return {};
    return sentence[static_cast<std::size_t>(numArray)];
}

engine::CanvasGroup* SentenceGame::groupAlpha() const {
    engine::GameObject* group = groupGame.get();
    return group ? group->getComponent<engine::CanvasGroup>() : nullptr;
}

bool SentenceGame::hideGameboard() {
    engine::GameObject* board = words::findGameboard();
    gameboard_ = engine::refTo(board);
    if (!board) {
        logLine("no gameboard");
        return false;
    }
    board->setActive(false);
    return true;
}

void SentenceGame::showGameboard() {
    if (engine::GameObject* board = gameboard_.get()) board->setActive(true);
}

// The UiRect is not used here but is required already, because the layout sizes the group through
// it at the end.
bool SentenceGame::openGroup() {
    engine::GameObject* group = groupGame.get();
    engine::CanvasGroup* alpha = groupAlpha();
    if (!group || !alpha || !group->getComponent<engine::UiRect>()) {
        logLine("no sentence group with a UiRect and a CanvasGroup");
        return false;
    }
    group->setActive(true);
    alpha->setAlpha(0);
    return true;
}

void SentenceGame::clearGroup() {
    if (engine::CanvasGroup* alpha = groupAlpha()) alpha->setAlpha(0);
    if (engine::GameObject* group = groupGame.get()) engine::world().destroyChildren(*group);
}

// An index outside the bank gives an empty row and ends in the first refusal, as does a tempLength
// that is not the row's size. A row of 20 tokens passes, one of 21 does not.
std::string SentenceGame::layoutRefusal() const {
    const std::string row = "sentence " + std::to_string(numArray);
    if (tempLength < 1 || tempLength != static_cast<int>(shownRow().size())) {
        return row + " has no tokens";
    }
    if (tempLength > layout::kMaxTokens) {
        return row + " has " + std::to_string(tempLength) + " tokens, more than the " +
               std::to_string(layout::kMaxTokens) + " labels";
    }
    if (!engine::World::hasTemplate(textTemplates))
        return "no token label template " + textTemplates;
    return {};
}

// The flag is there for a layout that is in the middle of tokenStep; callers still have to return
// by themselves.
void SentenceGame::refuseQuestion(const std::string& why) {
    refused_ = true;
    skipQuestion(why);
}

void SentenceGame::clearQuestion() {
    clearGroup();
    showGameboard();
}

engine::Routine SentenceGame::OnSetupSentence() {
    float textWidthInFull = 0;
    float textWidthInFullBottomLine = 0;
    const layout::Tokens row = shownRow();
    const int n = tempLength;
    // The loop below indexes both the row and wordText up to n, so the limits are checked here
    // even when the set-up has checked them.
    if (const std::string why = layoutRefusal(); !why.empty()) {
        refuseQuestion(why);
        co_return;
    }
    const int topLineWordCount = topLineCount(row);
    const int bottomLineWordCount = n - topLineWordCount;
    std::vector<float> widths;

    for (int i = 0; i < n; ++i) {
        engine::GameObject* group = groupGame.get();
        if (!group) {
            refuseQuestion("no sentence group");
            co_return;
        }
        engine::GameObject* made = engine::world().instantiate(textTemplates, {0, 0, 0});
        if (!made || !made->getComponent<engine::TextLabel>()) {
            if (made) engine::world().destroy(*made);
            refuseQuestion("no token label template " + textTemplates);
            co_return;
        }
        wordText[static_cast<std::size_t>(i)] = engine::refTo(made);
        made->transform().setParent(&group->transform(), false);
        made->setActive(true);
        made->transform().setLocalScale({1, 1, 1});
        auto* text = made->getComponent<engine::TextLabel>();
        text->setFontSize(labelFontSize());
        text->setText(std::string(row[static_cast<std::size_t>(i)]));
        text->setColor(kBlack);
        text->refresh();

        // The question can be cleared or the group can go during this wait, so raw pointers from
        // before it are not used after it.
        co_await engine::WaitSeconds{kTokenWait};

        engine::GameObject* built = label(i);
        if (!built) co_return;  // the question was cleared meanwhile
        tokenStep(i, *built);
        if (refused_) co_return;  // the token step refused what it was given
        built->transform().setLocalPosition({0, 0, 0});
        text = built->getComponent<engine::TextLabel>();
        const float w = text->width();
        const float h = text->height();
        // Sized only now because tokenStep is where the collider is added; a label left without
        // one is just measured.
        if (auto* box = built->getComponent<engine::BoxCollider2D>()) {
            box->offset = {w * 0.5f, 0};
            box->size = {w, h};
        }
        widths.push_back(text->width());
        if (i < topLineWordCount) {
            // Every token reserves a gap, marks too: widths of 100 and 30 come to 100 + 20 + 30 +
            // 20 = 170.
            textWidthInFull = (text->width() + textWidthInFull) + layout::kGap;
        } else {
            textWidthInFullBottomLine = (text->width() + textWidthInFullBottomLine) + layout::kGap;
        }
    }

    widthsMeasured(textWidthInFull, textWidthInFullBottomLine);

    engine::GameObject* group = groupGame.get();
    auto* rect = group ? group->getComponent<engine::UiRect>() : nullptr;
    if (!rect) co_return;
    const float wider =
        textWidthInFull < textWidthInFullBottomLine ? textWidthInFullBottomLine : textWidthInFull;
    // The group must have its width before the labels are placed, since the lines start from its
    // left edge: at width 700 that is -350, and the top line's first label lies at -340.
    rect->setSize({wider, rect->height()});
    const float W = rect->width();

    const auto places = layout::placeTokens(
        row, widths, topLineWordCount, W,
        bottomLineWordCount > 0 ? bottomIndent(textWidthInFull, textWidthInFullBottomLine)
                                : layout::kLineStart);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (engine::GameObject* placed = label(static_cast<int>(i))) {
            placed->transform().setLocalPosition({places[i].x, places[i].y, 0});
        }
    }
    // Comes last, because the labels lie on top of each other at the group's origin until they are
    // placed; the punctuation game also reads full alpha as the sign that play has begun.
    if (engine::CanvasGroup* alpha = groupAlpha()) alpha->setAlpha(1);
}

}  // namespace games
