#pragma once
// The scheduler behind sequence.h: one per engine, attached on first use. It resumes
// sequences right after Update and at the end of the frame, and runs delayed calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/sequence/sequence.h"

namespace engine {

class GameObject;

struct SequenceRun {
  Ref<Component> owner;
  std::string name;
  std::string where;  // for error entries
  Sequence::Handle root;
  Sequence::Handle current;  // the innermost sequence, the one that waits
  SequenceWait wait;
  bool running = false;
  bool finished = false;
};

class SequenceRunner {
 public:
  // The runner of the current engine.
  static SequenceRunner& Get();
  SequenceRunner();
  ~SequenceRunner();

  void Start(Component& owner, const std::string& name, Sequence sequence);
  void Stop(Component& owner, const std::string& name);
  void StopAll(Component& owner);
  void StopAllOnObject(const GameObject& object);
  bool IsRunning(const Component& owner, const std::string& name) const;

  void AddCall(Component& owner, const std::string& name, std::function<void()> call, float delay,
               float interval);
  void Cancel(Component& owner, const std::string* name);
  bool IsInvoking(const Component& owner, const std::string& name) const;

 private:
  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    std::string where;
    std::function<void()> call;
    double due = 0;
    float interval = -1;  // below 0: once
    bool cancelled = false;
  };

  void AfterUpdate();
  void EndOfFrame();
  void RunCalls();
  bool Ready(SequenceRun& run);
  void Resume(SequenceRun& run);
  void Finish(SequenceRun& run);
  void Sweep();

  std::vector<std::unique_ptr<SequenceRun>> runs_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
  int depth_ = 0;  // passes in progress; entries are only erased outside them
  FrameHook afterUpdate_;
  FrameHook endOfFrame_;
};

}  // namespace engine
