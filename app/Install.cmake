# The calculator's glyphs, its read-me files and its place on the desktop.
#
# Include this file before the program's library is defined, then:
#   - add ${VEKCALC_GLYPH_SOURCES} to the library's sources and link it with Qt6::Svg;
#   - after the executable is defined, call vekcalc_install_program(<executable target>).
#
# The program opens Readme.txt and whatsnew.txt from its own folder, so both files sit beside
# the executable in the build tree (copied at build time by the target vekcalc_docs); installed,
# they go to share/doc/vekcalc, where the program looks next.

include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS Svg)

set(VEKCALC_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The glyph images and the program icon are compiled in, so the program needs no files at run
# time to draw its buttons. The resource code is generated here rather than by AUTORCC so the
# list works in any target.
qt_add_resources(VEKCALC_GLYPH_RESOURCES ${VEKCALC_RESOURCE_DIR}/resources/glyphs.qrc)
set(VEKCALC_GLYPH_SOURCES
    ${VEKCALC_RESOURCE_DIR}/VekCalcGlyphs.h
    ${VEKCALC_RESOURCE_DIR}/VekCalcGlyphs.cpp
    ${VEKCALC_GLYPH_RESOURCES}
)

# Readme.txt and whatsnew.txt beside the built program, refreshed whenever they change.
set(VEKCALC_DOC_FILES ${VEKCALC_RESOURCE_DIR}/Readme.txt ${VEKCALC_RESOURCE_DIR}/whatsnew.txt)
if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(VEKCALC_PROGRAM_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
else()
    set(VEKCALC_PROGRAM_DIR ${CMAKE_CURRENT_BINARY_DIR})
endif()
set(VEKCALC_BUILT_DOCS)
foreach(Doc IN LISTS VEKCALC_DOC_FILES)
    get_filename_component(DocName ${Doc} NAME)
    add_custom_command(
        OUTPUT ${VEKCALC_PROGRAM_DIR}/${DocName}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VEKCALC_PROGRAM_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${Doc} ${VEKCALC_PROGRAM_DIR}/${DocName}
        DEPENDS ${Doc}
        COMMENT "Copying ${DocName} beside the program"
        VERBATIM)
    list(APPEND VEKCALC_BUILT_DOCS ${VEKCALC_PROGRAM_DIR}/${DocName})
endforeach()
add_custom_target(vekcalc_docs DEPENDS ${VEKCALC_BUILT_DOCS}
                  SOURCES ${VEKCALC_DOC_FILES} ${VEKCALC_RESOURCE_DIR}/vekcalc.desktop
                          ${VEKCALC_RESOURCE_DIR}/vekcalc.metainfo.xml
                          ${VEKCALC_RESOURCE_DIR}/vekcalc.1)

# Builds the read-me files with the program and installs the program, its read-me files, its
# desktop entry, its AppStream metainfo, its manual page and its icon. It may be called from any directory: the files are found beside
# this one.
function(vekcalc_install_program Target)
    set(Here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    add_dependencies(${Target} vekcalc_docs)
    install(TARGETS ${Target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Installed, the read-me files live with the other documentation; the program looks there
    # when they are not beside it.
    install(FILES ${Here}/Readme.txt ${Here}/whatsnew.txt
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vekcalc)
    install(FILES ${Here}/vekcalc.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # What software centres show about the program, named after its component id.
    install(FILES ${Here}/vekcalc.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
            RENAME com.vekconsultancy.vekcalc.metainfo.xml)
    install(FILES ${Here}/vekcalc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${Here}/resources/vekcalc.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    # The full drawing is a blur at 16 pixels; desktops take this simpler one there.
    install(FILES ${Here}/resources/vekcalc-16.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps RENAME vekcalc.svg)
endfunction()
