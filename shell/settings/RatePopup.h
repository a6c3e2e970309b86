#pragma once
// The five-star rating panel. "RATEUSPOPUP" (heard while enabled) shows it and hides a parent
// gate that is asking; the stars mark a rating, and the rate control asks the gate for the
// feedback mail (one to three stars) or the store page (four or five). The panel must be an
// object other than this component's own: it is hidden at creation.
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace shell {

class RatePopup : public engine::Component {
  public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void OnShowRatePopup();
    void hideRatePopup();
    // Stars 0 (the first) to 4 (the fifth): fills the stars up to `numStar`. Any other number
    // leaves the pictures alone but is kept as the rating.
    void goRateStar(int numStar);
    void RateBtn();

    // Scene values.
    engine::Ref<engine::GameObject> RateUsPanel;
    std::array<engine::Ref<engine::GameObject>, 5> stars;
    std::shared_ptr<engine::Sprite> fillStar;
    std::shared_ptr<engine::Sprite> emptyStar;

    int rateNum = 0;
};

}  // namespace shell
