# What scripts/play, scripts/test and .ci/run share. They read this file; it is not run by itself.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

# Debian's packages. Of names joined by "|" any will do, and the first is the one that gets installed.
play_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libbox2d-dev nlohmann-json3-dev libcli11-dev
    'libcurl4-openssl-dev|libcurl4-gnutls-dev|libcurl4-nss-dev' ca-certificates xdg-utils
)
test_packages=(
    "${play_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev libpng-dev libmp3lame-dev
)
ci_packages=("${test_packages[@]}" git clang-format xvfb xdotool openbox wmctrl x11-apps desktop-file-utils)

# Installs those of the packages that are missing, through sudo unless this is root. Without sudo, or when
# sudo refuses (the user is not among those it serves, or there is no terminal to ask for the password on),
# it says what to install and stops. On a system without apt that is left to its owner.
install_missing() {
    command -v apt-get >/dev/null || return 0
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package; do
        grep -qxF "${package//|/$'\n'}" <<<"$installed" || missing+=("${package%%|*}")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        # sudo asks for the password on the terminal itself; its complaints would only hide the line below.
        if ! command -v sudo >/dev/null || ! sudo -v 2>/dev/null; then
            echo "Some packages are missing. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One package source that cannot be reached need not keep the others from serving.
    "${as_root[@]}" apt-get update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends --no-remove "${missing[@]}" >&2
}

# configure PRESET [OPTION...] sets up build/PRESET. Options that were chosen earlier stay.
configure() {
    cmake -S "$root" --preset "$@" >&2
}

# is_configured PRESET [TARGET] tells whether build/PRESET is set up, and knows how to make the target.
is_configured() {
    grep -qs "^build ${2:-all}:" "$root/build/$1/build.ninja"
}

# build PRESET [OPTION...] brings build/PRESET up to date, and says nothing if it already was.
build() {
    local nothing_new='ninja: no work to do\.|\[0/[0-9]+\] Re-checking globbed directories\.\.\.'
    cmake --build "$root/build/$1" "${@:2}" | { grep -vxE "$nothing_new" || true; } >&2
}

# run_tests PRESET [OPTION...] runs the tests of a test preset, on every core unless told otherwise.
run_tests() {
    (cd "$root" && CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)} ctest --preset "$@")
}
