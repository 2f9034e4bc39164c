#pragma once
// Files of the asset folder. Every path is resolved inside the asset folder: absolute
// paths and paths with ".." parts are refused, so nothing a map or scene names can make
// the game read outside it.
#include <filesystem>
#include <optional>
#include <string>

namespace tr {

class Resources {
 public:
  explicit Resources(std::filesystem::path assetFolder = {});

  const std::filesystem::path& assetFolder() const { return assets_; }
  void SetAssetFolder(std::filesystem::path folder) { assets_ = std::move(folder); }

  // Text resource by name from assets/Resources/: tries <name>.tmx, <name>.txt, <name>.json.
  // Empty (with a log warning) when missing or refused.
  std::optional<std::string> LoadText(const std::string& name) const;

  // A file inside the asset folder given a relative path ("sprites/player.png").
  // Empty when the path is refused (logged). The file need not exist.
  std::optional<std::filesystem::path> Resolve(const std::string& relativePath) const;
  // Reads a whole file inside the asset folder. Empty when refused or unreadable.
  std::optional<std::string> ReadFile(const std::string& relativePath) const;

  // A file under `root` (the resource folder of a map given from outside) given a path
  // relative to it: the path must pass IsSafeRelativePath and the file it names, symbolic
  // links followed, must exist inside `root`. Empty (logged, with the reason) otherwise.
  static std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root,
                                                           const std::string& relativePath);

  // True for relative paths without ".." parts, root names or empty names.
  static bool IsSafeRelativePath(const std::string& path);

  // The asset folder to use: `given` if not empty; else an "assets" folder next to the
  // running binary or in one of its parent folders (the source tree when running from
  // build/<name>/). Empty when none is found.
  static std::filesystem::path FindAssetFolder(const std::string& given = {});

 private:
  std::filesystem::path assets_;
};

}  // namespace tr
