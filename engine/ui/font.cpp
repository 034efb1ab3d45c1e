/*
 * Turns a family name, pixel size and style into an open SDL_ttf font, and splits text between
 * that font and a colour-emoji face. Font::Get has Choose ask fontconfig for a face file, reuses
 * that file if it is still open, and keeps the resulting font in a process-wide cache. Fonts of
 * several sizes can share one Face, so measuring and rendering first go through Face::At, which
 * sets the size. The maps and the shared size carry no lock, so calls into them must not overlap.
 */
#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include "engine/assets/sdl_pixels.h"
#include "engine/scene/log.h"
#include "engine/ui/rich_text.h"

// fontconfig loses a few bytes while it parses the system's configuration
// files, once per process; keep that out of leak reports of sanitized builds.
#if defined(__SANITIZE_ADDRESS__)
#define ORLAINE_LSAN_SUPPRESSIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORLAINE_LSAN_SUPPRESSIONS 1
#endif
#endif
#ifdef ORLAINE_LSAN_SUPPRESSIONS
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace eng {

// One open face file, shared by the fonts of every size drawn from it: the
// size is set before each use (the font engine keeps its tables once).
struct Font::Face {
  explicit Face(TTF_Font* f) : font(f) {}
  // A face held by a static cache can outlive TTF_Quit. Closing a font after the library has shut
  // down is invalid, so the handle is then left alone.
  ~Face() {
    if (TTF_WasInit()) TTF_CloseFont(font);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  TTF_Font* font;
  int size = 0;  // the pixel size the face is set to now

  // The new size is recorded only when SDL_ttf accepts it, so a failed change is tried again at
  // the next use. With fonts of 16 and 24 pixels taking turns each call changes the size; repeated
  // calls at 16 change nothing.
  TTF_Font* At(int pixelSize) {
    if (size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) size = pixelSize;
    return font;
  }
};

namespace {

struct FaceChoice {
  std::string file;
  int index = 0;
  bool synthBold = false;
  bool synthItalic = false;
};

std::map<std::tuple<std::string, bool, bool>, FaceChoice>& FaceCache() {
  static std::map<std::tuple<std::string, bool, bool>, FaceChoice> cache;
  return cache;
}

// Open faces by file, index and synthesized style; weakly, so a face closes
// with the last font that uses it.
using FaceKey = std::tuple<std::string, int, int>;
std::map<FaceKey, std::weak_ptr<Font::Face>>& OpenFaces() {
  static std::map<FaceKey, std::weak_ptr<Font::Face>> faces;
  return faces;
}

using FontKey = std::tuple<std::string, int, bool, bool>;
std::map<FontKey, std::shared_ptr<Font>>& FontCache() {
  static std::map<FontKey, std::shared_ptr<Font>> cache;
  return cache;
}
// Window resizes change the pixel sizes; the cache is emptied past this.
constexpr size_t kMaxCachedFonts = 96;

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    LogError(std::string("font: TTF_Init failed: ") + TTF_GetError());
    return false;
  }
  return true;
}

// fontconfig returns its nearest match, which may lack the style asked for, so the style name of
// the match decides what must be synthesized. Bold asked and "Regular" found sets synthBold; "Bold
// Italic" leaves both flags false. With no match the file stays empty, which callers read as
// failure.
FaceChoice Lookup(const std::string& family, bool bold, bool italic) {
  FaceChoice out;
  if (!FcInit()) return out;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions to have run: the first applies the configuration's
  // rules, the second fills in properties the pattern leaves unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    // The returned string belongs to the match pattern, so it is copied before the pattern is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      out.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
    FcChar8* style = nullptr;
    std::string styleName;
    if (FcPatternGetString(match, FC_STYLE, 0, &style) == FcResultMatch && style)
      styleName = reinterpret_cast<const char*>(style);
    // A substring is enough, so "SemiBold" and "ExtraBold" count as bold and are not thickened a
    // second time.
    const bool faceBold = styleName.find("Bold") != std::string::npos ||
                          styleName.find("Black") != std::string::npos ||
                          styleName.find("Heavy") != std::string::npos;
    const bool faceItalic = styleName.find("Italic") != std::string::npos ||
                            styleName.find("Oblique") != std::string::npos;
    out.synthBold = bold && !faceBold;
    out.synthItalic = italic && !faceItalic;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
}

// The returned reference stays good because std::map does not move its entries and nothing erases
// from this cache. An empty result is stored as well, so a family without a face is asked for only
// once.
const FaceChoice& Choose(std::string_view family, bool bold, bool italic) {
  auto key = std::make_tuple(std::string(family), bold, italic);
  auto& cache = FaceCache();
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, Lookup(std::get<0>(key), bold, italic)).first;
  return it->second;
}

