// The shell's screens at the window shapes a child meets, from 800 x 600 to 1920 x 1080 in 4:3,
// 16:10 and 16:9, square, and portrait (768 x 1024, 1080 x 1920): every button and every text is
// whole on screen, a tap on the middle of a drawn button reaches that button, every world object
// a child presses (a sticker, an answer) is whole in view and takes a tap on its middle or lies
// wholly out of view, and no picture is drawn wider or taller than it is made. In the game
// scene, at those shapes and at 5:4 and 21:9, no picture is drawn over an answer or the
// question line, the question line keeps clear of the sun, and what a game parks out of view
// (the alphabet game's two spare cards) is neither drawn nor reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/language/alphabet/AlphabetOrder.h"
#include "games/language/alphabet/CardColumn.h"
#include "platform/ads/standin/PlaceholderAdView.h"
#include "platform/core/GameObject.h"
#include "platform/input/Collider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Scenery.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "scenes/GameFamilies.h"
#include "shell/CategoryTable.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "shell/QuestionManager.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize kSizes[] = {{800, 600},   {1024, 768},  {1200, 675}, {1280, 800}, {1600, 900},
                                 {1920, 1080}, {1000, 1000}, {768, 1024}, {1080, 1920}};
// The game scene is also played on 5:4 and 21:9 screens.
constexpr WindowSize kWiderAndTaller[] = {{1280, 1024}, {2560, 1080}};

struct PixelRect {
    float x0, y0, x1, y1;
    // Overlapping by more than a pixel's rounding each way.
    bool overlaps(const PixelRect& o) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > 1.0f &&
               std::min(y1, o.y1) - std::max(y0, o.y0) > 1.0f;
    }
};

PixelRect rectOf(const engine::ScreenQuad& q) {
    PixelRect r{q.corner[0].x, q.corner[0].y, q.corner[0].x, q.corner[0].y};
    for (const engine::Vec2& c : q.corner) {
        r.x0 = std::min(r.x0, c.x);
        r.y0 = std::min(r.y0, c.y);
        r.x1 = std::max(r.x1, c.x);
        r.y1 = std::max(r.y1, c.y);
    }
    return r;
}

bool within(const engine::GameObject& o, const engine::GameObject& root) {
    for (const engine::GameObject* p = &o; p; p = p->parent()) {
        if (p == &root) return true;
    }
    return false;
}

// Parts of one drawn object: under a clock face, or turning about the same point beside it
// (the two hands of a clock).
bool sameAssembly(const engine::GameObject& other, const engine::GameObject& answer) {
    const engine::GameObject* whole = answer.parent();
    if (!whole) return false;
    if (whole->getComponent<engine::SpriteRenderer>() && within(other, *whole)) return true;
    const engine::GameObject* top = &other;
    while (top && top->parent() != whole) top = top->parent();
    return top && engine::Vec3::distance(top->transform().position(),
                                         answer.transform().position()) < 1e-3f;
}

class WindowSizesTest : public MenuWorld {
  protected:
    void TearDown() override {
        engine::Screen::setSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
        MenuWorld::TearDown();
    }

    // The screen in world units, a hair smaller than it is so rounding does not count.
    static engine::Bounds screenInWorld() {
        const engine::CameraView view = engine::Camera::mainView();
        const auto w = static_cast<float>(engine::Screen::width());
        const auto h = static_cast<float>(engine::Screen::height());
        const engine::Vec3 bottomLeft = view.screenToWorldPoint({0, h, 0});
        const engine::Vec3 topRight = view.screenToWorldPoint({w, 0, 0});
        const float slack = (topRight.y - bottomLeft.y) / h;  // one pixel
        return {{bottomLeft.x - slack, bottomLeft.y - slack, -1e9f},
                {topRight.x + slack, topRight.y + slack, 1e9f}};
    }

    // What of the screen shows the world: the screen, cut to the rows the camera shows the
    // world in.
    static engine::Bounds worldInView() {
        engine::Bounds shown = screenInWorld();
        if (const auto rows = engine::Camera::mainView().shownRows) {
            const float slack =
                (shown.max.y - shown.min.y) / static_cast<float>(engine::Screen::height());
            shown.min.y = std::max(shown.min.y, rows->bottom - slack);
            shown.max.y = std::min(shown.max.y, rows->top + slack);
        }
        return shown;
    }

