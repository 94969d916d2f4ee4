# Shared by ./play and ./check: installs what is missing from packages.txt, then builds.
set -eu
root=$(cd "$(dirname "$0")" && pwd)

missing=()
while read -r name; do
  case "$name" in ''|'#'*) continue ;; esac
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' || missing+=("$name")
done <"$root/packages.txt"

if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Please install these packages: ${missing[*]}" >&2
    exit 1
  fi
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Please install these packages as root: ${missing[*]}" >&2
      exit 1
    fi
    sudo=sudo
  fi
  echo "Installing ${missing[*]}" >&2
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
fi

cd "$root"
[ -f build/CMakeCache.txt ] || cmake --preset default >&2
cmake --build --preset default >&2
