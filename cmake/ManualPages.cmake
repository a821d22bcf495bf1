# Manual pages are installed compressed, as man finds them and as Debian packages must hold them.
# gzip -n leaves out the name and time, so the same page always gives the same file.
function(vekcalc_install_manual_page Page)
    get_filename_component(Name ${Page} NAME)
    set(Compressed ${CMAKE_CURRENT_BINARY_DIR}/${Name}.gz)
    add_custom_command(
        OUTPUT ${Compressed}
        COMMAND gzip -9 -n -c ${Page} > ${Compressed}
        DEPENDS ${Page}
        COMMENT "Compressing the manual page ${Name}")
    add_custom_target(vekcalc_man_${Name} ALL DEPENDS ${Compressed})
    install(FILES ${Compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
