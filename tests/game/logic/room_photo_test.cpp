// Room photos: the file name, the capture sequence with its controls, the
// picture written as 24-bit PNG of the screen's size, sharing, and failures.
#include <fstream>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/common_object.h"
#include "game/data/language_manager.h"
#include "game/platform/host_calls.h"
#include "game/room/room_photo.h"
#include "engine/assets/picture.h"
#include "engine/render/capture.h"
#include "game/platform/desktop_ad_sdk.h"
#include "tests/game/logic/calendar_time.h"
#include "tests/game/logic/room_fixture.h"

namespace orl::testing {
namespace {

// Checks how a photo is named, then drives the room's photo page and reads the results back from
// the disk, the node tree, the toast and a fake host. The fixture fixes PhotoClock, so photos
// taken through it are named 20240517143009.png, and its SetUp ends on the photo page. A test
// clicks a control, steps the game some frames because the capture is spread over several, and
// only then looks at the outcome.
TEST(RoomPhotoName, DateAndTimeOnTheTwentyFourHourClock) {
  struct Case {
    std::tm time;
    const char* name;
  };
  // Single digits are padded to two places: 7 March, 09:05:02 gives 0307 and 090502, so names sort
  // by time and keep 14 digits.
  for (const Case& c : {Case{CalendarTime(2024, 3, 7, 9, 5, 2), "20240307090502.png"},
                        Case{CalendarTime(2024, 3, 7, 21, 5, 2), "20240307210502.png"},  // twelve hours on: another name
                        Case{CalendarTime(1999, 12, 31, 0, 0, 0), "19991231000000.png"},
                        Case{CalendarTime(2030, 1, 1, 23, 59, 59), "20300101235959.png"}})
    EXPECT_EQ(PhotoFileName(c.time), c.name);
}

// Records the share operation instead of opening a viewer.
struct SharedPicture {
  std::string path, title, text;
};
class FakeHost : public IHostCalls {
 public:
  // The list belongs to the fixture, so a test can read it after the host layer has taken
  // ownership of this object.
  explicit FakeHost(std::vector<SharedPicture>& shared) : shared_(shared) {}
  void InitAdSdk() override {}
  void PlayingAds(bool) override {}
  void ShareImage(const std::string& path, const std::string& title, const std::string& text) override {
    shared_.push_back({path, title, text});
  }

 private:
  std::vector<SharedPicture>& shared_;
};

class RoomPhoto : public RoomScreen {
 protected:
  void SetUp() override {
    RoomScreen::SetUp();
    SetHostCalls(std::make_unique<FakeHost>(shared));
    savedClock = PhotoClock;
    // A lambda without captures converts to the plain function pointer that PhotoClock is. The
    // fixed moment, 17 May 2024 at 14:30:09, is what the tests spell out as the file name.
    PhotoClock = [] { return CalendarTime(2024, 5, 17, 14, 30, 9); };
    OpenRoom();
    RoomMoveItem* bubble = Tap(54001);
    bubble->SetText("Cheese!");
    Click(At("UI/Scroll/Screen"));
    game->Seconds(0.6);
  }
  // The clock is global and would leak into later tests, so it is put back. The fake host refers
  // to the fixture's list and is taken out while that list still exists.
  void TearDown() override {
    PhotoClock = savedClock;
    SetHostCalls(nullptr);
    RoomScreen::TearDown();
  }
  eng::Node& At(const char* path) const { return *panel()->panelTransform->Find(path); }
  std::filesystem::path Pictures() const { return data.path() / "Pictures"; }
  bool TapEffectShown() const { return CommonObject::_instance->effectRoot->activeSelf(); }
  // The two controls are hidden in different ways, the UI node by its active flag and Close by its
  // image alone, so each is asked in its own way and one hidden control is enough for false.
  bool ControlsShown() const {
    return At("ScreenPanel/UI").activeSelf() && At("ScreenPanel/Close").GetComponent<eng::Image>()->enabled();
  }
  // Without a toast the result is empty, so a comparison with an expected text fails as a check
  // instead of crashing.
  std::string ToastText() const {
    eng::Node* text = game->Find("CanvasRoot/CanvasTips/Toast(Clone)/Text");
    return text ? text->GetComponent<eng::Text>()->text : "";
  }

