// Links that carry a recording: what the page's "Copy link" makes is read
// back exactly, and anything else is refused with its reason.
#include "recording/link/recording_link.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

// Makes links from a known recording by deflating it with zlib and writing the bytes in URL-safe
// base64, then checks that RecordingFromLink gives the text back exactly. The refusals spoil one
// thing at a time, such as a digit, the length, the deflated stream, what follows it or a size
// limit, and each must leave its own reason in the error string.
std::string Deflated(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size,
                     reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size())),
            Z_OK);
  out.resize(size);
  return out;
}

std::string Base64Url(const std::string& bytes) {
  constexpr const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    // Digits leave from the top, six bits at a time. At most four bits wait between bytes, so
    // whatever is shifted out of the 32 bits has been written already.
    bits = (bits << 8) | static_cast<unsigned char>(byte);
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += digits[(bits >> count) & 63];
    }
  }
  // The bits left over are padded with zeros on the right, and no = is added: the byte 0x61 gives
  // 24, Y, and its last bits 01 become 16, Q.
  if (count > 0) out += digits[(bits << (6 - count)) & 63];
  return out;
}

const std::string recording = "0 table none\n120 down Enter\n180 up Enter\n";
const std::string data = Base64Url(Deflated(recording));

}  // namespace

TEST(RecordingLink, TheAddressOrItsFragmentGivesTheRecording) {
  for (const std::string& link :
       {"https://example.org/vexa/#watch=" + data, "http://127.0.0.1:8080/index.html#watch=" + data,
        "#watch=" + data, "watch=" + data, "#watch=" + data + "=="}) {
    ASSERT_TRUE(IsRecordingLink(link)) << link;
    std::string error;
    const std::optional<std::string> text = RecordingFromLink(link, error);
    ASSERT_TRUE(text) << link << ": " << error;
    EXPECT_EQ(*text, recording);
  }
  for (const char* other : {"session.vexa", "/tmp/a#b.vexa", "https://example.org/#play=x", ""}) {
    EXPECT_FALSE(IsRecordingLink(other)) << other;
  }
}

TEST(RecordingLink, WhatHoldsNoRecordingIsRefusedWithItsReason) {
  const std::string deflated = Deflated(recording);
  std::string damaged = deflated;
  damaged[4] = static_cast<char>(damaged[4] ^ 0x55);
  // 17 MiB of one letter deflates to a few kilobytes.
  const std::string tooLarge = Base64Url(Deflated(std::string(17 * 1024 * 1024, 'a')));
  struct Case {
    std::string link;
    std::string reason;
  };
  for (const Case& c : {
           // Characters count from 1, so five good digits put the * at 6. The next case leaves one
           // digit past a group of four, and its six bits cannot make a byte.
           Case{"#watch=" + data.substr(0, 5) + "*" + data.substr(5), "character 6 of its data"},
           Case{"#watch=" + data.substr(0, 4 * (data.size() / 4) - 3), "data is cut short"},
           Case{"#watch=" + Base64Url(deflated.substr(0, deflated.size() - 6)), "cut short"},
           Case{"#watch=" + Base64Url(damaged), "damaged"},
           Case{"#watch=" + Base64Url(deflated + "xyz"), "bytes follow its recording"},
           Case{"#watch=" + Base64Url(recording), "damaged"},
           Case{"#watch=" + tooLarge, "larger than 16777216 bytes"},
           Case{"#watch=" + std::string(maxLinkChars + 1, 'A'), "longer than 4194304 characters"},
       }) {
    std::string error;
    EXPECT_FALSE(RecordingFromLink(c.link, error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}
