# Fails the build when a source file turns file names into text, or back, any other way than
# through Platform::DecodeName / EncodeName: Qt's own conversions replace the bytes of a name that
# is not UTF-8, and the item reached afterwards is another one. Only the system's error messages,
# which are text in the locale's encoding, are decoded from the locale.
#   cmake -DROOT=source-folder -DSTAMP=file -P CheckNameCodec.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources "${ROOT}/nmr/*.cpp" "${ROOT}/nmr/*.h" "${ROOT}/host/*.cpp" "${ROOT}/host/*.h"
     "${ROOT}/shellext/*.cpp" "${ROOT}/shellext/*.h")
set(problems "")
foreach(source IN LISTS sources)
  if(source MATCHES "/nmr/platform/ErrorText\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "QFile::(en|de)codeName|(from|to)Local8Bit")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND problems "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Names are decoded and encoded with Platform::DecodeName/EncodeName only:${problems}")
endif()
file(TOUCH "${STAMP}")
