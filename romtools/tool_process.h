// Test support: runs a built ROM tool as a process in a temporary folder of fixtures and
// collects its exit status, standard output and error stream; captures the same of a tool run
// inside the test process.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ToolResult {
  int status;
  std::string out;
  std::string err;
};

using Bytes = std::vector<std::uint8_t>;

// Bytes 0, 1, 2 ... counting up modulo 256.
Bytes counting_bytes(std::size_t count);

// The characters of a text as bytes.
Bytes as_bytes(const std::string& text);

// The whole content of a file as text (empty when it cannot be read).
std::string read_text(const std::filesystem::path& path);

class ToolTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a fixture file in the test's folder; returns its name relative to that folder.
  std::string fixture(const std::string& name, const Bytes& bytes);

  // Runs `program` with `arguments` from the test's folder, `input` on its standard input.
  // `redirect` replaces the standard output's redirection when given (e.g. "> /dev/full").
  ToolResult run(const char* program, const std::vector<std::string>& arguments,
                 const std::string& input = "", const std::string& redirect = "");

  // Runs `tool` in this process with its standard output and error stream caught in files.
  ToolResult capture(const std::function<int()>& tool);

  std::filesystem::path folder;
};
