#pragma once
// A component that runs timed sequences and delayed calls under its own name: the member
// forms of the free functions in sequence.h, for components that use them a lot.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/sequence/sequence.h"

namespace engine {

class Behaviour : public Component {
 public:
  void StartSequence(const std::string& name, Sequence sequence) {
    engine::StartSequence(*this, name, std::move(sequence));
  }
  void StopSequence(const std::string& name) { engine::StopSequence(*this, name); }
  void StopAllSequences() { engine::StopAllSequences(*this); }
  bool IsSequenceRunning(const std::string& name) const { return engine::IsSequenceRunning(*this, name); }

  void Invoke(const std::string& name, std::function<void()> call, float delay) {
    engine::Invoke(*this, name, std::move(call), delay);
  }
  void InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float interval) {
    engine::InvokeRepeating(*this, name, std::move(call), delay, interval);
  }
  void CancelInvoke(const std::string& name) { engine::CancelInvoke(*this, name); }
  void CancelInvoke() { engine::CancelInvoke(*this); }
  bool IsInvoking(const std::string& name) const { return engine::IsInvoking(*this, name); }
};

}  // namespace engine
