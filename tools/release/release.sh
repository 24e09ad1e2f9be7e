# ./dev release: every artifact of this version in build/release, built
# from the last commit's time, so that any machine, folder, user, umask,
# zone, locale and clock makes the same bytes. Sourced by ./dev, whose
# install_missing, build, windows_package_build, web_site_build and
# lintian_strict it uses.
# It refuses a tree with uncommitted changes (unless --allow-dirty, which
# the version and the notes then say), the placeholder hosts (unless
# --allow-example-hosts, as a site published with them links to nowhere)
# and the placeholder maintainer, whom nobody reaches.

# What --verify needs beside the build's packages: the comparison, with the
# helper its reading of a key file takes, the later clock, the other user.
RELEASE_VERIFY_PACKAGES=(diffoscope pgpdump datefudge git util-linux passwd)

release() {
    local allow_hosts= allow_dirty= verify= settings=() arg
    for arg in "$@"; do
        case "$arg" in
            --allow-example-hosts) allow_hosts=yes ;;
            --allow-dirty) allow_dirty=yes ;;
            --verify) verify=yes ;;
            -D*) settings+=("$arg") ;;
            *) echo "release: unknown argument $arg" >&2; return 2 ;;
        esac
    done
    if [ -n "$verify" ]; then
        release_verify "${settings[@]}" ${allow_hosts:+--allow-example-hosts} ${allow_dirty:+--allow-dirty}
        return
    fi
    install_missing "${PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    local commit
    commit=$(release_commit "$allow_dirty") || return 1
    settings+=("-DTALVANE_SOURCE_COMMIT=$commit")
    trap release_forget_commit EXIT
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
    cmake --preset default -DTALVANE_REPRODUCIBLE=ON "${settings[@]}" >/dev/null
    release_refuse_placeholders "$allow_hosts" build/default/CMakeCache.txt || return 1
    local version out
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/default/CMakeCache.txt)
    [[ $commit == *-dirty ]] && version+="~dirty"
    out=build/release
    rm -rf "$out" build/package
    mkdir -p "$out"
    # The Debian package.
    build default
    package_debian
    cp build/package/talvane_*.deb "$out/"
    # The Windows zip and setup, signed where a certificate is given.
    windows_package_build "${settings[@]}"
    local windows=build/windows/talvane/package
    cp "$windows"/Talvane-*-win64.zip "$windows"/Talvane-*-setup.exe "$out/"
    # The site, as one archive.
    web_site_build "${settings[@]}"
    tools/release/site-archive.sh build/web/site "$out/talvane-$version-site.tar.gz"
    # What they are, what they hold, what changed; the key that checks them.
    (cd "$out" && python3 ../../tools/release/sbom.py "$version" "$commit" "talvane-$version.spdx.json" \
        talvane_*.deb Talvane-*-win64.zip Talvane-*-setup.exe "talvane-$version-site.tar.gz")
    local fingerprint
    fingerprint=$(tools/release/sign-sums.sh --fingerprint)
    tools/release/sign-sums.sh --key "$out"
    tools/release/notes.sh "$version" "$commit" "$fingerprint" >"$out/RELEASE-NOTES.md"
    (cd "$out" && sha256sum -- * | LC_ALL=C sort -k 2 >SHA256SUMS)
    tools/release/sign-sums.sh "$out"
    echo "release: $out, from commit $commit"
    cat "$out/SHA256SUMS"
    [ -z "$fingerprint" ] || echo "release: signed by the key $fingerprint (publish this fingerprint)"
}

# The build folders, which the release shares with ./dev's other commands,
# name no commit once it ends: a later build is not a release's.
release_forget_commit() {
    local folder
    for folder in build/default build/windows/talvane build/web/talvane; do
        [ ! -f "$folder/CMakeCache.txt" ] || cmake -DTALVANE_SOURCE_COMMIT= "$folder" >/dev/null 2>&1 || true
    done
}

