# SPDX-License-Identifier: GPL-3.0-or-later
# The release is the latest entry of packaging/changelog: its version must be the project's and
# the AppStream data's latest release, and its time (TAVIK_RELEASE_EPOCH, TAVIK_RELEASE_DATE) is
# the time written into the build wherever a tool would write the time of the build.
set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(metainfo ${PROJECT_SOURCE_DIR}/resources/no.tavik.Tavik.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog} ${metainfo})
file(STRINGS ${changelog} release LIMIT_COUNT 1)
if(NOT release MATCHES "^tavik \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins with \"${release}\", not with version ${PROJECT_VERSION}")
endif()
file(STRINGS ${changelog} signature REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" release_time "${signature}")
execute_process(COMMAND date -u -d "${release_time}" +%s
                OUTPUT_VARIABLE TAVIK_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d @${TAVIK_RELEASE_EPOCH} +%Y-%m-%d
                OUTPUT_VARIABLE TAVIK_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${metainfo} listed REGEX "<release " LIMIT_COUNT 1)
if(NOT listed MATCHES "version=\"${PROJECT_VERSION}\" date=\"${TAVIK_RELEASE_DATE}\"")
    message(FATAL_ERROR "The AppStream data's latest release is not ${PROJECT_VERSION} of ${TAVIK_RELEASE_DATE}: ${listed}")
endif()

# Qt's resource compiler writes each file's time into the program (the icons as checked out, the
# translations as compiled); every use of it, ours and Qt's own functions', goes through a
# wrapper that gives it the release's time instead.
get_target_property(rcc Qt6::rcc LOCATION)
configure_file(${PROJECT_SOURCE_DIR}/packaging/rcc.sh.in ${PROJECT_BINARY_DIR}/rcc-at-release-time @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
get_target_property(configurations Qt6::rcc IMPORTED_CONFIGURATIONS)
foreach(configuration IN LISTS configurations)
    set_property(TARGET Qt6::rcc PROPERTY IMPORTED_LOCATION_${configuration} ${PROJECT_BINARY_DIR}/rcc-at-release-time)
endforeach()
set_property(TARGET Qt6::rcc PROPERTY IMPORTED_LOCATION ${PROJECT_BINARY_DIR}/rcc-at-release-time)
