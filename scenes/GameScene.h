#pragma once
// "GameScene": the question cycle. "GameManager" carries the scheduler, AnswerVars, the shared
// counters of the game families and one component of every game class registered with
// shell::GameRegistry; around it stand the camera, the game board, the mascot, the question
// line, the voice and effect channels, the home button and the long-lived services.
namespace scenes {

class GameScene {
  public:
    static constexpr const char* kName = "GameScene";

    // Registers the scene and the particle effect templates.
    static void registerScene();
};

}  // namespace scenes
