#include "support/common/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace tr::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& purpose) {
  static std::atomic<int> counter{0};
  root_ = fs::temp_directory_path() /
          ("tilerun-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(root_);
  fs::create_directories(root_);
}

TempFolder::~TempFolder() {
  // A test may have taken the rights to a folder away; give them back so that it goes.
  // Links are left alone: what they point at is not the test's.
  std::error_code ec, ignored;
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_symlink(ignored) && it->is_directory(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& text) const {
  const fs::path p = root_ / relative;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace tr::test
