# The Debian package (CPack, tools/package.sh): lanvik-ui for the build
# machine's architecture. Its version is the project's, plus the commit
# count and hash in a checkout, so a later commit's package upgrades an
# earlier one.
set(LV_PACKAGE_VERSION ${PROJECT_VERSION})
find_program(GIT git)
if(GIT AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} -C ${CMAKE_SOURCE_DIR} rev-list --count HEAD OUTPUT_VARIABLE count
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT} -C ${CMAKE_SOURCE_DIR} rev-parse --short=10 HEAD OUTPUT_VARIABLE hash
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(count AND hash)
    set(LV_PACKAGE_VERSION "${PROJECT_VERSION}+git${count}.${hash}")
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lanvik-ui)
set(CPACK_PACKAGE_VERSION ${LV_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT "the lanvik developers <lanvik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch interface of a driver-assistance computer, with a demo drive")
set(CPACK_PACKAGE_DESCRIPTION "The on-device interface and its platform layers (message bus, camera
frames, parameter store), the bus and parameter tools, and a scripted demo
drive: lanvik-demo starts it with the interface.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
# The libraries the programs link, found by dpkg-shlibdeps; then what they
# load or run by name: the terms page's QML module, the fonts (assets/fonts links into these packages and
# fontconfig's fallbacks), Mesa's OpenGL drivers (software rendering without
# a graphics card), and what the demo runs (the backend stand-in, its
# keys). The virtual screen and screenshots are needed only without a
# display.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-inter, fonts-jetbrains-mono, fonts-noto-cjk, fonts-noto-ui-core, fonts-open-sans, libgl1-mesa-dri, qml-module-qtquick2, python3, openssl, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, xvfb, xauth, imagemagick")
include(CPack)
