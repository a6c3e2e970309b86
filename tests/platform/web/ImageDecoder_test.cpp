/*
 * Feeds ImageDecoder::decode with pictures encoded on the spot and with bytes it has to refuse,
 * and checks the pixels or the error text. The valid pictures come from a computed pattern saved
 * through SDL_image, so the expected pixels can be computed again for comparison. The refused ones
 * range from plain text and a cut PNG to hand-built headers with huge sizes. The last test takes
 * the same path through a download and HttpRequest::image().
 */
#include "platform/web/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/web/HttpClient.h"
#include "platform/web/HttpRequest.h"
#include "tests/testkit/LocalHttpServer.h"

namespace engine {
namespace {

// A width x height picture whose pixel (x, y) is (x*40, y*40, 200, 255 - x - y).
std::vector<std::uint8_t> patternPixels(int width, int height) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap at 256: x = 6 gives 240, but x = 7 gives 280, stored as 24. The tests
            // that compare pixels use 3 x 2 pictures and stay below that.
            px.insert(px.end(),
                      {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 200,
                       static_cast<std::uint8_t>(255 - x - y)});
        }
    }
    return px;
}

std::string encode(int width, int height, bool jpeg) {
    std::vector<std::uint8_t> px = patternPixels(width, height);
    // The surface uses px without copying it, so px must outlive it. A row takes width * 4 bytes,
    // with no padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    // The memory stream cannot grow, so this bounds the encoded size. The largest picture here, 20
    // x 10, has 800 bytes of pixels.
    std::vector<char> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 after rw keeps the stream open after saving, because its position is still needed.
    int rc = jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 90) : IMG_SavePNG_RW(surface, rw, 0);
    // The position after the save is the length of the file; it has to be read before the stream
    // is closed.
    const auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    EXPECT_EQ(rc, 0) << IMG_GetError();
    return std::string(buffer.data(), size);
}

// Gives the lowest bytes of v, highest first: bigEndian(60000, 2) is EA 60.
std::string bigEndian(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// Headers that claim a picture far beyond the cap; nothing after them is valid.
std::string hugePngHeader() {
    // The announced 13 bytes are two 4-byte sides and the 5 bytes after them. Literals holding
    // zero bytes need an explicit length, or they would end early. At four bytes a pixel this
    // picture would take 40 GB, so it must be refused from the header.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(100000, 4) +
           bigEndian(100000, 4) + std::string("\x08\x06\0\0\0", 5) + "CRC!" + std::string(64, '\0');
}

std::string hugeJpegHeader() {
    // The first segment's length of 4 counts its own two bytes and "JF"; a reader has to step over
    // it to reach the sides of 60000.
    return std::string("\xFF\xD8\xFF\xE0", 4) + bigEndian(4, 2) + "JF" + "\xFF\xC0" +
           bigEndian(17, 2) + "\x08" + bigEndian(60000, 2) + bigEndian(60000, 2) +
           std::string(64, '\0');
}

TEST(ImageDecoderTest, PngDecodesToItsPixels) {
    ImageDecodeResult r = ImageDecoder::decode(encode(3, 2, false));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image->width, 3);
    EXPECT_EQ(r.image->height, 2);
    // PNG is lossless, so the pixels must match exactly.
    EXPECT_EQ(r.image->rgba, patternPixels(3, 2));
    EXPECT_EQ(r.error, "");
}

TEST(ImageDecoderTest, JpegDecodesToItsSize) {
    ImageDecodeResult r = ImageDecoder::decode(encode(8, 4, true));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image->width, 8);
    EXPECT_EQ(r.image->height, 4);
    // JPEG changes pixel values, so only the amount is checked: 8 * 4 * 4 = 128 bytes.
    EXPECT_EQ(r.image->rgba.size(), 8u * 4u * 4u);
}

struct RefusedCase {
    const char* name;
    // A function, so that the bytes are made when the case runs and not when the table is built.
    std::string (*bytes)();
    int maxSide;
    const char* errorPart;
};

class ImageRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ImageRefusedTest, IsRefusedWithAReason) {
    const RefusedCase& c = GetParam();
    ImageDecodeResult r = ImageDecoder::decode(c.bytes(), c.maxSide, c.maxSide);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
}

// Cutting the PNG after 40 bytes keeps its 8-byte signature and 25-byte IHDR chunk whole, so it is
// recognised and fails later, in decoding. The 20 x 10 picture breaks the cap of 16 by its width
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageRefusedTest,
    ::testing::Values(
        RefusedCase{"text", [] { return std::string("{\"not\": \"an image\"}"); },
                    ImageDecoder::kMaxSide, "Not a PNG"},
        RefusedCase{"empty", [] { return std::string(); }, ImageDecoder::kMaxSide, "Not a PNG"},
        RefusedCase{"truncatedPng", [] { return encode(3, 2, false).substr(0, 40); },
                    ImageDecoder::kMaxSide, "decode"},
        RefusedCase{"hugePngHeader", &hugePngHeader, ImageDecoder::kMaxSide, "exceeds"},
        RefusedCase{"hugeJpegHeader", &hugeJpegHeader, ImageDecoder::kMaxSide, "exceeds"},
        RefusedCase{"overCustomCap", [] { return encode(20, 10, false); }, 16, "exceeds"},
        // A picture the fuzzer found: its data chunk claims more bytes than follow, and the
        // system's PNG reader then never returns.
        RefusedCase{"chunkPastTheEnd",
                    [] {
                        std::ifstream f(std::string(LG_SOURCE_DIR) +
                                            "/tests/fixtures/images/idat-past-the-end.png",
                                        std::ios::binary);
                        // If the file cannot be opened this gives an empty string, which is
                        // refused for another reason, so the case fails visibly.
                        return std::string(std::istreambuf_iterator<char>(f), {});
                    },
                    ImageDecoder::kMaxSide, "runs past the end"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(ImageDecoderTest, DownloadedBodyDecodesOrIsRefused) {
    testkit::LocalHttpServer server;
    server.route("/pic.png", testkit::HttpRoute::ok(encode(3, 2, false), "image/png"));
    server.route("/page", testkit::HttpRoute::ok("<html></html>", "text/html"));
    auto picture = HttpRequest::create(server.url("/pic.png"));
    auto page = HttpRequest::create(server.url("/page"));
    picture->send();
    page->send();
    for (int i = 0; i < 5000 && HttpClient::activeCount() > 0; ++i) {
        HttpClient::pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Tells a finished download from a loop that ran out of rounds.
    ASSERT_TRUE(picture->isDone() && page->isDone());

    ImageDecodeResult ok = picture->image();
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.image->rgba, patternPixels(3, 2));
    ImageDecodeResult refused = page->image();
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error.empty());
}

}  // namespace
}  // namespace engine
