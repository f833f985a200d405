include_guard(GLOBAL)
# The built-in pictures. klimara_picture_maker draws them at build time, on the
# offscreen platform, from the outlines in map_geometry_data.cpp and the zones of
# every loader in klimara_core (so the zone maps are drawn again whenever the
# municipal data change); klimara_pictures carries their pixels as resources.
find_package(Qt6 REQUIRED COMPONENTS Gui)
set(_pictures ${CMAKE_CURRENT_LIST_DIR})

add_library(klimara_picture_drawing STATIC
  ${_pictures}/draw.cpp
  ${_pictures}/frame.cpp
  ${_pictures}/maps.cpp
  ${_pictures}/map_geometry_data.cpp
  ${_pictures}/zones.cpp
  ${_pictures}/psychro.cpp
  ${_pictures}/chart.cpp
  ${_pictures}/captions.cpp)
target_link_libraries(klimara_picture_drawing PUBLIC Qt6::Gui klimara_core)

add_executable(klimara_picture_maker ${_pictures}/make_pictures.cpp)
target_link_libraries(klimara_picture_maker PRIVATE klimara_picture_drawing)

set(_picture_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(_picture_files)
set(_picture_pngs)
foreach(_name MapContorno MapEstados MapRegioes MapZonas MapZonasEstados CartaCB
              RotuloInverno RotuloVerao AppIcon)
  list(APPEND _picture_files ${_picture_dir}/${_name}.img)
  list(APPEND _picture_pngs ${_picture_dir}/${_name}.png)
endforeach()
set(KLIMARA_APP_ICON ${_picture_dir}/AppIcon.ico)
add_custom_command(OUTPUT ${_picture_files} ${_picture_pngs} ${KLIMARA_APP_ICON}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:klimara_picture_maker> ${_picture_dir}
  DEPENDS klimara_picture_maker
  COMMENT "Drawing the built-in pictures"
  VERBATIM)

# The icon of the program file on Windows: add ${KLIMARA_APP_ICON_RC} to the
# program's sources.
if(WIN32)
  set(KLIMARA_APP_ICON_RC ${_picture_dir}/app_icon.rc)
  file(WRITE ${KLIMARA_APP_ICON_RC} "IDI_ICON1 ICON \"${KLIMARA_APP_ICON}\"\n")
  set_source_files_properties(${KLIMARA_APP_ICON_RC} PROPERTIES OBJECT_DEPENDS ${KLIMARA_APP_ICON})
endif()

add_library(klimara_pictures STATIC ${_pictures}/pictures.cpp)
target_link_libraries(klimara_pictures PUBLIC Qt6::Gui klimara_core)
# Stored uncompressed: the program wraps the pixels where they lie.
qt_add_resources(klimara_pictures klimara_pictures
  PREFIX /pictures
  OPTIONS -no-compress
  BASE ${_picture_dir}
  FILES ${_picture_files})
