# SPDX-License-Identifier: GPL-3.0-or-later
# An optimised build takes Debian's hardening flags, as dpkg-buildflags gives them to a package
# (stack protector, fortified C library calls, format checks, relocations read-only and bound at
# start), and writes the paths of its sources relative to the source folder, so that the
# program's bytes do not depend on where it was built. The build type keeps its own optimisation
# and debug flags; the sanitized build keeps its own checks. A debug build takes neither: the
# fortified calls need the optimiser, and a debugger wants the whole paths.
if(TAVIK_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
endif()

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
    return()
endif()
function(tavik_debian_flags kind result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g|-O.*|-f(file|debug)-prefix-map=.*)$")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()
tavik_debian_flags(CPPFLAGS preprocessor)
tavik_debian_flags(CXXFLAGS compiler)
tavik_debian_flags(LDFLAGS linker)
add_compile_options(${preprocessor} ${compiler})
add_link_options(${linker})
message(STATUS "Debian's hardening flags: ${preprocessor} ${compiler} ${linker}")
