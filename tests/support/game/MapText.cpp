/*
 * Writes Tiled map XML by joining strings: objects go into a group, and groups go into a map
 * behind its fixed parts. Names, values and bodies are inserted as given, with no escaping, so
 * they must already be valid XML. Group ids are fixed and object ids default to 1, so ids can
 * repeat within a map.
 */
#include "support/game/MapText.h"

namespace tr::game::testing {

std::string MapText(const std::string& body, const std::string& image) {
  // The tileset's numbers have to agree: 16 columns of 32 pixels make the width of 512, and 112 /
  // 16 = 7 rows make the height of 224. With firstgid 1, the 2s in the bottom row are the
  // tileset's second tile.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="10" height="10" tilewidth="32" tileheight="32" infinite="0" nextlayerid="9" nextobjectid="99">
 <tileset firstgid="1" name="tiles" tilewidth="32" tileheight="32" tilecount="112" columns="16">
  <image source=")" + image + R"(" width="512" height="224"/>
 </tileset>
 <layer id="1" name="ground" width="10" height="10">
  <data encoding="csv">
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
2,2,2,2,0,0,0,0,0,0
</data>
 </layer>
)" + body + "</map>\n";
}

std::string FloorMap(const std::string& groups, int width) {
  // The floor is a single physics rectangle and there is no tile layer. Its top at 544 = 17 * 32
  // must stay equal to kFloorY, and its 96 pixels reach down to 640 = 20 * 32, the map's lower
  // edge. The default 300 tiles make it 9600 pixels long.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
         std::to_string(width) +
         "\" height=\"20\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"20\" nextobjectid=\"99\">\n"
         " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"112\" columns=\"16\">\n"
         "  <image source=\"Tileset_1.png\" width=\"512\" height=\"224\"/>\n </tileset>\n" +
         Group("physics", "  <object id=\"1\" x=\"0\" y=\"544\" width=\"" + std::to_string(width * 32) +
                              "\" height=\"96\"/>\n") +
         groups + "</map>\n";
}

std::string Group(const std::string& name, const std::string& objects) {
  return "<objectgroup id=\"5\" name=\"" + name + "\">\n" + objects + "</objectgroup>\n";
}

std::string Obj(int x, int y, std::vector<std::pair<std::string, std::string>> props, int id) {
  std::string s = " <object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                  std::to_string(y) + "\" width=\"32\" height=\"32\"";
  // Without properties the element closes itself here; otherwise the opening tag is ended first
  // and the element closed after the list.
  if (props.empty()) return s + "/>\n";
  s += "><properties>";
  for (auto& [n, v] : props) s += "<property name=\"" + n + "\" value=\"" + v + "\"/>";
  return s + "</properties></object>\n";
}

std::string Point(int x, int y, const std::string& kind) {
  std::string s = "  <object id=\"1\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\">";
  if (!kind.empty()) s += "<properties><property name=\"kind\" value=\"" + kind + "\"/></properties>";
  // The point child makes this a point in Tiled's format; without it the object would be a
  // rectangle of no size.
  return s + "<point/></object>\n";
}

}  // namespace tr::game::testing
