# What an installed or unpacked copy holds, and the packages CPack makes of it: a .deb on Linux, a zip
# and an installer on Windows.

set(CPACK_PACKAGE_VENDOR "Kvarel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

if(NOT WIN32)
    # Linux: the usual folders under the prefix (/usr in the package), the desktop's menu entry and
    # icon, the software centres' description, manual pages and the documentation.
    include(GNUInstallDirs)
    set(kvarel_id example.kvarel.KvarelOrder)
    set(kvarel_package kvarelorder)
    set(kvarel_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${kvarel_package})
    set(linux ${PROJECT_SOURCE_DIR}/packaging/linux)
    set(generated ${CMAKE_BINARY_DIR}/packaging)
    set(KVAREL_MAINTAINER "Kvarel-Pribor <zakaz@kvarel.example>")

    install(TARGETS KvarelOrder kvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${linux}/${kvarel_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${linux}/${kvarel_id}.metainfo.xml.in ${generated}/${kvarel_id}.metainfo.xml @ONLY)
    install(FILES ${generated}/${kvarel_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(icons ${PROJECT_SOURCE_DIR}/src/app/icons)
    install(FILES ${icons}/${kvarel_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    file(GLOB icon_files CONFIGURE_DEPENDS ${icons}/*.png)
    foreach(icon_file ${icon_files})
        get_filename_component(side ${icon_file} NAME_WE)
        install(FILES ${icon_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
                RENAME ${kvarel_id}.png)
    endforeach()

    # Manual pages and the change log are installed compressed, without a time stamp in the gzip
    # header, so the same sources make the same package.
    execute_process(COMMAND date -u -R -d ${KVAREL_RELEASE_DATE}
                    OUTPUT_VARIABLE KVAREL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    foreach(page kvo.1 KvarelOrder.1 changelog)
        configure_file(${linux}/${page}.in ${generated}/${page} @ONLY)
        execute_process(COMMAND gzip -9 -n -c ${generated}/${page} OUTPUT_FILE ${generated}/${page}.gz
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    install(FILES ${generated}/kvo.1.gz ${generated}/KvarelOrder.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${generated}/changelog.gz DESTINATION ${kvarel_docdir})
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${kvarel_docdir} RENAME copyright)
    # The README with the pictures and the sample order it shows.
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${kvarel_docdir})
    file(GLOB readme_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
    install(FILES ${readme_files} ${PROJECT_SOURCE_DIR}/docs/sample-order.kvo DESTINATION ${kvarel_docdir}/docs)

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME ${kvarel_package})
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KVAREL_MAINTAINER})
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "составление заказа на теплосчетчики «Кварел»")
    # lintian measures lines in bytes and compares the first line with the summary by its Latin
    # letters only: short lines, and the program's name first.
    set(CPACK_PACKAGE_DESCRIPTION
        "KvarelOrder - мастер заказа на теплосчетчики «Кварел»
для одного объекта учета тепла: системы учета, расходомеры,
трубопроводы, датчики давления, термометры, дополнительные
возможности и изделия, заказчик и номер заказа. Заказы
сохраняются, печатаются как карта заказа и отправляются
по электронной почте. Команда kvo делает карту заказа в PDF
и заказ в JSON без окна программы.")
    # The libraries come from dpkg-shlibdeps; what the programs load or run without linking it is named
    # here: Qt's window system plugins, the fonts with the metrics of the card's typeface, Qt's Russian
    # texts and xdg-email.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n, xdg-utils")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(CPACK_STRIP_FILES ON)
    include(CPack)
    return()
endif()

# Windows: one flat folder, as the program keeps its files beside itself when it may write there.
install(TARGETS KvarelOrder kvo RUNTIME DESTINATION .)

# Exactly the Qt libraries and plugins the two programs load.
foreach(module Core Gui Widgets PrintSupport)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)

# The MinGW runtime the compiler links against.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "MinGW runtime ${runtime} not found")
    endif()
    install(FILES ${runtime_path} DESTINATION .)
endforeach()

# Qt's own Russian texts (the same .qm files on every platform, from Debian's qt6-translations-l10n).
find_file(KVAREL_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KVAREL_QTBASE_RU)
    message(FATAL_ERROR "qtbase_ru.qm not found: install qt6-translations-l10n")
endif()
install(FILES ${KVAREL_QTBASE_RU} DESTINATION translations)
# Plugins and translations are found relative to the executable, wherever the folder is.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)

set(CPACK_PACKAGE_NAME KvarelOrder)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Order for Kvarel heat meters")
set(CPACK_PACKAGE_INSTALL_DIRECTORY KvarelOrder)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME KvarelOrder-${PROJECT_VERSION}-win64)
# The zip unpacks into one folder of its own.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "KvarelOrder ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Заказ КВАРЕЛ")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES KvarelOrder "Заказ КВАРЕЛ")
set(CPACK_NSIS_INSTALLED_ICON_NAME KvarelOrder.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit Unicode installer, like the program it installs (the 32-bit one needs 32-bit Windows support).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The installer's own name differs from the zip's.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
include(CPack)
