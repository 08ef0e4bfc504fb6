# One test starts the real program.
add_dependencies(test_app kalvo)
