#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, if any are missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config clang-format
    qt6-base-dev qt6-qpa-plugins libgl-dev libcurl4-openssl-dev libelf-dev ca-certificates fonts-liberation2 xdg-utils
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev openssl tinyproxy-bin
    xvfb xauth openbox xdotool
)

missing=()
for package in "${packages[@]}" "$@"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

# Only the installation needs root: a build started as root would leave folders that the user cannot write.
tell_root_to_install() {
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root. As root, run:" >&2
    echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "Then run your command again as yourself, not as root." >&2
    exit 1
}

as_root=()
if ((EUID != 0)); then
    # sudo -v asks for the password once, and fails for a user whom sudo does not let in.
    command -v sudo >/dev/null && sudo -v || tell_root_to_install
    as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
