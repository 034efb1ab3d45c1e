#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/assets/picture.h"

namespace eng {

struct Renderer::Life {
  SDL_Renderer* renderer = nullptr;
};

namespace {

// What a picture keeps in its rendererCache: one texture per renderer that drew
// it. A texture is destroyed with the picture (or its pixels) only while its
// renderer lives; a destroyed renderer has already freed it.
struct TextureSet {
  struct Entry {
    std::weak_ptr<Renderer::Life> owner;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
  };
  std::vector<Entry> entries;

  TextureSet() = default;
  TextureSet(const TextureSet&) = delete;
  TextureSet& operator=(const TextureSet&) = delete;
  ~TextureSet() {
    for (Entry& e : entries)
      if (!e.owner.expired()) SDL_DestroyTexture(e.texture);
  }
};

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), life_(std::make_shared<Life>(Life{renderer})) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
  life_.reset();  // cached textures now know they are gone with the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r) {
    SDL_Log("renderer: no accelerated renderer (%s); using the software one", SDL_GetError());
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    SDL_Log("renderer: cannot draw into the window: %s", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, nullptr));
}

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    SDL_Log("renderer: off-screen size %dx%d is empty", width, height);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_Log("renderer: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    SDL_Log("renderer: no software renderer: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, surface));
}

int Renderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

bool Renderer::Resize(int w, int h) {
  if (!surface_) return true;
  if (w == surface_->w && h == surface_->h) return true;
  auto fresh = Offscreen(w, h);
  if (!fresh) return false;
  life_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  renderer_ = std::exchange(fresh->renderer_, nullptr);
  surface_ = std::exchange(fresh->surface_, nullptr);
  life_ = std::make_shared<Life>(Life{renderer_});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

bool Renderer::SetVSync(bool on) {
  if (surface_) return false;
  return SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0;
}

void Renderer::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);
}

SDL_Texture* Renderer::TextureFor(const Picture& picture) {
  if (!picture.Valid()) return nullptr;
  auto set = std::static_pointer_cast<TextureSet>(picture.rendererCache);
  if (!set) {
    set = std::make_shared<TextureSet>();
    picture.rendererCache = set;
  }
  std::erase_if(set->entries, [](const TextureSet::Entry& e) { return e.owner.expired(); });
  auto it = std::find_if(set->entries.begin(), set->entries.end(),
                         [&](const TextureSet::Entry& e) { return e.owner.lock() == life_; });
  if (it != set->entries.end() && it->version == picture.Version()) return it->texture;

  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture.Surface());
  if (!texture) {
    SDL_Log("renderer: cannot upload picture %s: %s", picture.Name().c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The software renderer filters only at a high price (a converted copy per
  // scaled draw); there the nearest texel is taken, as its triangles do anyway.
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  ++uploads_;
  if (it != set->entries.end()) {
    SDL_DestroyTexture(it->texture);
    it->texture = texture;
    it->version = picture.Version();
  } else {
    set->entries.push_back({life_, texture, picture.Version()});
  }
  return texture;
}

void Renderer::DrawQuad(const Picture* picture, const Vec2 p[4], const Vec2 uv[4], Color tint) {
  SDL_Texture* texture = picture ? TextureFor(*picture) : nullptr;
  if (picture && !texture) return;  // released or unusable pixels: nothing to show
  const SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  if (color.a == 0) return;
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{p[i].x, p[i].y}, color, {uv[i].x, uv[i].y}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6) == 0) ++quads_;
}

void Renderer::SetClip(std::optional<SDL_Rect> clip) {
  if (clip) {
    SDL_Rect r = *clip;
    r.w = std::max(0, r.w);
    r.h = std::max(0, r.h);
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void Renderer::Present() {
  if (!surface_) SDL_RenderPresent(renderer_);
}

std::shared_ptr<Picture> Renderer::ReadPixels() const {
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return nullptr;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    SDL_Log("renderer: cannot read pixels back: %s", SDL_GetError());
    return nullptr;
  }
  return Picture::FromPixels(w, h, std::move(pixels), "capture");
}

}  // namespace eng
