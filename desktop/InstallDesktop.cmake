# Runs at install time (cmake --install): the launchers, file-manager actions and scripts name the
# programs by the prefix chosen then. NMR_DESKTOP_SOURCE and NMR_DESKTOP_BINARY are set by the caller.
include("${NMR_DESKTOP_SOURCE}/ThunarAction.cmake")

set(NMR_PROGRAM_DIR "${CMAKE_INSTALL_PREFIX}/lib/nomora")
# The folder goes into command lines in double quotes; characters that would need escaping in one
# of the formats (desktop entries, shell scripts, XML) are refused rather than half handled.
if(NMR_PROGRAM_DIR MATCHES "[\"`$\\\\%<>&]" OR NMR_PROGRAM_DIR MATCHES "[\n\r\t]")
  message(FATAL_ERROR "Install prefix ${CMAKE_INSTALL_PREFIX}: choose one without \" ` $ \\ % < > & or line breaks")
endif()
set(NMR_PROGRAM_DIR_XML "${NMR_PROGRAM_DIR}")
set(generated "${NMR_DESKTOP_BINARY}/generated")
set(share "${CMAKE_INSTALL_PREFIX}/share")

foreach(template nomora.desktop nomora-droplet.desktop nomora-servicemenu.desktop nomora.nemo_action
                 nomora-script thunar-action.xml)
  configure_file("${NMR_DESKTOP_SOURCE}/${template}.in" "${generated}/${template}" @ONLY)
endforeach()
set(executable PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

file(INSTALL "${generated}/nomora.desktop" "${generated}/nomora-droplet.desktop" DESTINATION "${share}/applications")
# Dolphin runs service menus only when they are executable.
file(INSTALL "${generated}/nomora-servicemenu.desktop" DESTINATION "${share}/kio/servicemenus"
     RENAME nomora.desktop ${executable})
file(INSTALL "${generated}/nomora.nemo_action" DESTINATION "${share}/nemo/actions")
file(INSTALL "${generated}/nomora-script" DESTINATION "${share}/nautilus/scripts" RENAME "Nomora..." ${executable})

# The programs on PATH.
foreach(program Nmr nmr-shell)
  set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  message(STATUS "Installing: ${link}")
  file(CREATE_LINK "../lib/nomora/${program}" "${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
endforeach()

# Caja and Thunar read their actions from the user's configuration folder: written only when
# installing for use here, not into a staging folder (DESTDIR).
set(record "$ENV{DESTDIR}${NMR_PROGRAM_DIR}/desktop-install.cmake")
file(WRITE "${record}" "# What install added outside the prefix, for uninstall.\n")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${record}")
if("$ENV{DESTDIR}" STREQUAL "")
  set(config "$ENV{XDG_CONFIG_HOME}")
  if(config STREQUAL "")
    set(config "$ENV{HOME}/.config")
  endif()
  file(INSTALL "${generated}/nomora-script" DESTINATION "${config}/caja/scripts" RENAME "Nomora..." ${executable})
  file(READ "${generated}/thunar-action.xml" action)
  nmr_thunar_add_action("${config}/Thunar/uca.xml" "${action}" created)
  message(STATUS "Installing: Thunar action in ${config}/Thunar/uca.xml")
  file(APPEND "${record}" "set(NMR_THUNAR_UCA \"${config}/Thunar/uca.xml\")\nset(NMR_THUNAR_CREATED ${created})\n")

  find_program(NMR_UPDATE_MIME update-mime-database)
  find_program(NMR_UPDATE_DESKTOP update-desktop-database)
  if(NMR_UPDATE_MIME)
    execute_process(COMMAND "${NMR_UPDATE_MIME}" "${share}/mime")
  endif()
  if(NMR_UPDATE_DESKTOP)
    execute_process(COMMAND "${NMR_UPDATE_DESKTOP}" "${share}/applications")
  endif()
endif()
