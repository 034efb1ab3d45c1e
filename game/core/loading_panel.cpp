/*
 * Shows a randomly numbered background picture and one random decoration, then fills a slider
 * towards the target passed as the first open argument. The fill runs as a sequence on the root
 * component, so it holds the slider by handle and stops once the slider is gone.
 */
#include "game/core/loading_panel.h"

#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/game_root.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"

namespace orl {

namespace {
// Fills the bar by 0.02 a frame until it reaches the target.
eng::Sequence FillTo(eng::Handle<eng::Slider> bar, float target) {
  // From 0 to a target of 1.0 this takes about 50 frames, so the duration depends on the frame
  // rate.
  while (bar && bar->value() < target) {
    co_await eng::NextFrame{};
    // The panel may have closed during the wait.
    if (!bar) co_return;
    bar->SetValue(bar->value() + 0.02f);
  }
}
}  // namespace

void LoadingPanel::OnInit() {
  layoutPath = "Panel/LoadingPanel";
  panelOrder = PanelOrder::CanvasTips;
}

void LoadingPanel::Inited() {
  auto& data = CommonData::Instance();
  const int smallest = data.GlobalInt("BGsmallID");
  const int largest = data.GlobalInt("BGbigId");
  // The upper bound is exclusive, hence the + 1: ids 3 to 5 need Range(3, 6).
  const int number = eng::Random::Range(smallest, largest + 1);
  eng::Node& bg = Child("BG");
  if (auto* image = bg.GetComponent<eng::Image>())
    image->sprite = LoaderManager::Instance().loader().GetABSprite(std::to_string(number));
  if (bg.childCount() > 0)
    bg.child(static_cast<size_t>(eng::Random::Range(0, static_cast<int>(bg.childCount()))))->SetActive(true);
  loadingBar = &Child<eng::Slider>("Slider");
}

void LoadingPanel::OnShow(const PanelArgs& para) {
  eng::StartSequence(GameRoot::SequenceHost(), FillTo(loadingBar, ArgFloat(para, 0)));
}

}  // namespace orl
