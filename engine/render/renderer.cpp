#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/assets/pixel_ops.h"
#include "engine/assets/raster_source.h"
#include "engine/assets/sdl_pixels.h"
#include "engine/scene/log.h"

namespace eng {

struct Renderer::Life {};

namespace {

// What a picture keeps in its rendererCache: per window renderer that drew
// it, a texture (the off-screen renderer draws from the picture's own pixels).
// A texture is destroyed with the picture (or its pixels) only while its
// renderer lives; a destroyed renderer has already freed it.
struct PictureCache {
  struct Entry {
    std::weak_ptr<Renderer::Life> owner;
    SDL_Texture* texture = nullptr;
    bool premultiplied = false;  // blended as premultiplied; else uploaded with straight alpha
    uint64_t version = 0;
  };
  std::vector<Entry> entries;

  PictureCache() = default;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  ~PictureCache() {
    for (Entry& e : entries)
      if (e.texture && !e.owner.expired()) SDL_DestroyTexture(e.texture);
  }
};

// The picture's entry for this renderer (made if missing), dropping the
// entries of renderers that are gone.
PictureCache::Entry& EntryFor(const Picture& picture, const std::shared_ptr<Renderer::Life>& life) {
  auto cache = std::static_pointer_cast<PictureCache>(picture.rendererCache);
  if (!cache) {
    cache = std::make_shared<PictureCache>();
    picture.rendererCache = cache;
  }
  std::erase_if(cache->entries, [](const PictureCache::Entry& e) { return e.owner.expired(); });
  for (PictureCache::Entry& e : cache->entries)
    if (e.owner.lock() == life) return e;
  cache->entries.push_back({life, nullptr, false, 0});
  return cache->entries.back();
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

uint32_t PackBytes(SDL_Color c) { return raster::Pack(c.r, c.g, c.b, c.a); }

SDL_Color UnpackBytes(uint32_t v) {
  using namespace raster;
  return {static_cast<Uint8>(v >> kRShift), static_cast<Uint8>(v >> kGShift), static_cast<Uint8>(v >> kBShift),
          static_cast<Uint8>(v >> kAShift)};
}

// Source over destination for premultiplied texels, as the rasterizer blends.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Recorded quads beyond this many without a clear are folded into the framebuffer.
constexpr size_t kFoldCommands = 1 << 16;

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, int offscreenWidth, int offscreenHeight)
    : renderer_(renderer), life_(std::make_shared<Life>()) {
  if (renderer_) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    windowSoftware_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  } else {
    raster_ = std::make_unique<SoftwareRasterizer>(offscreenWidth, offscreenHeight);
  }
}

Renderer::~Renderer() {
  life_.reset();  // cached entries now know they are gone with the renderer
  renderer_.reset();
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r) {
    LogWarning(std::string("renderer: no accelerated renderer (") + SDL_GetError() + "); using the software one");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    LogError(std::string("renderer: cannot draw into the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, 0, 0));
}

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
  // A framebuffer beyond this many pixels is a mistake, not a screen (16K x 16K).
  constexpr int64_t kMaxPixels = int64_t{1} << 28;
  if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) {
    LogError("renderer: off-screen size " + std::to_string(width) + "x" + std::to_string(height) +
             " is empty or too large");
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(nullptr, width, height));
}

int Renderer::width() const {
  if (raster_) return raster_->width();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int Renderer::height() const {
  if (raster_) return raster_->height();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

bool Renderer::Resize(int w, int h) {
  if (!raster_) return true;
  if (w == raster_->width() && h == raster_->height()) return true;
  auto fresh = Offscreen(w, h);
  if (!fresh) return false;
  const auto sampling = raster_->sampling;
  raster_ = std::move(fresh->raster_);
  raster_->sampling = sampling;
  life_ = std::make_shared<Life>();  // pictures prepare afresh for the new target
  pending_.Reset({});
  drawn_.Reset({});
  clipped_ = false;
  return true;
}

bool Renderer::SetVSync(bool on) {
  if (raster_) return false;
  return SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) == 0;
}

void Renderer::SetSampling(SoftwareRasterizer::Sampling sampling) {
  if (!raster_ || raster_->sampling == sampling) return;
  raster_->sampling = sampling;
  drawn_.Reset({0, ++snapshots_});  // the framebuffer no longer matches any list
}

void Renderer::SetRasterThreads(int threads) {
  rasterThreads_ = std::max(0, threads);
  workers_.reset();
}

void Renderer::Clear(Color c) {
  const SDL_Color b = ToSdl(c);
  if (raster_) {
    pending_.Reset({raster::Premultiply(PackBytes(b)), 0});
    return;
  }
  SDL_SetRenderDrawColor(renderer_.get(), b.r, b.g, b.b, b.a);
  SDL_RenderClear(renderer_.get());
}

SDL_Texture* Renderer::TextureFor(const Picture& picture) {
  if (raster_ || !picture.valid()) return nullptr;
  PictureCache::Entry& e = EntryFor(picture, life_);
  if (e.texture && e.version == picture.version()) return e.texture;
  const std::shared_ptr<const RasterSource> pixels = picture.Raster();
  if (!pixels) return nullptr;

  // The picture's premultiplied pixels as they are, where the renderer blends
  // them so; SDL's software renderer knows only straight alpha and gets a copy.
  auto upload = [&](const uint32_t* data) -> SDL_Texture* {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(data), pixels->width, pixels->height,
                                                          32, pixels->width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface ? SDL_CreateTextureFromSurface(renderer_.get(), surface.get()) : nullptr;
  };
  SDL_Texture* texture = nullptr;
  bool premultiplied = false;
  if (!windowSoftware_) {
    const std::vector<uint32_t> full = pixels->FullPixels();
    texture = upload(full.data());
    premultiplied = texture && SDL_SetTextureBlendMode(texture, PremultipliedBlend()) == 0;
    if (texture && !premultiplied) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
  }
  if (!texture) {
    const std::vector<uint32_t> straight = pixels->StraightPixels();
    texture = upload(straight.data());
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  if (!texture) {
    LogError("renderer: cannot upload picture " + picture.name() + ": " + SDL_GetError());
    return nullptr;
  }
  // SDL's software renderer filters only at a high price (a converted copy
  // per scaled draw); there the nearest texel is taken.
  SDL_SetTextureScaleMode(texture, windowSoftware_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  ++uploads_;
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = texture;
  e.premultiplied = premultiplied;
  e.version = picture.version();
  return texture;
}

void Renderer::DrawQuad(const Picture* picture, const Vec2 p[4], const Vec2 uv[4], Color tint) {
  SDL_Color color = ToSdl(tint);
  if (color.a == 0) return;
  if (picture && !picture->valid()) return;  // released pixels: nothing to show
  if (raster_) {
    const PixelBox clip = clipped_ ? clip_.Intersect(raster_->bounds()) : raster_->bounds();
    if (clip.Empty() || !QuadReaches(p, clip)) return;  // out of sight: not even decoded
    std::shared_ptr<const RasterSource> source;
    if (picture && !picture->needsDecoding()) {
      source = picture->Raster();
      if (!source) return;  // undecodable: nothing to show
    }
    DrawCommand& cmd = pending_.commands.emplace_back();
    cmd.source = std::move(source);
    if (picture && !cmd.source) cmd.undecoded = picture->shared_from_this();
    cmd.pictureVersion = picture ? picture->version() : 0;
    std::copy(p, p + 4, cmd.p);
    std::copy(uv, uv + 4, cmd.uv);
    cmd.tint = PackBytes(color);
    cmd.clip = clip;
    ++quads_;
    if (pending_.commands.size() >= kFoldCommands) {
      Flush();
      const DrawList::Base folded{0, ++snapshots_};
      pending_.Reset(folded);
      drawn_.Reset(folded);
    }
    return;
  }

  SDL_Texture* texture = picture ? TextureFor(*picture) : nullptr;
  if (picture && !texture) return;
  if (texture && EntryFor(*picture, life_).premultiplied) {
    // Premultiplied texels take the tint premultiplied too.
    color.r = static_cast<Uint8>((color.r * color.a + 127) / 255);
    color.g = static_cast<Uint8>((color.g * color.a + 127) / 255);
    color.b = static_cast<Uint8>((color.b * color.a + 127) / 255);
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{p[i].x, p[i].y}, color, {uv[i].x, uv[i].y}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_RenderGeometry(renderer_.get(), texture, v, 4, kIndices, 6) == 0) ++quads_;
}

void Renderer::SetClip(std::optional<SDL_Rect> clip) {
  if (raster_) {
    clipped_ = clip.has_value();
    if (clip) clip_ = {clip->x, clip->y, clip->x + std::max(0, clip->w), clip->y + std::max(0, clip->h)};
    return;
  }
  if (clip) {
    SDL_Rect r = *clip;
    r.w = std::max(0, r.w);
    r.h = std::max(0, r.h);
    SDL_RenderSetClipRect(renderer_.get(), &r);
  } else {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
  }
}

void Renderer::Rasterize(const DrawList& list, size_t from, bool clear, PixelBox region) {
  const uint32_t clearColor = list.base.clearColor;
  auto drawRows = [&](PixelBox rows) {
    if (clear) raster_->Clear(clearColor, rows);
    for (size_t i = from; i < list.commands.size(); ++i) {
      const DrawCommand& c = list.commands[i];
      raster_->DrawQuad(c.source.get(), c.p, c.uv, UnpackBytes(c.tint), c.clip, rows);
    }
  };
  // A large region is shared out in bands of rows; each band sees every quad
  // in order, so the pixels are the same as drawn on one thread.
  const int w = region.x1 - region.x0, h = region.y1 - region.y0;
  constexpr int kMinBandRows = 16;
  constexpr int64_t kMinParallelPixels = 256 * 256;
  if (int64_t{w} * h >= kMinParallelPixels && !workers_)
    workers_ = std::make_unique<BandWorkers>(rasterThreads_ < 0 ? BandWorkers::DefaultThreads() : rasterThreads_);
  if (workers_ && workers_->threads() > 0 && int64_t{w} * h >= kMinParallelPixels) {
    const int bands = std::clamp(h / kMinBandRows, 1, 4 * (workers_->threads() + 1));
    workers_->Run(bands, [&](int band) {
      drawRows({region.x0, region.y0 + static_cast<int>(int64_t{h} * band / bands), region.x1,
                region.y0 + static_cast<int>(int64_t{h} * (band + 1) / bands)});
    });
  } else {
    drawRows(region);
  }
}

void Renderer::DecodePictures() {
  std::vector<const Picture*> pictures;
  for (const DrawCommand& c : pending_.commands)
    if (c.undecoded && c.undecoded->needsDecoding()) pictures.push_back(c.undecoded.get());
  std::sort(pictures.begin(), pictures.end());
  pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
  if (pictures.size() > 1) {
    if (!workers_)
      workers_ = std::make_unique<BandWorkers>(rasterThreads_ < 0 ? BandWorkers::DefaultThreads() : rasterThreads_);
    workers_->Run(static_cast<int>(pictures.size()), [&](int i) { pictures[static_cast<size_t>(i)]->DecodeQuietly(); });
  }
  // Here, on this thread, what is left is decoded and failures are reported;
  // a picture that does not decode draws nothing.
  size_t kept = 0;
  for (DrawCommand& c : pending_.commands) {
    if (c.undecoded) {
      c.source = c.undecoded->Raster();
      c.pictureVersion = c.undecoded->version();
      const bool shown = c.source != nullptr;
      c.undecoded.reset();
      if (!shown) continue;
    }
    if (&pending_.commands[kept] != &c) pending_.commands[kept] = std::move(c);
    ++kept;
  }
  pending_.commands.resize(kept);
}

void Renderer::Flush() {
  if (!raster_) return;
  DecodePictures();
  if (pending_.Matches(drawn_)) return;  // idle: the framebuffer already shows this frame
  ++framesRasterized_;
  if (drawn_.IsPrefixOf(pending_)) {  // only quads added since
    Rasterize(pending_, drawn_.commands.size(), false, raster_->bounds());
    quadsRasterized_ += pending_.commands.size() - drawn_.commands.size();
    drawn_ = pending_;
    return;
  }
  if (pending_.base == drawn_.base && pending_.base.snapshot == 0) {
    // Only where quads changed, appeared or disappeared, unless that is most of the frame.
    constexpr size_t kMaxBoxes = 16;
    const std::vector<PixelBox> boxes = drawn_.ChangedBoxes(pending_, kMaxBoxes);
    int64_t area = 0;
    for (const PixelBox& b : boxes) area += int64_t{b.x1 - b.x0} * (b.y1 - b.y0);
    const int64_t frame = int64_t{raster_->width()} * raster_->height();
    if (area * 2 < frame) {
      for (const PixelBox& b : boxes) Rasterize(pending_, 0, true, b);
      quadsRasterized_ += pending_.commands.size();
      ++framesRedrawnInPart_;
      drawn_ = pending_;
      return;
    }
  }
  Rasterize(pending_, 0, pending_.base.snapshot == 0, raster_->bounds());
  quadsRasterized_ += pending_.commands.size();
  drawn_ = pending_;
}

void Renderer::Present() {
  if (raster_) Flush();
  else SDL_RenderPresent(renderer_.get());
}

std::shared_ptr<Picture> Renderer::ReadPixels() {
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return nullptr;
  if (raster_) {
    Flush();
    return Picture::FromPremultiplied(w, h, raster_->premultipliedPixels(), "capture");
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    LogError(std::string("renderer: cannot read pixels back: ") + SDL_GetError());
    return nullptr;
  }
  return Picture::FromPixels(w, h, std::move(pixels), "capture");
}

}  // namespace eng