  std::vector<SharedPicture> shared;
  std::tm (*savedClock)() = nullptr;
};

// Width, height, bit depth and colour type from a PNG's header.
struct PngHeader {
  uint32_t width = 0, height = 0;
  int depth = 0, colourType = -1;
};
// A PNG starts with an 8-byte signature and the IHDR chunk's length and type, so its data begins
// at byte 16: width, height, then depth at 24 and colour type at 25. That is why 26 bytes are
// needed. A shorter or different file returns the defaults, width 0 and colour type -1.
PngHeader ReadPngHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PngHeader h;
  if (bytes.size() < 26 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return h;
  // Big-endian read. The cast to uint8_t comes first because char may be signed and a byte such as
  // 0x80 would smear ones over the upper bits: 00 00 07 80 must give 7 * 256 + 128 = 1920.
  auto be = [&](size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
  };
  h.width = be(16);
  h.height = be(20);
  h.depth = uint8_t(bytes[24]);
  h.colourType = uint8_t(bytes[25]);
  return h;
}

TEST_F(RoomPhoto, CaptureHidesTheControlsForThePictureAndConfirmsAfterwards) {
  ASSERT_TRUE(ControlsShown());
  Click(At("ScreenPanel/UI/Screen"));
  // The frame of the flash: controls and tap effect out of the way.
  EXPECT_TRUE(At("ScreenPanel/flash").activeSelf());
  EXPECT_FALSE(ControlsShown());
  EXPECT_FALSE(TapEffectShown());
  // One frame later the flash is gone and the file is written; the controls and the toast are
  // checked three frames after that.
  game->Frames(1);
  EXPECT_FALSE(At("ScreenPanel/flash").activeSelf());
  const auto file = Pictures() / "20240517143009.png";
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(panel()->photoPath, file.string());
  game->Frames(3);
  EXPECT_TRUE(ControlsShown());
  EXPECT_TRUE(TapEffectShown());
  EXPECT_EQ(ToastText(), Lang(10035));
  // The plain photo button saves without handing anything to the host.
  EXPECT_TRUE(shared.empty());

  const PngHeader png = ReadPngHeader(file);
  EXPECT_EQ(png.width, 1920u);  // the screen's full size
  EXPECT_EQ(png.height, 1080u);
  EXPECT_EQ(png.depth, 8);
  EXPECT_EQ(png.colourType, 2) << "RGB without alpha";
}

TEST_F(RoomPhoto, ThePhotoShowsTheRoomAloneWithoutTheBannerStrip) {
  eng::Node* banner = DesktopAdSdk::Instance().banner();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->activeInHierarchy()) << "the room screen shows the banner at the top";
  Click(At("ScreenPanel/UI/Screen"));
  game->Frames(4);
  std::ifstream in(Pictures() / "20240517143009.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto photo = eng::Picture::FromPngBytes(bytes, "photo");
  ASSERT_NE(photo, nullptr);
  // Asked before the captures below, which switch the banner by hand and would hide a banner that
  // had stayed off.
  EXPECT_TRUE(banner->activeSelf()) << "the banner is back on the screen";
  // The strip's band of the screen, as drawn with and without the banner.
  const auto withBanner = eng::CaptureScene(game->scene(), 1920, 1080);
  banner->SetActive(false);
  const auto roomAlone = eng::CaptureScene(game->scene(), 1920, 1080);
  banner->SetActive(true);
  ASSERT_TRUE(withBanner && roomAlone);
  const eng::PixelBuffer on = withBanner->StraightPixels(), off = roomAlone->StraightPixels(),
                        shot = photo->StraightPixels();
  // The top byte is alpha. It is masked out, since the photo is stored without alpha and only the
  // colours are to be compared.
  auto rgb = [](const eng::PixelBuffer& p, int x, int y) { return p.Row(y)[x] & 0x00FFFFFFu; };  // r, g, b bytes
  int differs = 0, photoLikeBanner = 0;
  // Samples a grid of 51 columns and 5 rows (y = 10, 33, 56, 79, 102), 255 points in all. More
  // than 100 must change with the banner, which proves the band really covers it; otherwise the
  // zero expected for the photo would mean little.
  for (int x = 40; x < 1900; x += 37)
    for (int y = 10; y < 110; y += 23) {
      differs += rgb(on, x, y) != rgb(off, x, y);
      photoLikeBanner += rgb(shot, x, y) != rgb(off, x, y);
    }
  EXPECT_GT(differs, 100) << "the strip is on the screen";
  EXPECT_EQ(photoLikeBanner, 0) << "but not in the photo";
}

TEST_F(RoomPhoto, TwoPhotosInOneSecondShareTheNameAndTheLaterOneStays) {
  Click(At("ScreenPanel/UI/Screen"));
  game->Seconds(0.2);
  const auto file = Pictures() / "20240517143009.png";
  // Ten bytes are too few for ReadPngHeader, which would report width 0, so reading 1920
  // afterwards proves that the second photo replaced the file.
  std::filesystem::resize_file(file, 10);  // mark the first one
  Click(At("ScreenPanel/UI/Screen"));
  game->Seconds(0.2);
  EXPECT_EQ(ReadPngHeader(file).width, 1920u);
  size_t files = 0;
  for (auto& entry : std::filesystem::directory_iterator(Pictures())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
}

TEST_F(RoomPhoto, ShareSavesFirstThenHandsThePictureOn) {
  Click(At("ScreenPanel/UI/Share"));
  game->Frames(2);
  EXPECT_TRUE(shared.empty());  // not before its own capture has ended
  game->Frames(3);
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].path, (Pictures() / "20240517143009.png").string());
  EXPECT_EQ(shared[0].title, "share");
  EXPECT_EQ(shared[0].text, "share");
  EXPECT_TRUE(std::filesystem::exists(shared[0].path));
  EXPECT_EQ(ToastText(), Lang(10035));
}

TEST_F(RoomPhoto, AFailedWriteBringsTheControlsBackAndReportsNoSuccess) {
  std::filesystem::remove_all(Pictures());
  // A plain file now holds the folder's name, so the picture cannot be written beneath it. Share
  // is used because one click then covers both the failed save and the sharing that must not
  // follow.
  std::ofstream(Pictures()) << "a file where the folder should be";
  Click(At("ScreenPanel/UI/Share"));
  game->Seconds(0.3);
  EXPECT_TRUE(ControlsShown());
  EXPECT_TRUE(TapEffectShown());
  EXPECT_EQ(panel()->photoPath, "");
  EXPECT_NE(ToastText(), Lang(10035));
  EXPECT_TRUE(shared.empty()) << "nothing shared";
}

TEST_F(RoomPhoto, LeavingMidCaptureStillBringsTheTapEffectBack) {
  Click(At("ScreenPanel/UI/Screen"));
  ASSERT_FALSE(TapEffectShown());
  CloseRoom();
  game->Frames(3);
  // The effect root hangs on CommonObject, not on the room's panel, so if the interrupted capture
  // left it off it would stay off after the room is gone.
  EXPECT_TRUE(TapEffectShown());
}

}  // namespace
}  // namespace orl::testing
