// Every save of the toolkit under every fault we can bring about: the shape file (vexdraw F2),
// the ROM binary (vexdraw e), the sprite table (vexview, right button row 2) and the converted
// font (vexfont's output file). Whatever fails (the file cannot be created, a write fails
// half-way, the disk is full, the flush to the disk fails, the close reports an error, the new
// file cannot take the old one's name), the program must tell the user with its own failure
// message, never claim success, keep the previous file exactly as it was and leave no other file
// behind. A save killed at a step leaves at most its temporary, which the next save removes where
// it could mark it as its own; a file of any other making under a temporary's name stays.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "files/extended_attributes.h"
#include "files/temporaries.h"
#include "fontconv/chr_writer.h"
#include "fontconv/vexfont.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "tests/faults/fault_layer.h"
#include "tests/support/attributes.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#include "viewer/viewer.h"

namespace {

namespace fs = std::filesystem;
using platform::headless::Script;
namespace scan = platform::scan;

using support::folder_entries;
using support::read_file;
using support::write_file;

std::string formatted(const char* format, const std::string& name) {
  char text[160];
  std::snprintf(text, sizeof text, format, name.c_str());
  return text;
}

// How much a save writes: `large` more than the C library holds back in its buffer (so a write
// fails while the program is still writing), `small` little enough to be held until the close.
enum class Content { large, small };

// The inputs a save starts from, made once in the folder above the one the program saves in.
struct Sources {
  explicit Sources(const fs::path& folder) {
    std::string bank;
    for (int s = 0; s < 78; ++s) {
      bank += "100\n";
      for (int k = 0; k < 100; ++k)
        bank += std::to_string(100 + k) + "\n" + std::to_string(200 + s) + "\n" +
                std::to_string(k % 16) + "\n";
    }
    write_file(folder / "bank_in.g80", bank);                                    // 78 full shapes
    write_file(folder / "shape_in.g80", bank.substr(0, bank.find("100\n", 1)));  // 396 ROM bytes
    std::vector<chr::Glyph> glyphs;
    for (int code = 0x30; code <= 0x7A; ++code) {
      std::vector<chr::Command> strokes;
      for (int k = 0; k < 30; ++k) strokes.push_back(chr::line_to(k - 15, 15 - k));
      strokes.push_back(chr::end);
      glyphs.push_back({code, 8, strokes});
    }
    write_fonts(folder / "font_large.chr",
                {"large", "LRGE", 0x30, 0x7A - 0x30 + 1, 8, 0, 0, glyphs});
    write_fonts(folder / "font_small.chr",
                {"small", "SMLL", 0x30, 1, 8, 0, 0, {{0x30, 6, {chr::end}}}});
  }

