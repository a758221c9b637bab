/*
 * Turns named settings into members of Settings, whether they come one at a time as text or
 * together as a JSON object. Both ways meet in Apply, which looks the name up in one table of
 * setters; Set first makes a JSON value of its text, and ParseSettings passes the document's
 * members as they are. LoadSettings only reads the file and hands on its text. A new setting needs
 * an entry in the table, and the lists of known names then follow by themselves.
 */
#include "sdk/settings.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace sdk_sim {
namespace {

using Json = nlohmann::json;

// One setting: how to store a JSON value, and whether its text form is taken as it stands.
struct Field {
  // Throws nlohmann's exception when the JSON value has the wrong type; the callers of Apply turn
  // it into their own error.
  std::function<void(Settings&, const Json&)> set;
  // True makes Set wrap the text as a JSON string, so Ad Net 1 needs no quotes and the cash-out
  // list "[]" stays text.
  bool isText;
};

template <class T>
Field Member(T Settings::*member) {
  return {[member](Settings& s, const Json& v) { s.*member = v.get<T>(); }, std::is_same_v<T, std::string>};
}

const std::map<std::string, Field>& Fields() {
  static const std::map<std::string, Field> fields = {
      {"adid", Member(&Settings::adid)},
      {"organic", Member(&Settings::organic)},
      {"network",
       {[](Settings& s, const Json& v) {
          s.network = v.is_null() ? std::nullopt : std::optional<std::string>(v.get<std::string>());
        },
        true}},
      {"adgroup", Member(&Settings::adgroup)},
      {"attributionDelay", Member(&Settings::attributionDelay)},
      {"interstitialReady", Member(&Settings::interstitialReady)},
      {"rewardedReady", Member(&Settings::rewardedReady)},
      {"openAdReady", Member(&Settings::openAdReady)},
      {"ready", Member(&Settings::ready)},
      {"adDuration", Member(&Settings::adDuration)},
      {"rewardOnClose", Member(&Settings::rewardOnClose)},
      {"rewardWithRevenue", Member(&Settings::rewardWithRevenue)},
      {"rewardRevenue", Member(&Settings::rewardRevenue)},
      {"payResult",
       {[](Settings& s, const Json& v) {
          std::string result = v.get<std::string>();
          // Checked before the assignment, so a refused value leaves the earlier one in place.
          if (result != "ok" && result != "fail" && result != "manual")
            throw std::invalid_argument("payResult is ok, fail or manual, not " + result);
          s.payResult = result;
        },
        true}},
      {"payDelay", Member(&Settings::payDelay)},
      {"payErrorCode", Member(&Settings::payErrorCode)},
      {"payErrorMessage", Member(&Settings::payErrorMessage)},
      {"loginOk", Member(&Settings::loginOk)},
      {"loginUid", Member(&Settings::loginUid)},
      {"loginErrorCode", Member(&Settings::loginErrorCode)},
      {"loginDelay", Member(&Settings::loginDelay)},
      {"cashOutOk", Member(&Settings::cashOutOk)},
      {"cashOutList", Member(&Settings::cashOutList)},
      {"offerwallCredits", Member(&Settings::offerwallCredits)},
      {"answerDelay", Member(&Settings::answerDelay)},
      {"locale", Member(&Settings::locale)},
      {"lockstep", Member(&Settings::lockstep)},
  };
  return fields;
}

void Apply(Settings& settings, const std::string& name, const Json& value) {
  constexpr const char* kReadyPrefix = "ready.";
  // The prefix has six characters, so "ready.K" sets the entry "K", while a bare "ready." falls
  // through to the unknown names. Plain "ready" is a table entry that replaces the whole map.
  if (name.rfind(kReadyPrefix, 0) == 0 && name.size() > 6) {
    settings.ready[name.substr(6)] = value.get<bool>();
    return;
  }
  auto it = Fields().find(name);
  if (it == Fields().end()) {
    std::string known;
    for (auto& n : Settings::Names()) known += (known.empty() ? "" : ", ") + n;
    throw std::invalid_argument("unknown SDK setting: " + name + " (known: " + known + ")");
  }
  it->second.set(settings, value);
}

}  // namespace

void Settings::Set(const std::string& name, const std::string& value) {
  auto it = Fields().find(name);
  bool isText = it != Fields().end() && it->second.isText;
  Json parsed;
  if (isText) {
    // Only network reads the word null as no value; for the other text settings it is ordinary
    // text.
    parsed = (name == "network" && value == "null") ? Json(nullptr) : Json(value);
  } else {
    // With exceptions switched off, malformed text gives a discarded value, which is tested next.
    parsed = Json::parse(value, nullptr, false);
    if (parsed.is_discarded()) throw std::invalid_argument("SDK setting " + name + ": not a value: " + value);
  }
  try {
    Apply(*this, name, parsed);
  } catch (const Json::exception& e) {
    // Apply's own std::invalid_argument is not a Json::exception and passes through unchanged.
    throw std::invalid_argument("SDK setting " + name + ": wrong kind of value " + value);
  }
}

bool Settings::IsReady(const std::string& key, bool kindReady) const {
  auto it = ready.find(key);
  return it == ready.end() ? kindReady : it->second;
}

std::vector<std::string> Settings::Names() {
  std::vector<std::string> names;
  for (auto& [name, field] : Fields()) names.push_back(name);
  names.push_back("ready.KEY");
  return names;
}

Settings ParseSettings(const std::string& json, const std::string& source) {
  Json document = Json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object())
    throw std::runtime_error(source + ": the SDK settings are not a JSON object");
  Settings settings;
  // The members come sorted by name, so "ready" is applied before "ready.K" and cannot wipe it
  // out, whatever their order in the file.
  for (auto& [name, value] : document.items()) {
    try {
      Apply(settings, name, value);
    } catch (const std::exception& e) {
      throw std::runtime_error(source + ": member \"" + name + "\": " + e.what());
    }
  }
  return settings;
}

Settings LoadSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read the SDK settings file");
  std::stringstream text;
  // An empty file gives empty text, which ParseSettings rejects as not being a JSON object.
  text << in.rdbuf();
  return ParseSettings(text.str(), path);
}

}  // namespace sdk_sim
