#pragma once
// The general ad network's client, as the game's adapter drives it: one banner view and one
// interstitial, each made for an ad unit id, loaded with an ad request, and telling the game
// when they have loaded, failed to load (with the network's message) or closed.
//
// No such network exists for this desktop; the clients are stand-ins (AdNetworks). Every
// notification is raised on the main thread, from AdNotifications, and never after the view or
// interstitial that raises it has been destroyed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/message/Event.h"

namespace engine::ads {

// What a load asks the network for: extra key and value pairs (content rating and the like).
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;

    AdRequest& addExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    // The value of an extra; empty when the request has none of that key.
    std::string extra(const std::string& key) const {
        for (const auto& [k, v] : extras) {
            if (k == key) return v;
        }
        return {};
    }
};

enum class BannerSize { Smart };
enum class BannerPosition { Bottom };

class BannerView {
  public:
    virtual ~BannerView() = default;
    BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    virtual void load(const AdRequest& request) = 0;
    // Shows or hides the view; a view shown before its first load shows once it has loaded.
    virtual void show() = 0;
    virtual void hide() = 0;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    InterstitialAd() = default;
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    virtual void load(const AdRequest& request) = 0;
    // Shows the advert last loaded; does nothing when none is loaded.
    virtual void show() = 0;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> closed;
};

class GeneralAdNetwork {
  public:
    virtual ~GeneralAdNetwork() = default;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                                     BannerPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
};

}  // namespace engine::ads
