#include "tiled/TmxReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "tiled/ImageHeader.h"
#include "tiled/TileDataDecoder.h"
#include "tiled/TmxError.h"
#include "tiled/TmxSource.h"

namespace tr::tiled {

namespace fs = std::filesystem;

namespace {

// An object template (.tx) as read once for every object that uses it.
struct TemplateFile {
  std::shared_ptr<TmxSource> source;  // keeps the parsed file
  std::string file;                   // as messages name it
  fs::path folder;
  // Points into the tree that `source` owns, so it may be used only while that lives.
  pugi::xml_node object;
  fs::path tilesetPath;  // the tileset its gid counts in, when it has one
  // Stays 0 when the template has no tileset.
  uint32_t firstGid = 0;
};

// What the files of one map share while it is read: the first gid of each tileset by its
// file (templates count their gids in their own numbering), and the templates read.
struct ReadContext {
  // Keyed by the path Resolve returns, as a template's tilesetPath is, so that references written
  // from different folders can be matched.
  std::map<fs::path, uint32_t> tilesetGids;
  std::map<fs::path, std::shared_ptr<const TemplateFile>> templates;
};

// Whether a name is the literal, compared in line: the loader compares names of thousands of
// attributes and elements. Stops at the first difference, so never reads past a shorter name.
template <size_t N>
bool Is(const char* name, const char (&literal)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (name[i] != literal[i]) return false;
  return true;
}

// `file` is how messages name a file; a file it refers to is named by the path from it.
std::string ReferencedName(const std::string& file, const std::string& reference) {
  // "maps/a.tmx" referring to "../tiles/b.tsx" gives "tiles/b.tsx".
  return (fs::path(file).parent_path() / reference).lexically_normal().generic_string();
}

// One file being read: the map, an external tileset or an object template.
class FileReader {
 public:
  FileReader(std::string_view text, std::string file, const ResourceFolder& resources, fs::path folder,
             ReadContext& context)
      : FileReader(std::make_shared<TmxSource>(text), std::move(file), resources, std::move(folder), context) {}
  FileReader(std::string&& text, std::string file, const ResourceFolder& resources, fs::path folder,
             ReadContext& context)
      : FileReader(std::make_shared<TmxSource>(std::move(text)), std::move(file), resources, std::move(folder), context) {}
  // A file read before (a template) for the elements it keeps, or one about to be read.
  FileReader(std::shared_ptr<TmxSource> source, std::string file, const ResourceFolder& resources, fs::path folder,
             ReadContext& context)
      : source_(std::move(source)),
        file_(std::move(file)),
        resources_(resources),
        folder_(std::move(folder)),
        context_(context) {}

  pugi::xml_node Load(const char* rootName) {
    pugi::xml_parse_result r = source_->Parse();
    if (!r) throw TmxError(file_, "", source_->LineAt(r.offset), std::string("malformed XML: ") + r.description());
    pugi::xml_node root = source_->doc.child(rootName);
    if (!root) {
      pugi::xml_node first = source_->doc.first_child();
      while (first && first.type() != pugi::node_element) first = first.next_sibling();
      throw TmxError(file_, first ? first.name() : "", first ? Line(first) : 1,
                     std::string("the root element must be <") + rootName + ">");
    }
    return root;
  }

  int Line(pugi::xml_node n) const { return source_->LineAt(source_->Offset(n), lineHint_); }

  // Adds the `name` attribute to the element, as in `layer name="ground"`. Since it cannot return,
  // functions with a result may end in a call to it, and checks that use it need no else.
  [[noreturn]] void Fail(pugi::xml_node n, const std::string& reason) const {
    std::string element = n.name();
    if (const char* name = n.attribute("name").as_string(nullptr))
      element += std::string(" name=\"") + name + "\"";
    throw TmxError(file_, element, Line(n), reason);
  }

  // --- attributes ---------------------------------------------------------
  bool Has(pugi::xml_node n, const char* a) const { return static_cast<bool>(n.attribute(a)); }

