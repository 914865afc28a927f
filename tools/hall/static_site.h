// The site's files at /: the game's page, and the hall's page at /hall/.
// Never a file outside the site's folder, by a ".." or by a link.
#pragma once

#include <httplib.h>

#include <string>

class StaticSite {
 public:
  explicit StaticSite(const std::string& folder);
  void Answer(const httplib::Request& request, httplib::Response& response) const;

 private:
  std::string root_;  // the folder, its links resolved
};

// The Content-Type of a file by its name's ending.
std::string ContentTypeOf(const std::string& path);
