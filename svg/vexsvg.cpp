// vexsvg, the SVG converter: reads an SVG file (at most 16 MiB) with libxml2, gathers what it
// draws, maps it onto the editor's drawing box and writes it as one shape (or one per top-level
// group) of a new bank, or of a copy of a given bank, by the saving rule. With --sheet it reads
// back the shapes that vexsheet stores in its sheets of a bank.
#include "svg/vexsvg.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/input_file.h"
#include "files/same_file.h"
#include "files/save.h"
#include "files/whole_file.h"
#include "g80/animation_file.h"
#include "g80/bank_file.h"
#include "g80/bank_text.h"
#include "svg/drawing_shape.h"
#include "svg/shape_fit.h"
#include "svg/sheet_shapes.h"
#include "svg/svg_reader.h"
#include "svg/xml_source.h"

namespace vexsvg {

namespace {

using cli::status_failed;
using cli::status_normal;

// This is 16 * 2^20 = 16,777,216 bytes. The refusal message in read_input spells the limit out as
// 16 MiB, so the two must change together.
constexpr std::size_t most_svg_bytes = 16 << 20;

constexpr char usage[] =
    "Usage: vexsvg [OPTIONS] IN.svg OUT.g80\n"
    "       vexsvg --outline [--tolerance T] IN.svg\n"
    "Converts the SVG drawing IN.svg into shape N of a new shape bank OUT.g80, or of a copy of\n"
    "the bank given with --into (its other shapes kept). What is drawn: line, polyline,\n"
    "polygon, rect, circle, ellipse and path elements, in groups, nested svg elements and use\n"
    "references, with their transforms, view boxes and styles (presentation attributes, style\n"
    "attributes and a style element's type, class and id rules). Text and images are skipped.\n"
    "Each subpath becomes a move to its first point and lines to the others, in the editor\n"
    "colour (1 to 15) nearest the element's stroke, or its fill when it has no stroke. Curves\n"
    "are flattened, points rounded to whole pixels, vectors of 255 pixels or more split. A\n"
    "shape that would hold more than 100 points is simplified until it fits; one whose\n"
    "simplification then strays from the outline by more than a tenth of the diagonal of its\n"
    "box (and more than a pixel) is refused as too complex for one shape.\n"
    "Options:\n"
    "  --into BANK.g80  write into a copy of this bank instead of a fresh one; its animation\n"
    "                   file BANK.g80.anim, when it has one, is copied to OUT.g80.anim\n"
    "  --at N           the shape to write, 0 to 77; 0 by default\n"
    "  --each-group     each element child of the root (a group, an Inkscape layer) that\n"
    "                   draws something becomes its own shape, from shape N on\n"
    "  --fit            fit what is drawn into the drawing box around the start point\n"
    "                   (224, 232), keeping its proportions; the default\n"
    "  --scale S        the root's user units (its viewBox units) times S instead, its origin\n"
    "                   on the start point\n"
    "  --tolerance PX   how far flattened curves may stray, in editor pixels; 0.5 by default\n"
    "  --any-error      write a simplified shape however far it strays from the outline\n"
    "  --sheet          read back the shapes stored in a sheet that vexsheet drew of a bank,\n"
    "                   into the same shape numbers\n"
    "  --outline        print the outline in the root's user units (curves flattened to the\n"
    "                   tolerance, in user units) instead of writing a bank\n"
    "  -h, --help       print this text\n"
    "  --version        print the version\n"
    "Prints for each shape written its points, moves, colours and largest error in pixels.\n"
    "Problems inside the SVG are warnings on the error stream, naming the line; the drawing is\n"
    "converted as a browser shows it. Exit status 0 on success; 1 on any failure, with a message\n"
    "on the error stream and no output written.\n";

constexpr cli::Program program("vexsvg");

// The option lambdas below capture nothing, so they hand their results on through these variables.
// run() puts them back to their defaults before it reads the command line. into_name stays null
// when --into is not given, and it keeps the argument's pointer, not a copy, so the argument text
// must outlive the conversion.
const char* into_name;
int first_shape;
bool each_group, sheet_mode, outline_mode;
Placing placing;

// The whole text must be one finite number. from_chars ignores the locale and takes no leading
// space or plus sign; the end check refuses "0.5px", and isfinite refuses "inf" and "nan", which
// from_chars accepts. A refused text may still have changed value ("2px" leaves 2), so a caller
// must not use value after false.
bool read_number(const char* text, double& value) {
  const std::string_view view = text;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  return error == std::errc{} && end == view.data() + view.size() && std::isfinite(value);
}

constexpr cli::ValueOption options[] = {
    {"--into",
     [](const char* value) {
       into_name = value;
       return true;
     },
     "--into needs a bank"},
    {"--at",
     [](const char* value) {
       // The number goes straight into first_shape, even when it is then refused: "78" is stored
       // before the range check returns false. Text after the digits, as in "5x", is refused too.
       const std::string_view view = value;
       const auto [end, error] =
           std::from_chars(view.data(), view.data() + view.size(), first_shape);
       return error == std::errc{} && end == view.data() + view.size() && first_shape >= 0 &&
              first_shape < g80::shape_count;
     },
     "--at needs a shape number from 0 to 77, not '%s'"},
    {"--scale",
     [](const char* value) {
       // --scale and --fit write the same flag, so when both are given the one handled last
       // decides.
       placing.fit = false;
       return read_number(value, placing.scale) && placing.scale > 0;
     },
     "--scale needs a number above 0, not '%s'"},
    {"--tolerance",
     [](const char* value) {
       // Both bounds are allowed: "0.01" parses to the same double as the literal. Above zero, the
       // tolerance can never ask for endlessly fine flattening. With --outline the same number is
       // taken in user units instead of pixels.
       return read_number(value, placing.tolerance) && placing.tolerance >= 0.01 &&
              placing.tolerance <= 100;
     },
     "--tolerance needs a number of pixels from 0.01 to 100, not '%s'"}};

constexpr cli::FlagOption flags[] = {{"--each-group", [] { each_group = true; }},
                                     {"--fit", [] { placing.fit = true; }},
                                     {"--any-error", [] { placing.any_error = true; }},
                                     {"--sheet", [] { sheet_mode = true; }},
                                     {"--outline", [] { outline_mode = true; }}};

// Both are set by run() from the command line. Past the check there, out_name is null in outline
// mode and only then.
const char* in_name;
const char* out_name;

bool read_input(files::WholeFile& input) {
  return cli::read_input(program, in_name, most_svg_bytes, input,
                         "%s: larger than 16 MiB, more than an SVG drawing for a shape needs; "
                         "nothing converted");
}

// Needs out_name to be set. convert() calls it before reading anything, because saving onto the
// SVG file or the --into bank would destroy the source that the user meant to keep.
bool names_distinct() {
  const struct {
    const char* other;
    const char* role;
  } others[] = {{in_name, "SVG file"}, {into_name, "bank given with --into"}};
  for (const auto& other : others) {
    if (other.other == nullptr || !files::same_file(out_name, other.other)) continue;
    program.fail("the output %s and the %s %s are the same file; nothing was written", out_name,
                 other.role, other.other);
    return false;
  }
  return true;
}

// The figures of each shape: all of them, or those of each top-level element in turn.
std::vector<std::vector<std::size_t>> shape_groups(const std::vector<Figure>& figures) {
  // The groups hold indexes into figures, not copies. With --each-group a new group opens whenever
  // the layer differs from the previous figure's, so figures of one layer have to be adjacent.
  // Layers 0, 0, 2, 2, 3 give {0, 1}, {2, 3}, {4}: element 1 drew nothing and uses up no shape
  // number. Without the option everything lands in the one group opened for the first figure.
  std::vector<std::vector<std::size_t>> groups;
  int layer = -1;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (groups.empty() || (each_group && figures[i].layer != layer)) groups.emplace_back();
    layer = figures[i].layer;
    groups.back().push_back(i);
  }
  return groups;
}

// The number as printf's "%.4f" writes it (std::to_chars gives the same digits, faster for the
// long ones of huge coordinates).
void append_fixed(std::string& out, double value) {
  // The longest result is a sign, the 309 digits of the largest double, a point and 4 decimals,
  // 315 characters in all, so to_chars cannot run out of room and its error is not checked.
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4).ptr;
  out.append(text, end);
}

