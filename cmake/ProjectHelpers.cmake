# Small helpers shared by every folder's CMakeLists.txt.

# module_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# One GoogleTest executable; every test in it becomes a CTest test.
function(module_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  set(labels ${T_LABELS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS "${labels}")
endfunction()

# module_add_objects(<object-library>)
# Adds an OBJECT library of a tool folder to the plug-in module that plugin/
# assembles. Object libraries keep every static registration record linked.
function(module_add_objects target)
  set_property(GLOBAL APPEND PROPERTY MODULE_OBJECT_LIBRARIES ${target})
endfunction()

# module_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(module_benchmark name)
  if(NOT MODULE_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
