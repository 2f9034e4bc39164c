#include "tiled/TileDataDecoder.h"

#include <zlib.h>
#include <zstd.h>

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/Base64.h"

namespace tr::tiled {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Eight bytes of text as a number whose lowest byte is the first character.
uint64_t LittleEndian(uint64_t w) {
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& data, bool gzip, size_t expectedSize) {
  std::vector<uint8_t> out(expectedSize);
  z_stream z{};
  // 15 is zlib's largest window, fit for any stream; adding 16 makes it expect a gzip wrapper
  // instead of a zlib one.
  if (inflateInit2(&z, gzip ? 15 + 16 : 15) != Z_OK) throw std::runtime_error("cannot start the decompressor");
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int rc = inflate(&z, Z_FINISH);
  size_t produced = out.size() - z.avail_out;
  // Z_BUF_ERROR with a full buffer means there is more: the data is larger than the layer.
  bool more = rc == Z_BUF_ERROR && z.avail_out == 0;
  inflateEnd(&z);
  const char* name = gzip ? "gzip" : "zlib";
  if (more || (rc == Z_OK && z.avail_out == 0))
    throw std::runtime_error(std::string(name) + " data holds more than the layer's " + std::to_string(expectedSize / 4) + " tiles");
  if (rc != Z_STREAM_END) {
    std::string why = z.msg ? z.msg : (rc == Z_BUF_ERROR ? "data ends early" : "corrupt data");
    throw std::runtime_error(std::string("bad ") + name + " data: " + why);
  }
  // Fewer bytes than expected are no error here; DecodeBase64Gids compares the size.
  out.resize(produced);
  return out;
}

std::vector<uint8_t> Unzstd(const std::vector<uint8_t>& data, size_t expectedSize) {
  std::vector<uint8_t> out(expectedSize);
  ZSTD_DStream* s = ZSTD_createDStream();
  if (!s) throw std::runtime_error("cannot start the decompressor");
  ZSTD_inBuffer in{data.data(), data.size(), 0};
  ZSTD_outBuffer o{out.data(), out.size(), 0};
  size_t rc = 0;
  std::string error;
  bool done = false;
  while (true) {
    rc = ZSTD_decompressStream(s, &o, &in);
    if (ZSTD_isError(rc)) {
      error = std::string("bad zstd data: ") + ZSTD_getErrorName(rc);
      break;
    }
    if (rc == 0) {  // a frame ended; more frames may follow
      done = true;
      if (in.pos == in.size) break;
      continue;
    }
    if (o.pos == o.size) {  // output full yet the frame wants more: larger than the layer
      // The output may be exactly full with only the frame's ending still unread. One spare byte
      // tells: if none is written and the frame ends, the data fitted.
      uint8_t probe;
      ZSTD_outBuffer p{&probe, 1, 0};
      size_t r2 = ZSTD_decompressStream(s, &p, &in);
      if (!ZSTD_isError(r2) && p.pos == 0 && r2 == 0) { done = true; break; }
      error = "zstd data holds more than the layer's " + std::to_string(expectedSize / 4) + " tiles";
      break;
    }
    if (in.pos == in.size) {
      error = "bad zstd data: data ends early";
      break;
    }
  }
  ZSTD_freeDStream(s);
  if (!error.empty()) throw std::runtime_error(error);
  if (!done) throw std::runtime_error("bad zstd data: data ends early");
  out.resize(o.pos);
  return out;
}

}  // namespace

std::vector<uint8_t> DecodeBase64(std::string_view text) {
  std::vector<uint8_t> out;
  std::string error;
  // Qualified with tr::, as the plain name would find this wrapper instead.
  if (!tr::DecodeBase64(text, out, error)) throw std::runtime_error(error);
  return out;
}

std::vector<uint8_t> Decompress(const std::vector<uint8_t>& data, Compression compression, size_t expectedSize) {
  switch (compression) {
    // expectedSize plays no part here; the caller's size check covers uncompressed data.
    case Compression::None: return data;
    case Compression::Zlib: return Inflate(data, false, expectedSize);
    case Compression::Gzip: return Inflate(data, true, expectedSize);
    case Compression::Zstd: return Unzstd(data, expectedSize);
  }
  return {};
}

