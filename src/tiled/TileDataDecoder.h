#pragma once
// Decoders of a tile layer's <data> payload: CSV, Base64, and Base64 compressed with
// zlib, gzip or zstd. Each yields exactly the expected number of gids or throws
// std::runtime_error with the reason; the caller adds the element and line.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tr::tiled {

std::vector<uint8_t> DecodeBase64(std::string_view text);

enum class Compression { None, Zlib, Gzip, Zstd };

// Inflates `data` into exactly `expectedSize` bytes. Output never grows past
// `expectedSize`, so a tiny payload cannot expand into gigabytes.
std::vector<uint8_t> Decompress(const std::vector<uint8_t>& data, Compression compression, size_t expectedSize);

// Base64 payload (optionally compressed) of `count` little-endian 32-bit gids.
std::vector<uint32_t> DecodeBase64Gids(std::string_view text, Compression compression, size_t count);

// Comma-separated gids; whitespace and line breaks between them are allowed.
std::vector<uint32_t> DecodeCsvGids(std::string_view text, size_t count);

}  // namespace tr::tiled
