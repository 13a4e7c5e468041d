# End-to-end tests: real copies of the program on a private X server, driven
# by xdotool as a person would and checked by the colours on the screen and the
# pointer's shape. Their screenshots land in <build>/e2e. Left out where the
# tools they need are missing.
find_program(VK_XVFB Xvfb)
find_program(VK_XDOTOOL xdotool)
find_program(VK_IMPORT import)
find_program(VK_CONVERT convert)
find_program(VK_PYTHON3 python3)
if(VK_XVFB AND VK_XDOTOOL AND VK_IMPORT AND VK_CONVERT AND VK_PYTHON3)
  add_test(NAME e2e.twocopies
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/two_copies.sh $<TARGET_FILE:vierkolom> ${CMAKE_BINARY_DIR}/e2e)
  add_test(NAME e2e.chatpane
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/chat_pane.sh $<TARGET_FILE:vierkolom> ${CMAKE_BINARY_DIR}/e2e)
  add_test(NAME e2e.languages
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/languages.sh $<TARGET_FILE:vierkolom> ${CMAKE_BINARY_DIR}/e2e)
  # One at a time: two servers that look for a free display number at the
  # same moment can leave a copy unable to connect to its own.
  set_tests_properties(e2e.twocopies e2e.chatpane e2e.languages PROPERTIES TIMEOUT 180 LABELS e2e RESOURCE_LOCK vk_xvfb_display)
endif()
