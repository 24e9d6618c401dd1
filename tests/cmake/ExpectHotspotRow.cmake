# Compiles the row ROW as a constant hotspot table and fails unless it compiles, or, given REFUSAL, unless the
# compiler refuses it for that reason.
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${SOURCES} "-DROW=${ROW}" ${FILE}
                RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT REFUSAL AND NOT status EQUAL 0)
    message(FATAL_ERROR "${ROW} was refused:\n${complaints}")
elseif(REFUSAL AND status EQUAL 0)
    message(FATAL_ERROR "${ROW} was let through")
elseif(REFUSAL AND NOT complaints MATCHES "refuseHotspotRow\\(\"${REFUSAL}\"\\)")
    message(FATAL_ERROR "${ROW} was refused for another reason:\n${complaints}")
endif()
