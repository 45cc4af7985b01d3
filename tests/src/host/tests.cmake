# The host app from the outside: tl_host run in fresh folders, its log, exit status and
# files checked by HostTest.java, one ctest per case.
if(TL_SANITIZE_THREAD)
  return()  # the host runs no threads of the game's own beyond the download worker
endif()
include(UseJava)

get_target_property(host_jar_for_tests tl_host_java JAR_FILE)
get_target_property(activity_jar_for_tests tamberlodge_java JAR_FILE)
add_jar(host_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HostTest.java
  INCLUDE_JARS tamberlodge_java tl_host_java
  OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/host_test)
add_dependencies(host_test tl_host)
get_target_property(host_test_jar host_test JAR_FILE)

set(host_cases startup saves shop shared-nodes chef tick touch visit social-records refused-save away-sales
    object-taps cooking save-from-the-future tutorial-no-save kept-save new-member tree realtime interrupt help
    snapshots snapshot-end bad-save-missing bad-save-unreadable bad-port-taken bad-unknown-option bad-screen
    bad-taps bad-writable bad-snapshot-dir answers bad-answers hud-bars
    day day-twice new-player-save-none bad-away achievement-banner edit-mode edit_panel item_shop
    storage quests tutorial level_up contest_entry friend_visit collection_staff social_request
    roulette_settings contest_minigame promotion_test social_results store_purchase profile
    tutorial_complete)
foreach(case ${host_cases})
  add_test(NAME host_${case}
    COMMAND ${Java_JAVA_EXECUTABLE}
      -Dtamberlodge.project=${PROJECT_SOURCE_DIR}
      -Dtl.playedShop=${PROJECT_SOURCE_DIR}/tests/testkit/played_shop.txt
      -cp ${activity_jar_for_tests}:${host_jar_for_tests}:${host_test_jar}
      com.quorvex.tamberlodge.host.HostTest ${PROJECT_BINARY_DIR}/tl_host ${case})
  list(APPEND host_tests host_${case})
endforeach()
set_tests_properties(${host_tests} PROPERTIES LABELS "host" TIMEOUT 180)
# Fifty runs, each one input further into the tutorial.
set_tests_properties(host_tutorial_complete PROPERTIES TIMEOUT 600)
