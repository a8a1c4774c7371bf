// vexmap, the address PROM decoder: prints, for each 1 KiB block of the G-80's 64 KiB address
// space, the location of the address-decoding PROM that the block's address lines A15..A10
// select. A13 and A12 share one PROM input.
#include "romtools/vexmap.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "cli/console_program.h"
#include "cli/file_arguments.h"
#include "romtools/text_output.h"
#include "romtools/tool_end.h"

namespace vexmap {

namespace {

constexpr int blocks = 64;
constexpr std::uint16_t block_size = 0x400;

// Which PROM location bit each address line drives.
struct AddressLine {
  std::uint16_t line;
  std::uint16_t location_bit;
};

constexpr AddressLine prom_inputs[] = {
    {0x8000, 0x08},  // A15
    {0x4000, 0x04},  // A14
    {0x2000, 0x10},  // A13
    {0x1000, 0x10},  // A12
    {0x0800, 0x02},  // A11
    {0x0400, 0x01},  // A10
};

constexpr char usage[] =
    "Usage: vexmap\n"
    "Prints, for each 1 KiB block of the G-80's 64 KiB address space, the location of the\n"
    "address-decoding PROM that the block selects: a title line and 64 lines of the form\n"
    "  address= 0000-03FF prom location= 0000\n"
    "It reads no file and takes no argument.\n"
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n"
    "Exit status 0; 1 when an argument is given or the output fails, with a message on the\n"
    "error stream.\n";

constexpr cli::Program program("vexmap");

romtools::TextOutput out;

std::uint16_t prom_location(std::uint16_t block_start) {
  std::uint16_t location = 0;
  for (const AddressLine& input : prom_inputs)
    if ((block_start & input.line) != 0) location |= input.location_bit;
  return location;
}

void print_block(std::uint16_t start) {
  char line[64];
  const int length =
      std::snprintf(line, sizeof line, "address= %.4X-%.4X prom location= %.4x\n", unsigned{start},
                    unsigned(start + block_size - 1), unsigned{prom_location(start)});
  out.put({line, static_cast<std::size_t>(length)});
}

}  // namespace

int run(int argc, char** argv) {
  cli::FileArguments arguments;
  if (const std::optional<int> ended =
          cli::read_file_arguments(program, usage, argc, argv, arguments))
    return *ended;
  if (!arguments.names.empty())
    return program.refuse_usage("takes no argument (%s)", arguments.names[0]);
  out.put("G-80 Address PROM decoder\n");
  std::uint16_t start = 0;
  for (int block = 0; block < blocks; ++block, start += block_size) print_block(start);
  return romtools::end_output(out);
}

}  // namespace vexmap
