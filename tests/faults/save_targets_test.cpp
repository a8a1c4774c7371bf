// Every saving program of the toolkit against every kind of target a name can denote: a new
// file, a private file (mode 0600), a symbolic link, a dangling one, a hard link, a FIFO, a
// character device, a writable file in a folder that refuses new files, another user's writable
// file (in an open and in a sticky folder), a file with extended attributes and an access list, a
// full disk (for a plain file and for one written in place), the longest name a folder takes, and
// the same file named twice. For each: what the program reports, the bytes, mode and kind of
// every path afterwards, and that nothing else is left in the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "editor/main_loop.h"
#include "fontconv/chr_writer.h"
#include "fontconv/vexfont.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "tests/faults/fault_layer.h"
#include "tests/support/attributes.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#ifndef EDITOR_ONLY
#include "romtools/vexpack.h"
#include "romtools/vexrip.h"
#include "sheet/vexsheet.h"
#include "svg/vexsvg.h"
#include "viewer/viewer.h"
#endif

namespace {

namespace fs = std::filesystem;
using platform::headless::Script;
using support::folder_entries;
using support::read_file;
using support::write_file;

enum class Outcome { saved, refused, failed };

const char* name_of(Outcome outcome) {
  static const char* const names[] = {"saved", "refused", "failed"};
  return names[static_cast<int>(outcome)];
}

// What the user was told and the exit status (0 where the program goes on).
struct Report {
  std::string text;
  int status = 0;
};

const char* const bank_input = "../bank.g80";
[[maybe_unused]] const char* const font_input = "../font.chr";  // not in the editor-only build
[[maybe_unused]] const char* const drawing_input = "../drawing.svg";
[[maybe_unused]] const char* const rom_input = "../rom.bin";     // and rom.g80, rom.map
[[maybe_unused]] const char* const ripped_input = "../rom.g80";  // vexrip's bank of rom.bin

constexpr int rest_x = 600, rest_y = 390;  // the editor's pointer, away from every button

// The window programs ask for one name of at most 19 characters and save the bank loaded from
// ../bank.g80 (or the table of zeros); the console programs take names, `input` among them.
Report editor_save(int key, const std::string& target) {
  Script script;
  script.mouse(rest_x, rest_y).extended(platform::scan::F1).line(bank_input);
  script.mouse(rest_x, rest_y);
  if (key == 0)
    script.extended(platform::scan::F2);
  else
    script.key(static_cast<char>(key));
  script.line(target).key('x').mouse(rest_x, rest_y).mouse(rest_x, rest_y);
  return {platform::headless::run(script, vexdraw::program_main).console, 0};
}

// A console program in this process, so that the fault layer lies under it; the report is its
// error stream.
[[maybe_unused]] Report console_run(int (*program)(int, char**), std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const support::ChildResult run =
      support::capture_output([&] { return program(static_cast<int>(args.size()), argv.data()); });
  return {run.err, run.status};
}

// The saving run of a console program that takes its input and target names only.
[[maybe_unused]] auto console_save(int (*program)(int, char**), const char* name) {
  return [=](const std::string& in, const std::string& t) {
    return console_run(program, {name, in, t});
  };
}

struct Program {
  const char* what;
  const char* suffix;  // of the target's name
  bool window;         // refuses devices and FIFOs, takes names of at most 19 characters
  std::function<Report(const std::string& input, const std::string& target)> run;
  const char* input;  // what the same-file case puts in the target for the program to read
  bool tells_what_is_left = false;  // its failure message says what is left of the file
};

const Program programs[] = {
    {"shape file (" EDITOR_NAME " F2)", ".g80", true,
     [](const std::string&, const std::string& t) { return editor_save(0, t); }, nullptr},
    {"ROM binary (" EDITOR_NAME " e)", ".bin", true,
     [](const std::string&, const std::string& t) { return editor_save('e', t); }, nullptr},
#ifndef EDITOR_ONLY
    {"sprite table (vexview)", ".fnt", true,
     [](const std::string&, const std::string& t) {
       Script script;
       script.mouse(300, 30, 2).mouse(300, 30, 2).mouse(300, 30).mouse(300, 30);  // row 2
       script.line(t).key('x').mouse(300, 30);
       return Report{platform::headless::run(script, vexview::program_main).console, 0};
     },
     nullptr},
    {"converted font (vexfont)", ".g80", false, console_save(vexfont::program_main, "vexfont"),
     font_input},
    {"packed image (vexpack)", ".bin", false, console_save(vexpack::run, "vexpack"), bank_input,
     true},
    {"start table (vexpack)", ".inc", false,
     [](const std::string& in, const std::string& t) {
       return console_run(vexpack::run, {"vexpack", in, "/dev/null", t});
     },
     bank_input, true},
    {"SVG sheet (vexsheet)", ".svg", false, console_save(vexsheet::run, "vexsheet"), bank_input,
     true},
    {"PNG sheet (vexsheet)", ".png", false, console_save(vexsheet::run, "vexsheet"), bank_input,
     true},
    {"converted drawing (vexsvg)", ".g80", false, console_save(vexsvg::run, "vexsvg"),
     drawing_input, true},
    {"ripped bank (vexrip)", ".g80", false,
     [](const std::string& in, const std::string& t) {
       return console_run(vexrip::run, {"vexrip", in, t, "/dev/null"});
     },
     rom_input, true},
    {"shape map (vexrip)", ".map", false,
     [](const std::string& in, const std::string& t) {
       return console_run(vexrip::run, {"vexrip", in, "/dev/null", t});
     },
     rom_input, true},
    // The bank is the image's unchanged rip; the image's map goes to /dev/null, and the image
    // to /dev/null when the map is the target.
    {"patched image (vexpack --into)", ".bin", false,
     [](const std::string& in, const std::string& t) {
       return console_run(vexpack::run, {"vexpack", "--into", rom_input, "--map", "../rom.map",
                                         "--out-map", "/dev/null", in, t});
     },
     ripped_input, true},
    {"patched image's map (vexpack --into)", ".map", false,
     [](const std::string& in, const std::string& t) {
       return console_run(vexpack::run, {"vexpack", "--into", rom_input, "--map", "../rom.map",
                                         "--out-map", t, in, "/dev/null"});
     },
     ripped_input, true},
#endif
};

// The program's own words for each outcome; console programs also end with status 1 on failure.
Outcome outcome_of(const Program& program, const Report& report) {
  const std::string& text = report.text;
  const auto says = [&text](const char* words) { return text.find(words) != std::string::npos; };
  if (program.window) {
    if (says("has been saved. Press any key.")) return Outcome::saved;
    if (says("NOT saved without errors!")) return Outcome::failed;
    EXPECT_TRUE(says("Problem saving file!  Is your disk ok?") || says("File name too long") ||
                says("(Name longer than 19 characters.)"))
        << text;
    return Outcome::refused;
  }
  if (report.status == 0) return Outcome::saved;
  EXPECT_EQ(report.status, 1);
  if (says("same file") || says("cannot write") || says("Can not open output file"))
    return Outcome::refused;
  EXPECT_TRUE(says("failed") || says("Can not write output file")) << text;
  return Outcome::failed;
}

const std::string old_contents = "the previous file\n";

// What a case does: the target it makes before the run and what it expects after.
struct Target {
  const char* what;
  // Makes the target (named `name`, in the current folder) and any paths beside it.
  std::function<void(const Program&, const std::string& name)> make;
  // The expected outcome for a window program and for a console program.
  Outcome window, console;
  // Checks every path after the run; `made` is what the program writes to a new file.
  std::function<void(const Program&, const std::string& name, const std::string& made,
                     Outcome outcome)>
      check;
  bool as_nobody = false;    // run as an ordinary user, whom folder permissions bind
  bool full_disk = false;    // every write in the folder fails with ENOSPC
  bool long_name = false;    // the target's name is 255 bytes long
  bool same_file = false;    // the program reads the target as its input too
  bool fifo_reader = false;  // a reader drains the FIFO while the program writes through it
  // The file is written in place and emptied before the failure: the programs that say what is
  // left of the file say that its old content is lost and what it holds.
  const char* left_of_it = nullptr;
};

struct stat status_of(const std::string& name) {
  struct stat info {};
  EXPECT_EQ(lstat(name.c_str(), &info), 0) << name;
  return info;
}

void expect_entries(const std::string& folder, std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  EXPECT_EQ(folder_entries(folder), names) << folder;
}

void old_file(const Program&, const std::string& name) { write_file(name, old_contents); }

// What a console program reads (from the program's folder); the window programs load the bank.
std::string input_of(const Program& program) {
  return program.input != nullptr ? program.input : bank_input;
}

// The check of a link to real/file: the link stays, and the file it names holds what the
// program makes.
void link_to_real_file(const Program&, const std::string& name, const std::string& made, Outcome) {
  EXPECT_TRUE(S_ISLNK(status_of(name).st_mode));
  EXPECT_EQ(fs::read_symlink(name), "real/file");
  EXPECT_EQ(read_file("real/file"), made);
  expect_entries(".", {name, "real"});
  expect_entries("real", {"file"});
}

// The old file, writable by everyone, in the current folder made of mode `folder_mode`.
template <mode_t folder_mode>
void writable_file_in_folder(const Program& program, const std::string& name) {
  old_file(program, name);
  chmod(name.c_str(), 0666);
  chmod(".", folder_mode);
}

// After a run in a folder that writable_file_in_folder changed: the folder's mode made ordinary
// again, the file holding what the program makes and nothing beside it.
void expect_rewritten(const std::string& name, const std::string& made) {
  chmod(".", 0755);
  EXPECT_EQ(read_file(name), made);
  expect_entries(".", {name});
}

const Target targets[] = {
    {"a new file", [](const Program&, const std::string&) {}, Outcome::saved, Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome) {
       EXPECT_FALSE(made.empty());
       EXPECT_EQ(read_file(name), made);
       EXPECT_EQ(status_of(name).st_mode, S_IFREG | 0644u);
       expect_entries(".", {name});
     }},
    {"a file of mode 0600",
     [](const Program& p, const std::string& name) {
       old_file(p, name);
       chmod(name.c_str(), 0600);
     },
     Outcome::saved, Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome) {
       EXPECT_EQ(read_file(name), made);
       EXPECT_EQ(status_of(name).st_mode, S_IFREG | 0600u);
       expect_entries(".", {name});
     }},
    {"a symbolic link",
     [](const Program& p, const std::string& name) {
       fs::create_directory("real");
       old_file(p, "real/file");
       fs::create_symlink("real/file", name);
     },
     Outcome::saved, Outcome::saved, link_to_real_file},
    {"a dangling symbolic link",
     [](const Program&, const std::string& name) {
       fs::create_directory("real");
       fs::create_symlink("real/file", name);
     },
     Outcome::saved, Outcome::saved, link_to_real_file},
    {"a hard link",
     [](const Program& p, const std::string& name) {
       old_file(p, "other");
       ASSERT_EQ(link("other", name.c_str()), 0);
     },
     Outcome::saved, Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome) {
       EXPECT_EQ(read_file(name), made);
       EXPECT_EQ(read_file("other"), made);
       EXPECT_EQ(status_of(name).st_ino, status_of("other").st_ino);
       EXPECT_EQ(status_of(name).st_nlink, 2u);
       expect_entries(".", {name, "other"});
     }},
    {"a FIFO",
     [](const Program&, const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0644), 0); },
     Outcome::refused, Outcome::saved,
     [](const Program&, const std::string& name, const std::string&, Outcome) {
       EXPECT_TRUE(S_ISFIFO(status_of(name).st_mode));
       expect_entries(".", {name});
     },
     false, false, false, false, true},
    {"a character device",
     [](const Program&, const std::string& name) {
       // The numbers of /dev/null: whatever is written goes nowhere.
       ASSERT_EQ(mknod(name.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
     },
     Outcome::refused, Outcome::saved,
     [](const Program&, const std::string& name, const std::string&, Outcome) {
       EXPECT_TRUE(S_ISCHR(status_of(name).st_mode));
       EXPECT_EQ(status_of(name).st_rdev, makedev(1, 3));
       expect_entries(".", {name});
     }},
    {"a writable file in a folder that refuses new files", writable_file_in_folder<0555>,
     Outcome::saved, Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome) {
       expect_rewritten(name, made);
       EXPECT_EQ(status_of(name).st_mode, S_IFREG | 0666u);
     },
     true},
    // Made by the test's own user (root, where the test runs as root) and saved by nobody: an
    // ordinary user may write the file but not give a new one away, nor, in a sticky folder,
    // rename over it. Written in place, it keeps its owner, as `cat > file` would.
    {"another user's writable file", writable_file_in_folder<0777>, Outcome::saved, Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome) {
       expect_rewritten(name, made);
       EXPECT_EQ(status_of(name).st_uid, geteuid());
       EXPECT_EQ(status_of(name).st_mode, S_IFREG | 0666u);
     },
     true},
    {"another user's writable file in a sticky folder", writable_file_in_folder<01777>,
     Outcome::saved, Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome) {
       expect_rewritten(name, made);
       EXPECT_EQ(status_of(name).st_uid, geteuid());
     },
     true},
    {"a file with extended attributes and an access list",
     [](const Program& p, const std::string& name) {
       old_file(p, name);
       ASSERT_TRUE(support::set_attribute(name, "user.note", "kept"));
       ASSERT_TRUE(support::set_attribute(name, support::access_list_attribute,
                                          support::access_list_granting(65534, 0644)));
     },
     Outcome::saved, Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome) {
       EXPECT_EQ(read_file(name), made);
       const std::map<std::string, std::string> kept = {
           {"user.note", "kept"},
           {support::access_list_attribute, support::access_list_granting(65534, 0644)}};
       EXPECT_EQ(support::attributes_of(name), kept);
       EXPECT_EQ(status_of(name).st_mode, S_IFREG | 0664u);  // the list's mask in the group bits
       expect_entries(".", {name});
     }},
    {"a full disk", old_file, Outcome::failed, Outcome::failed,
     [](const Program&, const std::string& name, const std::string&, Outcome) {
       EXPECT_EQ(read_file(name), old_contents);
       expect_entries(".", {name});
     },
     false, true},
    {"a file with two hard links on a full disk",
     [](const Program& p, const std::string& name) {
       old_file(p, "other");
       ASSERT_EQ(link("other", name.c_str()), 0);
     },
     Outcome::failed, Outcome::failed,
     [](const Program&, const std::string& name, const std::string&, Outcome) {
       EXPECT_EQ(read_file(name), "");
       EXPECT_EQ(status_of(name).st_ino, status_of("other").st_ino);
       expect_entries(".", {name, "other"});
     },
     false, true, false, false, false, "its old content is lost: the file holds 0 bytes"},
    {"a name of 255 bytes", [](const Program&, const std::string&) {}, Outcome::refused,
     Outcome::saved,
     [](const Program&, const std::string& name, const std::string& made, Outcome outcome) {
       if (outcome == Outcome::saved) {
         EXPECT_EQ(read_file(name), made);
         expect_entries(".", {name});
       } else {
         EXPECT_TRUE(folder_entries(".").empty());
       }
     },
     false, false, true},
    {"the same file named twice",
     [](const Program& p, const std::string& name) { fs::copy_file(input_of(p), name); },
     Outcome::refused, Outcome::refused,
     [](const Program& p, const std::string& name, const std::string&, Outcome) {
       EXPECT_EQ(read_file(name), read_file(input_of(p)));
       expect_entries(".", {name});
     },
     false, false, false, true},
};

