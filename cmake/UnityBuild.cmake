# Unity builds: a target's sources are compiled in batches of KESTRUNE_UNITY_BATCH_SIZE files, each
# batch one translation unit, so that the headers every file includes (JSON, GoogleTest, the
# engine's) are parsed, and the templates they instantiate compiled, once a batch instead of once a
# file.
#
# A batch puts the file-local names of its files (an anonymous namespace's helpers, static and
# constexpr globals) into one translation unit, where two helpers of the same name would clash or,
# worse, one file's call could pick another file's overload. So each target's sources are scanned
# at configure time, and a file that declares a file-local name which an earlier file of the
# target already declares is compiled on its own (SKIP_UNITY_BUILD_INCLUSION), as are files that
# define macros, open a namespace with `using namespace` at file scope, or include another .cpp.
# The scan reads the lines that start at column 0, which clang-format leaves for namespace-scope
# declarations; a helper that it misses shows as a redefinition in a Unity/unity_*.cxx file:
# rename the helper, or configure with -DKESTRUNE_UNITY_BUILD=OFF.

option(KESTRUNE_UNITY_BUILD "Compile each target's sources in batches (a unity build)" ON)
set(KESTRUNE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a unity build")

# Sets ${out_names} to the file-local names that ${file} declares (an alias as NAME=TARGET, so that
# identical aliases in two files do not count as a clash), ${out_uses} to the identifiers it names
# unqualified (not after '.', '->' or '::'), and ${out_alone} to TRUE when the file must be
# compiled on its own whatever its names.
function(_unity_file_local_names file out_names out_uses out_alone)
  file(READ "${file}" text)
  string(REGEX MATCHALL "(^|[^.>:A-Za-z0-9_])[A-Za-z_][A-Za-z0-9_]*" uses "${text}")
  string(REGEX REPLACE "(^|;)[^A-Za-z_;]+" "\\1" uses "${uses}")
  list(REMOVE_DUPLICATES uses)
  # Characters that CMake's lists give a meaning; none of them matters to the names.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" " " text "${text}")
  string(REPLACE "]" " " text "${text}")
  string(REPLACE "\\" " " text "${text}")
  string(REGEX MATCHALL "\n[^ \t\r\n][^\r\n]*" lines "\n${text}")
  set(names "")
  set(alone FALSE)
  set(anonymous 0)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^#[ \t]*(define|undef)[ \t]" OR line MATCHES "^#[ \t]*include[ \t]*\".*\\.cpp\""
       OR line MATCHES "^using[ \t]+namespace[ \t]")
      set(alone TRUE)
      break()
    endif()
    if(line MATCHES "^namespace[ \t]*{")
      math(EXPR anonymous "${anonymous} + 1")
      continue()
    endif()
    if(line MATCHES "^}[ \t]*//[ \t]*(anonymous[ \t]+)?namespace[ \t]*$" AND anonymous GREATER 0)
      math(EXPR anonymous "${anonymous} - 1")
      continue()
    endif()
    if(line MATCHES "^(#|//|/\\*|}|{|template[ \t]*<|public:|private:|protected:|extern[ \t])")
      continue()
    endif()
    # Outside an anonymous namespace only internal-linkage globals are file-local.
    if(anonymous EQUAL 0 AND NOT line MATCHES "^(static|constexpr|const)[ \t]")
      continue()
    endif()
    if(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=(.*)$")
      string(REGEX REPLACE "[ \t]" "" target "${CMAKE_MATCH_2}")
      list(APPEND names "${CMAKE_MATCH_1}=${target}")
      continue()
    endif()
    if(line MATCHES "^using[ \t]")
      continue()
    endif()
    # GoogleTest's matcher and action macros name what they define in their first argument.
    if(line MATCHES "^(MATCHER|ACTION)[A-Z_0-9]*\\([ \t]*([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_2}")
      continue()
    endif()
    # The declared name: the last identifier before the first '(', '=', '{' or ':' once template
    # arguments are gone; one qualified by '::' is a member defined out of its class.
    string(REPLACE "::" "@" line "${line}")
    set(previous "")
    while(NOT line STREQUAL previous)
      set(previous "${line}")
      string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
    endwhile()
    string(REGEX REPLACE "[(={:].*$" "" head "${line}")
    if(head MATCHES "(@?)[ \t*&]*([A-Za-z_][A-Za-z0-9_]*)[ \t*&]*$")
      set(name "${CMAKE_MATCH_2}")
      if(CMAKE_MATCH_1 STREQUAL "" AND NOT name MATCHES "^([A-Z][A-Z0-9]*_[A-Z0-9_]*|TEST)$"
         AND NOT name MATCHES "^(operator|static_assert|final|override|const|noexcept)$")
        list(APPEND names "${name}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_uses} "${uses}" PARENT_SCOPE)
  set(${out_alone} ${alone} PARENT_SCOPE)
endfunction()

# Compiles ${target} in batches, each file whose file-local names clash with an earlier file's on
# its own. The sources are read once the whole project is configured, so that those added to the
# target later count too.
function(compile_in_batches target)
  if(KESTRUNE_UNITY_BUILD)
    # A deferred call reads its arguments when it runs: the target's name goes in as a literal.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
      CALL _compile_in_batches_now [[${target}]])")
  endif()
endfunction()

function(_compile_in_batches_now target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${KESTRUNE_UNITY_BATCH_SIZE})
  # g++ takes every file that a batch includes for a header, and warns of each coroutine or
  # template of a .cpp's anonymous namespace that a type holds, as it would of one that a header
  # leaves to several files: in a batch the warning says nothing.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(alone_files "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    _unity_file_local_names("${source}" names uses alone)
    if(NOT alone)
      foreach(name IN LISTS names)
        string(REGEX REPLACE "=.*$" "" key "${name}")
        # Two aliases of one name may name the same type; any other name clashes.
        if(DEFINED seen_${key} AND (NOT name MATCHES "=" OR NOT seen_${key} STREQUAL name))
          set(alone TRUE)
          break()
        endif()
        set(own_${key} "${name}")
      endforeach()
    endif()
    # A name that an earlier file keeps to itself would hide, in a batch, what this file means
    # by it (a header's class of the same name, an overload): unless the file declares the same
    # alias, it is compiled on its own.
    if(NOT alone)
      foreach(use IN LISTS uses)
        if(DEFINED seen_${use} AND NOT "${own_${use}}" STREQUAL "${seen_${use}}")
          set(alone TRUE)
          break()
        endif()
      endforeach()
    endif()
    foreach(name IN LISTS names)
      string(REGEX REPLACE "=.*$" "" key "${name}")
      unset(own_${key})
    endforeach()
    if(alone)
      list(APPEND alone_files "${source}")
      continue()
    endif()
    foreach(name IN LISTS names)
      string(REGEX REPLACE "=.*$" "" key "${name}")
      set(seen_${key} "${name}")
    endforeach()
  endforeach()
  if(alone_files)
    set_source_files_properties(${alone_files} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  list(LENGTH sources total)
  list(LENGTH alone_files count)
  message(VERBOSE "${target}: ${count} of ${total} sources compiled on their own")
endfunction()
