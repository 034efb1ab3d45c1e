/*
 * Checks which addresses may be opened, how a launcher's failure comes back, and that a headless
 * host only records them; a clipboard round trip is tested too. OpenUrl first filters the address,
 * then hands it to the installed launcher or, while recording is on, to a list. Launcher and
 * recording are process-wide settings, so tests that change them by hand put them back.
 */
#include "engine/host/open_url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/app/app_host.h"
#include "engine/host/clipboard.h"

namespace eng {
namespace {

class OpenUrlTest : public ::testing::Test {
 protected:
  // Replaces the real launcher with one that notes the address and reports success, so no browser
  // starts.
  void SetUp() override {
    SetUrlLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The launcher holds `this`, so it must be removed before the fixture is destroyed.
  void TearDown() override { SetUrlLauncher(nullptr); }
  std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, OnlyHttpAndHttpsAddressesReachTheLauncher) {
  const char* good[] = {"https://example.com", "http://example.com/a?b=c#d", "HTTPS://Example.com/x",
                        "https://play.example.com/store/apps/details?id=com.example.game"};
  for (const char* url : good) {
    EXPECT_TRUE(IsOpenableUrl(url)) << url;
    EXPECT_TRUE(OpenUrl(url)) << url;
  }
  // Held as std::string because one entry has a zero byte inside: 14 characters, the zero and "x"
  // make 16, where a plain C string would end after 14.
  const std::string bad[] = {"",
                             "example.com",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "ftp://example.com",
                             "market://details?id=x",
                             "https://",
                             "https:///path",
                             "http://exa mple.com",
                             "https://example.com/\n--flag",
                             "https://example.com/\"; rm -rf ~",
                             std::string("https://a.com/") + '\0' + "x",
                             " https://example.com",
                             "https://" + std::string(5000, 'a')};
  for (const std::string& url : bad) {
    EXPECT_FALSE(IsOpenableUrl(url)) << url;
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
  // Counted after both loops, so a refused address that still reached the launcher would raise the
  // number above four.
  EXPECT_EQ(opened.size(), std::size(good));
  EXPECT_EQ(opened.front(), "https://example.com");
}

TEST_F(OpenUrlTest, LauncherFailureIsReported) {
  SetUrlLauncher([](const std::string&) { return false; });
  EXPECT_FALSE(OpenUrl("https://example.com"));
}

TEST(OpenUrlRecording, HeadlessRunsKeepTheAddressAndStartNoBrowser) {
  SetUrlRecording(true);
  EXPECT_TRUE(OpenUrl("https://example.com/store")) << "counts as opened";
  EXPECT_FALSE(OpenUrl("market://details?id=x")) << "refused addresses are refused still";
  EXPECT_EQ(RecordedUrls(), std::vector<std::string>{"https://example.com/store"});
  SetUrlRecording(true);
  EXPECT_TRUE(RecordedUrls().empty()) << "turning it on starts a fresh record";
  // Recording would otherwise stay on for whatever test runs next in this process.
  SetUrlRecording(false);
}

// Recording is not switched on by the test: Init of a headless host has to do it.
TEST(OpenUrlRecording, AHeadlessHostRecordsInsteadOfOpening) {
  AppOptions options;
  options.headless = true;
  AppHost host(options);
  ASSERT_TRUE(host.Init()) << host.error();
  EXPECT_TRUE(OpenUrl("https://example.com/page"));
  EXPECT_EQ(RecordedUrls(), std::vector<std::string>{"https://example.com/page"});
}

TEST(Clipboard, CopyThenPasteGivesTheTextBackWithoutAWindow) {
  Clipboard::SetText("联系我们 contact@example.com");
  EXPECT_EQ(Clipboard::GetText(), "联系我们 contact@example.com");
  // Setting an empty text must replace the old one, not be ignored.
  Clipboard::SetText("");
  EXPECT_EQ(Clipboard::GetText(), "");
}

}  // namespace
}  // namespace eng
