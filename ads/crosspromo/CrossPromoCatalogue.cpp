/*
 * Turns downloaded or cached catalogue text into a JSON tree and answers questions about one app
 * by building entry keys and looking them up. Text comes in through parse, which refuses anything
 * too large or not an object with entries; the per-app readers then go through getItem, so a
 * missing entry surfaces as an empty optional rather than an error. Nothing is cached or changed
 * after parsing. Cache file naming and the link check are static and need no catalogue.
 */
#include "ads/crosspromo/CrossPromoCatalogue.h"

#include <cctype>
#include <cstdint>

#include "platform/web/LinkOpener.h"

namespace ads {
namespace {

// A non-empty JSON object: members, and indexing by position finds nothing.
bool isObjectWithEntries(const engine::JsonNode& node) {
    // An array with elements is turned down by the last test, because its element 0 exists; "{}"
    // is turned down by its size.
    return node.exists() && node.size() > 0 && !node[0].exists();
}

bool isSafeFileChar(char c) {
    // The ctype functions are undefined for negative values, which a plain char above 0x7F can
    // have.
    const auto b = static_cast<unsigned char>(c);
    return std::isalnum(b) != 0 || c == '-' || c == '_' || c == '.';
}

// 32-bit FNV-1a: xor the byte in, then multiply, with the unsigned product wrapping by design.
// Unlike std::hash it gives the same result in each run, which names of files kept between runs
// depend on.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string hex8(std::uint32_t value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(8, '0');
    // Fills from the right, lowest four bits first, so short values keep their leading zeros: 0x2a
    // becomes "0000002a".
    for (int i = 7; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kHex[value & 0xF];
        value >>= 4;
    }
    return out;
}

// An empty string counts as blank as well. A value that passes is returned untrimmed.
std::optional<std::string> nonBlank(std::optional<std::string> value) {
    if (!value) return std::nullopt;
    const bool blank = value->find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank) return std::nullopt;
    return value;
}

}  // namespace

const std::array<std::string_view, CrossPromoCatalogue::kSlotCount>&
CrossPromoCatalogue::slotNameKeys() {
    // The position is the slot number, so the order must not change: index 8 holds "image9app2".
    // Too few names would still compile and leave empty keys at the end, which slotName treats as
    // no such slot.
    static constexpr std::array<std::string_view, kSlotCount> kKeys = {
        "image1Background",     "image2Header",    "image3CloseButton", "image4app1",
        "image5DownloadButton", "image6MidBanner", "image7MidTitle",    "image8GameBg",
        "image9app2",           "image10GameBg",   "image11app3",       "image12GameBg",
        "image13app4",          "image14GameBg",   "image15app5",       "image16GameBg",
        "image17app6",          "image18GameBg",   "image19app7",       "image20GameBg",
        "image21app8",          "image22GameBg",   "image23app9",       "image24GameBg",
        "image25app10",         "image26GameBg",   "image27app11",      "image28GameBg",
        "image29app12",         "image30GameBg",   "image31app13",
    };
    return kKeys;
}

std::string_view CrossPromoCatalogue::slotNameKey(int slot) {
    if (slot < 0 || slot >= kSlotCount) return {};
    return slotNameKeys().at(static_cast<std::size_t>(slot));
}

std::optional<CrossPromoCatalogue> CrossPromoCatalogue::parse(std::string_view text) {
    // Checked before parsing, so an oversized document costs no parsing work. Exactly 262144 bytes
    // still passes.
    if (text.size() > kMaxBytes) return std::nullopt;
    engine::JsonParseResult parsed = engine::JsonNode::parse(text);
    if (!parsed.ok() || !isObjectWithEntries(parsed.root)) return std::nullopt;
    return CrossPromoCatalogue(parsed.root);
}

std::string CrossPromoCatalogue::version() const {
    return root_["lastNetworkUpdate"].text();
}

std::optional<std::string> CrossPromoCatalogue::getItem(std::string_view name,
                                                        std::string_view type) const {
    const engine::JsonNode member = root_[name];
    if (!isObjectWithEntries(member)) return std::nullopt;
    const engine::JsonNode entry = member[type];
    if (!entry.exists()) return std::nullopt;
    return entry.text();
}

std::optional<bool> CrossPromoCatalogue::isOn(std::string_view appId) const {
    // Three outcomes: empty for no entry, true for exactly "True", false for any other text. The
    // comparison is case-sensitive, so "true" means off.
    const std::optional<std::string> on = getItem(appId, "crosspromoOn");
    if (!on) return std::nullopt;
    return *on == "True";
}

std::optional<std::string> CrossPromoCatalogue::slotName(std::string_view appId, int slot) const {
    const std::string_view key = slotNameKey(slot);
    if (key.empty()) return std::nullopt;
    return getItem(appId, key);
}

std::optional<std::string> CrossPromoCatalogue::downloadUrl(std::string_view appId,
                                                            int slot) const {
    if (slot < 0 || slot >= kSlotCount) return std::nullopt;
    // Slots count from 0 and keys from 1: slot 8 reads "image9DownloadURL".
    return nonBlank(getItem(appId, "image" + std::to_string(slot + 1) + "DownloadURL"));
}

std::optional<std::string> CrossPromoCatalogue::storeLink(std::string_view appId, int n) const {
    // Here n is already the number in the key, so nothing is added: 9 reads "image9LinkURLGplay".
    // A number the catalogue lacks simply finds no entry.
    return nonBlank(getItem(appId, "image" + std::to_string(n) + "LinkURLGplay"));
}

std::string CrossPromoCatalogue::cacheFileName(std::string_view appId, std::string_view name,
                                               std::string_view version) {
    static constexpr std::string_view kExtension = ".png";
    std::string original;
    original.reserve(appId.size() + name.size() + version.size() + 3);
    // The separators make this at least three characters long even when all three parts are empty,
    // so the front() calls below are valid.
    original.append(appId).append("_").append(name).append("_v").append(version);

    // Replacing a leading dot must count as a change too; the loop below lets dots through and
    // would not record it.
    bool changed = original.front() == '.';
    std::string stem = original;
    for (char& c : stem) {
        if (!isSafeFileChar(c)) {
            c = '_';
            changed = true;
        }
    }
    if (stem.front() == '.') stem.front() = '_';
    // Room for "-" + 8 hex digits + the extension.
    const std::size_t maxStem = kMaxFileNameLength - kExtension.size() - 9;
    if (stem.size() > maxStem) {
        stem.resize(maxStem);
        changed = true;
    }
    // The hash is taken from the untouched name, since the cleaned stems may be equal: "a b" and
    // "a_b" both clean to "a_b". A name that needed no change gets no hash.
    if (changed) stem += "-" + hex8(fnv1a(original));
    return stem + std::string(kExtension);
}

bool CrossPromoCatalogue::isStoreLink(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            // Only the link's side is lowered, so the prefixes passed in must be lower case.
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (!startsWithNoCase("https://") && !startsWithNoCase("http://")) return false;
    for (char c : url) {
        const auto b = static_cast<unsigned char>(c);
        // The unsigned value matters: as a signed char, a byte above 0x7F would be negative and be
        // refused as a control character.
        if (b < 0x20 || b == 0x7F || c == ' ') return false;
    }
    // The host as the link opener reads it, so a tile never offers a link it would refuse.
    return engine::LinkOpener::isAllowed(url);
}

}  // namespace ads
