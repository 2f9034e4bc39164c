#pragma once
// The one folder a map may read from. A map is outside input: its tileset and
// image references are resolved only inside this folder, so no map can make the
// game read an arbitrary file through an absolute path, "..", or a symlink.
#include <filesystem>
#include <string>

namespace tr::tiled {

class ResourceFolder {
 public:
  // `root` must exist; it is canonicalised once here.
  explicit ResourceFolder(const std::filesystem::path& root);

  const std::filesystem::path& Root() const { return root_; }

  // Resolves `reference` (as written in a map) against `from`, a folder inside the root.
  // Returns the canonical path of an existing file inside the root. Throws
  // std::runtime_error with the reason when the reference is absolute, climbs out of
  // the root, escapes through a symlink or names no file. Reads nothing.
  std::filesystem::path Resolve(const std::string& reference, const std::filesystem::path& from) const;

  // Reads a whole file already resolved by Resolve().
  static std::string ReadFile(const std::filesystem::path& path);

 private:
  bool Inside(const std::filesystem::path& canonicalPath) const;
  std::filesystem::path root_;
};

}  // namespace tr::tiled
