add_dependencies(bench_app kalvo)
