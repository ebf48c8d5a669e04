# Files embedded into the game: our own pictures and sounds, the Poppins and Righteous fonts and
# the Material icons that the screens use (both from npm, installed by scripts/setup.sh).

file(GLOB ASSET_FILES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/images/*.webp ${PROJECT_SOURCE_DIR}/assets/images/*.svg
     ${PROJECT_SOURCE_DIR}/assets/images/*.png ${PROJECT_SOURCE_DIR}/assets/audio/*.mp3)
qt_add_resources(quillmar_app "quillmar_assets"
    PREFIX "/"
    BASE ${PROJECT_SOURCE_DIR}
    FILES ${ASSET_FILES})

qt_add_resources(quillmar_app "quillmar_style"
    PREFIX "/"
    FILES qtquickcontrols2.conf)

set(NPM_DIR ${PROJECT_SOURCE_DIR}/node_modules)
set(FONT_FILES
    poppins/300Light/Poppins_300Light.ttf
    poppins/400Regular/Poppins_400Regular.ttf
    poppins/500Medium/Poppins_500Medium.ttf
    poppins/600SemiBold/Poppins_600SemiBold.ttf
    poppins/700Bold/Poppins_700Bold.ttf
    righteous/400Regular/Righteous_400Regular.ttf)

# Icons by set and name, as the screens ask for them: qrc:/icons/<set>/<name>.svg
set(ICON_FILES
    filled/play_circle filled/play_arrow filled/bar_chart outlined/help_outline filled/settings
    filled/flag filled/grid_view filled/swap_horiz filled/layers filled/touch_app
    filled/lightbulb outlined/lightbulb outlined/info filled/emoji_events filled/undo
    filled/redo filled/arrow_back filled/refresh filled/menu filled/home filled/auto_awesome
    filled/close filled/help filled/block filled/keyboard filled/replay)

set(missing "")
foreach(f ${FONT_FILES})
    if(NOT EXISTS ${NPM_DIR}/@expo-google-fonts/${f})
        list(APPEND missing ${f})
    endif()
endforeach()
foreach(i ${ICON_FILES})
    if(NOT EXISTS ${NPM_DIR}/@material-design-icons/svg/${i}.svg)
        list(APPEND missing ${i}.svg)
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "Fonts or icons are missing from node_modules (${missing}). "
                        "Run scripts/setup.sh (or `npm ci`) first.")
endif()

set(font_paths "")
foreach(f ${FONT_FILES})
    get_filename_component(name ${f} NAME)
    set(path ${NPM_DIR}/@expo-google-fonts/${f})
    set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND font_paths ${path})
endforeach()
qt_add_resources(quillmar_app "quillmar_fonts" PREFIX "/fonts" FILES ${font_paths})

set(icon_paths "")
foreach(i ${ICON_FILES})
    list(APPEND icon_paths ${NPM_DIR}/@material-design-icons/svg/${i}.svg)
endforeach()
qt_add_resources(quillmar_app "quillmar_icons"
    PREFIX "/icons"
    BASE ${NPM_DIR}/@material-design-icons/svg
    FILES ${icon_paths})
