# Unity builds: a target's sources are compiled in batches of KESTRUNE_UNITY_BATCH_SIZE files, each
# batch one translation unit, so that the headers every file includes (JSON, GoogleTest, the
# engine's) are parsed, and the templates they instantiate compiled, once a batch instead of once a
# file.
#
# A batch puts the file-local names of its files (an anonymous namespace's helpers, static and
# constexpr globals, namespace-scope aliases and using-declarations) into one translation unit,
# where two helpers of the same name would clash or, worse, one file's helper would hide what a
# later file means by that name. So each target's sources are scanned at configure time and
# batched by hand (UNITY_GROUP): a file that declares a file-local name which a file already in
# a batch declares, or names unqualified such a name, goes into another batch. Files that define
# macros, open a namespace with `using namespace` at file scope, or include another .cpp are
# compiled on their own. The scan reads the lines that start at column 0, which clang-format
# leaves for namespace-scope declarations; a helper that it misses shows as a redefinition in a
# Unity/unity_*.cxx file: rename the helper, or configure with -DKESTRUNE_UNITY_BUILD=OFF.

option(KESTRUNE_UNITY_BUILD "Compile each target's sources in batches (a unity build)" ON)
# 16: most of a batch's time goes to what its files share (the headers, the inline functions and
# templates they instantiate: GoogleTest's, the JSON records' readers, a test folder's fixtures),
# so that two batches of 8 of tests/player/ take 44 s of CPU and the same 16 files as one batch
# 23 s (1.3 GB of memory instead of 1.2 GB), two of src/ui/ 53 s and one of them 41 s.
set(KESTRUNE_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per batch of a unity build")

# Sets ${out_names} to the file-local names that ${file} declares (an alias or a using-declaration
# as NAME=WHAT, so that the same one in two files does not count as a clash), ${out_uses} to the identifiers it names
# unqualified (not after '.', '->' or '::'), and ${out_alone} to TRUE when the file must be
# compiled on its own whatever its names.
function(_unity_file_local_names file out_names out_uses out_alone)
  file(READ "${file}" text)
  string(REGEX MATCHALL "(^|[^.>:A-Za-z0-9_])[A-Za-z_][A-Za-z0-9_]*" uses "${text}")
  string(REGEX REPLACE "(^|;)[^A-Za-z_;]+" "\\1" uses "${uses}")
  list(REMOVE_DUPLICATES uses)
  # An attribute before a declaration ([[noreturn]] void Fail(...)) leaves the declaration where
  # the scan looks for it, at the start of its line.
  string(REGEX REPLACE "\n\\[\\[[A-Za-z0-9_:, ()\"]*\\]\\][ \t]*" "\n" text "${text}")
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
    # An alias or a using-declaration at namespace scope reaches every later file of a batch,
    # whichever namespace holds it; the same one twice is no clash.
    if(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=(.*)$")
      string(REGEX REPLACE "[ \t]" "" target "${CMAKE_MATCH_2}")
      list(APPEND names "${CMAKE_MATCH_1}=${target}")
      continue()
    endif()
    if(line MATCHES "^using[ \t]+(typename[ \t]+)?([A-Za-z0-9_:]*::)?([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
      list(APPEND names "${CMAKE_MATCH_3}=using ${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
      continue()
    endif()
    if(line MATCHES "^using[ \t]")
      continue()
    endif()
    # Outside an anonymous namespace only internal-linkage globals are file-local.
    if(anonymous EQUAL 0 AND NOT line MATCHES "^(static|constexpr|const)[ \t]")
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

# Compiles ${target} in batches of up to KESTRUNE_UNITY_BATCH_SIZE sources: each source, in
# order, joins the first of the last KESTRUNE_UNITY_OPEN_BATCHES batches that has room and that
# it does not clash with, or else starts a batch of its own (the oldest open batch is then full
# enough: it closes). Within a batch the sources keep their order. The sources are read once the
# whole project is configured, so that those added to the target later count too.
set(KESTRUNE_UNITY_OPEN_BATCHES 4 CACHE STRING
  "How many batches of a unity build a source may join (the last ones started)")

function(compile_in_batches target)
  if(KESTRUNE_UNITY_BUILD)
    # A deferred call reads its arguments when it runs: the target's name goes in as a literal.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
      CALL _compile_in_batches_now [[${target}]])")
  endif()
endfunction()

# Sets ${out} to TRUE when a source with ${names} and ${uses} (of _unity_file_local_names) cannot
# join the open batch ${slot}, whose file-local names are the variables seen_${slot}_<name>.
macro(_unity_clashes slot names uses out)
  set(${out} FALSE)
  foreach(name IN LISTS ${names})
    string(REGEX REPLACE "=.*$" "" key "${name}")
    # Two aliases or using-declarations of one name may name the same entity; any other name
    # clashes.
    if(DEFINED seen_${slot}_${key}
       AND (NOT name MATCHES "=" OR NOT seen_${slot}_${key} STREQUAL name))
      set(${out} TRUE)
    endif()
    set(own_${key} "${name}")
  endforeach()
  # A name that an earlier file of the batch keeps to itself would hide what this file means by
  # it (a header's class of the same name, an overload), unless the file declares the same alias.
  if(NOT ${out})
    foreach(use IN LISTS ${uses})
      if(DEFINED seen_${slot}_${use} AND NOT "${own_${use}}" STREQUAL "${seen_${slot}_${use}}")
        set(${out} TRUE)
        break()
      endif()
    endforeach()
  endif()
  foreach(name IN LISTS ${names})
    string(REGEX REPLACE "=.*$" "" key "${name}")
    unset(own_${key})
  endforeach()
endmacro()

function(_compile_in_batches_now target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # g++ takes every file that a batch includes for a header, and warns of each coroutine or
  # template of a .cpp's anonymous namespace that a type holds, as it would of one that a header
  # leaves to several files: in a batch the warning says nothing.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batch 0)
  # The open batches, oldest first, by slot number; slot_<n>_files and slot_<n>_keys hold their
  # sources and file-local names.
  set(open_slots "")
  set(next_slot 0)
  set(alone 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    _unity_file_local_names("${source}" names uses on_its_own)
    if(on_its_own)
      math(EXPR alone "${alone} + 1")
      continue()
    endif()
    set(joined "")
    foreach(slot IN LISTS open_slots)
      _unity_clashes(${slot} names uses clash)
      if(NOT clash)
        set(joined ${slot})
        break()
      endif()
    endforeach()
    if(joined STREQUAL "")
      list(LENGTH open_slots open_count)
      if(open_count GREATER_EQUAL KESTRUNE_UNITY_OPEN_BATCHES)
        list(GET open_slots 0 oldest)
        _unity_close_batch(${oldest})
      endif()
      set(joined ${next_slot})
      math(EXPR next_slot "${next_slot} + 1")
      list(APPEND open_slots ${joined})
      set(slot_${joined}_files "")
      set(slot_${joined}_keys "")
    endif()
    list(APPEND slot_${joined}_files "${source}")
    foreach(name IN LISTS names)
      string(REGEX REPLACE "=.*$" "" key "${name}")
      set(seen_${joined}_${key} "${name}")
      list(APPEND slot_${joined}_keys ${key})
    endforeach()
    list(LENGTH slot_${joined}_files size)
    if(size GREATER_EQUAL KESTRUNE_UNITY_BATCH_SIZE)
      _unity_close_batch(${joined})
    endif()
  endforeach()
  foreach(slot IN LISTS open_slots)
    _unity_close_batch(${slot})
  endforeach()
  list(LENGTH sources total)
  message(VERBOSE "${target}: ${total} sources in ${batch} batches, ${alone} on their own")
endfunction()

# Ends the open batch ${slot} of _compile_in_batches_now: its files get their group, its names
# go, and the slot leaves the open ones.
macro(_unity_close_batch slot)
  if(slot_${slot}_files)
    set_source_files_properties(${slot_${slot}_files} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "batch${batch}")
    math(EXPR batch "${batch} + 1")
  endif()
  foreach(key IN LISTS slot_${slot}_keys)
    unset(seen_${slot}_${key})
  endforeach()
  unset(slot_${slot}_files)
  unset(slot_${slot}_keys)
  list(REMOVE_ITEM open_slots ${slot})
endmacro()
