#pragma once
// Base64 text of a byte block and back: the standard alphabet (A-Z a-z 0-9 + /) with "="
// padding and no line breaks when writing. Map tile data and typed values in the
// preference store both use it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

std::string EncodeBase64(const uint8_t* data, size_t size);
inline std::string EncodeBase64(const std::vector<uint8_t>& bytes) { return EncodeBase64(bytes.data(), bytes.size()); }

// Spaces and line breaks between the symbols are skipped and the "=" padding may be left
// off. Anything else that is no Base64 returns false with the reason in `error`
// ("bad base64: ..."); `out` is then unspecified.
bool DecodeBase64(std::string_view text, std::vector<uint8_t>& out, std::string& error);

}  // namespace tr
