#pragma once
// Where the cells of a map lie in map pixels, for each grid Tiled saves: square cells
// (orthogonal), diamonds (isometric), and rows or columns shifted by half a cell (staggered,
// and hexagonal with a flat side between the shifted ones). The picture render-map draws and
// the tile meshes of a level start both place their tiles by these rules.
#include <cstdint>

#include "tiled/TmxDocument.h"

namespace tr::tiled {

struct GridPoint {
  long long x = 0, y = 0;
};
struct GridBox {
  long long x = 0, y = 0, width = 0, height = 0;
};

class MapGrid {
 public:
  explicit MapGrid(const TmxDocument& map);

  bool Orthogonal() const { return shape_ == Shape::Orthogonal; }
  // The bottom-left corner a tile of cell (x, y) stands on, before tileset and layer offsets.
  GridPoint Anchor(long long x, long long y) const {
    switch (shape_) {
      case Shape::Orthogonal:
        return {x * tileWidth_, (y + 1) * tileHeight_};
      case Shape::Isometric: {  // the diamond's left corner, on its bottom row
        // Two columns are one cell apart; with an odd width the half step rounds down, and a
        // half pixel down the screen rounds down the screen.
        const long long d = x - y, pairs = d >= 0 ? d / 2 : -((-d + 1) / 2);
        return {pairs * tileWidth_ + (d - 2 * pairs) * (tileWidth_ / 2) + isoOriginX_ - tileWidth_ / 2,
                FloorHalf((x + y + 2) * tileHeight_ + 1)};
      }
      case Shape::Staggered:
        break;
    }
    GridPoint p = staggerX_ ? GridPoint{x * columnWidth_, y * (tileHeight_ + sideY_) + (Shifted(x) ? rowHeight_ : 0)}
                            : GridPoint{x * (tileWidth_ + sideX_) + (Shifted(y) ? columnWidth_ : 0), y * rowHeight_};
    p.y += tileHeight_;
    return p;
  }
  // The map-pixel box the cells [x, x + w) × [y, y + h) cover: the whole picture of them.
  GridBox Bounds(long long x, long long y, long long w, long long h) const;

  // Calls visit(col, row) for every cell of a tile layer (its own cell numbers) in the order its
  // tiles are drawn, each over the ones before: the render order on square cells; on the others
  // row by row down the screen, so that a tile reaching up overlaps the one behind it.
  template <class Visit>
  void InDrawOrder(const TmxLayer& l, const std::string& renderOrder, Visit&& visit) const {
    if (shape_ == Shape::Orthogonal) {
      bool up = renderOrder.ends_with("up"), leftward = renderOrder.starts_with("left");
      for (int j = 0; j < l.height; ++j)
        for (int i = 0; i < l.width; ++i) visit(leftward ? l.width - 1 - i : i, up ? l.height - 1 - j : j);
    } else if (shape_ == Shape::Isometric) {
      // One screen row is one diagonal (col + row fixed), drawn left to right (col rising).
      for (int d = 0; d + 1 < l.width + l.height; ++d)
        for (int i = d < l.height ? 0 : d - l.height + 1; i < l.width && i <= d; ++i) visit(i, d - i);
    } else if (!staggerX_) {
      for (int j = 0; j < l.height; ++j)
        for (int i = 0; i < l.width; ++i) visit(i, j);
    } else {
      // Shifted columns stand half a row lower: each row's raised columns come first.
      for (int j = 0; j < l.height; ++j)
        for (bool lowered : {false, true})
          for (int i = 0; i < l.width; ++i)
            if (Shifted(l.originX + i) == lowered) visit(i, j);
    }
  }

  // On a hexagonal map the diagonal flip turns a tile 60 degrees clockwise about its middle and
  // the 120-degree bit 120 more (after the horizontal and vertical flips); elsewhere the
  // diagonal flip swaps the tile's sides. The turn in degrees, 0 for none.
  int HexTurn(uint32_t raw) const {
    if (!hexagonal_) return 0;
    return (raw & kFlipDiagonal ? 60 : 0) + (raw & kRotateHex120 ? 120 : 0);
  }

 private:
  enum class Shape { Orthogonal, Isometric, Staggered };
  static long long FloorHalf(long long v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
  // Whether row (or column) n is the one shifted by half a cell.
  bool Shifted(long long n) const { return ((n & 1) != 0) != staggerEven_; }

  Shape shape_ = Shape::Orthogonal;
  bool hexagonal_ = false, staggerX_ = false, staggerEven_ = false;
  long long tileWidth_ = 0, tileHeight_ = 0;
  long long isoOriginX_ = 0;
  // Staggered and hexagonal: the flat side along each axis (0 off the stagger axis), the
  // slanted part beside it, and the step from one column or row to the next.
  long long sideX_ = 0, sideY_ = 0, offsetX_ = 0, offsetY_ = 0, columnWidth_ = 0, rowHeight_ = 0;
};

}  // namespace tr::tiled
