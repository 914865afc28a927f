// A recording carried in an address: the page's "Copy link" puts it,
// deflated (zlib's format) and in base64url, in the fragment after
// "#watch=", which never reaches a server. vexa --play takes the whole
// address or the fragment alone. What a link holds is untrusted: its length
// and what it inflates to have limits, and a fault is said plainly.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The longest link taken, in characters: more than any browser keeps in an
// address.
constexpr std::size_t maxLinkChars = 4 * 1024 * 1024;

// Whether text is such an address ("...#watch=DATA") or its fragment
// ("#watch=DATA", "watch=DATA").
bool IsRecordingLink(std::string_view text);

// The recording the link holds, at most the largest script a recording may
// be; nothing, with the reason in error, when it holds none.
std::optional<std::string> RecordingFromLink(std::string_view link, std::string& error);
