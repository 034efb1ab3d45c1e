// Runs the asset pipeline (tools/assets/build_assets.py) on a small art tree and reads
// its output back through the engine.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "engine/assets/picture_archive.h"
#include "engine/assets/resources.h"
#include "tests/engine/assets/asset_fixtures.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::PixelAt;
using test::Rgba;
using test::WriteFile;

// Opaque red in columns 0 to 3, blue at half opacity in columns 4 to 7, so one picture checks both
// plain colour and alpha.
constexpr const char* kTwoHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
    R"(<rect x="0" y="0" width="4" height="4" fill="#ff0000"/>)"
    R"(<rect x="4" y="0" width="4" height="4" fill="#0000ff" fill-opacity="0.5"/></svg>)";
constexpr const char* kGreenSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="3"><rect width="3" height="3" fill="#00ff00"/></svg>)";

// status is the exit code, or -1 when the shell could not be started or did not exit normally, so
// comparing with 0 covers these failures too.
struct RunResult {
  int status = -1;
  std::string output;
};

// Standard error is merged into the output, so the tests can search error messages and print them
// on failure. The output is read to its end before pclose, which then waits for the command and
// returns its wait status.
RunResult RunShell(const std::string& command) {
  RunResult r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Single quotes make the shell take spaces and other special characters literally. The path itself
// must not contain a single quote.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

// Gives each test its own small art tree with the three kinds of source: item pictures, thumb
// folders that become archives, and single resources. Sources, cache and outputs all sit below
// dir_, and GoogleTest makes a new fixture object for each test, so no test sees another's cache.
class PipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    art_ = dir_ / "art";
    out_ = dir_ / "content";
    WriteFile(art_ / "item/1203.svg", kTwoHalves);
    WriteFile(art_ / "thumb/Hair/a.png", test::EncodePng(5, 3, test::PatternPixels(5, 3)));
    WriteFile(art_ / "thumb/Hair/a.json", R"({"pivot": [0.5, 0], "border": [1, 1, 2, 2]})");
    WriteFile(art_ / "thumb/Hair/b.svg", kGreenSquare);
    WriteFile(art_ / "resources/Sprite/Bg.svg", kGreenSquare);
    WriteFile(art_ / "resources/Sprite/Bg.json", R"({"border": [1, 0, 1, 0]})");
    WriteFile(art_ / "resources/Sprite/notes.txt", "not a picture: ignored");
  }
  // The content root is static state shared by the whole test program, so a root set by a test
  // must not outlast it.
  void TearDown() override { Resources::SetContentRoot({}); }

  // Each root becomes its own --art option, and the cache and output folders stay the same between
  // calls. Later runs in a test therefore build on what earlier ones left there.
  RunResult Run(const std::vector<fs::path>& roots) {
    // ORLAINE_SOURCE_DIR must be a string literal, as it is joined to its neighbours at compile
    // time. The environment variable keeps Python from writing bytecode files into the source
    // tree.
    std::string cmd = "PYTHONDONTWRITEBYTECODE=1 python3 '" ORLAINE_SOURCE_DIR "/tools/assets/build_assets.py'";
    for (const auto& r : roots) cmd += " --art " + Quote(r);
    cmd += " --streaming-out " + Quote(out_ / "StreamingAssets") + " --resources-out " + Quote(out_ / "Resources") +
           " --cache " + Quote(dir_ / "cache") + " --jobs 2";
    return RunShell(cmd);
  }
  RunResult Run() { return Run({art_}); }

  test::ScratchDir dir_;
  fs::path art_, out_;
};

