# The build itself: a folder configured without options builds the client as it ships.
add_test(NAME build.DefaultsAreTheShippedSettings
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}"
          "-DBINARY=${CMAKE_BINARY_DIR}/default-settings-test" "-DGENERATOR=${CMAKE_GENERATOR}"
          -P "${PROJECT_SOURCE_DIR}/cmake/CheckDefaultSettings.cmake")

# The engine's modules include only modules below them.
add_test(NAME build.EngineModulesIncludeOnlyModulesBelow
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
          -P "${PROJECT_SOURCE_DIR}/cmake/EngineLayers.cmake")
