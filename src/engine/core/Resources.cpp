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

fs::path Resources::FindAssetFolder(const std::string& given) {
  std::error_code ec;
  if (!given.empty()) return fs::path(given);
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> starts;
  if (!ec) starts.push_back(exe.parent_path());
  starts.push_back(fs::current_path(ec));
  for (fs::path dir : starts) {
    for (int up = 0; up < 6 && !dir.empty(); ++up) {
      if (fs::is_directory(dir / "assets" / "scenes", ec)) return dir / "assets";
      if (!dir.has_parent_path() || dir.parent_path() == dir) break;
      dir = dir.parent_path();
    }
  }
  return {};
}

}  // namespace tr
