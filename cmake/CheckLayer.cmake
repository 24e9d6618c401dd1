# Fails when a file under ROOT/LAYER includes something that its layer must not see.
# VISIBLE is a pattern of the folders that it may include from.
set(system_only "SDL|epoxy/|GL[A-Z0-9]*/|EGL/|sys/|(filesystem|fstream|chrono|ctime|thread|future|unistd\\.h|fcntl\\.h)>")
set(world "scenes/(space|home|yellow|termite|spout|monks)")
# Angle brackets find the project's headers as well as quotes do.
file(GLOB folders RELATIVE ${ROOT} ${ROOT}/*)
list(JOIN folders "|" folders)

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${LAYER}/*.h ${ROOT}/${LAYER}/*.cpp)
foreach(file IN LISTS files)
    # A file of a world may include its own scene and no other; a file that the world's scenes share, none.
    string(REGEX MATCH "^${world}/[^/]+/" own_scene ${file})
    string(REGEX MATCH "^${world}/" own_world ${file})
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "[\"<][^\">]*" header "${line}")
        string(REGEX MATCH "${world}/[^/]+/" included_scene ${line})
        if(header MATCHES "\\.\\./")
            message(SEND_ERROR "src/${file}: ${line}: includes go from the root of src")
        elseif(header MATCHES "^(\"|<(${folders})/)" AND NOT header MATCHES "^.(${VISIBLE})/")
            message(SEND_ERROR "src/${file}: ${line}: not a layer that src/${LAYER} may use")
        elseif(line MATCHES "<(${system_only})" AND NOT LAYER STREQUAL "platform")
            message(SEND_ERROR "src/${file}: ${line}: only src/platform may use the system")
        elseif(own_world AND included_scene AND NOT included_scene STREQUAL own_scene)
            message(SEND_ERROR "src/${file}: ${line}: no scene includes another, and what scenes share includes none")
        endif()
    endforeach()
endforeach()