    // Where an object is shown: the whole screen for the UI and the scenery, the world's part
    // of it for the rest.
    static engine::Bounds viewOf(const engine::GameObject& o) {
        return engine::UiCanvas::of(o) || engine::Scenery::holds(o) ? screenInWorld()
                                                                    : worldInView();
    }

    static bool related(const engine::GameObject& a, const engine::GameObject& b) {
        return within(a, b) || within(b, a);
    }

    static bool inside(const engine::Bounds& box, const engine::Bounds& screen) {
        return box.min.x >= screen.min.x && box.max.x <= screen.max.x &&
               box.min.y >= screen.min.y && box.max.y <= screen.max.y;
    }

    // Partly on the screen and partly off it; wholly off it is out of view, not cut off (a card
    // waiting above the column, a bubble yet to come in).
    static bool cutOff(const engine::Bounds& box, const engine::Bounds& screen) {
        const bool meets = box.max.x > screen.min.x && box.min.x < screen.max.x &&
                           box.max.y > screen.min.y && box.min.y < screen.max.y;
        return meets && !inside(box, screen);
    }

    static bool below(const engine::GameObject& o, const std::string& ancestor) {
        for (const engine::GameObject* p = &o; p; p = p->parent()) {
            if (p->name() == ancestor) return true;
        }
        return false;
    }

    // `hidden`: an object whose content waits out of view until a tap brings it in.
    // `proportions`: whether pictures must be drawn as made (the games scale some on purpose).
    void checkScreen(const std::string& what, const std::string& hidden = "",
                     bool proportions = true) {
        SCOPED_TRACE(what);
        const engine::Bounds screen = screenInWorld();
        auto& world = tw.world();
        for (auto* button : world.findObjectsOfType<engine::UiButton>()) {
            engine::GameObject& o = button->gameObject();
            const auto* rect = o.getComponent<engine::UiRect>();
            if (!rect || o.name() == "Backdrop") continue;  // a backdrop is larger on purpose
            if (!hidden.empty() && below(o, hidden)) continue;
            const engine::Bounds box = rect->bounds();
            EXPECT_TRUE(inside(box, screen)) << o.name() << " is cut off";
            const engine::Vec3 c = box.center();
            const engine::GameObject* hit = engine::PointerInput::get().hitTest({c.x, c.y});
            EXPECT_EQ(hit, &o) << "a tap on the middle of " << o.name() << " reaches "
                               << (hit ? hit->name() : "nothing");
        }
        for (auto* label : world.findObjectsOfType<engine::TextLabel>()) {
            if (!label->isActiveAndEnabled() || label->text().empty()) continue;
            EXPECT_FALSE(cutOff(label->bounds(), viewOf(label->gameObject())))
                << label->gameObject().name() << " \"" << label->text() << "\" is cut off";
        }
        // What a child presses in the world: whole in view and reached by a tap on its middle,
        // or wholly out of view (a card parked beyond the column, a bubble yet to come in).
        for (auto* collider : world.findObjectsOfType<engine::Collider2D>()) {
            engine::GameObject& o = collider->gameObject();
            if (!collider->isActiveAndEnabled() || engine::UiCanvas::of(o)) continue;
            if (!hidden.empty() && below(o, hidden)) continue;
            const engine::Bounds2D b = collider->worldBounds();
            if (b.size().x < 1e-3f || b.size().y < 1e-3f) continue;  // a bubble not yet grown
            const engine::Bounds box{{b.min.x, b.min.y, 0}, {b.max.x, b.max.y, 0}};
            const engine::Bounds view = viewOf(o);
            if (!cutOff(box, view) && !inside(box, view)) continue;
            EXPECT_TRUE(inside(box, view)) << o.name() << " is cut off";
            const engine::GameObject* hit = engine::PointerInput::get().hitTest(b.center());
            EXPECT_TRUE(hit && related(*hit, o)) << "a tap on the middle of " << o.name()
                                                 << " reaches " << (hit ? hit->name() : "nothing");
        }
        if (!proportions) return;
        auto round = [](const engine::GameObject& o) {
            const engine::Vec3 s = o.transform().lossyScale();
            return std::fabs(std::fabs(s.x) - std::fabs(s.y)) <=
                   1e-3f * std::max(std::fabs(s.x), std::fabs(s.y));
        };
        for (auto* image : world.findObjectsOfType<engine::UiImage>()) {
            EXPECT_TRUE(round(image->gameObject())) << image->gameObject().name() << " stretched";
        }
        for (auto* sprite : world.findObjectsOfType<engine::SpriteRenderer>()) {
            if (sprite->gameObject().name() == "StickerBoard") continue;  // a panel, made wide
            EXPECT_TRUE(round(sprite->gameObject())) << sprite->gameObject().name() << " stretched";
        }
    }

