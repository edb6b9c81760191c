# Installing and packaging the shell: one self-contained executable (the web
# build is inside it), a desktop entry and the icons.
include(GNUInstallDirs)
install(TARGETS quenvale RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/com.quenvale.app.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size_and_file IN ITEMS "32x32:32x32.png" "128x128:128x128.png" "256x256:128x128@2x.png")
  string(REPLACE ":" ";" parts "${size_and_file}")
  list(GET parts 0 size)
  list(GET parts 1 file)
  install(FILES "${PROJECT_SOURCE_DIR}/icons/${file}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps"
          RENAME com.quenvale.app.png)
endforeach()

set(CPACK_PACKAGE_NAME quenvale)
set(CPACK_PACKAGE_VENDOR quenvale)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quenvale — game kinh doanh vỉa hè")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER quenvale)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
