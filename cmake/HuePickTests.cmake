# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# How every test is registered with CTest: named <Suite>.<Test> after the
# suite it belongs to, and bounded by a TIMEOUT, so that `ctest -R '^Core\.'`
# picks one suite and a hang fails its test instead of stalling the run.
#
# Each function takes TIMEOUT <seconds> (required), LABELS <label>...,
# ENVIRONMENT <VAR=value>... and PROPERTIES <property> <value>... for any
# other test property of a single value.

set(HUEPICK_TEST_SUITES Core Window App X11 Wayland Gnome Plasma Weston Random AtSpi Packaging)

# The prefix of the suite's test names, "<suite>."; fails on a suite not in
# the list, so that every name carries one of them.
function(huepick_test_prefix out suite)
  if(NOT suite IN_LIST HUEPICK_TEST_SUITES)
    message(FATAL_ERROR "Test suite \"${suite}\" is none of ${HUEPICK_TEST_SUITES}")
  endif()
  set(${out} "${suite}." PARENT_SCOPE)
endfunction()

# The test properties the arguments name but LABELS, in `out`.
macro(huepick_test_properties out)
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "A test of ${ARGV0} needs a TIMEOUT")
  endif()
  set(${out} TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
  if(arg_ENVIRONMENT)
    list(JOIN arg_ENVIRONMENT "\\;" environment)
    list(APPEND ${out} ENVIRONMENT "${environment}")
  endif()
endmacro()

set(HUEPICK_TEST_KEYWORDS TIMEOUT PREFIX FILTER)
set(HUEPICK_TEST_LISTS COMMAND SOURCES LIBRARIES LABELS ENVIRONMENT PROPERTIES)

# huepick_add_test(<suite> <name> COMMAND <command>... TIMEOUT <seconds> ...)
# One test, <suite>.<name>.
function(huepick_add_test suite name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "${HUEPICK_TEST_KEYWORDS}" "${HUEPICK_TEST_LISTS}")
  huepick_test_prefix(prefix ${suite})
  huepick_test_properties(properties)
  add_test(NAME ${prefix}${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${prefix}${name} PROPERTIES ${properties})
  if(arg_LABELS)
    set_property(TEST ${prefix}${name} APPEND PROPERTY LABELS ${arg_LABELS})
  endif()
endfunction()

# huepick_discover_gtests(<target> <suite> TIMEOUT <seconds> [PREFIX <more>]
#                         [FILTER <pattern>] ...)
# Every test of a GoogleTest executable as <suite>.<more><Test>; FILTER (a
# --gtest_filter pattern) keeps some of them only. LABELS go to every test of
# the directory, as discovered tests take a single label. Parameterised tests are
# named by their generators alone: a printed parameter may hold addresses and
# repeat.
function(huepick_discover_gtests target suite)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "${HUEPICK_TEST_KEYWORDS}" "${HUEPICK_TEST_LISTS}")
  huepick_test_prefix(prefix ${suite})
  huepick_test_properties(properties)
  set(filter)
  if(arg_FILTER)
    set(filter TEST_FILTER ${arg_FILTER})
  endif()
  if(arg_LABELS)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${arg_LABELS})
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${prefix}${arg_PREFIX}"
    ${filter}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ${properties}
  )
endfunction()

# huepick_add_gtest(<target> <suite> SOURCES <file>... [LIBRARIES <library>...]
#                   TIMEOUT <seconds> ...)
# A GoogleTest executable built from SOURCES with the tests' support and
# LIBRARIES, its tests discovered as huepick_discover_gtests does.
function(huepick_add_gtest target suite)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "${HUEPICK_TEST_KEYWORDS}" "${HUEPICK_TEST_LISTS}")
  add_executable(${target})
  target_sources(${target} PRIVATE ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE huepick_test_support ${arg_LIBRARIES})
  set(forwarded TIMEOUT ${arg_TIMEOUT} PROPERTIES ${arg_PROPERTIES} LABELS ${arg_LABELS}
                ENVIRONMENT ${arg_ENVIRONMENT})
  huepick_discover_gtests(${target} ${suite} ${forwarded})
endfunction()