  long long Integer(pugi::xml_node n, const char* a, long long fallback, bool required = false) const {
    pugi::xml_attribute at = n.attribute(a);
    if (!at) {
      if (required) Fail(n, std::string("missing attribute \"") + a + "\"");
      return fallback;
    }
    return Integer(n, at);
  }
  long long Integer(pugi::xml_node n, pugi::xml_attribute at) const {
    const char* text = at.value();
    // Ids and sizes are short runs of digits: read those directly (the general path below
    // gives the same value, and names what is wrong with anything else).
    if (std::optional<long> v = ShortWhole(text)) return *v;
    return IntegerText(n, at, text);
  }
  // The general path, out of line: the short one above is inlined where objects are read.
  [[gnu::noinline]] long long IntegerText(pugi::xml_node n, pugi::xml_attribute at, const char* text) const {
    std::string_view s = text;
    const char* a = at.name();
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
      Fail(n, std::string("attribute \"") + a + "\" is not a whole number: \"" + std::string(s) + "\"");
    return v;
  }
  int Int(pugi::xml_node n, const char* a, int fallback, bool required = false) const {
    return static_cast<int>(Integer(n, a, fallback, required));
  }
  int Positive(pugi::xml_node n, const char* a) const {
    int v = Int(n, a, 0, true);
    if (v <= 0) Fail(n, std::string("attribute \"") + a + "\" must be greater than 0");
    return v;
  }
  uint32_t Gid(pugi::xml_node n, const char* a) const { return Gid(n, n.attribute(a)); }
  uint32_t Gid(pugi::xml_node n, pugi::xml_attribute at) const {
    const char* a = at.name();
    std::string_view s = at.value();
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size())
      Fail(n, std::string("attribute \"") + a + "\" is not a gid: \"" + std::string(s) + "\"");
    return v;
  }
  float Float(pugi::xml_node n, const char* a, float fallback) const {
    pugi::xml_attribute at = n.attribute(a);
    if (!at) return fallback;
    return Float(n, at);
  }
  // A whole number of at most 9 digits with an optional '-', as most ids and coordinates
  // are; nothing for anything else (the general readers judge it).
  static std::optional<long> ShortWhole(const char* s) {
    const char* p = s + (*s == '-');
    const char* const digitsStart = p;
    long v = 0;
    unsigned d;
    while ((d = static_cast<unsigned char>(*p) - unsigned('0')) < 10 && p - digitsStart < 9) {
      v = v * 10 + d;
      ++p;
    }
    if (*p != 0 || p == digitsStart) return std::nullopt;
    return *s == '-' ? -v : v;
  }

