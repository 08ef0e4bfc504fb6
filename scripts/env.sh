# Shared by the scripts: moves to the project's root and names the build folder.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export LC_ALL=C.UTF-8

preset=${KALVO_PRESET:-default}
build=build
[[ $preset == default ]] || build=build/$preset

# The web engine refuses to start as root with its sandbox on.
((EUID != 0)) || export QTWEBENGINE_DISABLE_SANDBOX=1
