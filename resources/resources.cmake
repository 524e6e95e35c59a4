# The icons are drawn as SVG in resources/icons/ and rendered to PNG at build
# time; the PNGs are embedded under :/resources/icons/ (and a few directly under
# :/resources/). Included by src/CMakeLists.txt once kalembrite_ui exists.
set(KALEMBRITE_RESOURCE_DIR ${CMAKE_SOURCE_DIR}/resources)
set(KALEMBRITE_RENDERED_DIR ${CMAKE_BINARY_DIR}/rendered)

add_executable(kalembrite_svg_to_png ${KALEMBRITE_RESOURCE_DIR}/tools/svg_to_png.cpp)
target_link_libraries(kalembrite_svg_to_png PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(kalembrite_svg_to_png PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Icons that live directly under :/resources/ rather than :/resources/icons/.
set(KALEMBRITE_ROOT_ICONS arrow_up arrow_down btn_delete btn_open_file btn_open_folder)

file(GLOB KALEMBRITE_ICON_SOURCES CONFIGURE_DEPENDS ${KALEMBRITE_RESOURCE_DIR}/icons/*.svg)
set(KALEMBRITE_RENDERED_ICONS)
foreach(svg IN LISTS KALEMBRITE_ICON_SOURCES)
    get_filename_component(key ${svg} NAME_WE)
    if(key IN_LIST KALEMBRITE_ROOT_ICONS)
        set(png resources/${key}.png)
        set(size 32)
    else()
        set(png resources/icons/${key}.png)
        set(size 64)
    endif()
    if(key STREQUAL "app")
        set(size 256)
    endif()
    add_custom_command(OUTPUT ${KALEMBRITE_RENDERED_DIR}/${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KALEMBRITE_RENDERED_DIR}/resources/icons
        COMMAND kalembrite_svg_to_png ${svg} ${KALEMBRITE_RENDERED_DIR}/${png} ${size}
        DEPENDS ${svg} kalembrite_svg_to_png
        VERBATIM)
    set_source_files_properties(${KALEMBRITE_RENDERED_DIR}/${png} PROPERTIES
        GENERATED TRUE QT_RESOURCE_ALIAS ${png})
    list(APPEND KALEMBRITE_RENDERED_ICONS ${KALEMBRITE_RENDERED_DIR}/${png})
endforeach()

# The target form of qt_add_resources builds an object library for a static
# library, so the icons link into every program that uses kalembrite_ui
# without a Q_INIT_RESOURCE call.
qt_add_resources(kalembrite_ui kalembrite_icons
    PREFIX "/"
    BASE ${KALEMBRITE_RENDERED_DIR}
    FILES ${KALEMBRITE_RENDERED_ICONS})

# The screenshot tool of scripts/shell-screenshots; built on request only.
add_executable(kalembrite_shell_screenshots EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/scripts/shell_screenshots.cpp)
target_link_libraries(kalembrite_shell_screenshots PRIVATE kalembrite_ui)
add_dependencies(kalembrite_shell_screenshots kalembrite_translations)
