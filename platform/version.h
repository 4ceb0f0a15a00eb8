#pragma once

// The program's version values, compiled in.
inline constexpr char kFileVersion[] = "3.20";
inline constexpr char kLegalCopyright[] =
    "Copyright \u00A9 2001-2026 Brenlow. All rights reserved.";
inline constexpr char kHomePageUrl[] = "https://deckhouse.example.com/corvale/";
