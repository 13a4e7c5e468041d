# cmake -D SOURCE_DIR=<fuzz> -D BUILD_DIR=<dir> -D CLANGXX=<clang++> -D GENERATOR=<gen> -D SECONDS=<n> -P runfuzz.cmake
# New inputs the fuzzer finds go to BUILD_DIR/corpus, so the seeds in
# SOURCE_DIR/corpus stay as committed; a crashing input lands in BUILD_DIR/artifacts.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR} -D CMAKE_CXX_COMPILER=${CLANGXX}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel 2 COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${BUILD_DIR}/corpus ${BUILD_DIR}/artifacts)
execute_process(
  COMMAND ${BUILD_DIR}/fuzz_packetstream -max_total_time=${SECONDS} -rss_limit_mb=512 -print_final_stats=1
          -artifact_prefix=${BUILD_DIR}/artifacts/ ${BUILD_DIR}/corpus ${SOURCE_DIR}/corpus
  COMMAND_ERROR_IS_FATAL ANY)
