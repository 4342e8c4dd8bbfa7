#!/usr/bin/env bash
# Checks of the installed files: installed.sh STEP BUILD_DIR ROOT APP_ID
#   install     cmake --install of BUILD_DIR into ROOT/usr (ROOT emptied first)
#   files       every file the package needs is where the programs and the desktop look
#   desktop     desktop-file-validate on the desktop entry
#   metainfo    appstreamcli validate --no-net on the AppStream file
#   man         both manual pages render without a warning
#   completion  bash completion offers every option of --help and the --format words
#   remove      removes ROOT
# Exit 77 (a skip) with a message where the tool a step needs is missing.
set -uo pipefail
step=$1 build=$2 root=$3 id=$4
usr=$root/usr
share=$usr/share

fail() { echo "FAIL: $*"; failed=1; }
skip() { echo "SKIPPED: $* (scripts/install-deps.sh --test installs it)"; exit 77; }
failed=0

case $step in
install)
    rm -rf "$root"
    cmake --install "$build" --prefix "$usr" >/dev/null || exit 1
    ;;
files)
    icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
    for f in bin/sectionprops bin/sectionprops-cli share/sectionprops/nomenclature.rtf \
             "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
             "share/icons/hicolor/scalable/apps/$icon.svg" share/man/man1/sectionprops.1.gz \
             share/man/man1/sectionprops-cli.1.gz share/bash-completion/completions/sectionprops-cli \
             share/doc/sectionprops/copyright share/doc/sectionprops/changelog.gz; do
        [ -f "$usr/$f" ] || fail "missing $f"
    done
    # The chart module in the package's own lib folder; only it links Qt Charts, which the
    # program loads on demand.
    modules=$(find "$usr/lib" -path '*/sectionprops/sectionprops-chart.so' 2>/dev/null)
    [ -n "$modules" ] || fail "missing lib/.../sectionprops/sectionprops-chart.so"
    if command -v readelf >/dev/null; then
        readelf -d "$usr/bin/sectionprops" | grep -q 'NEEDED.*libQt6Charts' \
            && fail "bin/sectionprops links Qt Charts, which only the chart module should"
        for m in $modules; do
            readelf -d "$m" | grep -q 'NEEDED.*libQt6Charts' || fail "$m does not link Qt Charts"
        done
    fi
    [ "$icon" = "$id" ] || fail "the desktop entry's icon is '$icon', not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
        || fail "the AppStream file does not launch $id.desktop"
    grep -q '@[A-Za-z_]*@' -r "$share/applications" "$share/metainfo" "$share/doc/sectionprops/copyright" \
        && fail "a configured file still holds a @VARIABLE@"
    version=$("$usr/bin/sectionprops-cli" --version) || fail "sectionprops-cli --version exits $?"
    grep -q "<release version=\"${version#sectionprops-cli }\"" "$share/metainfo/$id.metainfo.xml" \
        || fail "the AppStream release is not the version '$version'"
    ;;
desktop)
    command -v desktop-file-validate >/dev/null || skip "desktop-file-validate (desktop-file-utils) is missing"
    desktop-file-validate "$share/applications/$id.desktop" || failed=1
    ;;
metainfo)
    command -v appstreamcli >/dev/null || skip "appstreamcli (appstream) is missing"
    appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || failed=1
    ;;
man)
    command -v man >/dev/null || skip "man (man-db) is missing"
    for page in "$share"/man/man1/*.1.gz; do
        # As lintian checks a page: any message from the formatter is a fault.
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page: $warnings"
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^NAME' || fail "$page shows no NAME"
    done
    ;;
completion)
    cli=$usr/bin/sectionprops-cli
    complete_words() {
        bash -c 'source "$1"; shift; cli=$1; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
                 _sectionprops_cli "$cli"; printf "%s\n" "${COMPREPLY[@]}" | sort' \
            _ "$share/bash-completion/completions/sectionprops-cli" "$cli" "$@"
    }
    options=$({ "$cli" --help; "$cli" --search --help; } | grep -o -e '--[a-z][a-z-]*' | sort -u)
    offered=$(complete_words sectionprops-cli --)
    search_offered=$(complete_words sectionprops-cli --search --)
    missing=$(comm -23 <(echo "$options") <(printf '%s\n' "$offered" "$search_offered" | sort -u))
    [ -z "$missing" ] || fail "not offered: $missing"
    [ "$(complete_words sectionprops-cli --format '')" = "$(printf '%s\n' json report rtf svg)" ] \
        || fail "--format words: $(complete_words sectionprops-cli --format '' | xargs)"
    [ "$(complete_words sectionprops-cli --search --format '')" = "$(printf '%s\n' csv json report)" ] \
        || fail "--search --format words"
    [ "$(complete_words sectionprops-cli --method '')" = "$(printf '%s\n' asd lrfd)" ] || fail "--method words"
    [ "$(complete_words sectionprops-cli --check --compression-flange '')" = "$(printf '%s\n' bottom top)" ] \
        || fail "--compression-flange words"
    [ -z "$(complete_words sectionprops-cli --fy '')" ] || fail "--fy takes a number, not a file"
    ;;
remove)
    rm -rf "$root"
    ;;
*)
    echo "unknown step $step"; exit 2 ;;
esac
[ $failed = 0 ] && echo "$step: ok"
exit $failed
