# The programs look for their assets in ../share/orbfall, seen from their own file. In the build tree
# that folder holds links to the folders of assets/, beside whatever the build generates.
set(ORBFALL_ASSET_DIR ${PROJECT_BINARY_DIR}/share/orbfall)
file(MAKE_DIRECTORY ${ORBFALL_ASSET_DIR})

file(GLOB asset_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder ${asset_folders})
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK ${folder} ${ORBFALL_ASSET_DIR}/${name} SYMBOLIC)
endforeach()

# Whatever generates assets makes itself a dependency of this target.
add_custom_target(assets ALL)