  float Float(pugi::xml_node n, pugi::xml_attribute at) const {
    const char* text = at.value();
    // Most coordinates are whole pixels: read those directly (exact, as the general path).
    if (std::optional<long> whole = ShortWhole(text)) return static_cast<float>(*whole);
    return FloatText(n, at, text);
  }
  // The general path, out of line: the short one above is inlined where objects are read.
  [[gnu::noinline]] float FloatText(pugi::xml_node n, pugi::xml_attribute at, const char* text) const {
    const char* a = at.name();
    std::string_view s = text;
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v))
      Fail(n, std::string("attribute \"") + a + "\" is not a number: \"" + std::string(s) + "\"");
    // A double past the float range would turn into infinity.
    if (std::abs(v) > std::numeric_limits<float>::max())
      Fail(n, std::string("attribute \"") + a + "\" is \"" + std::string(s) + "\", beyond the float range");
    return static_cast<float>(v);
  }
  bool Bool(pugi::xml_node n, const char* a, bool fallback) const {
    pugi::xml_attribute at = n.attribute(a);
    if (!at) return fallback;
    return Bool(n, at);
  }
  bool Bool(pugi::xml_node n, pugi::xml_attribute at) const {
    const char* a = at.name();
    std::string_view s = at.value();
    if (s == "1" || s == "true") return true;
    if (s == "0" || s == "false") return false;
    Fail(n, std::string("attribute \"") + a + "\" must be 0 or 1, not \"" + std::string(s) + "\"");
  }
  // "#AARRGGBB" or "#RRGGBB" (the # is optional, as Tiled writes both).
  Rgba8 Colour(pugi::xml_node n, const char* a) const {
    std::string_view s = n.attribute(a).value();
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if ((s.size() != 6 && s.size() != 8) || ec != std::errc() || p != s.data() + s.size())
      Fail(n, std::string("attribute \"") + a + "\" is not a colour: \"" + std::string(n.attribute(a).value()) + "\"");
    Rgba8 c{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
    if (s.size() == 8) c.a = uint8_t(v >> 24);
    return c;
  }

  // --- shared pieces ------------------------------------------------------
  Properties ReadProperties(pugi::xml_node owner) const {
    Properties out;
    return ReadPropertyList(owner.child("properties"));
  }
  Properties ReadPropertyList(pugi::xml_node properties) const {
    Properties out;
    const pugi::xml_node first = properties.first_child();
    if (!first) return out;
    size_t children = 0;  // one allocation for the list: counting is cheaper than growing
    for (pugi::xml_node p = first; p; p = p.next_sibling()) ++children;
    out.reserve(children);
    for (pugi::xml_node p = first; p; p = p.next_sibling()) {
      if (p.type() != pugi::node_element || !Is(p.name(), "property")) continue;
      Property& prop = out.emplace_back();  // filled where it is kept
      bool named = false, valued = false;
      for (pugi::xml_attribute a = p.first_attribute();; a = a.next_attribute()) {
        const char* key = a.name();
        if (key[0] == 0) break;  // the end (a parsed attribute's name is never empty)
        if (Is(key, "name")) { prop.name = a.value(); named = true; }
        else if (Is(key, "type")) prop.type = a.value();
        else if (Is(key, "value")) { prop.value = a.value(); valued = true; }
      }
      if (!named) Fail(p, "property without a \"name\"");
      // Multi-line strings are written as the element's text instead of a value attribute.
      if (!valued) prop.value = p.child_value();
    }
    return out;
  }
  static bool RepeatsAName(const Properties& list) {
    for (size_t i = 1; i < list.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (list[i].name == list[j].name) return true;
    return false;
  }

  TmxImage ReadImage(pugi::xml_node img) const {
    TmxImage image;
    if (!Has(img, "source")) Fail(img, "image without a \"source\" (embedded image data is not supported)");
    image.source = img.attribute("source").value();
    // Resolve's exceptions know nothing of the map's lines, so they are rethrown through Fail with
    // the element.
    try {
      image.path = resources_.Resolve(image.source, folder_);
    } catch (const std::exception& e) {
      Fail(img, std::string("image refused: ") + e.what());
    }
    image.width = Int(img, "width", 0);
    image.height = Int(img, "height", 0);
    if (image.width < 0 || image.height < 0) Fail(img, "negative image size");
    // Older Tiled versions leave the size out; the file's header has it.
    if (image.width == 0 || image.height == 0) {
      std::optional<ImageSize> size = ReadImageSize(image.path);
      if (!size)
        Fail(img, "image \"" + image.source +
                      "\" gives no width and height and its size cannot be read from the file (PNG, GIF, BMP or JPEG)");
      // Both sides are taken from the header, even when the map gave one of them.
      image.width = size->width;
      image.height = size->height;
    }
    if (Has(img, "trans")) image.trans = Colour(img, "trans");
    return image;
  }

  // An object, on top of its template's when it names one: what the object writes
  // replaces the template's value, properties are merged by name.
  TmxObject ReadObject(pugi::xml_node o) const {
    TmxObject obj;
    ReadObjectInto(o, obj);
    return obj;
  }
  // The same into a fresh object where it is kept (a layer's thousands are not moved).
  void ReadObjectInto(pugi::xml_node o, TmxObject& obj) const {
    // Most objects name no template: their one pass over the attributes stops where it
    // meets one, and the object is read again on top of its template's.
    bool templated = false;
    try {
      ApplyObject(o, obj, &templated);
    } catch (const TmxError&) {
      if (!o.attribute("template")) throw;
      templated = true;  // the template's faults come first, then the same error again
    }
    if (templated) {
      obj = ReadTemplateObject(o);
      ApplyObject(o, obj, nullptr);  // the line becomes the object's own
    }
    if (obj.width < 0 || obj.height < 0) Fail(o, "object with a negative size");
  }

  TmxObject ReadTemplateObject(pugi::xml_node o) const {
    std::shared_ptr<const TemplateFile> t = Template(o);
    FileReader reader(t->source, t->file, resources_, t->folder, context_);
    TmxObject obj;
    reader.ApplyObject(t->object, obj, nullptr);
    if (obj.gid == 0) return obj;
    // The template counts its gid in its own tileset numbering; the map has the same tileset
    // at its own first gid.
    auto it = context_.tilesetGids.find(t->tilesetPath);
    if (t->tilesetPath.empty() || it == context_.tilesetGids.end())
      Fail(o, "the template \"" + std::string(o.attribute("template").value()) +
                  "\" draws a tile of a tileset the map does not use");
    const uint32_t gid = obj.gid & kGidMask;
    const uint64_t moved = uint64_t(it->second) + (gid - uint64_t(t->firstGid));
    if (gid < t->firstGid || moved > kGidMask)
      Fail(o, "the template \"" + std::string(o.attribute("template").value()) + "\" draws gid " + std::to_string(gid) +
                  ", outside its tileset");
    obj.gid = (obj.gid & ~kGidMask) | static_cast<uint32_t>(moved);
    return obj;
  }

  std::shared_ptr<const TemplateFile> Template(pugi::xml_node o) const {
    std::string reference = o.attribute("template").value();
    fs::path path;
    std::string text;
    try {
      path = resources_.Resolve(reference, folder_);
    } catch (const std::exception& e) {
      Fail(o, std::string("object template refused: ") + e.what());
    }
    if (auto it = context_.templates.find(path); it != context_.templates.end()) return it->second;
    try {
      text = ResourceFolder::ReadFile(path);
    } catch (const std::exception& e) {
      Fail(o, std::string("object template refused: ") + e.what());
    }
    auto t = std::make_shared<TemplateFile>();
    t->file = ReferencedName(file_, reference);
    t->folder = path.parent_path();
    FileReader reader(std::move(text), t->file, resources_, t->folder, context_);
    pugi::xml_node root = reader.Load("template");
    t->source = reader.source_;
    t->object = root.child("object");
    if (!t->object) reader.Fail(root, "a template without an <object>");
    if (pugi::xml_node ts = root.child("tileset")) {
      long long first = reader.Integer(ts, "firstgid", 0, true);
      if (first <= 0 || first > kGidMask) reader.Fail(ts, "\"firstgid\" must be between 1 and " + std::to_string(kGidMask));
      t->firstGid = static_cast<uint32_t>(first);
      if (!reader.Has(ts, "source")) reader.Fail(ts, "a template's tileset must be an external .tsx file");
      try {
        t->tilesetPath = resources_.Resolve(ts.attribute("source").value(), t->folder);
      } catch (const std::exception& e) {
        reader.Fail(ts, std::string("tileset refused: ") + e.what());
      }
    }
    if (reader.Has(t->object, "gid") && t->tilesetPath.empty())
      reader.Fail(t->object, "a tile object in a template without a <tileset>");
    context_.templates.emplace(path, t);
    return t;
  }

  // Sets what `o` writes on `obj`, leaving the rest as it is.
  // One pass over the attributes and one over the children: a level holds thousands of objects.
  // With `templated`, stops at a "template" attribute and says so there (nothing is complete).
  void ApplyObject(pugi::xml_node o, TmxObject& obj, bool* templated) const {
    obj.line = Line(o);
    bool hasClass = false, hasGid = false;
    // A parsed attribute's name is never empty and the end's is: no separate test for the end.
    for (pugi::xml_attribute a = o.first_attribute();; a = a.next_attribute()) {
      // The first letter picks the one name to test: objects come by the thousand.
      const char* key = a.name();
      if (key[0] == 0) break;
      switch (key[0]) {
        case 'x': if (key[1] == 0) obj.x = Float(o, a); break;
        case 'y': if (key[1] == 0) obj.y = Float(o, a); break;
        case 'i': if (Is(key, "id")) obj.id = static_cast<int>(Integer(o, a)); break;
        case 'w': if (Is(key, "width")) obj.width = Float(o, a); break;
        case 'h': if (Is(key, "height")) obj.height = Float(o, a); break;
        case 'n': if (Is(key, "name")) obj.name = a.value(); break;
        case 'g': if (Is(key, "gid")) { obj.gid = Gid(o, a); hasGid = true; } break;
        case 'r': if (Is(key, "rotation")) obj.rotation = Float(o, a); break;
        case 'v': if (Is(key, "visible")) obj.visible = Bool(o, a); break;
        case 'c': if (Is(key, "class")) { obj.type = a.value(); hasClass = true; } break;
        case 't':
          if (Is(key, "type")) {
            if (!hasClass && !o.attribute("class")) obj.type = a.value();
          } else if (templated && Is(key, "template")) {
            *templated = true;
            return;
          }
          break;
        default: break;
      }
    }
    // The first child of each kind; the kinds seen as bits (an empty node costs a call to make).
    constexpr unsigned kEllipse = 1, kPoint = 2, kPolygon = 4, kPolyline = 8, kText = 16, kProperties = 32;
    unsigned seen = 0;
    std::optional<pugi::xml_node> polygon, polyline, properties;
    for (pugi::xml_node c = o.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      const char* name = c.name();
      unsigned kind = 0;
      switch (name[0]) {
        case 'p':
          kind = Is(name, "properties") ? kProperties
                 : Is(name, "point")    ? kPoint
                 : Is(name, "polygon")  ? kPolygon
                 : Is(name, "polyline") ? kPolyline
                                        : 0;
          break;
        case 'e': kind = Is(name, "ellipse") ? kEllipse : 0; break;
        case 't': kind = Is(name, "text") ? kText : 0; break;
        default: break;
      }
      if (kind == 0 || (seen & kind)) continue;
      seen |= kind;
      if (kind == kPolygon) polygon = c;
      else if (kind == kPolyline) polyline = c;
      else if (kind == kProperties) properties = c;
    }
    if (hasGid) {
      obj.shape = ObjectShape::Tile;
    } else if (seen & kEllipse) {
      obj.shape = ObjectShape::Ellipse;
    } else if (seen & kPoint) {
      obj.shape = ObjectShape::Point;
    } else if (polygon) {
      obj.shape = ObjectShape::Polygon;
      obj.points = ReadPoints(*polygon);
    } else if (polyline) {
      obj.shape = ObjectShape::Polyline;
      obj.points = ReadPoints(*polyline);
    } else if (seen & kText) {
      obj.shape = ObjectShape::Text;
    }
    if (!properties) return;
    Properties own = ReadPropertyList(*properties);
    if (obj.properties.empty() && !RepeatsAName(own)) {  // nothing to merge: no template's, no second of a name
      obj.properties = std::move(own);
      return;
    }
    for (Property& p : own) {
      auto same = std::find_if(obj.properties.begin(), obj.properties.end(), [&](const Property& q) { return q.name == p.name; });
      if (same != obj.properties.end()) *same = std::move(p);
      else obj.properties.push_back(std::move(p));
    }
  }

  // Reads pairs such as "0,0 16,0 16,8", which gives three points. Extra spaces between pairs are
  // skipped.
  std::vector<Vec2> ReadPoints(pugi::xml_node n) const {
    std::vector<Vec2> pts;
    std::string_view s = n.attribute("points").value();
    size_t i = 0;
    // Reads from `i` up to `end` or a space and leaves `i` on that character. In "5 6" the x stops
    // at the space, so the comma test after it fails; in "0,0,5" the y takes in "0,5", which is no
    // number.
    auto number = [&](char end) {
      size_t start = i;
      while (i < s.size() && s[i] != end && s[i] != ' ') ++i;
      double v = 0;
      auto [p, ec] = std::from_chars(s.data() + start, s.data() + i, v);
      if (start == i || ec != std::errc() || p != s.data() + i || !std::isfinite(v))
        Fail(n, "bad point list \"" + std::string(s) + "\"");
      if (std::abs(v) > std::numeric_limits<float>::max())
        Fail(n, "point list \"" + std::string(s) + "\" has a coordinate beyond the float range");
      return static_cast<float>(v);
    };
    while (i < s.size()) {
      if (s[i] == ' ') { ++i; continue; }
      float x = number(',');
      if (i >= s.size() || s[i] != ',') Fail(n, "bad point list \"" + std::string(s) + "\"");
      ++i;
      float y = number(' ');
      pts.push_back({x, y});
    }
    // A closed outline needs three corners, an open one two.
    size_t need = std::string_view(n.name()) == "polygon" ? 3 : 2;
    if (pts.size() < need) Fail(n, "needs at least " + std::to_string(need) + " points");
    return pts;
  }

  // --- tilesets -------------------------------------------------------------
  TmxTileset ReadTileset(pugi::xml_node ts, uint32_t firstGid) const {
    TmxTileset t;
    t.firstGid = firstGid;
    t.line = Line(ts);
    t.name = ts.attribute("name").value();
    t.tileWidth = Positive(ts, "tilewidth");
    t.tileHeight = Positive(ts, "tileheight");
    t.spacing = Int(ts, "spacing", 0);
    t.margin = Int(ts, "margin", 0);
    if (t.spacing < 0 || t.margin < 0) Fail(ts, "negative spacing or margin");
    if (pugi::xml_node off = ts.child("tileoffset")) {
      t.tileOffsetX = Int(off, "x", 0);
      t.tileOffsetY = Int(off, "y", 0);
    }
    pugi::xml_node img = ts.child("image");
    // Decides how the rest is read: a single image gives the tiles a grid with columns, a
    // collection keeps columns at 0 and takes an image from each tile.
    const bool collection = !img;  // one image per tile, on the tiles
    if (!collection) {
      t.image = ReadImage(img);
      // Older Tiled versions write no "columns"; the image's width says it.
      t.columns = Int(ts, "columns", 0);
      // One spacing is added because the last column has none after it. With 16-pixel tiles,
      // margin 2 and spacing 2, an image 74 wide gives (74 - 4 + 2) / 18 = 4 columns.
      if (t.columns <= 0) t.columns = (t.image.width - 2 * t.margin + t.spacing) / (t.tileWidth + t.spacing);
      // -1 stands for a missing count, which is then worked out as columns times rows by the same
      // sum on the height.
      t.tileCount = Int(ts, "tilecount", -1);
      if (t.tileCount < 0)
        t.tileCount = t.columns * ((t.image.height - 2 * t.margin + t.spacing) / (t.tileHeight + t.spacing));
      // SourceX and SourceY divide by columns, so it must be at least 1 before the tileset is
      // used.
      if (t.columns <= 0) Fail(ts, "the tileset's image is narrower than one tile");
    } else {
      t.tileCount = Int(ts, "tilecount", 0);
    }
    if (t.tileCount < 0) Fail(ts, "negative \"tilecount\"");
    t.properties = ReadProperties(ts);
    for (pugi::xml_node tile : ts.children("tile")) {
      TmxTile td;
      td.id = Int(tile, "id", 0, true);
      // An image collection's ids may leave gaps when tiles were removed; its gids run to the last id.
      if (td.id < 0 || (!collection && td.id >= t.tileCount))
        Fail(tile, "tile id " + std::to_string(td.id) + " is outside the tileset");
      if (collection) {
        pugi::xml_node timg = tile.child("image");
        if (!timg) Fail(tile, "a tile of an image collection without an <image>");
        td.image = ReadImage(timg);
        // Ids 0, 1 and 5 make a tileCount of 6, so the gid of tile 5 still falls inside the
        // tileset. The tile missing at 2 has no TmxTile, and ImageOf gives it no picture.
        t.tileCount = std::max(t.tileCount, td.id + 1);
      }
      td.type = Has(tile, "class") ? tile.attribute("class").value() : tile.attribute("type").value();
      td.properties = ReadProperties(tile);
      for (pugi::xml_node o : tile.child("objectgroup").children("object")) {
        td.collision.push_back(ReadObject(o));
        // Tiled never writes one; a tile drawn in its own shapes would nest without end.
        if (td.collision.back().shape == ObjectShape::Tile) Fail(o, "a tile's collision shape cannot be a tile object");
      }
      t.tiles.push_back(std::move(td));
    }
    // FindTile searches by halves and needs this order; the file may list tiles in another.
    std::sort(t.tiles.begin(), t.tiles.end(), [](const TmxTile& a, const TmxTile& b) { return a.id < b.id; });
    return t;
  }

  TmxTileset ReadTilesetReference(pugi::xml_node ts) const {
    long long firstGid = Integer(ts, "firstgid", 0, true);
    if (firstGid <= 0 || firstGid > kGidMask) Fail(ts, "\"firstgid\" must be between 1 and " + std::to_string(kGidMask));
    if (!Has(ts, "source")) return ReadTileset(ts, static_cast<uint32_t>(firstGid));
    std::string source = ts.attribute("source").value();
    fs::path path;
    std::string text;
    try {
      path = resources_.Resolve(source, folder_);
      text = ResourceFolder::ReadFile(path);
    } catch (const std::exception& e) {
      Fail(ts, std::string("external tileset refused: ") + e.what());
    }
    // Errors inside the tileset name its own file and line.
    FileReader tsx(std::move(text), ReferencedName(file_, source), resources_, path.parent_path(), context_);
    TmxTileset t = tsx.ReadTileset(tsx.Load("tileset"), static_cast<uint32_t>(firstGid));
    t.source = source;
    t.line = Line(ts);
    context_.tilesetGids.emplace(path, t.firstGid);
    return t;
  }

  // --- tile layers ----------------------------------------------------------
  static Compression ParseCompression(const FileReader& r, pugi::xml_node data) {
    std::string_view c = data.attribute("compression").value();
    // A missing attribute and an empty one both read as no compression.
    if (c.empty()) return Compression::None;
    if (c == "zlib") return Compression::Zlib;
    if (c == "gzip") return Compression::Gzip;
    if (c == "zstd") return Compression::Zstd;
    r.Fail(data, "unknown compression \"" + std::string(c) + "\" (zlib, gzip, zstd or none)");
  }

  // Decodes the cells of one block (the whole layer or one chunk) of w × h tiles.
  std::vector<uint32_t> DecodeCells(pugi::xml_node data, pugi::xml_node holder, long long w, long long h) const {
    // The encoding stands on <data>, while the cells stand in `holder`: the same element for a
    // finite map, one <chunk> for an infinite one.
    std::string_view encoding = data.attribute("encoding").value();
    // Callers compare the size with kMaxLayerCells first, so this count, which the decoders and
    // the reserve below work from, is bounded.
    size_t count = static_cast<size_t>(w * h);
    Compression compression = ParseCompression(*this, data);
    try {
      if (encoding == "csv") {
        if (compression != Compression::None) Fail(data, "CSV tile data cannot be compressed");
        return DecodeCsvGids(holder.child_value(), count);
      }
      if (encoding == "base64") return DecodeBase64Gids(holder.child_value(), compression, count);
    } catch (const TmxError&) {
      // TmxError is itself a runtime_error, so without this clause the next one would wrap a
      // finished message, place and all, into a second error.
      throw;
    } catch (const std::runtime_error& e) {
      // The decoders know just the text; the element and line are added here.
      Fail(holder, e.what());
    }
    if (!encoding.empty()) Fail(data, "unknown encoding \"" + std::string(encoding) + "\" (csv, base64 or none)");
    if (compression != Compression::None) Fail(data, "XML tile data cannot be compressed");
    // No encoding means one <tile> element per cell, row by row.
    std::vector<uint32_t> gids;
    gids.reserve(count);
    for (pugi::xml_node tile : holder.children("tile")) {
      if (gids.size() == count) Fail(tile, "more <tile> elements than the " + std::to_string(count) + " cells");
      // A <tile> without a gid is an empty cell.
      gids.push_back(Has(tile, "gid") ? Gid(tile, "gid") : 0);
    }
    if (gids.size() != count)
      Fail(holder, "holds " + std::to_string(gids.size()) + " tiles, the layer has " + std::to_string(count));
    return gids;
  }

  void ReadTileData(pugi::xml_node layerNode, TmxLayer& layer, bool infinite) const {
    pugi::xml_node data = layerNode.child("data");
    if (!data) Fail(layerNode, "tile layer without <data>");
    if (!infinite) {
      layer.width = Int(layerNode, "width", 0, true);
      layer.height = Int(layerNode, "height", 0, true);
      if (layer.width < 0 || layer.height < 0) Fail(layerNode, "negative layer size");
      // Multiplied as long long, since 100000 × 100000 is beyond an int, and tested before
      // decoding so that an oversized layer is refused before its cells are allocated.
      if (1ll * layer.width * layer.height > kMaxLayerCells)
        Fail(layerNode, "layer of " + std::to_string(1ll * layer.width * layer.height) + " cells is larger than the " +
                            std::to_string(kMaxLayerCells) + " the loader accepts");
      if (data.child("chunk")) Fail(data, "chunked tile data in a map that is not infinite");
      layer.gids = DecodeCells(data, data, layer.width, layer.height);
      return;
    }
    // Infinite map: chunks at any position; the layer covers their bounding box.
    struct Chunk { pugi::xml_node node; long long x, y, w, h; };
    std::vector<Chunk> chunks;
    long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (pugi::xml_node c : data.children("chunk")) {
      Chunk ch{c, Integer(c, "x", 0, true), Integer(c, "y", 0, true), Positive(c, "width"), Positive(c, "height")};
      // Cell numbers are ints everywhere after this; a chunk may not end past the last one.
      if (ch.x + ch.w > std::numeric_limits<int>::max() || ch.y + ch.h > std::numeric_limits<int>::max())
        Fail(c, "the chunk reaches past cell " + std::to_string(std::numeric_limits<int>::max()));
      // The first chunk sets the box outright. Growing it from the initial zeros would draw cell
      // (0, 0) in: a lone chunk at x = 32 must give originX 32, not 0.
      if (chunks.empty()) { x0 = ch.x; y0 = ch.y; x1 = ch.x + ch.w; y1 = ch.y + ch.h; }
      x0 = std::min(x0, ch.x); y0 = std::min(y0, ch.y);
      x1 = std::max(x1, ch.x + ch.w); y1 = std::max(y1, ch.y + ch.h);
      if ((x1 - x0) * (y1 - y0) > kMaxLayerCells)
        Fail(c, "the layer's chunks span more than the " + std::to_string(kMaxLayerCells) + " cells the loader accepts");
      chunks.push_back(ch);
    }
    if (chunks.empty() && (data.first_element_by_path("tile") ||
                           std::string_view(data.child_value()).find_first_not_of(" \t\r\n") != std::string_view::npos))
      Fail(data, "tile data of an infinite map must be in <chunk> elements");
    layer.originX = static_cast<int>(x0);
    layer.originY = static_cast<int>(y0);
    layer.width = static_cast<int>(x1 - x0);
    layer.height = static_cast<int>(y1 - y0);
    // Cells that no chunk covers stay 0, which is empty. Without chunks the layer is 0 × 0.
    layer.gids.assign(static_cast<size_t>(layer.width) * layer.height, 0);
    // Copies each chunk to its place relative to the box. In a box starting at (-16, 0) and 48
    // wide, the first cell of a chunk at (16, 0) lands at index 32. Where chunks overlap, the
    // later one wins.
    for (const Chunk& ch : chunks) {
      std::vector<uint32_t> cells = DecodeCells(data, ch.node, ch.w, ch.h);
      for (long long y = 0; y < ch.h; ++y)
        for (long long x = 0; x < ch.w; ++x)
          layer.gids[static_cast<size_t>((ch.y - y0 + y) * layer.width + (ch.x - x0 + x))] = cells[y * ch.w + x];
    }
  }

  // --- layers ---------------------------------------------------------------
  // `properties`: the layer's <properties> when the caller found it (or found none), else null.
  void ReadCommon(pugi::xml_node n, TmxLayer& l, const pugi::xml_node* properties = nullptr) const {
    l.line = Line(n);
    l.id = Int(n, "id", 0);
    l.name = n.attribute("name").value();
    l.className = n.attribute("class").value();
    l.visible = Bool(n, "visible", true);
    l.opacity = Float(n, "opacity", 1);
    if (l.opacity < 0 || l.opacity > 1) Fail(n, "opacity must be between 0 and 1");
    l.offsetX = Float(n, "offsetx", 0);
    l.offsetY = Float(n, "offsety", 0);
    l.properties = properties ? ReadPropertyList(*properties) : ReadProperties(n);
  }

  void ReadLayers(pugi::xml_node parent, std::vector<TmxLayer>& out, bool infinite) const {
    for (pugi::xml_node n : parent.children()) {
      if (n.type() != pugi::node_element) continue;
      std::string_view kind = n.name();
      TmxLayer l;
      if (kind == "layer") {
        l.kind = LayerKind::Tile;
        ReadCommon(n, l);
        ReadTileData(n, l, infinite);
      } else if (kind == "objectgroup") {
        l.kind = LayerKind::Object;
        size_t objects = 0;
        pugi::xml_node properties;
        bool found = false;
        for (pugi::xml_node o = n.first_child(); o; o = o.next_sibling()) {
          ++objects;
          // Found on the way: a search by name would compare the name of every object again.
          if (!found && Is(o.name(), "properties")) {
            properties = o;
            found = true;
          }
        }
        ReadCommon(n, l, &properties);
        l.objects.reserve(objects);
        for (pugi::xml_node o = n.first_child(); o; o = o.next_sibling())
          if (o.type() == pugi::node_element && Is(o.name(), "object")) ReadObjectInto(o, l.objects.emplace_back());
      } else if (kind == "imagelayer") {
        l.kind = LayerKind::Image;
        ReadCommon(n, l);
        if (pugi::xml_node img = n.child("image")) l.image = ReadImage(img);
      } else if (kind == "group") {
        l.kind = LayerKind::Group;
        ReadCommon(n, l);
        ReadLayers(n, l.layers, infinite);
      } else {
        continue;  // properties, tilesets, editor settings: read by the caller
      }
      out.push_back(std::move(l));
    }
  }

  // Every gid in the map must name a tile of some tileset.
  void CheckGids(const TmxDocument& map, const std::vector<TmxLayer>& layers) const {
    for (const TmxLayer& l : layers) {
      // Runs of cells share a tileset: look it up only when a gid leaves the last one's range.
      uint32_t first = 1, end = 1;
      const uint32_t* gids = l.gids.data();
      const size_t count = l.gids.size();
      for (size_t block = 0; block < count; block += 256) {
        const size_t stop = std::min(count, block + 256);
        // A block is tested without a branch a cell (the compiler vectorises it); only a block
        // with a gid outside the last tileset's range is gone through cell by cell.
        const uint32_t span = end - first;
        unsigned outside = 0;  // not a bool: the compiler vectorises an unsigned "or" only
        for (size_t i = block; i < stop; ++i) {
          const uint32_t g = gids[i] & kGidMask;
          outside |= unsigned(g != 0) & unsigned(g - first >= span);
        }
        if (!outside) continue;
        for (size_t i = block; i < stop; ++i) {
          uint32_t g = gids[i] & kGidMask;
          if (g == 0 || (g >= first && g < end)) continue;
          if (const TmxTileset* t = map.TilesetForGid(g)) {
            first = t->firstGid;
            end = t->firstGid + static_cast<uint32_t>(t->tileCount);
            continue;
          }
          throw TmxError(file_, "layer name=\"" + l.name + "\"", l.line,
                         "tile at (" + std::to_string(l.originX + int(i % l.width)) + ", " +
                             std::to_string(l.originY + int(i / l.width)) + ") has gid " + std::to_string(g) +
                             ", beyond every tileset");
        }
      }
      for (const TmxObject& o : l.objects)
        if (o.shape == ObjectShape::Tile && !map.TilesetForGid(o.gid))
          throw TmxError(file_, "object name=\"" + o.name + "\"", o.line,
                         "gid " + std::to_string(o.gid & kGidMask) + " is beyond every tileset");
      CheckGids(map, l.layers);
    }
  }

  // The grid's shape. The stagger attributes mean something on staggered and hexagonal maps
  // only (Tiled writes them there), so elsewhere they are not read.
  void ReadOrientation(pugi::xml_node m, TmxDocument& map) const {
    map.orientation = m.attribute("orientation").as_string("orthogonal");
    if (map.orientation != "orthogonal" && map.orientation != "isometric" && map.orientation != "staggered" &&
        map.orientation != "hexagonal")
      Fail(m, "unknown orientation \"" + map.orientation + "\" (orthogonal, isometric, staggered or hexagonal)");
    if (map.orientation != "staggered" && map.orientation != "hexagonal") return;
    map.staggerAxis = m.attribute("staggeraxis").as_string("y");
    if (map.staggerAxis != "x" && map.staggerAxis != "y")
      Fail(m, "unknown stagger axis \"" + map.staggerAxis + "\" (x or y)");
    map.staggerIndex = m.attribute("staggerindex").as_string("odd");
    if (map.staggerIndex != "odd" && map.staggerIndex != "even")
      Fail(m, "unknown stagger index \"" + map.staggerIndex + "\" (odd or even)");
    if (map.orientation != "hexagonal") return;
    map.hexSideLength = Int(m, "hexsidelength", 0);
    if (map.hexSideLength < 0) Fail(m, "attribute \"hexsidelength\" must not be negative");
  }

  // The 120-degree turn is a hexagonal map's own; on the others Tiled ignores that bit, so
  // the cells and tile objects lose it and name their tile by the rest of the gid.
  static void ClearHexRotation(std::vector<TmxLayer>& layers) {
    for (TmxLayer& l : layers) {
      for (uint32_t& g : l.gids) g &= ~kRotateHex120;
      for (TmxObject& o : l.objects) o.gid &= ~kRotateHex120;
      ClearHexRotation(l.layers);
    }
  }

  TmxDocument ReadMap() {
    pugi::xml_node m = Load("map");
    TmxDocument map;
    map.file = file_;
    ReadOrientation(m, map);
    map.renderOrder = m.attribute("renderorder").as_string("right-down");
    if (map.renderOrder != "right-down" && map.renderOrder != "right-up" && map.renderOrder != "left-down" &&
        map.renderOrder != "left-up")
      Fail(m, "unknown render order \"" + map.renderOrder + "\"");
    map.width = Int(m, "width", 0, true);
    map.height = Int(m, "height", 0, true);
    if (map.width < 0 || map.height < 0) Fail(m, "negative map size");
    map.tileWidth = Positive(m, "tilewidth");
    map.tileHeight = Positive(m, "tileheight");
    map.infinite = Bool(m, "infinite", false);
    if (Has(m, "backgroundcolor")) map.backgroundColor = Colour(m, "backgroundcolor");
    map.properties = ReadProperties(m);
    for (pugi::xml_node ts : m.children("tileset")) map.tilesets.push_back(ReadTilesetReference(ts));
    std::stable_sort(map.tilesets.begin(), map.tilesets.end(),
                     [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    for (size_t i = 1; i < map.tilesets.size(); ++i) {
      const TmxTileset& prev = map.tilesets[i - 1];
      if (map.tilesets[i].firstGid < prev.firstGid + static_cast<uint32_t>(prev.tileCount))
        throw TmxError(file_, "tileset name=\"" + map.tilesets[i].name + "\"", map.tilesets[i].line,
                       "\"firstgid\" " + std::to_string(map.tilesets[i].firstGid) +
                           " overlaps the tiles of tileset \"" + prev.name + "\"");
    }
    ReadLayers(m, map.layers, map.infinite);
    if (map.orientation != "hexagonal") ClearHexRotation(map.layers);
    CheckGids(map, map.layers);
    map.source = source_;  // kept: the spawner walks the same elements
    return map;
  }

 private:
  std::shared_ptr<TmxSource> source_;
  mutable size_t lineHint_ = 0;  // the line found last (the reader goes through the file in order)
  std::string file_;
  const ResourceFolder& resources_;
  fs::path folder_;
  ReadContext& context_;
};

}  // namespace

namespace {
template <class Text>
TmxDocument Read(Text&& text, const ResourceFolder& resources, const std::string& fileName,
                 const std::filesystem::path& mapFolder) {
  ReadContext context;
  std::error_code ec;
  fs::path folder = mapFolder.empty() ? resources.Root() : fs::canonical(mapFolder, ec);
  if (ec) throw TmxError(fileName, "", 0, "the map's folder \"" + mapFolder.string() + "\" does not exist");
  FileReader reader(std::forward<Text>(text), fileName, resources, folder, context);
  return reader.ReadMap();
}
}  // namespace

TmxDocument ReadTmx(std::string_view text, const ResourceFolder& resources, const std::string& fileName,
                    const std::filesystem::path& mapFolder) {
  return Read(text, resources, fileName, mapFolder);
}

TmxDocument ReadTmx(std::string&& text, const ResourceFolder& resources, const std::string& fileName,
                    const std::filesystem::path& mapFolder) {
  return Read(std::move(text), resources, fileName, mapFolder);
}

}  // namespace tr::tiled
