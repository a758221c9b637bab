/*
 * Builds each backend address as a string from QrlFWSettings at the moment of the call. Host makes
 * the base from scheme, optional label, server name and domain; the base methods pick the label,
 * and the endpoint methods append a relative path and query. Sdk does the same for the separate
 * SDK host. Nothing is cached here, so callers that keep a returned string won't see later setting
 * changes.
 */
#include "game/online/backend/config.h"

#include "engine/platform/application.h"
#include "game/online/backend/qrl_fw_settings.h"

namespace QuarnelFW {

namespace {

// With serverName n and serverDomain d, the label "api" gives the host api.n.d and an empty label
// gives n.d. The closing slash is part of the result, so endpoint paths must start without one.
std::string Host(const std::string& label) {
  const QrlFWSettings& s = QrlFWSettings::Instance();
  std::string host = s.serverName + "." + s.serverDomain;
  if (!label.empty()) host = label + "." + host;
  return s.scheme + "://" + host + "/";
}

// Joins without a separator: the paths below have no leading slash, so sdkHost must end with one.
std::string Sdk(const char* path) {
  return QrlFWSettings::Instance().sdkHost + path;
}

}  // namespace

std::string Config::onlineUrl() {
  return Host("api");
}
std::string Config::mainUrl() {
  return Host("member");
}
std::string Config::serverUrl() {
  return Host("s1");
}
std::string Config::orderUrl() {
  return Host("");
}
std::string Config::staticUrl() {
  std::string order = orderUrl();
  // Drops the base's final slash, since the next literal brings its own and the path would
  // otherwise have two in a row.
  return order.substr(0, order.size() - 1) + "/uploadfiles/" + engine::Application::identifier() + "/";
}

std::string Config::sdkUrl() {
  return Sdk("api/gameinit.php?act=init");
}
std::string Config::gamelevelurl() {
  return Sdk("api/level.php?act=getpass");
}
std::string Config::gmurl() {
  return Sdk("api/gm.php?act=entry");
}

// Ends in a bare question mark, so a first parameter can follow directly; the endpoints that
// already carry act= need an ampersand first.
std::string Config::getdate() {
  return onlineUrl() + "api/date.php?";
}
std::string Config::getlevelconfig() {
  return onlineUrl() + "api/vrop.php?act=levelconfig";
}
std::string Config::getversion() {
  return onlineUrl() + "api/vrop.php?act=verlist";
}
std::string Config::log() {
  return onlineUrl() + "api/vrop.php?act=log";
}
std::string Config::uploadlog() {
  return onlineUrl() + "api/vrop.php?act=uploadlog";
}
std::string Config::uploadsjpm() {
  return onlineUrl() + "api/gh.php?act=uploadsjpm";
}
std::string Config::getsjpm() {
  return onlineUrl() + "api/gh.php?act=getsjpm";
}
std::string Config::getsjpmhist() {
  return onlineUrl() + "api/gh.php?act=getsjpmhist";
}
std::string Config::card_use() {
  return onlineUrl() + "api/pqn_card.php?act=use3";
}
std::string Config::mail() {
  return onlineUrl() + "api/mail.php?act=check";
}
std::string Config::gonggao() {
  return onlineUrl() + "api/mail.php?act=gonggao";
}
std::string Config::feedback() {
  return onlineUrl() + "api/feedback.php?act=feedback";
}
std::string Config::savelevel() {
  return onlineUrl() + "api/level.php?act=savelevel";
}
std::string Config::loadlevel() {
  return onlineUrl() + "api/level.php?act=loadlevel";
}
std::string Config::getlevel() {
  return onlineUrl() + "api/level.php?act=getlevel";
}
std::string Config::regurl() {
  return mainUrl() + "user.html?act=reg";
}
std::string Config::loginurl() {
  return mainUrl() + "user.html?act=login";
}
std::string Config::serlisturl() {
  return mainUrl() + "servers.html?act=serlist2";
}
std::string Config::gameexcelurl() {
  return mainUrl() + "servers.html?act=gameexcel";
}
std::string Config::huodongurl() {
  return mainUrl() + "servers.html?act=huodongv3";
}
std::string Config::huodongbyidurl() {
  return mainUrl() + "servers.html?act=huodongbyid";
}
// Orders use the host without a label, the same one that staticUrl builds on.
std::string Config::getorderurl() {
  return orderUrl() + "order.html?act=query";
}
std::string Config::addorder() {
  return orderUrl() + "order.html?act=add";
}

// Returns a reference to the settings' own string, unlike the addresses above, so copy it where a
// fixed value is needed.
const std::string& Config::Key() {
  return QrlFWSettings::Instance().signingKey;
}

}  // namespace QuarnelFW
