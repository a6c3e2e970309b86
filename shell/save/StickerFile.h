#pragma once
// "sticker.dat": one `StickerData` record as the .NET binary serializer writes it. The sticker
// list is the runtime's generic list of `Sticker`, written with the capacity and change counter
// the list has when it was built by adding the stickers one at a time to a new, empty list.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shell/save/SaveFile.h"
#include "shell/save/StickerData.h"

namespace shell {

class StickerFile {
  public:
    // The most stickers a list holds, as many as the sticker book: a longer list in a file reads
    // as its first kMaxStickers stickers, and a full list takes no more.
    static constexpr std::size_t kMaxStickers = 500;

    static std::vector<std::uint8_t> encode(const StickerData& record);
    // Reads a stream whose root must be a StickerData. A StickerData without a list reads as
    // an empty list; a list that holds a null sticker is an error; a list longer than
    // kMaxStickers reads as its first kMaxStickers (logged).
    static LoadResult<StickerData> decode(std::span<const std::uint8_t> bytes);

    // Creates or replaces the file at `path` (crash-safe). False, logged, when it failed.
    static bool save(const std::string& path, const StickerData& record);
    // A missing file gives `missing`; a damaged one an error, logged.
    static LoadResult<StickerData> load(const std::string& path);

    // The runtime list's capacity after `count` additions to an empty list: 0, then 4, doubled
    // whenever it is full.
    static std::int32_t listCapacity(std::int32_t count);
    // The serializer's type name of the list of Sticker.
    static std::string listTypeName();
};

}  // namespace shell
