# Benchmarks (Google Benchmark): built with the project, not run by the tests.
find_package(benchmark REQUIRED)
add_executable(core_bench ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
target_link_libraries(core_bench PRIVATE klimara_core benchmark::benchmark benchmark::benchmark_main)

if(TARGET klimara_window)
  add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
  target_link_libraries(window_bench PRIVATE klimara_window benchmark::benchmark)
  add_executable(startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
  target_link_libraries(startup_probe PRIVATE klimara_window)
endif()
