// Test support for console programs: runs a program as a child process with its standard
// output and error caught, and gives each test a scratch folder of its own.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct Run_Options {
  std::string stdout_path;         // empty: standard output is caught
  long long file_size_limit = -1;  // a limit on the size of files the program writes
};

struct Run_Result {
  int status;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

Run_Result run_program(const std::vector<std::string>& args, const Run_Options& options = {});

// A fresh folder, removed with everything in it at the end of the test.
class Scratch_Folder {
 public:
  Scratch_Folder();
  ~Scratch_Folder();
  Scratch_Folder(const Scratch_Folder&) = delete;
  Scratch_Folder& operator=(const Scratch_Folder&) = delete;
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> names() const;  // the names in the folder, sorted

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);
void write_file(const std::string& path, const std::string& text);

}  // namespace testing_support
