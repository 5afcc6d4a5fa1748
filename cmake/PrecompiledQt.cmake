# Reading Qt's headers takes most of the time of compiling each of the game's
# files that use the widgets, and each widget test's. They read them
# precompiled instead, one set made once per build tree. The set leaves out
# Qt's test library, whose header reads macros that differ from one test
# folder to the next: a set is only read with the macros it was made with
# (the compiler says so, and `make test` stops there). ccache cannot cache a
# file that uses them, so a tree built through ccache goes without.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    function(use_precompiled_qt target)
    endfunction()
    return()
endif()

set(qt_headers
    <QApplication> <QColor> <QImage> <QPainter> <QPointer> <QString> <QToolButton> <QWidget>
)
# The set needs a file of its own to be made with; an empty one does.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled_qt.cpp CONTENT "")

add_library(precompiled_qt OBJECT ${CMAKE_BINARY_DIR}/precompiled_qt.cpp)
set_target_properties(precompiled_qt PROPERTIES AUTOMOC OFF)
target_link_libraries(precompiled_qt PRIVATE Qt6::Widgets)
target_precompile_headers(precompiled_qt PRIVATE ${qt_headers})
# A set is only read by files compiled as it was made. It and every file that
# reads it are position-independent code: Qt 6.4 asks that of its users, Qt
# 6.8 does not, and a tree without the hardening leaves it to the compiler.
target_compile_options(precompiled_qt PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
function(use_precompiled_qt target)
    target_precompile_headers(${target} REUSE_FROM precompiled_qt)
    target_compile_options(${target} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
endfunction()
