// Test fixture of the console tools: a temporary folder of fixtures per test, a tool run there as
// a process, or run inside the test process, with its exit status and both output streams.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

using ToolResult = support::ChildResult;
using support::as_bytes;
using support::Bytes;

// Bytes 0, 1, 2 ... counting up modulo 256.
inline Bytes counting_bytes(std::size_t count) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

// The whole content of a file as text (empty when it cannot be read).
inline std::string read_text(const std::filesystem::path& path) {
  return support::read_file(path.string());
}

class ToolTest : public testing::Test {
 protected:
  void SetUp() override {}
  void TearDown() override {}

  // Writes a fixture file in the test's folder; returns its name relative to that folder.
  std::string fixture(const std::string& name, const Bytes& bytes) {
    support::write_file(scratch_ / name, bytes);
    return name;
  }

  // Runs `program` with `arguments` from the test's folder, `input` on its standard input, its
  // standard output caught, or sent to the file `stdout_path` when one is given.
  ToolResult run(const char* program, const std::vector<std::string>& arguments,
                 const std::string& input = "", const std::string& stdout_path = "") {
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const ToolResult result = support::run_child(
        args, {.folder = scratch_.path(), .input = input, .stdout_path = stdout_path});
    EXPECT_GE(result.status, 0) << program << " did not exit normally";
    return result;
  }

  // Runs `tool` in this process with its standard output and error stream caught.
  static ToolResult capture(const std::function<int()>& tool) {
    return support::capture_output(tool);
  }

 private:
  support::TempFolder scratch_{support::TempFolder::Enter::no};

 protected:
  const std::filesystem::path folder{scratch_.path()};
};
