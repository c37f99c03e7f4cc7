# The build itself: a folder configured without options builds the client as it ships.
add_test(NAME build.DefaultsAreTheShippedSettings
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}"
          "-DBINARY=${CMAKE_BINARY_DIR}/default-settings-test" "-DGENERATOR=${CMAKE_GENERATOR}"
          -P "${PROJECT_SOURCE_DIR}/cmake/CheckDefaultSettings.cmake")

# The engine's modules include only modules below them.
add_test(NAME build.EngineModulesIncludeOnlyModulesBelow
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
          -P "${PROJECT_SOURCE_DIR}/cmake/EngineLayers.cmake")

# The folders of src/ include only folders below them, but for the named crossings; the check
# itself finds each kind of fault in a small tree of its own.
add_test(NAME build.SourceFoldersIncludeOnlyFoldersBelow
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
          -P "${PROJECT_SOURCE_DIR}/cmake/SourceLayers.cmake")
add_test(NAME build.SourceLayerCheckFindsUpwardIncludes
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}/tests/data/layers"
          -P "${PROJECT_SOURCE_DIR}/cmake/SourceLayers.cmake")
set_tests_properties(build.SourceLayerCheckFindsUpwardIncludes PROPERTIES
  PASS_REGULAR_EXPRESSION
  "core/Clock.h \\(core\\) includes ui: ui/Window.h.*platform/json/Json.h \\(platform\\) includes ui: ui/Window.h.*server/game/Sync.cpp \\(server\\) includes player: player/EnergyController.h")
