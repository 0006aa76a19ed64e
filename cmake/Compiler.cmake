set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that leave fields at their defaults are how content is written.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(ORBFALL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The instrumentation makes g++'s flow analysis see things that are not there.
    add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
endif()

if(ORBFALL_FUZZ)
    # Coverage for libFuzzer everywhere; only the fuzz targets link its main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

# g++ 12 reports overlapping copies, impossible lengths and bounds inside plain std::string operations.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Precompiled headers are rebuilt in every build folder, so their times must not spoil the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    if(CMAKE_CROSSCOMPILING)
        # A cross compiler looks for its linkers in its own folders only.
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/linker)
        file(CREATE_LINK ${MOLD} ${PROJECT_BINARY_DIR}/linker/ld.mold SYMBOLIC)
        add_link_options(-B${PROJECT_BINARY_DIR}/linker/)
    endif()
    add_link_options(-fuse-ld=mold)
endif()
