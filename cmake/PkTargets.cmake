# pk_logic_library(NAME SOURCES...): a static library of core logic that must never link Qt.
# pk_ui_library(NAME SOURCES...): a static library of widgets (Qt allowed).
set_property(GLOBAL PROPERTY PK_LOGIC_TARGETS "")

function(pk_logic_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY PK_LOGIC_TARGETS ${name})
endfunction()

function(pk_ui_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  # Qt's "slots"/"signals" macros would break core headers that use those words.
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
endfunction()

# pk_test(NAME SOURCES... LIBS libs...): one GoogleTest executable registered with ctest.
function(pk_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE PK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

function(_pk_links_qt target result)
  set(found FALSE)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib MATCHES "Qt[0-9]*::" OR lib MATCHES "^Qt")
      set(found TRUE)
    elseif(TARGET ${lib} AND lib MATCHES "^pk_")
      _pk_links_qt(${lib} sub)
      if(sub)
        set(found TRUE)
      endif()
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Fails the configure step when a logic target reaches Qt, so the core stays headless.
function(pk_check_logic_targets_without_qt)
  get_property(targets GLOBAL PROPERTY PK_LOGIC_TARGETS)
  foreach(t IN LISTS targets)
    _pk_links_qt(${t} links)
    if(links)
      message(FATAL_ERROR "Logic target ${t} links Qt; move the widget code to a _ui target")
    endif()
  endforeach()
endfunction()

# pk_subsystem_library(NAME DEPS...): the logic library of a subsystem folder made of every .cpp
# below it (topics in sub-folders), linking DEPS; its widgets live in ui/, a target of their own.
function(pk_subsystem_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/ui/")
  pk_logic_library(${name} ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(PK_BUILD_GUI AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ui/CMakeLists.txt)
    add_subdirectory(ui)
  endif()
endfunction()
