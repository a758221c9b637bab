#pragma once
// The SDK sample: calls most SDK operations once, for a developer scene.
#include <string>

#include "engine/core/component.h"

class DemoQuarnel : public engine::Component {
 public:
  void Awake() override;
  static void Result(const std::string& adid, bool is_organic, const std::string& network,
                     const std::string& adgroup);
};
