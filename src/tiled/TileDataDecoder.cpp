#include "tiled/TileDataDecoder.h"

#include <zlib.h>
#include <zstd.h>

#include <stdexcept>
#include <string>

#include "engine/core/Base64.h"

namespace tr::tiled {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& data, bool gzip, size_t expectedSize) {
  std::vector<uint8_t> out(expectedSize);
  z_stream z{};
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
  if (!tr::DecodeBase64(text, out, error)) throw std::runtime_error(error);
  return out;
}

std::vector<uint8_t> Decompress(const std::vector<uint8_t>& data, Compression compression, size_t expectedSize) {
  switch (compression) {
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
    if (bytes.size() % 4 != 0)
      throw std::runtime_error("tile data is " + std::to_string(bytes.size()) + " bytes, not a whole number of 4-byte gids");
    throw std::runtime_error("tile data holds " + std::to_string(bytes.size() / 4) + " tiles, the layer has " +
                             std::to_string(count));
  }
  std::vector<uint32_t> gids(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* b = &bytes[i * 4];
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
  // Each turn starts at a value, the spaces before it skipped.
  while (p < end) {
    unsigned d;
    // Most cells of a level are one digit and a comma (empty air, the common tiles).
    if (end - p >= 2 && p[1] == ',' && (d = static_cast<unsigned char>(p[0]) - unsigned('0')) < 10) {
      if (found == count)
        throw std::runtime_error("CSV tile data holds more than the layer's " + std::to_string(count) + " tiles");
      gids[found++] = d;
      p += 2;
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
