/*
 * Checks that NetWorkCheck answers with one OnNetWorkCheck message telling whether the address in
 * probe.url was reached, and sends none once its object is destroyed. A LocalHttpServer plays the
 * far end, with one route for each kind of answer. Address and timeout go into Config before the
 * component is made. The server answers in real time, so the tests step the world in a loop
 * bounded by the steady clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "shell/network/NetWorkCheck.h"
#include "tests/testkit/LocalHttpServer.h"
#include "tests/testkit/TestWorld.h"

namespace {

using testkit::HttpRoute;

class NetWorkCheckTest : public ::testing::Test {
  protected:
    // Config outlives a single test, so without the reset the 0.3 second timeout and the last
    // address would carry over into the next one.
    void TearDown() override { engine::Config::reset(); }

    // Starts a probe of `url` and steps the world until it answers (or a generous real-time
    // limit passes). Returns the answers sent.
    std::vector<engine::Message> probe(const std::string& url) {
        engine::Config::set("probe.url", url);
        // An answer left from the probe before would end the loop at once, so the messages are
        // cleared before the new probe starts.
        tw.clearMessages();
        tw.create("Probe").addComponent<shell::NetWorkCheck>();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (tw.messages("OnNetWorkCheck").empty() && std::chrono::steady_clock::now() < limit) {
            tw.step();
            // The short sleep leaves the server time to work between frames. If the limit passes,
            // the list returned is empty and the caller's check for one answer fails.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return tw.messages("OnNetWorkCheck");
    }

    testkit::TestWorld tw;
};

TEST_F(NetWorkCheckTest, AnswersWhetherTheAddressCanBeReached) {
    testkit::LocalHttpServer server;
    server.route("/ok", HttpRoute::ok("fine"));
    server.route("/moved", HttpRoute::redirect("/ok"));
    server.route("/missing", HttpRoute::withStatus(404));
    server.route("/broken", HttpRoute::withStatus(500));
    // An answer beyond any body cap, and a chain of eight redirects.
    server.route("/big", HttpRoute::large(9u * 1024u * 1024u));
    // hop1 leads to hop2 and so on up to hop8, which leads to /ok, so a probe of /hop1 succeeds
    // only by following all eight.
    for (int i = 1; i <= 8; ++i) {
        server.route("/hop" + std::to_string(i),
                     HttpRoute::redirect(i < 8 ? "/hop" + std::to_string(i + 1) : "/ok"));
    }
    server.route("/far-missing", HttpRoute::redirect("/missing"));
    HttpRoute slow = HttpRoute::ok("late");
    // Ten times the 0.3 second timeout set below, so the probe has to give up before this answer
    // comes.
    slow.delay = std::chrono::milliseconds(3000);
    server.route("/slow", slow);
    engine::Config::set("probe.timeoutSeconds", "0.3");

    const std::pair<std::string, bool> cases[] = {
        {server.url("/ok"), true},
        {server.url("/moved"), true},
        {server.url("/big"), true},
        {server.url("/hop1"), true},
        {server.url("/missing"), false},
        {server.url("/far-missing"), false},
        {server.url("/broken"), false},
        {"http://127.0.0.1:" + std::to_string(testkit::LocalHttpServer::closedPort()) + "/", false},
        {server.url("/slow"), false},  // gives up at the timeout
    };
    for (const auto& [url, reachable] : cases) {
        SCOPED_TRACE(url);
        // The log keeps the lines of earlier cases, so each case is judged by how much the counts
        // grow.
        const int yes = tw.log().count("yes net");
        const int no = tw.log().count("no net");
        const auto answers = probe(url);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.front().payload, engine::Payload(reachable));
        EXPECT_EQ(tw.log().count("yes net") - yes, reachable ? 1 : 0);
        EXPECT_EQ(tw.log().count("no net") - no, reachable ? 0 : 1);
    }
}

TEST_F(NetWorkCheckTest, SendsNothingOnceItsObjectIsGone) {
    testkit::LocalHttpServer server;
    HttpRoute slow = HttpRoute::ok("late");
    slow.delay = std::chrono::milliseconds(300);
    server.route("/slow", slow);
    engine::Config::set("probe.url", server.url("/slow"));
    engine::GameObject& probeObject = tw.create("Probe");
    probeObject.addComponent<shell::NetWorkCheck>();
    tw.step();
    tw.world().destroy(probeObject);
    // Waits twice the server's 300 ms delay. A shorter wait could end before the answer was due
    // and the test would pass without showing anything.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    while (std::chrono::steady_clock::now() < until) {
        tw.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(tw.messages("OnNetWorkCheck").empty());
}

}  // namespace
