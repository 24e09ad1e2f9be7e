#!/usr/bin/env bash
# Assembles the site, the folder to publish, from the build's parts:
#   make-site.sh SITE GENERATOR.js MODULE-DIR SOURCE-DIR
# the page, styles, manifest and character list from the table (GENERATOR
# under node), the module (Talvane.js, Talvane.wasm), the page's script and
# service worker, the pictures and icons, the two fonts subset to the
# program's characters (fonttools), and the licence notices.
set -euo pipefail
site=$1
generator=$2
module=$3
source=$4
assets=$source/assets

rm -rf "$site"
mkdir -p "$site/fonts" "$site/licenses"
run() { node --no-experimental-fetch "$generator" "$@"; }
run html >"$site/index.html"
run css >"$site/talvane.css"
run manifest >"$site/manifest.webmanifest"
run characters >"$site/characters.txt"

cp "$module/Talvane.js" "$module/Talvane.wasm" "$source/web/page.js" "$site/"
cp "$assets"/*.jpg "$site/"
for size in 72 144 192 256 512; do cp "$assets/talvane-$size.png" "$site/"; done

# 宋体 and MS Sans Serif stand-ins, with only the characters the program
# shows, outlines only (the Ming face's bitmaps would not scale or embolden).
subset() {
    pyftsubset "$1" --font-number=0 --text-file="$site/characters.txt" --flavor=woff2 \
        --drop-tables+=EBDT,EBLC,EBSC --no-hinting --desubroutinize \
        --output-file="$site/fonts/$2.woff2"
}
subset /usr/share/fonts/truetype/arphic/uming.ttc song
subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc sans
rm "$site/characters.txt"
cp "$source/LICENSE" "$site/licenses/Talvane.txt"
cp /usr/share/doc/fonts-arphic-uming/copyright "$site/licenses/AR-PL-UMing.txt"
cp /usr/share/doc/fonts-wqy-microhei/copyright "$site/licenses/WenQuanYi-Micro-Hei.txt"

# The service worker lists every file, and names its cache by their hash.
files=$(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
hash=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '"./",'; printf '"%s",' $files)
sed -e "s|@SITE_HASH@|$hash|" -e "s|@SITE_FILES@|${list%,}|" "$source/web/sw.js" >"$site/sw.js"
echo "site: $site ($(du -sk "$site" | cut -f1) KiB)"
