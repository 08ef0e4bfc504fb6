# The soak leaves each screen as the journeys do.
target_sources(bench_app PRIVATE ${PROJECT_SOURCE_DIR}/tests/journeys/WayHome.cpp)

add_executable(bare_window app/bare/main.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Quick Qt6::WebEngineQuick)

add_dependencies(bench_app kalvo bare_window)
