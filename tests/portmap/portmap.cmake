# Two home networks behind routers that translate addresses, one of them
# running Debian's miniupnpd, and an internet between them, in network
# namespaces the test makes itself; two copies of the game play across them.
# Skipped (77) where it cannot run: not root, no namespaces, no miniupnpd.
find_program(VK_PORTMAP_PYTHON3 python3)
add_executable(portmap_peer ${CMAKE_CURRENT_LIST_DIR}/portmap_peer.cpp)
target_include_directories(portmap_peer PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)
target_link_libraries(portmap_peer PRIVATE vk_testenv vierkolom_app)
if(VK_PORTMAP_PYTHON3)
  add_test(NAME portmap.routers
           COMMAND ${VK_PORTMAP_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/router_scenario.py $<TARGET_FILE:portmap_peer>)
  set_tests_properties(portmap.routers PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()

# A malformed invitation on the command line is named, and nothing starts.
add_test(NAME portmap.connect_option_refused COMMAND vierkolom --lang nl --connect "vierkolom://11.1.0.1:99999")
set_tests_properties(portmap.connect_option_refused PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  TIMEOUT 60 PASS_REGULAR_EXPRESSION "is geen geldige uitnodiging: de port is geen getal van 1 tot 65535")
