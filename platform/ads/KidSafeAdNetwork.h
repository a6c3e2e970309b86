#pragma once
// The kid-safe ad network's client: a banner (an instance per creation), and one interstitial
// and one video per application, all addressed by placement id. Each kind reports through one
// callback, which receives the placement id and an event code; installing a callback replaces
// the one installed before, and an empty callback removes it.
//
// No such network exists for this desktop; the clients are stand-ins (AdNetworks). Callbacks run
// on the main thread, from AdNotifications, and only the callback installed at the moment of
// delivery is called.
#include <functional>
#include <memory>

namespace engine::ads {

// The event codes of the kid-safe network's callbacks.
namespace KidSafeEvent {
inline constexpr int adLoaded = 0;
inline constexpr int adEmpty = 1;
inline constexpr int adFailedToLoad = 2;
inline constexpr int adAlreadyLoaded = 3;
inline constexpr int adShown = 4;
inline constexpr int adFailedToShow = 5;
inline constexpr int adClicked = 6;
inline constexpr int adEnded = 7;
inline constexpr int adClosed = 8;
}  // namespace KidSafeEvent

using KidSafeCallback = std::function<void(int placementId, int event)>;

class KidSafeBanner {
  public:
    virtual ~KidSafeBanner() = default;
    KidSafeBanner() = default;
    KidSafeBanner(const KidSafeBanner&) = delete;
    KidSafeBanner& operator=(const KidSafeBanner&) = delete;

    virtual void enableTestMode() = 0;
    virtual void setConfigurationProduction() = 0;
    virtual void setCallback(KidSafeCallback callback) = 0;
    virtual void load(int placementId) = 0;
    virtual bool hasAdAvailable() const = 0;
    // Shows the loaded advert; does nothing when none is loaded.
    virtual void play() = 0;
    virtual void close() = 0;
};

// The interstitial or the video.
class KidSafeFullScreenAd {
  public:
    virtual ~KidSafeFullScreenAd() = default;
    KidSafeFullScreenAd() = default;
    KidSafeFullScreenAd(const KidSafeFullScreenAd&) = delete;
    KidSafeFullScreenAd& operator=(const KidSafeFullScreenAd&) = delete;

    virtual void enableTestMode() = 0;
    virtual void setOrientationLandscape() = 0;
    // The video's close control.
    virtual void enableCloseButton() = 0;
    virtual void setCallback(KidSafeCallback callback) = 0;
    virtual void load(int placementId) = 0;
    // Shows the advert loaded for the placement; without one the callback hears adFailedToShow.
    virtual void play(int placementId) = 0;
};

class KidSafeAdNetwork {
  public:
    virtual ~KidSafeAdNetwork() = default;
    virtual std::unique_ptr<KidSafeBanner> createBanner() = 0;
    virtual KidSafeFullScreenAd& interstitial() = 0;
    virtual KidSafeFullScreenAd& video() = 0;
};

}  // namespace engine::ads
