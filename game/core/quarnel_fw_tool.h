#pragma once
// The framework's helpers: lists as JSON objects, a shared stopwatch for timing code, copies
// of objects, and encrypted object files.
//
// Records reach JSON through nlohmann's to_json/from_json (NLOHMANN_DEFINE_TYPE_* next to the
// record): that mapping is the JSON writer and reader of a record's public fields, so this
// header has to include the library.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/aes.h"

namespace QuarnelFW {

// A list as a record with one field, so that it can stand as a JSON object.
template <class T>
struct SerializableList {
  std::vector<T> target;
  SerializableList() = default;
  explicit SerializableList(std::vector<T> list) : target(std::move(list)) {}
  std::vector<T> ToList() const { return target; }
};
template <class T>
void to_json(nlohmann::json& j, const SerializableList<T>& l) {
  j = nlohmann::json::object();
  j["target"] = l.target;
}
template <class T>
void from_json(const nlohmann::json& j, SerializableList<T>& l) {
  l.target = j.at("target").get<std::vector<T>>();
}

namespace detail {
template <class P>
struct MemberOf;
template <class M, class C>
struct MemberOf<M C::*> {
  using type = M;
};
template <class T>
concept HasFields = requires(int& v) {
  T::template VisitFields<int>(v);
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
  using element = U;
};
}  // namespace detail

class Tool {
 public:
  // {"target": [...]} with each element written by its JSON mapping.
  template <class T>
  static std::string ListToJson(const std::vector<T>& l) {
    return nlohmann::json(SerializableList<T>(l)).dump();
  }
  template <class T>
  static std::vector<T> ListFromJson(const std::string& str) {
    return nlohmann::json::parse(str).get<SerializableList<T>>().ToList();
  }

  // Stops the shared stopwatch; with a message, logs "<msg> total: <ms> ms" when the elapsed
  // milliseconds exceed `cost`. Restarts it and returns the milliseconds (0 without a message).
  static int64_t Watch(const std::string& msg = "", int64_t cost = 0);

  // A deep copy: C++ values copy deeply already.
  template <class T>
  static T Clone(const T& realObject) {
    return T(realObject);
  }
  // Copies by field name: every declared field of the source whose name the target declares
  // with the same type is assigned; a record-typed field (held directly or by shared_ptr) of
  // another type is filled by the same rule, made first when the target's is empty.
  template <class S, class T>
  static void Clone(const S& sourceObj, T& targetObj) {
    auto visitSource = [&](const char* sourceName, auto sourceMember) {
      using SM = typename detail::MemberOf<decltype(sourceMember)>::type;
      auto visitTarget = [&](const char* targetName, auto targetMember) {
        using TM = typename detail::MemberOf<decltype(targetMember)>::type;
        if (std::string_view(sourceName) != targetName) return;
        CopyField<SM, TM>(sourceObj.*sourceMember, targetObj.*targetMember);
      };
      T::VisitFields(visitTarget);
    };
    S::VisitFields(visitSource);
  }

  // The object's binary encoding, encrypted with AES-CBC (PKCS#7) whose key and
  // initialisation vector are both the ASCII bytes of `keyString` (16 characters). The file
  // is created or replaced. Errors reach the caller.
  template <class T>
  static void SerializeObjectToFile(const std::string& fileName, const T& obj, const std::string& keyString) {
    std::vector<uint8_t> plain = nlohmann::json::to_cbor(nlohmann::json(obj));
    std::vector<uint8_t> key(keyString.begin(), keyString.end());
    std::vector<uint8_t> sealed = engine::Aes::EncryptCbc(plain, key, key);
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(sealed.data()), static_cast<std::streamsize>(sealed.size()));
    if (!out) throw std::runtime_error("cannot write " + fileName);
  }
  template <class T>
  static T DeserializeObjectFromFile(const std::string& fileName, const std::string& keyString) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + fileName);
    std::vector<uint8_t> sealed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> key(keyString.begin(), keyString.end());
    return nlohmann::json::from_cbor(engine::Aes::DecryptCbc(sealed, key, key)).template get<T>();
  }

 private:
  template <class SM, class TM>
  static void CopyField(const SM& from, TM& to) {
    if constexpr (std::is_same_v<SM, TM> && std::is_copy_assignable_v<TM>) {
      to = from;
    } else if constexpr (detail::IsSharedPtr<SM>::value && detail::IsSharedPtr<TM>::value) {
      using SE = typename detail::IsSharedPtr<SM>::element;
      using TE = typename detail::IsSharedPtr<TM>::element;
      if constexpr (detail::HasFields<SE> && detail::HasFields<TE>) {
        if (!from) return;
        if (!to) to = std::make_shared<TE>();
        Clone(*from, *to);
      }
    } else if constexpr (detail::HasFields<SM> && detail::HasFields<TM>) {
      Clone(from, to);
    }
  }
};

}  // namespace QuarnelFW
