#pragma once
// The parsed XML of one map or tileset file and the start of each of its lines. Private to
// the map loader: the only place that includes the XML parser. Callers outside reach the
// map's elements through TmxElement.
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "tiled/TmxElement.h"

namespace tr::tiled {

struct TmxSource {
  explicit TmxSource(std::string_view text) {
    lineStarts.reserve(text.size() / 32 + 1);
    lineStarts.push_back(0);
    const char* begin = text.data();
    const char* end = begin + text.size();
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))) != nullptr; ++p)
      lineStarts.push_back(size_t(p - begin) + 1);
  }
  TmxSource(const TmxSource&) = delete;
  TmxSource& operator=(const TmxSource&) = delete;

  // 1-based line of a byte offset of the text; 0 for an unknown offset.
  int LineAt(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - lineStarts.begin());
  }
  int Line(pugi::xml_node n) const { return LineAt(n.offset_debug()); }

  TmxElement Element(pugi::xml_node n) const { return TmxElement(n.internal_object(), this); }

  pugi::xml_document doc;
  std::vector<size_t> lineStarts;
};

}  // namespace tr::tiled
