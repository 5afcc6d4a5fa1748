# The recording host, the quiet host and the scripted dice, also for the tests
# that drive the game against a real view or its sounds.
add_library(core_test_doubles STATIC
    ${CMAKE_CURRENT_LIST_DIR}/quiet_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_host.cpp
)
target_include_directories(core_test_doubles PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(core_test_doubles PUBLIC tumblekast_core)