constexpr const char* kEmojiFamily = "Noto Color Emoji";
// Emoji faces are bitmaps of one size; an em of text takes this much of their height.
constexpr float kEmojiEmOfHeight = 109.0f / 128.0f;

// The face fontconfig gives for the emoji family, when it is an emoji face at
// all (fontconfig answers every question with some font).
std::string EmojiFile(int& index) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kEmojiFamily));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  std::string file;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    std::string name;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
      name = reinterpret_cast<const char*>(family);
    // Lower case makes the search below find "Emoji" and "emoji" alike.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.find("emoji") != std::string::npos && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        path) {
      file = reinterpret_cast<const char*>(path);
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// Where emoji live: left out when no face draws them.
bool IsEmojiRange(uint32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
         JoinsEmoji(cp);
}

}  // namespace

bool JoinsEmoji(uint32_t cp) {
  return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) || cp == 0x20E3 ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

// The lambda runs on the first call only, and a null result is kept too, so a face installed later
// is not noticed by this process. The static pointer holds the font apart from FontCache, so
// ClearCache does not close it.
const Font* Font::Emoji() {
  static std::shared_ptr<Font> face = [] {
    std::shared_ptr<Font> out;
    int index = 0;
    const std::string file = EmojiFile(index);
    if (file.empty() || !EnsureTtf()) return out;
    // The size asked for picks the face's bitmap size; it is scaled when drawn.
    if (TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 109, index)) out.reset(new Font(std::make_shared<Face>(f), 109));
    return out;
  }();
  return face.get();
}

// Divides the wanted em by the em of the emoji bitmaps. With a line skip of 128 that em is 109, so
// text of 32 pixels gets 32 / 109, about 0.29. Zero means there is no usable emoji face, and also
// avoids dividing by an empty height.
float Font::EmojiScale(int pixelSize) {
  const Font* emoji = Emoji();
  if (!emoji || emoji->lineSkip() <= 0) return 0;
  return static_cast<float>(pixelSize) / (static_cast<float>(emoji->lineSkip()) * kEmojiEmOfHeight);
}

// Glyph coverage does not depend on size, so the face is asked without going through At.
bool Font::Provides(uint32_t codePoint) const { return TTF_GlyphIsProvided32(face_->font, codePoint) != 0; }

// Walks the text by code point and closes a segment whenever the kind changes: a letter, an emoji
// and a letter give three segments. The segments are views into `utf8`, so its bytes must outlive
// `out`.
void SplitFaces(const Font& font, std::string_view utf8, std::vector<FaceSegment>& out) {
  out.clear();
  const Font* emoji = Font::Emoji();
  size_t start = 0;
  int kind = -1;  // of the open segment: 0 the font, 1 the emoji face, 2 left out
  // Kinds -1 and 2 add nothing: the first is the state before any code point, the second is text
  // to leave out.
  auto close = [&](size_t at) {
    if (kind == 0 || kind == 1) out.push_back({utf8.substr(start, at - start), kind == 1});
  };
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 0;
    const uint32_t cp = DecodeCodePoint(utf8, i, len);
    int next;
    // A skin tone after a thumbs-up keeps kind 1, so both reach the emoji face in one string.
    // After an emoji that was left out it keeps kind 2 and disappears with it.
    if (JoinsEmoji(cp) && kind >= 1) next = kind;  // stays with its emoji
    else if (font.Provides(cp) && !(emoji && JoinsEmoji(cp))) next = 0;
    else if (emoji && emoji->Provides(cp)) next = 1;
    else next = IsEmojiRange(cp) ? 2 : 0;
    if (next != kind) {
      close(i);
      start = i;
      kind = next;
    }
    i += len;
  }
  // The last run has no change of kind after it, so it is closed here; for an empty text this adds
  // nothing.
  close(utf8.size());
}

