// Parsing with libxml2, in two passes when the document declares entities: the first keeps
// entities as references and shows the document's entity declarations; only when none of them
// is external does the second pass expand them, after the first tree is freed. A well-formed
// document that declares no entity is taken from the first pass as it is. No external file is
// ever loaded: the loader refuses every request.
#include "svg/xml_source.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <string_view>

namespace vexsvg {

namespace {

xmlParserInputPtr refuse_external(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// libxml2 reports through this only when asked; our messages come from the last error.
void quiet(void*, xmlErrorPtr) {}

std::string place_of(const xmlError* error) {
  std::string message = error != nullptr && error->message != nullptr ? error->message : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  if (message.empty()) message = "not well-formed XML";
  if (error == nullptr || error->line <= 0) return "not XML: " + message;
  std::string place = "not XML: line " + std::to_string(error->line);
  if (error->int2 > 0) place += ", column " + std::to_string(error->int2);
  return place + ": " + message;
}

struct Pass {
  XmlSource source;
  bool well_formed = false;
};

struct ContextFree {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

Pass parse_pass(std::span<const std::uint8_t> bytes, int options) {
  std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
  if (!context) return {{nullptr, "out of memory"}};
  Pass pass;
  XmlSource& source = pass.source;
  source.document.reset(
      xmlCtxtReadMemory(context.get(), reinterpret_cast<const char*>(bytes.data()),
                        static_cast<int>(bytes.size()), nullptr, nullptr, options));
  pass.well_formed = source.document && context->wellFormed;
  if (!source.document || (!context->wellFormed && (options & XML_PARSE_RECOVER) == 0)) {
    source.document.reset();
    source.problem = place_of(xmlCtxtGetLastError(context.get()));
  }
  return pass;
}

// The line of the first declaration of entity `name` in the text, for the message.
int declaration_line(std::span<const std::uint8_t> bytes, const xmlChar* name) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::string_view entity = reinterpret_cast<const char*>(name);
  for (std::size_t at = text.find("<!ENTITY"); at != std::string_view::npos;
       at = text.find("<!ENTITY", at + 1)) {
    std::size_t i = at + 8;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '%'))
      ++i;
    if (text.substr(i, entity.size()) == entity)
      return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
  }
  return 0;
}

bool is_external(const xmlEntity* entity) {
  return entity->etype == XML_EXTERNAL_GENERAL_PARSED_ENTITY ||
         entity->etype == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY ||
         entity->etype == XML_EXTERNAL_PARAMETER_ENTITY;
}

}  // namespace

XmlSource parse_xml(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > INT_MAX) return {nullptr, "too large for the XML parser"};
  xmlSetExternalEntityLoader(refuse_external);
  xmlSetStructuredErrorFunc(nullptr, quiet);
  // No DTD is loaded, nothing fetched, no size limit lifted (XML_PARSE_HUGE stays off).
  constexpr int base_options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  // The first pass recovers from errors, so that an external entity is refused as such even
  // where the document uses it in a way XML forbids.
  Pass first = parse_pass(bytes, base_options | XML_PARSE_RECOVER);
  if (first.source.document == nullptr)
    return parse_pass(bytes, base_options | XML_PARSE_NOENT).source;
  bool entities = false;
  if (const xmlDtd* dtd = first.source.document->intSubset; dtd != nullptr) {
    for (const xmlNode* node = dtd->children; node != nullptr; node = node->next) {
      if (node->type != XML_ENTITY_DECL) continue;
      entities = true;
      const auto* entity = reinterpret_cast<const xmlEntity*>(node);
      if (!is_external(entity)) continue;
      std::string problem;
      if (const int line = declaration_line(bytes, entity->name); line > 0)
        problem = "line " + std::to_string(line) + ": ";
      problem += "the document declares the external entity '" +
                 std::string(reinterpret_cast<const char*>(entity->name)) +
                 "', which is never read";
      return {nullptr, problem};
    }
  }
  if (first.well_formed && !entities) return std::move(first.source);
  first.source.document.reset();
  return parse_pass(bytes, base_options | XML_PARSE_NOENT).source;
}

}  // namespace vexsvg
