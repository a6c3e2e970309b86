#pragma once
// The cross-promotion catalogue: a JSON object fetched from the configured address and cached
// as "crosspromo.json". Read fields only; anything else in the document is ignored.
//
//   "lastNetworkUpdate"            any value; its text form is the catalogue version
//   <app id>: {                    this app's entries
//     "crosspromoOn"               the panel may be offered when its text form is "True"
//     <slot name key>              the picture name of an image slot (see kSlots)
//     "image<k>DownloadURL"        the address of slot k - 1's picture
//     "image<n>LinkURLGplay"       the store link of the promotion numbered n
//   }
//
// Values are compared by their text form (JsonNode::text()). Everything read here comes from a
// remote server and is treated as hostile: the cache file names built from it are reduced to a
// safe set of characters and a bounded length, and only http and https links count as links.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/JsonNode.h"

namespace ads {

class CrossPromoCatalogue {
  public:
    static constexpr int kSlotCount = 31;
    static constexpr int kTileCount = 12;
    // A catalogue is a few kilobytes; anything much larger is not one.
    static constexpr std::size_t kMaxBytes = 256u * 1024u;
    // The longest cache file name made (well below the file system's limit).
    static constexpr std::size_t kMaxFileNameLength = 120;

    // The name key of each image slot, in slot order: slot s has the number k = s + 1 in its
    // keys. Slots 0 to 6 are the panel's fixed pictures; app tile j takes its background from
    // slot 7 + 2j and its icon and name from slot 8 + 2j.
    static const std::array<std::string_view, kSlotCount>& slotNameKeys();
    // The name key of a slot; empty for a slot outside 0..30.
    static std::string_view slotNameKey(int slot);
    static int tileBackgroundSlot(int tile) { return 7 + 2 * tile; }
    static int tileIconSlot(int tile) { return 8 + 2 * tile; }

    // The promotion number a tile passes on (the image number of its icon, so tile 0 shows
    // "image9app2" and opens "image9LinkURLGplay"); the featured app's download button passes
    // kFeaturedLink ("image4app1").
    static int tileLinkNumber(int tile) { return tileIconSlot(tile) + 1; }
    static constexpr int kFeaturedLink = 4;

    // A catalogue from downloaded or cached text; empty unless the text is a JSON object.
    static std::optional<CrossPromoCatalogue> parse(std::string_view text);

    // The text form of "lastNetworkUpdate" ("" when absent).
    std::string version() const;

    // The text form of the entry `type` of the member `name`; empty when that member is not an
    // object with entries or has no such entry.
    std::optional<std::string> getItem(std::string_view name, std::string_view type) const;

    // The switch "crosspromoOn" of an app: empty when the entry is missing.
    std::optional<bool> isOn(std::string_view appId) const;
    // The picture name of a slot; empty when the slot's name key is missing.
    std::optional<std::string> slotName(std::string_view appId, int slot) const;
    // The picture address of a slot; empty when missing or blank.
    std::optional<std::string> downloadUrl(std::string_view appId, int slot) const;
    // The store link of promotion n as the catalogue gives it; empty when missing or blank.
    std::optional<std::string> storeLink(std::string_view appId, int n) const;

    // The cache file of a slot's picture: appId + "_" + name + "_v" + version + ".png" when that
    // is short and made of letters, digits, '-', '_' and '.' only. Otherwise every other
    // character becomes '_', the stem is cut to fit kMaxFileNameLength, and a short hash of the
    // original name is added so that different names keep different files. Never empty, never
    // holds a separator, never starts with '.'.
    static std::string cacheFileName(std::string_view appId, std::string_view name,
                                     std::string_view version);

    // A link the panel may hand to the link opener: http or https with a host.
    static bool isStoreLink(std::string_view url);

  private:
    explicit CrossPromoCatalogue(engine::JsonNode root) : root_(std::move(root)) {}

    engine::JsonNode root_;
};

}  // namespace ads
