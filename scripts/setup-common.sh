# Shared by run-demo.sh and run-tests.sh: installs the Debian packages the
# build needs (only those missing) and builds the tree.

SALVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The fonts: Lato draws "Segoe UI" (the skin maps it), WenQuanYi Micro Hei
# the CJK texts and Noto Color Emoji the emoji that records hold.
SALVO_PACKAGES=(cmake make g++ pkg-config qtbase5-dev qtbase5-dev-tools libxcb1-dev libgif-dev libbenchmark-dev
    fonts-dejavu-core fonts-lato fonts-wqy-microhei fonts-noto-color-emoji)

# Installs the missing packages: as root directly, else through sudo when
# there is one; otherwise it says what to install and stops. With nothing
# missing it needs neither root nor sudo.
salvo_install_packages() {
    local missing=()
    for package in "${SALVO_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Install them as root, then run this again:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# salvo_build BUILD_DIR [TARGET] [extra cmake arguments...]
salvo_build() {
    local build_dir="$1" target="$2"
    shift 2
    # ccache, where the machine has it, makes a second build of the same
    # sources cheap, in any clone (paths are taken relative to the root).
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$SALVO_ROOT}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    # CI holds the module and the stand-ins to a build without warnings.
    local strict=()
    if [ -n "${CI:-}" ]; then
        strict=(-DSALVO_WERROR=ON)
    fi
    cmake -S "$SALVO_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${strict[@]}" "$@"
    if [ -n "$target" ]; then
        cmake --build "$build_dir" --target "$target" -j"$(nproc)"
    else
        cmake --build "$build_dir" -j"$(nproc)"
    fi
}
