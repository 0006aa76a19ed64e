# The programs look for their assets in ../share/orbfall, seen from their own file. In the build tree
# that folder holds links to the folders of assets/, beside whatever the build generates.
set(ORBFALL_ASSET_DIR ${PROJECT_BINARY_DIR}/share/orbfall)
file(MAKE_DIRECTORY ${ORBFALL_ASSET_DIR})

file(GLOB asset_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder ${asset_folders})
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK ${folder} ${ORBFALL_ASSET_DIR}/${name} SYMBOLIC)
endforeach()

# The typeface, and a fallback for the signs that it lacks, come from Debian's font packages: those of the machine
# that builds, even for another.
function(orbfall_font name file)
    find_file(font_${name} ${file} PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand dejavu REQUIRED
              NO_CMAKE_FIND_ROOT_PATH)
    configure_file(${font_${name}} ${ORBFALL_ASSET_DIR}/fonts/${name}.ttf COPYONLY)
endfunction()
orbfall_font(main Quicksand-Bold.ttf)
orbfall_font(fallback DejaVuSans-Bold.ttf)

# Whatever generates assets makes itself a dependency of this target.
add_custom_target(assets ALL)
