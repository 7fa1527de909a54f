# Run by `cmake --install`: writes the desktop's menu entry with the whole path of the installed program, so
# that the entry starts the game at once, whether or not the program's folder is on the PATH yet. Expects
# `template`, `draft`, `program_folder` and `entry_folder`; the folders may be relative to the prefix.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY "$ENV{PWD}" NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(ABSOLUTE_PATH program_folder BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE folder)
cmake_path(ABSOLUTE_PATH entry_folder BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE entry_folder)
cmake_path(APPEND folder orvik OUTPUT_VARIABLE program)

if(program MATCHES "[\n\r]")
    message(FATAL_ERROR "A menu entry cannot name a program whose path breaks the line: ${program}")
endif()
# A path with a space or any of the characters that a shell would read otherwise goes in double quotes, in
# which \, ", ` and $ take a backslash. A value's backslashes are doubled once more, and % is doubled.
set(exec "${program}")
if(exec MATCHES "[] \t\"'\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

# The draft is only a step on the way, and goes once it is installed.
configure_file("${template}" "${draft}" @ONLY)
file(INSTALL DESTINATION "${entry_folder}" TYPE FILE FILES "${draft}")
file(REMOVE "${draft}")
