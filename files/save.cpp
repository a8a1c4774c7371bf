// The saving rule: decide how the name is written, write the new file, put it in place.
#include "files/save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/extended_attributes.h"
#include "files/link_chain.h"
#include "files/temporaries.h"

namespace files {

namespace {

constexpr int write_flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool file_system_lacks_unnamed_files(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The refusals after which a writable file is still written in place: the folder takes no new
// file, or the new file could not be the old one to its users.
bool refused_by_permissions(int error) { return error == EACCES || error == EPERM; }

void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename has happened; a folder that cannot be flushed changes nothing now
  close(fd);
}

}  // namespace

std::string what_is_kept(const SaveResult& result) {
  if (result.written_through)
    return "it is not a plain file: " + std::to_string(result.sent) + " of the " +
           std::to_string(result.total) + (result.total == 1 ? " byte" : " bytes") + " reached it";
  if (!result.old_content_lost) return "the file was not changed";
  return "its old content is lost: the file holds " + std::to_string(result.size) +
         (result.size == 1 ? " byte" : " bytes");
}

std::string write_failure(const std::string& name, const SaveResult& result, std::size_t columns) {
  const std::string failed = "writing " + name + " failed (" + std::strerror(result.error) + ");";
  const std::string kept = what_is_kept(result);
  const bool fits = columns == 0 || failed.size() + 1 + kept.size() < columns;
  return failed + (fits ? " " : "\n") + kept;
}

Save::Save(std::string name, Specials specials) : name_(std::move(name)), specials_(specials) {}

Save::~Save() { drop(); }

void Save::drop() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  if (lock_fd_ >= 0) close(lock_fd_);
  lock_fd_ = -1;
  pending_.clear();
  opened_ = false;
  staged_ = false;
  emptied_ = false;
}

SaveResult Save::fail(SaveResult::Outcome outcome, int error) {
  SaveResult result{outcome, error};
  struct stat info {};
  if (emptied_ && stat(target_.c_str(), &info) == 0) {
    result.old_content_lost = true;
    result.size = static_cast<std::uint64_t>(info.st_size);
  }
  if (way_ == Way::through && outcome == SaveResult::Outcome::not_written && opened_) {
    result.written_through = true;
    result.sent = sent_;
    result.total = pending_.empty() ? sent_ : pending_.size();  // empty once all was written
  }
  drop();
  return result;
}

SaveResult Save::stage(std::span<const std::uint8_t> bytes) {
  const SaveResult opened = open();
  return opened.saved() ? write(bytes) : opened;
}

SaveResult Save::write(std::span<const std::uint8_t> bytes) {
  if (!opened_ || staged_) return fail(SaveResult::Outcome::not_written, EINVAL);
  if (way_ == Way::replace) {
    if (!write_all(bytes) || fsync(fd_) != 0) return fail(SaveResult::Outcome::not_written, errno);
  } else {
    pending_.assign(bytes.begin(), bytes.end());
  }
  staged_ = true;
  return {};
}

SaveResult Save::open() {
  drop();
  const SaveResult opened = open_target();
  opened_ = opened.saved();
  return opened;
}

SaveResult Save::open_target() {
  using enum SaveResult::Outcome;
  if (name_.empty()) return fail(not_opened, ENOENT);
  struct stat info {};
  if (stat(name_.c_str(), &info) != 0) {
    if (errno != ENOENT) return fail(not_opened, errno);
    way_ = Way::replace;
    target_ = resolve_links(name_);
    if (target_.back() == '/') return fail(not_opened, EISDIR);
    folder_ = folder_of(target_);
    remove_leftover_temporaries(folder_);
    return make_new_file(nullptr);
  }
  if (S_ISDIR(info.st_mode)) return fail(not_opened, EISDIR);
  if (!S_ISREG(info.st_mode)) {
    if (specials_ == Specials::refuse) return fail(not_opened, EINVAL);
    way_ = Way::through;
    fd_ = ::open(name_.c_str(), write_flags);
    return fd_ >= 0 ? SaveResult{} : fail(not_opened, errno);
  }
  target_ = resolve_links(name_);
  folder_ = folder_of(target_);
  // The file must be one that opening it for writing would allow, as a plain save would.
  if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return fail(not_opened, errno);
  remove_leftover_temporaries(folder_);
  way_ = Way::replace;
  if (info.st_nlink == 1) {
    const SaveResult made = make_new_file(&info);
    if (made.saved() || !refused_by_permissions(made.error)) return made;
  }
  return open_in_place();
}