TEST_F(PipelineTest, RendersSourcesIntoArchivesThatReadBackExactly) {
  const auto run = Run();
  ASSERT_EQ(run.status, 0) << run.output;

  // The item archive is named by its lower-case key and holds the picture by name.
  auto item = PictureArchive::Open(out_ / "StreamingAssets/item/1203.bytes");
  ASSERT_TRUE(item);
  auto pic = item->Get("1203");
  ASSERT_TRUE(pic);
  ASSERT_EQ(pic->width(), 8);  // the SVG's own size, no scaling
  ASSERT_EQ(pic->height(), 4);
  EXPECT_TRUE(PixelAt(*pic, 1, 1) == (Rgba{255, 0, 0, 255}));
  // Column 6 lies in the half-transparent blue part. 0.5 * 255 is 127.5, so alpha may come out a
  // little to either side of 128.
  const Rgba half = PixelAt(*pic, 6, 2);
  EXPECT_EQ(half.r, 0);
  EXPECT_EQ(half.g, 0);
  EXPECT_NEAR(half.a, 128, 1);
  EXPECT_EQ(half.b, half.a);  // full blue, kept premultiplied by its alpha

  // Pixel for pixel what rsvg-convert makes of the source.
  const fs::path ref = dir_ / "ref.png";
  // Needs rsvg-convert on the PATH. Both pictures are then compared after passing through Picture,
  // so they are premultiplied in the same way.
  ASSERT_EQ(RunShell("rsvg-convert -f png -o " + Quote(ref) + " " + Quote(art_ / "item/1203.svg")).status, 0);
  auto refPic = Picture::FromPngBytes(test::ReadFile(ref), "ref");
  ASSERT_TRUE(refPic);
  EXPECT_TRUE(test::PixelsOf(*refPic) == test::PixelsOf(*pic));

  // A PNG source reaches the archive unchanged; its sidecar lands in the manifest.
  EXPECT_FALSE(fs::exists(out_ / "StreamingAssets/thumb/Hair.bytes"));
  auto hair = PictureArchive::Open(out_ / "StreamingAssets/thumb/hair.bytes");
  ASSERT_TRUE(hair);
  auto a = hair->Get("a");
  ASSERT_TRUE(a);
  EXPECT_TRUE(test::PixelsOf(*a) == test::Premultiplied(test::PatternPixels(5, 3)));
  EXPECT_FLOAT_EQ(a->pivotY, 0.0f);
  // A border lists left, bottom, right, top, so the sidecar's [1, 1, 2, 2] puts 2 on the right.
  EXPECT_EQ(a->border.right, 2);
  auto b = hair->Get("b");
  ASSERT_TRUE(b);
  EXPECT_TRUE(PixelAt(*b, 2, 2) == (Rgba{0, 255, 0, 255}));

  // Single pictures go to Resources with their sidecar.
  Resources::SetContentRoot(out_);
  // Resources adds its own "Resources" folder and the extension, so the root is out_ and the
  // picture is asked for without ".png".
  auto bg = Resources::LoadPicture("Sprite/Bg");
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->width(), 3);
  EXPECT_EQ(bg->border.left, 1);
  EXPECT_FALSE(fs::exists(out_ / "Resources/Sprite/notes.txt"));
}

TEST_F(PipelineTest, UnchangedSecondRunDoesNoWorkAndOutputIsReproducible) {
  ASSERT_EQ(Run().status, 0);
  const std::string item = test::ReadFile(out_ / "StreamingAssets/item/1203.bytes");
  const std::string hair = test::ReadFile(out_ / "StreamingAssets/thumb/hair.bytes");
  // Equal bytes alone would not show whether the file was written again; an unchanged write time
  // does.
  const auto stamp = fs::last_write_time(out_ / "StreamingAssets/thumb/hair.bytes");

  const auto again = Run();
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_NE(again.output.find("(0 rendered)"), std::string::npos) << again.output;
  // The leading space matters: without it "10 files written" would match as well.
  EXPECT_NE(again.output.find(" 0 files written"), std::string::npos) << again.output;
  EXPECT_EQ(fs::last_write_time(out_ / "StreamingAssets/thumb/hair.bytes"), stamp);

  // Without the cache everything is rendered again, to the same bytes.
  fs::remove_all(dir_ / "cache");
  fs::remove_all(out_);
  const auto fresh = Run();
  ASSERT_EQ(fresh.status, 0) << fresh.output;
  EXPECT_EQ(test::ReadFile(out_ / "StreamingAssets/item/1203.bytes"), item);
  EXPECT_EQ(test::ReadFile(out_ / "StreamingAssets/thumb/hair.bytes"), hair);
}

