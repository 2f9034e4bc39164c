/*
 * Joins fixed subfolders onto the TILERUN_SOURCE_DIR macro without checking that the result
 * exists, and reads whole files into strings.
 */
#include "support/common/TestPaths.h"

#include <fstream>
#include <sstream>

namespace tr::test {

std::filesystem::path SourceAssets() { return std::filesystem::path(TILERUN_SOURCE_DIR) / "assets"; }

std::filesystem::path Fixture(const std::string& relative) {
  return std::filesystem::path(TILERUN_SOURCE_DIR) / "tests" / "fixtures" / relative;
}

std::string ReadText(const std::filesystem::path& file) {
  // Binary mode keeps the line endings exactly as they are on disk.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tr::test
