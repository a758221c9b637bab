#pragma once
// The names of the game's events, as handlers register for them and dispatchers send them.
// In use: OnPlayerDataChange (coins, VIP, sign-in or level progress changed), OnLanguageChange
// and IsOrganic (queued from the SDK's thread; nothing listens for it). The rest are reserved.
struct EventName {
  static constexpr const char* OnPlayerDataChange = "OnPlayerDataChange";
  static constexpr const char* IsOrganic = "IsOrganic";
  static constexpr const char* PauseBGMusic = "PauseBGMusic";
  static constexpr const char* PlayBGMusic = "PlayBGMusic";
  static constexpr const char* OnIsConnectInternet = "OnIsConnectInternet";
  static constexpr const char* CloseMainBG = "CloseMainBG";
  static constexpr const char* OnClickUIMainBtnStart = "OnClickUIMainBtnStart";
  static constexpr const char* SetNickNameSuccess = "SetNickNameSuccess";
  static constexpr const char* MovieFinish = "MovieFinish";
  static constexpr const char* OnCloseUI = "OnCloseUI";
  static constexpr const char* ReceiveMail = "ReceiveMail";
  static constexpr const char* OnLanguageChange = "OnLanguageChange";
  static constexpr const char* GetMonthlyCard = "GetMonthlyCard";
  static constexpr const char* StopTipAni = "StopTipAni";
  static constexpr const char* ShowAddBrainTips = "ShowAddBrainTips";
  static constexpr const char* InitLevelState = "InitLevelState";
  static constexpr const char* OnEnterLevel = "OnEnterLevel";
  static constexpr const char* ChangeUIGame = "ChangeUIGame";
  static constexpr const char* UIGameCombo = "UIGameCombo";
  static constexpr const char* UIGameChangePanelScale = "UIGameChangePanelScale";
  static constexpr const char* UIGameDoubleExp = "UIGameDoubleExp";
  static constexpr const char* OpenContinueGamePanel = "ContinueGamePanel";
  static constexpr const char* UIGameEvo = "UIGameEvo";
  static constexpr const char* UIGameMeshroom = "UIGameMeshroom";
  static constexpr const char* UIGameChangeLevelIcon = "UIGameChangeLevelIcon";
  static constexpr const char* UIGameSetDeathIconParent = "UIGameSetDeathIconParent";
  static constexpr const char* InitPlayerData = "InitPlayerData";
  static constexpr const char* PlayPlayerLevelUp = "PlayPlayerLevelUp";
  static constexpr const char* CheckGamePass = "CheckGamePass";
  static constexpr const char* FinishDelete = "FinishDelete";
};
