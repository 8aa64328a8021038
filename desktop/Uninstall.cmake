cmake_minimum_required(VERSION 3.25)
# cmake -DMANIFEST=<build>/install_manifest.txt -P Uninstall.cmake: removes what install added,
# takes the Thunar action out of uca.xml, removes the folders install made (and no other), and puts
# the desktop caches install updated back to what they were.
include("${CMAKE_CURRENT_LIST_DIR}/ThunarAction.cmake")

if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing installed from this build folder (${MANIFEST} is missing)")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  if(file MATCHES "/lib/nomora/desktop-install.cmake$" AND EXISTS "${file}")
    include("${file}")
  endif()
endforeach()

foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
if(DEFINED NMR_THUNAR_UCA)
  message(STATUS "Removing: Thunar action from ${NMR_THUNAR_UCA}")
  nmr_thunar_remove_action("${NMR_THUNAR_UCA}" ${NMR_THUNAR_CREATED})
endif()
if(NOT DEFINED NMR_SHARE)
  return() # installed by a package manager's staging: nothing else is ours
endif()

find_program(NMR_UPDATE_MIME update-mime-database)
find_program(NMR_UPDATE_DESKTOP update-desktop-database)
if(NMR_UPDATE_MIME AND IS_DIRECTORY "${NMR_SHARE}/mime/packages")
  execute_process(COMMAND "${NMR_UPDATE_MIME}" "${NMR_SHARE}/mime")
endif()
if(NMR_UPDATE_DESKTOP AND IS_DIRECTORY "${NMR_SHARE}/applications")
  execute_process(COMMAND "${NMR_UPDATE_DESKTOP}" "${NMR_SHARE}/applications")
endif()

# The MIME database: with no package left, every file the update made that was not there before
# goes; with others left, their database stays, and only folders left empty that were not there
# before go (an empty application/ of our type alone).
if(IS_DIRECTORY "${NMR_SHARE}/mime")
  file(GLOB packages "${NMR_SHARE}/mime/packages/*")
  file(GLOB_RECURSE now LIST_DIRECTORIES true "${NMR_SHARE}/mime/*")
  set(newFolders "")
  foreach(path IN LISTS now)
    if(path IN_LIST NMR_MIME_BEFORE)
      continue()
    endif()
    if(IS_DIRECTORY "${path}")
      list(APPEND newFolders "${path}")
    elseif(NOT packages)
      file(REMOVE "${path}")
    endif()
  endforeach()
  list(SORT newFolders ORDER DESCENDING)
  foreach(folder IN LISTS newFolders)
    execute_process(COMMAND rmdir "${folder}" ERROR_QUIET) # only an empty folder goes
  endforeach()
endif()
if(NOT NMR_MIMEINFO_EXISTED)
  file(REMOVE "${NMR_SHARE}/applications/mimeinfo.cache")
endif()

# The folders install made, deepest first, each only when nothing else has come into it since.
set(folders ${NMR_CREATED_FOLDERS})
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  execute_process(COMMAND rmdir "${folder}" ERROR_QUIET)
endforeach()
