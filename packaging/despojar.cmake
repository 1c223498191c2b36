# Run by CPack on the staged tree before it is packed: the binaries lose the sections Debian's own
# packages drop (dh_strip), the compiler's .comment and .note.
file(GLOB ORVAN_BINARIOS "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(b ${ORVAN_BINARIOS})
  execute_process(COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment --remove-section=.note "${b}"
                  RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "objcopy failed on ${b}")
  endif()
endforeach()
