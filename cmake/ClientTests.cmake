# The executable itself: it runs a bounded session and exits 0, and turns bad arguments away
# with exit code 2.
# Each run of the client has a persistent folder of its own: runs in parallel never share
# their stored preferences.
set(client_test_persistent "${CMAKE_BINARY_DIR}/client-test-persistent")
add_test(NAME client.RunsFramesAndQuits
  COMMAND kestrune_client --data "${KESTRUNE_CLIENT_DATA_DIR}"
          --persistent "${client_test_persistent}/client.RunsFramesAndQuits" --frames 5)
foreach(bad_args IN ITEMS "--bogus" "--frames;0" "--seconds;abc" "--frames" "--data;/nonexistent/x"
                          "--play" "--play;/nonexistent/x.play" "--server;127.0.0.1"
                          "--server;127.0.0.1:0" "--server;127.0.0.1:99999" "--server;a/b:1"
                          "--ca;/nonexistent/ca.pem" "--payment-view;paid-twice"
                          "--screenshot-at-exit" "--screenshot-at-exit;/nonexistent/shot.png"
                          "--game-version;1" "--game-version;1..2" "--game-version;a.1")
  string(REPLACE ";" "_" name "${bad_args}")
  string(REGEX REPLACE "[^A-Za-z0-9_]" "" name "${name}")
  add_test(NAME client.RejectsBadArguments_${name}
    COMMAND sh -c "\"$0\" \"$@\"; test $? -eq 2" "$<TARGET_FILE:kestrune_client>" ${bad_args})
endforeach()

# The last frame as a PNG when the client quits.
add_test(NAME client.WritesAScreenshotAtExit
  COMMAND sh -c "mkdir -p \"$2\" && rm -f \"$2/shot.png\" && \"$0\" --data \"$1\" --persistent \"$2\" --frames 3 --screenshot-at-exit \"$2/shot.png\" && test \"$(head -c 4 \"$2/shot.png\" | tail -c 3)\" = PNG"
          "$<TARGET_FILE:kestrune_client>" "${KESTRUNE_CLIENT_DATA_DIR}"
          "${client_test_persistent}/client.WritesAScreenshotAtExit")

# Input scripts: the client quits when its script ends (no frame or time limit here: a script
# that never ended would hang until the test's timeout), exits 3 with the failure on stderr when
# an action runs out of time, and refuses a bad script before the first frame with exit 2.
# Each case: name, script, expected exit status, a text that stderr must hold.
set(play_dir "${PROJECT_SOURCE_DIR}/tests/data/play")
set(play_cases
  "FinishesAScriptThatWaits|wait.play|0|kestrune quit after"
  "FailsAWaitForAMissingPath|missing-path.play|3|kestrune: play: line 3: wait-active Canvas/Nowhere: not active after 0.2 s"
  "RefusesABadScript|bad.play|2|bad.play: line 3: unknown action 'clik'")
foreach(play_case IN LISTS play_cases)
  string(REPLACE "|" ";" fields "${play_case}")
  list(GET fields 0 name)
  list(GET fields 1 script)
  list(GET fields 2 status)
  list(GET fields 3 expected)
  add_test(NAME client.Play${name}
    COMMAND sh -c "errors=$(\"$0\" \"$@\" 2>&1 >/dev/null); code=$?; printf '%s\\n' \"$errors\"; test $code -eq ${status} && printf '%s' \"$errors\" | grep -qF -- \"${expected}\""
            "$<TARGET_FILE:kestrune_client>" --data "${KESTRUNE_CLIENT_DATA_DIR}"
            --persistent "${client_test_persistent}/client.Play${name}" --play "${play_dir}/${script}")
  set_tests_properties(client.Play${name} PROPERTIES TIMEOUT 30)
endforeach()

