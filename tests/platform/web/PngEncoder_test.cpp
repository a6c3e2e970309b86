/*
 * Encodes a small picture to PNG and decodes it again with ImageDecoder, expecting the same size
 * and pixels, and checks that mismatched buffers give an error message instead.
 */
#include "platform/web/PngEncoder.h"

#include <gtest/gtest.h>

#include "platform/web/ImageDecoder.h"

namespace engine {
namespace {

TEST(PngEncoderTest, WhatItWritesDecodesToTheSamePixels) {
    RgbaImage image;
    image.width = 5;
    image.height = 3;
    for (int i = 0; i < image.width * image.height; ++i) {
        // With i at most 14, red ends at 238 and alpha runs from 100 to 114, so nothing wraps and
        // a dropped alpha would show.
        image.rgba.insert(image.rgba.end(),
                          {static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i),
                           40, static_cast<std::uint8_t>(100 + i)});
    }
    std::string error;
    const std::optional<std::string> png = PngEncoder::encode(image, error);
    ASSERT_TRUE(png.has_value()) << error;
    EXPECT_EQ(png->substr(1, 3), "PNG");
    const ImageDecodeResult back = ImageDecoder::decode(*png);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.image->width, 5);
    EXPECT_EQ(back.image->height, 3);
    EXPECT_EQ(back.image->rgba, image.rgba);
}

TEST(PngEncoderTest, RefusesAnImageWithoutMatchingPixels) {
    RgbaImage empty;
    RgbaImage shortBuffer;
    shortBuffer.width = 4;
    shortBuffer.height = 4;
    // 4 x 4 RGBA pixels need 64 bytes, so 10 are too few.
    shortBuffer.rgba.resize(10);
    for (const RgbaImage& image : {empty, shortBuffer}) {
        std::string error;
        EXPECT_FALSE(PngEncoder::encode(image, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine
