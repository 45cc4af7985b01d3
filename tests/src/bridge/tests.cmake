# The bridge on a real JVM: java -Xcheck:jni loads libtamberlodge.so from the build tree,
# once with our activity class and once with each of two that do not match it.
if(TL_SANITIZE_THREAD)
  return()  # proven in dev; tsan runs only the threaded unit tests
endif()
include(UseJava)

set(jvm_src ${CMAKE_CURRENT_LIST_DIR}/jvm)
set(jvm_out ${CMAKE_CURRENT_BINARY_DIR}/bridge_jvm)

add_library(bridge_jvm_probe SHARED ${jvm_src}/jvm_probe.cpp)
target_include_directories(bridge_jvm_probe PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${JNI_INCLUDE_DIRS})
target_link_libraries(bridge_jvm_probe PRIVATE tamberlodge tl_warnings ${CMAKE_DL_LIBS})
set_target_properties(bridge_jvm_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${jvm_out})

add_jar(bridge_jvm_test
  SOURCES ${jvm_src}/BridgeJvmTest.java ${jvm_src}/JvmProbe.java
  INCLUDE_JARS tamberlodge_java
  OUTPUT_DIR ${jvm_out})

# Two activity classes that must make the load fail: one native missing, one declared
# with the wrong argument type. Made from ours, so they follow it.
set(activity_src ${PROJECT_SOURCE_DIR}/java/src/com/quorvex/tamberlodge/qk/TamberLodgeQK.java)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${activity_src})
file(READ ${activity_src} activity)
string(REGEX REPLACE "[^\n]*native void nativeSetUnzipResult\\([^\n]*\n" "" activity_missing "${activity}")
string(REPLACE "native void nativeSetCash(int " "native void nativeSetCash(String " activity_wrong "${activity}")
if("${activity_missing}" STREQUAL "${activity}" OR "${activity_wrong}" STREQUAL "${activity}")
  message(FATAL_ERROR "tests.cmake: cannot derive the broken activity classes from ${activity_src}")
endif()
foreach(variant missing wrong)
  file(WRITE ${jvm_out}/${variant}.tmp "${activity_${variant}}")
  configure_file(${jvm_out}/${variant}.tmp ${jvm_out}/${variant}/TamberLodgeQK.java COPYONLY)
  add_jar(bridge_jvm_activity_${variant}
    SOURCES ${jvm_out}/${variant}/TamberLodgeQK.java
    OUTPUT_DIR ${jvm_out})
endforeach()

set(jvm_env "")
if(TL_SANITIZE_ADDRESS)
  # the JVM is not built with asan, so the runtime has to come first; the JVM uses SEGV
  # for its own purposes and leaks by design
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(jvm_env "LD_PRELOAD=${asan_runtime}" "ASAN_OPTIONS=detect_leaks=0:handle_segv=0")
endif()

get_target_property(activity_jar tamberlodge_java JAR_FILE)
get_target_property(test_jar bridge_jvm_test JAR_FILE)
set(jvm_run bash ${jvm_src}/run_jvm_test.sh ${Java_JAVA_EXECUTABLE} -Xcheck:jni)
set(jvm_main com.quorvex.tamberlodge.test.BridgeJvmTest)

add_test(NAME bridge_jvm
  COMMAND ${jvm_run} -cp ${activity_jar}:${test_jar} ${jvm_main} full
    $<TARGET_FILE:tamberlodge> $<TARGET_FILE:bridge_jvm_probe>)
foreach(variant missing wrong)
  get_target_property(variant_jar bridge_jvm_activity_${variant} JAR_FILE)
  add_test(NAME bridge_jvm_load_fails_${variant}
    COMMAND ${jvm_run} -cp ${variant_jar}:${test_jar} ${jvm_main} load-fails $<TARGET_FILE:tamberlodge>)
  list(APPEND jvm_tests bridge_jvm_load_fails_${variant})
endforeach()
set_tests_properties(bridge_jvm ${jvm_tests} PROPERTIES
  LABELS "jvm;bridge" TIMEOUT 120 ENVIRONMENT "${jvm_env}")
