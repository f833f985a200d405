# Benchmarks (Google Benchmark): built with the project, not run by the tests.
find_package(benchmark REQUIRED)
add_executable(core_bench ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
target_link_libraries(core_bench PRIVATE klimara_core benchmark::benchmark benchmark::benchmark_main)
