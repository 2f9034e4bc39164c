#pragma once
// PNG reading and writing for the map compositor, through SDL2_image (no display needed).
#include <filesystem>

#include "tiled/RgbaImage.h"

namespace tr::tiled {

// Throws std::runtime_error with the reason when the file is missing or not an image.
RgbaImage LoadPng(const std::filesystem::path& path);
// Throws std::runtime_error when the file cannot be written.
void SavePng(const RgbaImage& image, const std::filesystem::path& path);

}  // namespace tr::tiled
