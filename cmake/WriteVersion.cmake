# Run at every build (cmake -P): writes OUT, the header with the version
# string, from VERSION (the project's) and, in a git checkout SRC, the
# description of its commit ("0.1.0+g593d8ee1c2", "-dirty" with changes).
# The file is rewritten only when the string changes, so nothing rebuilds
# otherwise.
set(version ${VERSION})
find_program(GIT git)
if(GIT AND EXISTS ${SRC}/.git)
  execute_process(COMMAND ${GIT} -C ${SRC} describe --always --dirty --abbrev=10
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND described)
    set(version "${VERSION}+g${described}")
  endif()
endif()
set(content "#pragma once\n#define LV_VERSION \"${version}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
  file(WRITE ${OUT} "${content}")
endif()
