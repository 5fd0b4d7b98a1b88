# What an installed or unpacked copy holds, and the packages CPack makes of it.

if(NOT WIN32)
    install(TARGETS KvarelOrder kvo RUNTIME DESTINATION bin)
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
set(CPACK_PACKAGE_VENDOR "Kvarel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Order for Kvarel heat meters")
set(CPACK_PACKAGE_INSTALL_DIRECTORY KvarelOrder)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME KvarelOrder-${PROJECT_VERSION}-win64)
# The zip unpacks into one folder of its own.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "KvarelOrder ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "KvarelOrder")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES KvarelOrder KvarelOrder)
set(CPACK_NSIS_INSTALLED_ICON_NAME KvarelOrder.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer's own name differs from the zip's.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
include(CPack)
