/*
 * Draws frames through SDL_Renderer, either to a window or to a surface in memory. Each frame runs
 * from BeginFrame, which sets up the letterboxed viewport, through the draw calls to EndFrame,
 * which presents it and now and then frees old text. Loaded images live until the renderer goes,
 * while text is rendered once per string and style and kept in textCache_ as long as it is being
 * drawn. Fonts are opened on first use, one pair per pixel size, and without a font everything but
 * text still works.
 */
#include "app/frontend/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace tr::frontend {

// Vertices go to SDL_RenderGeometry as they are, without a copy.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Text textures not drawn for this many frames are freed: a count-down timer makes a
// new string every second and the old ones must not pile up.
constexpr uint64_t kTextKeepFrames = 120;

// Out-of-range input is clamped first, so 1.2 gives 255 and not a wrapped byte; 0.5 is 127.5 and
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Sizes are rounded to whole pixels, so 23.6 and 24.2 share the same fonts and cached text.
int FontPixels(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

}  // namespace

std::string FindFont(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  // Passing an error code keeps exists() from throwing; a path that cannot be checked counts as
  // absent.
  std::error_code ec;
  if (!assetsDir.empty()) {
    fs::path shipped = fs::path(assetsDir) / "fonts" / "DejaVuSans-Bold.ttf";
    if (fs::exists(shipped, ec)) return shipped.string();
  }
  const char* system = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  if (fs::exists(system, ec)) return system;
  return {};
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, const std::string& fontPath, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r) {
    Log::Warning(fmt::format("no accelerated renderer ({}); drawing in software", SDL_GetError()));
    // The fallback does not ask for vsync, which is why vsync_ is taken below from what the
    // renderer reports and not from the argument.
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    Log::Error(fmt::format("cannot create a renderer for the window: {}", SDL_GetError()));
    return nullptr;
  }
  auto out = std::unique_ptr<SdlRenderer>(new SdlRenderer(r, window, nullptr, fontPath));
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) == 0) out->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, const std::string& fontPath) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Error(fmt::format("offscreen size {}x{} is out of range", width, height));
    return nullptr;
  }
  // ARGB8888: the format SDL's software blitters are fastest with (half the frame time of RGBA32).
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Log::Error(fmt::format("cannot create a {}x{} surface: {}", width, height, SDL_GetError()));
    return nullptr;
  }
  // The software renderer draws into the surface but does not own it, so the surface must outlive
  // it and is freed separately.
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    Log::Error(fmt::format("cannot create the software renderer: {}", SDL_GetError()));
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, s, fontPath));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface,
                         const std::string& fontPath)
    : renderer_(renderer), window_(window), surface_(surface), fontPath_(fontPath) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (TTF_Init() == 0) {
    ttfStarted_ = true;
  } else {
    Log::Error(fmt::format("text is off: {}", TTF_GetError()));
  }
  // Gives Width() and Height() real values before the first BeginFrame.
  UpdateView();
}

// The order matters: textures belong to the renderer and go before it, fonts must be closed before
// TTF_Quit, and the surface goes last because the renderer draws into it.
SdlRenderer::~SdlRenderer() {
  for (auto& [key, e] : textCache_) SDL_DestroyTexture(e.texture);
  for (SDL_Texture* t : textures_) {
    if (t) SDL_DestroyTexture(t);
  }
  for (auto& [size, f] : fonts_) {
    if (f.fill) TTF_CloseFont(f.fill);
    if (f.outline) TTF_CloseFont(f.outline);
  }
  if (ttfStarted_) TTF_Quit();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::UpdateView() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  view_ = Letterbox(w, h);
}

Vec2 SdlRenderer::WindowToViewPixel(Vec2 p) const {
  float sx = 1, sy = 1;
  if (window_) {
    // High-DPI windows report events in points and draw in pixels.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // A window that reports no size keeps the scale at 1 instead of dividing by zero.
    if (ww > 0 && wh > 0) {
      // A window 1280 points wide with a 2560 pixel output gives a scale of 2, so an event at x
      // 100 lies at output pixel 200.
      sx = static_cast<float>(ow) / static_cast<float>(ww);
      sy = static_cast<float>(oh) / static_cast<float>(wh);
    }
  }
  return WindowToView(view_, {p.x * sx, p.y * sy});
}

