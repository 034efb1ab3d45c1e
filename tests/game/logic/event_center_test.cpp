/*
 * Exercises an event hub whose handler lists are static, so they are shared by the whole test
 * process. Listeners are registered for an event type, broadcast to and removed; the tests then
 * compare what the handlers wrote to `calls`, what the hub wrote to `log`, and the text of thrown
 * errors. The fixture empties the hub before and after each test, because a leftover entry would
 * fix an event's signature or add calls in the next one. The cases cover signature checks, handler
 * identity, the lifetime of an entry, and changes made while a broadcast is running.
 */
#include "game/base/event_center.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace orl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A listener in the shape of the game's screens: registers member functions.
struct Listener {
  // `calls` is borrowed, not owned: the vector must outlive the listener. Several listeners write
  // to the same vector, and the name prefix shows who was called and in what order.
  Listener(std::vector<std::string>* calls_, std::string name_) : calls(calls_), name(std::move(name_)) {}
  std::vector<std::string>* calls;
  std::string name;
  void OnBool(bool on) { calls->push_back(name + ":" + (on ? "on" : "off")); }
  void OnInt(int value) { calls->push_back(name + ":" + std::to_string(value)); }
  void OnOtherInt(int value) { calls->push_back(name + ":other " + std::to_string(value)); }
  virtual void OnVirtual(int value) { calls->push_back(name + ":base " + std::to_string(value)); }
  virtual ~Listener() = default;
};

// Overrides only the virtual handler, so the recorded word tells whether a call through
// `&Listener::OnVirtual` reached the override.
struct DerivedListener : Listener {
  using Listener::Listener;
  void OnVirtual(int value) override { calls->push_back(name + ":derived " + std::to_string(value)); }
};

class EventCenterTest : public testing::Test {
 protected:
  // The sink captures this fixture, so it must be taken out again in TearDown before the fixture
  // is destroyed.
  void SetUp() override {
    EventCenter::Clear();
    EventCenter::SetDebugLog([this](std::string_view line) { log.emplace_back(line); });
  }
  // Listeners are locals of the test bodies and no longer exist here. The hub may still hold their
  // addresses, so entries are dropped without another broadcast.
  void TearDown() override {
    EventCenter::Clear();
    EventCenter::SetDebugLog(nullptr);
  }
  std::vector<std::string> calls;
  std::vector<std::string> log;
};

// Returns a fixed text when nothing is thrown, so a missing error shows up as a readable mismatch.
// Exceptions of other types pass through and fail the test.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EventCenterError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(EventCenterTest, SignatureMismatchesRaiseTheirMessagesAndChangeNothing) {
  Listener a{&calls, "a"};
  EventCenter::AddListener(EventType::Music, &a, &Listener::OnBool);

  EXPECT_EQ(MessageOf([&] { EventCenter::AddListener(EventType::Music, &a, &Listener::OnInt); }),
            "尝试为事件Music添加不同类型的委托，当前事件所对应委托是Action<Boolean>，"
            "要添加的委托类型为Action<Int32>");
  EXPECT_EQ(MessageOf([&] { EventCenter::RemoveListener(EventType::Music, &a, &Listener::OnInt); }),
            "移除监听错误：尝试为事件Music移除不同类型的委托，当前委托类型为Action<Boolean>，"
            "要移除的委托类型为Action<Int32>");
  // The literal is an int and the handler takes a bool: the broadcast is refused instead of
  // converting the argument.
  EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(EventType::Music, 1); }),
            "广播事件错误：事件Music对应的委托有不同类型");
  EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(EventType::Music); }),
            "广播事件错误：事件Music对应的委托有不同类型");
  // Four refused calls later the entry still holds its one handler, which the next broadcast
  // reaches. Mismatches are reported by exception alone, so the log stays empty.
  EXPECT_EQ(EventCenter::ListenerCount(EventType::Music), 1u);

  EventCenter::Broadcast(EventType::Music, true);
  EXPECT_THAT(calls, ElementsAre("a:on"));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(EventCenterTest, SignatureNamesOfEveryArity) {
  EXPECT_EQ(EventHandler<>::SignatureName(), "Action");
  EXPECT_EQ(EventHandler<bool>::SignatureName(), "Action<Boolean>");
  EXPECT_EQ((EventHandler<int, std::string>::SignatureName()), "Action<Int32, String>");
  // The vector is expected under its full C++ spelling, allocator included, unlike the short names
  // of the other four types.
  EXPECT_EQ((EventHandler<float, double, long long, unsigned char, std::vector<int>>::SignatureName()),
            "Action<Single, Double, Int64, Byte, std::vector<int, std::allocator<int> >>");

  // Handlers of five arguments of any types register and receive their arguments.
  struct Point { int x, y; };
  std::string seen;
  EventCenter::AddListener(EventType::Lucky,
                           EventHandler<int, std::string, Point, double, bool>::WithId(
                               nullptr, "five", [&](int i, std::string s, Point p, double d, bool b) {
                                 // For the broadcast below: 1, then "x", then 2 + 3 = 5, then 1
                                 // because 1.5 > 1.0, then T, giving "1x51T".
                                 seen = std::to_string(i) + s + std::to_string(p.x + p.y) +
                                        std::to_string(d > 1.0) + (b ? "T" : "F");
                               }));
  EventCenter::Broadcast(EventType::Lucky, 1, std::string("x"), Point{2, 3}, 1.5, true);
  EXPECT_EQ(seen, "1x51T");
  // Matching the first two of five parameters is not enough; the whole signature has to agree.
  EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(EventType::Lucky, 1, std::string("x")); }),
            "广播事件错误：事件Lucky对应的委托有不同类型");
}

