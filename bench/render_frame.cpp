// Frames of the draw pass on the off-screen (software) target at 1920x1080:
// 200 tinted, rotated images and 50 texts. The text benchmarks count how often
// glyphs are rasterized: unchanged texts must cost nothing after the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "bench/pixman_frame.h"
#include "bench/sdl_software_frame.h"
#include "bench/side_by_side.h"

namespace {

struct Frame {
  eng::Scene scene;
  std::unique_ptr<eng::Renderer> target;
  eng::DrawPass pass;
  std::vector<eng::Text*> texts;
  std::vector<eng::Image*> images;
  int moves = 0;

  explicit Frame(bool rotated = true) {
    eng::Screen::width = 1920;
    eng::Screen::height = 1080;
    target = eng::Renderer::Offscreen(1920, 1080);
    eng::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    std::vector<uint32_t> px(128 * 128, 0xffffffffu);
    auto picture = eng::Picture::FromPixels(128, 128, std::move(px), "white");
    for (int i = 0; i < 200; ++i) {
      eng::Node* n = canvas->CreateChild("Image");
      n->rect().SetAnchoredPosition({static_cast<float>((i * 97) % 1800 - 900), static_cast<float>((i * 53) % 1000 - 500)});
      n->rect().SetSizeDelta({160, 120});
      if (rotated) n->rect().SetLocalRotationZ(static_cast<float>(i % 7) * 10.0f);
      auto* img = n->AddComponent<eng::Image>();
      img->sprite = picture;
      img->color = {0.3f + (i % 5) * 0.15f, 0.5f, 1.0f - (i % 3) * 0.3f, 0.85f};
      images.push_back(img);
    }
    for (int i = 0; i < 50; ++i) {
      eng::Node* n = canvas->CreateChild("Text");
      n->rect().SetAnchoredPosition({static_cast<float>((i % 5) * 360 - 720), static_cast<float>((i / 5) * 100 - 450)});
      n->rect().SetSizeDelta({340, 80});
      auto* t = n->AddComponent<eng::Text>();
      t->text = "第 " + std::to_string(i) + " 行 Row " + std::to_string(i);
      t->fontSize = 36;
      texts.push_back(t);
    }
  }
  // One frame drawn and presented.
  void Draw() {
    pass.Draw(scene, *target);
    target->Present();
  }
  // A frame after the first image moved a pixel (back and forth), so the
  // whole frame is rasterized again.
  void DrawMoved() {
    images.front()->node().rect().SetAnchoredPosition({static_cast<float>(moves++ % 2), 0});
    Draw();
  }
  uint64_t Rasterized() const {
    uint64_t n = 0;
    for (const eng::Text* t : texts) n += t->rasterizeCount();
    return n;
  }
};

// Arg 1: most images rotated (every seventh upright); arg 0: all upright,
// drawn along picture rows. One image moves a pixel every frame, so the whole
// frame is rasterized again each time.
void BM_Frame200Images50Texts(benchmark::State& state) {
  Frame f(state.range(0) != 0);
  f.Draw();  // first frame: rasterize and prepare pictures
  const uint64_t before = f.Rasterized();
  const uint64_t framesBefore = f.target->framesRasterized();
  for (auto _ : state) {
    f.DrawMoved();
    benchmark::ClobberMemory();
  }
  state.counters["rasterized_per_frame"] =
      benchmark::Counter(static_cast<double>(f.Rasterized() - before), benchmark::Counter::kAvgIterations);
  state.counters["frames_rasterized"] = benchmark::Counter(
      static_cast<double>(f.target->framesRasterized() - framesBefore), benchmark::Counter::kAvgIterations);
  state.counters["uploads"] = static_cast<double>(f.target->textureUploads());
}
BENCHMARK(BM_Frame200Images50Texts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Arg as above, the rasterizer on one core, and each round SDL's software
// renderer draws the same frame's quads.
void BM_ChangingFrameOneCoreBesideSdl(benchmark::State& state) {
  Frame f(state.range(0) != 0);
  f.target->SetRasterThreads(0);
  f.Draw();
  bench::SdlSoftwareFrame sdl(1920, 1080);
  sdl.Prepare(f.target->lastFrame());
  bench::SideBySide runs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    f.DrawMoved();
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    runs.Add(ours, sdl.Draw(f.target->lastFrame()));
    state.ResumeTiming();
  }
  runs.Report(state, "sdl_software");
}
BENCHMARK(BM_ChangingFrameOneCoreBesideSdl)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same frame's quads rasterized in full on one core, by our rasterizer and
// by pixman, round by round. Arg as above.
void BM_FullFrameOneCoreBesidePixman(benchmark::State& state) {
  Frame f(state.range(0) != 0);
  f.Draw();
  const eng::DrawList& list = f.target->lastFrame();
  eng::SoftwareRasterizer ours(1920, 1080);
  bench::PixmanFrame pixman(1920, 1080);
  bench::SideBySide runs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ours.Clear(list.base.clearColor);
    for (const eng::DrawCommand& c : list.commands)
      ours.DrawQuad(c.source.get(), c.p, c.uv,
                    {static_cast<Uint8>(c.tint), static_cast<Uint8>(c.tint >> 8), static_cast<Uint8>(c.tint >> 16),
                     static_cast<Uint8>(c.tint >> 24)},
                    c.clip);
    const double oursSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    runs.Add(oursSeconds, pixman.Draw(list));
    state.ResumeTiming();
  }
  runs.Report(state, "pixman");
}
BENCHMARK(BM_FullFrameOneCoreBesidePixman)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Arg as above, with nearest texels everywhere instead of bilinear filtering.
void BM_Frame200Images50TextsNearest(benchmark::State& state) {
  Frame f(state.range(0) != 0);
  f.target->SetSampling(eng::SoftwareRasterizer::Sampling::Nearest);
  for (auto _ : state) {
    f.DrawMoved();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Frame200Images50TextsNearest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Nothing changes between frames: the draw pass runs, and the framebuffer is kept.
void BM_IdleFrame200Images50Texts(benchmark::State& state) {
  Frame f;
  f.Draw();
  const uint64_t framesBefore = f.target->framesRasterized();
  for (auto _ : state) {
    f.Draw();
    benchmark::ClobberMemory();
  }
  state.counters["frames_rasterized"] = benchmark::Counter(
      static_cast<double>(f.target->framesRasterized() - framesBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleFrame200Images50Texts)->Unit(benchmark::kMillisecond);

// A 1920x1080 background at one texel per pixel with the 200 images on top.
void BM_FrameFullScreenBackground(benchmark::State& state) {
  Frame f;
  eng::Node* bg = f.scene.FindGlobal("Canvas")->CreateChild("Background");
  bg->SetSiblingIndex(0);
  bg->rect().SetSizeDelta({1920, 1080});
  std::vector<uint32_t> px(1920 * 1080, 0xff8040c0u);
  bg->AddComponent<eng::Image>()->sprite = eng::Picture::FromPixels(1920, 1080, std::move(px), "bg");
  for (auto _ : state) {
    f.DrawMoved();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameFullScreenBackground)->Unit(benchmark::kMillisecond);

void BM_Frame200Images50ChangingTexts(benchmark::State& state) {
  Frame f;
  f.pass.Draw(f.scene, *f.target);
  const uint64_t before = f.Rasterized();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < f.texts.size(); ++i) f.texts[i]->text = "第 " + std::to_string(frame) + " 帧 " + std::to_string(i);
    f.Draw();
    benchmark::ClobberMemory();
  }
  state.counters["rasterized_per_frame"] =
      benchmark::Counter(static_cast<double>(f.Rasterized() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame200Images50ChangingTexts)->Unit(benchmark::kMillisecond);

void BM_ReadBack1920x1080(benchmark::State& state) {
  Frame f;
  f.pass.Draw(f.scene, *f.target);
  for (auto _ : state) benchmark::DoNotOptimize(f.target->ReadPixels());
}
BENCHMARK(BM_ReadBack1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
