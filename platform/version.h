#pragma once

// The program's version values, compiled in.
// CORVALE_VERSION is the project version, given by the build.
inline constexpr char kFileVersion[] = CORVALE_VERSION;
inline constexpr char kLegalCopyright[] =
    "Copyright \u00A9 2001-2026 Brenlow. All rights reserved.";
inline constexpr char kHomePageUrl[] = "https://deckhouse.example.com/corvale/";
