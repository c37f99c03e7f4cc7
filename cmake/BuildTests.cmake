# The build itself: a folder configured without options builds the client as it ships.
add_test(NAME build.DefaultsAreTheShippedSettings
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}"
          "-DBINARY=${CMAKE_BINARY_DIR}/default-settings-test" "-DGENERATOR=${CMAKE_GENERATOR}"
          -P "${PROJECT_SOURCE_DIR}/cmake/CheckDefaultSettings.cmake")
