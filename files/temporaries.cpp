// Temporary names: making them, knowing them again, and clearing those a killed save left.
#include "files/temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <random>

#include "files/extended_attributes.h"

namespace files {

namespace {

constexpr std::string_view prefix = ".vex-";
constexpr std::size_t random_letters = 6;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::time_t settled_seconds = 5;  // far longer than making a file and locking it

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool same_inode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens a leftover for its lock only: for reading, or for writing where the mode allows no
// reading (opening for writing without O_TRUNC changes nothing).
int open_for_lock(const std::string& path) {
  constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::open(path.c_str(), O_RDONLY | flags);
  return fd >= 0 ? fd : ::open(path.c_str(), O_WRONLY | flags);
}

// The mark's value: the inode of the file that carries it, which a copy of the file (its
// attributes and all) does not share.
std::string mark_of(const struct stat& file) { return std::to_string(file.st_ino); }

bool is_marked(int fd, const struct stat& file) {
  std::string mark;
  return attribute_of(fd, temporary_mark, mark) && mark == mark_of(file);
}

// A plain file of one link, the saving user's own, unchanged for a while.
bool may_be_left_over(const struct stat& file) {
  return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_uid == geteuid() &&
         file.st_mtime <= std::time(nullptr) - settled_seconds;
}

void remove_if_left_over(const std::string& path) {
  struct stat named {};
  if (lstat(path.c_str(), &named) != 0 || !may_be_left_over(named)) return;
  const int fd = open_for_lock(path);
  if (fd < 0) return;
  struct stat opened {
  }, still{};
  // Once the lock is ours no save holds the file; the name must still be that file.
  if (fstat(fd, &opened) == 0 && same_inode(opened, named) && may_be_left_over(opened) &&
      flock(fd, LOCK_EX | LOCK_NB) == 0 && is_marked(fd, opened) &&
      lstat(path.c_str(), &still) == 0 && same_inode(still, named))
    unlink(path.c_str());
  close(fd);
}

}  // namespace

std::string temporary_name(const std::string& folder) {
  static std::mt19937 random{std::random_device{}()};
  std::string name = folder + "/" + std::string(prefix);
  for (std::size_t i = 0; i < random_letters; ++i) name += letters[random() % (sizeof letters - 1)];
  return name;
}

bool is_temporary_name(std::string_view entry) {
  if (entry.size() != prefix.size() + random_letters || !entry.starts_with(prefix)) return false;
  for (const char c : entry.substr(prefix.size()))
    if (!is_letter(c)) return false;
  return true;
}

void hold_temporary(int fd) {
  flock(fd, LOCK_EX | LOCK_NB);
  struct stat file {};
  if (fstat(fd, &file) == 0) set_attribute(fd, temporary_mark, mark_of(file));
}

void release_temporary(int fd) { remove_attribute(fd, temporary_mark); }

void remove_leftover_temporaries(const std::string& folder) {
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = readdir(entries))
    if (is_temporary_name(entry->d_name)) remove_if_left_over(folder + "/" + entry->d_name);
  closedir(entries);
}

}  // namespace files
