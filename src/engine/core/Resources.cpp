#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace tr {

namespace fs = std::filesystem;

Resources::Resources(fs::path assetFolder) : assets_(std::move(assetFolder)) {}

bool Resources::IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  if (path.front() == '/' || path.front() == '\\') return false;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  // Backslashes are separators on other systems; "..\\x" must not pass there either.
  if (path.find("..\\") != std::string::npos || path.find("\\..") != std::string::npos) return false;
  return true;
}

std::optional<fs::path> Resources::Resolve(const std::string& relativePath) const {
  if (!IsSafeRelativePath(relativePath)) {
    Log::Error("refused asset path \"" + relativePath + "\": only paths inside the asset folder are allowed");
    return std::nullopt;
  }
  return assets_ / fs::path(relativePath);
}

std::optional<fs::path> Resources::ResolveUnder(const fs::path& root, const std::string& relativePath) {
  const std::string refused = "refused path \"" + relativePath + "\" under \"" + root.string() + "\": ";
  if (!IsSafeRelativePath(relativePath)) {
    Log::Error(refused + "only paths inside the map's resource folder are allowed");
    return std::nullopt;
  }
  std::error_code ec;
  const fs::path base = fs::canonical(root, ec);
  if (ec) {
    Log::Error(refused + "the resource folder does not exist");
    return std::nullopt;
  }
  const fs::path real = fs::canonical(base / fs::path(relativePath), ec);
  if (ec) {
    Log::Error(refused + "no such file");
    return std::nullopt;
  }
  // The parts were checked above, so only a symbolic link can lead out of the folder.
  const fs::path rel = real.lexically_relative(base);
  if (rel.empty() || *rel.begin() == "..") {
    Log::Error(refused + "it leads outside the resource folder through a symbolic link");
    return std::nullopt;
  }
  return real;
}

static std::optional<std::string> ReadWhole(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

std::optional<std::string> Resources::ReadFile(const std::string& relativePath) const {
  auto p = Resolve(relativePath);
  if (!p) return std::nullopt;
  return ReadWhole(*p);
}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  if (!IsSafeRelativePath(name)) {
    Log::Error("refused resource name \"" + name + "\": only names inside the asset folder are allowed");
    return std::nullopt;
  }
  for (const char* ext : {".tmx", ".txt", ".json"}) {
    if (auto text = ReadWhole(assets_ / "Resources" / fs::path(name + ext))) return text;
  }
  Log::Warning("no text resource \"" + name + "\" in " + (assets_ / "Resources").string());
  return std::nullopt;
}

namespace {
bool IsAssetFolder(const fs::path& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir / "scenes", ec);
}

// `assets/` in `dir` or one of the folders above it.
fs::path FindAbove(fs::path dir) {
  for (int up = 0; up < 6 && !dir.empty(); ++up) {
    if (IsAssetFolder(dir / "assets")) return dir / "assets";
    if (!dir.has_parent_path() || dir.parent_path() == dir) break;
    dir = dir.parent_path();
  }
  return {};
}
}  // namespace

fs::path Resources::FindAssetFolder(const std::string& given) {
  std::error_code ec;
  if (!given.empty()) return fs::path(given);
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  fs::path bin = ec ? fs::path() : exe.parent_path();
  // Next to the binary, or above it: a build folder inside the source tree.
  if (fs::path found = bin.empty() ? fs::path() : FindAbove(bin); !found.empty()) return found;
#ifdef TILERUN_INSTALLED_ASSETS_FROM_BIN
  // Where `cmake --install` put them, relative to the installed binary (so a moved
  // installation still finds them), then at the configured prefix.
  if (!bin.empty() && IsAssetFolder(bin / TILERUN_INSTALLED_ASSETS_FROM_BIN)) return bin / TILERUN_INSTALLED_ASSETS_FROM_BIN;
  if (IsAssetFolder(TILERUN_INSTALLED_ASSETS)) return TILERUN_INSTALLED_ASSETS;
#endif
#ifdef TILERUN_SOURCE_ASSETS
  // The source tree of the build, wherever the build folder is.
  if (IsAssetFolder(TILERUN_SOURCE_ASSETS)) return TILERUN_SOURCE_ASSETS;
#endif
  return FindAbove(fs::current_path(ec));
}

}  // namespace tr
