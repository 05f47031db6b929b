# Fails when one of SOURCES includes a header of the project from outside the folders in VISIBLE ("a|b|c").
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" includes REGEX "^#include \".*/")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${VISIBLE})/")
    if(includes)
        message(SEND_ERROR "${source} reaches into a room that it does not use: ${includes}")
    endif()
endforeach()
