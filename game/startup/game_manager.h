#pragma once
// The scene component that starts the game and drives the main thread's share of cross-thread
// work: at start-up it loads the save, picks the language, applies the sound settings, starts
// the music, reports the opening and opens the home screen; each frame it drains the event
// bus's main-thread queues; when the application regains focus it checks the connection.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/puzzle/play/ui_game.h"

class GameManager : public engine::Component {
 public:
  inline static engine::Ref<GameManager> Instance;

  engine::Ref<UIGame> uiGame;  // the scene's level controller
  double StarTime = 0;
  float timeCD = 0;
  ENGINE_FIELDS(GameManager, uiGame)

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Runs when the application gets its focus back: the connectivity check.
  void OnFocusRegained();

 private:
  void RequestBanner();
  void LoadSave();
  void ReadLanguage();
  void ApplySoundSetting();
  void ApplyMusicSetting();
  void ReportOpenGame();
  void OpenHomeScreen();
};
