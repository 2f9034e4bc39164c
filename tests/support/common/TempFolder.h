#pragma once
// A fresh folder under the system's temporary folder for one test, removed with all it
// holds when the object goes (links inside are removed, not what they point at). Names
// carry the process id and a counter, so tests running side by side never share one.
#include <filesystem>
#include <string>

namespace tr::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& purpose = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return root_; }
  // A path inside the folder (nothing is created).
  std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }
  // Writes a file inside the folder, making the folders on its way.
  void Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path root_;
};

}  // namespace tr::test
