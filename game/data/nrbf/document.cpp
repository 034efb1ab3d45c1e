/*
 * Gives typed access to a decoded graph. Values keep raw bits, and the accessors reinterpret them
 * only when the stored type matches exactly; an Int16 is not widened by AsInt32. Lookups return
 * pointers into the document's maps, so they must not outlive it.
 */
#include "game/data/nrbf/document.h"

#include <bit>

namespace orl::nrbf {

std::optional<std::int32_t> Value::AsInt32() const {
  if (kind != Kind::Primitive || type != PrimitiveType::Int32) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<float> Value::AsSingle() const {
  if (kind != Kind::Primitive || type != PrimitiveType::Single) return std::nullopt;
  return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

std::optional<std::int32_t> PrimitiveArray::Int32At(std::int32_t index) const {
  if (type != PrimitiveType::Int32 || index < 0 || index >= length) return std::nullopt;
  // Index 2 covers bytes 8 to 11. The size check is separate from `length` because the fields are
  // public and can disagree.
  const auto at = static_cast<std::size_t>(index) * 4;
  if (at + 4 > bytes.size()) return std::nullopt;
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(v);
}

const Object* Document::Find(std::int32_t id) const {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : &it->second;
}

const std::string* Document::Library(std::int32_t id) const {
  auto it = libraries_.find(id);
  return it == libraries_.end() ? nullptr : &it->second;
}

}  // namespace orl::nrbf
