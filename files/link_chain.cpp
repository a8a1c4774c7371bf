// Following a chain of symbolic links by hand, so that a dangling one still names its target.
#include "files/link_chain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace files {

namespace {

constexpr int most_link_hops = 40;  // as the kernel's own limit on a chain of symbolic links

}  // namespace

std::string resolve_links(std::string path) {
  for (int hop = 0; hop < most_link_hops; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char link[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof link) return path;
    std::string next(link, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (next[0] != '/' && slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    path = std::move(next);
  }
  return path;
}

}  // namespace files
