# Configures a fresh build folder without options and checks that its build switches are those
# of the shipped client. Run in script mode: cmake -DSOURCE=... -DBINARY=... -DGENERATOR=... -P.
file(REMOVE_RECURSE "${BINARY}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE "${BINARY}")
  message(FATAL_ERROR "configuring ${SOURCE} failed:\n${errors}")
endif()
load_cache("${BINARY}" READ_WITH_PREFIX default_ KESTRUNE_LOG_ENABLE)
file(REMOVE_RECURSE "${BINARY}")
if(NOT DEFINED default_KESTRUNE_LOG_ENABLE)
  message(FATAL_ERROR "the build has no KESTRUNE_LOG_ENABLE switch")
endif()
if(default_KESTRUNE_LOG_ENABLE)
  message(FATAL_ERROR "KESTRUNE_LOG_ENABLE is ${default_KESTRUNE_LOG_ENABLE} by default; "
                      "the shipped client is built without the log switch")
endif()
message(STATUS "KESTRUNE_LOG_ENABLE is ${default_KESTRUNE_LOG_ENABLE} by default")
