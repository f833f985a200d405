# The window on Qt 6 Widgets: the toolkit layer, Form1 and the program.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
include(${CMAKE_CURRENT_LIST_DIR}/pictures/pictures.cmake)

add_library(klimara_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/toolkit/twips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit/picturebox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit/controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit/filelists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit/folders_$<IF:$<PLATFORM_ID:Windows>,windows,posix>.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit/numbertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit/seams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1_maps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1_save.cpp)
target_link_libraries(klimara_window PUBLIC klimara_pictures klimara_core Qt6::Widgets)

add_executable(klimara ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(klimara PRIVATE klimara_window)
