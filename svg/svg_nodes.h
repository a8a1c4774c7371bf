// What the SVG reader and its style cascade share about the document's nodes: the namespaces,
// the kinds of element, names and attributes as text, and the report of a read, whose warnings
// and failure name the file and the node's line.
#pragma once
#include <libxml/tree.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "svg/svg_reader.h"

namespace vexsvg {

inline constexpr char svg_namespace[] = "http://www.w3.org/2000/svg";
inline constexpr char xlink_namespace[] = "http://www.w3.org/1999/xlink";

// The elements that draw nothing themselves, and are passed over without a word.
inline constexpr const char* silent_elements[] = {"defs",
                                                  "symbol",
                                                  "clipPath",
                                                  "mask",
                                                  "marker",
                                                  "pattern",
                                                  "linearGradient",
                                                  "radialGradient",
                                                  "filter",
                                                  "title",
                                                  "desc",
                                                  "metadata",
                                                  "style",
                                                  "script",
                                                  "stop",
                                                  "animate",
                                                  "animateMotion",
                                                  "animateTransform",
                                                  "set",
                                                  "view",
                                                  "cursor",
                                                  "mpath"};
// The elements that draw an outline of their own.
inline constexpr const char* shape_elements[] = {"path",   "line",    "polyline", "polygon",
                                                 "circle", "ellipse", "rect"};
// The elements that draw what we do not: skipped with a warning.
inline constexpr const char* undrawn_elements[] = {"text",  "image",  "foreignObject", "video",
                                                   "audio", "iframe", "canvas"};

// Elements nested deeper than this are refused when drawn, and not looked into for a colour.
inline constexpr int deepest_nesting = 256;

inline std::string_view text_of(const xmlChar* text) {
  return text == nullptr ? std::string_view{} : reinterpret_cast<const char*>(text);
}

inline bool in_list(const xmlNode* node, std::span<const char* const> names) {
  for (const char* name : names)
    if (text_of(node->name) == name) return true;
  return false;
}

// "<name>", for the warnings.
inline std::string tag(const xmlNode* node) { return "<" + std::string(text_of(node->name)) + ">"; }

// Attribute values. Only attributes without a namespace, but for href (also xlink:href).
std::optional<std::string> attribute(const xmlNode* node, const char* name);

struct Failed {};  // the walk stops: the reason is in SvgRead::failure

// The warnings and the failure of one read, each as "FILE:LINE: what".
class Report {
 public:
  Report(SvgRead& out, const std::string& file) : out(out), file_(file) {}

  // Not while `quiet`.
  void warn(const xmlNode* node, const std::string& what);
  // The failure, and the walk stopped by throwing Failed.
  [[noreturn]] void fail(const xmlNode* node, const std::string& why);

  SvgRead& out;
  int quiet = 0;  // above 0 while styles are cascaded whose warnings are given elsewhere

 private:
  const std::string& file_;
};

}  // namespace vexsvg