    // What the frame draws: no picture comes after a part of an answer (a tappable or draggable
    // object, with everything under it) or of the question line and covers it, other than a part
    // of the same drawn object, and the question line does not meet the sun.
    void checkNothingCovers(const std::string& what) {
        SCOPED_TRACE(what);
        const std::vector<engine::DrawCommand> frame = engine::SceneRenderer::collect(tw.world());
        std::vector<const engine::GameObject*> answers;
        for (auto* touch : tw.world().findObjectsOfType<shell::NewTouch>()) {
            answers.push_back(&touch->gameObject());
        }
        for (auto* collider : tw.world().findObjectsOfType<engine::Collider2D>()) {
            if (collider->isActiveAndEnabled()) answers.push_back(&collider->gameObject());
        }
        const engine::GameObject* line = nullptr;
        if (engine::TextLabel* label = shell::QuestionManager::questionLine()) {
            if (!label->text().empty()) line = &label->gameObject();
        }
        if (line) answers.push_back(line);
        auto owner = [](const engine::DrawCommand& c) {
            return c.source ? &c.source->gameObject() : nullptr;
        };
        for (const engine::GameObject* answer : answers) {
            for (std::size_t i = 0; i < frame.size(); ++i) {
                const engine::GameObject* mine = owner(frame[i]);
                if (!mine || !within(*mine, *answer)) continue;
                const PixelRect part = rectOf(frame[i].quad);
                for (std::size_t j = i + 1; j < frame.size(); ++j) {
                    const engine::GameObject* other = owner(frame[j]);
                    if (frame[j].kind != engine::DrawKind::Sprite || !other) continue;
                    if (within(*other, *answer) || within(*answer, *other)) continue;
                    if (sameAssembly(*other, *answer)) continue;
                    EXPECT_FALSE(rectOf(frame[j].quad).overlaps(part))
                        << other->name() << " is drawn over " << answer->name();
                }
            }
        }
        if (!line) return;
        for (const engine::DrawCommand& c : frame) {
            if (c.kind != engine::DrawKind::Text || owner(c) != line) continue;
            for (const engine::DrawCommand& sun : frame) {
                if (owner(sun) && owner(sun)->name() == "Sun") {
                    EXPECT_FALSE(rectOf(sun.quad).overlaps(rectOf(c.quad)))
                        << "the question line \"" << c.text << "\" runs into the sun";
                }
            }
        }
    }
};

TEST_F(WindowSizesTest, ScreensAreWholeAndInProportionAtEveryWindowShape) {
    const char* scenes[] = {"MenuScreenScene", "LevelScreenScene", "SettingScreen", "CreditScreen",
                            "StatsScene",      "ProgressScene",    "StickerScene"};
    for (const WindowSize size : kSizes) {
        engine::Screen::setSize(size.width, size.height);
        for (const char* name : scenes) {
            ASSERT_TRUE(load(name));
            tw.stepSeconds(2.0);  // titles and panels have come in
            checkScreen(std::string(name) + " at " + std::to_string(size.width) + "x" +
                            std::to_string(size.height),
                        "settingGroup");
        }
        // The menu's settings group, brought up by the info button, stands on the bottom edge.
        ASSERT_TRUE(load("MenuScreenScene"));
        tw.step();
        tapObject("InfoButton");
        tw.stepSeconds(1.5);
        checkScreen("the menu's settings group at " + std::to_string(size.width) + "x" +
                    std::to_string(size.height));
    }
}

