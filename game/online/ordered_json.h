#pragma once
// Compact JSON objects whose members stand in the order given: the SDK reads records with
// their keys in field order.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace online_json {

using OrderedJson = nlohmann::ordered_json;

template <class V>
std::pair<const char*, const V&> Member(const char* key, const V& value) {
  return {key, value};
}

template <class... Pairs>
std::string Object(Pairs&&... members) {
  OrderedJson j = OrderedJson::object();
  ((j[members.first] = members.second), ...);
  return j.dump();
}

}  // namespace online_json
