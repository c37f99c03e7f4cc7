# Helpers that turn the folder layout into targets, so that adding a source file never needs an
# edit here: every .cpp below a library's folder belongs to it.

set(PLATFORM_LIBRARIES "")

function(_collect_sources out)
  set(sources "")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library whose folder may still hold headers only becomes an INTERFACE target until it has
# sources.
function(_add_library_from name sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    compile_in_batches(${name})
    set(${name}_SCOPE PUBLIC PARENT_SCOPE)
  else()
    add_library(${name} INTERFACE)
    set(${name}_SCOPE INTERFACE PARENT_SCOPE)
  endif()
endfunction()

function(add_platform_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(target platform_${name})
  _collect_sources(sources "${PROJECT_SOURCE_DIR}/src/platform/${name}")
  _add_library_from(${target} "${sources}")
  set(scope ${${target}_SCOPE})
  target_include_directories(${target} ${scope} "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} ${scope} ${ARG_DEPENDS})
  set(PLATFORM_LIBRARIES ${PLATFORM_LIBRARIES} ${target} PARENT_SCOPE)
endfunction()

function(add_system_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(folders "")
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND folders "${PROJECT_SOURCE_DIR}/src/${folder}")
  endforeach()
  _collect_sources(sources ${folders})
  _add_library_from(${name} "${sources}")
  set(scope ${${name}_SCOPE})
  target_include_directories(${name} ${scope} "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} ${scope} ${ARG_DEPENDS})
  set(${name}_SCOPE ${scope} PARENT_SCOPE)
endfunction()

# The tests' own code (test files, their helpers, tests/support/) compiles with lighter settings
# than the game in RelWithDebInfo and Release: -O1, which takes a quarter less compile time than
# -O2 and leaves what the tests check alone (the game's code they test stays as the game builds
# it), and no debug information, which the test executables' link strips anyway. Empty for the
# build type's own flags. The sanitized build (Debug) keeps its own.
set(KESTRUNE_TEST_COMPILE_OPTIONS "-O1;-g0" CACHE STRING
  "Compile options of the tests' own code in RelWithDebInfo and Release builds")
function(_test_compile_options target)
  if(NOT KESTRUNE_TEST_COMPILE_OPTIONS)
    return()
  endif()
  target_compile_options(${target} PRIVATE
    "$<$<CONFIG:RelWithDebInfo,Release>:${KESTRUNE_TEST_COMPILE_OPTIONS}>")
  # At -O1 g++ 12 reports a moved std::optional<std::vector> as maybe used uninitialised where a
  # test reads a library record (record = T{} in platform/json/FieldReader.h), which -O2 sees
  # through; the game's own code keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND "-O1" IN_LIST KESTRUNE_TEST_COMPILE_OPTIONS)
    target_compile_options(${target} PRIVATE
      "$<$<CONFIG:RelWithDebInfo,Release>:-Wno-maybe-uninitialized>")
  endif()
endfunction()

# Shared test helpers (engine fixture, test servers, fakes) under tests/support/.
function(add_test_support)
  _collect_sources(sources "${PROJECT_SOURCE_DIR}/tests/support")
  _add_library_from(test_support "${sources}")
  set(scope ${test_support_SCOPE})
  target_include_directories(test_support ${scope} "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(test_support ${scope} kestrune GTest::gtest GTest::gmock
    PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
  _test_compile_options(test_support)
  target_compile_definitions(test_support ${scope}
    KESTRUNE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KESTRUNE_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  if(KESTRUNE_TEST_PCH)
    target_precompile_headers(test_support PRIVATE "${PROJECT_SOURCE_DIR}/cmake/TestPrecompiled.h")
  endif()
endfunction()

# The test executables and helper libraries reuse test_support's precompiled header (a tenth
# off a test file's compile time), except in files that define or undefine a macro, which must
# come before the headers they steer.
option(KESTRUNE_TEST_PCH "Precompile the headers that every test includes" ON)
function(_reuse_test_pch target)
  if(NOT KESTRUNE_TEST_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM test_support)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" macros REGEX "^#[ \t]*(define|undef)[ \t]")
    if(macros)
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# One test executable per top folder of tests/ (core, content, ...), and one per platform library
# under tests/platform/, as the platform libraries are targets of their own. A folder of more than
# KESTRUNE_TEST_SPLIT sources is split further, so that its parts link and run in parallel: each
# subfolder with at least 4 test sources becomes an executable of its own (ui_bets_tests, ...), the
# rest stay in the folder's executable, and the folder's helpers (sources whose names do not end
# in Test.cpp or Tests.cpp: scenes, fixtures, fakes) go into a library that all of them link.
# CTest runs each test in its own process, and each executable once more whole and shuffled
# (<target>.whole): the main in tests/support resets every class-wide state around each test, so
# the tests of an executable pass in one process and in any order. The end-to-end cases run one
# process each only.
set(KESTRUNE_TEST_SPLIT 30 CACHE STRING
  "A test folder with more sources is built as one executable per subfolder")

# Test time limits are multiplied by this: a sanitized Debug build runs several times slower.
set(KESTRUNE_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor of every test's time limit")

function(_register_tests target)
  math(EXPR e2e_limit "300 * ${KESTRUNE_TEST_TIMEOUT_SCALE}")
  math(EXPR test_limit "120 * ${KESTRUNE_TEST_TIMEOUT_SCALE}")
  math(EXPR whole_limit "600 * ${KESTRUNE_TEST_TIMEOUT_SCALE}")
  if(target STREQUAL "e2e_tests")
    # Each end-to-end case drives client and server processes of its own, so a whole run adds
    # nothing but minutes; the limit leaves room for a loaded machine's slower frames. They are
    # the longest tests: CTest starts them first (COST), so that they do not trail at the end.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${e2e_limit} COST 1000)
    return()
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${test_limit})
  # A whole run takes as long as all of the executable's tests: started early too.
  add_test(NAME ${target}.whole COMMAND ${target} --gtest_shuffle)
  set_tests_properties(${target}.whole PROPERTIES TIMEOUT ${whole_limit} COST 500)
endfunction()

function(_test_executable target helpers)
  add_executable(${target} ${ARGN})
  compile_in_batches(${target})
  _test_compile_options(${target})
  _reuse_test_pch(${target})
  target_link_libraries(${target} PRIVATE test_support ${helpers})
  # Each test executable links most of the game: its line tables would add about 100 MB to every
  # one of them, and no test run reads them (a failing test is debugged in a Debug build).
  target_link_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:LINKER:--strip-debug>)
  _register_tests(${target})
endfunction()

function(_add_test_executable target folder)
  _collect_sources(sources "${folder}")
  if(NOT sources)
    return()
  endif()
  list(LENGTH sources count)
  if(count LESS_EQUAL KESTRUNE_TEST_SPLIT)
    _test_executable(${target} "" ${sources})
    return()
  endif()
  string(REGEX REPLACE "_tests$" "" stem "${target}")
  set(helpers ${sources})
  list(FILTER helpers EXCLUDE REGEX "Tests?\\.cpp$")
  set(rest ${sources})
  list(FILTER rest INCLUDE REGEX "Tests?\\.cpp$")
  set(helper_library "")
  if(helpers)
    set(helper_library ${stem}_test_helpers)
    add_library(${helper_library} STATIC ${helpers})
    compile_in_batches(${helper_library})
    _test_compile_options(${helper_library})
    _reuse_test_pch(${helper_library})
    target_link_libraries(${helper_library} PUBLIC test_support)
  endif()
  file(GLOB children RELATIVE "${folder}" "${folder}/*")
  foreach(child IN LISTS children)
    if(NOT IS_DIRECTORY "${folder}/${child}")
      continue()
    endif()
    set(part ${rest})
    list(FILTER part INCLUDE REGEX "^${folder}/${child}/")
    list(LENGTH part part_count)
    if(part_count LESS 4)
      continue()
    endif()
    list(REMOVE_ITEM rest ${part})
    _test_executable(${stem}_${child}_tests "${helper_library}" ${part})
  endforeach()
  if(rest)
    _test_executable(${target} "${helper_library}" ${rest})
  endif()
endfunction()

function(add_test_suites)
  set(root "${PROJECT_SOURCE_DIR}/tests")
  file(GLOB children RELATIVE "${root}" "${root}/*")
  foreach(child IN LISTS children)
    if(NOT IS_DIRECTORY "${root}/${child}" OR child MATCHES "^(support|data)$")
      continue()
    endif()
    if(child STREQUAL "platform")
      file(GLOB libraries RELATIVE "${root}/platform" "${root}/platform/*")
      foreach(library IN LISTS libraries)
        if(IS_DIRECTORY "${root}/platform/${library}")
          _add_test_executable(platform_${library}_tests "${root}/platform/${library}")
        endif()
      endforeach()
    else()
      _add_test_executable(${child}_tests "${root}/${child}")
    endif()
  endforeach()
endfunction()

function(add_benchmarks)
  _collect_sources(sources "${PROJECT_SOURCE_DIR}/bench")
  if(NOT sources)
    return()
  endif()
  add_executable(kestrune_bench ${sources})
  target_link_libraries(kestrune_bench PRIVATE kestrune benchmark::benchmark_main)
endfunction()