# The UI dump comes at quit, after a finished and after a failed script. stdout holds nothing
# but dump lines (the App scene has no canvas yet, so none at all for now).
foreach(dump_case IN ITEMS "wait|0" "missing-path|3")
  string(REPLACE "|" ";" fields "${dump_case}")
  list(GET fields 0 script)
  list(GET fields 1 status)
  add_test(NAME client.DumpsUiAtQuit_${script}
    COMMAND sh -c "out=$(\"$0\" \"$@\" 2>/dev/null); code=$?; printf '%s\\n' \"$out\" | grep -Ev '^$|^.+ [[](in)?active(, interactable)?[]]( \".*\")?$' && exit 1; test $code -eq ${status}"
            "$<TARGET_FILE:kestrune_client>" --data "${KESTRUNE_CLIENT_DATA_DIR}"
            --persistent "${client_test_persistent}/client.DumpsUiAtQuit_${script}" --dump-ui --play "${play_dir}/${script}.play")
  set_tests_properties(client.DumpsUiAtQuit_${script} PROPERTIES TIMEOUT 30)
endforeach()

# A secrets file that is no object of texts stops the client before the first frame, and the
# message never shows a value.
add_test(NAME client.RefusesABadSecretsFile
  COMMAND sh -c "errors=$(\"$0\" \"$@\" 2>&1 >/dev/null); code=$?; printf '%s\\n' \"$errors\"; test $code -eq 1 && printf '%s' \"$errors\" | grep -qF not-texts.json && ! printf '%s' \"$errors\" | grep -qF hunter2"
          "$<TARGET_FILE:kestrune_client>" --data "${KESTRUNE_CLIENT_DATA_DIR}"
          --persistent "${client_test_persistent}/client.RefusesABadSecretsFile" --frames 1
          --secrets "${PROJECT_SOURCE_DIR}/tests/data/secrets/not-texts.json")

# The connection flags: a server host and the development CA (a PEM certificate) are taken; a
# CA file that holds no certificate stops the client before the first frame.
add_test(NAME client.TakesTheServerAndCaFlags
  COMMAND kestrune_client --data "${KESTRUNE_CLIENT_DATA_DIR}"
          --persistent "${client_test_persistent}/client.TakesTheServerAndCaFlags" --frames 2
          --server 127.0.0.1:8443 --ca "${PROJECT_SOURCE_DIR}/tests/data/devserver/ca.pem")
add_test(NAME client.RefusesACaFileWithoutACertificate
  COMMAND sh -c "\"$0\" \"$@\"; test $? -eq 1" "$<TARGET_FILE:kestrune_client>"
          --data "${KESTRUNE_CLIENT_DATA_DIR}" --frames 1
          --persistent "${client_test_persistent}/client.RefusesACaFileWithoutACertificate"
          --ca "${PROJECT_SOURCE_DIR}/tests/data/secrets/not-texts.json")

# End-to-end tests (tests/e2e): the real client process against the real development server
# process, driven by input scripts.
if(TARGET e2e_tests)
  add_dependencies(e2e_tests kestrune_client)
  target_sources(e2e_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests/tools/devserver/DevServerClient.cpp")
  # Once the folder is big enough to be split, its helpers (the client process, the sessions)
  # are a library of their own: they need the same as the cases.
  foreach(e2e_target IN ITEMS e2e_tests e2e_test_helpers)
    if(NOT TARGET ${e2e_target})
      continue()
    endif()
    target_compile_definitions(${e2e_target} PRIVATE
      KESTRUNE_CLIENT="$<TARGET_FILE:kestrune_client>")
    # The tests read the server's player records after a run, and grant a player drops through
    # the server's cheat method while the client runs.
    target_link_libraries(${e2e_target} PRIVATE kestrune_devserver_core)
    target_include_directories(${e2e_target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/tools/devserver")
  endforeach()
endif()

# Quitting at any moment of start-up: a few moments of scripts/quit-sweep (which runs whole by
# hand, also on the AddressSanitizer build). 77: neither python3 nor jq to read the files with.
add_test(NAME client.QuitsCleanlyAtSpreadMomentsOfStartUp
  COMMAND "${PROJECT_SOURCE_DIR}/scripts/quit-sweep" --build "$<TARGET_FILE_DIR:kestrune_client>"
          --players returning --moments "0.5 1.2 3" --ways seconds,sigint,sigterm)
set_tests_properties(client.QuitsCleanlyAtSpreadMomentsOfStartUp PROPERTIES TIMEOUT 300
                     SKIP_RETURN_CODE 77)
