#pragma once
// A list of callbacks a widget runs when something happens (a click, a new
// value). Listeners run in the order they were added. While the event runs, a
// listener may add or remove listeners or destroy the widget: the list is
// copied first, listeners removed meanwhile are skipped, and the run stops as
// soon as the owning widget is gone.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace eng {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    const int id = ++lastId_;
    entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t listenerCount() const { return entries_.size(); }

  // Runs the listeners on behalf of `owner` (the widget the event belongs to).
  void Invoke(const Object& owner, Args... args) {
    if (entries_.empty()) return;
    const std::shared_ptr<detail::LifeToken> life = owner.lifeToken();
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (!life->alive) return;
      if (!Contains(e.id)) continue;
      // A failing listener is logged; the next ones still run.
      try {
        (*e.listener)(args...);
      } catch (const std::exception& ex) {
        LogError(std::string("a UI listener stopped on an error: ") + ex.what());
      }
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> listener;
  };
  bool Contains(int id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> entries_;
  int lastId_ = 0;
};

}  // namespace eng
