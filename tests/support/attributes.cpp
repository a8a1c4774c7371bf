// Reading and setting extended attributes, and the byte form of an access control list: a
// version word (2), then entries of a 16-bit tag, 16-bit permissions and a 32-bit id, little
// endian, in the order of their tags.
#include "tests/support/attributes.h"

#include <sys/xattr.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace support {

namespace {

void append(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void entry(std::string& bytes, std::uint16_t tag, unsigned permissions, std::uint32_t id) {
  append(bytes, tag, 2);
  append(bytes, permissions, 2);
  append(bytes, id, 4);
}

constexpr std::uint16_t user_obj = 0x01, named_user = 0x02, group_obj = 0x04, mask = 0x10,
                        other = 0x20;
constexpr std::uint32_t no_id = 0xFFFFFFFF;

}  // namespace

std::map<std::string, std::string> attributes_of(const std::string& path) {
  std::map<std::string, std::string> attributes;
  std::vector<char> names(65536);
  const ssize_t listed = llistxattr(path.c_str(), names.data(), names.size());
  for (ssize_t at = 0; at < listed; at += static_cast<ssize_t>(std::strlen(&names[at])) + 1) {
    std::vector<char> value(65536);
    const ssize_t size = lgetxattr(path.c_str(), &names[at], value.data(), value.size());
    attributes[&names[at]] = size < 0 ? "(unreadable)" : std::string(value.data(), size);
  }
  return attributes;
}

bool set_attribute(const std::string& path, const std::string& name, const std::string& value) {
  return lsetxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

std::string access_list_granting(unsigned user, unsigned mode) {
  std::string bytes;
  append(bytes, 2, 4);
  entry(bytes, user_obj, (mode >> 6) & 7, no_id);
  entry(bytes, named_user, 6, user);
  entry(bytes, group_obj, (mode >> 3) & 7, no_id);
  entry(bytes, mask, ((mode >> 3) & 7) | 6, no_id);
  entry(bytes, other, mode & 7, no_id);
  return bytes;
}

}  // namespace support
