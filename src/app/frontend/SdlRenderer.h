#pragma once
// tr::Renderer on SDL_Renderer. The same class draws into the game window (accelerated,
// vsync) and into an offscreen RGBA surface through SDL's software renderer (screenshots,
// benchmarks), so both give the same picture. Textures are sampled nearest-neighbour so
// pixel art stays crisp at any scale. The output is the letterboxed 16:9 view: Width()
// and Height() are the view's size, and geometry coordinates are relative to its corner.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/frontend/Letterbox.h"
#include "engine/platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tr::frontend {

class SdlRenderer final : public Renderer {
 public:
  // A renderer for a window; null (with the reason logged) if SDL cannot make one.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, const std::string& fontPath, bool vsync);
  // A software renderer drawing into its own width x height RGBA surface; needs no display.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, const std::string& fontPath);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  TextureInfo LoadTexture(const std::string& path) override;
  int Width() const override { return view_.w; }
  int Height() const override { return view_.h; }
  void BeginFrame(Color clear) override;
  void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) override;
  void DrawText(const std::string& utf8, Vec2 position, const TextStyle& style) override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  void EndFrame() override;
  int DrawCalls() const override { return drawCalls_; }

  // The view inside the whole output, in output pixels (bars around it are black).
  const ViewRect& View() const { return view_; }
  // Recomputes the view from the output size (the loop calls it on a resize; BeginFrame does too).
  void UpdateView();
  // A window position (SDL mouse/touch coordinates, in window points) as a view pixel.
  Vec2 WindowToViewPixel(Vec2 windowPoint) const;
  // Whether presents wait for the display's refresh (else the loop limits the frame rate).
  bool VsyncActive() const { return vsync_; }

  // Offscreen only: the last finished frame as a PNG. False (reason logged) on failure.
  bool SavePng(const std::string& path) const;
  // Offscreen only: one pixel of the last finished frame as 0xRRGGBBAA (0 outside the surface).
  uint32_t PixelAt(int x, int y) const;

  size_t CachedTextCount() const { return textCache_.size(); }

 private:
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
  };
  struct FontPair {
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;
    int outlinePx = 0;
  };

  SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, const std::string& fontPath);
  FontPair* Font(float pixelSize);
  TextEntry* TextTexture(const std::string& utf8, const TextStyle& style);
  void EvictStaleText();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Window* window_ = nullptr;    // null offscreen
  SDL_Surface* surface_ = nullptr;  // offscreen target, owned
  std::string fontPath_;
  bool fontMissingLogged_ = false;
  bool vsync_ = false;
  bool ttfStarted_ = false;
  ViewRect view_;
  int drawCalls_ = 0;
  uint64_t frame_ = 0;

  std::unordered_map<std::string, uint32_t> textureIds_;  // path -> id
  std::vector<SDL_Texture*> textures_;                    // id - 1 -> texture
  std::vector<TextureInfo> textureInfo_;
  std::unordered_map<int, FontPair> fonts_;               // pixel size -> fonts
  std::unordered_map<std::string, TextEntry> textCache_;  // text + style -> texture
};

// The font the game ships, or the system's copy of the same face while assets lack it.
std::string FindFont(const std::string& assetsDir);

}  // namespace tr::frontend
