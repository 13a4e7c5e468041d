// The About dialog's credits and links: the project's own texts and pages.
#pragma once

inline constexpr const char AboutCopyright[] = "Copyright \xC2\xA9 2026 het Vierkolom-project";
inline constexpr const char AboutProgrammerByline[] = "Geprogrammeerd door het Vierkolom-team";
inline constexpr const char AboutProgrammerUrl[] = "https://vierkolom.nl/";
inline constexpr const char AboutTranslatorByline[] = "Vertaald door het Vierkolom-team";
inline constexpr const char AboutTranslatorUrl[] = "https://vierkolom.nl/vertaling/";
