// The names a config file may give keyboard keys and controller inputs, told
// by the window's backend: each known name to the input it means, so that
// two spellings of one key are known as the same.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

struct InputNames {
  std::function<std::optional<int>(std::string_view)> key;
  std::function<std::optional<int>(std::string_view)> button;
};