std::vector<uint32_t> DecodeBase64Gids(std::string_view text, Compression compression, size_t count) {
  std::vector<uint8_t> bytes = Decompress(DecodeBase64(text), compression, count * 4);
  if (bytes.size() != count * 4) {
    // For a layer of 4 tiles, 10 bytes fail here, as 10 % 4 is 2, while 12 bytes are reported
    // below as 3 tiles.
    if (bytes.size() % 4 != 0)
      throw std::runtime_error("tile data is " + std::to_string(bytes.size()) + " bytes, not a whole number of 4-byte gids");
    throw std::runtime_error("tile data holds " + std::to_string(bytes.size() / 4) + " tiles, the layer has " +
                             std::to_string(count));
  }
  std::vector<uint32_t> gids(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* b = &bytes[i * 4];
    // Little-endian whatever the machine: 01 00 00 80 becomes 0x80000001, high bits kept. Each
    // byte is widened first, as a promoted int shifted by 24 could reach its sign bit.
    gids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  return gids;
}

std::vector<uint32_t> DecodeCsvGids(std::string_view text, size_t count) {
  std::vector<uint32_t> gids(count);
  size_t found = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  auto skipSpace = [&] { while (p < end && static_cast<unsigned char>(*p) <= ' ' && IsSpace(*p)) ++p; };
  skipSpace();
  if (p == end) throw std::runtime_error("tile data is empty, the layer has " + std::to_string(count) + " tiles");
  auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned('0'); };
  // Each turn starts at a value, the spaces before it skipped.
  while (p < end) {
    unsigned d;
    // Most cells of a level are one or two digits and a comma (empty air, the common
    // tiles): a run of those is read in one tight loop, up to the next line break.
    for (;;) {
      // Four one-digit cells in eight bytes ("0,0,0,0,", the air of a level) at once.
      while (end - p >= 8 && count - found >= 4) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        w = LittleEndian(w);
        const uint64_t digits = w & 0x00FF00FF00FF00FFull;
        // Per 16-bit lane, the top bit says "at least '0'" in the first sum and "past '9'" in the second.
        const uint64_t atLeast0 = digits + 0x7FD07FD07FD07FD0ull, past9 = digits + 0x7FC67FC67FC67FC6ull;
        if ((w & 0xFF00FF00FF00FF00ull) != 0x2C002C002C002C00ull ||
            (atLeast0 & ~past9 & 0x8000800080008000ull) != 0x8000800080008000ull)
          break;
        const uint64_t values = digits - 0x0030003000300030ull;
        gids[found] = uint32_t(values & 0xF);
        gids[found + 1] = uint32_t(values >> 16 & 0xF);
        gids[found + 2] = uint32_t(values >> 32 & 0xF);
        gids[found + 3] = uint32_t(values >> 48 & 0xF);
        found += 4;
        p += 8;
      }
      // Then one or two digits a cell, back to four at once after a one-digit cell.
      bool oneDigit = false;
      while (end - p >= 3 && found < count && (d = digit(p[0])) < 10) {
        if (p[1] == ',') {
          gids[found++] = d;
          p += 2;
          oneDigit = true;
          break;
        }
        const unsigned d1 = digit(p[1]);
        if (d1 >= 10 || p[2] != ',') break;
        gids[found++] = d * 10 + d1;
        p += 3;
      }
      if (!oneDigit) break;
    }
    if (p == end) break;  // a trailing comma
    if (IsSpace(*p)) {  // a line break after a comma
      skipSpace();
      continue;
    }
    // The digits read in place (a level's layer is tens of thousands of cells); a gid has
    // at most 10 of them, so 11 are read at most.
    const char* start = p;
    const char* const limit = end - p > 11 ? p + 11 : end;
    uint64_t v = 0;
    while (p < limit && (d = static_cast<unsigned char>(*p) - unsigned('0')) < 10) {
      v = v * 10 + d;
      ++p;
    }
    if (p == start || v > 0xFFFFFFFFu || (p < end && *p != ',' && !IsSpace(*p))) {
      while (p < end && *p != ',' && !IsSpace(*p)) ++p;
      throw std::runtime_error("bad CSV tile value \"" + std::string(start, p) + "\" at tile " + std::to_string(found + 1));
    }
    if (found == count)
      throw std::runtime_error("CSV tile data holds more than the layer's " + std::to_string(count) + " tiles");
    gids[found++] = static_cast<uint32_t>(v);
    if (p < end && *p != ',') {
      skipSpace();
      if (p < end && *p != ',') throw std::runtime_error("bad CSV tile data: missing ',' after tile " + std::to_string(found));
    }
    if (p < end) {
      ++p;  // the comma
      // Tiled ends each row (and each chunk) with a comma and a line break; a trailing comma is fine.
      skipSpace();
    }
  }
  if (found != count)
    throw std::runtime_error("CSV tile data holds " + std::to_string(found) + " tiles, the layer has " +
                             std::to_string(count));
  return gids;
}

}  // namespace tr::tiled
