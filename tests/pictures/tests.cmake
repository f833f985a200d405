# Pixel checks of the built-in pictures, as the program carries them.
if(NOT TARGET klimara_pictures)
  include(${CMAKE_CURRENT_LIST_DIR}/../../mainwindow/pictures/pictures.cmake)
endif()
file(GLOB _picture_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(picture_tests ${_picture_tests})
target_link_libraries(picture_tests PRIVATE klimara_pictures klimara_picture_drawing
                      GTest::gtest GTest::gtest_main)
gtest_discover_tests(picture_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
