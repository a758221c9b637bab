/*
 * Handles four pop-ups that wire their buttons in Start and are destroyed by name through
 * UIManager. The rating dialog needs OnAwake to run before Start, because the first collects the
 * star buttons and the second attaches a handler to each. The chosen score is kept in num, which
 * GetStars writes and Rate reports. Rating and the props offer also change the player's data and
 * save it.
 */
#include "game/menus/ui_retention.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/ad_gates.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"

ENGINE_REGISTER_COMPONENT(UISurprisedCoin);
ENGINE_REGISTER_COMPONENT(UIRate);
ENGINE_REGISTER_COMPONENT(UIFeedback);
ENGINE_REGISTER_COMPONENT(UIProp);

using screen_buttons::OnClick;
using screen_buttons::WhileAlive;

// ---- coin surprise ----

void UISurprisedCoin::Start() {
  OnClick(btnClaim, this, [](UISurprisedCoin& s) {
    AdGates::Interstitial(AdSites::SurprisedClaim, WhileAlive(&s, &UISurprisedCoin::CloseUI));
  });
}

void UISurprisedCoin::CloseUI() {
  UIManager::Instance()->OpenUI(UIName::UIRate, nullptr, true);
  UIManager::Instance()->DestroyUI(UIName::UISurprisedCoin);
}

// ---- rating ----

void UIRate::OnAwake() {
  // Emptied first, so that a repeated awake does not list the stars twice.
  btnStars.clear();
  imgStars.clear();
  if (!trsBtnStarsGrid) return;
  for (engine::Transform* child : trsBtnStarsGrid->children()) {
    btnStars.emplace_back(child->gameObject().GetComponent<engine::Button>());
    // A button without a child still adds an empty entry, so imgStars[i] belongs to btnStars[i];
    // Show ignores an empty reference.
    engine::Image* star = nullptr;
    if (child->childCount() > 0) star = child->GetChild(0)->gameObject().GetComponent<engine::Image>();
    imgStars.emplace_back(star);
  }
}

void UIRate::Start() {
  for (size_t i = 0; i < btnStars.size(); ++i) {
    // Each handler captures its own copy: index 0 gives 1 star, index 4 gives 5.
    const int stars = static_cast<int>(i) + 1;
    OnClick(btnStars[i], this, [stars](UIRate& s) { s.GetStars(stars); });
  }
  OnClick(btnOk, this, &UIRate::Rate);
  OnClick(btnClose, this,
          [](UIRate& s) { AdGates::Interstitial(AdSites::RateClose, WhileAlive(&s, &UIRate::CloseUI)); });
}

void UIRate::GetStars(int index) {
  // With index 3, images 0, 1 and 2 show and the rest hide. Index 0 hides them all, disables OK
  // and resets the score, which is how OnEnableUI starts the dialog.
  for (size_t i = 0; i < imgStars.size(); ++i) screen_objects::Show(imgStars[i], static_cast<int>(i) < index);
  if (btnOk) btnOk->SetInteractable(index > 0);
  num = index;
}

void UIRate::Rate() {
  std::string name = SDKCustomEventName::Rate;
  // The event name must contain %l: without it find returns npos, and replace throws for a
  // position past the end. At level 12 the two characters become 12.
  name.replace(name.find("%l"), 2, engine::ToText(DataMgr::curLevel));
  QuarnelApp::CustomEvent(name, std::to_string(num));
  if (num == 5) {
    QuarnelApp::CustomEvent("RateFiveStar", DataMgr::chanel.Get());
    QuarnelApp::AppReview();
  } else {
    UIManager::Instance()->OpenUI(UIName::UIFeedback, nullptr, true);
  }
  // Set for any score, so a rating that led to the feedback dialog counts as reviewed too.
  DataMgr::playerData.isAppReviewed = true;
  DataMgr::SavePlayerData();
  UIManager::Instance()->DestroyUI(UIName::UIRate);
}

void UIRate::CloseUI() {
  UIManager::Instance()->DestroyUI(UIName::UIRate);
}

// ---- feedback ----

void UIFeedback::OnEnableUI() {
  // Text left from an earlier use is dropped, so it cannot be submitted again by accident.
  if (inputComment) inputComment->SetTextWithoutNotify("");
}

void UIFeedback::Start() {
  OnClick(btnClose, [] { UIManager::Instance()->DestroyUI(UIName::UIFeedback); });
  OnClick(btnSubmit, this, [](UIFeedback& s) {
    // The comment is read before the dialog is destroyed; an empty one is sent as well.
    QuarnelApp::CustomEvent("Feedback", s.inputComment ? s.inputComment->text() : "");
    UIManager::Instance()->DestroyUI(UIName::UIFeedback);
  });
}

// ---- props offer ----

void UIProp::Start() {
  OnClick(btnClaim, this, [](UIProp& s) {
    AdGates::Rewarded(AdSites::PropClaim, [prop = engine::Ref<UIProp>(&s)] {
      UIProp::GetProp();  // the earned prop is kept even if the offer is gone
      // Sent after GetProp has raised and saved the count, so that listeners reading the player
      // data find the new number.
      EventManager::DispatchEvent(EventName::OnPlayerDataChange);
      if (prop) prop->CloseThisPanel();
    });
  });
  OnClick(btnClose, this, [](UIProp& s) {
    AdGates::Interstitial(AdSites::PropClose, WhileAlive(&s, &UIProp::CloseThisPanel));
  });
}

void UIProp::InitData() {
  if (txtTips) txtTips->text = "Undo the previous operation";
}

void UIProp::GetProp() {
  DataMgr::playerData.probBackNum += 1;
  DataMgr::SavePlayerData();
}

void UIProp::CloseThisPanel() {
  UIManager::Instance()->DestroyUI(UIName::UIProp);
}
