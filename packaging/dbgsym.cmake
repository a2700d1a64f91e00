# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once the packages are made (CPACK_POST_BUILD_SCRIPTS). CPack 3.25's debug-symbol
# package lists its files in md5sums by their absolute paths in the build folder, marks the debug
# files executable and carries no documents. It is packed again as debhelper makes one: relative
# paths, the debug files read-only data, and the documents those of the package it belongs to.

find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(MD5SUM md5sum REQUIRED)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.ddeb$")
        continue()
    endif()
    set(root "${package}.tree")
    file(REMOVE_RECURSE "${root}")
    execute_process(COMMAND ${DPKG_DEB} --raw-extract "${package}" "${root}" COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE debug_files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
    list(SORT debug_files)
    foreach(f IN LISTS debug_files)
        file(CHMOD "${root}/${f}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()
    file(MAKE_DIRECTORY "${root}/usr/share/doc")
    file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym" SYMBOLIC)

    execute_process(COMMAND ${MD5SUM} ${debug_files}
        WORKING_DIRECTORY "${root}"
        OUTPUT_FILE "${root}/DEBIAN/md5sums"
        COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${root}/DEBIAN/md5sums" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

    file(REMOVE "${package}")
    execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build "${root}" "${package}"
        OUTPUT_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${root}")
endforeach()
