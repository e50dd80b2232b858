# Shared by ./play and ./check: gets the machine ready and builds. Source it from the project's root.

# Prints the packages of packages.txt: those of the game for "play", all of them for "check".
listed_packages() {
    local stop='^$'
    [ "$1" = play ] && stop='^\[check\]'
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt | sed -e "/$stop/,\$d" -e '/^\[/d'
}

is_debian() {
    grep -qs '^ID=debian' /etc/os-release
}

is_installed() {
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(listed_packages "$1"); do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! is_debian; then
        echo "This is not Debian, so nothing is installed. Make sure you have the equivalents of: ${missing[*]}"
        return 0
    fi
    if [ "$(id -u)" != 0 ]; then
        as_root=(sudo)
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing missing packages: ${missing[*]}"
    # One unreachable source fails the update, though the packages may well come from another.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
    local generator=()
    command -v ninja >/dev/null || generator=(-G "Unix Makefiles")
    cmake --preset "$1" "${generator[@]}" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/cmake_install.cmake" ] || configure "$preset"
    cmake --build "build/$preset" --parallel "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" ${1:+--target "$@"}
}
