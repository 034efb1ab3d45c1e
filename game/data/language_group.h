#pragma once
// The device language's group for the title art and start overlay: Chinese
// (simplified, traditional or plain) or everything else.
#include "engine/host/system_language.h"

namespace orl {

inline bool IsChineseLanguage(eng::SystemLanguage language) {
  return language == eng::SystemLanguage::Chinese || language == eng::SystemLanguage::ChineseSimplified ||
         language == eng::SystemLanguage::ChineseTraditional;
}
inline bool DeviceLanguageIsChinese() { return IsChineseLanguage(eng::CurrentSystemLanguage()); }

}  // namespace orl
