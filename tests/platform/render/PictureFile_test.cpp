/*
 * Follows pictures from files on disk to cached sprites. PictureFile reads and writes single files
 * and explains failures through an error string, while Resources finds a picture by its bare name
 * in the "pictures" folder of the assets folder and shares the sprite among its users. A PNG's
 * pixels are read later than its size, so damage may show only in readPending(). The assets folder
 * is static state, so TearDown resets it before the temporary folder is deleted.
 */
#include "platform/render/sdl/PictureFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Resources.h"

namespace {

namespace fs = std::filesystem;

const char* kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">\n"
    "  <rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"#ff0000\"/>\n"
    "  <circle cx=\"20\" cy=\"10\" r=\"8\" fill=\"#0000ff\"/>\n"
    "</svg>\n";

class PictureFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("lg-pictures-" + std::to_string(getpid()));
        fs::create_directories(dir_ / "pictures");
    }
    void TearDown() override {
        engine::Resources::setAssetsFolder("");
        fs::remove_all(dir_);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Any folder in the name must already exist.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path dir_;
};

TEST_F(PictureFileTest, AnSvgRoundTripsThroughPngAtItsOwnSize) {
    std::string error;
    auto svg = engine::PictureFile::read(write("pictures/a.svg", kSvg), error);
    ASSERT_TRUE(svg) << error;
    EXPECT_EQ(svg->width, 40);
    EXPECT_EQ(svg->height, 20);
    const std::string png = (dir_ / "pictures" / "a.png").string();
    ASSERT_TRUE(engine::PictureFile::writePng(*svg, png, error)) << error;
    auto back = engine::PictureFile::read(png, error);
    ASSERT_TRUE(back) << error;
    // PNG is lossless, so every byte must match, not just the size.
    EXPECT_EQ(back->rgba, svg->rgba);
}

TEST_F(PictureFileTest, APictureCutShortIsRefusedAndLoggedByName) {
    std::string error;
    const std::string whole = kSvg;
    // 120 characters end inside the rect tag, so the root element is never closed.
    EXPECT_FALSE(engine::PictureFile::read(write("pictures/cut.svg", whole.substr(0, 120)), error));
    EXPECT_NE(error.find("damaged SVG"), std::string::npos) << error;

    auto image = engine::PictureFile::read(write("pictures/b.svg", kSvg), error);
    ASSERT_TRUE(image) << error;
    const std::string png = (dir_ / "pictures" / "b.png").string();
    ASSERT_TRUE(engine::PictureFile::writePng(*image, png, error)) << error;
    const std::string bytes = read(png);
    // Overwrites the good PNG with its first half, which still contains the header with the size.
    write("pictures/b.png", bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(engine::PictureFile::read(png, error));

    // A whole b.svg lies beside the cut b.png. The damage reported for "b" shows that the PNG is
    // the one taken.
    engine::Resources::setAssetsFolder(dir_.string());
    engine::LogCapture log;
    // A PNG cut short still has its size in its header: it is found damaged when its pixels
    // are read, as the first scene's are before the game starts.
    auto cutPng = engine::Resources::loadSprite("b");
    ASSERT_NE(cutPng, nullptr);
    EXPECT_EQ(cutPng->pixelWidth(), 40);
    EXPECT_FALSE(log.contains("picture damaged: b ("));
    engine::Resources::readPending();
    // Asking for the image of a damaged picture gives empty pixels, and the count below shows that
    // it does not log the damage a second time.
    EXPECT_TRUE(cutPng->image().rgba.empty());
    // Unlike the cut PNG, a cut SVG already fails at loading and gives no sprite.
    EXPECT_EQ(engine::Resources::loadSprite("cut"), nullptr);
    EXPECT_EQ(engine::Resources::loadSprite("absent"), nullptr);
    EXPECT_EQ(log.count("picture damaged: b ("), 1) << log.lines().size();
    EXPECT_TRUE(log.contains("picture damaged: cut (")) << log.lines().size();
    EXPECT_TRUE(log.contains("picture missing: absent"));
}

TEST_F(PictureFileTest, AFailedWriteIsReported) {
    std::string error;
    auto image = engine::PictureFile::read(write("pictures/c.svg", kSvg), error);
    ASSERT_TRUE(image) << error;
    // On Linux /dev/full can be opened but refuses every write for lack of space, so this covers
    // errors after opening. The path below fails earlier, since its folder does not exist.
    EXPECT_FALSE(engine::PictureFile::writePng(*image, "/dev/full", error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_FALSE(engine::PictureFile::writePng(*image, (dir_ / "no" / "c.png").string(), error));
}

TEST_F(PictureFileTest, PicturesNothingHoldsAreReleasedAndReadAgain) {
    write("pictures/d.svg", kSvg);
    engine::Resources::setAssetsFolder(dir_.string());
    auto held = engine::Resources::loadSprite("d");
    ASSERT_NE(held, nullptr);
    const auto id = held->id();
    // The test still holds the sprite, so nothing may go. The exact counts in this test need a
    // cache with no other pictures in it.
    EXPECT_EQ(engine::Resources::releaseUnused(), 0u);
    EXPECT_EQ(engine::Resources::loadSprite("d")->id(), id);  // shared while held
    held.reset();
    EXPECT_EQ(engine::Resources::releaseUnused(), 1u);
    EXPECT_EQ(engine::Resources::cachedCount(), 0u);
    auto again = engine::Resources::loadSprite("d");
    ASSERT_NE(again, nullptr);
    // A picture loaded anew gets a new id, so anything stored under the old id does not match it.
    EXPECT_NE(again->id(), id);
}

// The first scene's pictures are all read before the game starts, but only those its first frame
// draws keep their pixels: a scene with many pictures never holds them all at once.
TEST_F(PictureFileTest, OnlyThePicturesKeptHoldTheirPixelsAfterTheyAreRead) {
    std::string error;
    auto image = engine::PictureFile::read(write("pictures/e.svg", kSvg), error);
    ASSERT_TRUE(image) << error;
    for (const char* name : {"shown", "hidden"}) {
        ASSERT_TRUE(engine::PictureFile::writePng(
            *image, (dir_ / "pictures" / (std::string(name) + ".png")).string(), error))
            << error;
    }
    engine::Resources::setAssetsFolder(dir_.string());
    auto shown = engine::Resources::loadSprite("shown");
    auto hidden = engine::Resources::loadSprite("hidden");
    ASSERT_TRUE(shown && hidden);
    EXPECT_FALSE(shown->wasRead());
    // The function picks the sprites that keep their pixels; the others are read as well, which
    // finds damage, and then let go of them.
    engine::Resources::readPending(
        [&](const engine::Sprite& sprite) { return sprite.id() == shown->id(); });
    EXPECT_TRUE(shown->wasRead() && hidden->wasRead());
    EXPECT_TRUE(shown->holdsPixels());
    EXPECT_FALSE(hidden->holdsPixels());
    // image() brings back the pixels from the file, so this comes after the check that none are
    // held.
    EXPECT_EQ(hidden->image().rgba, image->rgba) << "read again when it is drawn";
}

}  // namespace
