# `cmake --build build --target package`: Debian packages for every user of the machine, installed
# into /usr. nomora holds the programs, the desktop entries, the droplet type, icons, manual pages
# and Dolphin's service menu; nomora-nautilus, nomora-thunar, nomora-nemo and nomora-caja each
# hold one file manager's module (those the build found the extension library of).
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON) # the descriptions hold quotes
set(CPACK_PACKAGE_NAME nomora)
set(CPACK_PACKAGE_VENDOR "Tavrin")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch file renamer for the Linux desktop")
set(CPACK_PACKAGE_DESCRIPTION "Nomora renames files and folders in batches: add, insert, remove or\n\
replace text, change case, number, date-stamp, regular expressions, music and\n\
image tags, rename from a list or by hand, with a live preview of every name.\n\
Droplets keep a configured rename for files dropped on them.")
set(CPACK_PACKAGE_CONTACT "Nomora developers <nomora@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr) # the prefix of the install CPack stages, whatever the build's own
# Absolute paths (the file managers' module folders) go into the staging folder, never the system.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_NOMORA_PACKAGE_NAME nomora)
set(CPACK_DEBIAN_NOMORA_PACKAGE_DEPENDS "libimage-exiftool-perl")
# Qt's own texts (standard buttons, file dialogs) in the languages the window speaks.
set(CPACK_DEBIAN_NOMORA_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_NOMORA_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}") # after the summary line

set(CPACK_COMPONENTS_ALL nomora)
foreach(manager nautilus thunar nemo caja)
  if(NOT TARGET nomora-${manager})
    continue()
  endif()
  string(TOUPPER ${manager} upper)
  string(SUBSTRING ${manager} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${manager} 1 -1 rest)
  set(name ${first}${rest})
  list(APPEND CPACK_COMPONENTS_ALL ${manager})
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME nomora-${manager})
  # The module hands the selection to the programs of nomora; its file manager's library comes from shlibdeps.
  set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "nomora (= ${PROJECT_VERSION}), ${manager}")
  set(CPACK_DEBIAN_${upper}_DESCRIPTION
      "Nomora in the context menu of ${name}\nAdds \"Nomora...\" and \"Rename with Droplet\" to the context menu of ${name}.")
endforeach()

include(CPack)
