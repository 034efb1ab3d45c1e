#pragma once
// The events of the game's event bus.
#include <cstdint>
#include <string>

namespace orl {

enum class EventType : std::int32_t {
  Music = 0,           // bool: music on (set by GameData::SetMusicSwitch)
  Energy = 1,
  Power = 2,
  PowerTime = 3,
  Lucky = 4,
  DiceAppoint = 5,
  DiceGoldChange = 6,  // int: the dice board's new gold amount
};

// The member name ("Music"); a value outside the enum is written as its number.
inline std::string EventTypeName(EventType type) {
  switch (type) {
    case EventType::Music: return "Music";
    case EventType::Energy: return "Energy";
    case EventType::Power: return "Power";
    case EventType::PowerTime: return "PowerTime";
    case EventType::Lucky: return "Lucky";
    case EventType::DiceAppoint: return "DiceAppoint";
    case EventType::DiceGoldChange: return "DiceGoldChange";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace orl
