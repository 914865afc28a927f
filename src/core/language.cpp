// The language in force and the names the options give it.
#include "core/language.h"

Language language = Language::slovak;

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "sk") return Language::slovak;
  if (name == "en") return Language::english;
  return std::nullopt;
}

std::string_view LanguageName(Language chosen) {
  return chosen == Language::english ? "en" : "sk";
}
