# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Debian's hardening, as dpkg-buildflags gives it with every feature on (hardening=+all): the
# stack protector and stack clash protection, fortified functions, format checks, a read-only
# relocation table bound at start, and control-flow protection. Only the hardening flags are
# taken; the optimisation and debug flags stay the build type's. dpkg before 1.22 (Debian 12)
# has no control-flow feature, so -fcf-protection is added where it gives none and the
# compiler takes it.
include(CheckCXXCompilerFlag)

find_program(HUEPICK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT HUEPICK_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without Debian's hardening")
  return()
endif()

# A cross build takes the flags of the CPU it builds for: the build machine's may not exist
# there (-fcf-protection is x86's alone).
set(host_arch)
if(CMAKE_CROSSCOMPILING)
  execute_process(
    COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
    OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(host_arch DEB_HOST_ARCH=${arch})
endif()

function(huepick_buildflags variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${host_arch}
            ${HUEPICK_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

huepick_buildflags(CPPFLAGS cppflags)
huepick_buildflags(CXXFLAGS cxxflags)
huepick_buildflags(LDFLAGS ldflags)

set(hardening_pattern "^-(fstack-|fcf-protection|mbranch-protection|Wformat|Werror=format)")
list(FILTER cxxflags INCLUDE REGEX "${hardening_pattern}")
if(NOT cxxflags MATCHES "-fcf-protection|-mbranch-protection")
  check_cxx_compiler_flag(-fcf-protection HUEPICK_HAS_CF_PROTECTION)
  if(HUEPICK_HAS_CF_PROTECTION)
    list(APPEND cxxflags -fcf-protection)
  endif()
endif()

# Fortified functions need the optimiser; without it glibc warns on every file.
list(FILTER cppflags INCLUDE REGEX "^-D_FORTIFY_SOURCE=")
add_compile_options(${cxxflags} "$<$<NOT:$<CONFIG:Debug>>:${cppflags}>")
add_link_options(${ldflags})
list(JOIN cxxflags " " shown)
list(JOIN ldflags " " linked)
message(STATUS "Debian's hardening: ${cppflags} ${shown} ${linked}")
