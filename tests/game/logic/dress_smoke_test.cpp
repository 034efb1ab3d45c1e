/*
 * Opens the dress screen for a new doll and checks that panel, doll and layers exist.
 */
#include "tests/game/logic/dress_fixture.h"

namespace orl::testing {
namespace {

TEST_F(DressScreen, Opens) {
  OpenDress({DressOpenType::Create});
  ASSERT_NE(panel(), nullptr);
  ASSERT_NE(role(), nullptr);
  Screenshot("h10-dress-open.png");
  EXPECT_FALSE(Layers().empty());
}

}  // namespace
}  // namespace orl::testing
