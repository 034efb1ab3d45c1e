#pragma once
// Base of everything that can be destroyed (nodes and components), and the
// weak handle that tells whether such an object is still there.
//
// Destroying an object marks it gone at once; its memory lives until the end
// of the frame, so a raw pointer taken during a frame stays valid for that
// frame. Anything kept across frames must be a Handle and be checked.
#include <memory>

namespace eng {

class Object;

namespace detail {
struct LifeToken {
  Object* object = nullptr;
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object() : life_(std::make_shared<detail::LifeToken>(detail::LifeToken{this, true})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; life_->object = nullptr; }

  // False from the moment Destroy was called on this object or an ancestor.
  bool isAlive() const { return life_->alive; }

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

 private:
  friend class Node;
  friend class Scene;
  void MarkDestroyed() { life_->alive = false; }

  std::shared_ptr<detail::LifeToken> life_;
};

// A weak reference: Get() yields null once the object is destroyed. Only
// making a handle from a pointer needs the complete type.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object)  // NOLINT: implicit on purpose, handles are taken everywhere
      : object_(object), token_(object ? object->lifeToken() : nullptr) {}

  T* Get() const { return token_ && token_->alive ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return token_ == o.token_; }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() {
    object_ = nullptr;
    token_.reset();
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace eng
