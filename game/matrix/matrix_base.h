#pragma once
// The cross-promotion module's own singleton bases and event bus, in its own
// namespace, so that the module carries everything it stands on.
//
//   class DataManager : public Dress_Matrix::SingleTon<DataManager> { ... };
//   class MatrixManager : public Dress_Matrix::MonoSingleton<MatrixManager> {
//     static constexpr std::string_view kTypeName = "MatrixManager"; ...
//   };
//
// SingleTon behaves as the game's (one slot per type, made on first read, in
// the game's registry of slots). MonoSingleton is the same for a scene
// component: a read finds the one in the scene or makes a scene object
// "Singleton of <type name>" with one; the first one made claims the slot,
// later ones leave it as it is; any of them being destroyed empties it.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/base/content_error.h"
#include "game/base/event_center.h"
#include "game/base/event_handler.h"
#include "game/base/singleton.h"

namespace Dress_Matrix {

template <typename T>
using SingleTon = orl::SingleTon<T>;

template <typename T>
class MonoSingleton : public eng::Component {
 public:
  static T& Instance() {
    if (T* held = slot_.Get()) return *held;
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) throw orl::ContentError(std::string(T::kTypeName), "there is no scene to find it in");
    if (T* found = scene->root().GetComponentInChildren<T>()) {
      slot_ = found;
      return *found;
    }
    eng::Node* object = scene->CreateNode("Singleton of " + std::string(T::kTypeName));
    T* made = object->AddComponent<T>();
    slot_ = made;
    return *made;
  }
  // The held component, without finding or making one.
  static T* Held() { return slot_.Get(); }

 protected:
  // Hooks of T for its creation and destruction.
  virtual void OnCreated() {}
  virtual void OnDestroyed() {}

 private:
  void Awake() final {
    if (!slot_) slot_ = static_cast<T*>(this);
    OnCreated();
  }
  void OnDestroy() final {
    slot_.Reset();
    OnDestroyed();
  }

  inline static eng::Handle<T> slot_;
};

// The module's events: none are raised; the bus keeps the game's rules and messages.
enum class EventType : int32_t {
  Null = 0,
};

inline std::string EventTypeName(EventType type) {
  if (type == EventType::Null) return "Null";
  return std::to_string(static_cast<int32_t>(type));
}

using EventCenter = orl::EventBus<EventType>;

template <typename... Args>
using CallBack = orl::EventHandler<Args...>;

}  // namespace Dress_Matrix
