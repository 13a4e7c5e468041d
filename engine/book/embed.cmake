# Turns a data file into a C++ source: cmake -D IN=<file> -D OUT=<cpp> [-D NAME=<prefix>] -P embed.cmake
# defines <prefix>Text and <prefix>Size (kOpeningBook unless NAME says otherwise).
# The files hold only printable text and newlines, never `)vkbook"`, so a raw string holds them as they are.
if(NOT DEFINED NAME)
  set(NAME kOpeningBook)
endif()
file(READ "${IN}" text)
file(WRITE "${OUT}.tmp" "// Generated from ${IN}; do not edit.\n#include <cstddef>\nnamespace vk::engine {\nextern const char ${NAME}Text[];\nextern const size_t ${NAME}Size;\nconst char ${NAME}Text[] = R\"vkbook(${text})vkbook\";\nconst size_t ${NAME}Size = sizeof(${NAME}Text) - 1;\n}  // namespace vk::engine\n")
file(RENAME "${OUT}.tmp" "${OUT}")
