/*
 * Shows one item's picture and plays its animation. Start turns m_table into a list of frame names
 * and, if there are any, runs a sequence that swaps the image's sprite until OnDestroy stops it.
 * m_table must be filled before Start: a later change of id or frame count does not reach the
 * list, while the loop count and the delays are read as the sequence plays.
 */
#include "game/doll/role_item.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/loader.h"

namespace orl {

// Before Awake, or once the cached image is gone, the handle is empty and the node is asked
// instead. The result can still be null, so callers test it.
eng::Image* RoleItem::image() const {
  if (eng::Image* own = image_.Get()) return own;
  return node().GetComponent<eng::Image>();
}

void RoleItem::Awake() { image_ = node().GetComponent<eng::Image>(); }

void RoleItem::SetSprite(const std::shared_ptr<eng::Picture>& picture) {
  if (!picture) return;
  eng::Image* img = image();
  if (!img) return;
  img->sprite = picture;
  img->SetEnabled(true);
  img->SetNativeSize();
}

std::vector<std::string> RoleItem::FrameNames(const DressJsonObject& row) {
  std::vector<std::string> names;
  if (row.aminType == AnimType::None) return names;
  const std::string id = std::to_string(row.ID);
  // A count below 1 counts as 1, so an animated row has at least its plain id as a frame.
  const int n = row.num_frames < 1 ? 1 : row.num_frames;
  names.push_back(id);
  for (int k = 1; k < n; ++k) names.push_back(id + "_" + std::to_string(k));
  // Yoyo with ID 7 and 4 frames gives 7, 7_1, 7_2, 7_3, 7_2, 7_1, 7; the turning frame 7_3 is not
  // doubled.
  if (row.aminType == AnimType::Yoyo && n > 1) {
    for (int k = n - 2; k >= 1; --k) names.push_back(id + "_" + std::to_string(k));
    names.push_back(id);
  }
  return names;
}

void RoleItem::Start() {
  frameNames_ = FrameNames(m_table);
  if (!frameNames_.empty()) anim_ = eng::StartSequence(*this, PlayFrameAnim());
}

eng::Sequence RoleItem::PlayFrameAnim() {
  // Stops with this component (the sequence is hosted on it).
  for (;;) {
    // The rounds run back to back and tim_Delay comes only after the last: 7 names at 0.1 seconds
    // and loop_Sum 2 play for 1.4 seconds, then pause.
    for (int round = 0; round < m_table.loop_Sum; ++round) {
      for (frameIndex_ = 0; frameIndex_ < static_cast<int>(frameNames_.size()); ++frameIndex_) {
        // A missing frame keeps the one shown before.
        if (auto picture = LoaderManager::Instance().loader().GetABSprite(frameNames_[frameIndex_]))
          if (eng::Image* img = image()) img->sprite = picture;
        co_await eng::Seconds{m_table.tim_frames};
      }
    }
    co_await eng::Seconds{m_table.tim_Delay};
  }
}

void RoleItem::OnDestroy() {
  eng::StopSequence(anim_);
  if (onDestroyed) onDestroyed(*this);
}

}  // namespace orl
