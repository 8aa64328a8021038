# `cmake --build build --target package`: Debian packages for every user of the machine, installed
# into /usr. nomora holds the programs, the desktop entries, the droplet type, icons, manual pages
# and Dolphin's service menu; nomora-nautilus, nomora-thunar, nomora-nemo and nomora-caja each
# hold one file manager's module (those the build found the extension library of).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nomora)
set(CPACK_PACKAGE_VENDOR "Tavrin")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch file renamer for the Linux desktop")
set(CPACK_PACKAGE_DESCRIPTION "Nomora renames files and folders in batches: add, insert, remove or replace text,\n\
change case, number, date-stamp, regular expressions, music and image tags, rename from a list or\n\
by hand, with a live preview of every name. Droplets keep a configured rename for files dropped on them.")
set(CPACK_PACKAGE_CONTACT "Nomora developers <nomora@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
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
set(CPACK_COMPONENT_NOMORA_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")

set(CPACK_COMPONENTS_ALL nomora)
foreach(manager nautilus thunar nemo caja)
  if(NOT TARGET nomora-${manager})
    continue()
  endif()
  string(TOUPPER ${manager} upper)
  list(APPEND CPACK_COMPONENTS_ALL ${manager})
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME nomora-${manager})
  # The module hands the selection to the programs of nomora; its file manager's library comes from shlibdeps.
  set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "nomora (= ${PROJECT_VERSION}), ${manager}")
  set(CPACK_COMPONENT_${upper}_DESCRIPTION
      "Nomora in the ${manager} context menu\nAdds \"Nomora...\" and \"Rename with Droplet\" to the context menu of ${manager}.")
endforeach()

include(CPack)
