# Sourced by the scripts: finds the JDK for CMake's FindJNI, which needs JAVA_HOME here.
if [[ -z "${JAVA_HOME:-}" ]] && command -v javac >/dev/null 2>&1; then
  JAVA_HOME=$(dirname "$(dirname "$(readlink -f "$(command -v javac)")")")
  export JAVA_HOME
fi
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
