# The window's tests: offscreen, as a Brazilian user (comma as decimal separator).
find_package(Qt6 REQUIRED COMPONENTS Test)
set(KLIMARA_WINDOW_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(window_tests
  ${KLIMARA_WINDOW_TEST_DIR}/main.cpp
  ${KLIMARA_WINDOW_TEST_DIR}/toolkit_test.cpp
  ${KLIMARA_WINDOW_TEST_DIR}/window_test.cpp
  ${KLIMARA_WINDOW_TEST_DIR}/save_test.cpp)
target_link_libraries(window_tests PRIVATE klimara_window Qt6::Test GTest::gtest)
gtest_discover_tests(window_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The same window drawn at a device pixel ratio of 2.
add_executable(window_ratio2_tests
  ${KLIMARA_WINDOW_TEST_DIR}/main.cpp
  ${KLIMARA_WINDOW_TEST_DIR}/ratio2_test.cpp)
target_link_libraries(window_ratio2_tests PRIVATE klimara_window Qt6::Test GTest::gtest)
target_compile_definitions(window_ratio2_tests PRIVATE KLIMARA_SCALE="2")
gtest_discover_tests(window_ratio2_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX .ratio2
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
