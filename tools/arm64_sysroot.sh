# The libraries for 64-bit Arm, unpacked from the package sources that this machine's apt is set up with.

make_arm64_sysroot() {
  local sysroot=$1
  install_packages mmdebstrap g++-aarch64-linux-gnu qemu-user
  local libraries sources proxy options=()
  libraries=$(printf '%s\n' "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" | grep -E '^lib|-dev$' | paste -sd,)
  # The stamp names what went in, so that a library added to the build since is fetched too.
  [[ -f $sysroot/complete && $(<"$sysroot/complete") == "$libraries" ]] && return

  sources=$(find /etc/apt/sources.list /etc/apt/sources.list.d -type f \( -name '*.list' -o -name '*.sources' \) \
    2>/dev/null || true)
  proxy=$(apt-config dump Acquire | grep -i proxy || true)
  [[ -n $proxy ]] && options+=(--aptopt="$proxy")
  rm -rf "$sysroot"
  mkdir -p "$sysroot"
  # shellcheck disable=SC2086
  mmdebstrap --variant=extract --architectures=arm64 --include="libc6-dev,libstdc++-12-dev,$libraries" \
    "${options[@]}" "$(source /etc/os-release && echo "$VERSION_CODENAME")" "$sysroot" $sources || return

  # An absolute link would dangle, and the linker would quietly take the static library in its place.
  find "$sysroot" -type l -lname '/*' | while read -r link; do
    ln -sfnr "$sysroot$(readlink "$link")" "$link"
  done
  echo "$libraries" >"$sysroot/complete"
}
