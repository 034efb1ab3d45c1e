#pragma once
// Process-wide instance of a subsystem front, created on first read.
//
//   class CommonData : public orl::SingleTon<CommonData> { ... };
//   CommonData::Instance().Init();
//   CommonData::ResetInstance();   // the next read builds a fresh one
//
// A front that lives with the scene (emptied when the scene reloads) says so:
//   static constexpr SingletonLife kLife = SingletonLife::Scene;
//
// Main thread only: the slot is not locked. A front with a private default
// constructor declares `friend class orl::SingleTon<T>;`.
#include <memory>
#include <utility>

#include "game/base/singleton_registry.h"

namespace orl {

template <typename T>
class SingleTon {
 public:
  // The instance, constructed with T's default constructor when the slot is empty.
  static T& Instance() {
    if (!slot_) SetInstance(std::unique_ptr<T>(new T()));
    return *slot_;
  }

  // Replaces the slot's content; an empty pointer makes the next read construct a fresh
  // instance. The previous instance is destroyed.
  static void SetInstance(std::unique_ptr<T> instance) {
    if (instance) Register();
    // Move the old one out first so its destructor sees the slot already replaced.
    std::unique_ptr<T> old = std::exchange(slot_, std::move(instance));
  }

  static void ResetInstance() { SetInstance(nullptr); }

  // Whether an instance exists, without creating one.
  static bool HasInstance() { return slot_ != nullptr; }

 protected:
  SingleTon() = default;
  ~SingleTon() = default;

 private:
  static void Register() {
    static const bool registered = [] {
      SingletonRegistry::Add(&ResetInstance, Life());
      return true;
    }();
    (void)registered;
  }
  static constexpr SingletonLife Life() {
    if constexpr (requires { T::kLife; })
      return T::kLife;
    else
      return SingletonLife::Process;
  }

  inline static std::unique_ptr<T> slot_;
};

}  // namespace orl
