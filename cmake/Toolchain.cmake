set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Tables leave trailing fields to their defaults, so that one warning is off.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)

# Relative paths let every checkout share one cache; the sloppiness lets it cache what a precompiled header
# builds. The header itself is not cached (`cache-compile` says why).
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    CCACHE_SLOPPINESS=pch_defines,time_macros
                                    ${PROJECT_SOURCE_DIR}/cmake/cache-compile ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold -Wl,--gc-sections)
endif()

if(QUENLITH_SANITIZE)
    # Instrumented code makes GCC see uninitialised values where there are none. The other presets still warn.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
    add_library(q3_sanitizer_set_up OBJECT ${PROJECT_SOURCE_DIR}/tools/probe/SanitizerSetUp.cpp)
    target_compile_options(q3_sanitizer_set_up PRIVATE -fno-sanitize=all) # unchecked programs link it too
    link_libraries(q3_sanitizer_set_up)
endif()
