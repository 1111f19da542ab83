#pragma once

// The program's name as the intro panel and the About box show it.
inline constexpr char ProgramTitle[] = "orvane kestrune";
