// The game binary's headless run and its software-rendered screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this; it hands the child the test's own environment.
extern char** environ;

namespace {

// Runs the game and waits for it. The result is its exit status, or -1 when it could not be
// started or was ended by a signal, so a crash matches neither the 0 nor the 1 expected below.
int runGame(std::vector<std::string> args) {
    args.insert(args.begin(), LG_BINARY_DIR "/learning-game");
    std::vector<char*> argv;
    // The pointers refer to the strings inside `args`, so nothing may be added to it from here on.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(ScreenshotTest, HeadlessDemoWritesAFullSizePictureOfTheScene) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("lg-shot-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "out.png").string();

    ASSERT_EQ(runGame({"--headless", "--scene", "Demo", "--seconds", "1", "--screenshot", png}), 0);

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A fixed format of four bytes per pixel lets each pixel be read as one Uint32 below.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 768);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    for (int y = 0; y < shot->h; y += 8) {
        // Rows are stepped by `pitch`, which is in bytes and may be more than 4 * w.
        const auto* row = reinterpret_cast<const Uint32*>(pixels + y * shot->pitch);
        for (int x = 0; x < shot->w; x += 8) colours.insert(row[x]);
    }
    SDL_FreeSurface(shot);
    EXPECT_GT(colours.size(), 20u);  // a picture, a label and a button, not one flat colour

    // A picture that cannot be written is a failed run.
    EXPECT_EQ(runGame({"--headless", "--scene", "Demo", "--seconds", "0.1", "--screenshot",
                       (dir / "no-such-folder" / "out.png").string()}),
              1);
    std::filesystem::remove_all(dir);
}

}  // namespace
