# CPack: a Debian package on Linux (scripts/package.sh), an NSIS installer on Windows.

set(CPACK_PACKAGE_NAME quillmar-solitaire)
set(CPACK_PACKAGE_VENDOR "Quillmar")
set(CPACK_PACKAGE_CONTACT "Quillmar developers <quillmar-solitaire@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quillmar/solitaire")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Baker's Dozen patience game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quillmar Solitaire")
set(CPACK_PACKAGE_EXECUTABLES quillmar-solitaire "Quillmar Solitaire")
set(CPACK_STRIP_FILES ON)

# ---- Debian -------------------------------------------------------------------------------------
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; CPack indents these lines and turns the
# empty one into the " ." paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillmar Solitaire deals all 52 cards face up into thirteen columns of four,
kings at the bottom. Build the four foundations from ace to king by moving
top cards onto a card one rank higher of any suit.

It has unlimited undo and redo, ranked hints, a button that finishes a solved
game, sound effects and music, lifetime statistics and a saved game that is
offered again at the next start.")
# The libraries come from dpkg-shlibdeps' reading of the executable; the rest are loaded at
# run time and no linker sees them: the QML modules the screens import, the platform and image
# plugins, and the GStreamer elements that decode MP3 and play it. scripts/package.sh checks
# that dpkg-shlibdeps finds nothing missing from this list.
set(QUILLMAR_DEB_DEPENDS
    "libc6 (>= 2.34)"
    "libgcc-s1 (>= 3.0)"
    "libstdc++6 (>= 12)"
    "libqt6core6 (>= 6.4.2)"
    "libqt6gui6 (>= 6.4.2)"
    "libqt6network6 (>= 6.4.2)"
    "libqt6qml6 (>= 6.4.2)"
    "libqt6quick6 (>= 6.4.2)"
    "libqt6quickcontrols2-6 (>= 6.4.2)"
    "libqt6multimedia6 (>= 6.4.2)"
    "libqt6svg6 (>= 6.4.2)"
    "libsndfile1 (>= 1.1.0)"
    "libxcb1"
    "qt6-image-formats-plugins"
    "qml6-module-qtqml"
    "qml6-module-qtqml-models"
    "qml6-module-qtqml-workerscript"
    "qml6-module-qtquick"
    "qml6-module-qtquick-controls"
    "qml6-module-qtquick-layouts"
    "qml6-module-qtquick-templates"
    "qml6-module-qtquick-window"
    "gstreamer1.0-plugins-base"
    "gstreamer1.0-plugins-good")
list(JOIN QUILLMAR_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A sound server to play into (GStreamer's pulsesink and the effect mixer both speak PulseAudio),
# and the Wayland platform plugin for Wayland sessions (X11 needs nothing beyond libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-wayland")

# Debian wants a copyright file and a changelog in the package's documentation folder. The
# copyright file is ours plus the licence texts of the typefaces built into the executable, read
# from the npm packages they come from.
if(UNIX AND NOT APPLE)
    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
    set(generated ${CMAKE_BINARY_DIR}/packaging)
    file(MAKE_DIRECTORY ${generated})

    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright.head copyright)
    set(font_copyrights "")
    set(font_texts "")
    foreach(family poppins righteous)
        set(license ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/${family}/LICENSE_FONT)
        if(NOT EXISTS ${license})
            message(FATAL_ERROR "${license} is missing: run scripts/setup.sh first")
        endif()
        file(STRINGS ${license} lines)
        list(GET lines 0 first)
        string(APPEND font_copyrights "\n ${first}")
        foreach(line IN LISTS lines)
            if(line MATCHES "^[ \t]*$")
                string(APPEND font_texts " .\n")
            else()
                string(APPEND font_texts " ${line}\n")
            endif()
        endforeach()
        string(APPEND font_texts " .\n")
    endforeach()
    string(APPEND copyright
           "\nFiles: usr/${CMAKE_INSTALL_BINDIR}/quillmar-solitaire\n"
           "Copyright: The Quillmar developers; embedded typefaces:${font_copyrights}\n"
           " Embedded icons: Google LLC\n"
           "License: LicenseRef-proprietary and OFL-1.1 and Apache-2.0\n"
           " The executable embeds the Poppins and Righteous typefaces (SIL Open Font\n"
           " License 1.1, below) and Material Design icons by Google (Apache License 2.0,\n"
           " in /usr/share/common-licenses/Apache-2.0).\n"
           "\nLicense: OFL-1.1\n"
           " The licence texts of the two typefaces follow.\n .\n"
           "${font_texts}")
    file(WRITE ${generated}/copyright "${copyright}")

    find_program(GZIP_EXECUTABLE gzip)
    if(GZIP_EXECUTABLE)
        # -n: no name or time stamp in the archive, so every build makes the same bytes.
        execute_process(
            COMMAND ${GZIP_EXECUTABLE} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
            OUTPUT_FILE ${generated}/changelog.gz)
        install(FILES ${generated}/changelog.gz DESTINATION ${doc_dir})
    endif()
    install(FILES ${generated}/copyright DESTINATION ${doc_dir})
endif()

# ---- Windows ------------------------------------------------------------------------------------
# NSIS: run after windeployqt has put Qt beside the executable in the install folder (README).
set(CPACK_NSIS_DISPLAY_NAME "Quillmar Solitaire")
set(CPACK_NSIS_PACKAGE_NAME "Quillmar Solitaire")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/windows/quillmar-solitaire.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/windows/quillmar-solitaire.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\quillmar-solitaire.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The game is 64-bit, and so are its installer and uninstaller (NSIS's amd64 stubs): they run
# wherever the game runs, write the uninstall entry where 64-bit Windows lists it, and install
# into "Program Files".
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The game starts from its Start-menu entry; the installer does not offer to change PATH.
set(CPACK_NSIS_MODIFY_PATH OFF)
# The licence page: our terms, then the licences of the typefaces and icons built into the game,
# read from the npm packages they come from.
if(WIN32)
    set(license_text "Quillmar Solitaire ${PROJECT_VERSION}\r\nCopyright 2026 The Quillmar developers. \
All rights reserved. The program, its card pictures, logo, icon and sounds are made by the \
Quillmar developers.\r\n\r\nThe game embeds the Poppins and Righteous typefaces (SIL Open Font \
License 1.1) and Material Design icons by Google (Apache License 2.0). Their licences follow.\r\n")
    foreach(license poppins/LICENSE_FONT righteous/LICENSE_FONT)
        set(file ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/${license})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing: run scripts/setup.sh first")
        endif()
        file(READ ${file} text)
        string(APPEND license_text "\r\n==== ${license} ====\r\n${text}")
    endforeach()
    file(READ ${PROJECT_SOURCE_DIR}/node_modules/@material-design-icons/svg/LICENSE text)
    string(APPEND license_text "\r\n==== Material Design icons ====\r\n${text}")
    file(WRITE ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt "${license_text}")
    set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt)
endif()
# The folder that windeployqt has filled (README, "Building for Windows"): packed as it is, so
# that the installer carries Qt, its plugins and QML modules beside the executable.
set(QUILLMAR_WINDOWS_BUNDLE "" CACHE PATH "Install folder completed by windeployqt, for NSIS")
if(QUILLMAR_WINDOWS_BUNDLE)
    set(CPACK_INSTALLED_DIRECTORIES "${QUILLMAR_WINDOWS_BUNDLE};.")
endif()
if(WIN32)
    set(CPACK_GENERATOR NSIS)
else()
    set(CPACK_GENERATOR DEB)
endif()

include(CPack)
