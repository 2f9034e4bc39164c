#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tiled/TileDataDecoder.h"

namespace tr::tiled {
namespace {

// CSV as Tiled writes it and as hands edit it: short values read in a run, longer ones,
// spaces and line breaks, the ends of the text, and each fault with its own message.
struct CsvCase {
  const char* text;
  size_t count;
  std::vector<uint32_t> gids;  // expected cells, when it reads
  const char* error;           // part of the message, when it does not
};

TEST(DecodeCsvGids, ReadsEveryFormAndNamesEachFault) {
  const CsvCase cases[] = {
      {"0,1,2,3", 4, {0, 1, 2, 3}, nullptr},
      {"\n0,1,\n12,3,\n", 4, {0, 1, 12, 3}, nullptr},      // rows end in a comma and a line break
      {"12,34,56,7", 4, {12, 34, 56, 7}, nullptr},          // two digits up to the last cell
      {"9,10", 2, {9, 10}, nullptr},                        // a short tail
      {"123,4294967295,0,65", 4, {123, 4294967295u, 0, 65}, nullptr},
      {"1 ,2\t,\r\n 3, 4", 4, {1, 2, 3, 4}, nullptr},       // spaces on either side of a comma
      {"2147483649,1", 2, {0x80000001u, 1}, nullptr},       // flip bits kept
      {"1,,2,3", 4, {}, "bad CSV tile value \"\" at tile 2"},
      {"1,2,x5,4", 4, {}, "bad CSV tile value \"x5\" at tile 3"},
      {"1,2,3a,4", 4, {}, "bad CSV tile value \"3a\" at tile 3"},
      {"4294967296,0", 2, {}, "bad CSV tile value \"4294967296\" at tile 1"},
      {"1 2,3", 2, {}, "missing ',' after tile 1"},
      {"1,2,3,4,5", 4, {}, "more than the layer's 4 tiles"},
      {"11,12,13,14,15,", 4, {}, "more than the layer's 4 tiles"},
      {"1,2,3", 4, {}, "holds 3 tiles, the layer has 4"},
      {" \n ", 4, {}, "tile data is empty"},
  };
  for (const CsvCase& c : cases) {
    SCOPED_TRACE(c.text);
    if (!c.error) {
      EXPECT_EQ(DecodeCsvGids(c.text, c.count), c.gids);
      continue;
    }
    try {
      DecodeCsvGids(c.text, c.count);
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tr::tiled
