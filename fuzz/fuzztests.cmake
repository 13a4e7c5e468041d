# Included by tests/CMakeLists.txt: one ctest test that builds the fuzz project
# with clang into <build>/fuzz and fuzzes the packet stream for a bounded time.
find_program(VK_CLANGXX NAMES clang++ clang++-14)
if(VK_CLANGXX)
  add_test(NAME fuzz.packetstream
    COMMAND ${CMAKE_COMMAND}
      -D SOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}
      -D BUILD_DIR=${CMAKE_BINARY_DIR}/fuzz
      -D CLANGXX=${VK_CLANGXX}
      -D GENERATOR=${CMAKE_GENERATOR}
      -D SECONDS=30
      -P ${CMAKE_CURRENT_LIST_DIR}/runfuzz.cmake)
  set_tests_properties(fuzz.packetstream PROPERTIES TIMEOUT 600 LABELS fuzz)
else()
  message(STATUS "clang++ not found: the fuzz test is left out")
endif()
