#pragma once
// Where the tests find the source tree's files. The build hands the support library the
// source folder's path, so a test finds them from any build folder and any working
// directory (the engine's own asset lookup starts next to the binary, which an outside
// build folder does not have).
#include <filesystem>
#include <string>

namespace tr::test {

// The game's asset folder in the source tree.
std::filesystem::path SourceAssets();
// A file or folder under tests/fixtures in the source tree.
std::filesystem::path Fixture(const std::string& relative);
// The whole text of a file (empty when it cannot be read).
std::string ReadText(const std::filesystem::path& file);

}  // namespace tr::test
