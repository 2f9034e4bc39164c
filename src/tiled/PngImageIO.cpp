/*
 * Carries pixels between image files and RgbaImage through temporary SDL surfaces in RGBA byte
 * order, the layout RgbaImage itself uses. Loading copies the pixels out; saving lends them to a
 * surface for the length of the call. SDL's failures become exceptions carrying its error text.
 */
#include "tiled/PngImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace tr::tiled {

RgbaImage LoadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (!loaded) throw std::runtime_error("cannot read image \"" + path.string() + "\": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error("cannot convert image \"" + path.string() + "\": " + SDL_GetError());
  RgbaImage img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, since pitch may exceed width * 4 when SDL pads its rows.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(img.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

void SavePng(const RgbaImage& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0) throw std::runtime_error("cannot write an empty image");
  // The surface borrows the image's pixels, so freeing it leaves them alone; the const_cast only
  // satisfies SDL's signature.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("cannot prepare the image: ") + SDL_GetError());
  int rc = IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write \"" + path.string() + "\": " + IMG_GetError());
}

}  // namespace tr::tiled
