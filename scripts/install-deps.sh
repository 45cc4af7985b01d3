#!/usr/bin/env bash
# Installs the Debian packages the build, tests and benchmarks need; only the missing ones.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcurl4-openssl-dev libminizip-dev zlib1g-dev libpugixml-dev
  libpng-dev libjpeg-dev libfreetype-dev libcpp-httplib-dev
  fonts-nanum fonts-nanum-extra
  default-jdk-headless
  clang-format curl unzip
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

# A JDK that some other package brought in is as good as default-jdk-headless.
if command -v javac >/dev/null 2>&1; then
  jdk_home=$(dirname "$(dirname "$(readlink -f "$(command -v javac)")")")
  if [[ -f "$jdk_home/include/jni.h" ]]; then
    filtered=()
    for p in "${missing[@]}"; do [[ "$p" == default-jdk-headless ]] || filtered+=("$p"); done
    missing=("${filtered[@]+"${filtered[@]}"}")
  fi
fi

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