TEST_F(WindowSizesTest, ATitleDroppingInWhileTheWindowChangesSizeEndsInItsPlace) {
    const char* scenes[] = {"MenuScreenScene", "LevelScreenScene", "ProgressScene"};
    for (const char* name : scenes) {
        SCOPED_TRACE(name);
        engine::Screen::setSize(1024, 768);
        ASSERT_TRUE(load(name));
        const engine::Vec3 place = tw.find("Title")->transform().localPosition();
        tw.stepSeconds(0.3);
        engine::Screen::setSize(1920, 1080);  // maximised in mid-drop
        tw.stepSeconds(1.5);
        const engine::Vec3 now = tw.find("Title")->transform().localPosition();
        EXPECT_NEAR(now.x, place.x, 1e-4f);
        EXPECT_NEAR(now.y, place.y, 1e-4f);
        engine::Screen::setSize(800, 600);
        tw.step();
        checkScreen(std::string(name) + " after two changes of size", "settingGroup");
    }
}

TEST_F(WindowSizesTest, CornerButtonsKeepToTheWindowCorners) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(size.width);
        engine::Screen::setSize(size.width, size.height);
        ASSERT_TRUE(load("LevelScreenScene"));
        tw.step();
        const engine::Bounds screen = screenInWorld();
        const engine::Bounds home = tw.find("HomeButton")->getComponent<engine::UiRect>()->bounds();
        // As far from the left and top edges as at 1024 x 768 (16 px, 15 px), scaled with the UI.
        const float unit = (screen.max.y - screen.min.y) / static_cast<float>(size.height);
        const float k = std::min(size.width / 1024.0f, size.height / 768.0f);
        EXPECT_NEAR((home.min.x - screen.min.x) / unit, 16.0f * k, 2.0f);
        EXPECT_NEAR((screen.max.y - home.max.y) / unit, 16.5f * k, 2.0f);
    }
}

// The game scene too: a question of every game is whole at every window shape, and its home
// button takes a tap on its middle.
TEST_F(WindowSizesTest, EveryGamesQuestionIsWholeAtEveryWindowShape) {
    scenes::registerGameFamilies();
    const std::vector<std::string> games = shell::GameRegistry::classNames();
    for (std::string_view name : shell::categoryGames()) {
        ASSERT_TRUE(shell::GameRegistry::has(name)) << name << " is drawn but not registered";
    }
    std::vector<WindowSize> sizes(std::begin(kSizes), std::end(kSizes));
    sizes.insert(sizes.end(), std::begin(kWiderAndTaller), std::end(kWiderAndTaller));
    for (const WindowSize size : sizes) {
        engine::Screen::setSize(size.width, size.height);
        for (const std::string& name : games) {
            // A category without games: nothing is asked but the question set up here.
            shell::MainAppManager::getOrCreate().setLevel(99);
            ASSERT_TRUE(load("GameScene"));
            tw.step();
            engine::GameObject* manager = tw.find("GameManager");
            ASSERT_NE(manager, nullptr);
            shell::QuestionGame* game = shell::GameRegistry::find(*manager, name);
            ASSERT_NE(game, nullptr) << name;
            game->SetupQuestion();
            tw.stepSeconds(3.0);  // balloons have risen, sentences are laid out
            const std::string what =
                name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
            checkScreen(what, "", false);
            checkNothingCovers(what);
        }
    }
}

// The alphabet game's two parked cards wait out of view at every shape, portrait and square
// included: five cards are drawn, and a press where a parked card stands inside the window
// misses it.
TEST_F(WindowSizesTest, TheAlphabetGameShowsItsFiveRowsAndNoParkedCard) {
    scenes::registerGameFamilies();
    std::vector<WindowSize> sizes(std::begin(kSizes), std::end(kSizes));
    sizes.insert(sizes.end(), std::begin(kWiderAndTaller), std::end(kWiderAndTaller));
    for (const WindowSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::setSize(size.width, size.height);
        shell::MainAppManager::getOrCreate().setLevel(99);
        ASSERT_TRUE(load("GameScene"));
        tw.step();
        auto* game = dynamic_cast<games::AlphabetOrder*>(
            shell::GameRegistry::find(*tw.find("GameManager"), games::AlphabetOrder::kClassName));
        ASSERT_NE(game, nullptr);
        game->SetupQuestion();
        tw.stepSeconds(1.0);
        std::vector<std::string> drawn;
        for (const engine::DrawCommand& c : engine::SceneRenderer::collect(tw.world())) {
            if (c.kind != engine::DrawKind::Text || !c.source) continue;
            for (const auto& card : game->rectImage) {
                if (card && within(c.source->gameObject(), *card.get())) drawn.push_back(c.text);
            }
        }
        std::vector<std::string> rows;
        for (int slot = games::alphabet::kFirstVisibleSlot;
             slot <= games::alphabet::kLastVisibleSlot; ++slot) {
            rows.emplace_back(game->wordList[static_cast<std::size_t>(slot)]);
        }
        EXPECT_EQ(drawn, rows);
        const engine::CameraView view = engine::Camera::mainView();
        for (std::size_t slot : {std::size_t{0}, games::kCardSlots - 1}) {
            engine::GameObject* card = game->rectImage[slot].get();
            ASSERT_NE(card, nullptr);
            const engine::Vec3 at = card->transform().position();
            const engine::Vec3 pixel = view.worldToScreenPoint(at);
            if (pixel.y < 0 || pixel.y > static_cast<float>(size.height)) continue;
            const engine::GameObject* hit = engine::PointerInput::get().hitTest({at.x, at.y});
            EXPECT_FALSE(hit && related(*hit, *card)) << "the parked card in slot " << slot;
        }
    }
}

