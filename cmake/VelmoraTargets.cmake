# One library per folder: every .cpp below the folder except tests (*_test.cpp), main.cpp,
# and folders that are libraries of their own (they carry their own CMakeLists.txt).
# Tests beside the code go into one GoogleTest executable per library.

set_property(GLOBAL PROPERTY VELMORA_TEST_LIBS "")

function(velmora_collect_sources dir out_sources out_tests)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
  file(GLOB_RECURSE sublists CONFIGURE_DEPENDS "${dir}/*/CMakeLists.txt")
  set(sources "")
  set(tests "")
  foreach(f IN LISTS all)
    set(skip FALSE)
    foreach(sub IN LISTS sublists)
      get_filename_component(subdir "${sub}" DIRECTORY)
      string(FIND "${f}" "${subdir}/" pos)
      if(pos EQUAL 0)
        set(skip TRUE)
      endif()
    endforeach()
    if(skip)
      continue()
    endif()
    get_filename_component(name "${f}" NAME)
    if(name MATCHES "_test\\.cpp$" OR name MATCHES "_test_support\\.(h|cpp)$")
      list(APPEND tests "${f}")
    elseif(NOT name STREQUAL "main.cpp")
      list(APPEND sources "${f}")
    endif()
  endforeach()
  set(${out_sources} "${sources}" PARENT_SCOPE)
  set(${out_tests} "${tests}" PARENT_SCOPE)
endfunction()

# velmora_library(<target> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...])
# Sources are the files of the calling folder.
function(velmora_library target)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS;EXTRA_SOURCES" ${ARGN})
  velmora_collect_sources("${CMAKE_CURRENT_SOURCE_DIR}" sources tests)
  add_library(${target} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(tests AND VELMORA_BUILD_TESTS)
    set_property(GLOBAL APPEND PROPERTY VELMORA_TEST_LIBS ${target})
    set_property(GLOBAL PROPERTY VELMORA_TESTS_${target} "${tests}")
    set_property(GLOBAL PROPERTY VELMORA_TEST_DEPS_${target} "${ARG_TEST_DEPS}")
  endif()
endfunction()

# Test executables are made once testing/ (the gtest main and the fakes) exists.
function(velmora_add_pending_tests)
  get_property(libs GLOBAL PROPERTY VELMORA_TEST_LIBS)
  foreach(lib IN LISTS libs)
    get_property(tests GLOBAL PROPERTY VELMORA_TESTS_${lib})
    get_property(deps GLOBAL PROPERTY VELMORA_TEST_DEPS_${lib})
    add_executable(${lib}_tests ${tests})
    # The tests keep to the boundaries of the folder they test (velmora_check_feature_links).
    get_target_property(tested ${lib} SOURCE_DIR)
    set_target_properties(${lib}_tests PROPERTIES VELMORA_TESTED_FOLDER "${tested}")
    target_link_libraries(${lib}_tests PRIVATE ${lib} velmora_testing ${deps}
                          GTest::gtest GTest::gmock)
    # The code under test is optimised as shipped; the tests' own code needs no more than -Og,
    # which compiles about a third faster than -O2.
    target_compile_options(${lib}_tests PRIVATE -Og)
    gtest_discover_tests(${lib}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8")
  endforeach()
endfunction()
