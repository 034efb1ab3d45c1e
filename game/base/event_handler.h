#pragma once
// A listener of the event bus: a callable taking Args... plus an identity, so
// that a handler rebuilt from the same receiver and operation is equal to the
// registered one and removes it.
//
//   EventHandler<bool>::Bind(this, &CommonObject::OnMusic)     // receiver + member function
//   EventHandler<int>(&OnGoldChanged)                           // free function
//   EventHandler<int>::WithId(this, "gold-label", [this](int g) { ... })  // lambda, explicit id
//
// Signatures are told apart by type identity of Args...; SignatureName() gives
// a readable form in the style of the original delegates: "Action",
// "Action<Boolean>", "Action<Int32, String>" (other types by their C++ name).
#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace orl {

namespace detail {

template <typename T>
std::string EventArgTypeName() {
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  else if constexpr (std::is_same_v<T, char>) return "Char";
  else if constexpr (std::is_integral_v<T>) {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return s ? "SByte" : "Byte";
    else if constexpr (sizeof(T) == 2) return s ? "Int16" : "UInt16";
    else if constexpr (sizeof(T) == 4) return s ? "Int32" : "UInt32";
    else return s ? "Int64" : "UInt64";
  } else if constexpr (std::is_same_v<T, float>) return "Single";
  else if constexpr (std::is_same_v<T, double>) return "Double";
  else if constexpr (std::is_same_v<T, std::string>) return "String";
  else {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
  }
}

// Who and what a handler calls; compared by value.
struct HandlerIdentity {
  const void* receiver = nullptr;
  const std::type_info* kind = nullptr;  // type of the operation, tells the byte forms apart
  std::array<unsigned char, 2 * sizeof(void*)> operation{};
  std::string id;

  bool operator==(const HandlerIdentity& other) const {
    return receiver == other.receiver && kind && other.kind && *kind == *other.kind &&
           operation == other.operation && id == other.id;
  }

  template <typename Op>
  static std::array<unsigned char, 2 * sizeof(void*)> BytesOf(Op op) {
    static_assert(std::is_trivially_copyable_v<Op> && sizeof(Op) <= 2 * sizeof(void*),
                  "operation pointer too large for a handler identity");
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    std::memcpy(bytes.data(), &op, sizeof(Op));
    return bytes;
  }
};

}  // namespace detail

template <typename... Args>
class EventHandler {
  static_assert(sizeof...(Args) <= 5, "event handlers take at most five arguments");
  static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                "event arguments are plain value types (no references or cv-qualifiers)");

 public:
  using Function = std::function<void(Args...)>;

  // A member function of `receiver`; equal to every handler of the same receiver and member.
  template <typename R, typename C>
    requires std::is_base_of_v<C, R>
  static EventHandler Bind(R* receiver, void (C::*operation)(Args...)) {
    C* self = receiver;
    detail::HandlerIdentity identity{self, &typeid(operation),
                                     detail::HandlerIdentity::BytesOf(operation), {}};
    return EventHandler(std::move(identity),
                        [self, operation](Args... args) { (self->*operation)(args...); });
  }
  template <typename R, typename C>
    requires std::is_base_of_v<C, R>
  static EventHandler Bind(const R* receiver, void (C::*operation)(Args...) const) {
    const C* self = receiver;
    detail::HandlerIdentity identity{self, &typeid(operation),
                                     detail::HandlerIdentity::BytesOf(operation), {}};
    return EventHandler(std::move(identity),
                        [self, operation](Args... args) { (self->*operation)(args...); });
  }

  // A free function; equal to every handler of the same function.
  EventHandler(void (*function)(Args...))  // NOLINT: implicit on purpose
      : identity_{nullptr, &typeid(function), detail::HandlerIdentity::BytesOf(function), {}},
        call_(function) {}

  // Any callable, equal to every handler with the same owner and id.
  static EventHandler WithId(const void* owner, std::string id, Function function) {
    return EventHandler(detail::HandlerIdentity{owner, &typeid(Function), {}, std::move(id)},
                        std::move(function));
  }

  // The handler is skipped (and later dropped) once `alive` answers false, for
  // receivers that may go away without removing themselves.
  EventHandler Guarded(std::function<bool()> alive) && {
    alive_ = std::move(alive);
    return std::move(*this);
  }

  bool Alive() const { return !alive_ || alive_(); }
  void operator()(Args... args) const { call_(args...); }
  bool operator==(const EventHandler& other) const { return identity_ == other.identity_; }

  static std::string SignatureName() {
    std::string name = "Action";
    if constexpr (sizeof...(Args) > 0) {
      name += '<';
      bool first = true;
      ((name += (first ? "" : ", ") + detail::EventArgTypeName<Args>(), first = false), ...);
      name += '>';
    }
    return name;
  }

 private:
  EventHandler(detail::HandlerIdentity identity, Function call)
      : identity_(std::move(identity)), call_(std::move(call)) {}

  detail::HandlerIdentity identity_;
  Function call_;
  std::function<bool()> alive_;
};

}  // namespace orl
