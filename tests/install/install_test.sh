#!/usr/bin/env bash
# The installation as a user gets it. `cmake --install` into a scratch DESTDIR must put down
# exactly the expected files; the installed programs must work with the source and build trees
# out of reach; the manual pages, the desktop entry, the icons and the bash completion must pass
# their tools; `make uninstall` must take away all it added and nothing else. Then the Debian
# package: its control fields, its contents against the same list, compressed manual pages, and
# (as root) an install into a scratch dpkg root and a purge that leaves nothing behind.
#
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
console_font=/usr/share/consolefonts/Cyr_a8x16.psf.gz

# What an installation holds below its prefix; the package holds the same with the manual pages
# compressed and Debian's copyright and changelog added.
installed_files() {
    local man_suffix=$1
    printf '%s\n' bin/korvelin bin/korvelin-drive bin/korvelin-font \
        share/applications/korvelin.desktop \
        share/bash-completion/completions/korvelin-font \
        share/doc/korvelin/LICENSES/terminus-font.txt \
        share/doc/korvelin/README.md \
        share/doc/korvelin/docs/editor.png \
        share/doc/korvelin/docs/font-table.png \
        share/icons/hicolor/scalable/apps/korvelin.svg \
        share/mime/packages/korvelin.xml
    for size in 16 32 48 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/korvelin.png"
    done
    for page in korvelin korvelin-drive korvelin-font; do
        echo "share/man/man1/$page.1$man_suffix"
    done
}

files_below() {
    (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | sort
}

# --- The installation --------------------------------------------------------------------------
# Something of another program is there before: it and its directories must outlive the
# uninstallation.
root=$work/root
tree=$root$prefix
mkdir -p "$tree/share/man/man1"
echo "another program's page" >"$tree/share/man/man1/other.1"

DESTDIR=$root cmake --install "$build" >"$work/install.log" || {
    cat "$work/install.log"
    fail "cmake --install failed"
}
diff -u <( (installed_files ""; echo share/man/man1/other.1) | sort) <(files_below "$tree") ||
    fail "the installation holds other files than expected"

# --- The installed programs, with the source and build trees out of reach -----------------------
# A mount namespace lays empty file systems over both trees (the build tree lies in the source
# tree or beside it); the programs run in a folder of their own.
hide_trees=(unshare --mount)
[ "$(id -u)" -eq 0 ] || hide_trees+=(--map-root-user)
if ! "${hide_trees[@]}" true 2>/dev/null; then
    echo "No mount namespace can be made here to hide the build tree: skipped." >&2
    exit 77
fi
run_dir=$work/run
mkdir -p "$run_dir"
"${hide_trees[@]}" bash -euo pipefail -s "$source" "$build" "$tree" "$run_dir" "$console_font" \
    <<'HIDDEN' || fail "the installed programs failed with the trees out of reach"
source=$1 build=$2 tree=$3 run_dir=$4 console_font=$5
mount -t tmpfs none "$source"
mountpoint -q "$build" || [ ! -e "$build/CMakeCache.txt" ] || mount -t tmpfs none "$build"
[ ! -e "$build/CMakeCache.txt" ] || { echo "the build tree is still reachable" >&2; exit 1; }
cd "$run_dir"
"$tree/bin/korvelin-font" --help | grep -q '^usage: korvelin-font' ||
    { echo "korvelin-font --help printed no usage" >&2; exit 1; }
"$tree/bin/korvelin-font" info "$console_font" | grep -qx 'size: 8x16' ||
    { echo "korvelin-font info did not read $console_font" >&2; exit 1; }
"$tree/bin/korvelin-font" convert "$console_font" CYR.FNT 2>/dev/null
[ "$(stat -c %s CYR.FNT)" -eq 4096 ] || { echo "korvelin-font wrote no 8x16 raw font" >&2; exit 1; }
"$tree/bin/korvelin-drive" --screen table.txt -- -V CYR.FNT
grep -q 'А Б В Г Д Е Ж З И Й К Л М Н О П' table.txt ||
    { echo "korvelin-drive -V showed no character table:" >&2; cat table.txt >&2; exit 1; }
cp CYR.FNT ORIGINAL.FNT
"$tree/bin/korvelin-drive" --keys 'Enter Alt+I F2' --screen editor.txt -- CYR.FNT
grep -q 'CYR.FNT' editor.txt || { echo "the editor did not open CYR.FNT" >&2; exit 1; }
! cmp -s CYR.FNT ORIGINAL.FNT || { echo "the inverted glyph was not saved" >&2; exit 1; }
# The window's program starts, opens its (dummy) window and reports a missing file itself.
status=0
SDL_VIDEODRIVER=dummy "$tree/bin/korvelin" MISSING.FNT >window.txt 2>&1 || status=$?
[ "$status" -eq 1 ] && grep -q 'MISSING.FNT not found' window.txt ||
    { echo "korvelin did not run:" >&2; cat window.txt >&2; exit 1; }
HIDDEN

# --- Manual pages, desktop entry, icons, completion ---------------------------------------------
for page in korvelin korvelin-font korvelin-drive; do
    file=$tree/share/man/man1/$page.1
    MANWIDTH=80 man --warnings -l "$file" >"$work/page.txt" 2>"$work/page.err" ||
        fail "man could not show $page.1"
    [ ! -s "$work/page.err" ] || { cat "$work/page.err"; fail "man warns about $page.1"; }
    lexgrog "$file" | grep -q "\"$page - " || fail "lexgrog finds no name in $page.1"
    # Found by name below the installed prefix, as man finds it on a MANPATH.
    MANWIDTH=80 man -M "$tree/share/man" "$page" | grep -q "^NAME" ||
        fail "man finds no page $page below the prefix"
done

desktop=$tree/share/applications/korvelin.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses korvelin.desktop"
grep -qx 'Exec=korvelin %f' "$desktop" || fail "the desktop entry does not start korvelin with %f"
for type in application/x-font-linux-psf application/x-gz-font-linux-psf application/x-font-raw-vga; do
    grep -q "^MimeType=.*$type;" "$desktop" || fail "the desktop entry does not take $type"
done

python3 - "$tree" <<'PYTHON' || fail "the icons or the file types are damaged"
import struct, sys, xml.etree.ElementTree as ElementTree
tree = sys.argv[1]
for size in (16, 32, 48, 128, 256):
    data = open(f"{tree}/share/icons/hicolor/{size}x{size}/apps/korvelin.png", "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{size}: no PNG"
    width, height = struct.unpack(">II", data[16:24])
    assert (width, height) == (size, size), f"{size}: the picture is {width} x {height}"
svg = ElementTree.parse(f"{tree}/share/icons/hicolor/scalable/apps/korvelin.svg").getroot()
assert svg.tag == "{http://www.w3.org/2000/svg}svg", "the scalable icon is no SVG"
assert len(svg) > 16 * 16, "the scalable icon has no pixels"
mime = ElementTree.parse(f"{tree}/share/mime/packages/korvelin.xml").getroot()
ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
types = [t.get("type") for t in mime.iter(ns + "mime-type")]
assert types == ["application/x-font-raw-vga"], types
PYTHON

# Completion: what bash offers after each start of a command line.
complete_words() {
    local line=$1
    bash -c '
        source "$1"
        read -ra COMP_WORDS <<<"$2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        cd "$3" && _korvelin_font; ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
        _ "$tree/share/bash-completion/completions/korvelin-font" "$line" "$run_dir"
}
while IFS='|' read -r line expected; do
    actual=$(complete_words "$line")
    [ "$actual" = "$expected" ] || fail "completing '$line' offers '$actual', not '$expected'"
done <<'CASES'
korvelin-font |--help convert find info 
korvelin-font f|find 
korvelin-font c|convert 
korvelin-font convert --to p|png psf1 psf2 
korvelin-font convert -|--font --to 
korvelin-font convert --to c|cpi 
korvelin-font convert --font |
korvelin-font convert CY|CYR.FNT 
korvelin-font info CYR.FNT |
korvelin-font info -|--unicode 
korvelin-font info --unicode C|CYR.FNT 
korvelin-font info CYR.FNT --unicode |
korvelin-font find -|--all --extract 
korvelin-font find --extract |
korvelin-font find --extract 1 C|CYR.FNT 
CASES

# --- Uninstallation -----------------------------------------------------------------------------
DESTDIR=$root cmake --build "$build" --target uninstall >"$work/uninstall.log" || {
    cat "$work/uninstall.log"
    fail "uninstall failed"
}
other_page=.$prefix/share/man/man1/other.1
expected_remaining=$(path=$other_page; while [ "$path" != . ]; do
    echo "$path"
    path=$(dirname "$path")
done; echo .)
diff -u <(sort <<<"$expected_remaining") <(cd "$root" && find . | sort) ||
    fail "the uninstallation left other things than the other program's page"

# --- The Debian package -------------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" || {
    cat "$work/cpack.log"
    fail "cpack failed"
}
deb=$work/package/korvelin_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb"
[ "$(dpkg-deb -f "$deb" Package)" = korvelin ] || fail "the package is not named korvelin"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>=' || fail "the package's dependencies were not computed"
diff -u <( (installed_files .gz; echo share/doc/korvelin/changelog.gz; echo share/doc/korvelin/copyright) |
    sed 's|^|./usr/|' | sort) <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) ||
    fail "the package holds other files than the installation"
mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
# Debian's compression: the best level (XFL 2), no file name (FLG bit 3) and no time (MTIME 0).
for page in "$work"/unpacked/usr/share/man/man1/*.1.gz; do
    header=$(od -An -tx1 -N10 "$page" | tr -d ' \n')
    [[ $header == 1f8b08[0-7]?00000000020[0-9a-f] && $header != 1f8b0808* ]] ||
        fail "$(basename "$page") is not compressed as Debian does ($header)"
    gzip -dc "$page" | cmp -s - "$source/docs/man/$(basename "$page" .gz)" ||
        fail "$(basename "$page") does not hold the page"
done

if [ "$(id -u)" -ne 0 ]; then
    echo "Not root: the package was checked by its contents, not installed."
    exit 0
fi
# A scratch root with a copy of this system's package database, so that the dependencies count
# as installed; dpkg warns that their file lists are missing, which is true and harmless.
scratch=$work/scratch
mkdir -p "$scratch/var/lib/dpkg/info" "$scratch/var/lib/dpkg/updates"
cp /var/lib/dpkg/status "$scratch/var/lib/dpkg/status"
touch "$scratch/var/lib/dpkg/available"
dpkg --root="$scratch" -i "$deb" >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log"
    fail "dpkg -i into a scratch root failed"
}
"$scratch/usr/bin/korvelin-font" info "$console_font" | grep -qx 'glyphs: 256' ||
    fail "the packaged korvelin-font does not run"
diff -u <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort) \
    <(dpkg --root="$scratch" -L korvelin 2>/dev/null | while read -r path; do
        [ -d "$scratch$path" ] || echo "$path"
    done | sort) || fail "dpkg lists other files than the package holds"
dpkg --root="$scratch" --purge korvelin >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log"
    fail "dpkg --purge failed"
}
left=$(cd "$scratch" && find . -path ./var -prune -o -print | sort | tr '\n' ' ')
[ "$left" = ". " ] || fail "the package's removal left '$left'"
echo "installed, run, checked, uninstalled and packaged"