SaveResult Save::open_in_place() {
  way_ = Way::in_place;
  fd_ = ::open(target_.c_str(), write_flags | O_NOFOLLOW);
  return fd_ >= 0 ? SaveResult{} : fail(SaveResult::Outcome::not_opened, errno);
}

SaveResult Save::make_new_file(const struct stat* old) {
  unnamed_ = true;
  fd_ = ::open(folder_.c_str(), O_TMPFILE | write_flags, 0666);
  if (fd_ < 0 && file_system_lacks_unnamed_files(errno)) {
    unnamed_ = false;
    do {
      temporary_ = temporary_name(folder_);
      fd_ = ::open(temporary_.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | write_flags, 0666);
    } while (fd_ < 0 && errno == EEXIST);
    if (fd_ < 0) temporary_.clear();
  }
  if (fd_ < 0) return fail(SaveResult::Outcome::not_opened, errno);
  // The lock lives on in a second descriptor of the file, which stays open past the close
  // that commit() checks, until the rename has taken the temporary name away. The mark comes at
  // once (a temporary made by name has its name already) and before the mode, which may refuse it.
  hold_temporary(fd_);
  lock_fd_ = dup(fd_);
  if (old != nullptr && !keep_owner_mode_and_attributes(*old))
    return fail(SaveResult::Outcome::not_opened, EPERM);
  return {};
}

// Makes the new file the old one to its users: the owner and group first (changing them may clear
// the set-id bits that the mode then restores), then the extended attributes, then the mode
// (which also sets an access control list's mask, as the old mode did). Only a privileged user
// may give a file away, and an ordinary one only to a group of their own.
bool Save::keep_owner_mode_and_attributes(const struct stat& old) {
  struct stat made {};
  if (fstat(fd_, &made) != 0) return false;
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
      fchown(fd_, old.st_uid, old.st_gid) != 0)
    return false;
  return copy_extended_attributes(target_, fd_, temporary_mark) &&
         fchmod(fd_, old.st_mode & 07777) == 0;
}

bool Save::write_all(std::span<const std::uint8_t> bytes) {
  sent_ = 0;
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return false;
    }
    sent_ += static_cast<std::uint64_t>(count);
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  return true;
}

// Gives an unnamed new file its temporary name beside the target.
bool Save::name_new_file() {
  const std::string through_proc = "/proc/self/fd/" + std::to_string(fd_);
  while (true) {
    temporary_ = temporary_name(folder_);
    // Linking the descriptor itself needs a privilege; the /proc path works for everyone.
    if (linkat(fd_, "", AT_FDCWD, temporary_.c_str(), AT_EMPTY_PATH) == 0 ||
        linkat(AT_FDCWD, through_proc.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) ==
            0)
      return true;
    const int error = errno;
    temporary_.clear();
    if (error != EEXIST) {
      errno = error;
      return false;
    }
  }
}

SaveResult Save::commit() {
  using enum SaveResult::Outcome;
  if (!staged_) return fail(not_opened, EINVAL);
  staged_ = false;
  if (way_ == Way::replace) {
    if (unnamed_ && !name_new_file()) return fail(not_written, errno);
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return fail(not_written, errno);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) return fail(not_written, errno);
    temporary_.clear();
    release_temporary(lock_fd_);
    drop();  // the lock, now that no name of the temporary is left
    sync_folder(folder_);
    return {};
  }
  if (way_ == Way::in_place) {
    if (ftruncate(fd_, 0) != 0) return fail(not_written, errno);
    emptied_ = true;
  }
  if (!write_all(pending_)) return fail(not_written, errno);
  // A device or a pipe has no disk to flush to.
  if (way_ == Way::in_place && fsync(fd_) != 0) return fail(not_written, errno);
  const int fd = fd_;
  fd_ = -1;
  pending_.clear();
  if (close(fd) != 0) return fail(not_written, errno);
  emptied_ = false;
  return {};
}

SaveResult save(const std::string& name, std::span<const std::uint8_t> bytes, Specials specials) {
  Save save(name, specials);
  const SaveResult staged = save.stage(bytes);
  return staged.saved() ? save.commit() : staged;
}

SaveResult save(const std::string& name, std::string_view text, Specials specials) {
  return save(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
              specials);
}

}  // namespace files
