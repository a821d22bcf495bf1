# The Debian package: cpack -G DEB in a build configured with CMAKE_INSTALL_PREFIX=/usr writes
# vekcalc_<version>_<arch>.deb. scripts/package.sh does all of it.
set(VEKCALC_MAINTAINER "The VekCalc authors <vekcalc@example.org>")

# What a Debian package's documentation folder must hold: the copyright in the machine-readable
# form, made from LICENSE, and the changelog of a native package, compressed without a timestamp.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE LicenceLines)
list(GET LicenceLines 2 CopyrightLine) # "Copyright (c) <years> <holder>"
string(REGEX REPLACE "^Copyright \\(c\\) " "" CopyrightHolder "${CopyrightLine}")
list(SUBLIST LicenceLines 4 -1 LicenceBody)
set(LicenceText "")
foreach(Line IN LISTS LicenceBody)
    if(Line STREQUAL "")
        string(APPEND LicenceText " .\n")
    else()
        string(APPEND LicenceText " ${Line}\n")
    endif()
endforeach()
set(VEKCALC_DEB_DOC_DIR ${CMAKE_BINARY_DIR}/debian-doc)
file(WRITE ${VEKCALC_DEB_DOC_DIR}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: VekCalc\n\n"
     "Files: *\n"
     "Copyright: ${CopyrightHolder}\n"
     "License: MIT\n"
     "${LicenceText}")

string(TIMESTAMP ChangeDate "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${VEKCALC_DEB_DOC_DIR}/changelog
     "vekcalc (${VEKCALC_PROGRAM_VERSION}) unstable; urgency=medium\n\n"
     "  * VekCalc ${VEKCALC_PROGRAM_VERSION}; see whatsnew.txt for what changed.\n\n"
     " -- ${VEKCALC_MAINTAINER}  ${ChangeDate}\n")
execute_process(COMMAND gzip -9 -n -f ${VEKCALC_DEB_DOC_DIR}/changelog)
install(FILES ${VEKCALC_DEB_DOC_DIR}/copyright ${VEKCALC_DEB_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vekcalc)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vekcalc)
set(CPACK_PACKAGE_VERSION ${VEKCALC_PROGRAM_VERSION})
set(CPACK_PACKAGE_CONTACT ${VEKCALC_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "The VekCalc authors")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scientific calculator with a paper trail")
# The synopsis is the summary above; CPack indents these lines and marks the blank one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "VekCalc is a desktop scientific calculator whose paper trail records every
number, operator, function and result as you work, like the paper roll of a
desk calculator. It evaluates as you type, with or without operator
precedence, with brackets, memory, percent and a history of results, in
exact decimal or 80-bit extended precision.

vekcalc-keys runs the same engine in a terminal.")
# Dependencies come from the libraries the programs link; libedit is opened at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libedit2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
