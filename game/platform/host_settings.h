#pragma once
// Deployment settings of the host: identifiers that the host application and
// the ad account define. Kept in one place so a build can change them.
namespace orl::host_settings {

inline constexpr const char* kApplicationId = "com.orlaine.dressup";
inline constexpr const char* kHostBridgeClass = "GameBridge";
inline constexpr const char* kRewardedUnitId = "5f0c7a1e2b3d4c6e8a9b0c1d2e3f4a5b";
inline constexpr const char* kBannerUnitId = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
// Where the store page of the game opens on the desktop (the mobile store URI
// is not a web address); only http(s) addresses are ever opened.
inline constexpr const char* kStorePageUrl = "https://orlaine.example.com/store";

}  // namespace orl::host_settings
