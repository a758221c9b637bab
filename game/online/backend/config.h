#pragma once
// The backend's addresses: the base of each host, built anew on every read from the settings
// (a changed setting takes effect at the next request), the endpoints on them, and the
// signing key. ServerConfig holds the chosen game server's endpoints and its base.
#include <string>

namespace QuarnelFW {

class Config {
 public:
  // Bases, each ending with "/".
  static std::string onlineUrl();  // api.<name>.<domain>
  static std::string mainUrl();    // member.<name>.<domain>
  static std::string serverUrl();  // s1.<name>.<domain>: the server login puts the chosen code for "s1"
  static std::string orderUrl();   // <name>.<domain>
  static std::string staticUrl();  // the order host's /uploadfiles/<app id>/

  // On the SDK host.
  static std::string sdkUrl();
  static std::string gamelevelurl();
  static std::string gmurl();

  static std::string getdate();
  static std::string getlevelconfig();
  static std::string getversion();
  static std::string log();
  static std::string uploadlog();
  static std::string uploadsjpm();
  static std::string getsjpm();
  static std::string getsjpmhist();
  static std::string card_use();
  static std::string mail();
  static std::string gonggao();
  static std::string feedback();
  static std::string savelevel();
  static std::string loadlevel();
  static std::string getlevel();
  static std::string regurl();
  static std::string loginurl();
  static std::string serlisturl();
  static std::string gameexcelurl();
  static std::string huodongurl();
  static std::string huodongbyidurl();
  static std::string getorderurl();
  static std::string addorder();

  // The signing key shared with the backend.
  static const std::string& Key();
};

struct ServerConfig {
  static constexpr const char* serloginurl = "server.html?act=login";
  static constexpr const char* savedataurl = "data.html?act=save4";
  static constexpr const char* loaddataurl = "data.html?act=load3";
  static constexpr const char* setnickname = "nickname.html?act=setnickname";
  static constexpr const char* setzaoyuzhankill = "zl.html?act=uploadzaoyu";
  static constexpr const char* getzaoyupaiming = "zl.html?act=getzaoyupaiming";
  static constexpr const char* getbosshurt = "zl.html?act=getbosshurt";
  static constexpr const char* getbosspaiming = "zl.html?act=getbosspaiming";
  static constexpr const char* zhaohuanghboss = "zl.html?act=zhaohuanghboss";
  static constexpr const char* getghboss = "zl.html?act=getghboss";
  static constexpr const char* uploadghboss = "zl.html?act=uploadghboss";
  static constexpr const char* getghbosspaiming = "zl.html?act=getghbosspaiming";
  static constexpr const char* getghbosspaiminglist = "zl.html?act=getghbosspaiminglist";
  static constexpr const char* uploadrecahrge = "zl.html?act=uploadrecahrge2";
  static constexpr const char* getrecahrgepaiming = "zl.html?act=getrecahrgepaiming";
  static constexpr const char* uploadpm = "zl.html?act=uploadpm3";
  static constexpr const char* getpm = "zl.html?act=getpm2";
  static constexpr const char* getpmhist = "zl.html?act=getpmhist2";
  static constexpr const char* getmatch = "zl.html?act=getmatch";
  static constexpr const char* getzlpaiming = "zl.html?act=getzlpaiming";
  static constexpr const char* getzcdatabyzhanli = "zl.html?act=getzcdatabyzhanli";
  static constexpr const char* uploadzhanchang = "zl.html?act=uploadzhanchang";
  static constexpr const char* getzhanchangpaiming = "zl.html?act=getzhanchangpaiming";
  static constexpr const char* getghpm = "gh.html?act=getghpm";
  static constexpr const char* getghlist = "gh.html?act=getghlist";
  static constexpr const char* getgh = "gh.html?act=getgh";
  static constexpr const char* creategh = "gh.html?act=creategh";
  static constexpr const char* ghappay = "gh.html?act=ghappay";
  static constexpr const char* ghexit = "gh.html?act=ghexit";
  static constexpr const char* ghgonggao = "gh.html?act=ghgonggao";
  static constexpr const char* ghrenming = "gh.html?act=ghrenming";
  static constexpr const char* ghmsg = "gh.html?act=ghmsg";
  static constexpr const char* ghmsglist = "gh.html?act=ghmsglist";
  static constexpr const char* ghhelp = "gh.html?act=ghhelp";
  static constexpr const char* ghhelplist = "gh.html?act=ghhelplist";
  static constexpr const char* ghhelpget = "gh.html?act=ghhelpget";

  // The chosen game server's base; empty until the server login.
  inline static std::string cur_serverurl;
};

}  // namespace QuarnelFW
