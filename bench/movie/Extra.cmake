find_package(ZLIB REQUIRED)
target_link_libraries(bench_movie PRIVATE kalvo_movie_writer ZLIB::ZLIB)
