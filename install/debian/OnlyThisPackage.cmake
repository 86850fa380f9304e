# Run by CPack after it made the Debian package, before it puts the package in its folder
# (CPACK_PACKAGE_DIRECTORY): removes the packages of earlier builds from that folder, so that
# `apt install ./build/corvane_*.deb` installs this build's package alone, not two versions of
# the program at once.
set(names)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  list(APPEND names "${name}")
endforeach()
file(GLOB packages "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}_*.deb")
foreach(other IN LISTS packages)
  get_filename_component(name "${other}" NAME)
  if(NOT name IN_LIST names)
    message(STATUS "Removing the earlier build's ${other}")
    file(REMOVE "${other}")
  endif()
endforeach()
