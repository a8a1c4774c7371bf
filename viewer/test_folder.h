// Test helper: each test runs in a fresh temporary folder that is its current directory, with the
// viewer's state at its start values; small helpers write and read files there.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state.h"

namespace vexview::testing {

using Bytes = std::vector<std::uint8_t>;

class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "vexview.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    reset_state();
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  static void write_file(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // n bytes that are never 0 (byte k is k % 251 + 1), so loaded bytes stand out from zeros.
  static Bytes counting(std::size_t n) {
    Bytes bytes(n);
    for (std::size_t k = 0; k < n; ++k) bytes[k] = static_cast<std::uint8_t>(k % 251 + 1);
    return bytes;
  }
  static void put(int at, const Bytes& bytes) {
    for (std::size_t k = 0; k < bytes.size(); ++k) vectorlist[at + k] = bytes[k];
  }

  std::filesystem::path folder_, previous_;
};

}  // namespace vexview::testing
