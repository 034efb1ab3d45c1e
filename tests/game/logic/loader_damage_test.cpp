// The picture loader's report of damaged archives: a missing archive is an item
// without pictures and says nothing; one that is there and cannot be read is
// logged, once a run however often it is asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/log.h"
#include "game/core/loader.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

TEST(PictureLoader, ADamagedArchiveIsLoggedOnceAMissingOneNever) {
  TempDir content;
  std::filesystem::create_directories(content.path() / "StreamingAssets" / "item");
  std::ofstream(content.path() / "StreamingAssets" / "item" / "90001.bytes") << "PK\x03\x04 cut short";
  const std::filesystem::path before = eng::Resources::ContentRoot();
  eng::Resources::SetContentRoot(content.path());
  std::vector<std::string> errors;
  auto old = eng::SetLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Error) errors.emplace_back(m);
  });

  AssetBundleLoader loader;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(loader.GetABSprite("90001"), nullptr);
    EXPECT_EQ(loader.GetABSprite("90002"), nullptr);
    loader.UnloadUnUsedAtlas(true);  // leaving a screen: the next one asks again
  }

  eng::SetLogSink(std::move(old));
  eng::Resources::SetContentRoot(before);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("damaged picture archive"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("90001.bytes"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace orl::testing