// The outline is flattened whole before anything is printed, so that one past the bound on
// flattened points is refused with no output.
int print_outline(const std::vector<Figure>& figures) {
  // The subpaths share one vector, one after the other. Subpaths of 4 and 3 points give ends 4 and
  // 7, so the second one is points 4 to 6.
  std::vector<Vec> points;
  std::vector<std::size_t> ends;  // where each subpath's points end
  for (const Figure& figure : figures)
    for (const Subpath& subpath : figure.outline) {
      if (!flatten_into(points, subpath, placing.tolerance, most_flattened_points))
        return program.fail(
            "%s: the curves flatten to more than two million points at this tolerance; nothing "
            "printed",
            in_name);
      ends.push_back(points.size());
    }
  std::size_t subpath = 0, from = 0;
  for (const Figure& figure : figures) {
    std::printf("colour #%02x%02x%02x\n", figure.colour.red, figure.colour.green,
                figure.colour.blue);
    // subpath counts on across figures, while k only counts within one, so this loop must visit
    // the subpaths in the same order as the flattening loop above. The step moves from to the end
    // of the subpath just printed, then advances subpath.
    for (std::size_t k = 0; k < figure.outline.size(); ++k, from = ends[subpath++]) {
      std::string line;
      for (std::size_t i = from; i < ends[subpath]; ++i) {
        line += i == from ? "M " : " L ";
        append_fixed(line, points[i].x);
        line += ' ';
        append_fixed(line, points[i].y);
      }
      line += '\n';
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
  }
  return program.end_stdout();
}

void report(int shape, const MadeShape& made) {
  for (const std::string& line : report_lines(shape, made)) std::printf("%s\n", line.c_str());
}

// What a failure after the save keeps: the bank, written whole.
std::string bank_written() { return "the bank " + std::string(out_name) + " was written"; }

// The animation file of the bank given with --into, carried as it is (its lines that cannot be
// read included) to the bank written; none when that bank has none.
std::optional<std::vector<std::uint8_t>> carried_animations;

// Reads the animation file beside the --into bank, if it has one. False after the message when
// it is there but cannot be read.
bool read_carried_animations() {
  carried_animations.reset();
  if (into_name == nullptr) return true;
  const std::string name = g80::animation_file_name(into_name);
  files::WholeFile file =
      files::read_whole(name.c_str(), g80::most_animation_bytes, files::Kinds::plain_only);
  if (file.outcome == files::WholeFile::Outcome::not_opened && file.error == ENOENT) return true;
  if (!file.read())
    return program.fail("%s: %s; nothing was written", name.c_str(), std::strerror(file.error)),
           false;
  if (file.longer)
    return program.fail("%s: larger than 4 MiB, more than any animation file; nothing was written",
                        name.c_str()),
           false;
  carried_animations = std::move(file.bytes);
  return true;
}

// The carried animations beside the bank written, after it.
int save_carried_animations() {
  if (!carried_animations) return status_normal;
  struct stat info {};
  if (stat(out_name, &info) == 0 && !S_ISREG(info.st_mode)) {
    std::fprintf(stderr,
                 "vexsvg: warning: %s is not a file, so the animations of %s cannot go beside "
                 "it\n",
                 out_name, into_name);
    return status_normal;
  }
  const std::string name = g80::animation_file_name(out_name);
  const files::SaveResult saved =
      files::save(name, *carried_animations, files::Specials::write_through);
  if (saved.saved()) return status_normal;
  if (saved.outcome == files::SaveResult::Outcome::not_opened)
    return program.fail("cannot write %s: %s; %s", name.c_str(), std::strerror(saved.error),
                        bank_written().c_str());
  return program.fail("writing %s failed (%s); %s; %s", name.c_str(), std::strerror(saved.error),
                      files::what_is_kept(saved).c_str(), bank_written().c_str());
}

int save_bank(const g80::Bank& bank) {
  const files::SaveResult saved =
      files::save(out_name, g80::bank_text(bank), files::Specials::write_through);
  switch (saved.outcome) {
    case files::SaveResult::Outcome::saved:
      return save_carried_animations();
    case files::SaveResult::Outcome::not_opened:
      return program.fail("cannot write %s: %s", out_name, std::strerror(saved.error));
    case files::SaveResult::Outcome::not_written:
      break;
  }
  return program.fail("writing %s failed (%s); %s", out_name, std::strerror(saved.error),
                      files::what_is_kept(saved).c_str());
}

bool starting_bank(g80::Bank& bank) {
  if (into_name == nullptr) {
    bank = g80::Bank::fresh();
    return true;
  }
  const std::string why = g80::read_fresh_bank(into_name, bank);
  if (!why.empty()) program.fail("%s", why.c_str());
  return why.empty() && read_carried_animations();
}

// A stored shape goes to its own number, so --at, --each-group and the placing options play no
// part here. Shapes that the sheet does not store stay as the starting bank has them.
int convert_sheet(xmlDoc* document) {
  const SheetShapes sheet = read_sheet_shapes(document, in_name);
  if (!sheet.failure.empty()) return program.fail("%s", sheet.failure.c_str());
  g80::Bank bank;
  if (!starting_bank(bank)) return status_failed;
  int stored = 0;
  for (int s = 0; s < g80::shape_count; ++s) {
    if (!sheet.stored[s]) continue;
    ++stored;
    bank.reset_shape(s);
    bank.counts[s] = sheet.bank.counts[s];
    for (int k = 0; k < sheet.bank.counts[s]; ++k)
      for (int i = 0; i < 3; ++i) bank.points[s][k][i] = sheet.bank.points[s][k][i];
  }
  // Saving comes before printing, so the count is never reported for a bank that was not written.
  // If standard output then fails, the message can still say that the bank exists.
  if (save_bank(bank) != status_normal) return status_failed;
  std::printf("%d shapes read back from the sheet %s\n", stored, in_name);
  return program.end_stdout(bank_written().c_str());
}

// The document is freed once read: what is drawn is all that the rest needs.
int convert_drawing(Document document) {
  const SvgRead read = read_svg(document.get(), in_name);
  document.reset();
  for (const std::string& warning : read.warnings)
    std::fprintf(stderr, "vexsvg: warning: %s\n", warning.c_str());
  if (!read.failure.empty()) return program.fail("%s", read.failure.c_str());
  if (read.figures.empty())
    return program.fail(
        "%s: draws nothing (no visible stroke or fill of a line, polyline, "
        "polygon, rect, circle, ellipse or path); nothing converted",
        in_name);
  if (outline_mode) return print_outline(read.figures);
  const std::vector<std::vector<std::size_t>> groups = shape_groups(read.figures);
  if (first_shape + static_cast<int>(groups.size()) > g80::shape_count)
    return program.fail("%s: %zu groups from shape %d on need shapes past 77; nothing converted",
                        in_name, groups.size(), first_shape);
  const Shapes made = make_shapes(read.figures, groups, placing);
  if (!made.failure.empty())
    return program.fail("%s: %s%s", in_name, made.failure.c_str(),
                        made.too_coarse ? " (--any-error converts it anyway)" : "");
  g80::Bank bank;
  if (!starting_bank(bank)) return status_failed;
  for (std::size_t i = 0; i < made.shapes.size(); ++i) {
    const int s = first_shape + static_cast<int>(i);
    bank.reset_shape(s);
    const auto& points = made.shapes[i].points;
    bank.counts[s] = static_cast<std::int16_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
      for (int c = 0; c < 3; ++c) bank.points[s][k][c] = points[k][c];
  }
  if (save_bank(bank) != status_normal) return status_failed;
  for (std::size_t i = 0; i < made.shapes.size(); ++i)
    report(first_shape + static_cast<int>(i), made.shapes[i]);
  return program.end_stdout(bank_written().c_str());
}

int convert() {
  if (out_name != nullptr && !names_distinct()) return status_failed;
  files::WholeFile input;
  if (!read_input(input)) return status_failed;
  XmlSource xml = parse_xml(input.bytes);
  // Frees up to 16 MiB before the conversion starts. This relies on the parsed document keeping no
  // pointer into the bytes.
  input = files::WholeFile{};
  if (!xml.document) return program.fail("%s: %s; nothing converted", in_name, xml.problem.c_str());
  // convert_sheet only borrows the document, which xml goes on owning; convert_drawing takes it
  // over so that it can free it early.
  return sheet_mode ? convert_sheet(xml.document.get()) : convert_drawing(std::move(xml.document));
}

}  // namespace

int run(int argc, char** argv) {
  into_name = nullptr;
  first_shape = 0;
  each_group = sheet_mode = outline_mode = false;
  placing = Placing{};
  if (const std::optional<int> ended =
          cli::read_command_line(program, usage, argc, argv, options, {&in_name, &out_name}, 1,
                                 "an SVG file and an output bank are needed", flags))
    return *ended;
  if (outline_mode == (out_name != nullptr))
    return program.fail(outline_mode ? "--outline prints the outline and writes no bank"
                                     : "an SVG file and an output bank are needed\nTry 'vexsvg "
                                       "--help'.");
  try {
    return convert();
  } catch (const std::bad_alloc&) {
    return program.fail("out of memory converting %s", in_name);
  }
}

}  // namespace vexsvg
