# Runs at install time (cmake --install, or CPack's staging with DESTDIR), after the programs: the
# launchers, file-manager actions and scripts name the programs by the prefix chosen then.
# NMR_DESKTOP_SOURCE, NMR_DESKTOP_BINARY and NMR_FILE_MANAGER_MODULES are set by the caller.
include("${NMR_DESKTOP_SOURCE}/ThunarAction.cmake")
include("${NMR_DESKTOP_SOURCE}/InstallPlaces.cmake")

# The folder goes into command lines in double quotes; characters that would need escaping in one
# of the formats (desktop entries, shell scripts, XML) are refused rather than half handled.
if(NMR_PROGRAM_DIR MATCHES "[\"`$\\\\%<>&]" OR NMR_PROGRAM_DIR MATCHES "[\n\r\t]")
  message(FATAL_ERROR "Install prefix ${CMAKE_INSTALL_PREFIX}: choose one without \" ` $ \\ % < > & or line breaks")
endif()
set(NMR_PROGRAM_DIR_XML "${NMR_PROGRAM_DIR}")
set(generated "${NMR_DESKTOP_BINARY}/generated")
set(share "${NMR_SHARE}")

foreach(template nomora.desktop nomora-droplet.desktop nomora-servicemenu.desktop nomora.nemo_action thunar-action.xml)
  configure_file("${NMR_DESKTOP_SOURCE}/${template}.in" "${generated}/${template}" @ONLY)
endforeach()
# One script for each Scripts menu: each reads the selection from its own file manager's variable.
foreach(manager NAUTILUS CAJA)
  set(NMR_SCRIPT_VARIABLE ${manager}_SCRIPT_SELECTED_FILE_PATHS)
  configure_file("${NMR_DESKTOP_SOURCE}/nomora-script.in" "${generated}/${manager}/Nomora..." @ONLY)
endforeach()
set(executable PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

file(INSTALL "${generated}/nomora.desktop" "${generated}/nomora-droplet.desktop" DESTINATION "${share}/applications")
# Dolphin runs service menus only when they are executable.
file(INSTALL "${generated}/nomora-servicemenu.desktop" DESTINATION "${share}/kio/servicemenus"
     RENAME nomora.desktop ${executable})
# Nemo reads actions from the system's data folders as well; where its module is installed, the
# module's entry is the one.
if(NMR_NEMO_ACTION_DIR)
  file(INSTALL "${generated}/nomora.nemo_action" DESTINATION "${NMR_NEMO_ACTION_DIR}")
endif()

# The programs on PATH.
foreach(program Nmr nmr-shell)
  set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  message(STATUS "Installing: ${link}")
  file(CREATE_LINK "../lib/nomora/${program}" "${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
endforeach()

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return() # a package's staging: the package manager keeps its own record and caches
endif()

set(record "${NMR_PROGRAM_DIR}/desktop-install.cmake")
file(WRITE "${record}" "# What install added outside the prefix and what was there before, for uninstall.\n")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${record}")
if(NMR_PER_USER)
  file(INSTALL "${generated}/NAUTILUS/Nomora..." DESTINATION "${NMR_DATA_HOME}/nautilus/scripts" ${executable})
  file(INSTALL "${generated}/CAJA/Nomora..." DESTINATION "${NMR_CONFIG_HOME}/caja/scripts" ${executable})
  file(READ "${generated}/thunar-action.xml" action)
  nmr_thunar_add_action("${NMR_CONFIG_HOME}/Thunar/uca.xml" "${action}" created)
  message(STATUS "Installing: Thunar action in ${NMR_CONFIG_HOME}/Thunar/uca.xml")
  file(APPEND "${record}" "set(NMR_THUNAR_UCA \"${NMR_CONFIG_HOME}/Thunar/uca.xml\")\nset(NMR_THUNAR_CREATED ${created})\n")
endif()

find_program(NMR_UPDATE_MIME update-mime-database)
find_program(NMR_UPDATE_DESKTOP update-desktop-database)
if(NMR_UPDATE_MIME)
  execute_process(COMMAND "${NMR_UPDATE_MIME}" "${share}/mime")
endif()
if(NMR_UPDATE_DESKTOP)
  execute_process(COMMAND "${NMR_UPDATE_DESKTOP}" "${share}/applications")
endif()

# The folders install made (missing before, there now), and the caches as they were.
set(madeFolders "")
foreach(folder IN LISTS NMR_MISSING_FOLDERS)
  if(IS_DIRECTORY "${folder}")
    list(APPEND madeFolders "${folder}")
  endif()
endforeach()
file(APPEND "${record}" "set(NMR_SHARE \"${share}\")\nset(NMR_CREATED_FOLDERS [==[${madeFolders}]==])\n"
                        "set(NMR_MIME_BEFORE [==[${NMR_MIME_BEFORE}]==])\nset(NMR_MIMEINFO_EXISTED ${NMR_MIMEINFO_EXISTED})\n")
