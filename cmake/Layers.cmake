# add_layer(<folder> [HOT] [USES <folder>...] [PRIVATE <library>...])
#
# Makes the folder of src/ a library named q3_<folder>. It may include its own headers and those of the
# layers it uses, directly or through them; any other include fails the build (see CheckLayer.cmake).
function(add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "HOT" "" "USES;PRIVATE")
    set(root ${PROJECT_SOURCE_DIR}/src)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    string(REPLACE "/" "_" target q3_${folder})
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC fmt::fmt PRIVATE ${layer_PRIVATE})
    if(layer_HOT)
        target_compile_options(${target} PRIVATE ${QUENLITH_HOT_FLAGS})
    endif()

    set(visible ${folder})
    foreach(used IN LISTS layer_USES)
        string(REPLACE "/" "_" used_target q3_${used})
        target_link_libraries(${target} PUBLIC ${used_target})
        get_target_property(inherited ${used_target} VISIBLE_LAYERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES VISIBLE_LAYERS "${visible}")

    list(JOIN visible "|" visible)
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake)
    add_custom_command(OUTPUT ${target}.checked
        COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DLAYER=${folder} -DVISIBLE=${visible} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${target}.checked
        DEPENDS ${sources} ${script}
        COMMENT "Checking the includes of src/${folder}"
        VERBATIM)
    target_sources(${target} PRIVATE ${target}.checked)
endfunction()
