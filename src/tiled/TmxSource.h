#pragma once
// The parsed XML of one map or tileset file and the start of each of its lines. Private to
// the map loader: the only place that includes the XML parser. Callers outside reach the
// map's elements through TmxElement.
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tiled/TmxElement.h"

namespace tr::tiled {

struct TmxSource {
  // The source keeps the text and the parser reads it where it lies, writing into it (a
  // copy costs what the parser's own copy would): element names then point into the text,
  // which gives their offsets directly.
  explicit TmxSource(std::string_view text) : TmxSource(std::string(text)) {}
  explicit TmxSource(std::string&& text) : text_(std::move(text)) { IndexLines(); }
  TmxSource(const TmxSource&) = delete;
  TmxSource& operator=(const TmxSource&) = delete;

  // Once, before the elements are read; the lines were indexed before the parser rewrote the text.
  pugi::xml_parse_result Parse() {
    return doc.load_buffer_inplace(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  }

  // Byte offset of an element's name in the text; -1 when unknown.
  ptrdiff_t Offset(pugi::xml_node element) const {
    // The name points into the text: no walk from the node up to its document for the offset.
    const uintptr_t name = reinterpret_cast<uintptr_t>(element.name()), start = reinterpret_cast<uintptr_t>(text_.data());
    if (name - start < text_.size()) return static_cast<ptrdiff_t>(name - start);
    return element.offset_debug();
  }

  // 1-based line of a byte offset of the text; 0 for an unknown offset.
  int LineAt(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - lineStarts.begin());
  }
  // The same, starting from the line found last (`hint`, 0-based): a reader going through
  // the file in order mostly finds the next element on that line or a few lines below.
  int LineAt(ptrdiff_t offset, size_t& hint) const {
    if (offset < 0) return 0;
    const size_t at = static_cast<size_t>(offset);
    size_t k = hint;
    if (k < lineStarts.size() && lineStarts[k] <= at) {
      for (const size_t stop = std::min(lineStarts.size(), k + 8); k + 1 < stop && lineStarts[k + 1] <= at;) ++k;
      if (k + 1 == lineStarts.size() || lineStarts[k + 1] > at) {
        hint = k;
        return static_cast<int>(k + 1);
      }
    }
    const int line = LineAt(offset);
    hint = static_cast<size_t>(line - 1);
    return line;
  }
  int Line(pugi::xml_node element) const { return LineAt(Offset(element)); }

  TmxElement Element(pugi::xml_node n) const { return TmxElement(n.internal_object(), this); }

  pugi::xml_document doc;
  std::vector<size_t> lineStarts;

 private:
  void IndexLines() {
    const char* p = text_.data();
    const size_t n = text_.size();
    lineStarts.reserve(n / 32 + 1);
    lineStarts.push_back(0);
    size_t i = 0;
#if defined(__SSE2__)
    // Thirty-two bytes a step: a map's lines run to dozens of bytes, so most steps hold no break.
    const __m128i newline = _mm_set1_epi8('\n');
    for (; i + 32 <= n; i += 32) {
      const __m128i low = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), newline);
      const __m128i high = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16)), newline);
      if (_mm_movemask_epi8(_mm_or_si128(low, high)) == 0) continue;
      uint32_t mask = static_cast<uint32_t>(_mm_movemask_epi8(low)) | static_cast<uint32_t>(_mm_movemask_epi8(high)) << 16;
      for (; mask != 0; mask &= mask - 1) lineStarts.push_back(i + static_cast<size_t>(__builtin_ctz(mask)) + 1);
    }
#endif
    for (const char* q = p + i; (q = static_cast<const char*>(std::memchr(q, '\n', n - size_t(q - p)))) != nullptr; ++q)
      lineStarts.push_back(size_t(q - p) + 1);
  }

  std::string text_;  // parsed in place: the document's names and values point into it
};

}  // namespace tr::tiled
