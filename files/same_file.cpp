// Comparing two names by the file behind them.
#include "files/same_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace files {

namespace {

std::filesystem::path normalised(const char* name) {
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::weakly_canonical(std::filesystem::absolute(name, error), error);
  return error ? std::filesystem::path(name).lexically_normal() : path;
}

}  // namespace

bool same_file(const char* a, const char* b) {
  struct stat first {
  }, second{};
  const bool a_exists = stat(a, &first) == 0;
  const bool b_exists = stat(b, &second) == 0;
  if (a_exists && b_exists) return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  if (a_exists || b_exists) return false;
  return normalised(a) == normalised(b);
}

}  // namespace files
