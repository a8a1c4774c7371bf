// Comparing two names by the file behind them.
#include "files/same_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "files/link_chain.h"

namespace files {

namespace {

// A name that does not exist yet, as the file a save would create: through its dangling links
// to their last target, then made absolute and normalised.
std::filesystem::path normalised(const char* name) {
  const std::string target = resolve_links(name);
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::weakly_canonical(std::filesystem::absolute(target, error), error);
  return error ? std::filesystem::path(target).lexically_normal() : path;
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