// Registrations are not merged: the same handler added twice runs twice, and each removal takes
// away one of them.
TEST_F(EventCenterTest, DoubleRegistrationCallsTwiceAndOneRemovalLeavesOne) {
  Listener a{&calls, "a"};
  EventCenter::AddListener(EventType::DiceGoldChange, &a, &Listener::OnInt);
  EventCenter::AddListener(EventType::DiceGoldChange, &a, &Listener::OnInt);
  EventCenter::Broadcast(EventType::DiceGoldChange, 7);
  EXPECT_THAT(calls, ElementsAre("a:7", "a:7"));

  calls.clear();
  EventCenter::RemoveListener(EventType::DiceGoldChange, &a, &Listener::OnInt);
  EventCenter::Broadcast(EventType::DiceGoldChange, 8);
  EXPECT_THAT(calls, ElementsAre("a:8"));
}

TEST_F(EventCenterTest, HandlersAreEqualBySameReceiverAndOperation) {
  Listener a{&calls, "a"}, b{&calls, "b"};
  DerivedListener d{&calls, "d"};
  EventCenter::AddListener(EventType::DiceGoldChange, &a, &Listener::OnInt);
  EventCenter::AddListener(EventType::DiceGoldChange, &b, &Listener::OnInt);
  EventCenter::AddListener(EventType::DiceGoldChange, &a, &Listener::OnOtherInt);
  EventCenter::AddListener(EventType::DiceGoldChange, &d, &Listener::OnVirtual);
  auto lambda = [this](int v) { calls.push_back("lambda:" + std::to_string(v)); };
  // A lambda cannot be compared with another, so its identity is the receiver and label given to
  // `WithId`.
  EventCenter::AddListener(EventType::DiceGoldChange, EventHandler<int>::WithId(&a, "label", lambda));

  // Not registered: same receiver, other operation; same operation, other receiver; other id.
  EventCenter::RemoveListener(EventType::DiceGoldChange, &d, &Listener::OnOtherInt);
  EventCenter::RemoveListener(EventType::DiceGoldChange, EventHandler<int>::WithId(&a, "other", lambda));
  EventCenter::RemoveListener(EventType::DiceGoldChange, EventHandler<int>::WithId(&b, "label", lambda));
  EXPECT_EQ(EventCenter::ListenerCount(EventType::DiceGoldChange), 5u);
  EXPECT_THAT(log, IsEmpty()) << "removing an unknown handler logs nothing";

  // Handlers run in the order they were registered. `d` was added through the base class's member
  // pointer, yet its override runs.
  EventCenter::Broadcast(EventType::DiceGoldChange, 1);
  EXPECT_THAT(calls, ElementsAre("a:1", "b:1", "a:other 1", "d:derived 1", "lambda:1"));

  // Rebuilt handlers remove the registered ones, whichever one they match.
  calls.clear();
  EventCenter::RemoveListener(EventType::DiceGoldChange, &a, &Listener::OnInt);
  EventCenter::RemoveListener(EventType::DiceGoldChange, &d, &Listener::OnVirtual);
  // The empty body does not matter: receiver `&a` and label "label" are enough to find the
  // registered lambda.
  EventCenter::RemoveListener(EventType::DiceGoldChange,
                              EventHandler<int>::WithId(&a, "label", [](int) {}));
  EventCenter::Broadcast(EventType::DiceGoldChange, 2);
  EXPECT_THAT(calls, ElementsAre("b:2", "a:other 2"));
}

TEST_F(EventCenterTest, RemovalTakesTheLastOccurrence) {
  // Two handlers with one identity but different bodies show which one goes.
  auto make = [this](std::string tag) {
    return EventHandler<int>::WithId(this, "same", [this, tag](int) { calls.push_back(tag); });
  };
  EventCenter::AddListener(EventType::DiceGoldChange, make("first"));
  EventCenter::AddListener(EventType::DiceGoldChange, EventHandler<int>::WithId(this, "between", [this](int) { calls.push_back("between"); }));
  EventCenter::AddListener(EventType::DiceGoldChange, make("second"));
  // The list is first, between, second. Both "first" and "second" match, and the search from the
  // end takes "second".
  EventCenter::RemoveListener(EventType::DiceGoldChange, make("any body"));
  EventCenter::Broadcast(EventType::DiceGoldChange, 0);
  EXPECT_THAT(calls, ElementsAre("first", "between"));
}

