// The attributes of a node as text, and the report of a read.
#include "svg/svg_nodes.h"

#include <cstring>

namespace vexsvg {

std::optional<std::string> attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr && std::strcmp(name, "href") == 0)
    value = xmlGetNsProp(node, reinterpret_cast<const xmlChar*>("href"),
                         reinterpret_cast<const xmlChar*>(xlink_namespace));
  if (value == nullptr) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

void Report::warn(const xmlNode* node, const std::string& what) {
  if (quiet == 0)
    out.warnings.push_back(file_ + ":" + std::to_string(xmlGetLineNo(node)) + ": " + what);
}

void Report::fail(const xmlNode* node, const std::string& why) {
  out.failure = file_ + ":" + std::to_string(xmlGetLineNo(node)) + ": " + why;
  throw Failed{};
}

}  // namespace vexsvg
