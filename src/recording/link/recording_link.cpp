// Reading the recording out of a link: base64url, then zlib's inflate, each
// within its limit.
#include "recording/link/recording_link.h"

#include <zlib.h>

#include <array>
#include <cstdint>

#include "recording/script/script_reader.h"

namespace {

constexpr std::string_view marker = "watch=";

// The fragment's text after the marker; nothing when it is no link.
std::optional<std::string_view> LinkData(std::string_view text) {
  // Text without a '#' is taken as the bare fragment, so "page#watch=AB" and "watch=AB" both give
  // "AB". The view returned points into the caller's text.
  const std::size_t hash = text.find('#');
  const std::string_view fragment = hash == std::string_view::npos ? text : text.substr(hash + 1);
  if (!fragment.starts_with(marker)) return std::nullopt;
  return fragment.substr(marker.size());
}

int SixBits(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// base64url, with or without its padding.
std::optional<std::string> FromBase64Url(std::string_view data, std::string& error) {
  while (data.ends_with('=')) data.remove_suffix(1);
  // Four characters carry three bytes, and two or three left over carry one or two; a single one
  // holds six bits, too few for a byte.
  if (data.size() % 4 == 1) {
    error = "its data is cut short";
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(data.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int count = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const int value = SixBits(data[i]);
    if (value < 0) {
      error = "character " + std::to_string(i + 1) + " of its data is not base64url";
      return std::nullopt;
    }
    // Only the low count bits still wait to be written; older ones shift off the top unharmed. For
    // "TW", 19 and 22 make 1238 with count 12: 1238 >> 4 gives 77, 'M', and four bits wait.
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return bytes;
}

std::optional<std::string> Inflated(const std::string& deflated, std::string& error) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    error = "zlib could not start";
    return std::nullopt;
  }
  // zlib's input pointer is not const, though inflate only reads through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  stream.avail_in = static_cast<uInt>(deflated.size());
  std::string text;
  std::array<char, 64 * 1024> chunk{};
  int result = Z_OK;
  // Input that runs out before the stream's end gives Z_BUF_ERROR once no progress is possible, so
  // cut data, even empty data, ends the loop.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    const std::size_t made = chunk.size() - stream.avail_out;
    // Tested before the append, so text never outgrows the limit however far a small input
    // inflates; at most one chunk is made beyond it.
    if (text.size() + made > maxScriptBytes) {
      error = "its recording is larger than " + std::to_string(maxScriptBytes) + " bytes";
      inflateEnd(&stream);
      return std::nullopt;
    }
    text.append(chunk.data(), made);
  }
  // zlib reports the stream's end only once its checksum matches; input left after that also
  // refuses the link.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  if (!whole) {
    error = result == Z_STREAM_END  ? "bytes follow its recording"
            : result == Z_BUF_ERROR ? "its recording is cut short"
                                    : "its recording is damaged";
  }
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return text;
}

}  // namespace

bool IsRecordingLink(std::string_view text) {
  return LinkData(text).has_value();
}

std::optional<std::string> RecordingFromLink(std::string_view link, std::string& error) {
  const std::optional<std::string_view> data = LinkData(link);
  if (!data) {
    error = "the link holds no #watch= fragment";
    return std::nullopt;
  }
  // Checked before decoding, which bounds the memory that takes; only the characters after the
  // marker count.
  if (data->size() > maxLinkChars) {
    error = "the link is longer than " + std::to_string(maxLinkChars) + " characters";
    return std::nullopt;
  }
  // Filled by whichever step fails; error stays untouched on success.
  std::string reason;
  std::optional<std::string> text;
  if (const std::optional<std::string> deflated = FromBase64Url(*data, reason)) {
    text = Inflated(*deflated, reason);
  }
  if (!text) error = "the link holds no recording: " + reason;
  return text;
}
