# Sets <variable> to all sources below the current folder, for the target <target>.
function(quillpost_find_sources variable target)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS *.cpp *.h)
    set(${variable} ${found} PARENT_SCOPE)
    # Otherwise moc would not run for a header that has just been added.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
endfunction()

# quillpost_add_room(<name> SHARED|STATIC [USES <room>...] [EXCLUDE <regex>])
#
# Makes the library <name> of all sources below the current folder. Its layouts and pictures become resources under
# their path in the tree. A room may include only its own headers and those of the rooms it uses, directly or not;
# any other include fails the build.
function(quillpost_add_room name kind)
    cmake_parse_arguments(ROOM "" "EXCLUDE" "USES" ${ARGN})
    quillpost_find_sources(sources ${name})
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS *.xml *.png *.jpg)
    if(ROOM_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ROOM_EXCLUDE}")
    endif()

    add_library(${name} ${kind} ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME quillpost_${name})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ROOM_USES})
    if(resources)
        qt_add_resources(${name} ${name}_resources PREFIX "/" BASE "${PROJECT_SOURCE_DIR}" FILES ${resources})
    endif()

    file(RELATIVE_PATH visible "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    foreach(used IN LISTS ROOM_USES)
        get_target_property(inherited ${used} VISIBLE_FOLDERS)
        string(APPEND visible "|${inherited}")
    endforeach()
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")

    add_custom_command(
        OUTPUT includes.checked
        COMMAND "${CMAKE_COMMAND}" "-DVISIBLE=${visible}" "-DSOURCES=${sources}" "-DROOT=${PROJECT_SOURCE_DIR}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        COMMAND "${CMAKE_COMMAND}" -E touch includes.checked
        DEPENDS ${sources} "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    add_custom_target(${name}_includes ALL DEPENDS includes.checked)
endfunction()
