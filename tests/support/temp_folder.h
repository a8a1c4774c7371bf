// Test helper: a fresh temporary folder made the current directory for one test, removed after,
// and small helpers that write and read whole files.
#pragma once
#include <string>
#include <vector>

namespace support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

std::string read_file(const std::string& name);
void write_file(const std::string& name, const std::string& content);
std::vector<std::string> folder_entries(const std::string& folder);

}  // namespace support
