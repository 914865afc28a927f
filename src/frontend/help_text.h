// The help text of the menu's pager, two pages of 15 lines.
#pragma once

#include <array>
#include <string_view>

inline constexpr int helpLineCount = 29;
inline constexpr int helpPageLines = 15;

// Numbered from 1; entry 0 is never shown. Trailing spaces are part of the text.
inline constexpr std::array<std::string_view, helpLineCount + 1> helpLines{
    "",
    "Tak jedna sa o pocitacovu",
    "hru (ako si si uz vsimol)",
    "Ide o to, ze ty, potapac,",
    "(taky zlty kruh (-:",
    "hybes sa SIPKAMI a ",
    "zbieras perly take male",
    "kruhy bez chvostu (-:.",
    "Beries a pustas ich klave-",
    "sou SPACE. Za kazdu z nich",
    "dostanes body podla jej ",
    "velkosti. Ale pozor! Za  ",
    "kazdy bod pribudnu nejake",
    "ryby, ktore ta chcu zjest",
    "Mozes im v tom zabranit",
    "aktivovanim zbrane pomocou",
    "klavesy ALT, ale musi",
    "svietit na zeleno indika-",
    "tor ZBRAN",
    "V kazdom kole musis poz-",
    "bierat vsetky perly",
    "tak teraz LET'S GO!!!",
    "Skoro som zabudol. Neza-",
    "budni si strazit KYSLIK",
    "lebo ti hrozi zadusenie",
    "",
    "vyhrava ten co nahra naj-",
    "viac bodov.",
    "",
    "prajem vela stastia v hre",
};
