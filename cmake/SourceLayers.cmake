cmake_minimum_required(VERSION 3.25)

# Checks that the folders of src/ include only folders below them (run by CTest:
# `cmake -DSOURCE_DIR=. -P cmake/SourceLayers.cmake`). The order runs from the bottom; files at
# the top of src/ (main.cpp) and the host's folder may use everything. A seam that a lower folder
# calls lives in that folder, so an include that runs up is a fault, but for the crossings below.
set(order platform core content server player app ui tutorial debug scopes host)

# The crossings the game's design makes, each by the folder that includes and what it includes
# (a header, or a folder ending in "/"):
# - the protocol writes the player's records;
# - the player's controllers log analytics events that read those records;
# - the drop records and the drop answer refer to each other.
set(crossings
  "server:player/LocalData.h"
  "server:player/PlayerController.h"
  "server:player/SettingsController.h"
  "player:app/analytics/"
  "content/drops:server/responses/ResponseDrop.h")

get_filename_component(root "${SOURCE_DIR}" ABSOLUTE)
set(src "${root}/src")
file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*.h" "${src}/*.cpp")
file(GLOB top_folders LIST_DIRECTORIES true RELATIVE "${src}" "${src}/*")

# The top folder of `path` (a path below src/) and its place in the order; -1 for a path at
# the top of src/ or below a folder the order does not name.
function(_layer path out_folder out_rank)
  set(folder "")
  set(rank -1)
  string(FIND "${path}" "/" slash)
  if(NOT slash EQUAL -1)
    string(SUBSTRING "${path}" 0 ${slash} folder)
    list(FIND order "${folder}" rank)
  endif()
  set(${out_folder} "${folder}" PARENT_SCOPE)
  set(${out_rank} ${rank} PARENT_SCOPE)
endfunction()

# Whether `file` (a path below src/) may include `header` by one of the named crossings.
function(_crossing_allowed file header out)
  set(allowed FALSE)
  foreach(crossing IN LISTS crossings)
    string(REPLACE ":" ";" parts "${crossing}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    string(FIND "${file}" "${from}/" at_from)
    if(NOT at_from EQUAL 0)
      continue()
    endif()
    if(to MATCHES "/$")
      string(FIND "${header}" "${to}" at_to)
      if(at_to EQUAL 0)
        set(allowed TRUE)
      endif()
    elseif(header STREQUAL to)
      set(allowed TRUE)
    endif()
  endforeach()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

set(breaks "")
foreach(folder IN LISTS top_folders)
  if(IS_DIRECTORY "${src}/${folder}" AND NOT folder IN_LIST order)
    list(APPEND breaks "src/${folder}/: a folder with no place in cmake/SourceLayers.cmake")
  endif()
endforeach()
foreach(file IN LISTS files)
  _layer("${file}" folder rank)
  if(rank EQUAL -1)
    continue()
  endif()
  file(STRINGS "${src}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    _layer("${header}" used used_rank)
    if(used_rank LESS_EQUAL rank)
      continue()
    endif()
    _crossing_allowed("${file}" "${header}" allowed)
    if(NOT allowed)
      list(APPEND breaks "${file} (${folder}) includes ${used}: ${header}")
    endif()
  endforeach()
endforeach()
if(breaks)
  list(JOIN breaks "\n  " text)
  message(FATAL_ERROR "Includes of src/ that run up the layers:\n  ${text}")
endif()
message(STATUS "src/: every include points down the layers")
