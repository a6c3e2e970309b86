#pragma once
// The cross-promotion panel: the maker's other apps, from a remote catalogue and its 31
// pictures (see CrossPromoCatalogue), cached in the app data folder.
//
// At start the panel checks the catalogue at `url`: a version (its "lastNetworkUpdate") other
// than the preference "jsonversion" rewrites "crosspromo.json" and the preference. The catalogue
// in use is then read from that file, and each image slot loads its picture from its cache file
// (AppID_name_vVERSION.png) or downloads it and caches it as PNG. Once all 31 pictures are
// present (or left out of the picture budget, below) the panel is ready, and `btnReady` is
// shown when the catalogue switches it on and `OnGplay` allows it. Nothing is shown while the
// catalogue cannot be fetched, even with a complete cache.
//
// Failures never loop: a failed catalogue fetch and a failed picture are tried again after a
// growing delay, a bounded number of times; a failed picture retries only its own slot. A
// picture that does not decode leaves its slot empty and is never cached.
//
// A tap on an app tile (`pressBtnLink`) keeps that app's store link and asks the parent gate
// with "CROSSPROMO"; the gate's "OnGoToLink" opens the link through the engine's link opener,
// only for http and https links. The panel is not kept across scene loads.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "ads/crosspromo/CrossPromoCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
struct Message;
}  // namespace engine

namespace ads {

class CanvasCrossPromo : public engine::Component {
  public:
    static constexpr std::string_view kCatalogueFile = "crosspromo.json";
    // Configuration keys: the catalogue address (empty: the panel stays off) and this app's
    // key in the catalogue.
    static constexpr std::string_view kUrlKey = "crosspromo.url";
    static constexpr std::string_view kAppIdKey = "crosspromo.appId";
    static constexpr std::string_view kDefaultAppId = "learninggame";

    // Downloads and decoded pictures are capped: a panel picture is at most the reference frame
    // with some room, a few hundred kilobytes as a file.
    static constexpr std::size_t kMaxImageBytes = 2u * 1024u * 1024u;
    static constexpr int kMaxImageSide = 1280;
    // The decoded pictures of one panel together stay within this budget (a 1280 x 1280
    // picture alone takes 6.25 MiB; the panel's own pictures take far less). A picture past it
    // is left out of its slot, logged once and still cached; the panel offers itself with the
    // pictures that fit, a slot left out counting as loaded.
    static constexpr std::size_t kPictureBudgetBytes = 16u * 1024u * 1024u;
    static constexpr float kTimeoutSeconds = 20.0f;
    // Retries: the first after kFirstRetrySeconds, each later one after twice the wait before,
    // at most kMaxRetrySeconds; after kMaxAttempts tries the load gives up until the scene
    // starts again.
    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kMaxRetrySeconds = 60.0f;
    static constexpr int kMaxAttempts = 6;
    // The wait before try number attempt + 1 (attempt counts from 0).
    static float retryDelaySeconds(int attempt);

    // The names of the tile labels are cut to this many characters.
    static constexpr std::size_t kMaxShownNameLength = 40;

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    // The button that opens the panel.
    void startShowing();
    // The panel's close button.
    void OnDestroyClose();
    // An app tile, with its promotion number n: keeps the store link and asks the parent gate.
    void pressBtnLink(int n);

    // The text form of the entry `type` of the catalogue member `name`; empty while no
    // catalogue is in use, when the member has no entries, or when it has no such entry.
    std::optional<std::string> getItem(std::string_view name, std::string_view type) const;

    // A slot's picture (0..30); null until loaded, and for a picture left out of the budget.
    engine::SpritePtr picture(int slot) const;
    int pictureCount() const;
    // The bytes the pictures kept take decoded.
    std::size_t pictureBytes() const { return pictureBytes_; }

    // Scene values.
    std::string url;
    std::string AppID;
    engine::Ref<engine::GameObject> CrossPromoCanvas;
    engine::Ref<engine::GameObject> btnReady;
    engine::Ref<engine::UiImage> Background, Header, closebtn, MainHeadline, MainDownLoadBtn,
        WhiteLine, WhiteLineText;
    std::array<engine::Ref<engine::UiImage>, CrossPromoCatalogue::kTileCount> Iconbg;
    std::array<engine::Ref<engine::UiImage>, CrossPromoCatalogue::kTileCount> Icon;
    std::array<engine::Ref<engine::UiText>, CrossPromoCatalogue::kTileCount> IconName;
    bool OnGplay = true;

    // State others may read.
    bool showBtn = false;
    bool IsReady = false;
    bool canBtnShow = false;

    const std::string& JsonString() const { return JsonString_; }
    const std::string& jsonVersion() const { return jsonVersion_; }
    const std::string& linktogo() const { return linktogo_; }
    bool showing() const { return showing_; }

  private:
    engine::Routine OnCheckUpdate();
    engine::Routine OnStart();
    void OnDoneDownloadJson();
    engine::Routine btn(int num, int numUI);
    void OnGoToLink(const engine::Message& message);

    // Fetches `url` (retrying failures with the growing delay) until it answers with a
    // catalogue; `out` is empty when every try failed.
    engine::Routine fetchCatalogue(std::optional<std::string>& out);
    bool useCatalogue(std::string text);
    void fill();
    engine::UiImage* elementFor(int slot) const;
    std::optional<engine::RgbaImage> loadCachedPicture(const std::string& path) const;
    // Puts a decoded picture in its slot if it fits the budget; else leaves the slot out.
    void keepPicture(int slot, engine::RgbaImage image);
    int settledCount() const;

    std::string JsonString_;
    std::optional<CrossPromoCatalogue> itemData_;
    std::array<engine::SpritePtr, CrossPromoCatalogue::kSlotCount + 1> UIObj_;
    std::array<std::string, CrossPromoCatalogue::kSlotCount + 1> AppName_;
    std::array<bool, CrossPromoCatalogue::kSlotCount + 1> leftOut_{};
    std::size_t pictureBytes_ = 0;
    bool showing_ = false;
    std::string jsonVersion_;
    std::string saveImage_;
    std::string linktogo_;
};

}  // namespace ads
