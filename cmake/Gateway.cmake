# quillpost_add_gateway(<name> <folder> <source>...)
#
# Builds the gateway <folder>/<name>.dll against the plug-in contract.
function(quillpost_add_gateway name folder)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES
        PREFIX "" SUFFIX ".dll" LIBRARY_OUTPUT_DIRECTORY "${folder}" CXX_VISIBILITY_PRESET hidden)
    # A library with "unique" symbols could never be unloaded.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    target_link_libraries(${name} PRIVATE contract)
endfunction()
