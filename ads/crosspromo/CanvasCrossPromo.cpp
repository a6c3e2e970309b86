/*
 * Fetches the promotion catalogue, gathers one picture per slot from cache or download, and copies
 * them into the panel's elements. start() launches OnCheckUpdate, which leads through OnStart to
 * OnDoneDownloadJson and from there to one btn routine per slot. These meet again in update(),
 * which polls until every slot is settled and then fills the panel once it is opened. Taps take a
 * separate path: pressBtnLink stores a link, and OnGoToLink opens it after the parent gate has
 * answered.
 */
#include "ads/crosspromo/CanvasCrossPromo.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/web/HttpRequest.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/LinkOpener.h"
#include "platform/web/PngEncoder.h"
#include "shell/PreferenceKeys.h"
#include "shell/gate/ParentLock.h"

namespace ads {
namespace {

constexpr float kNameFontSize = 22.0f;
constexpr float kMinNameFontSize = 12.0f;
// The width a tile's name may take, in reference pixels.
constexpr float kNameWidth = 146.0f;

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool writeFile(const std::string& path, const std::string& content) {
    std::string error;
    if (engine::AtomicFile::write(path, bytesOf(content), error)) return true;
    engine::Log::write("CanvasCrossPromo: cannot write " + path + ": " + error);
    return false;
}

// A missing file is normal on a first run and is not logged; other failures are. Callers get an
// empty result for both and fall back to downloading.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    switch (engine::AtomicFile::read(path, maxBytes, bytes, error)) {
        case engine::AtomicFile::ReadStatus::Ok:
            return std::string(bytes.begin(), bytes.end());
        case engine::AtomicFile::ReadStatus::Missing:
            return std::nullopt;
        default:
            engine::Log::write("CanvasCrossPromo: cannot read " + path + ": " + error);
            return std::nullopt;
    }
}

std::shared_ptr<engine::HttpRequest> get(const std::string& address, std::size_t maxBytes) {
    auto request = engine::HttpRequest::create(address);
    request->setTimeout(CanvasCrossPromo::kTimeoutSeconds);
    // The limits are set before send(), so they hold for the whole transfer.
    request->setMaxBodyBytes(maxBytes);
    request->send();
    return request;
}

bool succeeded(const engine::HttpRequest& request) {
    return request.progress() == 1.0f && request.error().empty();
}

// A name as a tile shows it: control characters (a line break would break the tile) shown as
// blanks, no blanks at the ends, at most kMaxShownNameLength bytes, cut between whole UTF-8
// characters.
std::string shownName(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        out += (b < 0x20 || b == 0x7F) ? ' ' : c;
    }
    // For a name of blanks only, the search returns npos and this erase empties the string. In the
    // next line npos + 1 wraps to 0, which is a valid position in an empty string.
    out.erase(0, out.find_first_not_of(' '));
    out.erase(out.find_last_not_of(' ') + 1);
    if (out.size() > CanvasCrossPromo::kMaxShownNameLength) {
        // out[cut] is the first byte to be dropped. If it continues a character, the cut moves
        // back to that character's lead byte: a three-byte character starting at byte 39 makes the
        // cut 39 instead of 40.
        std::size_t cut = CanvasCrossPromo::kMaxShownNameLength;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

}  // namespace

// Attempts 0 to 4 give 2, 4, 8, 16 and 32 seconds, and attempt 5 gives 60, since 64 is capped. Six
// tries have five waits between them, 62 seconds in all. The loop stops at the cap, so a large
// attempt cannot overflow the delay.
float CanvasCrossPromo::retryDelaySeconds(int attempt) {
    float delay = kFirstRetrySeconds;
    for (int i = 0; i < attempt && delay < kMaxRetrySeconds; ++i) delay *= 2.0f;
    return std::min(delay, kMaxRetrySeconds);
}

