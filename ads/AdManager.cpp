/*
 * Decides when a full-screen advert is due, which network shows it, and how the game resumes after
 * it closes. Messages from the game feed two point counters; OnSceneOver hands over to OnCheckAds,
 * which draws a network and raises an event that an adapter on the same object carries out.
 * Closing comes back through the adapters' AdsClosed events into delayBackAudio. At start,
 * OnCheckUpdate obtains the configuration and leads to DelaySetup, by way of OnDoneLoadedJson when
 * a document was accepted. Only the instance that claimed the slot in awake attaches handlers or
 * starts the fetch.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ads/AdConfiguration.h"
#include "ads/AdmobController.h"
#include "ads/MusicAccess.h"
#include "ads/SuperAwesomeScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/web/HttpRequest.h"
#include "shell/GameDecider.h"
#include "shell/PreferenceKeys.h"
#include "shell/menus/SceneObjects.h"

namespace ads {
namespace {

// std::to_string gives a float six decimals; the trailing zeros go first, then a point left bare:
// 5.000000 becomes "5." and then "5", while 2.500000 becomes "2.5".
std::string fmt(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string flag(bool on) {
    return on ? "True" : "False";
}

// A weight as the draw counts it: a negative one is an empty band.
std::int64_t bandWidth(int weight) {
    return std::max<std::int64_t>(weight, 0);
}

}  // namespace

// Each event is a function-local static, built on first use, so an adapter can attach to it
// whether or not an AdManager is alive. The event outlives the components, so their handlers have
// to be detached by hand.
#define LG_AD_EVENT(Type, Name)          \
    AdManager::Type& AdManager::Name() { \
        static Type event;               \
        return event;                    \
    }
LG_AD_EVENT(AdController, InitAds)
LG_AD_EVENT(AdmobControllerDelegate, StartBanners)
LG_AD_EVENT(AdmobControllerDelegate, LoadAdmobInterstitual)
LG_AD_EVENT(AdmobControllerDelegate, ShowAdmobInterstitual)
LG_AD_EVENT(SADelegate, SuperAStartBanners)
LG_AD_EVENT(SADelegate, ShowSuperAInterstitual)
LG_AD_EVENT(SADelegate, ShowSuperAVideo)
LG_AD_EVENT(SADelegate, LoadSuperAVideo)
LG_AD_EVENT(SADelegate, LoadSuperAInterstitual)
#undef LG_AD_EVENT

engine::Ref<AdManager>& AdManager::instanceSlot() {
    static engine::Ref<AdManager> slot;
    return slot;
}

AdManager* AdManager::Instance() {
    return instanceSlot().get();
}

std::string AdManager::cacheFilePath() {
    return engine::DataFolder::path() + kCacheFileName;
}

void AdManager::awake() {
    // A second ad object removes itself, adapters included, before any of them is enabled.
    claimed_ = engine::claimSingleInstance(*this, instanceSlot());
}

void AdManager::onEnable() {
    if (!claimed_) return;
    // onDisable detaches by position, so the order of these entries, and of those in
    // messageListeners_ below, must match the indexes used there.
    eventHandlers_ = {
        AdmobController::InterstitualNotLoaded().attach([this] { AdmobInterstitualNotLoaded(); }),
        AdmobController::BannerNotLoaded().attach([this] { AdmobBannerNotLoaded(); }),
        AdmobController::AdsClosed().attach([this] { OnAdsWasClosed(); }),
        SuperAwesomeScript::AdsClosed().attach([this] { OnAdsWasClosed(); }),
    };
    auto& dispatcher = engine::MessageDispatcher::get();
    messageListeners_ = {
        dispatcher.listen<float>(
            std::string(shell::messages::kQuestionOver), [this](float p) { OnQuestionOver(p); },
            this),
        dispatcher.listen<float>(
            std::string(shell::messages::kSceneOver), [this](float p) { OnSceneOver(p); }, this),
        dispatcher.listen<bool>(
            std::string(shell::messages::kNetWorkCheck), [this](bool b) { OnNetWorkCheck(b); },
            this),
    };
}

void AdManager::onDisable() {
    if (!claimed_) return;
    AdmobController::InterstitualNotLoaded().detach(eventHandlers_[0]);
    AdmobController::BannerNotLoaded().detach(eventHandlers_[1]);
    AdmobController::AdsClosed().detach(eventHandlers_[2]);
    SuperAwesomeScript::AdsClosed().detach(eventHandlers_[3]);
    eventHandlers_ = {};
    // The world may already be gone when this runs, and its dispatcher with it. The adapters'
    // static events need no world and are detached regardless.
    if (auto* world = engine::World::currentOrNull()) {
        auto& dispatcher = world->system<engine::MessageDispatcher>();
        dispatcher.removeListener(shell::messages::kQuestionOver, messageListeners_[0]);
        dispatcher.removeListener(shell::messages::kSceneOver, messageListeners_[1]);
        dispatcher.removeListener(shell::messages::kNetWorkCheck, messageListeners_[2]);
    }
    messageListeners_ = {};
}

void AdManager::start() {
    if (!claimed_) return;
    instanceSlot() = refAs<AdManager>();
    startRoutine(OnCheckUpdate(), "OnCheckUpdate");
}

// --- points and the draw ------------------------------------------------------------------------

void AdManager::OnQuestionOver(float points) {
    adPoints_ += points;
    engine::Log::write("Ad points " + fmt(points) + ", total " + fmt(adPoints_));
    // With the threshold at 5, five questions of 1 point each mark an advert as due and the count
    // restarts from 0, any excess being dropped. Nothing is shown here; that waits for
    // OnSceneOver.
    if (adPoints_ >= static_cast<float>(numberOfActivitiesBetweenAds)) {
        adPoints_ = 0;
        isAdsReady = true;
    }
}

void AdManager::OnSceneOver(float points) {
    scenePoints_ += points;
    engine::Log::write("Scene points " + fmt(points));
    engine::Log::write("Scene points total " + fmt(scenePoints_));
    if (scenePoints_ >= static_cast<float>(numberOfScenesBetweenAds)) {
        isAdsReady = true;
        // The points are cleared only when an advert was shown. With a threshold of 3 and 1 point
        // a scene, a failed try leaves 3, so the next scene change makes 4 and tries again.
        if (OnCheckAds()) scenePoints_ = 0;
    }
}

void AdManager::OnNetWorkCheck(bool available) {
    IsNetworkAvail_ = available;
}

bool AdManager::OnCheckAds() {
    // The upper end is excluded, so draws run from 1 to 99. The number is drawn before the network
    // check, so randomAd() can change even on a call that shows nothing.
    randomAd_ = random_ ? random_(1, 100) : engine::Random::range(1, 100);
    if (!IsNetworkAvail_ || !isAdsReady) return false;

    // The tops are running sums. Weights of 50, 25 and 25 give 50, 75 and 100: draws 1 to 50 go to
    // Admob, 51 to 75 to the kid-safe interstitial and 76 to 99 to the kid-safe video. A weight of
    // 0 or less adds nothing to the sum, so no draw lands in its band.
    const std::int64_t admobTop = bandWidth(AdmobWeight);
    const std::int64_t interstitialTop = admobTop + bandWidth(SuperAIntertitialWeight);
    const std::int64_t videoTop = interstitialTop + bandWidth(SuperAVideoWeight);
    const std::int64_t draw = randomAd_;
    auto* admob = gameObject().getComponent<AdmobController>();
    auto* superA = gameObject().getComponent<SuperAwesomeScript>();
    // An advert that can be shown: the counts start again, the banner makes way.
    auto show = [this](auto& showEvent) {
        adPoints_ = 0;
        isAdsReady = false;
        showEvent.raise();
        hideBanner();
        return true;
    };

    if (draw <= admobTop) {
        engine::Log::write("Going Admob Ads");
        if (!admob || !admob->admobInterstitualReceived) {
            LoadAdmobInterstitual().raise();
            return false;
        }
        return show(ShowAdmobInterstitual());
    }
    // The two kid-safe bands cross on purpose: the kid-safe adapter keeps one flag, canShowAds,
    // for both of its kinds, so with nothing loaded the interstitial band asks for a video and
    // the video band for an interstitial; either kind, once loaded, sets the flag both read.
    if (draw <= interstitialTop) {
        engine::Log::write("Going SA Ads Interstitial");
        if (!superA || !superA->canShowAds) {
            SAVideoAdsNotLoaded();
            return false;
        }
        return show(ShowSuperAInterstitual());
    }
    if (draw <= videoTop) {
        engine::Log::write("Going SA Ads Video");
        if (!superA || !superA->canShowAds) {
            SAInterstitualAdsNotLoaded();
            return false;
        }
        return show(ShowSuperAVideo());
    }
    // Reached when the draw lies above the sum of the weights: with 20, 20 and 20, from 61 up. The
    // adapter then shows what it has, or starts a load and raises InterstitualNotLoaded, which
    // AdmobInterstitualNotLoaded turns into a kid-safe attempt. The outcome is not known here, so
    // the caller gets false and keeps its scene points.
    ShowAdmobInterstitual().raise();
    return false;
}

void AdManager::hideBanner() {
    // admobBanner is tested first, as in OnGobackBanner and DelaySetup, so with both switches on
    // it is the general network's banner that is handled.
    if (admobBanner) {
        if (auto* admob = gameObject().getComponent<AdmobController>()) admob->OnTempHideBanner();
    } else if (saBanner) {
        if (auto* superA = gameObject().getComponent<SuperAwesomeScript>())
            superA->OnTEmpHideBannerAds();
    }
}

void AdManager::OnGobackBanner() {
    if (admobBanner) {
        if (auto* admob = gameObject().getComponent<AdmobController>()) admob->OnTempShowBanner();
    } else if (saBanner) {
        if (auto* superA = gameObject().getComponent<SuperAwesomeScript>())
            superA->OnTEmpShowBannerAds();
    }
}

void AdManager::AdmobBannerNotLoaded() {
    SuperAStartBanners().raise();
}

void AdManager::AdmobInterstitualNotLoaded() {
    // Runs when the Admob adapter was asked to show with nothing loaded. handlerCount tells
    // whether somebody listens, not whether an advert is ready; the interstitial is tried only if
    // nobody listens for the video.
    if (ShowSuperAVideo().handlerCount() > 0) {
        ShowSuperAVideo().raise();
    } else if (ShowSuperAInterstitual().handlerCount() > 0) {
        ShowSuperAInterstitual().raise();
    }
}

void AdManager::SAVideoAdsNotLoaded() {
    LoadSuperAVideo().raise();
}

void AdManager::SAInterstitualAdsNotLoaded() {
    LoadSuperAInterstitual().raise();
}

void AdManager::loadAllInterstituals() {
    LoadAdmobInterstitual().raise();
}

// --- after a full-screen advert -----------------------------------------------------------------

void AdManager::OnAdsWasClosed() {
    engine::Log::write("Ads Closed");
    isAdsReady = false;
    startRoutine(delayBackAudio(), "delayBackAudio");
}

engine::Routine AdManager::delayBackAudio() {
    co_await engine::WaitSeconds{kResumeDelaySeconds};
    // Each step stands alone: a missing service skips only its own step.
    MusicAccess::playIfOn();
    if (engine::GameObject* manager = engine::World::current().find(shell::objects::kGameManager)) {
        if (auto* decider = manager->getComponent<shell::GameDecider>()) {
            engine::Log::write("Reset Game");
            decider->decideWhichGame();
        } else {
            engine::Log::write("\"GameManager\" has no GameDecider");
        }
    }
    // Cleared again although showing may have reset the ad points already, so that points earned
    // while the advert was up do not count toward the next one.
    adPoints_ = 0;
    scenePoints_ = 0;
    OnGobackBanner();
}

// --- the remote configuration --------------------------------------------------------------------

std::shared_ptr<engine::HttpRequest> AdManager::fetch() {
    if (url.empty()) return nullptr;
    auto request = engine::HttpRequest::create(url);
    request->setMaxBodyBytes(AdConfiguration::kMaxBytes);
    request->send();
    return request;
}

bool AdManager::succeeded(const engine::HttpRequest& request) {
    return request.progress() >= 1.0f && request.error().empty();
}

bool AdManager::takeDocument(const std::string& text, const char* from) {
    std::string error;
    std::optional<AdConfiguration> config;
    if (text.size() > AdConfiguration::kMaxBytes) {
        error = "document too large";
    } else {
        engine::JsonParseResult parsed = engine::JsonNode::parse(text);
        error = parsed.error;
        if (parsed.ok()) config = AdConfiguration::fromTree(parsed.root, error);
        // itemData is replaced only after fromTree has accepted the tree, so a refused document
        // leaves the previous one in place.
        if (config) itemData = parsed.root;
    }
    if (!config) {
        engine::Log::write(std::string("Ads configuration ") + from + " refused: " + error);
        return false;
    }
    return true;
}

bool AdManager::writeCache(const std::string& body) {
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
    if (engine::AtomicFile::write(cacheFilePath(), std::span(bytes, body.size()), error))
        return true;
    engine::Log::write("Ads configuration not cached: " + error);
    return false;
}

engine::Routine AdManager::OnCheckUpdate() {
    request_ = fetch();
    if (!request_) {
        engine::Log::write("Ads configuration: no address set");
        startRoutine(DelaySetup(), "DelaySetup");
        co_return;
    }
    co_await request_->wait();
    // The member keeps the request alive during the wait. Moving it out afterwards leaves the
    // member free for the second fetch that OnStartJson may make.
    const std::shared_ptr<engine::HttpRequest> request = std::move(request_);
    if (!succeeded(*request)) {
        engine::Log::write("Ads configuration not fetched: " + request->error());
        startRoutine(DelaySetup(), "DelaySetup");
        co_return;
    }
    engine::Log::write("good");
    const std::string body = request->text();
    std::string error;
    const std::optional<AdConfiguration> fetched = AdConfiguration::read(body, error);
    if (!fetched) {
        // The values set on the object stay, and so do the cache file and its version.
        engine::Log::write("Ads configuration fetched refused: " + error);
        startRoutine(DelaySetup(), "DelaySetup");
        co_return;
    }
    jsonVersion = fetched->update;
    // A matching version skips the write and leaves OnStartJson to read the existing cache file.
    // With "6" stored, a fetched "7" rewrites the file; with "7" stored it does not.
    if (engine::Preferences::getString(shell::prefs::kJsonVersion, "") != jsonVersion) {
        JsonString = body;
        // The file first: a new version is stored only once its document is in place.
        if (!writeCache(body)) {
            takeDocument(body, "fetched");
            OnDoneLoadedJson();
            co_return;
        }
        engine::Preferences::setString(shell::prefs::kJsonVersion, jsonVersion);
    }
    startRoutine(OnStartJson(), "OnStartJson");
}

engine::Routine AdManager::OnStartJson() {
    std::vector<std::uint8_t> bytes;
    std::string error;
    const auto status =
        engine::AtomicFile::read(cacheFilePath(), AdConfiguration::kMaxBytes, bytes, error);
    // Only a missing file leads to another fetch. One that exists but cannot be read, or is
    // refused, goes to DelaySetup with the values already set on the object.
    if (status != engine::AtomicFile::ReadStatus::Missing) {
        if (status == engine::AtomicFile::ReadStatus::Ok) {
            JsonString.assign(bytes.begin(), bytes.end());
            if (takeDocument(JsonString, "cached")) {
                OnDoneLoadedJson();
                co_return;
            }
        } else {
            engine::Log::write("Ads configuration cache unreadable: " + error);
        }
        startRoutine(DelaySetup(), "DelaySetup");
        co_return;
    }
    // Reached when the version matched but the cache file is gone, so the document is fetched a
    // second time. The version is not stored here because OnCheckUpdate found or put it in the
    // preferences already.
    request_ = fetch();
    if (!request_) co_return;
    co_await request_->wait();
    const std::shared_ptr<engine::HttpRequest> request = std::move(request_);
    if (!succeeded(*request)) {
        engine::Log::write("Ads configuration not fetched: " + request->error());
        startRoutine(DelaySetup(), "DelaySetup");
        co_return;
    }
    JsonString = request->text();
    if (!takeDocument(JsonString, "fetched")) {
        startRoutine(DelaySetup(), "DelaySetup");
        co_return;
    }
    // The result is not needed: the document is applied from itemData either way, and a file that
    // is still missing at the next start leads back to this fetch.
    writeCache(JsonString);
    OnDoneLoadedJson();
}

void AdManager::OnDoneLoadedJson() {
    std::string error;
    // itemData holds a document that passed its check; it is checked again all the same.
    const std::optional<AdConfiguration> config = AdConfiguration::fromTree(itemData, error);
    if (!config) {
        engine::Log::write("Ads configuration refused: " + error);
        startRoutine(DelaySetup(), "DelaySetup");
        return;
    }
    AdmobWeight = config->admob;
    SuperAVideoWeight = config->saVideo;
    SuperAIntertitialWeight = config->saIntertitial;
    admobBanner = config->admobBanner;
    saBanner = config->saBanner;
    // A document with both banners off does not remove the banner; the general network's is used
    // instead.
    if (!admobBanner && !saBanner) admobBanner = true;
    startRoutine(DelaySetup(), "DelaySetup");
    engine::Log::write("admobBanner " + flag(admobBanner) + ", saBanner " + flag(saBanner));
    engine::Log::write("AdmobWeight " + std::to_string(AdmobWeight) + ", SuperAVideoWeight " +
                       std::to_string(SuperAVideoWeight) + ", SuperAIntertitialWeight " +
                       std::to_string(SuperAIntertitialWeight));
}

engine::Routine AdManager::DelaySetup() {
    co_await engine::WaitSeconds{kSetupDelaySeconds};
    if (admobBanner) {
        // StartBanners goes first so that the adapter's canStartBanner_ is already set when the
        // load begun by InitAds finishes and HandleBannerLoaded looks at it.
        StartBanners().raise();
        InitAds().raise();
    } else if (saBanner) {
        engine::Log::write("Admanager SA Start Banners");
        SuperAStartBanners().raise();
    }
    loadAllInterstituals();
}

}  // namespace ads
