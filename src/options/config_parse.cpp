// After a line that does not parse, the parse goes on from the line after
// it, and what parsed before it is kept: each part is parsed apart and the
// parts are joined, so no line is parsed more than a few times.
#include "options/config_parse.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "options/config_lines.h"

namespace {

// A table header's place: its keys, and whether each is an array of tables.
using TablePath = std::vector<std::pair<std::string, bool>>;

class LenientParser {
 public:
  LenientParser(std::string& fileText, const std::string& file, std::ostream& out);

  toml::table Parse();

 private:
  struct Part {
    std::optional<toml::table> table;
    std::size_t faultLine = 0;  // else the line the parser stopped at
    std::string fault;
  };

  std::string_view Text(std::size_t from, std::size_t to) const;
  Part ParseLines(std::size_t from, std::size_t to) const;
  void LeaveOut(std::size_t first, std::size_t last, std::string_view why);
  void Keep(toml::table part, std::size_t from, std::size_t to, bool atRoot);
  void Join(toml::table& into, toml::table& part, const std::string& prefix);
  toml::table* ContextTable();
  TablePath HeaderPath(std::size_t line) const;

  std::string& text;
  const std::string& path;
  std::ostream& warnings;
  std::vector<std::size_t> begins;  // of each line, and the text's end
  std::vector<std::string_view> lines;
  toml::table result;
  // The table that keys before the first header of a part belong to.
  TablePath context;
};

LenientParser::LenientParser(std::string& fileText, const std::string& file, std::ostream& out)
    : text(fileText), path(file), warnings(out) {
  for (std::size_t at = 0; at < text.size();) {
    begins.push_back(at);
    const std::size_t end = text.find('\n', at);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  begins.push_back(text.size());
  for (std::size_t line = 0; line + 1 < begins.size(); ++line) {
    std::string_view view = Text(line, line + 1);
    if (!view.empty() && view.back() == '\n') view.remove_suffix(1);
    const std::string fault = LineFault(view);
    if (!fault.empty()) {
      LeaveOut(line, line, fault);
      // Blanked where it stands, so every line keeps its number.
      text.replace(begins[line], view.size(), view.size(), ' ');
    }
    lines.push_back(view);
  }
}

std::string_view LenientParser::Text(std::size_t from, std::size_t to) const {
  return std::string_view(text).substr(begins[from], begins[to] - begins[from]);
}

// Lines [from, to), their nodes' sources naming `from` as their path, so
// that FileLine finds the file's line numbers.
LenientParser::Part LenientParser::ParseLines(std::size_t from, std::size_t to) const {
  toml::parse_result parsed = toml::parse(Text(from, to), std::to_string(from));
  if (parsed) return {std::move(parsed).table(), 0, {}};
  const std::size_t line = parsed.error().source().begin.line;
  const std::size_t stopped = from + (line > 0 ? line - 1 : 0);
  return {std::nullopt, std::min(stopped, to - 1), std::string(parsed.error().description())};
}

void LenientParser::LeaveOut(std::size_t first, std::size_t last, std::string_view why) {
  warnings << "vexa: " << path << ':' << last + 1 << ": " << OneLine(why);
  if (first == last) {
    warnings << "; the line is ignored\n";
  } else {
    warnings << "; lines " << first + 1 << " to " << last + 1 << " are ignored\n";
  }
}

TablePath LenientParser::HeaderPath(std::size_t line) const {
  TablePath found;
  const Part alone = ParseLines(line, line + 1);
  const toml::table* table = alone.table ? &*alone.table : nullptr;
  while (table != nullptr && table->size() == 1) {
    for (auto&& [key, node] : *table) {
      const toml::array* const list = node.as_array();
      found.emplace_back(std::string(key.str()), list != nullptr);
      table =
          list != nullptr ? (list->empty() ? nullptr : list->back().as_table()) : node.as_table();
    }
  }
  return found;
}

toml::table* LenientParser::ContextTable() {
  toml::table* table = &result;
  for (const auto& [key, isList] : context) {
    toml::node* const node = table->get(key);
    if (node == nullptr) return nullptr;
    toml::array* const list = isList ? node->as_array() : nullptr;
    table = isList ? (list == nullptr || list->empty() ? nullptr : list->back().as_table())
                   : node->as_table();
    if (table == nullptr) return nullptr;
  }
  return table;
}

// Tables given in two parts are joined, as a valid file's would be; any
// other key given twice keeps its first value.
void LenientParser::Join(toml::table& into, toml::table& part, const std::string& prefix) {
  for (auto&& [key, node] : part) {
    const std::string name = prefix + std::string(key.str());
    toml::node* const mine = into.get(key.str());
    if (mine == nullptr) {
      into.insert(key, std::move(node));
      continue;
    }
    toml::table* const old = mine->as_table();
    toml::table* const added = node.as_table();
    if (old != nullptr && added != nullptr && !old->is_inline() && !added->is_inline()) {
      Join(*old, *added, name + ".");
      continue;
    }
    warnings << "vexa: " << path << ':' << FileLine(key.source()) << ": " << OneLine(name)
             << ": given twice; ignored\n";
  }
}

// Lines [from, to), parsed as `part`; the headers among them set the context.
void LenientParser::Keep(toml::table part, std::size_t from, std::size_t to, bool atRoot) {
  const std::vector<LineStart> starts = LineStarts(lines, from, to);
  for (std::size_t line = from; line < to; ++line) {
    if (starts[line - from] == LineStart::header) context = HeaderPath(line);
  }
  if (atRoot && result.empty()) {
    result = std::move(part);
    return;
  }
  toml::table* const into = atRoot ? &result : ContextTable();
  std::string prefix;
  for (const auto& step : atRoot ? TablePath{} : context) prefix += step.first + ".";
  if (into != nullptr) Join(*into, part, prefix);
}

toml::table LenientParser::Parse() {
  for (std::size_t start = 0; start < lines.size();) {
    Part part = ParseLines(start, lines.size());
    std::size_t reach = part.table ? lines.size() : part.faultLine + 1;
    const std::vector<LineStart> starts = LineStarts(lines, start, reach);
    const auto kind = [&](std::size_t line) { return starts[line - start]; };
    const bool atRoot = context.empty() || kind(start) == LineStart::header;
    std::size_t firstHeader = start + 1;
    while (firstHeader < reach && kind(firstHeader) != LineStart::header) ++firstHeader;
    if (!atRoot && firstHeader < reach) {
      // Keys before the part's first header belong to the table above it.
      part = ParseLines(start, firstHeader);
      reach = part.table ? firstHeader : part.faultLine + 1;
    }
    if (part.table) {
      Keep(std::move(*part.table), start, reach, atRoot);
      start = reach;
      continue;
    }
    std::size_t bad = part.faultLine;
    std::size_t first = bad;
    for (;;) {
      // What came before the entry the fault is in is kept.
      while (first > start && kind(first) == LineStart::inside) --first;
      if (first == start) break;
      Part before = ParseLines(start, first);
      if (before.table) {
        Keep(std::move(*before.table), start, first, atRoot);
        break;
      }
      bad = first = before.faultLine;
      part.fault = std::move(before.fault);
    }
    LeaveOut(first, bad, part.fault);
    start = bad + 1;
  }
  return std::move(result);
}

}  // namespace

toml::table ParseLeniently(std::string text, const std::string& path, std::ostream& warnings) {
  return LenientParser(text, path, warnings).Parse();
}

std::string OneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code != 0x7f) {
      line += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", code);
    line += escaped;
  }
  return line;
}

std::size_t FileLine(const toml::source_region& where) {
  const std::size_t from = where.path ? std::stoul(*where.path) : 0;
  return from + where.begin.line;
}