void CanvasCrossPromo::onEnable() {
    // Registered with this object as owner, which is what lets onDisable remove it without keeping
    // a handle.
    engine::MessageDispatcher::get().addListener(
        "OnGoToLink", [this](const engine::Message& m) { OnGoToLink(m); }, this);
}

void CanvasCrossPromo::onDisable() {
    engine::MessageDispatcher::get().removeListeners(this);
}

void CanvasCrossPromo::start() {
    if (engine::GameObject* panel = CrossPromoCanvas.get()) panel->setActive(false);
    // The pictures, the left-out marks and the byte count describe one state and are reset
    // together: settledCount() and the budget check would be wrong if one of them kept old values.
    UIObj_.fill(nullptr);
    AppName_.fill({});
    leftOut_.fill(false);
    pictureBytes_ = 0;
    if (engine::GameObject* button = btnReady.get()) button->setActive(false);
    IsReady = false;
    // File names are appended to this path as it stands, so it must end with a separator.
    saveImage_ = engine::DataFolder::path();
    startRoutine(OnCheckUpdate(), "OnCheckUpdate");
}

// `out` refers to a variable of the calling routine, which must await this one so that the
// variable stays alive. A complete answer that does not parse counts as a failed try, just like a
// network error.
engine::Routine CanvasCrossPromo::fetchCatalogue(std::optional<std::string>& out) {
    out.reset();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (attempt > 0) co_await engine::WaitSeconds{retryDelaySeconds(attempt - 1)};
        auto request = get(url, CrossPromoCatalogue::kMaxBytes);
        co_await request->wait();
        // The parsed result is dropped and the text handed on, because the callers also write the
        // text to the cache file.
        if (succeeded(*request) && CrossPromoCatalogue::parse(request->text())) {
            out = request->text();
            co_return;
        }
        engine::Log::write(
            "CanvasCrossPromo: catalogue " + url + " failed: " +
            (request->error().empty() ? std::string("not a catalogue") : request->error()));
    }
    engine::Log::write("CanvasCrossPromo: giving up on the catalogue until the next start");
}

engine::Routine CanvasCrossPromo::OnCheckUpdate() {
    if (url.empty()) {
        engine::Log::write("CanvasCrossPromo: no catalogue address; the panel stays off");
        co_return;
    }
    std::optional<std::string> body;
    co_await fetchCatalogue(body);
    if (!body) co_return;
    // The result can be used unchecked, since fetchCatalogue only returns text that has already
    // parsed.
    jsonVersion_ = CrossPromoCatalogue::parse(*body)->version();
    const std::string stored = engine::Preferences::getString(shell::prefs::kJsonVersion, "");
    if (stored != jsonVersion_) {
        JsonString_ = *body;
        // The version is stored only once the file holding it is in place.
        if (writeFile(saveImage_ + std::string(kCatalogueFile), *body)) {
            // If the write fails the old version stays stored, so the next start sees a difference
            // and tries again.
            engine::Preferences::setString(shell::prefs::kJsonVersion, jsonVersion_);
        }
    }
    co_await OnStart();
}

// Prefers the cached file, which OnCheckUpdate has just brought up to date if needed. A missing or
// damaged file costs a second fetch, even when the stored version matches.
engine::Routine CanvasCrossPromo::OnStart() {
    const std::string path = saveImage_ + std::string(kCatalogueFile);
    if (std::optional<std::string> cached = readFile(path, CrossPromoCatalogue::kMaxBytes)) {
        if (useCatalogue(std::move(*cached))) {
            OnDoneDownloadJson();
            co_return;
        }
        engine::Log::write("CanvasCrossPromo: the cached catalogue is damaged; fetching it again");
    }
    std::optional<std::string> body;
    co_await fetchCatalogue(body);
    if (!body) co_return;
    // Written before the text is moved away below. A failed write is only logged, as the catalogue
    // is still usable from memory.
    writeFile(path, *body);
    if (useCatalogue(std::move(*body))) OnDoneDownloadJson();
}

