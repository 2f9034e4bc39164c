#include "tiled/MapCompositor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "tiled/MapGrid.h"

namespace tr::tiled {

namespace {

// x * a / 255, rounded the way Qt's raster engine rounds it.
inline uint32_t ByteMul(uint32_t x, uint32_t a) {
  uint32_t t = x * a;
  return (t + (t >> 8) + 0x80) >> 8;
}

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> px;  // straight RGBA
};

Image KeyOut(const RgbaImage& img, const std::optional<Rgba8>& trans) {
  Image p{img.width, img.height, img.pixels};
  if (trans)
    for (size_t i = 0; i < p.px.size(); i += 4)
      if (p.px[i] == trans->r && p.px[i + 1] == trans->g && p.px[i + 2] == trans->b) p.px[i + 3] = 0;
  return p;
}

struct Bounds {
  long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // map pixels
};

// Qt's 16-bit arithmetic, in which Tiled's renderer blends onto its straight-alpha picture.
inline uint32_t Div65535(uint32_t x) { return (x + (x >> 16) + 0x8000u) >> 16; }
inline uint32_t Div257(uint32_t x) { return (x - (x >> 8) + 0x80u) >> 8; }

// "Over" of one straight-alpha source pixel, scaled by a constant alpha, onto a pixel of the
// straight-alpha canvas, as Tiled's picture comes out: the tileset picture is premultiplied in
// 8 bits when it is loaded, the blend works in premultiplied 16-bit colour, and the result is
// made straight and 8-bit again. A pixel the source leaves clear is sent through too: Tiled
// draws a tile's whole row at once.
inline void BlendOver(uint8_t* d, const uint8_t* s, uint32_t constAlpha) {
  if (s[3] == 255 && constAlpha == 255) {
    d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255;
    return;
  }
  if (d[3] == 0 && (s[3] == 0 || constAlpha == 0)) return;
  uint32_t src[4], dst[4];
  for (int c = 0; c < 3; ++c) src[c] = ByteMul(s[c], s[3]) * 257;
  src[3] = s[3] * 257u;
  if (constAlpha != 255)
    for (uint32_t& v : src) v = Div65535(v * (constAlpha * 257));
  const uint32_t da = d[3] * 257u;
  for (int c = 0; c < 3; ++c) dst[c] = Div65535(d[c] * 257u * da);
  dst[3] = da;
  for (int c = 0; c < 4; ++c) dst[c] = src[c] + Div65535(dst[c] * (65535 - src[3]));
  const uint32_t a = dst[3];
  if (a == 0) {
    d[0] = d[1] = d[2] = d[3] = 0;
    return;
  }
  for (int c = 0; c < 3; ++c)
    d[c] = static_cast<uint8_t>(Div257(a == 65535 ? dst[c] : std::min<uint32_t>(65535, (dst[c] * 65535ull + a / 2) / a)));
  d[3] = static_cast<uint8_t>(Div257(a));
}

// A tile's picture at (dx, dy), flipped and swapped as its gid says.
void DrawUpright(RgbaImage& canvas, const Image& img, const TileImage& tile, uint32_t raw, long long dx, long long dy,
                 uint32_t constAlpha) {
  bool fh = raw & kFlipHorizontal, fv = raw & kFlipVertical, fd = raw & kFlipDiagonal;
  int dw = fd ? tile.height : tile.width, dh = fd ? tile.width : tile.height;
  // The row's run on the canvas: the tile's width, less what lies off the picture.
  const int u0 = static_cast<int>(std::max(0ll, -dx)), u1 = static_cast<int>(std::min<long long>(dw, canvas.width - dx));
  for (int v = 0; v < dh; ++v) {
    long long y = dy + v;
    if (y < 0 || y >= canvas.height) continue;
    for (int u = u0; u < u1; ++u) {
      int su = fh ? dw - 1 - u : u, sv = fv ? dh - 1 - v : v;
      int sx = fd ? sv : su, sy = fd ? su : sv;
      const uint8_t* s = &img.px[(static_cast<size_t>(tile.y + sy) * img.width + tile.x + sx) * 4];
      BlendOver(canvas.At(static_cast<int>(dx + u), static_cast<int>(y)), s, constAlpha);
    }
  }
}

// A hexagonal map's tile flipped, then turned `degrees` clockwise about the middle of the box
// it would fill upright at (dx, dy). Each canvas pixel whose centre the turned box covers takes
// the picture's pixel under that centre, nearest neighbour, as Tiled draws without smoothing:
// the point is found in 16.16 fixed point, stepped along the row as Qt's raster engine steps it.
void DrawTurned(RgbaImage& canvas, const Image& img, const TileImage& tile, uint32_t raw, int degrees, long long dx,
                long long dy, uint32_t constAlpha) {
  const double w = tile.width, h = tile.height;
  const double cx = dx + w / 2, cy = dy + h / 2;
  const double a = degrees * 3.14159265358979323846 / 180;
  const double c = std::cos(a), s = std::sin(a);
  const double fh = raw & kFlipHorizontal ? -1 : 1, fv = raw & kFlipVertical ? -1 : 1;
  // Canvas to picture: undo the turn, then the flips; (0, 0) is the picture's middle.
  const double m11 = c * fh, m12 = -s * fv;  // picture x and y per canvas x
  const double m21 = s * fh, m22 = c * fv;   // per canvas y
  // The turned box's extent on the canvas.
  const double ex = (std::abs(c) * w + std::abs(s) * h) / 2, ey = (std::abs(s) * w + std::abs(c) * h) / 2;
  const long long y0 = std::max(0ll, static_cast<long long>(std::floor(cy - ey)));
  const long long y1 = std::min<long long>(canvas.height, static_cast<long long>(std::ceil(cy + ey)));
  const long long x0 = std::max(0ll, static_cast<long long>(std::floor(cx - ex)));
  const long long x1 = std::min<long long>(canvas.width, static_cast<long long>(std::ceil(cx + ex)));
  constexpr double kFixed = 65536;
  const int stepX = static_cast<int>(m11 * kFixed), stepY = static_cast<int>(m12 * kFixed);
  for (long long y = y0; y < y1; ++y) {
    const double py = y + 0.5 - cy;
    // The row's covered span: centres inside the turned box.
    long long first = -1, last = -1;
    for (long long x = x0; x < x1; ++x) {
      double px = x + 0.5 - cx;
      double u = m11 * px + m21 * py, v = m12 * px + m22 * py;
      if (u >= -w / 2 && u < w / 2 && v >= -h / 2 && v < h / 2) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first < 0) continue;
    const double px = first + 0.5 - cx;
    int fx = static_cast<int>((m11 * px + m21 * py + w / 2) * kFixed);
    int fy = static_cast<int>((m12 * px + m22 * py + h / 2) * kFixed);
    for (long long x = first; x <= last; ++x, fx += stepX, fy += stepY) {
      int sx = std::clamp(fx >> 16, 0, tile.width - 1), sy = std::clamp(fy >> 16, 0, tile.height - 1);
      const uint8_t* p = &img.px[(static_cast<size_t>(tile.y + sy) * img.width + tile.x + sx) * 4];
      BlendOver(canvas.At(static_cast<int>(x), static_cast<int>(y)), p, constAlpha);
    }
  }
}

}  // namespace

