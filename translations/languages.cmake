# The languages the game is translated into, each with its catalogue
# tumblekast_<language>.ts beside this file. The catalogues, the pictures
# with words on them and the tests all take the list from here.
set(TUMBLEKAST_LANGUAGES sv da nb fi de nl fr es pl it pt_BR cs ru uk tr hu is CACHE INTERNAL "The languages the game is translated into")
set(TUMBLEKAST_CATALOGUES)
foreach(language IN LISTS TUMBLEKAST_LANGUAGES)
    list(APPEND TUMBLEKAST_CATALOGUES ${CMAKE_CURRENT_LIST_DIR}/tumblekast_${language}.ts)
endforeach()