// Nothing changes unless the text parses, so the text, the version and the parsed catalogue belong
// together after either result.
bool CanvasCrossPromo::useCatalogue(std::string text) {
    std::optional<CrossPromoCatalogue> catalogue = CrossPromoCatalogue::parse(text);
    if (!catalogue) return false;
    JsonString_ = std::move(text);
    jsonVersion_ = catalogue->version();
    itemData_ = std::move(catalogue);
    return true;
}

// Call only after useCatalogue has succeeded, since itemData_ is used unchecked. Without an entry
// for this app no picture is loaded and the panel never becomes ready. With an entry that says
// off, the pictures still load but btnReady stays hidden.
void CanvasCrossPromo::OnDoneDownloadJson() {
    const std::optional<bool> on = itemData_->isOn(AppID);
    if (!on) {
        engine::Log::write("CanvasCrossPromo: the catalogue has no \"crosspromoOn\" for " + AppID);
        return;
    }
    canBtnShow = *on;
    for (int s = 0; s < CrossPromoCatalogue::kSlotCount; ++s) {
        // The second argument is one above the slot and btn takes the one off again, so slot 4
        // runs as btn(4, 5) and reads both name and address at index 4.
        startRoutine(btn(s, s + 1), "btn");
    }
}

// An unreadable or undecodable file gives an empty result, and btn then downloads the picture and
// writes the file anew.
std::optional<engine::RgbaImage> CanvasCrossPromo::loadCachedPicture(
    const std::string& path) const {
    const std::optional<std::string> bytes = readFile(path, kMaxImageBytes);
    if (!bytes) return std::nullopt;
    engine::ImageDecodeResult decoded =
        engine::ImageDecoder::decode(*bytes, kMaxImageSide, kMaxImageSide);
    if (!decoded.ok()) {
        engine::Log::write("CanvasCrossPromo: cached picture " + path + " unusable (" +
                           decoded.error + "); downloading it again");
        return std::nullopt;
    }
    return std::move(*decoded.image);
}

void CanvasCrossPromo::keepPicture(int slot, engine::RgbaImage image) {
    const auto index = static_cast<std::size_t>(slot);
    const std::size_t bytes = image.rgba.size();
    // pictureBytes_ never passes the budget, so the subtraction cannot wrap. Two 1280 x 1280
    // pictures take 13107200 of 16777216 bytes; a third needs 6553600 and is left out, while a
    // later one of up to 3670016 still fits. Which pictures are left out thus depends on the order
    // in which they arrive.
    if (bytes > kPictureBudgetBytes - pictureBytes_) {
        leftOut_.at(index) = true;
        engine::Log::write("CanvasCrossPromo: picture " + AppName_.at(index) + " (" +
                           std::to_string(image.width) + " x " + std::to_string(image.height) +
                           ") left out: the panel's pictures would take more than " +
                           std::to_string(kPictureBudgetBytes / (1024 * 1024)) + " MiB");
        return;
    }
    pictureBytes_ += bytes;
    UIObj_.at(index) = engine::Sprite::fromImage(
        std::string(CrossPromoCatalogue::slotNameKey(slot)), std::move(image));
}