  static void write_fonts(const fs::path& path, const chr::Font_Layout& layout) {
    const std::vector<std::uint8_t> bytes = chr::build_font(layout);
    write_file(path, std::string(bytes.begin(), bytes.end()));
  }
};

// What the user was told, and the exit status where the save ends the program.
struct Report {
  std::string text;
  int status = 0;
};

constexpr int rest_x = 600, rest_y = 390;  // the editor's pointer, away from every button

Report run_editor(Script& script) {
  script.mouse(rest_x, rest_y).mouse(rest_x, rest_y);
  return {platform::headless::run(script, vexdraw::program_main).console, 0};
}

Report editor_shape_file(const std::string& target, Content content) {
  Script script;
  script.mouse(rest_x, rest_y);
  if (content == Content::large)
    script.extended(scan::F1).line("../bank_in.g80").mouse(rest_x, rest_y);
  script.extended(scan::F2).line(target).key('x');
  return run_editor(script);
}

Report editor_rom_binary(const std::string& target, Content) {
  Script script;
  script.mouse(rest_x, rest_y).extended(scan::F1).line("../shape_in.g80").mouse(rest_x, rest_y);
  script.key('e').line(target).key('x');
  return run_editor(script);
}

Report viewer_sprite_table(const std::string& target, Content) {
  Script script;
  script.mouse(300, 30, 2).mouse(300, 30, 2).mouse(300, 30).mouse(300, 30);  // row 2
  script.line(target).key('x').mouse(300, 30);
  return {platform::headless::run(script, vexview::program_main).console, 0};
}

// vexfont in this process, so that the failing layer lies under it too; the report is its error
// stream.
Report vexfont_output(const std::string& target, Content content) {
  const std::string font = content == Content::large ? "../font_large.chr" : "../font_small.chr";
  std::string args[] = {"vexfont", font, target};
  char* argv[] = {args[0].data(), args[1].data(), args[2].data(), nullptr};
  const support::ChildResult run =
      support::capture_output([&] { return vexfont::program_main(3, argv); });
  return {run.err, run.status};
}

struct Save {
  const char* what;
  std::function<Report(const std::string&, Content)> run;
  const char* target;
  const char* saved;       // the success message ("" for vexfont: it says nothing)
  const char* not_saved;   // the message of a failed write, close or replacement
  const char* not_opened;  // the message when the file cannot be created
  int failure_status;      // vexfont's exit status after a failure; 0 where the program goes on
};

constexpr const char* window_saved = "%s has been saved. Press any key.";
constexpr const char* window_not_saved = "%s was NOT saved without errors! Press any key.";
constexpr const char* window_not_opened = "Problem saving file!  Is your disk ok?  Hit any key.\n";

const Save saves[] = {
    {"shape file (vexdraw F2)", editor_shape_file, "bank.g80", window_saved, window_not_saved,
     window_not_opened, 0},
    {"ROM binary (vexdraw e)", editor_rom_binary, "shape.bin", window_saved, window_not_saved,
     window_not_opened, 0},
    {"sprite table (vexview)", viewer_sprite_table, "table.fnt", window_saved, window_not_saved,
     window_not_opened, 0},
    {"converted font (vexfont)", vexfont_output, "font.g80", "",
     "\nFontDisplay: Can not write output file %s.\n",
     "\nFontDisplay: Can not open output file %s.\n", 1},
};

const std::string old_contents = "the previous file\n";

// A folder per case: the sources above, the program's current folder `disk` below.
class SaveFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    disk_ = root_ / "disk";
    fs::create_directory(disk_);
    Sources sources(root_);
  }
  void TearDown() override { fs::current_path(previous_); }

  // Puts `old` in place as the previous file, runs the save under `fault` and checks that it
  // failed with `message`, claimed no success and kept the previous file alone.
  void expect_kept(const Save& save, const std::string& old, const std::function<Report()>& fault,
                   const char* message) {
    empty_disk();
    write_file(disk_ / save.target, old);
    fs::current_path(disk_);
    const Report report = fault();
    fs::current_path(previous_);
    expect_failure(save, report, formatted(message, save.target));
    EXPECT_EQ(read_file(disk_ / save.target), old);
    EXPECT_EQ(folder_entries(disk_), std::vector<std::string>{save.target});
  }

  // Every save over the old file, run by `faulty_save` under its fault: the old file is kept and
  // the save says its `message`.
  void expect_every_save_kept(const std::function<Report(const Save&)>& faulty_save,
                              const char* Save::*message) {
    for (const Save& save : saves) {
      SCOPED_TRACE(save.what);
      expect_kept(
          save, old_contents, [&] { return faulty_save(save); }, save.*message);
    }
  }

  // The same with a small file while `call` fails on the disk.
  void expect_kept_while_failing(faults::Call call, const char* Save::*message) {
    expect_every_save_kept(
        [&](const Save& save) {
          faults::Failing failing(call, disk_.string());
          return save.run(save.target, Content::small);
        },
        message);
  }

  // The same while files may grow to `bytes` only.
  void expect_kept_with_room_for(rlim_t bytes, Content content) {
    expect_every_save_kept(
        [&](const Save& save) {
          faults::FileSizeLimit limit(bytes);
          return save.run(save.target, content);
        },
        &Save::not_saved);
  }

  void empty_disk() {
    for (const auto& entry : fs::directory_iterator(disk_)) fs::remove_all(entry.path());
  }

  static void expect_failure(const Save& save, const Report& report, const std::string& message) {
    EXPECT_EQ(report.status, save.failure_status);
    if (save.failure_status != 0) {
      // vexfont's whole error stream: the classic line first; after a failed write (not an open) a
      // line of its own says why and that the file was kept.
      ASSERT_EQ(report.text.substr(0, message.size()), message);
      const std::string rest = report.text.substr(message.size());
      if (message == formatted(save.not_saved, save.target)) {
        EXPECT_TRUE(rest.starts_with(std::string("vexfont: writing ") + save.target + " failed ("))
            << rest;
        EXPECT_TRUE(rest.ends_with("); the file was not changed\n")) << rest;
        EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 1) << rest;
      } else {
        EXPECT_EQ(rest, "");
      }
    } else {
      EXPECT_NE(report.text.find(message), std::string::npos) << report.text;
      EXPECT_EQ(report.text.find(formatted(save.saved, save.target)), std::string::npos);
    }
  }

  support::TempFolder root_folder_{support::TempFolder::Enter::no};
  fs::path previous_, root_{root_folder_.path()}, disk_;
};

