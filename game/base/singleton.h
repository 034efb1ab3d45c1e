#pragma once
// Process-wide instance of a subsystem front, created on first read.
//
//   class CommonData : public orl::SingleTon<CommonData> { ... };
//   CommonData::Instance().Init();
//   CommonData::ResetInstance();   // the next read builds a fresh one
//
// Main thread only: the slot is not locked. A front with a private default
// constructor declares `friend class orl::SingleTon<T>;`.
#include <memory>
#include <utility>

namespace orl {

template <typename T>
class SingleTon {
 public:
  // The instance, constructed with T's default constructor when the slot is empty.
  static T& Instance() {
    if (!slot_) slot_.reset(new T());
    return *slot_;
  }

  // Replaces the slot's content; an empty pointer makes the next read construct a fresh
  // instance. The previous instance is destroyed.
  static void SetInstance(std::unique_ptr<T> instance) {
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
  inline static std::unique_ptr<T> slot_;
};

}  // namespace orl
