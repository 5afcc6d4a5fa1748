# Reading Qt's headers takes most of the time of compiling each of the game's
# files that use the widgets. Those files read them precompiled instead,
# made once per build tree: one set for the game and one, with the test
# library, for the tests. ccache cannot cache a file that uses them, so a
# tree built through ccache goes without.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    function(use_precompiled_qt target)
    endfunction()
    function(use_precompiled_qt_test target)
    endfunction()
    return()
endif()

set(qt_headers
    <QApplication> <QColor> <QImage> <QPainter> <QPointer> <QString> <QToolButton> <QWidget>
)
# Each set needs a file of its own to be made with; an empty one does.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled_qt.cpp CONTENT "")

add_library(precompiled_qt OBJECT ${CMAKE_BINARY_DIR}/precompiled_qt.cpp)
target_link_libraries(precompiled_qt PRIVATE Qt6::Widgets)
target_precompile_headers(precompiled_qt PRIVATE ${qt_headers})
function(use_precompiled_qt target)
    target_precompile_headers(${target} REUSE_FROM precompiled_qt)
endfunction()

if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_library(precompiled_qt_test OBJECT ${CMAKE_BINARY_DIR}/precompiled_qt.cpp)
    target_link_libraries(precompiled_qt_test PRIVATE Qt6::Widgets Qt6::Test)
    target_precompile_headers(precompiled_qt_test PRIVATE ${qt_headers} <QTest>)
endif()
function(use_precompiled_qt_test target)
    target_precompile_headers(${target} REUSE_FROM precompiled_qt_test)
endfunction()
