# Shared by ./play, ./check and tools/bench: the Debian packages, and the build.

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config ccache mold
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev libbullet-dev librecast-dev libglm-dev
  libstb-dev libjpeg62-turbo-dev libpng-dev libkissfft-dev libcurl4-openssl-dev nlohmann-json3-dev
  fonts-roboto-unhinted fonts-bebas-neue fonts-dseg fonts-material-design-icons-iconfont
)
TEST_PACKAGES=(clang-format libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. If the build fails, install what Debian calls: $*" >&2
    return
  fi
  local package missing=()
  for package; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "These packages are missing; install them as root: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  as_root apt-get update -qq >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}

# Builds targets for a player, leaving the options of an existing build folder alone.
build_game() {
  install_packages "${GAME_PACKAGES[@]}"
  [[ -f build/build.ninja ]] || configure build -DCOUNTERSTEER_TESTS=OFF
  cmake --build build --target "$@" >&2
}
