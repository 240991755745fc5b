# Precompiled headers. Reading Qt's widget headers, or GoogleTest's, is most of what compiling a
# window source or a test source costs; each set of headers below is compiled once and reused by
# every target that names it:
#
#   chronivo_precompiled_headers(SET target...)
#
#   qt        the window libraries: Qt Widgets and the standard library
#   qt-tests  the window test programs: the same and GoogleTest
#
# The Qt-free test programs use none: with GoogleTest's headers precompiled, GCC 12 reports
# its false -Warray-bounds on std::string in the standard library's own code (which it stays
# silent about otherwise), and -Werror stops the build.
#
# A precompiled header serves only compiles with the same code-generation flags, and libraries
# are compiled as position-independent code while programs are not, so each set is compiled once
# for libraries and once for programs, in a small host target of its own. The engine and the
# fuzz targets use none (the engine's sources are small and include little). Configure with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that every source includes what it uses.

set(CHRONIVO_PCH_STANDARD
  <algorithm> <array> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional>
  <set> <sstream> <string> <string_view> <utility> <vector>)
set(CHRONIVO_PCH_QT
  <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog> <QGridLayout>
  <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMouseEvent> <QPushButton>
  <QScreen> <QString> <QStringList> <QTimer> <QVBoxLayout> <QWidget>)

set(CHRONIVO_PCH_SET_qt ${CHRONIVO_PCH_QT} ${CHRONIVO_PCH_STANDARD})
set(CHRONIVO_PCH_LIBS_qt Qt6::Widgets)
set(CHRONIVO_PCH_SET_qt-tests <gtest/gtest.h> ${CHRONIVO_PCH_QT} ${CHRONIVO_PCH_STANDARD})
set(CHRONIVO_PCH_LIBS_qt-tests Qt6::Widgets GTest::gtest)

function(chronivo_precompiled_headers set)
  if(NOT DEFINED CHRONIVO_PCH_SET_${set})
    message(FATAL_ERROR "chronivo_precompiled_headers: no header set ${set}")
  endif()
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set(kind program)
    else()
      set(kind library)
    endif()
    set(host chronivo-pch-${set}-${kind})
    if(NOT TARGET ${host})
      set(source ${CMAKE_BINARY_DIR}/pch/${host}.cpp)
      if(kind STREQUAL "program")
        file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
        add_executable(${host} EXCLUDE_FROM_ALL ${source})
      else()
        file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header only.\n")
        add_library(${host} STATIC EXCLUDE_FROM_ALL ${source})
      endif()
      set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
      target_link_libraries(${host} PRIVATE ${CHRONIVO_PCH_LIBS_${set}})
      target_precompile_headers(${host} PRIVATE ${CHRONIVO_PCH_SET_${set}})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
