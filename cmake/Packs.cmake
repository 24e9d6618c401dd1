# add_packs(<target> <manifest folder> <data folder>)
#
# Builds every pack of the manifest folder (<Pack>.yaml or <Pack>/*.yaml) into the data folder, each by a target
# <target>-<Pack> of its own, and then checks their names against each other. See docs/standin.md.
function(add_packs target manifests data)
    set(template_folder ${PROJECT_SOURCE_DIR}/standin/templates)
    file(GLOB templates CONFIGURE_DEPENDS ${template_folder}/*.yaml)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${manifests} ${manifests}/*.yaml)
    list(TRANSFORM files REPLACE "/.*" "" OUTPUT_VARIABLE entries)
    list(REMOVE_DUPLICATES entries)
    list(REMOVE_ITEM entries templates)

    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(indices)
    add_custom_target(${target} ALL DEPENDS ${work}/checked)
    foreach(entry IN LISTS entries)
        cmake_path(GET entry STEM pack)
        set(sources ${files})
        list(FILTER sources INCLUDE REGEX "^${pack}[/.]")
        list(TRANSFORM sources PREPEND ${manifests}/)
        # Rewritten only when the list changes, so that taking a file away rebuilds the pack too.
        file(CONFIGURE OUTPUT ${work}/${pack}.sources CONTENT "${sources};${templates}")
        add_custom_command(
            OUTPUT ${work}/${pack}.index ${data}/rgba/${pack}_A.lvl ${data}/rgba/${pack}_B.lvl
                   ${data}/${pack}_A.lvl ${data}/${pack}_B.lvl
            COMMAND quenlith-standin pack ${manifests}/${entry} ${data} --templates ${template_folder}
                    --index ${work}/${pack}.index
            DEPENDS quenlith-standin ${sources} ${templates} ${work}/${pack}.sources
            COMMENT "Building the pack ${pack}"
            VERBATIM)
        add_custom_target(${target}-${pack} DEPENDS ${work}/${pack}.index)
        add_dependencies(${target} ${target}-${pack})
        list(APPEND indices ${work}/${pack}.index)
    endforeach()

    add_custom_command(OUTPUT ${work}/checked
        COMMAND quenlith-standin check ${indices}
        COMMAND ${CMAKE_COMMAND} -E touch ${work}/checked
        DEPENDS ${indices}
        COMMENT "Checking the names of the packs"
        VERBATIM)
endfunction()
