# Debian's hardening flags for the packaged build, as dpkg-buildflags gives
# them; the default preset includes this file after project().
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(talvane_buildflags var name)
    # +all adds bind-now (-z now), which Debian's defaults leave out.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${name}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The build type chooses -g and -O; -ffile-prefix-map would leave the
    # debugger of a developer's build without its source paths.
    list(FILTER flags EXCLUDE REGEX "^(-g|-O.*|-ffile-prefix-map=.*)$")
    if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
        # Without optimisation glibc warns that it cannot fortify, and warnings are errors.
        list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE=")
    endif()
    list(JOIN flags " " flags)
    set(${var} "${flags}" PARENT_SCOPE)
endfunction()

talvane_buildflags(cppflags CPPFLAGS)
talvane_buildflags(cxxflags CXXFLAGS)
talvane_buildflags(ldflags LDFLAGS)
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${ldflags}")
endforeach()

# A release's build (./dev release) names its files relative to the source
# and build folders, so that two clones in different folders make the same
# binary (its build id covers the debug information's paths).
option(TALVANE_REPRODUCIBLE "Map the source and build folders out of the binaries" OFF)
# Options, not CMAKE_CXX_FLAGS: each is quoted where the folder holds a
# space, and the compiler checks that find_package runs are left alone.
if(TALVANE_REPRODUCIBLE)
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
