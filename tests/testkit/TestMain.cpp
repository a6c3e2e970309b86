// The main of every test binary. Each test process gets a home folder of its own (HOME and
// XDG_DATA_HOME point into a fresh temporary folder, removed at the end), so that no test reads
// or writes the player's real data folder, also through the default data folder. The process
// ends only once the web client has let go, no libcurl load runs on its thread, and the fonts
// are closed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/render/sdl/TtfFonts.h"
#include "platform/web/HttpClient.h"
#include "tests/testkit/TempFolder.h"

int main(int argc, char** argv) {
    const testkit::TempFolder home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.path() / ".local" / "share").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    engine::HttpClient::shutdown();
    engine::TtfFonts::shutdown();
    return result;
}
