# quenlith_worlds(<root> <variable>): the worlds of the game, one folder each under <root>/scenes beside the
# kit that they share. The build, the tests and the include check all take them from here.
function(quenlith_worlds root variable)
    # A new world's folder configures the build again; a script runs once and needs no such watch.
    set(watch CONFIGURE_DEPENDS)
    if(CMAKE_SCRIPT_MODE_FILE)
        set(watch)
    endif()
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${root}/scenes ${watch} ${root}/scenes/*)
    set(worlds)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${root}/scenes/${entry} AND NOT entry STREQUAL "kit")
            list(APPEND worlds ${entry})
        endif()
    endforeach()
    set(${variable} ${worlds} PARENT_SCOPE)
endfunction()
