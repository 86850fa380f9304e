# CORVANE_SANITIZE: every target is compiled and linked with AddressSanitizer (with its
# leak checker) and UndefinedBehaviorSanitizer. Undefined behaviour stops the program at
# the first report, so a test that meets it fails. The tests run with the options below;
# leaks inside the system libraries are suppressed by cmake/lsan.supp. The ASan options are
# put before any the caller's environment already holds, so a later option given there wins
# (scripts/test turns the leak checker off that way when it runs under ptrace, where the
# checker cannot stop the program's threads).
if(NOT CORVANE_SANITIZE)
  return()
endif()

set(CORVANE_SANITIZER_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
# The optimisation the sanitizers are made for: their checks run well at -O1, which compiles
# faster than -O2 with them, and line tables are all their reports need.
set(CORVANE_SANITIZER_COMPILE_OPTIONS ${CORVANE_SANITIZER_FLAGS} -O1 -g1)
add_compile_options(${CORVANE_SANITIZER_COMPILE_OPTIONS})
add_link_options(${CORVANE_SANITIZER_FLAGS})

# corvane_compile_unsanitized(<target>... | DIRECTORY)
# The tests' own code is not instrumented: the checks are for the program's code, which the
# tests call (an allocation made in a test still goes through the sanitizer's allocator), and
# instrumenting the tests' many expanded assertions about doubled their compiling. It is
# compiled with the plain build's options, word for word, so that its objects and precompiled
# headers are the plain build's: ccache hands them to this build instead of compiling them again
# (the larger part of the build). Takes the sanitizers' options off the targets named, or off the
# current folder's targets to come with DIRECTORY.
function(corvane_compile_unsanitized)
  if(ARGV0 STREQUAL "DIRECTORY")
    get_directory_property(options COMPILE_OPTIONS)
    list(REMOVE_ITEM options ${CORVANE_SANITIZER_COMPILE_OPTIONS})
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
    return()
  endif()
  foreach(target IN LISTS ARGV)
    get_target_property(options ${target} COMPILE_OPTIONS)
    list(REMOVE_ITEM options ${CORVANE_SANITIZER_COMPILE_OPTIONS})
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
  endforeach()
endfunction()

set(CORVANE_SANITIZER_ENVIRONMENT_MODIFICATION
  "ASAN_OPTIONS=string_prepend:detect_leaks=1:check_initialization_order=1:strict_string_checks=1:")
set(CORVANE_SANITIZER_ENVIRONMENT
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