// Settles one slot, from the cache if possible. A slot without a name or address, or one whose
// tries all fail, ends unsettled and keeps the panel from becoming ready.
engine::Routine CanvasCrossPromo::btn(int num, int numUI) {
    if (num < 0 || num >= CrossPromoCatalogue::kSlotCount || !itemData_) co_return;
    const std::optional<std::string> name = itemData_->slotName(AppID, num);
    if (!name) co_return;
    AppName_.at(static_cast<std::size_t>(num)) = *name;
    // The version is part of the name, so a new catalogue version misses the old files and
    // downloads its pictures again.
    const std::string path =
        saveImage_ + CrossPromoCatalogue::cacheFileName(AppID, *name, jsonVersion_);
    if (std::optional<engine::RgbaImage> cached = loadCachedPicture(path)) {
        keepPicture(num, std::move(*cached));
        co_return;
    }
    const std::optional<std::string> address = itemData_->downloadUrl(AppID, numUI - 1);
    if (!address) co_return;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (attempt > 0) co_await engine::WaitSeconds{retryDelaySeconds(attempt - 1)};
        auto request = get(*address, kMaxImageBytes);
        co_await request->wait();
        // Holds the request's error for the log line below, replaced by the decoder's error when
        // the download succeeded but the picture is unusable.
        std::string why = request->error();
        if (succeeded(*request)) {
            engine::ImageDecodeResult decoded =
                engine::ImageDecoder::decode(request->text(), kMaxImageSide, kMaxImageSide);
            if (decoded.ok()) {
                std::string error;
                // Encoding and writing come before keepPicture, which takes the image over. If
                // either fails, the picture is still used for this run and downloaded again at the
                // next start.
                if (std::optional<std::string> png =
                        engine::PngEncoder::encode(*decoded.image, error)) {
                    writeFile(path, *png);
                } else {
                    engine::Log::write("CanvasCrossPromo: cannot cache " + path + ": " + error);
                }
                keepPicture(num, std::move(*decoded.image));
                co_return;
            }
            why = decoded.error;
        }
        engine::Log::write(why + " " + AppID + " " + *address);
    }
    engine::Log::write("CanvasCrossPromo: giving up on " + *address + " until the next start");
}

void CanvasCrossPromo::update() {
    // Runs once per load: fill() sets showing_, which stays set when the panel closes, so
    // reopening does not fill again. A panel opened before everything has settled is filled on the
    // update after IsReady is set.
    if (IsReady && !showing_ && showBtn) fill();
    if (!IsReady && settledCount() == CrossPromoCatalogue::kSlotCount) {
        showing_ = false;
        IsReady = true;
        if (OnGplay && canBtnShow) {
            if (engine::GameObject* button = btnReady.get()) button->setActive(true);
        }
    }
}

engine::UiImage* CanvasCrossPromo::elementFor(int slot) const {
    switch (slot) {
        case 0:
            return Background.get();
        case 1:
            return Header.get();
        case 2:
            return closebtn.get();
        case 3:
            return MainHeadline.get();
        case 4:
            return MainDownLoadBtn.get();
        case 5:
            return WhiteLine.get();
        case 6:
            return WhiteLineText.get();
        default:
            break;
    }
    // From slot 7 on, backgrounds and icons alternate: 7 is Iconbg 0, 8 is Icon 0, 9 is Iconbg 1,
    // and 30 is Icon 11. Negative slots also arrive here through the default case and give null.
    if (slot < 7 || slot >= CrossPromoCatalogue::kSlotCount) return nullptr;
    const auto tile = static_cast<std::size_t>((slot - 7) / 2);
    return (slot % 2 == 1) ? Iconbg.at(tile).get() : Icon.at(tile).get();
}

void CanvasCrossPromo::fill() {
    for (int s = 0; s < CrossPromoCatalogue::kSlotCount; ++s) {
        if (engine::UiImage* element = elementFor(s)) {
            // A slot left out of the budget passes a null sprite.
            element->setSprite(UIObj_.at(static_cast<std::size_t>(s)));
        }
    }
    for (int j = 0; j < CrossPromoCatalogue::kTileCount; ++j) {
        engine::UiText* label = IconName.at(static_cast<std::size_t>(j)).get();
        if (!label) continue;
        const int slot = CrossPromoCatalogue::tileIconSlot(j);
        // Back to full size before measuring, because an earlier fill may have shrunk the font.
        label->setFontSize(kNameFontSize);
        label->setText(shownName(AppName_.at(static_cast<std::size_t>(slot))));
        // A long name gets a smaller font, and one still too long is cut short, so that it
        // stays on its tile.
        if (label->width() > kNameWidth) {
            // The font shrinks in proportion to the excess: a label 200 wide gets about 16, while
            // one 292 wide would need 11 and gets the minimum of 12, leaving the rest to the loop
            // below.
            label->setFontSize(
                std::max(kMinNameFontSize, kNameFontSize * kNameWidth / label->width()));
        }
        std::string name = label->text();
        // `name` stays without the ellipsis, so each round removes a real character and adds one
        // ellipsis. The loop also ends when the name is empty, even if the ellipsis alone is too
        // wide.
        while (label->width() > kNameWidth && !name.empty()) {
            // Drops the last whole UTF-8 character: its continuation bytes, then its lead byte.
            while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) {
                name.pop_back();
            }
            if (!name.empty()) name.pop_back();
            label->setText(name + "\u2026");
        }
    }
    showing_ = true;
}