# The commit the release is made from; with uncommitted changes, it is
# refused, or, where they are allowed, marked "-dirty".
release_commit() {
    local allow_dirty=$1 commit
    commit=$(git rev-parse HEAD)
    if [ -n "$(git status --porcelain)" ]; then
        if [ -z "$allow_dirty" ]; then
            echo "release: the tree has changes that are not committed, which no commit would name:" >&2
            git status --short >&2
            echo "Commit them first (or mark the release as made from them: ./dev release --allow-dirty)." >&2
            return 1
        fi
        commit+=-dirty
    fi
    echo "$commit"
}

# Fails, saying which setting to give, where a link's host or the
# maintainer is still a placeholder (example.org, .com or .net).
release_refuse_placeholders() {
    local allow_hosts=$1 cache=$2 home bmi maintainer refused=
    home=$(sed -n 's/^HomePageHost:STRING=//p' "$cache")
    bmi=$(sed -n 's/^BmiInfoHost:STRING=//p' "$cache")
    maintainer=$(sed -n 's/^Maintainer:STRING=//p' "$cache")
    local placeholder='(^|\.)example\.(org|com|net)$'
    if [ -z "$allow_hosts" ] && grep -qE "$placeholder" <<<"$home"$'\n'"$bmi"; then
        echo "release: the links go to the placeholder hosts $home and $bmi, which reach nothing." >&2
        echo "Give the real ones: ./dev release -DHomePageHost=… -DBmiInfoHost=… (or --allow-example-hosts)." >&2
        refused=yes
    fi
    if ! [[ $maintainer =~ ^[^\<\>]+\ \<([^\<\> @]+@([^\<\> ]+))\>$ ]] || grep -qE "$placeholder" <<<"${BASH_REMATCH[2]:-}"; then
        echo "release: the package's maintainer is the placeholder or no \"Name <address>\": $maintainer, whom nobody reaches." >&2
        echo "Give the real one: ./dev release -DMaintainer=\"Name <address>\"." >&2
        refused=yes
    fi
    [ -z "$refused" ]
}

# Three clean clones released and compared: a plain one, and two that vary
# what reproducible builds vary (the folder's name with a space and Chinese
# characters, the umask, the user, the host name, the zone, the locale and
# the clock). Each difference is named by diffoscope; the signatures are
# checked, not compared, as they hold their time. What it made goes at the end.
release_verify() {
    install_missing "${PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${RELEASE_VERIFY_PACKAGES[@]}"
    generate_locales
    [ "$(id -u)" -eq 0 ] || { echo "release --verify: run as root, to build as another user too" >&2; return 1; }
    local started=$SECONDS work user=talvane-verify
    work=$(mktemp -d /tmp/talvane-verify.XXXX)
    chmod 755 "$work"
    # shellcheck disable=SC2064
    trap "release_verify_clean '$work' '$user'" EXIT
    id "$user" >/dev/null 2>&1 || useradd --system --home-dir "$work/home" --shell /bin/bash "$user"
    mkdir -p "$work/home"
    chown "$user:" "$work/home"
    local keys=${GNUPGHOME:-$HOME/.gnupg}
    if [ -n "${TALVANE_SIGNING_KEY:-}" ]; then
        # The other user signs with the same key, from a copy of the keyring.
        mkdir -m 700 "$work/home/.gnupg"
        (cd "$keys" && tar --exclude='S.*' --exclude='*.lock' -cf - .) | tar -C "$work/home/.gnupg" -xf -
        chown -R "$user:" "$work/home/.gnupg"
    fi
    #                  name   folder                 umask user  host name   zone               locale      clock
    release_verify_one plain  plain/talvane          022   root  -           UTC                C.UTF-8     - "$@" &&
    release_verify_one spaced "有 空格/path/talvane"  077   $user talvane-alt Pacific/Kiritimati zh_CN.UTF-8 +1year "$@" &&
    release_verify_one group  group/talvane          002   root  -           Pacific/Pago_Pago  de_DE.UTF-8 - "$@" ||
        return 1
    local status=0 plain=$work/plain/talvane/build/release other
    for other in "有 空格/path/talvane" group/talvane; do
        echo "release --verify: $plain against $work/$other/build/release"
        diffoscope --no-progress --exclude-directory-metadata=recursive --exclude SHA256SUMS.asc \
            "$plain" "$work/$other/build/release" || status=1
    done
    for other in plain/talvane "有 空格/path/talvane" group/talvane; do
        lintian_strict "$work/$other"/build/release/talvane_*.deb ||
            { echo "release --verify: lintian tags $other's package" >&2; status=1; }
        [ -f "$work/$other/build/release/SHA256SUMS.asc" ] || continue
        gpg --batch --quiet --verify "$work/$other/build/release/SHA256SUMS.asc" "$work/$other/build/release/SHA256SUMS" \
            2>/dev/null || { echo "release --verify: the signature of $other's SHA256SUMS does not verify" >&2; status=1; }
    done
    if [ $status -eq 0 ]; then
        local signed=", unsigned"
        [ ! -f "$plain/SHA256SUMS.asc" ] || signed=", their signatures verify"
        echo "release --verify: the three releases are byte for byte the same, lintian has no tag on their packages$signed;" \
             "$((SECONDS - started)) s"
        cat "$plain/SHA256SUMS"
    else
        echo "release --verify: the releases differ (above), after $((SECONDS - started)) s" >&2
    fi
    return $status
}

