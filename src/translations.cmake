# The game's translations: i18n/quillmar_<lang>.ts, compiled into the resources under
# qrc:/i18n/. quillmar_en.ts holds the English plural forms ("1 card", "2 cards"), which the
# source texts alone cannot give. `cmake --build build --target update_translations` reads the
# texts from the sources into every .ts file; i18n/catalogue/fill_ts.py then fills them.
set(QUILLMAR_LANGUAGES en de fr es it pt_BR nl pl ru tr ja zh_CN ko)
set(QUILLMAR_TS_FILES)
foreach(lang ${QUILLMAR_LANGUAGES})
    list(APPEND QUILLMAR_TS_FILES ${PROJECT_SOURCE_DIR}/i18n/quillmar_${lang}.ts)
endforeach()
set(QUILLMAR_LANGUAGES ${QUILLMAR_LANGUAGES} PARENT_SCOPE)
set(QUILLMAR_TS_FILES ${QUILLMAR_TS_FILES} PARENT_SCOPE)

# Every file with a text a player sees: the app's C++ and QML, and main.cpp.
list(TRANSFORM QML_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE qml_paths)
set(QUILLMAR_TR_SOURCES ${APP_SOURCES} ${qml_paths} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
set(QUILLMAR_TR_SOURCES ${QUILLMAR_TR_SOURCES} PARENT_SCOPE)

qt_add_translations(quillmar_app
    TS_FILES ${QUILLMAR_TS_FILES}
    SOURCES ${QUILLMAR_TR_SOURCES}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -no-obsolete -locations none)
