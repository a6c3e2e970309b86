#pragma once
// The drawing of the stand-in adverts: a labelled banner along the bottom edge and a full-screen
// advert with a close control. Both are UI overlay objects kept across scene loads, on top of
// everything else; the full-screen one takes every press, so nothing underneath is tapped while
// it shows. Main thread only.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine::ads {

class PlaceholderAdView {
  public:
    static constexpr const char* kBannerName = "AdPlaceholderBanner";
    static constexpr const char* kFullScreenName = "AdPlaceholderFullScreen";
    static constexpr const char* kCloseName = "AdPlaceholderClose";
    static constexpr float kBannerWidth = 320.0f;
    static constexpr float kBannerHeight = 50.0f;

    // `network` names the stand-in on the drawing ("general", "kid-safe").
    static Ref<GameObject> showBanner(const std::string& network);
    // `kind` names the advert ("interstitial", "video"). The close control removes the drawing
    // and then calls `onClose`.
    static Ref<GameObject> showFullScreen(const std::string& network, const std::string& kind,
                                          std::function<void()> onClose);
    // Removes a drawing made here; an empty reference is fine.
    static void remove(Ref<GameObject>& drawing);
};

}  // namespace engine::ads
