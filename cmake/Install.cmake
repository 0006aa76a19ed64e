# `cmake --install build --prefix P` gives a game that runs from P: P/bin/orbfall finds its assets in
# P/share/orbfall, as it does in the build tree. Only the game is installed, not the development tools.
include(GNUInstallDirs)

install(TARGETS orbfall RUNTIME DESTINATION bin)

# The build tree links to the folders of assets/; the installed game gets copies of them.
file(GLOB asset_folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
install(DIRECTORY ${asset_folders} DESTINATION share/orbfall)
# What the build generates: the fonts, the sounds and the race opponents' runs.
install(DIRECTORY ${ORBFALL_ASSET_DIR}/fonts ${ORBFALL_ASSET_DIR}/sounds ${ORBFALL_ASSET_DIR}/runs
        DESTINATION share/orbfall)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/orbfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orbfall.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
