// The About dialog's credits and links: the project's own texts and pages.
#pragma once

inline constexpr const char AboutCopyright[] = "\xC2\xA9 2026 Vierkolom-project";
inline constexpr const char AboutProgrammerByline[] = "Programma: Vierkolom-team";
inline constexpr const char AboutProgrammerUrl[] = "https://vierkolom.nl/";
inline constexpr const char AboutTranslatorByline[] = "Vertaling: Vierkolom-team";
inline constexpr const char AboutTranslatorUrl[] = "https://vierkolom.nl/nl/";
