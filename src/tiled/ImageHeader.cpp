/*
 * Tells an image's format by its leading bytes and takes the pixel size from the place that format
 * keeps it in. JPEG has no fixed place, so its segments are walked on the same open stream. Each
 * size found passes one range check, so a damaged header yields nothing rather than an absurd
 * size.
 */
#include "tiled/ImageHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace tr::tiled {

namespace {

uint32_t Big16(const unsigned char* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Big32(const unsigned char* p) { return Big16(p) << 16 | Big16(p + 2); }
uint32_t Little16(const unsigned char* p) { return uint32_t(p[1]) << 8 | p[0]; }
int32_t Little32(const unsigned char* p) { return static_cast<int32_t>(Little16(p + 2) << 16 | Little16(p)); }

// Takes long long so that a full 32-bit PNG size, or the negated lowest BMP height, arrives
// unwrapped and is refused here; what passes fits an int.
std::optional<ImageSize> Checked(long long w, long long h) {
  if (w <= 0 || h <= 0 || w > (1 << 24) || h > (1 << 24)) return std::nullopt;
  return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

// JPEG: the size is in the first start-of-frame segment; walk the segments to it.
std::optional<ImageSize> JpegSize(std::ifstream& in) {
  in.seekg(2);
  unsigned char m[9];
  for (int segments = 0; segments < 4096 && in.read(reinterpret_cast<char*>(m), 4); ++segments) {
    if (m[0] != 0xFF) return std::nullopt;
    unsigned marker = m[1];
    uint32_t length = Big16(m + 2);
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // One precision byte comes first, then height before width.
      if (!in.read(reinterpret_cast<char*>(m), 5)) return std::nullopt;
      return Checked(Big16(m + 3), Big16(m + 1));
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes, already read: 16 means 14 left to skip.
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[26] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) {
    // A GIF or JPEG header is shorter than a PNG one; take what is there.
    if (in.gcount() < 10) return std::nullopt;
    // The short read left the stream failed, and JpegSize could not read on without this; the
    // missing bytes of h stay zero.
    in.clear();
  }
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(h, kPng, 8) == 0 && std::memcmp(h + 12, "IHDR", 4) == 0) return Checked(Big32(h + 16), Big32(h + 20));
  if (std::memcmp(h, "GIF8", 4) == 0) return Checked(Little16(h + 6), Little16(h + 8));
  if (h[0] == 'B' && h[1] == 'M') {
    int32_t w = Little32(h + 18), hh = Little32(h + 22);
    return Checked(w, hh < 0 ? -static_cast<long long>(hh) : hh);  // negative: rows stored top down
  }
  if (h[0] == 0xFF && h[1] == 0xD8) return JpegSize(in);
  return std::nullopt;
}

}  // namespace tr::tiled
