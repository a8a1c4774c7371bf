// The sources of the round-trip tests (banks of shapes as the editor draws them, ROM images of
// arbitrary records) and their fixture, which runs vexrip and vexpack --into.
#pragma once
#include <algorithm>
#include <random>

#include <string>
#include <vector>

#include "g80/bank.h"
#include "g80/bank_text.h"
#include "tests/support/tool_test.h"

namespace round_trip {

// A bank of shapes as the editor draws them: from the start point, inside the drawing box, of
// short or long vectors and every colour; some shapes left at their start point.
inline g80::Bank drawn_bank(unsigned seed) {
  std::mt19937 random(seed);
  g80::Bank bank = g80::Bank::fresh();
  for (int s = 0; s < g80::shape_count; ++s) {
    if (random() % 4 == 0) continue;
    const int count = 2 + static_cast<int>(random() % 99);
    const int reach = s % 2 == 0 ? 10 : 150;
    bank.counts[s] = static_cast<std::int16_t>(count);
    for (int k = 1; k < count; ++k) {
      const std::int16_t* before = bank.points[s][k - 1];
      std::int16_t* p = bank.points[s][k];
      const auto step = [&] { return static_cast<int>(random() % (2 * reach + 1)) - reach; };
      p[0] = static_cast<std::int16_t>(std::clamp(before[0] + step(), 0, 447));
      p[1] = static_cast<std::int16_t>(std::clamp(before[1] + step(), 0, 463));
      p[2] = static_cast<std::int16_t>(random() % 16);
    }
  }
  return bank;
}

// Records of every kind one after another: any length, angle and first byte, now and then one
// that is not a vector (whose end flag vexprobe still counts as a shape's end), each shape ended
// by an end flag.
inline support::Bytes arbitrary_image(unsigned seed) {
  std::mt19937 random(seed);
  support::Bytes image;
  const int shapes = 5 + static_cast<int>(random() % 30);
  for (int s = 0; s < shapes; ++s) {
    const int records = 1 + static_cast<int>(random() % 99);
    for (int k = 0; k < records; ++k) {
      const bool vector = random() % 20 != 0;
      auto flags = static_cast<std::uint8_t>(random() & 0x7F);
      if (!vector && random() % 3 == 0) flags |= 0x80;
      if (k == records - 1) flags |= 0x80;
      image.push_back(flags);
      image.push_back(static_cast<std::uint8_t>(random()));
      image.push_back(static_cast<std::uint8_t>(random()));
      image.push_back(static_cast<std::uint8_t>(vector ? random() % 4 : 4 + random() % 252));
    }
  }
  return image;
}

// Runs vexrip and vexpack --into (with the map rip.map) in the test's folder, and reads and
// writes its banks and images.
class RoundTripTest : public ToolTest {
 protected:
  g80::Bank read_bank_file(const std::string& name) {
    g80::Bank bank = g80::Bank::fresh();
    EXPECT_EQ(g80::read_bank(as_bytes(read_text(folder / name)), bank), g80::BankRead::loaded);
    return bank;
  }
  void write_bank(const std::string& name, const g80::Bank& bank) {
    fixture(name, as_bytes(g80::bank_text(bank)));
  }
  Bytes bytes_of(const std::string& name) { return as_bytes(read_text(folder / name)); }
  ToolResult rip(const std::vector<std::string>& arguments) { return run(VEXRIP, arguments); }
  ToolResult into(const std::string& image, const std::string& bank, const std::string& out,
                  std::vector<std::string> more = {}, const std::string& table = "") {
    std::vector<std::string> arguments{"--into", image, "--map", "rip.map"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.insert(arguments.end(), {bank, out});
    if (!table.empty()) arguments.push_back(table);
    return run(VEXPACK, arguments);
  }
};

}  // namespace round_trip
