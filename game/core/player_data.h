#pragma once
// The one persistent player record. Its fields are stored in the save file in this order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A triple of floats (a sticker's position or scale).
struct AAA {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const AAA&) const = default;
};

// One sticker on a box lid: which image, where on the lid and how large.
struct BoxSpriteData {
  int spriteIndex = -1;
  AAA Pos;
  AAA SclaePos;
  bool operator==(const BoxSpriteData&) const = default;
};

struct PlayerData {
  std::string uid = "";  // account id
  std::string adid = "";
  std::string UserName = "";  // account name (login driver, payment orders)
  std::string Password = "";  // account password (login driver)
  std::string NickName = "";
  int64_t setUpTime = 0;       // first-login time of the account login driver
  bool isFirstLogin = true;    // first account login still to come
  bool isFirstLoading = true;  // the very first launch has not yet finished the SDK start-up
  double coin = 0;             // coin balance
  int curLanguage = 1;         // interface language index (1 is English)
  int64_t day_end = 0;
  int64_t day_end_last = 0;
  int64_t week_end = 0;
  int64_t week_end_last = 0;
  bool isBGMMute = false;          // background music muted
  bool isSoundMute = false;        // sound effects muted
  double UnlockHightestLevel = 1;  // unlock frontier: the highest level the player may play
  double EnterHightestLevel = 0;   // highest level entered so far
  double PassHighestLevel = 0;     // highest level passed so far
  bool isVip = false;              // the VIP offer was bought (no interstitials)
  bool isAppReviewed = false;      // the rating dialog was answered
  bool isVibrate = true;           // vibration switch
  std::string ver = "0";           // version tag of analytics values
  std::string version = "1.0.1";
  bool IsFirstOpenSelectMode = true;  // the home screen's first-show event is still to be sent
  bool NoAdsTipsOpend = false;
  double achievement = 0;  // achievement count
  double achievementUpdateNum = 0;
  double probBackNum = 3;         // undo props
  bool isGuide = false;           // first-level tutorial completed
  bool isGuide2 = false;          // drag-mode tutorial completed
  bool isGuide3 = false;          // two-box tutorial completed
  bool isDeletedAccount = false;  // the player deleted the account
  std::map<double, std::map<double, double>>
      dic_boxColor;  // box model id -> {lid colour id -> body colour id}; -1 leaves a part unchanged
  std::map<double, std::vector<BoxSpriteData>>
      dic_boxSprite;       // box model id -> its lid stickers, in placing order
  int reciveSignDays = 0;  // sign-in days claimed
  int todayReciveSignNum = 0;
  std::string lastReciveSignDate =
      "";  // local time of the last sign-in claim, yyyy-MM-dd-HH:mm:ss; empty before the first
  bool isTodayOpenSignIn = false;               // the sign-in screen has been opened automatically once
  std::vector<double> list_SignInUnlockSprite;  // sticker ids unlocked by sign-in rewards
  bool isOpenSurprisedCoin = false;             // the one-time coin surprise has been shown
  double ClickBtnReycleBoxCount = 0;            // box recycles, for the every-second-recycle interstitial

  bool operator==(const PlayerData&) const = default;

  // Visits every field in declaration order as v(name, field); the save file and the
  // record's text form are written from this one list.
  template <class Record, class V>
  static void VisitFields(Record& r, V&& v) {
    v("uid", r.uid);
    v("adid", r.adid);
    v("UserName", r.UserName);
    v("Password", r.Password);
    v("NickName", r.NickName);
    v("setUpTime", r.setUpTime);
    v("isFirstLogin", r.isFirstLogin);
    v("isFirstLoading", r.isFirstLoading);
    v("coin", r.coin);
    v("curLanguage", r.curLanguage);
    v("day_end", r.day_end);
    v("day_end_last", r.day_end_last);
    v("week_end", r.week_end);
    v("week_end_last", r.week_end_last);
    v("isBGMMute", r.isBGMMute);
    v("isSoundMute", r.isSoundMute);
    v("UnlockHightestLevel", r.UnlockHightestLevel);
    v("EnterHightestLevel", r.EnterHightestLevel);
    v("PassHighestLevel", r.PassHighestLevel);
    v("isVip", r.isVip);
    v("isAppReviewed", r.isAppReviewed);
    v("isVibrate", r.isVibrate);
    v("ver", r.ver);
    v("version", r.version);
    v("IsFirstOpenSelectMode", r.IsFirstOpenSelectMode);
    v("NoAdsTipsOpend", r.NoAdsTipsOpend);
    v("achievement", r.achievement);
    v("achievementUpdateNum", r.achievementUpdateNum);
    v("probBackNum", r.probBackNum);
    v("isGuide", r.isGuide);
    v("isGuide2", r.isGuide2);
    v("isGuide3", r.isGuide3);
    v("isDeletedAccount", r.isDeletedAccount);
    v("dic_boxColor", r.dic_boxColor);
    v("dic_boxSprite", r.dic_boxSprite);
    v("reciveSignDays", r.reciveSignDays);
    v("todayReciveSignNum", r.todayReciveSignNum);
    v("lastReciveSignDate", r.lastReciveSignDate);
    v("isTodayOpenSignIn", r.isTodayOpenSignIn);
    v("list_SignInUnlockSprite", r.list_SignInUnlockSprite);
    v("isOpenSurprisedCoin", r.isOpenSurprisedCoin);
    v("ClickBtnReycleBoxCount", r.ClickBtnReycleBoxCount);
  }
};
