#pragma once
// The game's static, typed publish/subscribe bus keyed by EventType.
// EventBus<E> is the bus for any event enum E with an EventTypeName(E) beside
// it; each enum has a bus of its own (EventCenter is the game's).
//
//   EventCenter::AddListener(EventType::Music, this, &CommonObject::OnMusic);
//   EventCenter::Broadcast(EventType::Music, true);
//   EventCenter::RemoveListener(EventType::Music, this, &CommonObject::OnMusic);
//
// Each event has one handler list of a fixed signature (0 to 5 arguments,
// compared by type identity: a bool handler does not hear an int broadcast).
// The same handler may stand in a list more than once; removal takes the last
// occurrence. A broadcast calls the list as it was when the broadcast began.
// Signature mismatches are programming errors and raise EventCenterError.
//
// Header-only so that the data layer, which sits below the rest of the game,
// can raise events too. Main thread only; nothing is locked.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/log.h"
#include "game/base/event_handler.h"
#include "game/base/event_type.h"

namespace orl {

class EventCenterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename E>
class EventBus {
 public:
  using EventType = E;

  template <typename... Args>
  static void AddListener(EventType type, EventHandler<Args...> handler) {
    auto& entries = Entries();
    auto it = entries.find(type);
    if (it == entries.end()) it = entries.emplace(type, std::make_unique<List<Args...>>()).first;
    auto& list = it->second;
    if (!list->Empty() && list->Signature() != typeid(List<Args...>)) {
      throw EventCenterError("尝试为事件" + EventTypeName(type) + "添加不同类型的委托，当前事件所对应委托是" +
                             list->SignatureName() + "，要添加的委托类型为" +
                             EventHandler<Args...>::SignatureName());
    }
    if (list->Signature() != typeid(List<Args...>)) list = std::make_unique<List<Args...>>();
    static_cast<List<Args...>&>(*list).handlers.push_back(
        std::make_shared<const EventHandler<Args...>>(std::move(handler)));
  }

  template <typename... Args>
  static void RemoveListener(EventType type, const EventHandler<Args...>& handler) {
    auto& entries = Entries();
    auto it = entries.find(type);
    if (it == entries.end()) {
      DebugLog("移除监听错误：没有事件码" + EventTypeName(type));
      return;
    }
    auto& list = it->second;
    if (list->Empty()) {
      DebugLog("移除监听错误：事件" + EventTypeName(type) + "没有对应的委托");
    } else if (list->Signature() != typeid(List<Args...>)) {
      throw EventCenterError("移除监听错误：尝试为事件" + EventTypeName(type) +
                             "移除不同类型的委托，当前委托类型为" + list->SignatureName() +
                             "，要移除的委托类型为" + EventHandler<Args...>::SignatureName());
    } else {
      auto& handlers = static_cast<List<Args...>&>(*list).handlers;
      for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        if (**h == handler) {
          handlers.erase(std::next(h).base());
          break;
        }
      }
    }
    if (list->Empty()) entries.erase(it);
  }

  // A receiver's member function, the form screens use to register and to remove themselves.
  template <typename R, typename C, typename... Args>
  static void AddListener(EventType type, R* receiver, void (C::*operation)(Args...)) {
    AddListener(type, EventHandler<Args...>::Bind(receiver, operation));
  }
  template <typename R, typename C, typename... Args>
  static void RemoveListener(EventType type, R* receiver, void (C::*operation)(Args...)) {
    RemoveListener(type, EventHandler<Args...>::Bind(receiver, operation));
  }

  template <typename... Args>
  static void AddListener(EventType type, void (*function)(Args...)) {
    AddListener(type, EventHandler<Args...>(function));
  }
  template <typename... Args>
  static void RemoveListener(EventType type, void (*function)(Args...)) {
    RemoveListener(type, EventHandler<Args...>(function));
  }

  // Calls every handler of the event, in order of registration, before returning.
  // Argument types are taken as passed (decayed): Broadcast(e, 5) is an Int32 broadcast.
  template <typename... Args>
  static void Broadcast(EventType type, Args... args) {
    auto& entries = Entries();
    auto it = entries.find(type);
    if (it == entries.end()) return;
    if (it->second->Empty() || it->second->Signature() != typeid(List<Args...>)) {
      throw EventCenterError("广播事件错误：事件" + EventTypeName(type) + "对应的委托有不同类型");
    }
    // Handlers may add or remove handlers while being called: call a snapshot.
    const auto snapshot = static_cast<List<Args...>&>(*it->second).handlers;
    bool sawDead = false;
    for (const auto& handler : snapshot) {
      if (handler->Alive()) (*handler)(args...);
      else sawDead = true;
    }
    if (sawDead) DropDead<Args...>(type);
  }

  // Whether the event has an entry, and how many handlers stand in it.
  static bool HasEntry(EventType type) { return Entries().contains(type); }
  static std::size_t ListenerCount(EventType type) {
    auto it = Entries().find(type);
    return it == Entries().end() ? 0 : it->second->Size();
  }

  // Forgets every registration (a fresh start for tests).
  static void Clear() { Entries().clear(); }

  // Where the bus's debug lines go (stderr until set); an empty function restores that.
  static void SetDebugLog(std::function<void(std::string_view)> log) { LogSink() = std::move(log); }

 private:
  struct ListBase {
    virtual ~ListBase() = default;
    virtual const std::type_info& Signature() const = 0;
    virtual std::string SignatureName() const = 0;
    virtual std::size_t Size() const = 0;
    bool Empty() const { return Size() == 0; }
  };

  template <typename... Args>
  struct List final : ListBase {
    std::vector<std::shared_ptr<const EventHandler<Args...>>> handlers;
    const std::type_info& Signature() const override { return typeid(List); }
    std::string SignatureName() const override { return EventHandler<Args...>::SignatureName(); }
    std::size_t Size() const override { return handlers.size(); }
  };

  template <typename... Args>
  static void DropDead(EventType type) {
    auto& entries = Entries();
    auto it = entries.find(type);
    if (it == entries.end() || it->second->Signature() != typeid(List<Args...>)) return;
    auto& handlers = static_cast<List<Args...>&>(*it->second).handlers;
    std::erase_if(handlers, [](const auto& h) { return !h->Alive(); });
    if (handlers.empty()) entries.erase(it);
  }

  static std::map<EventType, std::unique_ptr<ListBase>>& Entries() {
    static std::map<EventType, std::unique_ptr<ListBase>> entries;
    return entries;
  }

  static std::function<void(std::string_view)>& LogSink() {
    static std::function<void(std::string_view)> sink;
    return sink;
  }

  static void DebugLog(const std::string& line) {
    if (LogSink()) LogSink()(line);
    else eng::LogDebug(line);
  }
};

using EventCenter = EventBus<EventType>;

}  // namespace orl
