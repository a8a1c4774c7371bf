// The sheet as SVG text: per cell a group with its frame, labels, start dot, one line per step
// (moves dashed) and a ring on each suspicious record. Elements carry their kind in a data-kind
// attribute; renderers that give class attributes a meaning of their own are left alone. A sheet
// of a bank also carries every shape exactly as stored, in a hidden group that renderers skip
// and vexsvg --sheet reads back.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>

#include "g80/record.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_writers.h"

namespace vexsheet {

namespace {

// Appends the formatted text to the sheet. Its lines fit in `line`, but for a long title, which
// takes a second pass.
__attribute__((format(printf, 2, 3))) void add(std::string& svg, const char* format, ...) {
  std::va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  char line[256];
  const int length = std::vsnprintf(line, sizeof line, format, args);
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof line) {
    svg.append(line, static_cast<std::size_t>(length));
  } else if (length > 0) {
    const std::size_t at = svg.size();
    svg.resize(at + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(&svg[at], static_cast<std::size_t>(length) + 1, format, again);
    svg.resize(at + static_cast<std::size_t>(length));
  }
  va_end(again);
  va_end(args);
}

struct Entity {
  char character;
  const char* text;
};
constexpr Entity entities[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const Entity* e = std::find_if(std::begin(entities), std::end(entities),
                                   [c](const Entity& entity) { return entity.character == c; });
    if (e == std::end(entities))
      out += c;
    else
      out += e->text;
  }
  return out;
}

std::string colour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

void text_line(std::string& svg, const char* kind, double x, double top, Rgb c,
               const std::string& text) {
  add(svg, "<text data-kind=\"%s\" x=\"%.0f\" y=\"%.0f\" fill=\"%s\">%s</text>\n", kind, x,
      top + text_height, colour(c).c_str(), escaped(text).c_str());
}

void step_line(std::string& svg, const Placement& p, const Step& s) {
  add(svg, "<line data-kind=\"%s\" x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" ",
      s.beam ? "beam" : "move", p.x(s.x0), p.y(s.y0), p.x(s.x1), p.y(s.y1));
  if (s.beam)
    add(svg, "stroke=\"%s\" stroke-width=\"1.5\" stroke-linecap=\"round\"/>\n",
        colour(colour_sheet ? g80::hardware_rgb(s.colour) : look().ink).c_str());
  else
    add(svg, "stroke=\"%s\" stroke-width=\"1\" stroke-dasharray=\"%d %d\"/>\n",
        colour(look().move_ink).c_str(), dash_on, dash_off);
}

void cell_group(std::string& svg, int index) {
  const Cell& cell = cells[index];
  const Placement p = place(index);
  add(svg, "<g id=\"cell-%d\">\n", index);
  add(svg,
      "<rect data-kind=\"frame\" x=\"%d.5\" y=\"%d.5\" width=\"%d\" height=\"%d\" "
      "fill=\"none\" stroke=\"%s\"/>\n",
      p.left, p.top, cell_width - 1, cell_height - 1, colour(look().frame_ink).c_str());
  text_line(svg, "label", p.left + label_x, p.top + label_y, look().ink, cell.label);
  text_line(svg, "count", p.left + label_x, p.top + count_y, look().ink, count_text(cell));
  if (!cell.marks.empty())
    text_line(svg, "warning", p.left + cell_width - label_x - 8.0 * warning_text(cell).size(),
              p.top + count_y, warning_ink, warning_text(cell));
  add(svg, "<circle data-kind=\"start\" cx=\"%.2f\" cy=\"%.2f\" r=\"2.5\" fill=\"%s\"/>\n",
      p.x(cell.start.x), p.y(cell.start.y), colour(start_ink).c_str());
  // Moves first, so that a line over the same pixels shows whole.
  for (const bool beam : {false, true})
    for (const Step& s : cell.steps)
      if (s.beam == beam) step_line(svg, p, s);
  for (const Point& m : cell.marks)
    add(svg,
        "<circle data-kind=\"mark\" cx=\"%.2f\" cy=\"%.2f\" r=\"%d\" fill=\"none\" "
        "stroke=\"%s\" stroke-width=\"1.5\"/>\n",
        p.x(m.x), p.y(m.y), mark_radius, colour(warning_ink).c_str());
  add(svg, "</g>\n");
}

// After the title: "colours: " and each colour's name drawn in that colour.
void legend_line(std::string& svg, const std::string& title) {
  double x = label_x + 8.0 * (title.size() + 2);
  text_line(svg, "legend", x, label_y, look().ink, legend_start);
  x += 8.0 * (sizeof legend_start - 1);
  bool first = true;
  for (const LegendEntry& entry : legend()) {
    const std::string name = (first ? "" : ", ") + entry.name;
    text_line(svg, "legend", x, label_y, g80::hardware_rgb(entry.code), name);
    x += 8.0 * name.size();
    first = false;
  }
}

// Every shape of the bank, cells or not: one path each in editor pixels, point 0 and every move
// point starting a subpath (M), every line point an L, and the colour of every point in order.
void stored_shapes(std::string& svg, const g80::Bank& bank) {
  add(svg, "<g id=\"stored-shapes\" display=\"none\" data-vex-shapes=\"%d\">\n", g80::shape_count);
  for (int s = 0; s < g80::shape_count; ++s) {
    std::string d, colours;
    std::string ink = "none";  // the first line's colour, as the cells show it
    for (int k = 0; k < bank.counts[s]; ++k) {
      const std::int16_t* p = bank.points[s][k];
      const bool move = k == 0 || p[2] == 0;
      d += (k == 0 ? "" : " ") + std::string(move ? "M" : "L") + std::to_string(p[0]) + " " +
           std::to_string(p[1]);
      colours += (k == 0 ? "" : " ") + std::to_string(p[2]);
      if (!move && ink == "none") ink = colour(g80::hardware_rgb(g80::colour_code_of(p[2])));
    }
    svg += "<path data-shape=\"" + std::to_string(s) + "\" data-colours=\"" + colours + "\" d=\"" +
           d + "\" fill=\"none\" stroke=\"" + ink + "\"/>\n";
  }
  add(svg, "</g>\n");
}

}  // namespace

std::string svg_sheet(const std::string& title, const g80::Bank* bank) {
  std::string svg;
  const int width = sheet_width(title_line(title)), height = sheet_height();
  add(svg, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  add(svg,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
      "viewBox=\"0 0 %d %d\" font-family=\"monospace\" font-size=\"10\">\n",
      width, height, width, height);
  add(svg, "<title>%s</title>\n", escaped(title).c_str());
  add(svg, "<rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", width, height,
      colour(look().paper).c_str());
  text_line(svg, "title", label_x, label_y, look().ink, title);
  if (colour_sheet) legend_line(svg, title);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) cell_group(svg, i);
  if (bank != nullptr) stored_shapes(svg, *bank);
  add(svg, "</svg>\n");
  return svg;
}

}  // namespace vexsheet
