/*
 * Swaps a node's text and picture once, on Awake, and leaves them as the layout has them under any
 * other system language. A missing component is skipped.
 */
#include "game/core/traditional_chinese.h"

#include "engine/host/system_language.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orl {

void TraditionalChinese::Awake() {
  if (eng::CurrentSystemLanguage() != eng::SystemLanguage::ChineseTraditional) return;
  if (!text.empty())
    if (auto* shown = node().GetComponent<eng::Text>()) shown->text = text;
  if (sprite)
    if (auto* image = node().GetComponent<eng::Image>()) image->sprite = sprite;
}

}  // namespace orl
