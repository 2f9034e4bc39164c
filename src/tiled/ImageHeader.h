#pragma once
// The pixel size of an image file read from its header alone (PNG, GIF, BMP, JPEG), for
// tilesets whose file leaves the size out: older Tiled versions write no width and height
// on <image>, and no columns on <tileset>.
#include <filesystem>
#include <optional>

namespace tr::tiled {

struct ImageSize {
  int width = 0, height = 0;
};

// Nothing when the file cannot be read or is not one of the four formats.
std::optional<ImageSize> ReadImageSize(const std::filesystem::path& path);

}  // namespace tr::tiled
