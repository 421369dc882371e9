# `cmake --install BUILD --prefix PREFIX` lays the game out as a desktop game:
#
#   PREFIX/bin/tolvaro                                 the game, and nothing else of the build
#   PREFIX/share/tolvaro-data/                         its pictures and sounds
#   PREFIX/share/applications/tolvaro.desktop          the menu entry
#   PREFIX/share/icons/hicolor/NxN/apps/tolvaro.png    its icon
#
# The saves are not among them: they lie in the user's data folder, `tolvaro`, beside the data when
# the prefix is ~/.local, never inside it. The game finds its data from where its executable lies
# (see the desktop layer in src/), so an installed tree still works once it is moved. The usual
# variables choose other folders, such as CMAKE_INSTALL_BINDIR=games with
# CMAKE_INSTALL_DATADIR=share/games; the menu entry and the icon stay in the shared folders of
# CMAKE_INSTALL_DATAROOTDIR.

install(TARGETS tolvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/audio DESTINATION ${TOLVARO_INSTALL_DATADIR}
        PATTERN "*.part" EXCLUDE)
# The painter lists what it painted; the icons among it go to the icon theme.
install(CODE "set(TOLVARO_PICTURES \"${CMAKE_BINARY_DIR}\")
              set(TOLVARO_DATA \"${TOLVARO_INSTALL_DATADIR}\")
              set(TOLVARO_ICONS \"${CMAKE_INSTALL_DATAROOTDIR}/icons\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/installPictures.cmake)
install(FILES ${PROJECT_SOURCE_DIR}/assets/tolvaro.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
