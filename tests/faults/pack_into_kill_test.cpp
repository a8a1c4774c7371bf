// vexpack --into killed between the files it saves (the image, then the image's map, then the
// table): the same command run again finishes the job, giving the files an uninterrupted run
// gives, and run once more changes nothing. Both when the image is written over the image read
// (the map read is then the one replaced) and when it goes to another file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "g80/bank.h"
#include "g80/bank_text.h"
#include "romtools/vexpack.h"
#include "romtools/vexrip.h"
#include "tests/faults/fault_layer.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

support::ChildResult run_tool(int (*tool)(int, char**), std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return support::capture_output([&] { return tool(static_cast<int>(args.size()), argv.data()); });
}

// An image of shapes ripped into a bank, whose edit moves a point of shape 1 and adds shape 9,
// which goes into the free range after the shapes.
void make_inputs(const fs::path& folder) {
  support::Bytes image;
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 6; ++k)
      image.insert(image.end(),
                   {static_cast<std::uint8_t>((k == 5 ? 0x80 : 0) | 2 * s | 1),
                    static_cast<std::uint8_t>(20 + 7 * k), static_cast<std::uint8_t>(40 * k),
                    static_cast<std::uint8_t>(k % 4)});
  image.resize(256, 0);
  support::write_file((folder / "rom.bin").string(), image);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  ASSERT_EQ(run_tool(vexrip::run, {"vexrip", "--at", "0,18,30,48", "rom.bin", "rip.g80"}).status,
            0);
  g80::Bank bank = g80::Bank::fresh();
  ASSERT_EQ(g80::read_bank(support::as_bytes(support::read_file("rip.g80")), bank),
            g80::BankRead::loaded);
  bank.points[1][3][0] += 6;
  bank.counts[9] = 3;
  for (int k = 1; k < 3; ++k) bank.points[9][k][0] = static_cast<std::int16_t>(224 + 12 * k);
  support::write_file("edited.g80", support::as_bytes(g80::bank_text(bank)));
  fs::current_path(before);
}

std::vector<std::string> command(const std::string& out) {
  return {"vexpack", "--into", "rom.bin",    "--map", "rip.map",
          "--free",  "60-FF",  "edited.g80", out,     "table.inc"};
}

// Every file of the folder and what it holds.
std::vector<std::pair<std::string, std::string>> contents(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files.emplace_back(entry.path().filename().string(), support::read_file(entry.path().string()));
  std::sort(files.begin(), files.end());
  return files;
}

// Where a run is killed: at the rename that puts that output in place.
const struct {
  const char* what;
  const char* output;  // in place of OUT's name: that of the file renamed
} kills[] = {
    {"before the image is in place", "OUT.bin"},
    {"between the image and its map", "OUT.map"},
    {"between the map and the table", "table.inc"},
};

TEST(PackIntoKill, TheSameCommandFinishesTheJob) {
  const fs::path started_in = fs::current_path();
  for (const bool over_image : {true, false}) {
    const std::string out = over_image ? "rom.bin" : "new.bin";
    const std::string out_map = over_image ? "rip.map" : "new.map";
    support::TempFolder uninterrupted(support::TempFolder::Enter::no);
    make_inputs(uninterrupted.path());
    fs::current_path(uninterrupted.path());
    const support::ChildResult first = run_tool(vexpack::run, command(out));
    ASSERT_EQ(first.status, 0) << first.err;
    const auto finished = contents(uninterrupted.path());
    for (const auto& kill : kills) {
      SCOPED_TRACE(std::string(kill.what) + (over_image ? ", over the image" : ", to another"));
      support::TempFolder folder(support::TempFolder::Enter::no);
      make_inputs(folder.path());
      fs::current_path(folder.path());
      std::string renamed = kill.output;
      if (renamed == "OUT.bin") renamed = out;
      if (renamed == "OUT.map") renamed = out_map;
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        faults::Killing killing(faults::Call::rename, folder / renamed);
        run_tool(vexpack::run, command(out));
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status));
      const support::ChildResult again = run_tool(vexpack::run, command(out));
      EXPECT_EQ(again.status, 0) << again.err;
      const auto files = contents(folder.path());
      std::vector<std::pair<std::string, std::string>> kept;
      for (const auto& file : files)
        if (!file.first.starts_with(".vex-")) kept.push_back(file);
      EXPECT_EQ(kept, finished);
      const support::ChildResult once_more = run_tool(vexpack::run, command(out));
      EXPECT_EQ(once_more.status, 0) << once_more.err;
      if (over_image) {
        EXPECT_NE(once_more.out.find(" 0 changed, 0 placed, "), std::string::npos) << once_more.out;
      }
      EXPECT_EQ(contents(folder.path()), files);
      fs::current_path(started_in);
    }
  }
}

}  // namespace
