# Debian packages Nomora builds and runs with; sourced by test.sh and run.sh.
NMR_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libboost-regex-dev libsqlite3-dev
              libimage-exiftool-perl libgtest-dev libgmock-dev fonts-dejavu-core
              desktop-file-utils shared-mime-info libglib2.0-bin xdg-utils libfile-mimeinfo-perl
              pkg-config libglib2.0-dev)
# The file managers' modules and the Debian packages (cmake --build build --target package) need
# these as well; the rest of the build and the tests do without them.
NMR_PACKAGING_PACKAGES=(libnautilus-extension-dev libthunarx-3-dev libnemo-extension-dev libcaja-extension-dev dpkg-dev)
# The tests make real photos, videos and music files with these.
NMR_TEST_PACKAGES=(ffmpeg imagemagick)

# Installs what is missing of NMR_PACKAGES and of the packages named as arguments.
ensure_dependencies() {
    local missing=()
    for p in "${NMR_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo apt-get update
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}
