#include "game/boot/game_lanuch.h"

#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "game/core/back_key.h"
#include "game/core/common_object.h"
#include "game/data/language_group.h"
#include "game/core/escape_key.h"
#include "game/core/exit_panel.h"
#include "game/base/guarded.h"
#include "game/base/singleton_registry.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/boot/scene_loader.h"
#include "game/core/toast_tip.h"
#include "game/data/common_data.h"
#include "game/data/const_class.h"
#include "game/base/content_error.h"
#include "game/data/event_temp_data.h"
#include "game/data/language_manager.h"
#include "game/panels/rate_award_panel.h"
#include "game/panels/start_panel.h"
#include "game/platform/device.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/services/sdk_manager.h"

namespace orl {

namespace {
constexpr float kBannerReshowDelay = 6.0f;
constexpr int kBannerPosition = 2;
}  // namespace

bool GameLanuch::IsTabletScreen(int width, int height, float dpi) {
  const long long sum = static_cast<long long>(width) * width + static_cast<long long>(height) * height;
  const float diagonal = std::sqrt(static_cast<float>(sum));
  return dpi > 0 && diagonal / (dpi * 3.0f) >= 7.0f;
}

void GameLanuch::Awake() {
  _instance = this;
  const bool chinese = DeviceLanguageIsChinese();
  if (eng::Node* overlay = node().Find(chinese ? "Canvas/StartLoading/cn" : "Canvas/StartLoading/en"))
    overlay->SetActive(true);
  else
    eng::LogError("scene: no start overlay under \"Canvas/StartLoading\"");
  // Only one pointer is ever tracked: the host delivers a single pointer.
  if (IsTabletScreen(eng::Screen::width, eng::Screen::height, eng::Screen::dpi)) IsPad = true;
  std::vector<eng::CanvasScaler*> scalers;
  node().GetComponentsInChildren(scalers, true);
  for (auto* s : scalers) {
    // The desktop's window: the whole reference area stays visible at any
    // shape, decided afresh on every resize. A device screen: by the tablet test.
    if (kWindowIsTheDevice) s->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::Expand;
    else if (IsPad) s->matchWidthOrHeight = 1.0f;
  }
}

void GameLanuch::Start() { eng::StartSequence(*this, StartUp()); }

eng::Sequence GameLanuch::StartUp() {
  // Step 0: tables, loader, panel framework, texts.
  CommonData::Instance().Init();
  LoaderManager::Instance().Init(std::make_unique<AssetBundleLoader>());
  PanelController::Instance().Init();
  LanguageManager::Init();
  co_await eng::NextFrame{};
  // Step 1: advertising.
  SDKManager::Instance().Init();
  co_await eng::NextFrame{};
  // Step 2: the title screen.
  PanelController::Instance().Open<StartPanel>({});
  co_await eng::NextFrame{};
  // Step 3: the start overlay goes, the touch effect comes.
  if (eng::Node* overlay = node().Find("Canvas/StartLoading")) eng::Destroy(overlay);
  else eng::LogError("scene: no \"Canvas/StartLoading\"");
  if (eng::Node* tips = node().Find("CanvasTips"); tips && CommonObject::_instance)
    CommonObject::_instance->InsClickPtc(*tips);
  else
    eng::LogError("scene: no \"CanvasTips\" or no CommonObject");
  co_await eng::NextFrame{};
  // Step 4: the first start is reported once.
  auto& flags = EventTempData::Instance();
  TrackFirstTime("Orlaine_FirstGame", [&] { return flags.Event_IsFirstGame(); },
                 [&](bool v) { flags.SetEvent_IsFirstGame(v); });
}

void GameLanuch::Update() {
  if (!eng::Input::GetKeyDown("escape")) return;
  // Something open on top that closes with the back key takes the press first.
  if (BackKey::Offer()) return;
  // On a keyboard Escape then closes the top-most dialog that has a close control.
  if (kWindowIsTheDevice && CloseTopMostDialog()) return;
  // Evaluated before the toast sets canExit, so one press never does both.
  const bool openExit = canExit;
  const bool showToast = !canExit && showExitToast;
  if (openExit) PanelController::Instance().Open<ExitPanel>({});
  if (showToast) {
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10090});
    canExit = true;
  }
}

void GameLanuch::OnApplicationFocus(bool hasFocus) {
  const float now = eng::Time::realtimeSinceStartup();
  if (!hasFocus) {
    focusLostTime = now;
  } else if (isToStore) {
    awayDuration = now - focusLostTime;
    if (awayDuration >= ConstClass::RateTime) {
      isToStore = false;
      Guarded([] { PanelController::Instance().Open<RateAwardPanel>({}); })();
    }
  }
  if (IAds* ads = AdsController::Instance().AdsInstance()) ads->HideBanner();
  if (hasFocus) {
    eng::Invoke(*this, "WaitShowBanner", kBannerReshowDelay, [this] { WaitShowBanner(); });
  } else {
    eng::CancelInvoke(*this, "WaitShowBanner");
  }
}

void GameLanuch::WaitShowBanner() {
  if (IAds* ads = AdsController::Instance().AdsInstance()) ads->ShowBanner(kBannerPosition);
}

void GameLanuch::LoadSene(const std::string& sceneName) {
  SingletonRegistry::ResetScene();
  LoadScene(sceneName);
}

}  // namespace orl
