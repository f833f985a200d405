# Sourced by the build scripts: install_missing PACKAGE... installs through apt
# those of the named Debian packages that are not installed (as root or with sudo).
install_missing() {
  local missing=() p sudo=""
  for p in "$@"; do
    # installed, not merely known to dpkg (a removed package keeps its status entry)
    dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}
