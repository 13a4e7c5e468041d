# Two copies on a network of their own: network namespaces joined by a veth
# pair, each with its own D-Bus and avahi-daemon (netns.sh), driven on a
# private X server. Skipped (77) where it cannot run: not root, no namespaces.
find_program(VK_NETNS_XVFB Xvfb)
find_program(VK_NETNS_XDOTOOL xdotool)
find_program(VK_NETNS_IMPORT import)
find_program(VK_NETNS_PYTHON3 python3)
if(VK_HAVE_AVAHI AND VK_NETNS_XVFB AND VK_NETNS_XDOTOOL AND VK_NETNS_IMPORT AND VK_NETNS_PYTHON3)
  add_test(NAME discovery.netns
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/netns.sh python3 ${CMAKE_CURRENT_LIST_DIR}/netns_scenario.py
                   $<TARGET_FILE:vierkolom> ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(discovery.netns PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e
                       RESOURCE_LOCK vk_xvfb_display)
endif()
