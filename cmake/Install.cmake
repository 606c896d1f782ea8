# What `cmake --install` and the package put where (GNUInstallDirs):
#   bin/                  the interface (lanvik-ui), its tools, lanvik-demo
#   libexec/lanvik/       the demo session, process manager, backend stand-in
#   share/lanvik/         assets (fonts are links to Debian's font packages),
#                         translations, alerts_offroad.json
#   lib/systemd/user/     lanvik-ui.service
# The installed interface finds share/lanvik from its own executable
# (selfdrive/ui/core/data_dir.h).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(LV_DATA_DIR ${CMAKE_INSTALL_DATADIR}/lanvik)
set(LV_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lanvik)

# Programs get a lanvik- name in bin/; the build tree keeps its own names.
foreach(entry ui=lanvik-ui demo_drive=lanvik-demo-drive params_tool=lanvik-params bus_dump=lanvik-bus-dump
        bus_send=lanvik-bus-send camera_server=lanvik-camera-server record=lanvik-record replay=lanvik-replay
        plot=lanvik-plot bridge=lanvik-bridge)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 target)
  list(GET pair 1 name)
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${name})
  # Renamed programs are files to CMake: stripped here when asked
  # (`cmake --install --strip`, the package).
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name})
  endif()")
endforeach()

file(RELATIVE_PATH LV_LIBEXEC_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/lanvik)
foreach(script lanvik-demo lanvik-ui-session)
  configure_file(${CMAKE_SOURCE_DIR}/tools/package/${script}.in ${CMAKE_BINARY_DIR}/package/${script} @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/package/${script} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(PROGRAMS tools/demo_session.sh tools/ui_manager.sh tools/backend/backend_standin.py
        DESTINATION ${LV_LIBEXEC_DIR})

# The staged run-time files of the build tree (selfdrive/ui/CMakeLists.txt).
install(DIRECTORY ${CMAKE_BINARY_DIR}/selfdrive/assets/ DESTINATION ${LV_DATA_DIR}/assets)
install(DIRECTORY ${CMAKE_BINARY_DIR}/selfdrive/ui/translations/ DESTINATION ${LV_DATA_DIR}/translations
        FILES_MATCHING PATTERN "*.qm" PATTERN "languages.json")
install(FILES ${CMAKE_SOURCE_DIR}/selfdrive/controls/lib/alerts_offroad.json DESTINATION ${LV_DATA_DIR})

install(FILES tools/package/lanvik-ui.service DESTINATION lib/systemd/user)
# Debian's place for the license and the notice (README.md, "Notice").
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lanvik-ui RENAME copyright)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lanvik-ui)

# What the installed files are built from: `cmake --install` and the
# package need only these, not the tests (no install-all dependency).
add_custom_target(lv_installed DEPENDS ui demo_drive params_tool bus_dump bus_send camera_server)
