#!/usr/bin/env bash
# Builds the Debian package and uses it as a user's system would, with no build tree in reach:
# its control data and contents, lintian's verdict, the copyright file and changelog, the
# metadata and desktop entry validated, the programs run from where the package puts them, the
# manual pages against --help, and an install and removal through dpkg's own database in a
# scratch root.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'kill ${brellum_pid:-} 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/out/brellum_*_amd64.deb)
version=$("$build/bin/brellum-sim" --version | cut -d' ' -f2)

info=$(dpkg-deb --info "$deb")
for field in "Package: brellum" "Version: $version" "Section: science"; do
  grep -q "^ $field$" <<<"$info" || fail "control data lacks '$field'"
done
# Dependencies computed from the binaries: the libraries they link appear without being listed.
for library in libqt6widgets6 libegl1 libavcodec59 libstdc++6 libegl-mesa0; do
  grep -q "^ Depends:.*$library" <<<"$info" || fail "Depends lacks $library"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in usr/bin/brellum usr/bin/brellum-sim usr/share/brellum/BrellumWindow.ui \
            usr/share/brellum/uranus.jpg usr/share/brellum/mars.jpg \
            usr/share/brellum/brellum_de.qm usr/share/brellum/brellum_fr.qm \
            usr/share/brellum/brellum_es.qm usr/share/brellum/brellum_en.qm \
            usr/share/brellum/examples/01-dipole.json usr/share/brellum/examples/09-neutral-tracers.json \
            usr/share/doc/brellum/copyright usr/share/doc/brellum/changelog.gz \
            usr/share/doc/brellum/CREDITS.md \
            usr/share/applications/brellum.desktop usr/share/icons/hicolor/scalable/apps/brellum.svg \
            usr/share/icons/hicolor/48x48/apps/brellum.png usr/share/icons/hicolor/128x128/apps/brellum.png \
            usr/share/metainfo/org.brellum.Brellum.metainfo.xml \
            usr/share/man/man1/brellum.1.gz usr/share/man/man1/brellum-sim.1.gz; do
  grep -qx "./$file" <<<"$contents" || fail "the package lacks $file"
done
grep -q -E 'test|bench|framebench' <<<"$contents" && fail "the package holds a test or benchmark"

# Lintian as the Debian archive runs it, reading no configuration, environment or overrides, so
# that every machine gives the same verdict: any error or warning fails, and so does any
# informational tag (none is left; the package once had unbound relocations, unfortified libc
# calls, .comment sections and its credit outside /usr/share/doc).
LC_ALL=C.UTF-8 lintian --no-cfg --ignore-lintian-env --no-override --profile debian \
  --display-info --tag-display-limit 0 --fail-on error,warning,info "$deb" \
  > "$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian finds fault"; }

root=$scratch/root
dpkg -x "$deb" "$root"

# The copyright file is machine-readable (DEP-5): every licence it names has its text, every file
# it names is in the source tree, and the planet images carry NASA/JPL's credit line. The
# changelog's latest entry is this version.
doc=$root/usr/share/doc/brellum
/usr/bin/python3 - "$doc/copyright" "$source_dir" <<'EOF' || fail "the copyright file is not sound"
import os, sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
assert copyright.header.format.startswith(
    "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"), copyright.header.format
texts = {p.license.synopsis for p in copyright.all_license_paragraphs()}
for paragraph in copyright.all_files_paragraphs():
    assert paragraph.copyright and paragraph.license, paragraph.files
    assert paragraph.license.text or paragraph.license.synopsis in texts, paragraph.license.synopsis
    for pattern in paragraph.files:
        assert pattern == "*" or os.path.exists(os.path.join(sys.argv[2], pattern)), pattern
for image in ("resources/uranus.jpg", "resources/mars.jpg"):
    paragraph = copyright.find_files_paragraph(image)
    assert "NASA/JPL-Caltech" in paragraph.copyright, image
    text = paragraph.license.text or next(p.license.text for p in copyright.all_license_paragraphs()
                                          if p.license.synopsis == paragraph.license.synopsis)
    assert "Courtesy NASA/JPL-Caltech." in text, image
