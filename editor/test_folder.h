// Test helper: a fresh temporary folder made the current directory for one test, removed after.
#pragma once
#include <string>
#include <vector>

namespace vexdraw::testing {

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

std::string read_file(const std::string& name);
void write_file(const std::string& name, const std::string& content);
std::vector<std::string> folder_entries(const std::string& folder);

}  // namespace vexdraw::testing
