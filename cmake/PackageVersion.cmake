# The build's version, which grows with every commit, so that a package made of a later commit
# replaces an earlier one: <project version>+git<date>.<time>.<commit> of the commit built, its
# time in UTC and the first eight digits of its name ("3.0+git20261228.093017.1a2b3c4d"), so
# that two commits made in one second still give two versions. It needs only the commit itself,
# so a shallow clone gives the same version as a full one. SOURCE_DATE_EPOCH, when set (Debian's
# reproducible builds), stands for the commit's time; without a commit (sources without their
# history) the version is the project's alone, which sorts before every version of a commit,
# or with SOURCE_DATE_EPOCH <project version>+git<date>.<time>.
#   corvane_build_version(<version out> <changelog date out> <base version> <source folder>)
# The date is the one a Debian changelog writes ("Mon, 28 Dec 2026 09:30:17 +0000").
# Also run as a script, to print the version of a checkout:
#   cmake -DSOURCE=<folder> -DBASE=<version> -P PackageVersion.cmake
function(corvane_build_version version_out date_out base source)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch)
    find_program(CORVANE_GIT git)
    if(CORVANE_GIT)
      execute_process(COMMAND "${CORVANE_GIT}" -C "${source}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
      if(failed OR NOT epoch MATCHES "^[0-9]+$")
        set(epoch)
        if(EXISTS "${source}/.git")
          message(WARNING "git cannot read the commit of ${source} (its owner, safe.directory?): "
            "the build's version is ${base} alone")
        endif()
      endif()
    endif()
  endif()
  set(commit)
  find_program(CORVANE_GIT git)
  if(CORVANE_GIT)
    execute_process(COMMAND "${CORVANE_GIT}" -C "${source}" rev-parse --verify -q HEAD
      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT commit MATCHES "^[0-9a-f]+$")
      set(commit)
    else()
      string(SUBSTRING "${commit}" 0 8 commit)
      set(commit ".${commit}")
    endif()
  endif()
  # string(TIMESTAMP) gives the time SOURCE_DATE_EPOCH names.
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  if(epoch)
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    string(TIMESTAMP stamp "%Y%m%d.%H%M%S" UTC)
    set(version "${base}+git${stamp}${commit}")
  else()
    set(ENV{SOURCE_DATE_EPOCH} 0)
    set(version "${base}")
  endif()
  string(TIMESTAMP day "%w" UTC)
  string(TIMESTAMP month "%m" UTC)
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${day} day)
  math(EXPR month "${month} - 1")
  list(GET months ${month} month)
  string(TIMESTAMP date "${day}, %d ${month} %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${version_out} "${version}" PARENT_SCOPE)
  set(${date_out} "${date}" PARENT_SCOPE)
endfunction()

# The folder whose change means a new commit was checked out or made: the checkout's own git
# folder (a worktree's lies in the main checkout's), whose HEAD and log move with each commit.
function(corvane_version_depends source)
  find_program(CORVANE_GIT git)
  if(NOT CORVANE_GIT)
    return()
  endif()
  execute_process(COMMAND "${CORVANE_GIT}" -C "${source}" rev-parse --absolute-git-dir
    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    return()
  endif()
  foreach(file "${git_dir}/HEAD" "${git_dir}/logs/HEAD")
    if(EXISTS "${file}")
      set_property(DIRECTORY "${source}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  corvane_build_version(version date "${BASE}" "${SOURCE}")
  message("${version}")
endif()