// Runs `run` in a child process as the user nobody; its report comes back through a pipe.
Report as_nobody(const std::function<Report()>& run) {
  int ends[2];
  if (pipe(ends) != 0) return {"no pipe", -1};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
    const Report report = run();
    const std::string message = std::to_string(report.status) + "\n" + report.text;
    if (write(ends[1], message.data(), message.size()) < 0) _exit(98);
    _exit(0);
  }
  close(ends[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  const std::size_t line = message.find('\n');
  if (line == std::string::npos) return {"the child ended without a report", -1};
  return {message.substr(line + 1), std::stoi(message.substr(0, line))};
}

void PrintTo(const Target& target, std::ostream* out) { *out << target.what; }

class SaveTargets : public ::testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    umask_ = umask(022);
    fs::permissions(root_.path(), fs::perms(0755));  // the user nobody reads the inputs
    write_file("bank.g80", "3\n224\n232\n0\n288\n232\n14\n288\n168\n12\n");
    const std::vector<std::uint8_t> font = chr::build_font(
        {"small", "SMLL", 0x30, 1, 8, 0, 0, {{0x30, 6, {chr::line_to(2, 3), chr::end}}}});
    write_file("font.chr", std::string(font.begin(), font.end()));
    write_file("drawing.svg",
               "<svg xmlns='http://www.w3.org/2000/svg'><line x2='9' stroke='red'/></svg>\n");
    write_file("rom.bin", std::string("\x7f\x0b\xff\x03\xff\x0b\xff\x00\x83\x0b\x00\x00", 12));
#ifndef EDITOR_ONLY
    ASSERT_EQ(console_run(vexrip::run, {"vexrip", "rom.bin", "rom.g80", "rom.map"}).status, 0);
    chmod("rom.map", 0666);  // rewritten in place by the user nobody, whom this folder refuses
#endif
    fs::create_directory("disk");
  }
  void TearDown() override { umask(umask_); }

  // What the program writes to a new file, made in a folder of its own.
  std::string made_by(const Program& program, const std::string& name) {
    fs::create_directory("reference");
    fs::current_path("reference");
    program.run(input_of(program), name);
    fs::current_path("..");
    const std::string made = read_file("reference/" + name);
    fs::remove_all("reference");
    return made;
  }

  support::TempFolder root_;
  mode_t umask_ = 0;
};

