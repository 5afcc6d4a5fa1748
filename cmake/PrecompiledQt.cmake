# Reading Qt's headers takes most of the time of compiling each of the game's
# files that use the widgets. The game's libraries read them precompiled
# instead, made once per build tree. The tests cannot share one set: Qt's
# test library gives each test folder a macro of its own. ccache cannot
# cache a file that uses them, so a tree built through ccache goes without.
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
target_link_libraries(precompiled_qt PRIVATE Qt6::Widgets)
target_precompile_headers(precompiled_qt PRIVATE ${qt_headers})
function(use_precompiled_qt target)
    target_precompile_headers(${target} REUSE_FROM precompiled_qt)
endfunction()
