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

// Tiled's picture keeps straight alpha in 8 bits while its renderer blends premultiplied
// colour: every pixel of a drawn row goes to premultiplied and back, and the way back rounds.
// Runs of four take a rounded reciprocal of the alpha, which sends exact halves down; the
// last one to three pixels of a row go the exact way, halves up.
inline uint8_t Unpremultiply(uint32_t c, uint32_t a, bool tail) {
  uint32_t twice = 2 * c * 255;  // twice c * 255 / a, to see halves exactly
  uint32_t v = twice / a, rest = twice % a;
  if (tail) return static_cast<uint8_t>(std::min<uint32_t>(255, (c * (0x00ff00ffu / a) + 0x8000) >> 16));
  uint32_t whole = v / 2;
  if (v % 2 == 1 && rest > 0) ++whole;  // past the half
  return static_cast<uint8_t>(std::min<uint32_t>(255, whole));
}

// "Over" of one straight-alpha source pixel, scaled by a constant alpha, onto a pixel of the
// straight-alpha canvas. At full opacity Tiled's renderer works in 8-bit premultiplied colour,
// so a pixel the source leaves clear is still sent through and back (a whole row is drawn at
// once); `tail`: the pixel is among the last (row length mod 4) of its row. A layer drawn
// translucent is blended at a higher precision and rounded once.
inline void BlendOver(uint8_t* d, const uint8_t* s, uint32_t constAlpha, bool tail) {
  if (s[3] == 255 && constAlpha == 255) {
    d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255;
    return;
  }
  if (d[3] == 0 && (s[3] == 0 || constAlpha == 0)) return;
  uint32_t sa = ByteMul(s[3], constAlpha);  // the source's alpha as 8 bits, as Qt keeps it
  if (d[3] == 255) {  // onto an opaque pixel: 8-bit premultiplied "over" either way
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(ByteMul(ByteMul(s[c], s[3]), constAlpha) + ByteMul(d[c], 255 - sa));
    return;
  }
  if (constAlpha != 255) {
    if (sa == 0) return;
    double as = sa / 255.0, ad = d[3] / 255.0;
    double ao = as + ad * (1 - as);
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(std::lround((s[c] * as + d[c] * ad * (1 - as)) / ao));
    d[3] = static_cast<uint8_t>(std::lround(ao * 255));
    return;
  }
  uint32_t ra = sa + ByteMul(d[3], 255 - sa);
  for (int c = 0; c < 3; ++c) {
    uint32_t pm = ByteMul(ByteMul(s[c], s[3]), constAlpha) + ByteMul(ByteMul(d[c], d[3]), 255 - sa);
    d[c] = ra == 255 ? static_cast<uint8_t>(pm) : Unpremultiply(pm, ra, tail);
  }
  d[3] = static_cast<uint8_t>(ra);
}

// A tile's picture at (dx, dy), flipped and swapped as its gid says.
void DrawUpright(RgbaImage& canvas, const Image& img, const TileImage& tile, uint32_t raw, long long dx, long long dy,
                 uint32_t constAlpha) {
  bool fh = raw & kFlipHorizontal, fv = raw & kFlipVertical, fd = raw & kFlipDiagonal;
  int dw = fd ? tile.height : tile.width, dh = fd ? tile.width : tile.height;
  // The row's run on the canvas: the tile's width, less what lies off the picture.
  const int u0 = static_cast<int>(std::max(0ll, -dx)), u1 = static_cast<int>(std::min<long long>(dw, canvas.width - dx));
  const int tailFrom = u0 + ((u1 - u0) & ~3);
  for (int v = 0; v < dh; ++v) {
    long long y = dy + v;
    if (y < 0 || y >= canvas.height) continue;
    for (int u = u0; u < u1; ++u) {
      int su = fh ? dw - 1 - u : u, sv = fv ? dh - 1 - v : v;
      int sx = fd ? sv : su, sy = fd ? su : sv;
      const uint8_t* s = &img.px[(static_cast<size_t>(tile.y + sy) * img.width + tile.x + sx) * 4];
      BlendOver(canvas.At(static_cast<int>(dx + u), static_cast<int>(y)), s, constAlpha, u >= tailFrom);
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
    const long long tailFrom = first + ((last + 1 - first) & ~3ll);
    for (long long x = first; x <= last; ++x, fx += stepX, fy += stepY) {
      int sx = std::clamp(fx >> 16, 0, tile.width - 1), sy = std::clamp(fy >> 16, 0, tile.height - 1);
      const uint8_t* p = &img.px[(static_cast<size_t>(tile.y + sy) * img.width + tile.x + sx) * 4];
      BlendOver(canvas.At(static_cast<int>(x), static_cast<int>(y)), p, constAlpha, x >= tailFrom);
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
