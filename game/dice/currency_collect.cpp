#include "game/dice/currency_collect.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/base/instance_slot.h"
#include "game/dice/dice_panel.h"

namespace orl {

namespace {

constexpr const char* kGoldIcon = "BG/Gold/goldicon";
constexpr float kRest = 1.0f;

eng::Vec3 Lerp(eng::Vec3 a, eng::Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

UICurrentcyCollect* UICurrentcyCollect::Instance() { return InstanceSlot<UICurrentcyCollect>::Get(); }

void UICurrentcyCollect::Start() {
  InstanceSlot<UICurrentcyCollect>::Set(this);
  if (DicePanel* board = DicePanel::Instance(); board && board->panelTransform) goldIcon = board->panelTransform->Find(kGoldIcon);
  if (!goldIcon) eng::LogError("UICurrentcyCollect: no dice board with \"" + std::string(kGoldIcon) + "\"");
}

void UICurrentcyCollect::BoombToCollectCurrency(int count) {
  // 1. One burst at a time; a request meanwhile is dropped, not queued.
  if (running() || !goldIcon || !coin) return;
  // 2, 3. The coins' container, and the target where the icon is now.
  CreateContainer();
  const eng::Vec3 target = goldIcon->rect().position();
  // 4.
  running_ = eng::StartSequence(*this, PlayCollect(count, target));
}

eng::Node& UICurrentcyCollect::CreateContainer() {
  eng::Node* parent = node().parent();
  eng::Node* container = parent ? parent->CreateChild("parentOfCurrency") : node().CreateChild("parentOfCurrency");
  container->rect().SetLocalScale({1, 1, 1});
  container->rect().SetLocalPosition({0, 0, 0});
  // One level up, keeping its place: the coins fly above the whole board.
  if (parent && parent->parent()) container->SetParent(parent->parent(), true);
  parentOfCurrency = container;
  return *container;
}

eng::Sequence UICurrentcyCollect::PlayCollect(int count, eng::Vec3 target) {
  // 1. The coins, copies of the template, on the container.
  coins_.clear();
  eng::Node* container = parentOfCurrency.Get();
  const eng::Image* look = coin ? coin->GetComponent<eng::Image>() : nullptr;
  if (!container || !look) co_return;
  const eng::Vec3 from = container->rect().position();
  for (int i = 0; i < count; ++i) {
    eng::Node* copy = container->CreateChild("coin");
    auto* image = copy->AddComponent<eng::Image>();
    image->sprite = look->sprite;
    image->color = look->color;
    image->raycastTarget = false;
    copy->rect().SetSizeDelta(coin->rect().sizeDelta());
    copy->rect().SetLocalScale({1, 1, 1});
    copy->rect().SetPosition(from);
    coins_.emplace_back(copy);
  }
  // 2 to 5.
  co_await eng::StartSequence(*this, Burst());
  co_await eng::Seconds{timeToStop};
  co_await eng::StartSequence(*this, Collect(target));
  co_await eng::Seconds{kRest};
  // 6.
  if (parentOfCurrency) eng::Destroy(parentOfCurrency.Get());
  parentOfCurrency.Reset();
  coins_.clear();
}

eng::Sequence UICurrentcyCollect::Burst() {
  // Each coin heads for a point within `range` of where it is, slowing as it nears it.
  std::vector<eng::Vec3> spread;
  spread.reserve(coins_.size());
  for (const auto& c : coins_) {
    const eng::Vec2 off = eng::Random::InsideUnitCircle() * range;
    spread.push_back(c ? c->rect().position() + eng::Vec3{off.x, off.y, 0} : eng::Vec3{});
  }
  float t = 0;
  while (t < timeToBoom) {
    t += eng::Time::deltaTime();
    const float f = timeToBoom > 0 ? t / timeToBoom : 1.0f;
    for (size_t i = 0; i < coins_.size(); ++i)
      if (eng::Node* c = coins_[i].Get()) c->rect().SetPosition(Lerp(c->rect().position(), spread[i], f));
    co_await eng::NextFrame{};
  }
}

eng::Sequence UICurrentcyCollect::Collect(eng::Vec3 target) {
  // Straight lines to the target at uneven paces, never behind the even one.
  std::vector<eng::Vec3> start;
  start.reserve(coins_.size());
  for (const auto& c : coins_) start.push_back(c ? c->rect().position() : eng::Vec3{});
  float t = 0;
  while (t < timeToCollect) {
    t += eng::Time::deltaTime();
    for (size_t i = 0; i < coins_.size(); ++i) {
      eng::Node* c = coins_[i].Get();
      if (!c) continue;
      const float r = eng::Random::Range(0.0f, timeToCollect);
      c->rect().SetPosition(Lerp(start[i], target, r > 0 ? t / r : 1.0f));
    }
    co_await eng::NextFrame{};
  }
}

}  // namespace orl
