/*
 * Fills a toast's text from its two arguments and runs its timed life. OpenAnimation starts the
 * slide, the end of the slide schedules Delet, and Delet closes the panel.
 */
#include "game/core/toast_tip.h"

#include "engine/time/timers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/core/game_root.h"
#include "game/data/language_manager.h"

namespace orl {

namespace {
constexpr float kStartY = -300;
constexpr float kSlideSeconds = 0.1f;
constexpr float kShowSeconds = 1.0f;
}  // namespace

// Numbers read as the language texts' arguments do.
std::string ToastValueText(const std::any& value) {
  // The pointer form of any_cast gives null unless the boxed type matches exactly, so int and long
  // need separate lines. A boxed unsigned or long long matches none of them and ends in the throw.
  if (auto* s = std::any_cast<std::string>(&value)) return *s;
  if (auto* c = std::any_cast<const char*>(&value)) return *c;
  if (auto* i = std::any_cast<int>(&value)) return TextArgument(static_cast<long long>(*i));
  if (auto* l = std::any_cast<long>(&value)) return TextArgument(static_cast<long long>(*l));
  if (auto* f = std::any_cast<float>(&value)) return TextArgument(*f);
  if (auto* d = std::any_cast<double>(&value)) return TextArgument(*d);
  if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
  throw ContentError("ToastTip", "the toast value has no text form");
}

void ToastTip::OnInit() {
  layoutPath = "Windows/Toast";
  panelOrder = PanelOrder::CanvasTips;
  cacheType = CacheType::Cache;
}

void ToastTip::OnShow(const PanelArgs& para) {
  const auto kind = ArgEnum<ToastType>(para, 0);
  // Must come before para[1] is read below.
  if (para.size() < 2) throw ContentError("ToastTip", "a toast needs a value");
  auto& text = Child<eng::Text>("Text");
  text.text = kind == ToastType::LangID ? Lang(ArgInt(para, 1)) : ToastValueText(para[1]);
}

void ToastTip::OpenAnimation() {
  PanelBase::OpenAnimation();
  if (!panelTransform) return;
  // A timer left from an earlier opening would close this one too early.
  eng::CancelInvoke(*this, "Delet");
  eng::Node& root = *panelTransform;
  eng::DOKill(root);
  root.rect().SetLocalPosition({0, kStartY, 0});
  eng::DOLocalMoveY(root, 0, kSlideSeconds).OnComplete([self = eng::Handle<ToastTip>(this)] {
    // The toast may be gone by the end of the slide or of the wait, so the handle is tested both
    // times.
    if (self) eng::Invoke(*self, "Delet", kShowSeconds, [self] { if (self) self->Delet(); });
  });
}

void ToastTip::Delet() {
  if (GameRoot::_instance) GameRoot::_instance->canExit = false;
  Close();
}

}  // namespace orl
