// Extended attributes through the system's own calls (<sys/xattr.h>).
#include "files/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace files {

namespace {

// Reads a list or a value whose size may change between asking it and reading it: `read` is
// listxattr or getxattr with its first arguments bound.
template <typename Read>
bool read_sized(std::vector<char>& into, Read read) {
  while (true) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    into.resize(static_cast<std::size_t>(size));
    if (size == 0) return true;
    const ssize_t got = read(into.data(), into.size());
    if (got >= 0) {
      into.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

// The names of a file's attributes, each ended by a zero byte; empty where the file system keeps
// none.
bool names_of(std::vector<char>& names, auto list) {
  if (read_sized(names, list)) return true;
  names.clear();
  return errno == ENOTSUP;
}

std::vector<std::string> split(const std::vector<char>& names) {
  std::vector<std::string> split;
  for (std::size_t at = 0; at < names.size(); at += std::strlen(&names[at]) + 1)
    split.emplace_back(&names[at]);
  return split;
}

bool has_value(int fd, const char* name, const std::vector<char>& value) {
  std::vector<char> present(value.size() + 1);
  const ssize_t size = fgetxattr(fd, name, present.data(), present.size());
  return size == static_cast<ssize_t>(value.size()) &&
         std::equal(value.begin(), value.end(), present.begin());
}

}  // namespace

bool copy_extended_attributes(const std::string& path, int fd, const std::string& left_alone) {
  std::vector<char> listed;
  if (!names_of(listed,
                [&](char* list, std::size_t size) { return listxattr(path.c_str(), list, size); }))
    return false;
  std::vector<std::string> old_names = split(listed);
  std::erase(old_names, left_alone);
  if (!names_of(listed, [&](char* list, std::size_t size) { return flistxattr(fd, list, size); }))
    return false;
  for (const std::string& name : split(listed))
    if (name != left_alone &&
        std::find(old_names.begin(), old_names.end(), name) == old_names.end() &&
        fremovexattr(fd, name.c_str()) != 0)
      return false;
  std::vector<char> value;
  for (const std::string& name : old_names) {
    if (!read_sized(value, [&](void* into, std::size_t size) {
          return getxattr(path.c_str(), name.c_str(), into, size);
        })) {
      if (errno == ENODATA) continue;  // removed since the list was read
      return false;
    }
    if (has_value(fd, name.c_str(), value)) continue;
    if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

bool set_attribute(int fd, const std::string& name, const std::string& value) {
  return fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0;
}

bool attribute_of(int fd, const std::string& name, std::string& value) {
  std::vector<char> read;
  if (!read_sized(read, [&](void* into, std::size_t size) {
        return fgetxattr(fd, name.c_str(), into, size);
      }))
    return false;
  value.assign(read.begin(), read.end());
  return true;
}

void remove_attribute(int fd, const std::string& name) { fremovexattr(fd, name.c_str()); }

}  // namespace files
