# Debian's hardening for the builds a player gets, the same flags
# `dpkg-buildflags` gives a package on Debian 12: _FORTIFY_SOURCE=2, the
# strong stack protector, format checks, read-only relocations and immediate
# binding (PIE is the compiler's default there). Written out rather than read
# from dpkg-buildflags, so that a build on a machine without dpkg-dev, or with
# other DEB_BUILD_OPTIONS in its environment, gets the same program.
#
# Only for the release types: _FORTIFY_SOURCE needs optimisation, and a Debug
# build has none. Never beside the sanitizers (VK_SANITIZE), which intercept
# the same functions the fortified ones replace.
#
# Included right after project(), before the top-level file settles the build
# type and declares VK_SANITIZE: the build type is read through generator
# expressions, when the build is generated, and VK_SANITIZE, when set, is in
# the cache already (an option that is not set is off).
if(NOT VK_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(VK_RELEASE_BUILD "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_definitions("$<${VK_RELEASE_BUILD}:_FORTIFY_SOURCE=2>")
  add_compile_options(
    "$<${VK_RELEASE_BUILD}:-fstack-protector-strong>"
    "$<${VK_RELEASE_BUILD}:-Wformat>"
    "$<${VK_RELEASE_BUILD}:-Werror=format-security>")
  add_link_options(
    "$<${VK_RELEASE_BUILD}:LINKER:-z,relro>"
    "$<${VK_RELEASE_BUILD}:LINKER:-z,now>")
endif()
