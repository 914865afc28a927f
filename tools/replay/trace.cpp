// The replay trace: the world of every frame and menu pass as JSON.
#include "tools/replay/trace.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "game/play.h"
#include "world/bodies.h"

namespace {

// Builds one line of JSON piece by piece for TraceLine and the Add functions, placing the commas
// itself. At the start and right after an opening bracket or a key, fresh is true and no comma
// goes in; a value or a closing bracket clears it, so the next item gets one. Callers must pair
// the brackets and follow each key with one value.
class JsonLine {
 public:
  // Text goes in unescaped, so it must hold no quotes, backslashes or control characters.
  void String(std::string_view text) {
    Separate();
    line += '"';
    line += text;
    line += '"';
  }
  void Key(std::string_view name) {
    Separate();
    line += '"';
    line += name;
    line += "\":";
    fresh = true;
  }
  void Int(long value) {
    Separate();
    line += std::to_string(value);
  }
  void Real(double value) {
    Separate();
    line += FormatReal(value);
  }
  void Open(char bracket) {
    Separate();
    line += bracket;
    fresh = true;
  }
  void Close(char bracket) {
    line += bracket;
    fresh = false;
  }
  // Moves the text out, so this is the last call on the object.
  std::string Take() { return std::move(line); }

 private:
  void Separate() {
    if (!fresh) line += ',';
    fresh = false;
  }
  std::string line;
  bool fresh = true;
};

// Opens no array of its own, so callers can append their own fields after these four.
void AddBody(JsonLine& json, const Body& body) {
  json.Real(body.x);
  json.Real(body.y);
  json.Real(body.vx);
  json.Real(body.vy);
}

void AddFish(JsonLine& json) {
  json.Key("fish");
  json.Open('[');
  // The table counts from 1, and slot 0 is left out.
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

// Array values are known only by position, so a new or moved field shifts what a reader of the
// trace sees.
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

std::string FormatReal(double value) {
  // NaN and infinity have no exponent part, which the digit splitting below relies on.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  // Collects the digits without their point: 123.456 arrives as 1.23456e+02 and gives digits
  // 123456 and exponent 2.
  std::string digits(1, text[0]);
  if (e > 1) digits += text.substr(2, e - 2);
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

  // signbit also catches negative zero, which comes out as -0.0.
  std::string out = std::signbit(value) ? "-" : "";
  if (exponent < -4 || exponent >= 16) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
      out += '.';  // not "." + string: GCC 12 at -O3 falsely reports it as an overlapping copy
      out += digits.substr(1);
    }
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    // 0.0097 has digits 97 and exponent -3, so two zeros follow the point.
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    // Number of digits before the point; 400 has the single digit 4 and point 3, so two zeros are
    // filled in.
    const auto point = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= point) {
      out += digits + std::string(point - digits.size(), '0') + ".0";
    } else {
      out += digits.substr(0, point) + "." + digits.substr(point);
    }
  }
  return out;
}

std::string TraceLine(std::uint32_t t) {
  JsonLine json;
  json.Open('{');
  json.Key("t");
  json.Int(static_cast<long>(t));
  json.Key("mode");
  json.String(game.playing ? "game" : "menu");
  // Menu lines go straight from mode to fish.
  if (game.playing) AddGame(json);
  AddFish(json);
  json.Close('}');
  return json.Take();
}
