/*
 * Splits a command into its first word and the trimmed rest, checks that the rest suits the word,
 * then makes one call on the simulated SDK. Usage errors found here are thrown before that call.
 */
#include "sdk/script_command.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "sdk/simulated_sdk.h"

namespace sdk_sim {
namespace {

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  // Text of blanks alone must return here: substr would throw when given npos as its start.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void RunScriptCommand(SimulatedSdk& sdk, const std::string& arguments) {
  std::string line = Trimmed(arguments);
  size_t cut = line.find_first_of(" \t");
  std::string word = line.substr(0, cut);
  std::string rest = cut == std::string::npos ? "" : Trimmed(line.substr(cut));
  if (word.empty())
    throw std::invalid_argument("sdk: expected close-ad, reward, pay-ok ID, pay-fail CODE or SETTING VALUE");
  if (word == "close-ad" || word == "reward") {
    if (!rest.empty()) throw std::invalid_argument("sdk " + word + " takes no value");
    word == "close-ad" ? sdk.CloseAd() : sdk.GrantReward();
  } else if (word == "pay-ok") {
    if (rest.empty()) throw std::invalid_argument("sdk pay-ok needs a product id");
    sdk.PayOk(rest);
  } else if (word == "pay-fail") {
    auto code = engine::ParseInt(rest);
    if (!code) throw std::invalid_argument("sdk pay-fail needs an integer code, not \"" + rest + "\"");
    sdk.PayFail(*code);
  } else {
    // Any word not matched above is taken as a setting name, so a mistyped command without a value
    // ends here too.
    if (rest.empty()) throw std::invalid_argument("sdk " + word + " needs a value");
    sdk.SetSetting(word, rest);
  }
}

}  // namespace sdk_sim
