/*
 * Tests two small components in a bare TestWorld: TestCallAds through the messages it sends, and
 * GameManager through its single instance, its log line and the object its start creates.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiText.h"
#include "shell/templates/GameManager.h"
#include "shell/templates/TestCallAds.h"
#include "tests/testkit/TestWorld.h"

namespace {

TEST(TestCallAds, EachPressCountsEightAdPoints) {
    testkit::TestWorld tw;
    auto& button = tw.create("AdsButton").addComponent<shell::TestCallAds>();
    button.callAds();
    button.callAds();
    const auto sent = tw.messages("QUESTIONOVER");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].payload, engine::Payload(8.0f));
    EXPECT_EQ(sent[1].sender.get(), &button.gameObject());
    // The unfiltered count shows that a press sends nothing besides its one message.
    EXPECT_EQ(tw.messages().size(), 2u);
}

TEST(TestGameManager, FirstInstanceStaysAndStartsItsTestObjectOnce) {
    testkit::TestWorld tw;
    tw.create("GUI Text").addComponent<engine::UiText>("Old");
    // No GameManager exists yet, so this call creates the object that carries it.
    shell::GameManager& first = shell::GameManager::Instance();
    EXPECT_EQ(first.gameObject().name(), "GameManagerObject");
    EXPECT_EQ(&shell::GameManager::Instance(), &first);
    tw.step();
    // Seeding again with the same number replays the same sequence, so this is the value that the
    // start drew first after its own seeding and logged.
    engine::Random::seed(23);
    const std::string expected = std::to_string(engine::Random::value());
    EXPECT_TRUE(tw.log().contains(expected));
    engine::GameObject* test = tw.find("zuksNEWGAMEOBJECT");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->transform().position(), engine::Vec3(3, 3, 0));
    EXPECT_EQ(tw.find("GUI Text")->getComponent<engine::TextLabel>()->text(), "New Text");

    // A copy in a later scene goes before its start: no second test object.
    ASSERT_TRUE(tw.loadScene("Empty"));
    tw.create("Copy").addComponent<shell::GameManager>();
    tw.step();
    EXPECT_EQ(tw.find("Copy"), nullptr);
    EXPECT_EQ(&shell::GameManager::Instance(), &first);
    // Loading the scene took the first test object away, so one found here would have come from
    // the copy.
    EXPECT_EQ(tw.find("zuksNEWGAMEOBJECT"), nullptr);
}

}  // namespace
