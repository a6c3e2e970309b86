#pragma once
// The sticker list of "sticker.dat": the stickers `StickerController` saves, in the order they
// were added.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct Sticker {
    std::int32_t stickerNumber = 0;
    float locationX = 0.0f;
    float locationY = 0.0f;
    float locationZ = 0.0f;
    // The name of the sticker's object template; may be absent. Read from a file it is only a
    // string: whoever turns it into a resource name must check it first.
    std::optional<std::string> name;

    bool operator==(const Sticker&) const = default;
};

struct StickerData {
    std::vector<Sticker> stickerList;

    bool operator==(const StickerData&) const = default;
};

}  // namespace shell
