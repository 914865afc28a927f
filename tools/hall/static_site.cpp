// Serving the site's files, each by its own type.
#include "tools/hall/static_site.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "tools/hall/answers.h"

namespace {

constexpr std::array<std::pair<const char*, const char*>, 12> contentTypes{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".json", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".txt", "text/plain; charset=utf-8"},
    {".vexa", "text/plain; charset=utf-8"},
}};

std::string Resolved(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string resolved = real;
  std::free(real);
  return resolved;
}

// The request's path as a file's path inside the site, or "" for a path
// that names none: "..", ".", an empty part or a backslash anywhere.
std::string SitePath(const std::string& requested) {
  if (requested.empty() || requested[0] != '/') return {};
  std::string path = requested;
  if (path == "/hall" || path == "/hall/") return "hall.html";
  if (path.back() == '/') path += "index.html";
  std::string relative;
  std::istringstream parts(path.substr(1));
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of(std::string("\\\0", 2)) != std::string::npos) {
      return {};
    }
    relative += (relative.empty() ? "" : "/") + part;
  }
  return relative;
}

// The file's precompressed twin and its encoding, where the browser takes
// one and the site has it. Only the program's wasm: the library compresses
// text as it goes out, and would compress a twin of text again.
std::pair<std::string, std::string> Twin(const std::string& file, const std::string& root,
                                         const httplib::Request& request) {
  if (ContentTypeOf(file) != "application/wasm") return {};
  const std::string taken = request.get_header_value("Accept-Encoding");
  for (const auto& [encoding, ending] : {std::pair{"br", ".br"}, std::pair{"gzip", ".gz"}}) {
    if (taken.find(encoding) == std::string::npos) continue;
    const std::string twin = Resolved(file + ending);
    struct stat facts {};
    if (!twin.empty() && twin.starts_with(root + "/") && stat(twin.c_str(), &facts) == 0 &&
        S_ISREG(facts.st_mode)) {
      return {twin, encoding};
    }
  }
  return {};
}

}  // namespace

std::string ContentTypeOf(const std::string& path) {
  for (const auto& [ending, type] : contentTypes) {
    if (path.ends_with(ending)) return type;
  }
  return "application/octet-stream";
}

StaticSite::StaticSite(const std::string& folder) : root_(Resolved(folder)) {}

void StaticSite::Answer(const httplib::Request& request, httplib::Response& response) const {
  const std::string relative = SitePath(request.path);
  const std::string file =
      relative.empty() || root_.empty() ? "" : Resolved(root_ + "/" + relative);
  struct stat facts {};
  // A link may stay inside the site, never lead out of it.
  if (file.empty() || !file.starts_with(root_ + "/") || stat(file.c_str(), &facts) != 0 ||
      !S_ISREG(facts.st_mode)) {
    return AnswerError(response, 404, "not found", "no such file: " + request.path);
  }
  const auto [twin, encoding] = Twin(file, root_, request);
  std::ifstream in(twin.empty() ? file : twin, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in) return AnswerError(response, 404, "not found", "cannot read " + request.path);
  response.status = 200;
  response.set_content(bytes.str(), ContentTypeOf(file).c_str());
  // The page's offline copy asks again each visit.
  response.set_header("Cache-Control", "no-cache");
  response.set_header("Vary", "Accept-Encoding");
  if (!encoding.empty()) response.set_header("Content-Encoding", encoding);
}
