// The window's place kept between runs: a few lines of text, read with
// limits and replaced whole.
#include "options/window_state.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <sstream>

#include "host/files.h"
#include "machine/graphics.h"
#include "options/small_file.h"
#include "options/xdg_directories.h"

namespace {

// The first line must match this byte for byte, so changing it makes every place kept earlier
// unreadable.
constexpr std::string_view heading = "vexa window 1";
// Ample: with every number at its longest within the limits below, WindowPlaceText writes 70
// bytes.
constexpr std::size_t longestText = 200;
// Past any desktop there is: a number beyond these is damage.
constexpr int farthest = 1 << 16;
constexpr int largestSide = 1 << 15;

// The next line, which must be "NAME VALUE" with VALUE in [least, most].
bool TakeNumber(std::string_view& text, std::string_view name, int least, int most, int& value) {
  const std::size_t end = text.find('\n');
  // The last line needs its newline too, so a text cut short in its last line is refused.
  if (end == std::string_view::npos) return false;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  // The length is tested first: it keeps line[name.size()] inside the line and leaves at least one
  // character for the number.
  if (line.size() <= name.size() + 1 || line.substr(0, name.size()) != name ||
      line[name.size()] != ' ') {
    return false;
  }
  const char* const first = line.data() + name.size() + 1;
  const char* const last = line.data() + line.size();
  const auto [stop, error] = std::from_chars(first, last, value);
  // The number must fill the rest of the line, so "width 800px" fails at the p. The value may have
  // been written even when the answer is false.
  return error == std::errc{} && stop == last && value >= least && value <= most;
}

}  // namespace

std::string WindowStateFile(const char* xdgStateHome, const char* home) {
  const std::string base = XdgDirectory(xdgStateHome, home, ".local/state");
  return base.empty() ? base : base + "/vexa/window";
}

// Names and order must stay those WindowPlaceOfText asks for. Nothing is checked against its
// limits here: a width of 100000 is written as it is, then refused when read back.
std::string WindowPlaceText(const WindowPlace& place) {
  std::ostringstream text;
  text << heading << "\nx " << place.x << "\ny " << place.y << "\nwidth " << place.width
       << "\nheight " << place.height << "\nfullscreen " << (place.fullscreen ? 1 : 0) << "\n";
  return text.str();
}

std::optional<WindowPlace> WindowPlaceOfText(std::string_view text) {
  if (text.size() > longestText ||
      text.substr(0, heading.size() + 1) != std::string(heading) + "\n") {
    return std::nullopt;
  }
  text.remove_prefix(heading.size() + 1);
  WindowPlace place;
  int fullscreen = 0;
  // Each call takes one line off the front of text, so the order of the calls is the order of the
  // lines. The first failure ends the chain, and anything left after the fullscreen line refuses
  // the whole text.
  if (!TakeNumber(text, "x", -farthest, farthest, place.x) ||
      !TakeNumber(text, "y", -farthest, farthest, place.y) ||
      !TakeNumber(text, "width", screenWidth, largestSide, place.width) ||
      !TakeNumber(text, "height", screenHeight, largestSide, place.height) ||
      !TakeNumber(text, "fullscreen", 0, 1, fullscreen) || !text.empty()) {
    return std::nullopt;
  }
  place.fullscreen = fullscreen == 1;
  return place;
}

std::optional<WindowPlace> ReadWindowPlace(const std::string& file) {
  const std::optional<std::string> text = ReadSmallFile(file, longestText);
  if (!text) return std::nullopt;
  return WindowPlaceOfText(*text);
}

int WriteWindowPlace(const std::string& file, const WindowPlace& place) {
  std::ostringstream ignored;
  // The message meant for a console is dropped; the caller gets only the error number.
  const int made =
      MakePrivateDirectories(std::filesystem::path(file).parent_path().string(), ignored);
  if (made != 0) return made;
  Replacement replacement;
  if (const int begun = BeginReplacement(file.c_str(), replacement); begun != 0) return begun;
  const std::string text = WindowPlaceText(place);
  const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
  const int count = static_cast<int>(text.size());
  // A short write need not set errno, so EIO stands in for 0 there and the failure cannot pass as
  // success.
  int written = WriteToFile(replacement.fd, bytes, count) == count ? 0 : (errno != 0 ? errno : EIO);
  if (written == 0) written = FlushFile(replacement.fd);
  // Reached after a failed write or flush as well, with the error number handed on, so that a
  // replacement once begun is also finished.
  return FinishReplacement(file.c_str(), replacement, written);
}
