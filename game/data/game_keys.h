#pragma once
// The studio's games. The contact table keys its rows by these numbers (0:
// every game), and the cross-promotion tables, icons and detail layouts by
// their names. The values are part of the data format.
#include <cstdint>
#include <optional>
#include <string_view>

namespace orl {

enum class GameName : int32_t {
  common = 0,
  CandyCafe = 1,
  PetalPaws = 2,
  MoonlitBallet = 3,
  SeashellTown = 4,
  StarryStable = 5,
  TeaPartyTales = 6,
  Orlaine = 7,
  CozyCottage = 8,
};
inline constexpr int32_t kFirstGameKey = 1;
inline constexpr int32_t kLastGameKey = 8;

// This game.
inline constexpr GameName kThisGame = GameName::Orlaine;

// The key's name ("PetalPaws"); empty for a value that names no game.
constexpr std::string_view GameKey(GameName game) {
  switch (game) {
    case GameName::common: return "common";
    case GameName::CandyCafe: return "CandyCafe";
    case GameName::PetalPaws: return "PetalPaws";
    case GameName::MoonlitBallet: return "MoonlitBallet";
    case GameName::SeashellTown: return "SeashellTown";
    case GameName::StarryStable: return "StarryStable";
    case GameName::TeaPartyTales: return "TeaPartyTales";
    case GameName::Orlaine: return "Orlaine";
    case GameName::CozyCottage: return "CozyCottage";
  }
  return {};
}

// The game of a key's name ("common" included); none for any other text.
constexpr std::optional<GameName> GameFromKey(std::string_view key) {
  for (int32_t value = 0; value <= kLastGameKey; ++value)
    if (GameKey(static_cast<GameName>(value)) == key) return static_cast<GameName>(value);
  return std::nullopt;
}

}  // namespace orl
