#include "tiled/MapCompositor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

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

// "Over" of one straight-alpha source pixel, scaled by a constant alpha, onto the
// straight-alpha canvas. Worked out at full precision and rounded once per layer, which
// is how Tiled's renderer ends up on its 8-bit ARGB picture.
inline void BlendOver(uint8_t* d, const uint8_t* s, uint32_t constAlpha) {
  if (s[3] == 0) return;
  if (s[3] == 255 && constAlpha == 255) {
    d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255;
    return;
  }
  uint32_t a8 = ByteMul(s[3], constAlpha);  // the source's alpha as 8 bits, as Qt keeps it
  if (a8 == 0) return;
  if (d[3] == 255) {  // onto an opaque pixel: Qt's 8-bit premultiplied "over"
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(ByteMul(ByteMul(s[c], s[3]), constAlpha) + ByteMul(d[c], 255 - a8));
    return;
  }
  double as = a8 / 255.0, ad = d[3] / 255.0;
  double ao = as + ad * (1 - as);
  for (int c = 0; c < 3; ++c) {
    double v = (s[c] * as + d[c] * ad * (1 - as)) / ao;
    d[c] = static_cast<uint8_t>(std::lround(v));
  }
  d[3] = static_cast<uint8_t>(std::lround(ao * 255));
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
  long long originX = cells.x0 * map.tileWidth - left, originY = cells.y0 * map.tileHeight - top;
  long long w = (cells.x1 - cells.x0) * map.tileWidth + left + right;
  long long h = (cells.y1 - cells.y0) * map.tileHeight + top + bottom;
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
    bool up = map.renderOrder.ends_with("up"), leftward = map.renderOrder.starts_with("left");
    for (int j = 0; j < l.height; ++j) {
      int row = up ? l.height - 1 - j : j;
      for (int i = 0; i < l.width; ++i) {
        int col = leftward ? l.width - 1 - i : i;
        uint32_t raw = l.gids[static_cast<size_t>(row) * l.width + col];
        const TmxTileset* ts = map.TilesetForGid(raw);
        if (!ts) continue;
        int id = static_cast<int>((raw & kGidMask) - ts->firstGid);
        const TileImage tile = ts->ImageOf(id);
        if (!tile.image) continue;  // a gap in an image collection: nothing to draw
        const Image& img = imageOf(*ts, *tile.image);
        int sx0 = tile.x, sy0 = tile.y;
        // Past the image's last row, or a picture smaller than its file says: nothing to draw.
        if (sy0 + tile.height > img.height || sx0 + tile.width > img.width) continue;
        bool fh = raw & kFlipHorizontal, fv = raw & kFlipVertical, fd = raw & kFlipDiagonal;
        // An image collection's tiles each have their own size.
        int tw = tile.width, th = tile.height;
        int dw = fd ? th : tw, dh = fd ? tw : th;
        // Tiles stand on the bottom-left corner of their cell, a swapped one (turned a quarter)
        // too, with its sides exchanged.
        long long dx = (l.originX + col) * 1ll * map.tileWidth + ts->tileOffsetX + layerX;
        long long dy = (l.originY + row + 1) * 1ll * map.tileHeight - dh + ts->tileOffsetY + layerY;
        for (int v = 0; v < dh; ++v) {
          long long y = dy + v;
          if (y < 0 || y >= h) continue;
          for (int u = 0; u < dw; ++u) {
            long long x = dx + u;
            if (x < 0 || x >= w) continue;
            int su = fh ? dw - 1 - u : u, sv = fv ? dh - 1 - v : v;
            int sx = fd ? sv : su, sy = fd ? su : sv;
            const uint8_t* s = &img.px[(static_cast<size_t>(sy0 + sy) * img.width + sx0 + sx) * 4];
            BlendOver(canvas.At(static_cast<int>(x), static_cast<int>(y)), s, constAlpha);
          }
        }
      }
    }
  }
  return canvas;
}

}  // namespace tr::tiled