# release_verify_one NAME FOLDER UMASK USER HOST ZONE LOCALE CLOCK SETTING…:
# a clone into $work/FOLDER released so (- leaves the host name or the
# clock as they are), its output in $work/NAME.log.
release_verify_one() {
    local name=$1 folder=$2 mask=$3 who=$4 host=$5 zone=$6 locale=$7 clock=$8 home=$HOME
    shift 8
    local varied="umask $mask, user $who, zone $zone, locale $locale"
    [ "$host" = - ] || varied+=", host name $host"
    [ "$clock" = - ] || varied+=", clock $clock"
    echo "release --verify: $name: $work/$folder, $varied"
    mkdir -p "$(dirname "$work/$folder")"
    (umask "$mask" && git clone -q "$PWD" "$work/$folder")
    if [ "$who" != root ]; then
        chown -R "$who:" "$work/${folder%%/*}"
        home=$work/home
    fi
    local command=(env -i "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin" "HOME=$home"
                   "TZ=$zone" "LC_ALL=$locale" "CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-}"
                   "TALVANE_JOBS=${TALVANE_JOBS:-}" "TALVANE_SIGNING_KEY=${TALVANE_SIGNING_KEY:-}")
    [ "$who" != root ] || [ -z "${GNUPGHOME:-}" ] || command+=("GNUPGHOME=$GNUPGHOME")
    # A later clock, by datefudge: libfaketime fails a file's time set to
    # "now", which dpkg-source asks for.
    [ "$clock" = - ] || command+=(datefudge "$(date -R -d "$clock")")
    command+=(bash -c 'umask "$1" && cd "$2" && shift 2 && exec ./dev release "$@"' release "$mask" "$work/$folder" "$@")
    [ "$who" = root ] || command=(runuser -u "$who" -- "${command[@]}")
    [ "$host" = - ] || command=(unshare --uts sh -c 'hostname "$0" && exec "$@"' "$host" "${command[@]}")
    if ! "${command[@]}" >"$work/$name.log" 2>&1; then
        echo "release --verify: the $name release failed:" >&2
        tail -n 30 "$work/$name.log" >&2
        return 1
    fi
}

# What --verify made: its clones, their builds and its user.
release_verify_clean() {
    # The agent the other user's signing started, which would keep the user.
    [ ! -d "$1/home/.gnupg" ] || runuser -u "$2" -- env GNUPGHOME="$1/home/.gnupg" gpgconf --kill all 2>/dev/null || true
    rm -rf "$1"
    if id "$2" >/dev/null 2>&1; then userdel "$2" 2>/dev/null || true; fi
}
