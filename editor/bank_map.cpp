// The map beside the bank, read with the ROM tools' own map reader, and the shapes' records
// packed against it as vexpack --into packs them (romtools/shape_repack.h), so that what the
// editor shows of a room and of a kept record is what --into will do.
#include "editor/bank_map.h"

#include <cerrno>
#include <cstring>

#include "editor/globals.h"
#include "files/whole_file.h"
#include "g80/shape_records.h"
#include "romtools/rom_map.h"
#include "romtools/shape_repack.h"

namespace vexdraw {

namespace {

constexpr std::size_t most_map_bytes = 1 << 20;  // as vexpack reads a map

struct BankMap {
  std::string name;  // empty: no map in use
  std::vector<romtools::MappedShape> shapes;
};

BankMap& in_use() {
  static BankMap map;
  return map;
}

const romtools::MappedShape* mapped(int s) {
  for (const romtools::MappedShape& shape : in_use().shapes)
    if (shape.shape == s) return &shape;
  return nullptr;
}

std::string read_named(const std::string& name) {
  forget_bank_map();
  const files::WholeFile file =
      files::read_whole(name.c_str(), most_map_bytes, files::Kinds::plain_only);
  const std::string not_used = "; the rooms of the ROM image are not shown.\n";
  if (!file.read()) {
    if (file.outcome == files::WholeFile::Outcome::not_opened && file.error == ENOENT) return "";
    return name + " cannot be read (" + std::strerror(file.error) + ")" + not_used;
  }
  std::vector<romtools::MappedShape> shapes;
  std::vector<romtools::FreeRange> free;
  const std::string why =
      file.longer ? "it is longer than any map" : romtools::read_map(file.bytes, shapes, free);
  if (!why.empty()) return name + " is not a shape map: " + why + not_used;
  in_use() = {name, std::move(shapes)};
  return "";
}

}  // namespace

std::string read_bank_map(const std::string& bank_file) {
  return read_named(romtools::map_name_beside(bank_file));
}

std::string reread_bank_map() {
  const std::string name = in_use().name;
  return name.empty() ? "" : read_named(name);
}

void forget_bank_map() { in_use() = {}; }

const std::string& bank_map_name() { return in_use().name; }

std::optional<ShapeRoom> shape_room(int s) {
  if (in_use().name.empty()) return std::nullopt;
  const int records = g80::shape_records(bank, s).count;
  const romtools::MappedShape* shape = mapped(s);
  return ShapeRoom{shape != nullptr, records, shape != nullptr ? shape->room : 0};
}

std::string room_text(int s) {
  const std::optional<ShapeRoom> room = shape_room(s);
  if (!room || (!room->mapped && room->records == 0)) return "";
  const std::string records =
      std::to_string(room->records) + (room->records == 1 ? " record" : " records");
  if (!room->mapped) return records + ", not in the map";
  const std::string text = std::to_string(room->records) + " of " + std::to_string(room->room) +
                           (room->room == 1 ? " record" : " records");
  return room->outgrown() ? text + ", outgrows its room" : text;
}

std::vector<std::optional<g80::Record>> kept_image_records(int s) {
  const g80::ShapeRecords written = g80::shape_records(bank, s);
  std::vector<std::optional<g80::Record>> kept(static_cast<std::size_t>(written.count));
  const romtools::MappedShape* shape = in_use().name.empty() ? nullptr : mapped(s);
  if (shape == nullptr) return kept;
  const romtools::Repacked packed = romtools::repack(*shape, bank);
  for (std::size_t k = 0; k < kept.size() && k < packed.records.size(); ++k)
    if (packed.kept[k] && packed.records[k] != written.records[k]) kept[k] = packed.records[k];
  return kept;
}

}  // namespace vexdraw
