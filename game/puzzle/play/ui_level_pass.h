#pragma once
// The level-pass screen: a fixed coin reward for a rewarded video, the next level behind the
// level's interstitial, the home screen, the VIP offer and a restart. Its parts are found by
// their paths in the screen's template.
#include <cstdint>

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UILevelPass : public UIBase {
 public:
  engine::Ref<engine::Button> btnNoAds;
  engine::Ref<engine::Image> imgCD;
  engine::Ref<engine::Text> txtBrainPower;
  engine::Ref<engine::Button> btnBrainpower;
  engine::Ref<engine::Text> txtBrainpower;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> imgCorrection;
  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::Button> btnAd;
  engine::Ref<engine::Image> imgBrain;
  engine::Ref<engine::Text> txtAd;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Text> txtNext;
  engine::Ref<engine::Image> imgAd;
  engine::Ref<engine::Button> btnRestart;
  engine::Ref<engine::Transform> trsLeft, trsRight;
  engine::Ref<engine::ParticleSystem> FireSpray;

  double lvId = 0;
  int brainPower = 75;
  int64_t lastInterInterstitialAdTime = 0;
  float cdTime = 5;
  float singleSecond = 1;
  // The parts are declared so that scripts and templates can name them; the screen finds them
  // by path.
  ENGINE_FIELDS_WITH_BASE(UILevelPass, UIBase, btnNoAds, imgCD, txtBrainPower, btnBrainpower, txtBrainpower,
                          btnHome, txtTitle, imgCorrection, txtTips, btnAd, imgBrain, txtAd, btnNext, txtNext,
                          imgAd, btnRestart, trsLeft, trsRight, FireSpray, brainPower, cdTime, singleSecond)

  void OnAwake() override;     // finds the parts by their paths
  void OnEnableUI() override;  // each showing
  void OnDestoryUI() override {}
  void Start() override;

  void BtnNext();
  void CloseStep();
  // The reward video's grant: the coins are saved at once.
  void GrantReward();
};