TEST_F(PipelineTest, ChangedAndRemovedSourcesUpdateOnlyTheirOutputs) {
  ASSERT_EQ(Run().status, 0);
  WriteFile(art_ / "thumb/Hair/b.svg",  // b changes size
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="2"><rect width="8" height="2"/></svg>)");
  // The SVG was the sole source of its archive, so the next run has to delete 1203.bytes instead
  // of leaving a stale one.
  fs::remove(art_ / "item/1203.svg");
  const auto run = Run();
  ASSERT_EQ(run.status, 0) << run.output;
  // One rendering, for the changed b.svg; the untouched Bg.svg must not be rendered again.
  EXPECT_NE(run.output.find("(1 rendered)"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(out_ / "StreamingAssets/item/1203.bytes"));
  auto hair = PictureArchive::Open(out_ / "StreamingAssets/thumb/hair.bytes");
  ASSERT_TRUE(hair);
  auto b = hair->Get("b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width(), 8);

  // Removing just the sidecar must delete its copy in the output while the picture stays.
  fs::remove(art_ / "resources/Sprite/Bg.json");
  ASSERT_EQ(Run().status, 0);
  EXPECT_TRUE(fs::exists(out_ / "Resources/Sprite/Bg.png"));
  EXPECT_FALSE(fs::exists(out_ / "Resources/Sprite/Bg.png.json"));
}

TEST_F(PipelineTest, GeneratedAndWrittenRootsMergeButNeverOverride) {
  const fs::path generated = dir_ / "generated";
  WriteFile(generated / "thumb/hair/c.svg", kGreenSquare);  // same archive, other case
  ASSERT_EQ(Run({art_, generated}).status, 0);
  auto hair = PictureArchive::Open(out_ / "StreamingAssets/thumb/hair.bytes");
  ASSERT_TRUE(hair);
  EXPECT_TRUE(hair->Get("a") && hair->Get("b") && hair->Get("c"));

  const std::string before = test::ReadFile(out_ / "StreamingAssets/thumb/hair.bytes");
  // The clash is about the name, not the content: b.svg exists in both roots with different
  // drawings, and neither may win silently.
  WriteFile(generated / "thumb/Hair/b.svg", kTwoHalves);  // the same picture twice
  const auto dup = Run({art_, generated});
  EXPECT_NE(dup.status, 0);
  EXPECT_NE(dup.output.find("same picture"), std::string::npos) << dup.output;
  EXPECT_EQ(test::ReadFile(out_ / "StreamingAssets/thumb/hair.bytes"), before);  // untouched by a failed run
}

// All cases share one art tree, and each run reads the whole of it. A case must therefore remove
// its bad source, or the next run could fail for the wrong reason; checking the message guards
// against that too.
TEST_F(PipelineTest, BadSourcesFailTheBuild) {
  const struct {
    const char* file;
    const char* content;
    const char* message;
    const char* remove;  // what to delete afterwards (the sidecar cases restore b.json instead)
  } cases[] = {
      {"item/bad.svg", "<svg", "rsvg-convert failed", "item/bad.svg"},
      {"item/bad.png", "not a png", "not a PNG", "item/bad.png"},
      {"item/sub/x.svg", kGreenSquare, "sub-folders", "item/sub"},
      {"thumb/loose.svg", kGreenSquare, "thumb/<archive>", "thumb/loose.svg"},
      {"thumb/Hair/b.json", "{\"border\": [1, 2]}", "border", "thumb/Hair/b.json"},
      {"thumb/Hair/b.json", "{oops", "unreadable sidecar", "thumb/Hair/b.json"},
  };
  for (const auto& c : cases) {
    WriteFile(art_ / c.file, c.content);
    const auto run = Run();
    EXPECT_NE(run.status, 0) << c.file;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.file << ": " << run.output;
    // remove_all also handles the case that leaves a folder behind. SetUp writes no sidecar for b,
    // so deleting b.json restores the starting state.
    fs::remove_all(art_ / c.remove);
  }
  EXPECT_EQ(Run().status, 0);  // and the tree is good again
}

}  // namespace
}  // namespace eng
