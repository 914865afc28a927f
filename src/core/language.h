// The language the screens and the console speak: Slovak, the game's own,
// unless the player chose English.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Language : std::uint8_t { slovak, english };

// The language in force for the whole run, chosen before start-up.
extern Language language;

// By the names the options take: "sk" and "en"; nothing for any other.
std::optional<Language> LanguageNamed(std::string_view name);
std::string_view LanguageName(Language chosen);
