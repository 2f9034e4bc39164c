#include "tiled/MapGrid.h"

namespace tr::tiled {

MapGrid::MapGrid(const TmxDocument& map) : tileWidth_(map.tileWidth), tileHeight_(map.tileHeight) {
  if (map.orientation == "isometric") {
    shape_ = Shape::Isometric;
    isoOriginX_ = map.height * tileWidth_ / 2;
  } else if (map.orientation == "staggered" || map.orientation == "hexagonal") {
    shape_ = Shape::Staggered;
    hexagonal_ = map.orientation == "hexagonal";
    staggerX_ = map.staggerAxis == "x";
    staggerEven_ = map.staggerIndex == "even";
    // Shifting by half a cell takes cells of even size: an odd one is drawn a pixel smaller.
    tileWidth_ &= ~1ll;
    tileHeight_ &= ~1ll;
    (staggerX_ ? sideX_ : sideY_) = map.hexSideLength;
    offsetX_ = (tileWidth_ - sideX_) / 2;
    offsetY_ = (tileHeight_ - sideY_) / 2;
    columnWidth_ = offsetX_ + sideX_;
    rowHeight_ = offsetY_ + sideY_;
  }
}

GridBox MapGrid::Bounds(long long x, long long y, long long w, long long h) const {
  switch (shape_) {
    case Shape::Orthogonal:
      return {x * tileWidth_, y * tileHeight_, w * tileWidth_, h * tileHeight_};
    case Shape::Isometric:  // the diamond whose corners are the corner cells' outer corners
      return {FloorHalf((x - y - h) * tileWidth_) + isoOriginX_, FloorHalf((x + y) * tileHeight_),
              FloorHalf((w + h) * tileWidth_), FloorHalf((w + h) * tileHeight_)};
    case Shape::Staggered:
      break;
  }
  GridPoint top = Anchor(x, y);
  top.y -= tileHeight_;
  GridBox b{top.x, top.y, 0, 0};
  if (staggerX_) {
    b.width = w * columnWidth_ + offsetX_;
    b.height = h * (tileHeight_ + sideY_);
    if (w > 1) {  // the shifted columns reach half a row further down (or the first one up)
      b.height += rowHeight_;
      if (Shifted(x)) b.y -= rowHeight_;
    }
  } else {
    b.width = w * (tileWidth_ + sideX_);
    b.height = h * rowHeight_ + offsetY_;
    if (h > 1) {
      b.width += columnWidth_;
      if (Shifted(y)) b.x -= columnWidth_;
    }
  }
  return b;
}

}  // namespace tr::tiled
