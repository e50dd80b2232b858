# Writes the installed desktop entry for prefixes that need no quoting and for ones that do, and checks its Exec line.
# Run as cmake -D entry_source=FILE -D work=FOLDER -P desktop_entry_test.cmake.

set(entry_built "${work}/twinpath.desktop")
set(prefixes "/opt/twinpath" "/home/ann/My Games" [[/tmp/a$b%c"d\e]])
set(expected "Exec=/opt/twinpath/bin/twinpath" [[Exec="/home/ann/My Games/bin/twinpath"]]
             [[Exec="/tmp/a\\$b%%c\\"d\\\\e/bin/twinpath"]])

foreach(prefix expected_line IN ZIP_LISTS prefixes expected)
    set(CMAKE_INSTALL_PREFIX "${prefix}")
    include("${CMAKE_CURRENT_LIST_DIR}/../../packaging/desktop_entry.cmake")
    file(STRINGS "${entry_built}" lines REGEX "^Exec=")
    if(NOT lines STREQUAL expected_line)
        message(FATAL_ERROR "With the prefix ${prefix} the entry says ${lines}, not ${expected_line}")
    endif()
endforeach()
