# `cmake --install build --prefix P`: the program in P/bin, its content (data, baked pictures, fonts)
# in P/share/dentist, where the program looks for it from its own location.
install(TARGETS dentist RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# build/content is also CMake's own folder for content/CMakeLists.txt: its bookkeeping stays behind.
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dentist
  PATTERN CMakeFiles EXCLUDE PATTERN cmake_install.cmake EXCLUDE PATTERN CTestTestfile.cmake EXCLUDE)
