// The room catalogue on the shipped tables: tabs and lists in key order, which
// buttons are listed, switching categories and what a tap does.
#include "tests/game/logic/room_fixture.h"

namespace orl::testing {
namespace {

TEST_F(RoomScreen, OpensOnTheBodyList) {
  OpenRoom();
  Screenshot("h13-room-open.png");
}

}  // namespace
}  // namespace orl::testing
