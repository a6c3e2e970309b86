/*
 * Checks which links LinkOpener::open accepts and what its handler then receives. The table of
 * links catches accepted ones in a hook, while the desktop tests put a script named xdg-open first
 * on PATH and read back what it recorded. The hook and the desktop switch are shared by the whole
 * process, so the fixture resets both after each test.
 */
#include "platform/web/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "tests/testkit/CaseName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class LinkOpenerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The link tests install a hook that refers to a local vector, so it must not outlive the
        // test.
        LinkOpener::setHook({});
        LinkOpener::setDesktopEnabled(false);
    }
};

struct LinkCase {
    const char* url;
    bool allowed;
};

// TestWithParam would bring in a second ::testing::Test base next to the fixture's, so only the
// parameter interface is added.
class LinkSchemeTest : public LinkOpenerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkSchemeTest, OnlyWebAndMailLinksReachTheHandler) {
    const LinkCase& c = GetParam();
    std::vector<std::string> opened;
    LinkOpener::setHook([&](const std::string& url) { opened.push_back(url); });
    LogCapture log;

    EXPECT_EQ(LinkOpener::open(c.url), c.allowed);
    if (c.allowed) {
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(log.contains("refused"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkSchemeTest,
    ::testing::Values(
        LinkCase{"http://example.org/page", true}, LinkCase{"https://example.org", true},
        LinkCase{"HTTPS://Example.org/a?b=c#d", true}, LinkCase{"HtTp://user@host:8080/p", true},
        LinkCase{"http://[::1]:8080/", true},
        LinkCase{"mailto:help@example.org?subject=Hi%20there&body=Your%20Message%3a", true},
        LinkCase{"MailTo:help@example.org", true}, LinkCase{"file:///etc/passwd", false},
        LinkCase{"javascript:alert(1)", false}, LinkCase{"ftp://example.org/", false},
        LinkCase{"market://details?id=x", false}, LinkCase{"httpx://example.org", false},
        LinkCase{"http ://example.org", false}, LinkCase{"example.org", false}, LinkCase{"", false},
        LinkCase{"http://", false}, LinkCase{"http:///path", false},
        LinkCase{"https:example.org", false}, LinkCase{"http://user@/x", false},
        LinkCase{"http://:80/", false}, LinkCase{"http://[]/", false},
        LinkCase{"https://exa\nmple.org", false},
        LinkCase{"mailto:a@example.org\r\nBcc: b@example.org", false},
        LinkCase{"https://example.org/\x7f", false}, LinkCase{"-https://example.org", false}),
    [](const auto& tp) {
        return (tp.param.allowed ? "Opens_" : "Refuses_") + testkit::caseName(tp.param.url);
    });

// A stand-in for the desktop handler, found first on PATH, that records its arguments.
class FakeHandler {
  public:
    FakeHandler() {
        // The process id keeps test processes that run side by side out of each other's directory.
        dir_ = fs::temp_directory_path() / ("lg-link-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        const fs::path script = dir_ / "xdg-open";
        // The script writes to a temporary name and then renames it, so a waiting test never sees
        // half a file. The unnamed stream closes at the end of this statement, so the script is
        // complete before it can be run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"" << out_tmp()
                              << "\"\n/bin/mv \"" << out_tmp() << "\" \"" << out() << "\"\n";
        // Without the execute permission the script could not be started from PATH.
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied because the pointer from getenv may no longer be valid once PATH is changed.
        oldPath_ = path != nullptr ? path : "";
        ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeHandler() {
        ::setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(dir_);
    }
    fs::path out() const { return dir_ / "args"; }
    fs::path out_tmp() const { return dir_ / "args.tmp"; }

    // "<argument count>\n<first argument>", or empty when the handler never ran.
    std::string waitForArguments() const {
        // The handler is a process of its own and may finish after open() returns; this waits at
        // least 5 seconds for its file.
        for (int i = 0; i < 1000 && !fs::exists(out()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(out());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    fs::path dir_;
    std::string oldPath_;
};

TEST_F(LinkOpenerTest, HandlerGetsTheLinkAsOneArgumentWithoutAShell) {
    FakeHandler handler;
    LinkOpener::setDesktopEnabled(true);
    // A shell would split this at the space and the semicolon and run the parts in $( ) and
    // backquotes. One argument with the same text shows that none did.
    const std::string link = "https://example.org/a b;c'd\"$(touch pwned)`id`&x=1|y";
    EXPECT_TRUE(LinkOpener::open(link));
    EXPECT_EQ(handler.waitForArguments(), "1\n" + link);
}

TEST_F(LinkOpenerTest, DesktopHandlerIsOffByDefault) {
    FakeHandler handler;
    LogCapture log;
    // True means that the link was accepted, not that something was started.
    EXPECT_TRUE(LinkOpener::open("https://example.org/"));
    EXPECT_TRUE(log.contains("not opening"));
    EXPECT_FALSE(fs::exists(handler.out()));
}

}  // namespace
}  // namespace engine
