# Collects the C++ sources below the given folders (relative to the current source dir).
# New files are picked up on the next build without editing any CMakeLists; a folder that
# does not exist is an error, so the list names only folders that are there.
function(corvane_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
      message(FATAL_ERROR "No source folder ${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# corvane_add_test_folder(<name> <dir> [libraries...])
# Adds a GoogleTest executable from every .cpp below <dir>, with the shared test main and
# the given libraries, and registers it with CTest. A folder without sources adds nothing.
function(corvane_add_test_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
  add_executable(${name} ${sources} ${headers})
  target_link_libraries(${name} PRIVATE corvane_test_main ${ARGN})
  add_test(NAME ${name} COMMAND ${name})
  set(environment QT_QPA_PLATFORM=offscreen CORVANE_TEST_DATA=${PROJECT_SOURCE_DIR}/tests
    ${CORVANE_SANITIZER_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    TIMEOUT 900)
endfunction()
