#!/usr/bin/env bash
# Assembles the site, the folder to publish, from the build's parts:
#   make-site.sh SITE GENERATOR.js MODULE-DIR SOURCE-DIR
# Every file the page loads (the module, the page's script, the styles, the
# fonts, the pictures, the icons) goes to assets/, named by its content
# (NAME.0123abcd.EXT): the page (GENERATOR under node, from the table),
# the manifest and the service worker are written with those names and keep
# their own. Beside each text file a .br and a .gz copy, for servers that
# send them (web/nginx; Debian's python3-brotli). TALVANE_SITE_NOTE, where set, ends the page as a
# comment: a build of the same files told apart, for the update test.
set -euo pipefail
site=$1
generator=$2
module=$3
source=$4
pictures=$source/assets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$site"
mkdir -p "$site/assets" "$site/licenses"
run() { node --no-experimental-fetch "$generator" "$@"; }

# publish FILE NAME: FILE into assets/ by its content; NAME is what the build calls it.
published=()
publish() {
    local file=$1 name=$2 base ext hash
    base=$(basename "$name")
    ext=${base##*.}
    base=${base%.*}
    hash=$(sha256sum "$file" | cut -c1-8)
    cp "$file" "$site/assets/$base.$hash.$ext"
    published+=("$name=assets/$base.$hash.$ext")
}

# 宋体 and MS Sans Serif stand-ins, with only the characters the program
# shows, outlines only (the Ming face's bitmaps would not scale or embolden).
run characters >"$work/characters.txt"
subset() {
    pyftsubset "$1" --font-number=0 --text-file="$work/characters.txt" --flavor=woff2 \
        --drop-tables+=EBDT,EBLC,EBSC --no-hinting --desubroutinize \
        --output-file="$work/$2.woff2"
    publish "$work/$2.woff2" "fonts/$2.woff2"
}
subset /usr/share/fonts/truetype/arphic/uming.ttc song
subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc sans
# The Song face's digits, written into the styles as a data address: they
# are there with the first paint, and whatever becomes of the fonts.
# Only what draws them across: no vertical metrics, layout or glyph names.
pyftsubset /usr/share/fonts/truetype/arphic/uming.ttc --font-number=0 --text="$(run carried)" \
    --flavor=woff2 --drop-tables+=EBDT,EBLC,EBSC,VORG,vhea,vmtx,GDEF,GPOS,GSUB,gasp --layout-features= \
    --no-hinting --desubroutinize --no-glyph-names --name-IDs=1,2 --output-file="$work/digits.woff2"
digits="fonts/digits.woff2=data:font/woff2;base64,$(base64 -w0 "$work/digits.woff2")"

publish "$module/Talvane.js" Talvane.js
publish "$module/Talvane.wasm" Talvane.wasm
# The page's script: page.js and the modules it imports, as one classic
# script (no request waits on another), without the sources' comments and
# layout (its names kept: 1.7 KB less for a first visit); strict as the
# modules are, by tsconfig.json's "strict", which esbuild reads.
(cd "$source/web" && esbuild page.js --bundle --format=iife --charset=utf8 --log-level=warning \
    --minify-whitespace --outfile="$work/page.js")
publish "$work/page.js" page.js
# What paints the life card and carries out its actions: a module of its
# own, which the page's script imports with the first card.
(cd "$source/web" && esbuild page/card-view.js --bundle --format=esm --charset=utf8 --log-level=warning \
    --outfile="$work/card.js")
publish "$work/card.js" card.js
for picture in "$pictures"/*.{jpg,avif}; do publish "$picture" "$(basename "$picture")"; done
for icon in "$pictures"/talvane-*.png; do publish "$icon" "$(basename "$icon")"; done
# The styles name the fonts from where they will lie themselves.
{ cat "$source/web/page.css"; run css "${published[@]}" "$digits" talvane.css=assets/talvane.css; } >"$work/talvane.css"
publish "$work/talvane.css" talvane.css

run manifest "${published[@]}" >"$site/manifest.webmanifest"
run html "${published[@]}" >"$site/index.html"
if [ -n "${TALVANE_SITE_NOTE:-}" ]; then echo "<!-- ${TALVANE_SITE_NOTE//-/ } -->" >>"$site/index.html"; fi
cp "$source/web/_headers" "$site/_headers"
# What browsers ask for where a page names no icon (a licence's text).
cp "$pictures/talvane.ico" "$site/favicon.ico"
# Every notice of what the site carries, and which version it is.
cp "$source/LICENSE" "$site/licenses/Talvane.txt"
cp /usr/share/doc/fonts-arphic-uming/copyright "$site/licenses/AR-PL-UMing.txt"
cp /usr/share/doc/fonts-wqy-microhei/copyright "$site/licenses/WenQuanYi-Micro-Hei.txt"
cp /usr/share/doc/emscripten/copyright "$site/licenses/emscripten.txt"
{
    # What the page's generator says the site is: its version and commit.
    sed -n 's/^<meta name="generator" content="\([^"]*\)">$/\1/p' "$site/index.html"
    echo
    echo "Talvane.txt: Talvane itself (the MIT licence)."
    echo "AR-PL-UMing.txt, WenQuanYi-Micro-Hei.txt: the two fonts in assets/, subsets of them."
    echo "emscripten.txt: the runtime in Talvane.js and Talvane.wasm (emscripten's"
    echo "JavaScript, its C library from musl, libc++, libc++abi and compiler-rt)."
} >"$site/licenses/README.txt"

# The service worker lists every file of the site and names its cache by
# their hash: a new build is a new worker, which the browser installs. It
# also names what every visit needs: the page, its script, styles and module.
files=$(cd "$site" && find . -type f ! -name sw.js ! -name _headers | sed 's|^\./||' | LC_ALL=C sort)
hash=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '"./",'; printf '"%s",' $files)
needed='"./"'
for pair in "${published[@]}"; do
    case ${pair%%=*} in Talvane.js | Talvane.wasm | page.js | talvane.css) needed+=",\"${pair#*=}\"" ;; esac
done
# Without its comments, as the page's script.
sed -e "s|@SITE_HASH@|$hash|" -e "s|@SITE_FILES@|${list%,}|" -e "s|@SITE_NEEDED@|$needed|" \
    "$source/web/sw.js" >"$work/sw.js"
esbuild "$work/sw.js" --charset=utf8 --log-level=warning --outfile="$site/sw.js"

# Compressed ahead of time, at the highest levels, for the files that shrink.
for file in "$site"/*.html "$site"/*.js "$site"/*.webmanifest "$site"/assets/*.{js,css,wasm} "$site"/licenses/*.txt; do
    gzip -9 -n -k "$file"
    /usr/bin/python3 -c 'import brotli, sys
with open(sys.argv[1], "rb") as i, open(sys.argv[1] + ".br", "wb") as o:
    o.write(brotli.compress(i.read(), quality=11))' "$file"
done
echo "site: $site ($(du -sk --exclude='*.br' --exclude='*.gz' "$site" | cut -f1) KiB)"