float MeasureFaces(const Font& font, std::string_view utf8) {
  thread_local std::vector<FaceSegment> segments;
  SplitFaces(font, utf8, segments);
  float width = 0;
  for (const FaceSegment& seg : segments) {
    if (!seg.emoji) width += static_cast<float>(font.Measure(seg.text));
    else if (const Font* emoji = Font::Emoji())
      width += static_cast<float>(emoji->Measure(seg.text)) * Font::EmojiScale(font.pixelSize());
  }
  return width;
}

std::string Font::FindFile(std::string_view family, bool bold, bool italic, int& faceIndex,
                           bool& synthBold, bool& synthItalic) {
  const FaceChoice& c = Choose(family, bold, italic);
  faceIndex = c.index;
  synthBold = c.synthBold;
  synthItalic = c.synthItalic;
  return c.file;
}

std::shared_ptr<Font> Font::Get(std::string_view family, int pixelSize, bool bold, bool italic) {
  // Clamped before the key is built, so sizes 1024 and 5000 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  FontKey key{std::string(family), pixelSize, bold, italic};
  auto& cache = FontCache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // This failure returns before the cache is filled, so the next call tries to start the library
  // again.
  if (!EnsureTtf()) return nullptr;
  const FaceChoice& face = Choose(family, bold, italic);
  std::shared_ptr<Font> font;
  if (!face.file.empty()) {
    int style = TTF_STYLE_NORMAL;
    if (face.synthBold) style |= TTF_STYLE_BOLD;
    if (face.synthItalic) style |= TTF_STYLE_ITALIC;
    // The style is part of the key because TTF_SetFontStyle acts on the whole handle: a
    // synthesized bold must not share it with the plain face. An expired entry is simply refilled
    // through this reference.
    std::weak_ptr<Face>& slot = OpenFaces()[FaceKey{face.file, face.index, style}];
    std::shared_ptr<Face> open = slot.lock();
    if (!open) {
      if (TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index)) {
        TTF_SetFontStyle(f, style);
        open = std::make_shared<Face>(f);
        open->size = pixelSize;
        slot = open;
      } else {
        LogWarning("font: cannot open " + face.file + ": " + TTF_GetError());
      }
    }
    if (open) font.reset(new Font(std::move(open), pixelSize));
  }
  // Fonts that callers still hold survive the clearing through their shared pointers. The new font
  // already owns its face, so that stays open too.
  if (cache.size() >= kMaxCachedFonts) cache.clear();
  cache.emplace(std::move(key), font);  // a failure is remembered too
  return font;
}

// Remembered failures go as well and are tried again, while the choices in FaceCache stay, so
// fontconfig is not asked anew.
void Font::ClearCache() { FontCache().clear(); }

// The metrics are read once here, while the face is at this size; another font may change it
// afterwards.
Font::Font(std::shared_ptr<Face> face, int pixelSize) : face_(std::move(face)), pixelSize_(pixelSize) {
  TTF_Font* f = face_->At(pixelSize_);
  ascent_ = TTF_FontAscent(f);
  lineSkip_ = TTF_FontLineSkip(f);
}

Font::~Font() = default;

int Font::Measure(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  // A string_view need not end in a zero byte, which SDL_ttf requires, hence the copy.
  std::string s(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face_->At(pixelSize_), s.c_str(), &w, &h) != 0) return 0;
  return w;
}

PixelBuffer Font::Render(std::string_view utf8, unsigned char r, unsigned char g, unsigned char b,
                         unsigned char a) const {
  if (utf8.empty()) return {};
  std::string s(utf8);
  const SurfacePtr glyphs(TTF_RenderUTF8_Blended(face_->At(pixelSize_), s.c_str(), SDL_Color{r, g, b, a}));
  if (!glyphs || glyphs->w <= 0 || glyphs->h <= 0) return {};
  PixelBuffer rgba(glyphs->w, glyphs->h);
  // Converts whatever format SDL_ttf delivers into bytes in R, G, B, A order, with rows packed at
  // four bytes a pixel.
  if (SDL_ConvertPixels(glyphs->w, glyphs->h, glyphs->format->format, glyphs->pixels, glyphs->pitch,
                        SDL_PIXELFORMAT_RGBA32, rgba.pixels.data(), rgba.width * 4) != 0) {
    return {};
  }
  return rgba;
}

}  // namespace eng