TEST_F(SaveFaults, WithoutAFaultTheNewFileReplacesTheOld) {
  for (const Save& save : saves) {
    SCOPED_TRACE(save.what);
    empty_disk();
    write_file(disk_ / save.target, old_contents);
    fs::current_path(disk_);
    const Report report = save.run(save.target, Content::large);
    fs::current_path(previous_);
    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.text.find(formatted(save.saved, save.target)), std::string::npos);
    const std::string written = read_file(disk_ / save.target);
    EXPECT_FALSE(written.empty());
    EXPECT_NE(written, old_contents);
    EXPECT_EQ(folder_entries(disk_), std::vector<std::string>{save.target});
  }
}

TEST_F(SaveFaults, FileThatCannotBeCreated) {
  for (const Save& save : saves) {
    SCOPED_TRACE(save.what);
    empty_disk();
    const std::string target = std::string("missing/") + save.target;
    fs::current_path(disk_);
    const Report report = save.run(target, Content::small);
    fs::current_path(previous_);
    expect_failure(save, report, formatted(save.not_opened, target));
    EXPECT_TRUE(folder_entries(disk_).empty());
  }
}

// The disk fills up while the program writes: the file may grow to 100 bytes only. (The ROM
// binary, at most 396 bytes, reaches the system only at the close.)
TEST_F(SaveFaults, WriteFailsHalfWay) { expect_kept_with_room_for(100, Content::large); }

// A disk with room for a few bytes only: even the smallest save fails.
TEST_F(SaveFaults, DataHeldUntilTheCloseCannotBeWritten) {
  expect_kept_with_room_for(4, Content::small);
}

TEST_F(SaveFaults, CloseReportsAnError) {
  expect_kept_while_failing(faults::Call::close, &Save::not_saved);
}

// The system refuses to make any file in the folder: nothing is written at all.
TEST_F(SaveFaults, NoFileCanBeOpened) {
  expect_kept_while_failing(faults::Call::open, &Save::not_opened);
}

TEST_F(SaveFaults, FlushToTheDiskFails) {
  expect_kept_while_failing(faults::Call::fsync, &Save::not_saved);
}

TEST_F(SaveFaults, NewFileCannotTakeTheOldName) {
  expect_kept_while_failing(faults::Call::rename, &Save::not_saved);
}

// A save killed after its new file got its temporary name and before the rename leaves the old
// file and that name; the next save into the folder removes the name, once it is a few seconds
// old (here it is made older), since no running save holds it.
TEST_F(SaveFaults, TemporaryLeftByAKilledSaveIsRemovedByTheNextSave) {
  for (const Save& save : saves) {
    SCOPED_TRACE(save.what);
    empty_disk();
    write_file(disk_ / save.target, old_contents);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      fs::current_path(disk_);
      faults::Killing killing(faults::Call::rename, disk_.string());
      save.run(save.target, Content::small);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(read_file(disk_ / save.target), old_contents);
    const std::vector<std::string> left = folder_entries(disk_);
    ASSERT_EQ(left.size(), 2u);
    const fs::path temporary = disk_ / left[0];
    EXPECT_TRUE(left[0].starts_with(".vex-")) << left[0];
    const struct timespec hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, temporary.c_str(), hour_ago, AT_SYMLINK_NOFOLLOW), 0);
    fs::current_path(disk_);
    const Report report = save.run(save.target, Content::small);
    fs::current_path(previous_);
    EXPECT_EQ(report.status, 0) << report.text;
    EXPECT_NE(read_file(disk_ / save.target), old_contents);
    EXPECT_EQ(folder_entries(disk_), std::vector<std::string>{save.target});
  }
}

