# Debian packages Nomora builds and runs with; sourced by test.sh and run.sh.
NMR_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev libboost-regex-dev libsqlite3-dev
              libimage-exiftool-perl libgtest-dev libgmock-dev fonts-dejavu-core
              desktop-file-utils shared-mime-info libglib2.0-bin xdg-utils libfile-mimeinfo-perl)

ensure_dependencies() {
    local missing=()
    for p in "${NMR_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo apt-get update
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}
