# Fuzz targets: one executable for each reader of what comes from outside (fuzz/), each a
# libFuzzer target (LLVMFuzzerTestOneInput) fed its corpus folder fuzz/corpus/<name>/.
#
# The engine: CORVANE_FUZZ_ENGINE=libFuzzer, with Clang (Debian clang and libclang-rt-14-dev),
# compiles the whole program with coverage feedback (-fsanitize=fuzzer-no-link) and links
# libFuzzer; any other build links fuzz/FuzzDriver.cpp, which takes the same options and
# changes the corpus's inputs blindly. The sanitized build (CORVANE_SANITIZE) runs every target
# as a CTest test: the corpus, then changed inputs for CORVANE_FUZZ_SECONDS, failing on a crash,
# a sanitizer's report or an input that runs past 10 s. What a failed run found is kept in the
# build folder's fuzz-findings/. The normal suite replays each corpus through the readers' own
# tests.
option(CORVANE_BUILD_FUZZ "Build the fuzz targets" ON)
set(CORVANE_FUZZ_ENGINE driver CACHE STRING "The fuzzing engine: driver (fuzz/FuzzDriver.cpp) or libFuzzer (Clang)")
set(CORVANE_FUZZ_SECONDS 15 CACHE STRING "Seconds of changed inputs each fuzz test of the sanitized build runs")

if(CORVANE_BUILD_FUZZ AND CORVANE_FUZZ_ENGINE STREQUAL "libFuzzer")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CORVANE_FUZZ_ENGINE=libFuzzer needs Clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  # Clang before 15 lacks the builtin std::source_location stands on, which the program's core
  # uses: a small stand-in is put before every file (cmake/SourceLocationShim.h).
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
    add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/SourceLocationShim.h")
  endif()
endif()

# corvane_add_fuzz_target(<name> SOURCES <files> LINKS <libraries> [DICTIONARY <file>]
#                         [SEEDS <folders>] [MAX_LEN <bytes>])
# The executable fuzz_<name> from the listed files of fuzz/ and the fuzzing engine, and, in the
# sanitized build, its CTest test fuzz_<name>, which starts from fuzz/corpus/<name>/ and the
# SEEDS folders (below the source folder: the readers' test fixtures, say); changed inputs grow to
# at most MAX_LEN bytes (the engines' default: 64 KiB, or 4 KiB for libFuzzer).
function(corvane_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "DICTIONARY;MAX_LEN" "SOURCES;LINKS;SEEDS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/fuzz)
  list(TRANSFORM ARG_SOURCES PREPEND ${dir}/)
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${dir})
  # FuzzSupport.h makes the Qt application every reader of documents and pictures needs.
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LINKS} Qt6::Widgets)
  if(CORVANE_FUZZ_ENGINE STREQUAL "libFuzzer")
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(fuzz_${name} PRIVATE ${dir}/FuzzDriver.cpp)
  endif()
  if(NOT (CORVANE_SANITIZE AND CORVANE_BUILD_TESTS))
    return()
  endif()
  set(arguments -max_total_time=${CORVANE_FUZZ_SECONDS} -timeout=10)
  if(ARG_MAX_LEN)
    list(APPEND arguments -max_len=${ARG_MAX_LEN})
  endif()
  if(ARG_DICTIONARY)
    list(APPEND arguments -dict=${dir}/${ARG_DICTIONARY})
  endif()
  list(TRANSFORM ARG_SEEDS PREPEND ${PROJECT_SOURCE_DIR}/)
  set(findings ${CMAKE_BINARY_DIR}/fuzz-findings)
  file(MAKE_DIRECTORY ${findings})
  corvane_register_test(fuzz_${name} fuzz_${name} ${arguments} ${dir}/corpus/${name} ${ARG_SEEDS})
  math(EXPR limit "${CORVANE_FUZZ_SECONDS} + 300")
  set_tests_properties(fuzz_${name} PROPERTIES WORKING_DIRECTORY ${findings} TIMEOUT ${limit})
endfunction()