// A real full disk: a 16 KiB tmpfs that the previous file fills to the last byte, so there is no
// room for the new copy. Needs root to mount; skipped otherwise.
TEST_F(SaveFaults, DiskFull) {
  constexpr std::size_t disk_size = 16 * 1024;
  for (const Save& save : saves) {
    SCOPED_TRACE(save.what);
    faults::SmallDisk disk(disk_.string(), disk_size);
    if (!disk.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
    expect_kept(
        save, std::string(disk_size, 'o'), [&] { return save.run(save.target, Content::large); },
        save.not_saved);
  }
}

// The users a save runs as: the test's own (root) and nobody, whom folder permissions bind.
constexpr uid_t nobody = 65534;

struct Saver {
  const char* what;
  bool is_nobody;
};

const Saver savers[] = {{"saved by the test's own user", false}, {"saved by nobody", true}};

uid_t uid_of(const Saver& saver) { return saver.is_nobody ? nobody : geteuid(); }

// The user who is not the saver: nobody for the test's own user, and the other way round.
uid_t other_than(const Saver& saver) { return saver.is_nobody ? geteuid() : nobody; }

// Runs `body` in a child process as the saver (nobody keeps none of root's groups); the child's
// wait status.
int run_as(const Saver& saver, const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (saver.is_nobody &&
        (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
      _exit(99);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Makes a file look as if it was last changed an hour ago, long past any running save.
void make_hour_old(const fs::path& file) {
  const struct timespec hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), hour_ago, AT_SYMLINK_NOFOLLOW), 0) << file;
}

// Gives a file the mark that a save gives its temporary, as a save would.
void mark_as_a_saves(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << file;
  files::hold_temporary(fd);
  close(fd);
}

std::string test_name_of(const char* what) {
  std::string name;
  for (const char* c = what; *c != 0; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

// A save killed at `at` on a file system that makes unnamed files or not, and keeps extended
// attributes or not: killed at the rename, it has given its new file a temporary name; killed
// while writing, it has only where the file was made by name. The name goes with the next save
// only where the file system took the save's mark.
struct Kill {
  const char* what;
  faults::Call at;
  bool unnamed_files;
  bool attributes;
  bool leaves_a_name;
};

const Kill kills[] = {
    {"at the rename", faults::Call::rename, true, true, true},
    {"while writing", faults::Call::write, true, true, false},
    {"at the rename, the temporary made by name", faults::Call::rename, false, true, true},
    {"while writing, the temporary made by name", faults::Call::write, false, true, true},
    {"at the rename, on a file system without extended attributes", faults::Call::rename, true,
     false, true},
};

void PrintTo(const Kill& kill, std::ostream* out) { *out << kill.what; }

class KilledSaves : public SaveFaults, public ::testing::WithParamInterface<Kill> {};

// A killed save leaves the old file, and at most its temporary, which the next save of the same
// user removes where the temporary is marked, on the temporary folder's own file system and on a
// tmpfs, as root and as nobody. The file saved carries no mark of a temporary.
TEST_P(KilledSaves, TheNextSaveRemovesWhatTheyLeftWhereItIsMarked) {
  if (geteuid() != 0) GTEST_SKIP() << "saving as nobody and mounting a tmpfs need root";
  const Kill& kill = GetParam();
  fs::permissions(root_, fs::perms(0755));  // nobody reads the sources
  const auto save_in_disk = [&](const Save& save, bool killed) {
    fs::current_path(disk_);
    std::optional<faults::Failing> named_only, no_attributes;
    if (!kill.unnamed_files)
      named_only.emplace(faults::Call::open_unnamed, disk_.string(), EOPNOTSUPP);
    if (!kill.attributes)
      no_attributes.emplace(faults::Call::set_attribute, disk_.string(), ENOTSUP);
    std::optional<faults::Killing> killing;
    if (killed) killing.emplace(kill.at, disk_.string());
    save.run(save.target, Content::small);
  };
  for (const bool on_tmpfs : {false, true})
    for (const Saver& saver : savers)
      for (const Save& save : saves) {
        SCOPED_TRACE(std::string(save.what) + ", " + saver.what + (on_tmpfs ? ", on a tmpfs" : ""));
        empty_disk();
        std::optional<faults::SmallDisk> tmpfs;
        if (on_tmpfs) {
          tmpfs.emplace(disk_.string(), 1 << 20);
          ASSERT_TRUE(tmpfs->mounted());
        }
        const fs::path target = disk_ / save.target;
        write_file(target, old_contents);
        for (const fs::path& path : {disk_, target})
          ASSERT_EQ(chown(path.c_str(), uid_of(saver), uid_of(saver)), 0);
        fs::permissions(disk_, fs::perms(0755));
        int status = run_as(saver, [&] { save_in_disk(save, true); });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        EXPECT_EQ(read_file(target), old_contents);
        std::vector<std::string> left = folder_entries(disk_);
        std::erase(left, save.target);
        EXPECT_EQ(left.size(), kill.leaves_a_name ? 1u : 0u);
        for (const std::string& name : left) {
          EXPECT_TRUE(files::is_temporary_name(name)) << name;
          make_hour_old(disk_ / name);
        }
        status = run_as(saver, [&] { save_in_disk(save, false); });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_NE(read_file(target), old_contents);
        if (kill.attributes) left.clear();
        left.push_back(save.target);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(folder_entries(disk_), left);
        EXPECT_FALSE(support::attributes_of(target).contains(files::temporary_mark));
      }
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledSaves, ::testing::ValuesIn(kills),
                         [](const ::testing::TestParamInfo<Kill>& info) {
                           return test_name_of(info.param.what);
                         });

// A file under a temporary's name beside the file saved: who made it (the saver or another user),
// its mode, the mark it carries (none, the one a save gives, or a copy's of a marked file), and
// whether another program holds it open without a lock. A save removes it only where a save of
// the saver's made and left it.
enum class Maker { saver, other_user };
enum class Mark { none, a_saves, copied };

struct Stray {
  const char* what;
  Maker maker;
  mode_t mode;
  Mark mark;
  bool held_open;
  bool removed;
};

const Stray strays[] = {
    {"a leftover of the saver's own save", Maker::saver, 0644, Mark::a_saves, false, true},
    {"the saver's notes", Maker::saver, 0644, Mark::none, false, false},
    {"the saver's notes held open by another program", Maker::saver, 0644, Mark::none, true, false},
    {"the saver's notes of mode 000", Maker::saver, 0, Mark::none, false, false},
    {"a copy of a leftover, its attributes and all", Maker::saver, 0644, Mark::copied, false,
     false},
    {"another user's file of mode 0644", Maker::other_user, 0644, Mark::none, false, false},
    {"another user's file with a save's mark", Maker::other_user, 0644, Mark::a_saves, false,
     false},
};

void PrintTo(const Stray& stray, std::ostream* out) { *out << stray.what; }

class StrayNames : public SaveFaults, public ::testing::WithParamInterface<Stray> {
 protected:
  // Makes the stray file, an hour old, as the row says, the copy's original at `original`.
  static void make(const Stray& stray, const Saver& saver, const fs::path& path,
                   const fs::path& original) {
    write_file(path, "notes\n");
    if (stray.mark == Mark::a_saves) mark_as_a_saves(path);
    if (stray.mark == Mark::copied) {
      write_file(original, "notes\n");
      mark_as_a_saves(original);
      std::string mark;
      const int fd = open(original.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_TRUE(files::attribute_of(fd, files::temporary_mark, mark));
      close(fd);
      ASSERT_TRUE(support::set_attribute(path, files::temporary_mark, mark));
    }
    const uid_t owner = stray.maker == Maker::saver ? uid_of(saver) : other_than(saver);
    ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
    ASSERT_EQ(chmod(path.c_str(), stray.mode), 0);
    make_hour_old(path);
  }
};

// In a folder that every user may write (without the sticky bit, so that nobody may remove
// root's files), as the test's own user and as nobody.
TEST_P(StrayNames, AreRemovedOnlyWhereASaveOfTheSaversLeftThem) {
  if (geteuid() != 0) GTEST_SKIP() << "saving as nobody and another user's files need root";
  const Stray& stray = GetParam();
  fs::permissions(root_, fs::perms(0755));  // nobody reads the sources
  const std::string name = ".vex-abc123";
  for (const Saver& saver : savers)
    for (const Save& save : saves) {
      SCOPED_TRACE(std::string(save.what) + ", " + saver.what);
      empty_disk();
      fs::permissions(disk_, fs::perms(0777));
      // The original of a copy lives on while the save runs, so that no other file has its inode.
      make(stray, saver, disk_ / name, root_ / "original");
      const int held = stray.held_open ? open((disk_ / name).c_str(), O_RDONLY | O_CLOEXEC) : -1;
      const int status = run_as(saver, [&] {
        fs::current_path(disk_);
        save.run(save.target, Content::small);
      });
      if (held >= 0) close(held);
      fs::remove(root_ / "original");
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_FALSE(read_file(disk_ / save.target).empty());
      std::vector<std::string> expected{save.target};
      if (!stray.removed) expected.insert(expected.begin(), name);
      EXPECT_EQ(folder_entries(disk_), expected);
      if (!stray.removed) {
        EXPECT_EQ(read_file(disk_ / name), "notes\n");
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StrayNames, ::testing::ValuesIn(strays),
                         [](const ::testing::TestParamInfo<Stray>& info) {
                           return test_name_of(info.param.what);
                         });

}  // namespace
