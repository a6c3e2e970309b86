#pragma once
// The names by which the parts of the game meet: the scene objects they look up by name and the
// message types they send and hear. Each is written here once; code uses the constant.
//
//   engine::world().find(shell::objects::kGameManager);
//   engine::MessageDispatcher::get().send(shell::messages::kQuestionOver, 1.0f, &gameObject());
#include <string_view>

namespace shell::objects {

// The game scene's object that carries GameDecider, AnswerVars, the shared counters of the
// game families and one component of every game class.
inline constexpr std::string_view kGameManager = "GameManager";
// The board picture of the game scene.
inline constexpr std::string_view kGameboard = "gameboard";
// The mascot, with the animation states below.
inline constexpr std::string_view kCharacterAvatar = "CharacterAvatarUI";
// The background music's object, found by name for its audio source.
inline constexpr std::string_view kMusicManager = "MusicManager";

// The mascot's animation states.
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";

}  // namespace shell::objects

namespace shell::messages {

// float: the ad points of a question that ended.
inline constexpr std::string_view kQuestionOver = "QUESTIONOVER";
// float: the scene points of a scene change.
inline constexpr std::string_view kSceneOver = "OnSceneOver";
// bool: the internet probe's result.
inline constexpr std::string_view kNetWorkCheck = "OnNetWorkCheck";
// string: the destination key of a link behind the parent gate.
inline constexpr std::string_view kParentGate = "PARENTGATE";
// string: the link key the gate answers with once passed.
inline constexpr std::string_view kParentGateReturn = "PARENTGATERETURN";
// int 0: the gate's panel shakes.
inline constexpr std::string_view kShakeParent = "OnShakeParent";
// int 0: the gate was passed for the cross-promotion panel.
inline constexpr std::string_view kGoToLink = "OnGoToLink";
// no payload: opens the rating panel.
inline constexpr std::string_view kRateUsPopup = "RATEUSPOPUP";
// int 0: the rating panel opened.
inline constexpr std::string_view kParentGateHide = "PARENTGATEHIDE";

}  // namespace shell::messages
