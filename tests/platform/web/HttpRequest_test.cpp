/*
 * Sends HttpRequests to a LocalHttpServer running in the test process and checks how they end:
 * status, error text, progress and body. send() leaves a request unfinished, so the tests then
 * call HttpClient::pump() in bounded loops until the state they wait for is reached. The client's
 * active count is shared by the whole process, so several tests check that it is back to 0. The
 * later tests end requests early, through shutdown(), abort() or the release of the last handle.
 */
#include "platform/web/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/web/CurlLibrary.h"
#include "platform/web/HttpClient.h"
#include "tests/testkit/LocalHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testkit::HttpRoute;
using testkit::LocalHttpServer;

// Pumps the way the frame loop does until the request is done; bounded by a loop count.
bool pumpUntilDone(const HttpRequest& request) {
    // 5000 rounds with a 2 ms sleep allow at least 10 seconds, so a request that hangs fails its
    // test instead of blocking the run.
    for (int i = 0; i < 5000 && !request.isDone(); ++i) {
        HttpClient::pump();
        std::this_thread::sleep_for(2ms);
    }
    // The loop also ends when its rounds run out, so the state is asked for once more.
    return request.isDone();
}

// For conditions that are not about one request, such as the server's hit count. The condition
// runs before each round and again at the end, so it must be cheap and free of side effects.
bool pumpUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 5000 && !condition(); ++i) {
        HttpClient::pump();
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

// Status, progress, error and body are expected separately because they do not follow from each
// other: a body over the cap ends with status 200, an error and no text.
struct OutcomeCase {
    const char* name;
    const char* target;       // a path on the test server, or a whole URL
    float timeout = 0;        // 0: the default
    std::size_t maxBody = 0;  // 0: the default
    // 0 when no response arrived; a redirect that is not followed leaves its own 302 here.
    int status;
    bool complete;      // progress reached 1.0
    const char* error;  // the exact error text, or "~" and a part of it
    const char* body;
};

class HttpOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {
  protected:
    void SetUp() override {
        server.route("/hello", HttpRoute::ok("hello"));
        server.route("/old", HttpRoute::redirect("/new"));
        server.route("/new", HttpRoute::ok("new body"));
        server.route("/missing", HttpRoute::withStatus(404, "no such page"));
        server.route("/broken", HttpRoute::withStatus(500, "oops"));
        // Redirects to itself, so only the client's limit on redirects can end the request.
        server.route("/loop", HttpRoute::redirect("/loop"));
        // The request starts as plain http, so the scheme has to be checked again for each
        // redirect target, not just for the first URL.
        server.route("/toFile", HttpRoute::redirect("file:///etc/passwd"));
        // Points at the test server's own port, where something does listen, so the expected error
        // cannot come from a refused connection.
        server.route("/toFtp", HttpRoute::redirect(
                                   "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x"));
        HttpRoute slow = HttpRoute::ok("late");
        // Ten times the 0.3 s timeout of the case that uses it, so the timeout comes first.
        slow.delay = 3000ms;
        server.route("/slow", slow);
        server.route("/big", HttpRoute::large(100000));
        // Exactly the 1000 bytes that the capped cases allow: the cap is inclusive.
        server.route("/exact", HttpRoute::large(1000));
        // Without a length only the client's own count of the body can stop it.
        for (std::size_t bytes : {100000u, 1000u}) {
            HttpRoute unsized = HttpRoute::large(bytes);
            unsized.sendLength = false;
            // Gives "/unsized100000" and "/unsized1000", which the case table spells out.
            server.route("/unsized" + std::to_string(bytes), unsized);
        }
    }
    LocalHttpServer server;
};

TEST_P(HttpOutcomeTest, EndsAsScripted) {
    const OutcomeCase& c = GetParam();
    std::string target = c.target;
    // The server's port is not known when the case table is built, so paths are turned into URLs
    // here; a whole URL such as the file one goes through unchanged.
    auto request = HttpRequest::create(target.starts_with("/") ? server.url(target) : target);
    if (c.timeout > 0) request->setTimeout(c.timeout);
    if (c.maxBody > 0) request->setMaxBodyBytes(c.maxBody);
    request->send();
    // Holds for the unsupported file URL too: even that failure is not reported before a pump.
    EXPECT_FALSE(request->isDone()) << "a request is only finished by the pump";

    ASSERT_TRUE(pumpUntilDone(*request));
    EXPECT_EQ(request->status(), c.status);
    // "~timed out" looks for "timed out" anywhere in the message. An empty expected error has '\0'
    // here and takes the exact comparison.
    if (c.error[0] == '~') {
        EXPECT_NE(request->error().find(c.error + 1), std::string::npos) << request->error();
    } else {
        EXPECT_EQ(request->error(), c.error);
    }
    // 404 and 500 count as complete because their whole body arrived; complete does not mean
    // without error.
    if (c.complete) {
        EXPECT_EQ(request->progress(), 1.0f);
    } else {
        EXPECT_LT(request->progress(), 1.0f);
    }
    EXPECT_EQ(request->text(), c.body);
    EXPECT_EQ(HttpClient::activeCount(), 0);
}

// Must live as long as the cases, which keep pointers into it through c_str().
const std::string kExactBody = HttpRoute::large(1000).body;

INSTANTIATE_TEST_SUITE_P(
    Outcomes, HttpOutcomeTest,
    ::testing::Values(
        OutcomeCase{"ok", "/hello", 0, 0, 200, true, "", "hello"},
        OutcomeCase{"redirectThenOk", "/old", 0, 0, 200, true, "", "new body"},
        OutcomeCase{"notFound", "/missing", 0, 0, 404, true, "HTTP/1.1 404 Not Found",
                    "no such page"},
        OutcomeCase{"serverError", "/broken", 0, 0, 500, true, "HTTP/1.1 500 Internal Server Error",
                    "oops"},
        OutcomeCase{"slowPastTimeout", "/slow", 0.3f, 0, 0, false, "~timed out", ""},
        OutcomeCase{"bodyOverCap", "/big", 0, 1000, 200, false, "Response body exceeds 1000 bytes",
                    ""},
        OutcomeCase{"bodyAtCap", "/exact", 0, 1000, 200, true, "", kExactBody.c_str()},
        OutcomeCase{"unsizedBodyOverCap", "/unsized100000", 0, 1000, 200, false,
                    "Response body exceeds 1000 bytes", ""},
        OutcomeCase{"unsizedBodyAtCap", "/unsized1000", 0, 1000, 200, true, "", kExactBody.c_str()},
        OutcomeCase{"redirectToFile", "/toFile", 0, 0, 302, false, "~not supported", ""},
        OutcomeCase{"redirectToFtp", "/toFtp", 0, 0, 302, false, "~not supported", ""},
        OutcomeCase{"endlessRedirects", "/loop", 0, 0, 302, false, "~redirects", ""},
        OutcomeCase{"fileScheme", "file:///etc/passwd", 0, 0, 0, false, "~not supported", ""}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(HttpRequestTest, RefusedConnectionFailsWithoutResponse) {
    auto request = HttpRequest::create(
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/");
    request->send();
    ASSERT_TRUE(pumpUntilDone(*request));
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(request->status(), 0);
    // Exactly 0, where the failures in the table above only have to stay below 1.
    EXPECT_EQ(request->progress(), 0.0f);
}

TEST(HttpRequestTest, ConcurrentRequestsKeepTheirOwnAnswers) {
    LocalHttpServer server;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 5; ++i) {
        HttpRoute r = HttpRoute::ok("body " + std::to_string(i));
        // The delays are 200, 150, 100, 50 and 0 ms, so answers matched to requests by order of
        // arrival would end up swapped.
        r.delay = std::chrono::milliseconds(50 * (4 - i));  // the last sent answers first
        server.route("/r" + std::to_string(i), r);
        // The vector holds the handles until the end, since letting go of the last one stops its
        // request.
        requests.push_back(HttpRequest::create(server.url("/r" + std::to_string(i))));
        requests.back()->send();
    }
    ASSERT_TRUE(pumpUntil([&] { return HttpClient::activeCount() == 0; }));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(requests[i]->text(), "body " + std::to_string(i));
        EXPECT_EQ(requests[i]->error(), "");
    }
}

TEST(HttpRequestTest, WaitIsReadyOnceDoneOrGone) {
    LocalHttpServer server;
    server.route("/a", HttpRoute::ok("a"));
    auto request = HttpRequest::create(server.url("/a"));
    // Taken before send(), so the wait must also cope with a request that has not started.
    WaitUntil wait = request->wait();
    request->send();
    EXPECT_FALSE(wait.ready());
    ASSERT_TRUE(pumpUntilDone(*request));
    EXPECT_TRUE(wait.ready());

    auto dropped = HttpRequest::create(server.url("/a"));
    WaitUntil waitDropped = dropped->wait();
    dropped->send();
    dropped.reset();  // the wait does not keep it alive
    // Letting go removes the request from the client at once; no pump runs in between.
    EXPECT_EQ(HttpClient::activeCount(), 0);
    // A wait that stayed unready here would never end, as nothing is left to finish it.
    EXPECT_TRUE(waitDropped.ready());
}

// The process may end right after shutdown(): by then no libcurl load runs on its thread, the
// requests still running have ended, and a request sent later works as before.
TEST(HttpClientShutdownTest, WaitsForTheLoadAndLeavesNothingRunning) {
    LocalHttpServer server;
    HttpRoute slow = HttpRoute::ok("late");
    // Long enough that the request is still unanswered when shutdown() is called.
    slow.delay = 5000ms;
    server.route("/slow", slow);
    server.route("/a", HttpRoute::ok("a"));
    auto request = HttpRequest::create(server.url("/slow"));
    request->send();
    HttpClient::pump();
    HttpClient::pump();  // starts loading libcurl, unless an earlier test of this process did
    HttpClient::shutdown();
    // A finished load leaves either a library or a failure text; having neither means it is still
    // under way.
    EXPECT_TRUE(CurlLibrary::ready() != nullptr || !CurlLibrary::failure().empty())
        << "shutdown() returned while libcurl was still loading";
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(HttpClient::activeCount(), 0);

    auto later = HttpRequest::create(server.url("/a"));
    later->send();
    ASSERT_TRUE(pumpUntilDone(*later));
    EXPECT_EQ(later->text(), "a");
}

enum class StopBy { Abort, ReleaseLastHandle };

class HttpStopTest : public ::testing::TestWithParam<StopBy> {};

TEST_P(HttpStopTest, StopsTheTransfer) {
    LocalHttpServer server;
    HttpRoute slow = HttpRoute::ok("late");
    slow.delay = 5000ms;
    server.route("/slow", slow);
    auto request = HttpRequest::create(server.url("/slow"));
    request->send();
    // The request must have reached the server first, or there would be no connection whose loss
    // it could count.
    ASSERT_TRUE(pumpUntil([&] { return server.hits("/slow") == 1; }));

    if (GetParam() == StopBy::Abort) {
        request->abort();
        // abort() finishes the request itself, without another pump.
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), "Request aborted");
        EXPECT_LT(request->progress(), 1.0f);
    } else {
        // No handle is left to ask, so this way is judged by the active count and the server
        // alone.
        request.reset();
    }
    EXPECT_EQ(HttpClient::activeCount(), 0);
    // The server sees the client hang up long before its answer was due.
    ASSERT_TRUE(pumpUntil([&] { return server.abandoned() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Ways, HttpStopTest,
                         ::testing::Values(StopBy::Abort, StopBy::ReleaseLastHandle),
                         [](const auto& tp) {
                             return tp.param == StopBy::Abort ? "Abort" : "ReleaseLastHandle";
                         });

}  // namespace
}  // namespace engine