// Only opens the panel and sets the flag; the next update() puts the pictures in if they are
// ready.
void CanvasCrossPromo::startShowing() {
    showBtn = true;
    if (engine::GameObject* panel = CrossPromoCanvas.get()) panel->setActive(true);
}

void CanvasCrossPromo::OnDestroyClose() {
    showBtn = false;
    if (engine::GameObject* panel = CrossPromoCanvas.get()) panel->setActive(false);
}

void CanvasCrossPromo::pressBtnLink(int n) {
    const std::optional<std::string> link =
        itemData_ ? itemData_->storeLink(AppID, n) : std::nullopt;
    if (!link) {
        engine::Log::write("CanvasCrossPromo: promotion " + std::to_string(n) + " has no link");
        return;
    }
    // Kept until the gate answers, and replaced by each later tap that has a link, so an answer
    // opens the latest one.
    linktogo_ = *link;
    engine::Log::write(linktogo_);
    if (!CrossPromoCatalogue::isStoreLink(linktogo_)) {
        // Asking a grown-up for a link that can never open would only puzzle them.
        engine::Log::write("CanvasCrossPromo: not a web link; nothing to open");
        return;
    }
    engine::MessageDispatcher::get().send("PARENTGATE", std::string("CROSSPROMO"), &gameObject());
}

void CanvasCrossPromo::OnGoToLink(const engine::Message& message) {
    // Only the parent gate's answer opens a link.
    engine::GameObject* sender = message.sender.get();
    if (!sender || !sender->getComponent<shell::ParentLock>()) {
        engine::Log::write("CanvasCrossPromo: \"OnGoToLink\" not from the parent gate; ignored");
        return;
    }
    // Checked again because pressBtnLink stores a link before testing it, so a rejected one may
    // still be held here.
    if (!CrossPromoCatalogue::isStoreLink(linktogo_)) return;
    engine::LinkOpener::open(linktogo_);
}

std::optional<std::string> CanvasCrossPromo::getItem(std::string_view name,
                                                     std::string_view type) const {
    if (!itemData_) return std::nullopt;
    return itemData_->getItem(name, type);
}

engine::SpritePtr CanvasCrossPromo::picture(int slot) const {
    if (slot < 0 || slot >= CrossPromoCatalogue::kSlotCount) return nullptr;
    return UIObj_.at(static_cast<std::size_t>(slot));
}

// keepPicture either stores a picture or marks the slot as left out, so the two counts do not
// overlap: 29 pictures and 2 left out make 31. Both counts stop at kSlotCount because the arrays
// have one element more than there are slots.
int CanvasCrossPromo::settledCount() const {
    return pictureCount() +
           static_cast<int>(std::count(leftOut_.begin(),
                                       leftOut_.begin() + CrossPromoCatalogue::kSlotCount, true));
}

int CanvasCrossPromo::pictureCount() const {
    return static_cast<int>(std::count_if(UIObj_.begin(),
                                          UIObj_.begin() + CrossPromoCatalogue::kSlotCount,
                                          [](const engine::SpritePtr& p) { return p != nullptr; }));
}

}  // namespace ads
