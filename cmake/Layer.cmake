# orbfall_layer(FOLDER [USES target...] [PRIVATE library...])
#
# Makes a library of everything under FOLDER, named after it (engine/core gives engine_core).
#
# A layer's include path holds a link to its own folder and nothing else, so a file sees only the
# layers that it USES: an include against the grain does not compile.
function(orbfall_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" name ${folder})

    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${view})
        target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
        orbfall_precompile(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${view})
        target_link_libraries(${name} INTERFACE ${ARG_USES})
    endif()
endfunction()
