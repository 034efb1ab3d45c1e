#pragma once
// One layer picture of a doll: the item's row, its image and its frame
// animation. The animation runs from the moment the picture starts until it
// is destroyed; the doll that owns the picture hears of that through
// onDestroyed (the dress screen's doll takes it out of its registry).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/time/sequence.h"
#include "game/data/records.h"

namespace eng {
class Image;
class Picture;
}  // namespace eng

namespace orl {

class RoleItem : public eng::Component {
 public:
  DressJsonObject m_table;
  std::function<void(RoleItem&)> onDestroyed;

  eng::Image* image() const;
  // Shows `picture` at its natural size; a missing picture changes nothing.
  void SetSprite(const std::shared_ptr<eng::Picture>& picture);

  // The frame sequence of an animated row: Restar gives id, id_1 .. id_(n-1);
  // Yoyo goes on back down to id_1 and ends on id again (n = 1: just id).
  static std::vector<std::string> FrameNames(const DressJsonObject& row);
  const std::vector<std::string>& frameNames() const { return frameNames_; }
  int frameIndex() const { return frameIndex_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Sequence PlayFrameAnim();

  eng::Handle<eng::Image> image_;
  std::vector<std::string> frameNames_;
  int frameIndex_ = 0;
  eng::SequenceHandle anim_;
};

}  // namespace orl
