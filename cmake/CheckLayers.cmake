# Fails the build when a source file of one layer includes a header of a layer above it, or when a
# file of a Qt Core layer reaches a widget or GUI header, directly or through the project's own
# headers. Run by the layer targets with:
#   -DLAYER=name -DLIST=file-with-one-source-per-line -DFORBIDDEN=dir;dir -DROOT=nmr-folder
#   -DWIDGET_DIRS=QtWidgets-include;QtGui-include (empty for a layer that may use widgets) -DSTAMP=file

cmake_minimum_required(VERSION 3.25)
file(STRINGS "${LIST}" sources)
set(problems "")

# The headers a file includes with the given delimiters: "" for the project's, <> for others.
function(includes file open close out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*${open}")
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*${open}([^${close}]+)${close}.*" "\\1" header "${line}")
    list(APPEND found "${header}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

foreach(source IN LISTS sources)
  includes("${source}" "\"" "\"" headers)
  foreach(header IN LISTS headers)
    string(REGEX MATCH "^[A-Za-z_]+" top "${header}")
    if(top IN_LIST FORBIDDEN)
      string(APPEND problems "\n  ${source}: includes \"${header}\", a layer above ${LAYER}")
    endif()
  endforeach()
endforeach()

# A Qt Core layer: every file it compiles, and every project header those reach, names no header
# of Qt Widgets or Qt Gui (<QWidget> as much as <QtWidgets/QWidget>).
if(WIDGET_DIRS)
  set(queue ${sources})
  set(seen "")
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${current}")
    includes("${current}" "<" ">" qtHeaders)
    foreach(qt IN LISTS qtHeaders)
      string(REGEX REPLACE "^Qt(Widgets|Gui)/" "" bare "${qt}")
      foreach(dir IN LISTS WIDGET_DIRS)
        if(EXISTS "${dir}/${bare}" AND NOT IS_DIRECTORY "${dir}/${bare}")
          string(APPEND problems "\n  ${current}: includes <${qt}> of Qt Widgets or Gui; ${LAYER} is built on Qt Core alone")
        endif()
      endforeach()
    endforeach()
    includes("${current}" "\"" "\"" next)
    foreach(header IN LISTS next)
      if(EXISTS "${ROOT}/${header}")
        list(APPEND queue "${ROOT}/${header}")
      endif()
    endforeach()
  endwhile()
endif()

if(problems)
  message(FATAL_ERROR "Layer ${LAYER} reaches beyond what it may use:${problems}")
endif()
file(TOUCH "${STAMP}")
