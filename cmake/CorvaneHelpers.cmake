# Targets of the project and how each sees headers.
#
# Every library of src/ builds one folder (a platform piece "platform/<piece>" or a program
# folder "<folder>") and is given exactly one include directory, a staging folder of the build
# tree: include/<target>/, which holds a single link named as its folder and pointing at the
# source folder. Sources write their includes from src/ ("data/DatabaseOpening.h",
# "platform/dao/Database.h"), and src/ itself is on no include path. So a target finds its own
# headers and those of the targets it links (their staging folders come with them), and an
# include of a folder it does not link is a file that is in none of its include directories:
# the build stops at that line.

# corvane_stage_headers(<target> <folder below src>)
function(corvane_stage_headers target folder)
  set(stage ${CMAKE_BINARY_DIR}/include/${target})
  set(link ${stage}/${folder})
  get_filename_component(link_parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(REMOVE ${link})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${stage})
endfunction()

# corvane_check_listed(<folder> <files...>)
# Every source list is written out by hand. This guard stops the configuration when a .cpp or
# .h file below <folder> is missing from the list given (files relative to <folder>), so a file
# added without its line in the list never silently stays out of the build. It only looks; the
# lists alone decide what is built.
function(corvane_check_listed folder)
  file(GLOB_RECURSE present CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp ${folder}/*.h)
  set(listed)
  foreach(file IN LISTS ARGN)
    get_filename_component(absolute ${file} ABSOLUTE BASE_DIR ${folder})
    file(RELATIVE_PATH relative ${folder} ${absolute})
    list(APPEND listed ${relative})
  endforeach()
  foreach(file IN LISTS present)
    if(NOT file IN_LIST listed)
      message(FATAL_ERROR "${folder}/${file} is in no source list: add it to ${folder}/CMakeLists.txt")
    endif()
  endforeach()
endfunction()

# corvane_library(<target> <folder below src> SOURCES <files> [USES <targets>]
#                 [PRIVATE_USES <targets>])
# A static library of the files of one folder, listed relative to it. USES are the targets its
# headers build on (the ones below it); PRIVATE_USES those only its sources need.
function(corvane_library target folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES;PRIVATE_USES" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
  corvane_check_listed(${dir} ${ARG_SOURCES})
  list(TRANSFORM ARG_SOURCES PREPEND ${dir}/)
  add_library(${target} STATIC ${ARG_SOURCES})
  corvane_stage_headers(${target} ${folder})
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
  corvane_precompile(${target})
endfunction()

# corvane_add_test(<name> [DIR <folder>] [SHARDS <count>] SOURCES <files> LINKS <libraries>)
# A GoogleTest executable from the listed files of <folder> (the current folder by default),
# with the shared test main and the given libraries, registered with CTest. With SHARDS, its
# tests are shared out over that many CTest tests (<name>.1 to <name>.<count>, GoogleTest's
# own sharding), so a long executable runs in parallel and each part stays far from the time
# limit. The parts are started before the short tests (their cost, for a build folder with no
# timings of an earlier run yet), so the run does not wait for them at its end.
function(corvane_add_test name)
  cmake_parse_arguments(ARG "" "DIR;FILTER;SHARDS" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  corvane_check_listed(${ARG_DIR} ${ARG_SOURCES})
  list(TRANSFORM ARG_SOURCES PREPEND ${ARG_DIR}/)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvane_test_main ${ARG_LINKS})
  corvane_precompile(${name} TESTS)
  set(arguments)
  if(ARG_FILTER)
    set(arguments --gtest_filter=${ARG_FILTER})
  endif()
  if(ARG_SHARDS)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      corvane_register_test(${name}.${number} ${name} ${arguments})
      set_property(TEST ${name}.${number} APPEND PROPERTY ENVIRONMENT
        GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index})
      set_property(TEST ${name}.${number} PROPERTY COST 1000)
    endforeach()
  else()
    corvane_register_test(${name} ${name} ${arguments})
  endif()
endfunction()

# corvane_register_test(<test name> <executable> [arguments...])
# A CTest test running a test executable, with the test environment and the time limit that
# only stops a hung run.
function(corvane_register_test name executable)
  if(CORVANE_SANITIZE AND TARGET ${executable})
    # A test program of the sanitized build runs through the wrapper that tells the leak
    # checker's own failure at the end from a failure of the program.
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/cmake/leak_checker_retry.sh
      $<TARGET_FILE:${executable}> ${ARGN})
  else()
    add_test(NAME ${name} COMMAND ${executable} ${ARGN})
  endif()
  set(environment QT_QPA_PLATFORM=offscreen CORVANE_TEST_DATA=${PROJECT_SOURCE_DIR}/tests
    ${CORVANE_SANITIZER_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    ENVIRONMENT_MODIFICATION "${CORVANE_SANITIZER_ENVIRONMENT_MODIFICATION}"
    TIMEOUT 2400)
endfunction()
