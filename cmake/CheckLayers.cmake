# Fails the build when a source file of one layer includes a header of a layer above it, or when
# an action's algorithm class (a ...Execute file) reaches a widget header, directly or through the
# project's own headers. Run by the layer targets with:
#   -DLAYER=name -DLIST=file-with-one-source-per-line -DFORBIDDEN=dir;dir -DROOT=nmr-folder
#   -DWIDGET_DIRS=QtWidgets-include;QtGui-include -DSTAMP=file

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

  # Algorithm classes stay free of widgets, also through the headers they pull in.
  get_filename_component(stem "${source}" NAME_WE)
  if(stem MATCHES "Execute$" AND WIDGET_DIRS)
    set(queue "${source}")
    set(seen "")
    while(queue)
      list(POP_FRONT queue current)
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${current}")
      includes("${current}" "<" ">" qtHeaders)
      foreach(qt IN LISTS qtHeaders)
        foreach(dir IN LISTS WIDGET_DIRS)
          if(EXISTS "${dir}/${qt}" AND NOT IS_DIRECTORY "${dir}/${qt}")
            string(APPEND problems "\n  ${source}: reaches the widget header <${qt}> through ${current}")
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
endforeach()

if(problems)
  message(FATAL_ERROR "Layer ${LAYER} reaches upwards:${problems}")
endif()
file(TOUCH "${STAMP}")