RgbaImage MapCompositor::Render(const TmxDocument& map, const ImageLoader& load) {
  std::vector<FlatLayer> layers = FlattenLayers(map);
  auto drawn = [](const FlatLayer& f) { return f.visible && f.layer->kind == LayerKind::Tile && f.opacity > 0; };

  // Cells covered: the whole map, or for infinite maps the union of the layers' chunks.
  Bounds cells{0, 0, map.width, map.height};
  if (map.infinite) {
    bool any = false;
    for (const FlatLayer& f : layers) {
      const TmxLayer& l = *f.layer;
      if (l.kind != LayerKind::Tile || l.width == 0) continue;
      Bounds b{l.originX, l.originY, l.originX + l.width, l.originY + l.height};
      if (!any) cells = b;
      cells = {std::min(cells.x0, b.x0), std::min(cells.y0, b.y0), std::max(cells.x1, b.x1), std::max(cells.y1, b.y1)};
      any = true;
    }
    if (!any) cells = {};
  }
  // Layer offsets widen the picture on the side they push to.
  long long left = 0, top = 0, right = 0, bottom = 0;
  for (const FlatLayer& f : layers) {
    if (f.layer->kind != LayerKind::Tile) continue;
    left = std::max(left, -std::llround(f.offsetX));
    top = std::max(top, -std::llround(f.offsetY));
    right = std::max(right, std::llround(f.offsetX));
    bottom = std::max(bottom, std::llround(f.offsetY));
  }
  const MapGrid grid(map);
  const GridBox box = grid.Bounds(cells.x0, cells.y0, cells.x1 - cells.x0, cells.y1 - cells.y0);
  long long originX = box.x - left, originY = box.y - top;
  long long w = box.width + left + right;
  long long h = box.height + top + bottom;
  if (w * h > (1ll << 28)) throw std::runtime_error("the map is too large to draw (" + std::to_string(w) + " × " + std::to_string(h) + " pixels)");
  RgbaImage canvas(static_cast<int>(w), static_cast<int>(h));

  std::map<const TmxImage*, Image> images;
  auto imageOf = [&](const TmxTileset& ts, const TmxImage& source) -> const Image& {
    auto it = images.find(&source);
    if (it != images.end()) return it->second;
    Image img = KeyOut(load(source.path), source.trans);
    if (!ts.IsCollection()) {
      int needW = ts.SourceX(ts.columns - 1) + ts.tileWidth;
      if (img.width < needW)
        throw std::runtime_error("tileset \"" + ts.name + "\" image \"" + source.source + "\" is " +
                                 std::to_string(img.width) + " pixels wide, its tiles need " + std::to_string(needW));
    }
    return images.emplace(&source, std::move(img)).first->second;
  };

  for (const FlatLayer& f : layers) {
    if (!drawn(f)) continue;
    const TmxLayer& l = *f.layer;
    // Qt's raster engine takes the opacity in 1/256 steps, truncated, then scales it to 0..255.
    uint32_t constAlpha = (static_cast<uint32_t>(f.opacity * 256) * 255) >> 8;
    long long layerX = std::llround(f.offsetX) - originX, layerY = std::llround(f.offsetY) - originY;
    grid.InDrawOrder(l, map.renderOrder, [&](int col, int row) {
      uint32_t raw = l.gids[static_cast<size_t>(row) * l.width + col];
      const TmxTileset* ts = map.TilesetForGid(raw);
      if (!ts) return;
      int id = static_cast<int>((raw & kGidMask) - ts->firstGid);
      const TileImage tile = ts->ImageOf(id);
      if (!tile.image) return;  // a gap in an image collection: nothing to draw
      const Image& img = imageOf(*ts, *tile.image);
      // Past the image's last row, or a picture smaller than its file says: nothing to draw.
      if (tile.y + tile.height > img.height || tile.x + tile.width > img.width) return;
      const int turn = grid.HexTurn(raw);
      // An image collection's tiles each have their own size.
      int dh = !turn && (raw & kFlipDiagonal) ? tile.width : tile.height;
      // Tiles stand on the bottom-left corner of their cell, a swapped one (turned a quarter)
      // too, with its sides exchanged.
      const GridPoint at = grid.Anchor(l.originX + col, l.originY + row);
      long long dx = at.x + ts->tileOffsetX + layerX;
      long long dy = at.y - dh + ts->tileOffsetY + layerY;
      if (turn)
        DrawTurned(canvas, img, tile, raw, turn, dx, dy, constAlpha);
      else
        DrawUpright(canvas, img, tile, raw, dx, dy, constAlpha);
    });
  }
  return canvas;
}

}  // namespace tr::tiled
