# Runs the include check on LAYER of ROOT and fails unless it passes, or, given COMPLAINT, unless it fails
# with that complaint about FILE.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DLAYER=${LAYER} -DVISIBLE=${VISIBLE} -P ${SCRIPT}
                RESULT_VARIABLE status ERROR_VARIABLE complaints)
# CMake wraps long messages.
string(REGEX REPLACE "[ \n]+" " " complaints "${complaints}")
if(NOT COMPLAINT AND NOT status EQUAL 0)
    message(FATAL_ERROR "src/${LAYER} was refused:\n${complaints}")
elseif(COMPLAINT AND status EQUAL 0)
    message(FATAL_ERROR "src/${LAYER} was let through")
elseif(COMPLAINT AND NOT complaints MATCHES "src/${FILE}: #include [^ ]+: ${COMPLAINT}")
    message(FATAL_ERROR "src/${LAYER} was refused for another reason:\n${complaints}")
endif()
