// A fresh temporary folder for one test, removed with everything in it at the end.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace support {

class TempFolder {
 public:
  // Whether the folder becomes the current directory while it lives.
  enum class Enter { yes, no };

  explicit TempFolder(Enter enter = Enter::yes);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // The names in the folder, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
  std::filesystem::path previous_;  // empty when the folder was not entered
};

}  // namespace support
