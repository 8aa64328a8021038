# Runs first in cmake --install: notes what is there before anything is installed, so that
# uninstall removes only the folders install made and puts the caches it updates back as they
# were. NMR_DESKTOP_SOURCE and NMR_FILE_MANAGER_MODULES are set by the caller; the notes stay in
# variables of the install script until InstallDesktop.cmake records them.
include("${NMR_DESKTOP_SOURCE}/InstallPlaces.cmake")

set(NMR_MISSING_FOLDERS "")
set(NMR_MIME_BEFORE "")
set(NMR_MIMEINFO_EXISTED FALSE)
if("$ENV{DESTDIR}" STREQUAL "")
  foreach(folder IN LISTS NMR_INSTALL_FOLDERS)
    while(NOT EXISTS "${folder}" AND NOT folder STREQUAL "/")
      list(APPEND NMR_MISSING_FOLDERS "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES NMR_MISSING_FOLDERS)
  if(IS_DIRECTORY "${NMR_SHARE}/mime")
    file(GLOB_RECURSE NMR_MIME_BEFORE LIST_DIRECTORIES true "${NMR_SHARE}/mime/*")
  endif()
  if(EXISTS "${NMR_SHARE}/applications/mimeinfo.cache")
    set(NMR_MIMEINFO_EXISTED TRUE)
  endif()
endif()
