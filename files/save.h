// Saving a file the one way every program saves: the old file is never lost while it can be
// kept, a link stays a link, a device or FIFO is never replaced by a plain file, and the file
// keeps its mode, owner, group and extended attributes (access control lists among them).
//
// A plain file (through any symbolic links, which stay as they are) is replaced by a new file
// written in the same folder under a short temporary name (unnamed, where the file system can,
// so that a killed save leaves nothing), given the old file's mode, owner, group and extended
// attributes, flushed to the disk and renamed over it; until the rename it carries the mark by
// which a later save knows it for a leftover of ours (files/temporaries.h). A file is written in
// place instead (the old content is gone once it is emptied) where a new file could not be the same
// file to its users: the file has more than one hard link, its folder refuses new files while the
// file itself is writable, or the new file cannot take its owner, group or extended attributes (the
// file of another user, which an ordinary user may write but not give away; in a sticky folder
// such a file cannot be renamed over either). A device, FIFO or socket is written through by the
// console programs and refused by the window programs.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace files {

// What a save does with a name that is not a plain file or a folder.
enum class Specials {
  refuse,         // the window programs: nothing is opened
  write_through,  // the console programs: `vexpack bank.g80 /dev/stdout` works
};

struct SaveResult {
  enum class Outcome {
    saved,
    not_opened,   // nothing was written: the name cannot be written, or no new file made
    not_written,  // a write, the flush to disk, the close or the rename failed
  };
  Outcome outcome = Outcome::saved;
  int error = 0;  // the system's error number of the failed step
  // A file written in place whose write failed after it was emptied: its old content is gone
  // and it holds `size` bytes. Never set for a file that was replaced or written through.
  bool old_content_lost = false;
  std::uint64_t size = 0;
  // A device, FIFO or socket written through whose write failed: what reached it cannot be taken
  // back; `sent` of the `total` bytes did.
  bool written_through = false;
  std::uint64_t sent = 0, total = 0;

  bool saved() const { return outcome == Outcome::saved; }
};

// What a failed save left of the file, for a message after "writing NAME failed (REASON); ":
// "the file was not changed", "its old content is lost: the file holds N bytes", or for a
// device or FIFO "it is not a plain file: N of the M bytes reached it".
std::string what_is_kept(const SaveResult& result);
// The whole message of a failed write of `name`: "writing NAME failed (REASON); " and what is
// kept, as every program says it. Given the `columns` of a window program's console, a message
// wider than that is broken after the "; ", so that it does not wrap in the middle of a word.
std::string write_failure(const std::string& name, const SaveResult& result,
                          std::size_t columns = 0);

// One save in steps, for a program that must know early whether its output can be written, or
// that replaces several files only when all of them could be written: open() decides how the
// name is written and makes the new file beside the old one (for a file written in place or
// through, it opens that file); write() gives it its bytes; commit() puts it in place. Until
// commit() the old file is as it was; a Save dropped without commit() leaves nothing behind.
class Save {
 public:
  Save(std::string name, Specials specials);
  ~Save();
  Save(const Save&) = delete;
  Save& operator=(const Save&) = delete;

  SaveResult open();
  SaveResult write(std::span<const std::uint8_t> bytes);  // once, after open()
  SaveResult stage(std::span<const std::uint8_t> bytes);  // open() and write()
  SaveResult commit();

 private:
  enum class Way { replace, in_place, through };

  SaveResult fail(SaveResult::Outcome outcome, int error);
  SaveResult open_target();
  SaveResult open_in_place();
  SaveResult make_new_file(const struct stat* old);
  bool keep_owner_mode_and_attributes(const struct stat& old);
  bool write_all(std::span<const std::uint8_t> bytes);  // counts what it wrote in sent_
  bool name_new_file();
  void drop();

  std::string name_;
  Specials specials_;
  Way way_ = Way::replace;
  std::string target_;  // the file itself, symbolic links resolved
  std::string folder_;
  std::string temporary_;              // the new file's temporary name, once it has one
  std::vector<std::uint8_t> pending_;  // bytes written at commit (in place or through)
  int fd_ = -1;
  int lock_fd_ = -1;        // holds the new file's lock until its temporary name is gone
  bool unnamed_ = false;    // the new file was made without a name (O_TMPFILE)
  bool emptied_ = false;    // a file written in place has lost its old content
  std::uint64_t sent_ = 0;  // bytes that write_all() wrote
  bool opened_ = false;
  bool staged_ = false;
};

SaveResult save(const std::string& name, std::span<const std::uint8_t> bytes, Specials specials);
SaveResult save(const std::string& name, std::string_view text, Specials specials);

}  // namespace files
