#pragma once
// Timers by name on a component, fired in the frame loop's timers stage (after
// the timed sequences resume, before LateUpdate).
//
//   eng::Invoke(*this, "WaitCaching", 5.0f, [this] { WaitCaching(); });
//
// A timer fires once, at the first frame (after the one it was set in) whose
// scaled time has reached its due time. It belongs to its host: a destroyed
// host's timers never fire. Timers keep running while the host is inactive.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {

void Invoke(Component& host, std::string name, float delay, std::function<void()> fn);
// Cancels every pending timer of that name on the host.
void CancelInvoke(const Component& host, std::string_view name);
// Cancels every pending timer of the host.
void CancelInvoke(const Component& host);
bool IsInvoking(const Component& host, std::string_view name);
// Any timer pending on the host.
bool IsInvoking(const Component& host);

namespace detail {

class TimerQueue {
 public:
  static TimerQueue& Get();

  void Add(Component& host, std::string name, double due, std::function<void()> fn);
  void Cancel(const Component* host, const std::string_view* name);
  bool Pending(const Component* host, const std::string_view* name) const;
  void FireDue();  // in the frame loop's timers stage
  void Clear();
  size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    Handle<Component> host;
    std::string name;
    double due = 0;
    int64_t frame = 0;
    std::function<void()> fn;
    bool dead = false;
  };
  void Compact();

  std::vector<Timer> timers_;
  int firing_ = 0;
};

}  // namespace detail
}  // namespace eng
