# quillpost_add_version_record(<target> <a.b.c.d> [<field> <text>]...)
#
# Puts a version record in a program or gateway. The fields are CompanyName, FileDescription, FileVersion,
# InternalName, LegalCopyright, LegalTrademarks, OriginalFilename, ProductName, ProductVersion and Comments; the two
# versions default to <a.b.c.d>.
function(quillpost_add_version_record target version)
    set(fields CompanyName FileDescription FileVersion InternalName LegalCopyright LegalTrademarks OriginalFilename
               ProductName ProductVersion Comments)
    cmake_parse_arguments(PARSE_ARGV 2 RECORD "" "${fields}" "")
    if(RECORD_UNPARSED_ARGUMENTS OR NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "Bad version record for ${target}: ${version} ${RECORD_UNPARSED_ARGUMENTS}")
    endif()

    set(entries "\"${version}\"")
    foreach(field IN LISTS fields)
        if(NOT DEFINED RECORD_${field} AND field MATCHES "Version$")
            set(RECORD_${field} "${version}")
        endif()
        string(APPEND entries "\n    \"\\0\" R\"text(${field}=${RECORD_${field}})text\"")
    endforeach()

    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.cpp")
    file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT
         "[[gnu::used, gnu::retain, gnu::section(\".version_record\")]] static const char record[] = @entries@;\n")
    target_sources(${target} PRIVATE "${source}")
endfunction()
