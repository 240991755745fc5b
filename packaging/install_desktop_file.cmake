# Runs at install time: writes chronivo.desktop with the installed program's full path, so that
# the menu entry starts it even when PREFIX/bin is not on the PATH. Expects CHRONIVO_DESKTOP_IN
# (the template), CHRONIVO_BINDIR and CHRONIVO_DATADIR (relative to the prefix) and
# CHRONIVO_GENERATED (where the written file goes first) from install(CODE).
set(CHRONIVO_EXEC "${CMAKE_INSTALL_PREFIX}/${CHRONIVO_BINDIR}/chronivo")
# The desktop entry format wants a path with blanks quoted.
if(CHRONIVO_EXEC MATCHES " ")
  set(CHRONIVO_EXEC "\"${CHRONIVO_EXEC}\"")
endif()
configure_file("${CHRONIVO_DESKTOP_IN}" "${CHRONIVO_GENERATED}/chronivo.desktop" @ONLY)
file(INSTALL DESTINATION "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${CHRONIVO_DATADIR}/applications"
     TYPE FILE FILES "${CHRONIVO_GENERATED}/chronivo.desktop")