TEST_P(SaveTargets, EveryProgram) {
  const Target& target = GetParam();
  if (std::string(target.what) == "a character device" && geteuid() != 0)
    GTEST_SKIP() << "making a device node needs root";
  for (const Program& program : programs) {
    SCOPED_TRACE(program.what);
    if (target.same_file && program.input == nullptr) continue;  // one name only
    // The window programs' dialogue takes 19 characters: one more shows its refusal.
    const std::size_t long_name = program.window ? 20 : 255;
    const std::string name =
        target.long_name
            ? std::string(long_name - std::strlen(program.suffix), 'n') + program.suffix
            : std::string("target") + program.suffix;
    const std::string made = made_by(program, name);
    fs::remove_all("disk");
    fs::create_directory("disk");
    fs::current_path("disk");
    target.make(program, name);
    const std::string input = target.same_file ? "./" + name : input_of(program);
    std::string heard;
    std::thread reader;
    if (target.fifo_reader && !program.window)
      reader = std::thread([&heard, &name] { heard = read_file(name); });
    const auto run = [&] { return program.run(input, name); };
    Report report;
    if (target.as_nobody) {
      report = as_nobody(run);
    } else if (target.full_disk) {
      faults::Failing failing(faults::Call::write, fs::current_path().string(), ENOSPC);
      report = run();
    } else {
      report = run();
    }
    if (reader.joinable()) reader.join();
    const Outcome outcome = outcome_of(program, report);
    const Outcome expected = program.window ? target.window : target.console;
    EXPECT_STREQ(name_of(outcome), name_of(expected)) << report.text;
    target.check(program, name, made, outcome);
    if (target.fifo_reader && !program.window) {
      EXPECT_EQ(heard, made);
    }
    if (target.left_of_it != nullptr && program.tells_what_is_left) {
      EXPECT_NE(report.text.find(target.left_of_it), std::string::npos) << report.text;
    }
    fs::current_path("..");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveTargets, ::testing::ValuesIn(targets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
