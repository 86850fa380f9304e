# Run by CPack after it made the Debian package: removes the packages of earlier builds from the
# folder it made this one in, so that `apt install ./build/corvane_*.deb` installs this build's
# package alone, not two versions of the program at once.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  get_filename_component(folder "${package}" DIRECTORY)
  file(GLOB packages "${folder}/${CPACK_PACKAGE_NAME}_*.deb")
  foreach(other IN LISTS packages)
    if(NOT other IN_LIST CPACK_PACKAGE_FILES)
      message(STATUS "Removing the earlier build's ${other}")
      file(REMOVE "${other}")
    endif()
  endforeach()
endforeach()
