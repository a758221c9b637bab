/*
 * Runs the screen that follows a passed level. OnAwake looks up the template's parts, Start wires
 * the buttons, and each showing refreshes the texts and records the current level in lvId. The
 * next button then leads through the interstitial gate to CloseStep, which moves the game on,
 * while the ad button leads through the rewarded gate to GrantReward, which adds and saves the
 * coins. Both callbacks are bound to the screen through WhileAlive.
 */
#include "game/puzzle/play/ui_level_pass.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/screen_buttons.h"
#include "game/core/tool.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/ad_gates.h"
#include "game/tables/level_config.h"

ENGINE_REGISTER_COMPONENT(UILevelPass);

namespace {

// A path that is not in the template gives an empty Ref, so code that touches a part directly
// tests its Ref first.
template <class T>
engine::Ref<T> Part(engine::Transform& root, std::string_view path) {
  engine::Transform* t = root.Find(path);
  return t ? engine::Ref<T>(t->gameObject().GetComponent<T>()) : engine::Ref<T>();
}

engine::Ref<engine::Transform> PartTransform(engine::Transform& root, std::string_view path) {
  return engine::Ref<engine::Transform>(root.Find(path));
}

}  // namespace

void UILevelPass::OnAwake() {
  engine::Transform& root = transform();
  btnNoAds = Part<engine::Button>(root, "btnNoAds");
  imgCD = Part<engine::Image>(root, "btnNoAds/imgCD");
  // This name differs from txtBrainpower only in the case of one letter. This one sits under
  // btnNoAds; the other, under btnBrainpower, shows the coin balance.
  txtBrainPower = Part<engine::Text>(root, "btnNoAds/txtBrainPower");
  btnBrainpower = Part<engine::Button>(root, "btnBrainpower");
  txtBrainpower = Part<engine::Text>(root, "btnBrainpower/txtBrainpower");
  btnHome = Part<engine::Button>(root, "btnHome");
  txtTitle = Part<engine::Text>(root, "Content/BG/bgTitle/txtTitle");
  imgCorrection = Part<engine::Image>(root, "Content/BG/imgCorrection");
  txtTips = Part<engine::Text>(root, "Content/BG/txtTips");
  btnAd = Part<engine::Button>(root, "Content/BG/btnAd");
  imgBrain = Part<engine::Image>(root, "Content/BG/btnAd/imgBrain");
  txtAd = Part<engine::Text>(root, "Content/BG/btnAd/txtAd");
  btnNext = Part<engine::Button>(root, "Content/BG/btnNext");
  txtNext = Part<engine::Text>(root, "Content/BG/btnNext/txtNext");
  imgAd = Part<engine::Image>(root, "Content/BG/btnNext/imgAd");
  btnRestart = Part<engine::Button>(root, "Content/BG/btnRestart");
  trsLeft = PartTransform(root, "Content/BG/trsLeft");
  trsRight = PartTransform(root, "Content/BG/trsRight");
  FireSpray = Part<engine::ParticleSystem>(root, "FireSpray");
  lastInterInterstitialAdTime = Tool::GetDateTimeNow();
}

void UILevelPass::OnEnableUI() {
  cdTime = 5;
  AudioMgr::Play(MusicAudio::Applause);
  if (imgAd) imgAd->gameObject().SetActive(false);
  if (FireSpray) {
    FireSpray->gameObject().SetActive(true);
    FireSpray->Play();
  }
  // Fixes the passed level for this showing. The ad site and the last-level test in CloseStep both
  // use this copy, not DataMgr::curLevel.
  lvId = DataMgr::curLevel;
  if (btnNoAds) btnNoAds->gameObject().SetActive(!DataMgr::playerData.isVip);
  // Built from brainPower, the amount GrantReward adds, so label and grant agree: the default 75
  // reads "+75".
  if (txtAd) txtAd->text = "+" + engine::ToText(brainPower);
  if (txtBrainpower) txtBrainpower->text = engine::ToText(DataMgr::playerData.coin);
  if (txtTips) txtTips->text = "";
}

void UILevelPass::Start() {
  using screen_buttons::OnClick;
  using screen_buttons::WhileAlive;
  OnClick(btnNext, this, &UILevelPass::BtnNext);
  OnClick(btnAd, this, [](UILevelPass& s) {
    AdGates::Rewarded(AdSites::LevelPassReward, WhileAlive(&s, &UILevelPass::GrantReward));
  });
  auto openVip = [] { UIManager::Instance()->OpenUI(UIName::UIVip, nullptr, true); };
  OnClick(btnNoAds, openVip);
  OnClick(btnBrainpower, openVip);
  OnClick(btnHome, [] { UIManager::Instance()->OpenUI(UIName::UIStart, nullptr, false); });
  // Leaves curLevel alone, so the same level stays current.
  OnClick(btnRestart, [] { UIManager::Instance()->DestroyUI(UIName::UILevelPass); });
}

void UILevelPass::BtnNext() {
  auto close = screen_buttons::WhileAlive(this, &UILevelPass::CloseStep);
  // VIP players go straight to CloseStep and never reach the gate.
  if (DataMgr::playerData.isVip) return close();
  // The site leaves out levels 1 and below, and sends its ready event itself.
  AdGates::Interstitial(AdSites::LevelPassContinue(lvId), close);
}

void UILevelPass::CloseStep() {
  // With 20 levels in the table, passing 19 raises curLevel to 20; passing 20 opens the home
  // screen and leaves curLevel at 20.
  if (lvId < static_cast<double>(LevelConfig::list.Count()))
    DataMgr::curLevel += 1;
  else
    UIManager::Instance()->OpenUI(UIName::UIStart, nullptr, false);
  // Hides the screen on both paths, where the restart button destroys it.
  gameObject().SetActive(false);
}

void UILevelPass::GrantReward() {
  // The order matters: the balance changes first, so that both the save and the listeners of the
  // event, such as the in-level bar, read the new value. A balance of 100 becomes 175 with the
  // default reward.
  DataMgr::playerData.coin += brainPower;
  DataMgr::SavePlayerData();  // a watched video's reward is never lost to a crash
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  if (txtBrainpower) txtBrainpower->text = engine::ToText(DataMgr::playerData.coin);
}
