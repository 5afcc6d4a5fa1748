# Runs the sound generator into OUTPUT and fails unless it wrote exactly the
# wave files committed in COMMITTED, byte for byte.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "soundgen failed: ${result}")
endif()

file(GLOB generated RELATIVE ${OUTPUT} ${OUTPUT}/*.wav)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.wav)
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "soundgen wrote ${generated}\nbut assets/sounds holds ${committed}")
endif()

set(differing "")
foreach(name IN LISTS generated)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${name} ${COMMITTED}/${name}
        RESULT_VARIABLE different)
    if(different)
        list(APPEND differing ${name})
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "These sounds differ from what soundgen makes now: ${differing}\n"
        "Rebuild them with `cmake --build build --target sounds` and commit them.")
endif()
