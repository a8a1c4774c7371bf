// The SVG file as an XML document, parsed by libxml2 from memory without touching the network or
// any other file: internal entities are expanded; a document that declares an external entity
// is refused before anything is expanded, and libxml2's limits on entity expansion stay on.
#pragma once
#include <libxml/tree.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vexsvg {

struct DocumentFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

struct XmlSource {
  Document document;    // null when refused
  std::string problem;  // why, naming the place ("not XML: line 3, column 7: ...")
};

XmlSource parse_xml(std::span<const std::uint8_t> bytes);

}  // namespace vexsvg
