# The executable itself: it runs a bounded session and exits 0, and turns bad arguments away
# with exit code 2.
set(client_test_persistent "${CMAKE_BINARY_DIR}/client-test-persistent")
add_test(NAME client.RunsFramesAndQuits
  COMMAND kestrune_client --data "${KESTRUNE_CLIENT_DATA_DIR}"
          --persistent "${client_test_persistent}" --frames 5)
foreach(bad_args IN ITEMS "--bogus" "--frames;0" "--seconds;abc" "--frames" "--data;/nonexistent/x")
  string(REPLACE ";" "_" name "${bad_args}")
  string(REGEX REPLACE "[^A-Za-z0-9_]" "" name "${name}")
  add_test(NAME client.RejectsBadArguments_${name}
    COMMAND sh -c "\"$0\" \"$@\"; test $? -eq 2" "$<TARGET_FILE:kestrune_client>" ${bad_args})
endforeach()