TextureInfo SdlRenderer::LoadTexture(const std::string& path) {
  // Ids start at 1 because 0 means no texture, hence the minus one: id 1 is at index 0 of both
  // vectors.
  if (auto it = textureIds_.find(path); it != textureIds_.end()) return textureInfo_[it->second - 1];
  SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
  // A failure is not remembered, so the next call for this path tries the disk and logs again.
  if (!t) {
    Log::Error(fmt::format("cannot load image '{}': {}", path, IMG_GetError()));
    return {};
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  TextureInfo info;
  SDL_QueryTexture(t, nullptr, nullptr, &info.width, &info.height);
  textures_.push_back(t);
  // Taken after the push, so the new size is the id. textures_ and textureInfo_ must grow together
  // and never shrink, or ids already handed out would point at the wrong entry.
  info.texture = TextureId{static_cast<uint32_t>(textures_.size())};
  textureInfo_.push_back(info);
  textureIds_[path] = info.texture.id;
  return info;
}

void SdlRenderer::BeginFrame(Color clear) {
  drawCalls_ = 0;
  ++frame_;
  UpdateView();
  // The whole output goes black (the bars), then the view gets the scene's clear colour.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect v{view_.x, view_.y, view_.w, view_.h};
  SDL_RenderSetViewport(renderer_, &v);
  // The clip rectangle is relative to the viewport, so it starts at 0,0 and not at view_.x,
  // view_.y.
  SDL_Rect clip{0, 0, view_.w, view_.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  // The clear colour replaces what is there and its alpha is ignored; blending comes back on
  // afterwards for the scene's own drawing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
  SDL_Rect all{0, 0, view_.w, view_.h};
  SDL_RenderFillRect(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
  if (!vertices || vertexCount <= 0) return;
  SDL_Texture* t = nullptr;
  if (texture.id != 0) {
    if (texture.id > textures_.size()) return;  // not ours: drawing it untextured would mislead
    t = textures_[texture.id - 1];
  }
  // Without indices the vertices are taken in order, three to a triangle, and indexCount is
  // ignored. Only calls SDL accepts are counted.
  if (SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                         indices ? indexCount : 0) == 0) {
    ++drawCalls_;
  }
}

// Returns the fonts for a rounded size, opening them on first use. The pointer stays good while
// the map grows, since unordered_map does not move its elements.
SdlRenderer::FontPair* SdlRenderer::Font(float pixelSize) {
  if (!ttfStarted_ || fontPath_.empty()) {
    if (!fontMissingLogged_) {
      Log::Error(fmt::format("no font found; text is not drawn"));
      fontMissingLogged_ = true;
    }
    return nullptr;
  }
  int px = FontPixels(pixelSize);
  if (auto it = fonts_.find(px); it != fonts_.end()) return it->second.fill ? &it->second : nullptr;
  FontPair f;
  f.fill = TTF_OpenFont(fontPath_.c_str(), px);
  // The outline width is a setting of the font object, so filled and outlined glyphs need a handle
  // each.
  f.outline = TTF_OpenFont(fontPath_.c_str(), px);
  // One twelfth of the size, at least one pixel: 48 gives 4, and 10 would give 0 but becomes 1.
  f.outlinePx = std::max(1, px / 12);
  if (f.outline) TTF_SetFontOutline(f.outline, f.outlinePx);
  if (!f.fill && !fontMissingLogged_) {
    Log::Error(fmt::format("cannot open font '{}': {}", fontPath_, TTF_GetError()));
    fontMissingLogged_ = true;
  }
  // A pair that failed to open is stored too, so a bad font file is not opened again for each text
  // drawn.
  auto& slot = fonts_[px] = f;
  return slot.fill ? &slot : nullptr;
}

SdlRenderer::TextEntry* SdlRenderer::TextTexture(const std::string& utf8, const TextStyle& style) {
  uint8_t r = ToByte(style.color.r), g = ToByte(style.color.g), b = ToByte(style.color.b);
  // Alpha is not part of the key: fading text reuses one texture through the alpha modulation.
  std::string key = utf8;
  // Keeps the text apart from the size: without it "1" at size 12 and "11" at size 2 would both
  // begin with 112.
  key += '\x1f';
  key += std::to_string(FontPixels(style.pixelSize));
  key += style.outline ? 'o' : '-';
  key += static_cast<char>(r);
  key += static_cast<char>(g);
  key += static_cast<char>(b);
  if (auto it = textCache_.find(key); it != textCache_.end()) {
    // Marks the entry as in use, which keeps EvictStaleText from freeing it.
    it->second.lastFrame = frame_;
    return &it->second;
  }
  FontPair* font = Font(style.pixelSize);
  if (!font) return nullptr;
  // Rendered fully opaque; DrawText applies the style's alpha when it draws.
  SDL_Surface* s = TTF_RenderUTF8_Blended(font->fill, utf8.c_str(), SDL_Color{r, g, b, 255});
  if (!s) return nullptr;
  if (style.outline && font->outline) {
    SDL_Surface* o = TTF_RenderUTF8_Blended(font->outline, utf8.c_str(), SDL_Color{16, 16, 24, 255});
    if (o) {
      // Fill over outline in one surface: one texture, one draw call per outlined text.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      // The outlined glyphs reach outlinePx further out on each side, so the fill is shifted by
      // that much to sit in the middle.
      SDL_Rect at{font->outlinePx, font->outlinePx, s->w, s->h};
      SDL_BlitSurface(s, nullptr, o, &at);
      SDL_FreeSurface(s);
      // From here the size is that of the larger outlined surface, which is how MeasureText counts
      // it as well.
      s = o;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  TextEntry e;
  e.w = s->w;
  e.h = s->h;
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  e.texture = t;
  e.lastFrame = frame_;
  // The entry stays put until it is evicted, and that happens only in EndFrame, so the caller can
  // draw with the pointer.
  return &(textCache_[key] = e);
}

void SdlRenderer::DrawText(const std::string& utf8, Vec2 position, const TextStyle& style) {
  if (utf8.empty() || style.color.a <= 0) return;
  TextEntry* e = TextTexture(utf8, style);
  if (!e) return;
  float x = position.x;
  if (style.align == TextAlign::Center) x -= static_cast<float>(e->w) * 0.5f;
  if (style.align == TextAlign::Right) x -= static_cast<float>(e->w);
  // The texture is shared by all texts with this key and keeps its last alpha, so it is set before
  // each copy.
  SDL_SetTextureAlphaMod(e->texture, ToByte(style.color.a));
  // Whole pixels keep glyphs sharp under centring: a width of 101 centred on 200 starts at 149.5
  // and is drawn at 150.
  SDL_FRect dst{std::round(x), std::round(position.y), static_cast<float>(e->w), static_cast<float>(e->h)};
  if (SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst) == 0) ++drawCalls_;
}

Vec2 SdlRenderer::MeasureText(const std::string& utf8, const TextStyle& style) {
  FontPair* font = Font(style.pixelSize);
  // A rough size so layouts still work without a font: 5 bytes at size 20 give 60 by 20. It counts
  // bytes, so non-ASCII text comes out wider.
  if (!font) return {0.6f * style.pixelSize * static_cast<float>(utf8.size()), style.pixelSize};
  int w = 0, h = TTF_FontHeight(font->fill);
  // Empty text keeps width 0 but still has the height of a line.
  if (!utf8.empty()) TTF_SizeUTF8(font->fill, utf8.c_str(), &w, &h);
  if (style.outline) {
    w += 2 * font->outlinePx;
    h += 2 * font->outlinePx;
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::EvictStaleText() {
  for (auto it = textCache_.begin(); it != textCache_.end();) {
    // Text last drawn in frame 60 survives the check at frame 180, where the difference is exactly
    // 120, and is freed at frame 240.
    if (frame_ - it->second.lastFrame > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textCache_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::EndFrame() {
  SDL_RenderPresent(renderer_);
  // SDL rewrites the finger positions of the events it queues to fractions of the
  // renderer's viewport (clamping touches in the bars to its edges). Between frames the
  // viewport is the whole output, so fingers arrive as fractions of the window, which the
  // input layer maps through the letterbox itself, bars included.
  SDL_RenderSetViewport(renderer_, nullptr);
  if (frame_ % 60 == 0) EvictStaleText();
}

bool SdlRenderer::SavePng(const std::string& path) const {
  if (!surface_) {
    Log::Error(fmt::format("only the offscreen renderer saves PNG files"));
    return false;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Error(fmt::format("cannot write '{}': {}", path, IMG_GetError()));
    return false;
  }
  return true;
}

uint32_t SdlRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // Rows are pitch bytes apart, which may be more than width times 4.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  uint32_t raw = 0;
  std::memcpy(&raw, row + static_cast<ptrdiff_t>(x) * 4, 4);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // Goes through the surface's own format, so the result has the same byte order whatever the
  // surface uses; opaque red is 0xFF0000FF.
  SDL_GetRGBA(raw, surface_->format, &r, &g, &b, &a);
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | uint32_t{a};
}

}  // namespace tr::frontend
