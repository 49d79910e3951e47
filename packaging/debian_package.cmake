# The Debian package (`cpack -G DEB` in the build folder): everything `cmake --install` puts
# under /usr. Its dependencies come from the programs' shared libraries (dpkg-shlibdeps), plus
# what they load without linking it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plattenkiste)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PK_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "media archive manager for large audio and video collections")
set(CPACK_PACKAGE_DESCRIPTION
    "Plattenkiste indexes folders of audio and video files into its own index files, searches
them by title, artist, album, genre, group, rating or year and lists the hits to play,
pre-listen, mark, rate, group, copy, move, export and print. It remote-controls two player
decks and a pre-listening deck with a crossfader, keeps playlists as extended M3U files and
edits tags and covers. Its user interface is German; pkctl offers the same core on the
command line.")
set(CPACK_STRIP_FILES ON)
# Installed as /usr itself rather than into a staging prefix, so the paths written at install
# time (the desktop entries) are the ones the package installs to.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PK_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(PK_BUILD_GUI)
  # Qt finds its display plugins (xcb, wayland) at run time; libQt6Gui only recommends them.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()
# xdg-open opens files, folders and mail; hicolor-icon-theme owns the icon folders.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, hicolor-icon-theme")
include(CPack)
