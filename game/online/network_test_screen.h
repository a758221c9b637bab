#pragma once
// Developer screens that drive the backend client by hand: NetworkTest (accounts, server,
// cloud save, leaderboard, updates, gift codes, sheets, levels, activities, mail, downloads)
// and NetworkGHTest (guilds). Replies go to the log with their secrets blanked; a reply that
// arrives after its screen is gone does nothing.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/online/network.h"

class NetworkTest : public engine::Component {
 public:
  bool _isStop = false;
  engine::Ref<engine::Slider> ProgressBar;
  engine::Ref<engine::Text> SliderValue;
  engine::Ref<engine::Button> startBtn, pauseBtn, loginBtn, regBtn, serlistBtn, btnlogser, btnNickname,
      btnGetTime, btnuploadpm, btngetpm, btnappstore, btncheckversion, btnGetMail, btnLibaoCard, btngetexcel,
      btngethuodong, btndownloadab, btngetlevel;
  engine::Ref<engine::InputField> userField, pwdField, inNickname, inLibaoCard;
  engine::Ref<engine::Transform> ImgGrid;
  std::vector<engine::Ref<engine::Image>> imgList;
  int imgIndex = 0;
  std::string Url;
  Network* net = nullptr;
  ENGINE_FIELDS(NetworkTest, ProgressBar, SliderValue, startBtn, pauseBtn, loginBtn, regBtn, serlistBtn,
                btnlogser, btnNickname, btnGetTime, btnuploadpm, btngetpm, btnappstore, btncheckversion,
                btnGetMail, btnLibaoCard, btngetexcel, btngethuodong, btndownloadab, btngetlevel, userField,
                pwdField, inNickname, inLibaoCard, ImgGrid, Url)

  void Start() override;

  void StartDownload();
  void TogglePause();
  void OnLogin();
  void OnLoginServer();
  void OnNickname();
  void OnUploadPM();
  void OnGetPM();
  void OnDownloadBundles();
  void OnGetMail();
  void ShowDownload(int64_t received, int64_t total);
  void ShowBundleProgress(const Network::DownloadData& data, const std::vector<Network::UpdateList>& list);
  void ShowImage(std::shared_ptr<const engine::Sprite> sprite);
  void CallBack();
  // The progress bar at `fraction` and its text the percentage rounded down.
  void ShowFraction(double fraction);

  // The reply's JSON text with every member that holds or encodes a secret blanked: by name,
  // and any text that carries the account's secrets raw, URL-escaped or in Base64, or that is a
  // packed cloud save.
  static std::string LogText(const Network::Json& reply);
};

class NetworkGHTest : public engine::Component {
 public:
  engine::Ref<engine::Button> btngetghlist, btngetghinfo, btnghcreate, btnghapply, btnghexit, btnghsetting;
  engine::Ref<engine::InputField> txtSearch, txtGid, txtGName, txtDesc;
  Network* net = nullptr;
  ENGINE_FIELDS(NetworkGHTest, btngetghlist, btngetghinfo, btnghcreate, btnghapply, btnghexit, btnghsetting,
                txtSearch, txtGid, txtGName, txtDesc)

  void Start() override;
  void ShowGuild(const QuarnelFW::GuildData& guild);
  // The guild id typed in txtGid; 0 when it is no whole number.
  int TypedGid() const;
};
