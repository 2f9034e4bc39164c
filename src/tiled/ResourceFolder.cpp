/*
 * Turns the references a map makes into canonical file paths under one root, and reads such files
 * whole. Resolve tests containment twice, first on the written path and then on the real one.
 * ReadFile makes no such test, so callers resolve first.
 */
#include "tiled/ResourceFolder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tr::tiled {

namespace fs = std::filesystem;

ResourceFolder::ResourceFolder(const fs::path& root) {
  std::error_code ec;
  root_ = fs::canonical(root, ec);
  if (ec) throw std::runtime_error("resource folder \"" + root.string() + "\" does not exist");
}

bool ResourceFolder::Inside(const fs::path& p) const {
  auto rel = p.lexically_relative(root_);
  if (rel.empty()) return false;
  auto first = rel.begin();
  return *first != ".." && !rel.is_absolute();
}

fs::path ResourceFolder::Resolve(const std::string& reference, const fs::path& from) const {
  if (reference.empty()) throw std::runtime_error("empty file reference");
  // Absolute paths, including Windows drive and UNC forms a map made elsewhere may carry.
  bool drive = reference.size() >= 2 && reference[1] == ':';
  if (reference.front() == '/' || reference.front() == '\\' || drive || fs::path(reference).is_absolute())
    throw std::runtime_error("\"" + reference + "\" is an absolute path; only paths inside the resource folder are read");
  fs::path base = from.is_absolute() ? from : root_ / from;
  fs::path lexical = (base / reference).lexically_normal();
  // Tested before the disk is asked, so a reference climbing out gets the same message whether or
  // not its target exists.
  if (!Inside(lexical))
    throw std::runtime_error("\"" + reference + "\" points outside the resource folder");
  std::error_code ec;
  // Follows links, so the result may lie elsewhere than the written path; hence the second test.
  fs::path real = fs::canonical(lexical, ec);
  if (ec) throw std::runtime_error("\"" + reference + "\" not found in the resource folder");
  if (!Inside(real))
    throw std::runtime_error("\"" + reference + "\" leads outside the resource folder through a symbolic link");
  if (!fs::is_regular_file(real, ec)) throw std::runtime_error("\"" + reference + "\" is not a file");
  return real;
}

std::string ResourceFolder::ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open \"" + path.string() + "\"");
  // One read of the whole file where its size is known, as for every regular file.
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (!ec && size < (uintmax_t(1) << 31)) {
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // The peek catches a file that grew since its size was taken; that or a short read leads to a
    // second read from the start.
    if (in.gcount() == static_cast<std::streamsize>(size) && in.peek() == std::char_traits<char>::eof()) return text;
    in.clear();
    in.seekg(0);
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tr::tiled
