// libFuzzer target for the cross-promotion catalogue handling: parsing a downloaded or cached
// catalogue, reading this app's entries, and building the cache file names and store links from
// them. Built and run by fuzz.sh; not part of the normal build.
//
// Besides "no crash, no hang, no huge allocation", it checks that every cache file name is a
// plain, bounded file name and that only links the engine's link opener accepts count as store
// links.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ads/crosspromo/CrossPromoCatalogue.h"
#include "platform/web/LinkOpener.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool plainFileName(const std::string& name) {
    if (name.empty() || name.size() > ads::CrossPromoCatalogue::kMaxFileNameLength) return false;
    if (name.front() == '.' || !name.ends_with(".png")) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

void checkLink(const std::optional<std::string>& link) {
    if (!link) return;
    if (ads::CrossPromoCatalogue::isStoreLink(*link)) check(engine::LinkOpener::isAllowed(*link));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The whole input as a catalogue, and its first line as a raw name or link.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    check(plainFileName(ads::CrossPromoCatalogue::cacheFileName("app", firstLine, firstLine)));
    checkLink(std::string(firstLine));

    const std::optional<ads::CrossPromoCatalogue> catalogue = ads::CrossPromoCatalogue::parse(text);
    if (!catalogue) return 0;
    const std::string version = catalogue->version();
    for (const char* app : {"learninggame", "A"}) {
        (void)catalogue->isOn(app);
        for (int s = -1; s <= ads::CrossPromoCatalogue::kSlotCount; ++s) {
            if (const std::optional<std::string> name = catalogue->slotName(app, s)) {
                check(plainFileName(ads::CrossPromoCatalogue::cacheFileName(app, *name, version)));
            }
            (void)catalogue->downloadUrl(app, s);
        }
        for (int n = 0; n <= 40; ++n) checkLink(catalogue->storeLink(app, n));
    }
    return 0;
}
