# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, included by the top-level CMakeLists.txt (CPack belongs to the top folder).
# `make package` (the Makefile) builds pronosto_<version>_<arch>.deb and its debug symbols at the top
# of the sources.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pronosto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pronosto developers <${PRONOSTO_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "follow and predict the 2002 football world championship")
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pronosto shows the whole 2002 world championship of Korea and Japan in one
window. Type the score of each match and everything else follows at once: the
eight group tables with their tie-breaks, the knockout tree with penalty
shoot-outs and the champion. Each team's hint in a table says what separates
it from its neighbour.

Keep one predictions file per person, undo and redo any change, fill in the
real results of 2002 and see what each prediction earns against them, and rank
a family's or an office's pool under a scoring of your choice. Print or save a
report of all results, export it as PDF, the game schedule as an iCalendar
file and the tournament as a picture. In English, Spanish and French, with the
kick-off times in your time zone and a viewer of the twenty venues.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section for programs installed in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PRONOSTO_WEBSITE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The debug symbols go to pronosto-dbgsym_<version>_<arch>.ddeb (found by build id), the package's
# files are stripped of them.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/dbgsym.cmake)
# The libraries the program and its window part link, from dpkg-shlibdeps; then what they load at
# run time: the GStreamer plugins that decode the sounds (without the base plugins Qt Multimedia
# cannot start). Recommended, since the program works without them: FluidSynth and a General MIDI
# soundfont for the tribute's tune, xdg-open for the browser and the mail program, and Qt's own
# translations of its dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libfluidsynth3, timgm6mb-soundfont | fluid-soundfont-gm, xdg-utils, qt6-translations-l10n")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR})
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