// The parent gate, at every shape: its panel is whole and takes its presses, and its backdrop
// dims the whole window and takes a press anywhere else, so the screen behind it (its back
// button in a window's corner) takes none while the gate is open.
TEST_F(WindowSizesTest, TheParentGateCoversTheWholeWindow) {
    for (const WindowSize size : kSizes) {
        const std::string what =
            "the parent gate at " + std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(what);
        engine::Screen::setSize(size.width, size.height);
        ASSERT_TRUE(load("SettingScreen"));
        tw.stepSeconds(1.0);
        tapObject("Button-privacy");
        tw.stepSeconds(1.0);
        ASSERT_NE(tw.find("ParentGatePanel"), nullptr);
        engine::GameObject* backdrop = tw.find("Backdrop");
        ASSERT_NE(backdrop, nullptr);
        const engine::Bounds screen = screenInWorld();
        EXPECT_TRUE(inside(screen, backdrop->getComponent<engine::UiRect>()->bounds()))
            << "the window is not all dimmed";
        const float inset = (screen.max.y - screen.min.y) * 0.02f;
        for (const engine::Vec2 corner :
             {engine::Vec2{screen.min.x + inset, screen.min.y + inset},
              engine::Vec2{screen.min.x + inset, screen.max.y - inset},
              engine::Vec2{screen.max.x - inset, screen.min.y + inset},
              engine::Vec2{screen.max.x - inset, screen.max.y - inset}}) {
            const engine::GameObject* hit = engine::PointerInput::get().hitTest(corner);
            EXPECT_EQ(hit, backdrop)
                << "a press in a corner reaches " << (hit ? hit->name() : "nothing");
        }
        for (auto* button : tw.world().findObjectsOfType<engine::UiButton>()) {
            engine::GameObject& o = button->gameObject();
            if (&o == backdrop || !below(o, "ParentGatePanel")) continue;
            const engine::Bounds box = o.getComponent<engine::UiRect>()->bounds();
            EXPECT_TRUE(inside(box, screen)) << o.name() << " is cut off";
            const engine::Vec3 c = box.center();
            EXPECT_EQ(engine::PointerInput::get().hitTest({c.x, c.y}), &o) << o.name();
        }
    }
}

// The stand-in banner stands on the window's bottom edge, in its middle, at every shape.
TEST_F(WindowSizesTest, TheBannerKeepsToTheWindowsBottomEdge) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::setSize(size.width, size.height);
        ASSERT_TRUE(load("MenuScreenScene"));
        tw.step();
        engine::Ref<engine::GameObject> banner =
            engine::ads::PlaceholderAdView::showBanner("general");
        tw.step();
        const engine::Bounds screen = screenInWorld();
        const engine::Bounds face = tw.find("Face")->getComponent<engine::UiRect>()->bounds();
        const float pixel = (screen.max.y - screen.min.y) / static_cast<float>(size.height);
        EXPECT_NEAR(face.min.y, screen.min.y + pixel, 1.5f * pixel);
        EXPECT_NEAR(face.center().x, (screen.min.x + screen.max.x) * 0.5f, pixel);
        engine::ads::PlaceholderAdView::remove(banner);
    }
}

}  // namespace
}  // namespace menutest
