# orlaine_module(NAME DIRS [DEPS...]): a static library of every .cpp under DIRS
# (a ;-list of folders). A folder without sources yields an INTERFACE library so
# that dependents link the same way before and after it gains code.
function(orlaine_module name dirs)
  set(srcs)
  foreach(d IN LISTS dirs)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  # A subfolder that is a module of its own (engine/host/app) is not part of its parent.
  if(ORLAINE_MODULE_EXCLUDE_${name})
    list(FILTER srcs EXCLUDE REGEX "${ORLAINE_MODULE_EXCLUDE_${name}}")
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} Threads::Threads)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# orlaine_test(NAME DIR LIBS...): one GoogleTest executable of every .cpp under DIR.
function(orlaine_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock PkgConfig::SDL2_IMAGE)
  target_compile_definitions(${name} PRIVATE
    ORLAINE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ORLAINE_CONTENT_DIR="${ORLAINE_CONTENT_DIR}"
    ORLAINE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Game and scenario tests read the built content; engine tests make their own fixtures.
  if(TARGET content AND NOT dir MATCHES "^tests/engine")
    add_dependencies(${name} content)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
