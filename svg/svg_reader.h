// The SVG reader: walks a parsed document and gathers every outline that it draws, in the root
// element's user space (its view box coordinates where it has one), with the colour that draws
// it. Errors inside the document follow SVG's rules (drawn up to the error, the default for a
// bad value, undrawn elements skipped), each with a warning that names the place.
#pragma once
#include <libxml/tree.h>

#include <string>
#include <vector>

#include "svg/colour_names.h"
#include "svg/geometry.h"

namespace vexsvg {

struct Figure {
  Outline outline;  // root user space
  Rgb colour;       // the stroke's, or the fill's for an element that is only filled
  int layer;        // which element child of the root it lies in, counted from 0
};

struct SvgRead {
  std::vector<Figure> figures;
  std::vector<std::string> warnings;  // "FILE:LINE: what"
  std::string failure;  // when not empty, the document is refused: "FILE: why" or "FILE:LINE: why"
};

// `file` names the document in warnings and failures.
SvgRead read_svg(xmlDoc* document, const std::string& file);

// Whether `node` is an element of the SVG namespace with the given name (the reader also takes
// a document whose elements have no namespace at all).
bool is_svg_element(const xmlNode* node, const char* name);

}  // namespace vexsvg
