# Where cmake --install (or a package's staging, with DESTDIR) puts the desktop integration.
# Used before anything is installed and after everything is: NMR_FILE_MANAGER_MODULES and
# CMAKE_INSTALL_PREFIX are set by the caller.
set(NMR_PROGRAM_DIR "${CMAKE_INSTALL_PREFIX}/lib/nomora")
set(NMR_SHARE "${CMAKE_INSTALL_PREFIX}/share")

# A user's own install (a prefix in the home folder): the file managers load no modules from there,
# so the Scripts menus of Nautilus and Caja, Thunar's custom actions and Nemo's actions carry
# "Nomora..." instead, in the user's own folders. A system-wide or packaged install writes into
# no home folder.
set(NMR_PER_USER FALSE)
set(home "$ENV{HOME}")
if("$ENV{DESTDIR}" STREQUAL "" AND NOT home STREQUAL "" AND NOT home STREQUAL "/")
  string(FIND "${CMAKE_INSTALL_PREFIX}/" "${home}/" at)
  if(at EQUAL 0)
    set(NMR_PER_USER TRUE)
  endif()
endif()
set(NMR_CONFIG_HOME "$ENV{XDG_CONFIG_HOME}")
if(NMR_CONFIG_HOME STREQUAL "")
  set(NMR_CONFIG_HOME "${home}/.config")
endif()
set(NMR_DATA_HOME "$ENV{XDG_DATA_HOME}")
if(NMR_DATA_HOME STREQUAL "")
  set(NMR_DATA_HOME "${home}/.local/share")
endif()

# The modules installed with this prefix (each only into its file manager's own prefix).
# Entries are manager=prefix=module folder (relative to the prefix).
set(NMR_INSTALLED_MODULES "")
set(NMR_MODULE_FOLDERS "")
foreach(entry IN LISTS NMR_FILE_MANAGER_MODULES)
  string(REPLACE "=" ";" fields "${entry}")
  list(GET fields 0 manager)
  list(GET fields 1 managerPrefix)
  list(GET fields 2 moduleFolder)
  if(CMAKE_INSTALL_PREFIX STREQUAL managerPrefix)
    list(APPEND NMR_INSTALLED_MODULES ${manager})
    list(APPEND NMR_MODULE_FOLDERS "${CMAKE_INSTALL_PREFIX}/${moduleFolder}")
  endif()
endforeach()
set(NMR_NEMO_ACTION_DIR "")
list(FIND NMR_INSTALLED_MODULES nemo nemoModule)
if(NMR_PER_USER)
  set(NMR_NEMO_ACTION_DIR "${NMR_DATA_HOME}/nemo/actions")
elseif(nemoModule EQUAL -1)
  set(NMR_NEMO_ACTION_DIR "${NMR_SHARE}/nemo/actions")
endif()

# Every folder install may put a file into; the ones missing before install are its own.
set(NMR_INSTALL_FOLDERS "${CMAKE_INSTALL_PREFIX}/bin" "${NMR_PROGRAM_DIR}" "${NMR_SHARE}/applications"
    "${NMR_SHARE}/mime/packages" "${NMR_SHARE}/icons/hicolor/scalable/apps" "${NMR_SHARE}/icons/hicolor/scalable/mimetypes"
    "${NMR_SHARE}/kio/servicemenus" "${NMR_SHARE}/man/man1" ${NMR_MODULE_FOLDERS})
if(NMR_NEMO_ACTION_DIR)
  list(APPEND NMR_INSTALL_FOLDERS "${NMR_NEMO_ACTION_DIR}")
endif()
if(NMR_PER_USER)
  list(APPEND NMR_INSTALL_FOLDERS "${NMR_DATA_HOME}/nautilus/scripts" "${NMR_CONFIG_HOME}/caja/scripts" "${NMR_CONFIG_HOME}/Thunar")
endif()
