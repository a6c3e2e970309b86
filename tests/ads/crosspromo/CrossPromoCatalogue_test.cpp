/*
 * Pins down the catalogue's contract in three layers: the fixed slot numbering, the reading of
 * parsed JSON, and the static helpers that turn catalogue text into file names and accepted links.
 * The slot and helper tests call static functions and need no catalogue, while the reading test
 * first has to get a value out of parse, which returns an empty optional for input it refuses. The
 * tests share no state, so they can run in any order.
 */
#include "ads/crosspromo/CrossPromoCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ads {
namespace {

// An independent check of the names cacheFileName returns: 1 to kMaxFileNameLength bytes, ASCII
// letters, digits, '-', '_' and '.' only. Comparing explicit ranges keeps the result free of the
// locale, and bytes above 0x7f, as in UTF-8 text, fail every range.
bool safeFileName(const std::string& name) {
    if (name.empty() || name.size() > CrossPromoCatalogue::kMaxFileNameLength) return false;
    // Dots are allowed further in, so this line is what keeps out "." and ".." as well as hidden
    // files.
    if (name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

TEST(CrossPromoCatalogueTest, SlotKeysFollowThePanelLayout) {
    // Slots count from 0 and the keys from 1, so slot 4 reads "image5...". Slot 30 is the last
    // valid one; both neighbours of the range, -1 and 31, give an empty key.
    EXPECT_EQ(CrossPromoCatalogue::slotNameKey(0), "image1Background");
    EXPECT_EQ(CrossPromoCatalogue::slotNameKey(4), "image5DownloadButton");
    EXPECT_EQ(CrossPromoCatalogue::slotNameKey(30), "image31app13");
    EXPECT_EQ(CrossPromoCatalogue::slotNameKey(-1), "");
    EXPECT_EQ(CrossPromoCatalogue::slotNameKey(31), "");
    // Every key carries its own slot number, and the tiles alternate background and icon.
    for (int s = 0; s < CrossPromoCatalogue::kSlotCount; ++s) {
        const std::string key(CrossPromoCatalogue::slotNameKey(s));
        EXPECT_TRUE(key.starts_with("image" + std::to_string(s + 1))) << key;
    }
    for (int j = 0; j < CrossPromoCatalogue::kTileCount; ++j) {
        const std::string bg(
            CrossPromoCatalogue::slotNameKey(CrossPromoCatalogue::tileBackgroundSlot(j)));
        const std::string icon(
            CrossPromoCatalogue::slotNameKey(CrossPromoCatalogue::tileIconSlot(j)));
        // Tile numbers start at 0 but the app suffix starts at 2: tile 0 has an icon ending in
        // "app2", tile 3 one ending in "app5".
        EXPECT_TRUE(bg.ends_with("GameBg")) << bg;
        EXPECT_TRUE(icon.ends_with("app" + std::to_string(j + 2))) << icon;
        // The link number has to equal the image number in the icon's key, since that number
        // selects the tile's store link.
        EXPECT_TRUE(
            icon.starts_with("image" + std::to_string(CrossPromoCatalogue::tileLinkNumber(j))));
    }
}

TEST(CrossPromoCatalogueTest, ReadsEntriesByTheirTextForm) {
    // Values of several JSON types are mixed on purpose: scalars are compared as text afterwards,
    // so the number 12 becomes "12" and the boolean true becomes "True".
    const auto catalogue = CrossPromoCatalogue::parse(R"({
        "lastNetworkUpdate": 12,
        "A": {"crosspromoOn": true, "image1Background": "bg", "image2Header": 5,
              "image1DownloadURL": "http://x/1.png", "image2DownloadURL": "  ",
              "image9LinkURLGplay": "https://store/app2", "nested": {"a": 1}},
        "Empty": {},
        "List": ["crosspromoOn"],
        "Off": {"crosspromoOn": "true"}
    })");
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->version(), "12");
    EXPECT_EQ(catalogue->getItem("A", "crosspromoOn"), "True");
    EXPECT_EQ(catalogue->getItem("A", "image2Header"), "5");
    // A key that exists but holds an object yields empty text, whereas an absent key yields
    // nullopt; callers can tell the two apart.
    EXPECT_EQ(catalogue->getItem("A", "nested"), "");
    EXPECT_EQ(catalogue->getItem("A", "missing"), std::nullopt);
    EXPECT_EQ(catalogue->getItem("Empty", "crosspromoOn"), std::nullopt);
    EXPECT_EQ(catalogue->getItem("List", "crosspromoOn"), std::nullopt);
    EXPECT_EQ(catalogue->getItem("Nobody", "crosspromoOn"), std::nullopt);
    EXPECT_EQ(catalogue->isOn("A"), true);
    EXPECT_EQ(catalogue->isOn("Off"), false);  // only the text "True" switches it on
    EXPECT_EQ(catalogue->isOn("Empty"), std::nullopt);
    EXPECT_EQ(catalogue->slotName("A", 0), "bg");
    EXPECT_EQ(catalogue->slotName("A", 31), std::nullopt);
    EXPECT_EQ(catalogue->downloadUrl("A", 0), "http://x/1.png");
    EXPECT_EQ(catalogue->downloadUrl("A", 1), std::nullopt);  // blank
    EXPECT_EQ(catalogue->storeLink("A", 9), "https://store/app2");
    EXPECT_EQ(catalogue->storeLink("A", 11), std::nullopt);
}

TEST(CrossPromoCatalogueTest, OnlyANonEmptyObjectIsACatalogue) {
    for (const char* text : {"", "not json", "[1, 2]", "\"text\"", "7", "null", "{}", "{\"a\": "}) {
        EXPECT_FALSE(CrossPromoCatalogue::parse(text).has_value()) << text;
    }
    // The filler alone is kMaxBytes long and the JSON around it adds 9 bytes. The text is well
    // formed, so only the size limit can refuse it.
    EXPECT_FALSE(CrossPromoCatalogue::parse(
                     "{\"a\": \"" + std::string(CrossPromoCatalogue::kMaxBytes, 'x') + "\"}")
                     .has_value());
    EXPECT_TRUE(CrossPromoCatalogue::parse(R"({"lastNetworkUpdate": "3"})").has_value());
}

TEST(CrossPromoCatalogueTest, CacheFileNamesStaySafeAndDistinct) {
    // Plain names keep the documented form.
    EXPECT_EQ(CrossPromoCatalogue::cacheFileName("A", "N", "7"), "A_N_v7.png");
    EXPECT_EQ(CrossPromoCatalogue::cacheFileName("learninggame", "bg-1.big", "2024_3"),
              "learninggame_bg-1.big_v2024_3.png");

    // Some rows come in near-identical pairs: the two 1000-character names differ only in a final
    // "y", so a name merely cut to length would make them collide.
    const std::string hostile[][3] = {
        {"A", "../../evil", "7"},
        {"A", "/etc/passwd", "7"},
        {"A", "a\\b", "7"},
        {"A", "a/b", "7"},
        {"A", "a_b", "7"},  // must not share a file with "a/b"
        {"A", "N", "../7"},
        {"..", "N", "7"},
        {"A", std::string(1000, 'x'), "7"},
        {"A", std::string(1000, 'x') + "y", "7"},
        {"A", "name with spaces\n\t\x01", "7"},
        {"A", "\xc3\xa9l\xc3\xa9phant", "7"},
        {".hidden", "", ""},
    };
    // A set drops duplicates, so its size matches the row count at the end only if no two inputs
    // share a file name.
    std::set<std::string> names;
    for (const auto& [app, name, version] : hostile) {
        const std::string file = CrossPromoCatalogue::cacheFileName(app, name, version);
        EXPECT_TRUE(safeFileName(file)) << file;
        EXPECT_TRUE(file.ends_with(".png")) << file;
        names.insert(file);
    }
    EXPECT_EQ(names.size(), std::size(hostile));
}

TEST(CrossPromoCatalogueTest, OnlyWebLinksWithAHostAreStoreLinks) {
    // The scheme is matched without regard to case and user info before the host is accepted, but
    // a port alone does not count as a host. Whitespace is refused anywhere, including in front.
    const std::pair<const char*, bool> cases[] = {
        {"https://store.example.org/app?id=2", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/x", true},
        {"https://user@example.org/", true},
        {"mailto:someone@example.org", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://[example.org/apps/13", false},  // an address opened with "[" and never closed
        {"http:/example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--arg", false},
        {"  https://example.org", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) {
        EXPECT_EQ(CrossPromoCatalogue::isStoreLink(url), ok) << url;
    }
}

}  // namespace
}  // namespace ads
