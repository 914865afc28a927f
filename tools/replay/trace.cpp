// The replay trace: the world of every frame and menu pass as JSON.
#include "tools/replay/trace.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/play.h"
#include "world/bodies.h"

namespace {

// Writes into a line that the caller keeps from one frame to the next, so
// a frame's trace costs no allocation once the line has grown.
class JsonLine {
 public:
  // Every JsonLine starts fresh, so its first item gets no comma even when the string already
  // holds text.
  explicit JsonLine(std::string& into) : line(into) {}
  void String(std::string_view text) {
    Separate();
    line += '"';
    line += text;
    line += '"';
  }
  // Marks the line fresh again so that the value after the colon gets no comma. After Open('{'),
  // Key("t") and Int(5) give {"t":5 and the next Key starts with a comma.
  void Key(std::string_view name) {
    Separate();
    line += '"';
    line += name;
    line += "\":";
    fresh = true;
  }
  void Int(long value) {
    Separate();
    // A 64-bit long needs at most 20 characters, sign included, so to_chars cannot run out of
    // room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.append(buffer, result.ptr);
  }
  void Real(double value) {
    Separate();
    AppendReal(line, value);
  }
  void Open(char bracket) {
    Separate();
    line += bracket;
    fresh = true;
  }
  // Skips Separate, since no comma may stand before a closing bracket. Clearing fresh makes
  // whatever follows the closed array or object start with a comma, even if that array was empty.
  void Close(char bracket) {
    line += bracket;
    fresh = false;
  }

 private:
  void Separate() {
    if (!fresh) line += ',';
    fresh = false;
  }
  std::string& line;
  bool fresh = true;
};

void AddBody(JsonLine& json, const Body& body) {
  json.Real(body.x);
  json.Real(body.y);
  json.Real(body.vx);
  json.Real(body.vy);
}

// Each fish is a bare array, so a reader knows its values by position: x, y, vx, vy, facingRight,
// visible, colour, radius. Changing the order changes the trace format. The table is read from
// index 1 up to and including fishCount.
void AddFish(JsonLine& json) {
  json.Key("fish");
  json.Open('[');
  for (int i = 1; i <= world.fishCount; ++i) {
    const Fish& fish = world.fishTable[i];
    json.Open('[');
    AddBody(json, fish);
    json.Int(fish.facingRight);
    json.Int(fish.visible);
    json.Int(fish.colour);
    json.Int(fish.radius);
    json.Close(']');
  }
  json.Close(']');
}

void AddGame(JsonLine& json) {
  const Diver& diver = world.diver;
  json.Key("level");
  json.Int(game.level);
  json.Key("score");
  json.Int(game.score);
  json.Key("lives");
  json.Int(diver.lives);
  json.Key("diver");
  json.Open('[');
  AddBody(json, diver);
  json.Int(diver.oxygen);
  json.Int(diver.energy);
  json.Int(diver.carried);
  json.Int(diver.weaponCharge);
  json.Int(diver.weaponOn);
  json.Close(']');
  json.Key("boat");
  json.Open('[');
  AddBody(json, world.boat);
  json.Close(']');
  json.Key("pearls");
  json.Open('[');
  for (int i = 1; i <= world.pearlCount; ++i) {
    const Pearl& pearl = world.pearlTable[i];
    json.Open('[');
    AddBody(json, pearl);
    json.Int(pearl.size);
    json.Close(']');
  }
  json.Close(']');
}

}  // namespace

void AppendReal(std::string& out, double value) {
  // NaN and infinities leave here because the steps below rely on to_chars giving digits and an
  // exponent.
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // d.ddde+XX: the digits without the point, and the power of ten of the first.
  const std::size_t e = text.find('e');
  char digitBuffer[32];
  std::size_t count = 0;
  digitBuffer[count++] = text[0];
  // Starts at 2 to skip the point. With a single digit, as in 4e+02, e is 1 and the loop does not
  // run.
  for (std::size_t i = 2; i < e; ++i) digitBuffer[count++] = text[i];
  const std::string_view digits(digitBuffer, count);
  int exponent = 0;
  for (std::size_t i = e + 2; i < text.size(); ++i) exponent = 10 * exponent + (text[i] - '0');
  if (text[e + 1] == '-') exponent = -exponent;

  // signbit also catches negative zero, which comes out as -0.0; the digits were made from the
  // absolute value.
  if (std::signbit(value)) out += '-';
  // Exponents from -4 to 15 are written out in full, others in scientific form: 6.6e-05 stays
  // scientific, 0.00066 does not.
  if (exponent < -4 || exponent >= 16) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    char power[8];
    out.append(power, std::to_chars(power, power + sizeof power, magnitude).ptr);
  } else if (exponent < 0) {
    out += "0.";
    // 0.0097 has digits 97 and exponent -3, so two zeros go between the point and the digits.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    // Number of digits before the point. 400 has the digit 4 and exponent 2, so point is 3: two
    // zeros are padded and .0 added. 123.25 also has point 3 and splits into 123 and 25.
    const auto point = static_cast<std::size_t>(exponent + 1);
    if (count <= point) {
      out += digits;
      out.append(point - count, '0');
      out += ".0";
    } else {
      out += digits.substr(0, point);
      out += '.';
      out += digits.substr(point);
    }
  }
}

std::string FormatReal(double value) {
  std::string text;
  AppendReal(text, value);
  return text;
}

// Adds to line without clearing it, so a caller that reuses the string must empty it between
// frames. The level, score, diver, boat and pearls appear only while a game is being played; the
// fish are written in both modes.
void AppendTraceLine(std::string& line, std::uint32_t t) {
  JsonLine json(line);
  json.Open('{');
  json.Key("t");
  json.Int(static_cast<long>(t));
  json.Key("mode");
  json.String(game.playing ? "game" : "menu");
  if (game.playing) AddGame(json);
  AddFish(json);
  json.Close('}');
}