EOF
[[ $(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version) == "$version" ]] ||
  fail "the changelog's latest entry is not $version"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.brellum.Brellum.metainfo.xml" > /dev/null ||
  fail "the AppStream metadata does not validate"
desktop-file-validate "$root/usr/share/applications/brellum.desktop" ||
  fail "the desktop entry does not validate"
grep -q "version=\"$version\"" "$root/usr/share/metainfo/org.brellum.Brellum.metainfo.xml" ||
  fail "the metadata's release is not $version"

# The installed programs, far from the build tree, with settings of their own.
cd "$scratch"
export XDG_CONFIG_HOME=$scratch/config XDG_STATE_HOME=$scratch/state
[[ $("$root/usr/bin/brellum-sim" --frames 10 --spheres 4 --format hex | wc -l) -eq 4 ]] ||
  fail "the installed brellum-sim does not run"
env -u DISPLAY "$root/usr/bin/brellum-sim" --frames 2 --look textured --size 64x64 --png "$scratch/pictures" ||
  fail "the installed brellum-sim draws no pictures without a display"
[[ -s $scratch/pictures/frame-000002.png ]] || fail "the installed brellum-sim wrote no PNG"
[[ $("$root/usr/bin/brellum" --version) == "brellum $version" ]] || fail "brellum --version"
# The installed translations are found beside the .ui, Qt's own in Qt's folder.
german_help=$(LC_ALL=de_DE.UTF-8 "$root/usr/bin/brellum" --help)
grep -q "Diese Hilfe anzeigen und beenden" <<<"$german_help" ||
  fail "the installed brellum does not speak German: $german_help"
grep -q "^Aufruf: brellum " <<<"$german_help" || fail "Qt's German is not loaded: $german_help"
"$root/usr/bin/brellum" > "$scratch/brellum.out" 2>&1 &
brellum_pid=$!
# Polled up to a deadline far beyond the usual half second: a busy machine only makes it slower.
deadline=$((SECONDS + 30))
until xwininfo -root -tree 2>/dev/null | grep -q '"Brellum"'; do
  kill -0 "$brellum_pid" 2>/dev/null || { cat "$scratch/brellum.out"; fail "the installed brellum ended before it showed a window"; }
  ((SECONDS < deadline)) || fail "the installed brellum showed no window within 30 s"
  sleep 0.1
done
kill -0 "$brellum_pid" 2>/dev/null || { cat "$scratch/brellum.out"; fail "the installed brellum did not stay up"; }
xwininfo -root -tree | grep -q '"Brellum"' || fail "the installed brellum shows no window"
kill "$brellum_pid"
wait "$brellum_pid" 2>/dev/null || true
[[ ! -s "$scratch/brellum.out" ]] || { cat "$scratch/brellum.out"; fail "brellum wrote to its output (missing resources?)"; }

# Every option of --help is in the manual page, which is in English whatever the build's locale.
zcat "$root/usr/share/man/man1/brellum.1.gz" | grep -q "Show this help and exit" ||
  fail "man brellum is not in English"
for program in brellum brellum-sim; do
  page=$(zcat "$root/usr/share/man/man1/$program.1.gz" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
  for option in $(DISPLAY= "$root/usr/bin/$program" --help | grep -o -E -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$page" || fail "man $program lacks $option"
  done
done

# Installed and removed through dpkg's own database, in a root of its own.
db=$scratch/dpkg-root
mkdir -p "$db/var/lib/dpkg/info" "$db/var/lib/dpkg/updates"
touch "$db/var/lib/dpkg/status"
dpkg --root="$db" --force-depends --force-not-root -i "$deb" > "$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log"; fail "dpkg -i failed"; }
[[ -x "$db/usr/bin/brellum" ]] || fail "dpkg -i left no brellum"
dpkg --root="$db" --force-depends --force-not-root -r brellum >> "$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log"; fail "dpkg -r failed"; }
left=$( (find "$db/usr" -type f 2>/dev/null || true) | head -5)
[[ -z "$left" ]] || fail "removing the package left files: $left"
echo "check_package: $(basename "$deb") builds, validates, runs, installs and removes cleanly"
