#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the Debian package and the screenshot tools need
# (--test: what the tests run; --package: what scripts/package.sh runs; --all: everything).
# Quick when everything is present: apt-get update runs only when something is missing.
# libqt6opengl6-dev: Charts' CMake package looks for Qt6OpenGL, which qt6-charts-dev does not pull in.
set -euo pipefail

build_pkgs=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libfmt-dev
            libgtest-dev libbenchmark-dev fonts-liberation2 libgl-dev)
# What the tests run beside the test programs: RTF and PDF readers, the installed-file checks,
# the layout check (clang-format),
# and the locales the tests run the programs in (generated below).
check_pkgs=(poppler-utils unrtf librsvg2-bin desktop-file-utils appstream man-db locales clang-format)
# A decimal-comma locale, and the English one it is compared with.
test_locales=(de_DE.UTF-8 en_US.UTF-8)
test_pkgs=(xvfb xauth xdotool imagemagick trayer openbox "${check_pkgs[@]}")
# cpack's Debian generator runs dpkg-shlibdeps and file.
package_pkgs=(dpkg-dev file)

want=("${build_pkgs[@]}")
[ "${1:-}" = "--all" ] && want+=("${test_pkgs[@]}" "${package_pkgs[@]}")
[ "${1:-}" = "--test" ] && want+=("${check_pkgs[@]}")
[ "${1:-}" = "--package" ] && want+=("${package_pkgs[@]}")

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests' locales: enabled in /etc/locale.gen and generated, only those not there yet.
if [ "${1:-}" = "--test" ] || [ "${1:-}" = "--all" ]; then
  ungenerated=()
  for l in "${test_locales[@]}"; do
    # locale -a writes de_DE.utf8 for de_DE.UTF-8.
    short="${l%%.*}.utf8"
    locale -a 2>/dev/null | grep -qix "$short" || ungenerated+=("$l")
  done
  if [ ${#ungenerated[@]} -ne 0 ]; then
    echo "Generating locales: ${ungenerated[*]}"
    for l in "${ungenerated[@]}"; do
      if grep -qE "^#? *${l//./\\.} UTF-8" /etc/locale.gen; then
        $sudo sed -i -E "s/^# *(${l//./\\.} UTF-8)/\\1/" /etc/locale.gen
      else
        echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
      fi
    done
    $sudo locale-gen
  fi
fi
