#pragma once
// The traditional-Chinese form of a layout's fixed text or picture. Texts in
// layouts (the title screen, the banner, the agreement pages, the loading
// tips) are written in simplified Chinese, with English beside them where the
// screen is bilingual; a node that carries this component shows `text` on its
// Text and `sprite` on its Image instead when the game runs in traditional
// Chinese. Either may be left out.
//
//   {"type": "Text", "text": "开始游戏"}, {"type": "TraditionalChinese", "text": "開始遊戲"}
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace eng {
class Picture;
}  // namespace eng

namespace orl {

class TraditionalChinese : public eng::Component {
 public:
  std::string text;
  std::shared_ptr<eng::Picture> sprite;

  void Awake() override;
};

}  // namespace orl
