# Shared by run.sh and test.sh: installs the Debian packages the build needs, when missing.
ORVAN_PACOTES="qtbase5-dev libqt5sql5-sqlite qtmultimedia5-dev libqt5multimedia5-plugins
gstreamer1.0-plugins-base gstreamer1.0-plugins-good qtwebengine5-dev qttools5-dev qttools5-dev-tools
zlib1g-dev fonts-dejavu-core xvfb xauth cmake g++ qttranslations5-l10n libsqlite3-dev pkg-config ninja-build tzdata libxml2-utils"

orvan_instalar_pacotes() {
  local faltam=() p
  for p in $ORVAN_PACOTES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${faltam[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${faltam[@]}"
}

orvan_gerador() {
  if command -v ninja >/dev/null 2>&1; then echo "-G Ninja"; fi
}
