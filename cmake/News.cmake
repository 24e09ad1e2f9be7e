# The release's news from NEWS.md, the one changelog: its first section is
# this version's, headed "## VERSION (YYYY-MM-DD)". Sets
# TALVANE_RELEASE_DATE (YYYY-MM-DD), TALVANE_RELEASE_NOTES (the section's
# items, as written) and TALVANE_NEWS_ITEMS (the items as one list, a
# bullet each); a first section of another version stops the configure.
set(news ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
file(STRINGS ${news} news_lines ENCODING UTF-8)
set(section "")
set(TALVANE_RELEASE_NOTES "")
foreach(line IN LISTS news_lines)
    if(line MATCHES "^## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
        if(section)
            break()
        endif()
        set(section ${CMAKE_MATCH_1})
        set(TALVANE_RELEASE_DATE ${CMAKE_MATCH_2})
    elseif(section)
        string(APPEND TALVANE_RELEASE_NOTES "${line}\n")
    endif()
endforeach()
if(NOT section STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "NEWS.md's first section is \"${section}\", not the project's version ${PROJECT_VERSION}")
endif()
string(STRIP "${TALVANE_RELEASE_NOTES}" TALVANE_RELEASE_NOTES)
# The items, each on one line.
string(REGEX REPLACE "\n  +" " " items "${TALVANE_RELEASE_NOTES}")
string(REGEX REPLACE "\n\n+" "\n" items "${items}")
string(REPLACE "\n" ";" TALVANE_NEWS_ITEMS "${items}")
list(TRANSFORM TALVANE_NEWS_ITEMS REPLACE "^- " "")
