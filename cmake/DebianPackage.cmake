# The Debian package: `cpack -G DEB` in a build folder makes lirawen_<version>_amd64.deb. The
# libraries the program links are found by dpkg-shlibdeps; what it starts or loads by name
# is declared here.
set(CPACK_PACKAGE_NAME lirawen)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_CONTACT "Orvanta <lirawen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "toolbar that opens the video page of a Tagalog Bible chapter")
# Debian reads the description a line at a time: each at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Lirawen is a small toolbar that stays on top of other windows. Pick one of\n\
thirty books of the Tagalog Bible and a chapter number, and the chapter's video\n\
page opens in the default web browser. A question button opens a small window\n\
that plays a guidance video.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LIRAWEN_MAKER_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open opens the pages and the captions are drawn in the classic bitmap fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-wine")
# libmpv is loaded only when the guidance window opens, which says so where it is missing; it
# brings most of a media stack with it. Without an X display the toolbar runs as a Wayland window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libmpv2, qt6-wayland")
include(CPack)