void FreeHandler(int) {}
void OtherFreeHandler(int) {}

TEST_F(EventCenterTest, RemovingTheLastHandlerDeletesTheEntry) {
  EventCenter::AddListener(EventType::Power, &FreeHandler);
  // A handler that is not in an existing entry is ignored and the entry stays.
  EventCenter::RemoveListener(EventType::Power, &OtherFreeHandler);
  EXPECT_TRUE(EventCenter::HasEntry(EventType::Power));
  EventCenter::RemoveListener(EventType::Power, &FreeHandler);
  EXPECT_FALSE(EventCenter::HasEntry(EventType::Power));

  // With no entry left, the same removal logs a line instead of throwing.
  EventCenter::RemoveListener(EventType::Power, &FreeHandler);
  EXPECT_THAT(log, ElementsAre("移除监听错误：没有事件码Power"));

  // Once the entry is gone any signature may register anew.
  Listener a{&calls, "a"};
  EventCenter::AddListener(EventType::Power, &a, &Listener::OnBool);
  EventCenter::Broadcast(EventType::Power, false);
  EXPECT_THAT(calls, ElementsAre("a:off"));
}

// Broadcasting creates no entry and logs nothing, with or without arguments. A value without a
// name is printed as its number.
TEST_F(EventCenterTest, BroadcastToNobodyDoesNothing) {
  EventCenter::Broadcast(EventType::DiceGoldChange, 100);
  EventCenter::Broadcast(EventType::Energy);
  EXPECT_FALSE(EventCenter::HasEntry(EventType::DiceGoldChange));
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(EventTypeName(static_cast<EventType>(42)), "42");
}

TEST_F(EventCenterTest, ChangesDuringABroadcastApplyFromTheNextOne) {
  Listener late{&calls, "late"};
  std::vector<std::string> order;
  // First handler adds `late` and removes the second; the running broadcast still calls the second.
  auto second = EventHandler<int>::WithId(nullptr, "second", [&](int v) { order.push_back("second " + std::to_string(v)); });
  EventCenter::AddListener(EventType::DiceGoldChange, EventHandler<int>::WithId(nullptr, "first", [&](int v) {
    order.push_back("first " + std::to_string(v));
    // Limits the changes to the first broadcast; otherwise the second would register `late` again.
    if (v == 1) {
      EventCenter::AddListener(EventType::DiceGoldChange, &late, &Listener::OnInt);
      EventCenter::RemoveListener(EventType::DiceGoldChange, second);
    }
  }));
  EventCenter::AddListener(EventType::DiceGoldChange, second);

  // The running broadcast keeps the handlers it started with: `second` is still called although
  // already removed, and `late` is not called yet.
  EventCenter::Broadcast(EventType::DiceGoldChange, 1);
  EXPECT_THAT(order, ElementsAre("first 1", "second 1"));
  EXPECT_THAT(calls, IsEmpty());

  EventCenter::Broadcast(EventType::DiceGoldChange, 2);
  EXPECT_THAT(order, ElementsAre("first 1", "second 1", "first 2"));
  EXPECT_THAT(calls, ElementsAre("late:2"));
}

TEST_F(EventCenterTest, AHandlerMayRemoveEveryoneIncludingItself) {
  int calledAfter = 0;
  // Created with an empty body first, so that the real body assigned next can capture `self` by
  // reference and remove it by its identity.
  auto self = EventHandler<>::WithId(nullptr, "self", [] {});
  self = EventHandler<>::WithId(nullptr, "self", [&] {
    EventCenter::RemoveListener(EventType::Energy, self);
    EventCenter::RemoveListener(EventType::Energy, EventHandler<>::WithId(nullptr, "after", [] {}));
  });
  EventCenter::AddListener(EventType::Energy, self);
  EventCenter::AddListener(EventType::Energy, EventHandler<>::WithId(nullptr, "after", [&] { ++calledAfter; }));
  EventCenter::Broadcast(EventType::Energy);
  // "after" was removed before its turn but still runs once, and the entry is gone when the
  // broadcast ends.
  EXPECT_EQ(calledAfter, 1);
  EXPECT_FALSE(EventCenter::HasEntry(EventType::Energy));
}

// The guard is asked at broadcast time. Once it returns false the handler is skipped and removed,
// and as it was the only one, the entry goes too, without any RemoveListener call.
TEST_F(EventCenterTest, GuardedHandlersOfGoneReceiversAreSkippedAndDropped) {
  bool alive = true;
  int calls_ = 0;
  EventCenter::AddListener(EventType::DiceGoldChange,
                           EventHandler<int>::WithId(nullptr, "guarded", [&](int) { ++calls_; })
                               .Guarded([&] { return alive; }));
  EventCenter::Broadcast(EventType::DiceGoldChange, 1);
  alive = false;
  EventCenter::Broadcast(EventType::DiceGoldChange, 2);
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(EventCenter::HasEntry(EventType::DiceGoldChange));
}

}  // namespace
}  // namespace orl
