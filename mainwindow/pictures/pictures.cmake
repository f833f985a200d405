# The built-in pictures, as a library the window links.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_library(klimara_pictures STATIC ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp)
target_link_libraries(klimara_pictures PUBLIC Qt6::Gui klimara_core)
