# `cmake --install build --prefix P`: the program in P/bin, its content (data, baked pictures, fonts)
# in P/share/dentist, where the program looks for it from its own location; and what a desktop and a
# software centre read: the menu entry, the icon at the usual sizes and the AppStream metainfo.
install(TARGETS dentist RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# build/content is also CMake's own folder for content/CMakeLists.txt: its bookkeeping stays behind.
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dentist
  PATTERN CMakeFiles EXCLUDE PATTERN cmake_install.cmake EXCLUDE PATTERN CTestTestfile.cmake EXCLUDE)

# The desktop's name for the game: the file names of its entry, icon and metainfo.
set(DENTIST_APP_ID org.dentistgame.Dentist)
set(DENTIST_DEVELOPER_ID org.dentistgame)
set(DENTIST_HOMEPAGE https://dentistgame.org)
set(desktop_src ${CMAKE_SOURCE_DIR}/desktop)
set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
configure_file(${desktop_src}/dentist.desktop.in ${desktop_out}/${DENTIST_APP_ID}.desktop @ONLY)
configure_file(${desktop_src}/metainfo.xml.in ${desktop_out}/${DENTIST_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_out}/${DENTIST_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${DENTIST_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_src}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${DENTIST_APP_ID}.svg)

# The icon baked to PNG for the sizes menus and docks ask for.
set(icon_sizes 16 24 32 48 64 128 256 512)
set(icons)
foreach(size ${icon_sizes})
  set(png ${desktop_out}/icons/${size}x${size}/${DENTIST_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_out}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${desktop_src}/icon.svg
    DEPENDS ${desktop_src}/icon.svg VERBATIM)
  list(APPEND icons ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icons})
