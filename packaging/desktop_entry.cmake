# Writes the desktop entry that is installed: the source entry with the installed program's full path in Exec.
# Runs at install time, after entry_source and entry_built are set, so that --prefix is the one that counts.

set(program "${CMAKE_INSTALL_PREFIX}/bin/twinpath")
cmake_path(ABSOLUTE_PATH program)
# Within Exec, a path of other characters is quoted, and the quoting's own characters are escaped; then every backslash
# is doubled again, as a desktop entry's values are strings, and a percent sign stands for itself as %%.
if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    set(program "\"${program}\"")
endif()
string(REPLACE "%" "%%" program "${program}")

file(READ "${entry_source}" entry)
string(FIND "${entry}" "\nExec=twinpath\n" exec_line)
if(exec_line EQUAL -1)
    message(FATAL_ERROR "${entry_source} has no line Exec=twinpath")
endif()
string(REPLACE "\nExec=twinpath\n" "\nExec=${program}\n" entry "${entry}")
file(WRITE "${entry_built}" "${entry}")
