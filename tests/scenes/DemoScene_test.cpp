// The demonstration scene: a picture, a label and a button that plays a clip.
#include <gtest/gtest.h>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "tests/testkit/TestWorld.h"

TEST(DemoSceneTest, TheButtonPlaysItsClip) {
    testkit::TestWorld tw;
    engine::HeadlessMixer::get().clearHistory();
    ASSERT_TRUE(tw.loadScene("Demo"));
    tw.step();
    ASSERT_NE(tw.find("picture")->getComponent<engine::SpriteRenderer>()->sprite(), nullptr);
    EXPECT_EQ(tw.find("hello")->getComponent<engine::TextLabel>()->text(), "Hello!");
    tw.tap(*tw.find("button"));
    EXPECT_EQ(engine::HeadlessMixer::get().clipsPlayedOn("button"),
              (std::vector<std::string>{"audio/fx/correct"}));
}
