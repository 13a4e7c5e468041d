# Turns the book file into a C++ source: cmake -D IN=<book> -D OUT=<cpp> -P embed.cmake
# The book holds only digits, signs, spaces and newlines, so a raw string holds it as it is.
file(READ "${IN}" text)
file(WRITE "${OUT}.tmp" "// Generated from ${IN}; do not edit.\n#include <cstddef>\nnamespace vk::engine {\nextern const char kOpeningBookText[];\nextern const size_t kOpeningBookSize;\nconst char kOpeningBookText[] = R\"vkbook(${text})vkbook\";\nconst size_t kOpeningBookSize = sizeof(kOpeningBookText) - 1;\n}  // namespace vk::engine\n")
file(RENAME "${OUT}.tmp" "${OUT}")
