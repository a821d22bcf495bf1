# The calculator's glyphs, its read-me files and its place on the desktop.
#
# Include this file before the program's library is defined, then:
#   - add ${VEKCALC_GLYPH_SOURCES} to the library's sources and link it with Qt6::Svg;
#   - after the executable is defined, call vekcalc_install_program(<executable target>).
#
# The program opens Readme.txt, whatsnew.txt, LICENSE and THIRD-PARTY.md from its own folder, so
# they sit beside the executable in the build tree (copied at build time by the target
# vekcalc_docs); installed, they go to share/doc/vekcalc, where the program looks next.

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
# The licence and the third-party notices go with them: the About window links to all four.
set(VEKCALC_DOC_FILES ${VEKCALC_RESOURCE_DIR}/Readme.txt ${VEKCALC_RESOURCE_DIR}/whatsnew.txt
                      ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md)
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
# The icon theme's fixed sizes, rendered from the drawings at build time: 16 pixels from the
# simpler drawing made for that size (the full one is a blur there), the others from the full one.
set(VEKCALC_ICON_SIZES 16 24 32 48 64 128 256)
set(VEKCALC_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VEKCALC_ICONS)
foreach(Size IN LISTS VEKCALC_ICON_SIZES)
    if(Size EQUAL 16)
        set(Drawing ${VEKCALC_RESOURCE_DIR}/resources/vekcalc-16.svg)
    else()
        set(Drawing ${VEKCALC_RESOURCE_DIR}/resources/vekcalc.svg)
    endif()
    set(Png ${VEKCALC_ICON_DIR}/${Size}x${Size}/vekcalc.png)
    # Leak checking is off: in a sanitized build the tool's Qt start-up would fail the build.
    add_custom_command(
        OUTPUT ${Png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VEKCALC_ICON_DIR}/${Size}x${Size}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:vekcalc-icon-render> ${Drawing} ${Size} ${Png}
        DEPENDS vekcalc-icon-render ${Drawing}
        COMMENT "Rendering the ${Size} px icon"
        VERBATIM)
    list(APPEND VEKCALC_ICONS ${Png})
endforeach()
add_custom_target(vekcalc_icons DEPENDS ${VEKCALC_ICONS})

add_custom_target(vekcalc_docs DEPENDS ${VEKCALC_BUILT_DOCS}
                  SOURCES ${VEKCALC_DOC_FILES} ${VEKCALC_RESOURCE_DIR}/vekcalc.desktop
                          ${VEKCALC_RESOURCE_DIR}/vekcalc.metainfo.xml
                          ${VEKCALC_RESOURCE_DIR}/vekcalc.1)

# Builds the read-me files and icons with the program and installs the program, its read-me,
# licence and notice files, its desktop entry, its AppStream metainfo, its manual page and its
# icons. It may be called from any directory: the files are found beside this one.
function(vekcalc_install_program Target)
    set(Here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    add_dependencies(${Target} vekcalc_docs vekcalc_icons)
    install(TARGETS ${Target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Installed, the read-me files live with the other documentation; the program looks there
    # when they are not beside it.
    install(FILES ${VEKCALC_DOC_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vekcalc)
    install(FILES ${Here}/vekcalc.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # What software centres show about the program, named after its component id.
    install(FILES ${Here}/vekcalc.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
            RENAME com.vekconsultancy.vekcalc.metainfo.xml)
    vekcalc_install_manual_page(${Here}/vekcalc.1)
    install(FILES ${Here}/resources/vekcalc.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(Size IN LISTS VEKCALC_ICON_SIZES)
        install(FILES ${VEKCALC_ICON_DIR}/${Size}x${Size}/vekcalc.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${Size}x${Size}/apps)
    endforeach()
endfunction()
