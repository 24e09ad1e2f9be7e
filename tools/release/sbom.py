#!/usr/bin/env python3
"""The bill of materials of a release, SPDX 2.3 as JSON: each artifact, and
what each carries or depends on, with its version, licence and origin.

  sbom.py VERSION OUT.spdx.json ARTIFACT...

The versions are those of the Debian packages the build used (dpkg-query);
libjpeg-turbo's in Talvane.exe is the source the Windows build unpacked."""
import hashlib
import json
import os
import re
import subprocess
import sys
import time


def deb_version(package):
    try:
        return subprocess.run(['dpkg-query', '-W', '-f=${Version}', package], check=True,
                              capture_output=True, text=True).stdout.strip() or 'NOASSERTION'
    except (OSError, subprocess.CalledProcessError):
        return 'NOASSERTION'


def windows_jpeg_version(root):
    folder = os.path.join(root, 'build/windows/deps-build/libjpeg-turbo-src')
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            match = re.match(r'libjpeg-turbo-([0-9.]+)', name)
            if match:
                return match.group(1)
    return deb_version('libjpeg62-turbo')


def sha256(path):
    digest = hashlib.sha256()
    with open(path, 'rb') as file:
        for block in iter(lambda: file.read(1 << 20), b''):
            digest.update(block)
    return digest.hexdigest()


# What each kind of artifact holds (CONTAINS) or needs (DEPENDS_ON).
def components(root):
    debian = 'https://packages.debian.org/bookworm/'
    return {
        'libjpeg-turbo-deb': ('libjpeg-turbo', deb_version('libjpeg62-turbo'),
                              'IJG AND BSD-3-Clause AND Zlib', debian + 'libjpeg62-turbo'),
        'qt6': ('Qt 6 (Core, Gui, Widgets)', deb_version('libqt6widgets6'),
                'LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only', debian + 'libqt6widgets6'),
        'libjpeg-turbo-exe': ('libjpeg-turbo', windows_jpeg_version(root),
                              'IJG AND BSD-3-Clause AND Zlib', 'https://libjpeg-turbo.org/'),
        'mingw-w64': ('MinGW-w64 runtime and winpthreads', deb_version('mingw-w64-x86-64-dev'),
                      'ZPL-2.1 AND MIT AND BSD-3-Clause', debian + 'mingw-w64-x86-64-dev'),
        'gcc-runtime': ('GCC runtime libraries (libstdc++, libgcc)', deb_version('gcc-mingw-w64-base'),
                        'GPL-3.0-or-later WITH GCC-exception-3.1', debian + 'gcc-mingw-w64-base'),
        'emscripten': ("emscripten's runtime (libc++, musl, its JavaScript)", deb_version('emscripten'),
                       'MIT OR NCSA', debian + 'emscripten'),
        'uming': ('AR PL UMing, a subset for the page', deb_version('fonts-arphic-uming'),
                  'LicenseRef-Arphic-Public-License', debian + 'fonts-arphic-uming'),
        'microhei': ('WenQuanYi Micro Hei, a subset for the page', deb_version('fonts-wqy-microhei'),
                     'Apache-2.0 OR GPL-3.0-only WITH Font-exception-2.0', debian + 'fonts-wqy-microhei'),
    }


def relations_of(name):
    if name.endswith('.deb'):
        return {'DEPENDS_ON': ['qt6', 'libjpeg-turbo-deb', 'uming', 'microhei']}
    if name.endswith('.zip') or name.endswith('-setup.exe'):
        return {'CONTAINS': ['libjpeg-turbo-exe', 'mingw-w64', 'gcc-runtime']}
    if 'site' in name:
        return {'CONTAINS': ['emscripten', 'uming', 'microhei']}
    return {}


def main():
    version, out, artifacts = sys.argv[1], sys.argv[2], sys.argv[3:]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', '0'))
    created = time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime(epoch))
    known = components(root)
    packages, relationships, used = [], [], set()
    for path in artifacts:
        name = os.path.basename(path)
        spdx_id = 'SPDXRef-' + re.sub(r'[^A-Za-z0-9.-]', '-', name)
        packages.append({
            'SPDXID': spdx_id, 'name': name, 'versionInfo': version,
            'supplier': 'Organization: The Talvane developers', 'downloadLocation': 'NOASSERTION',
            'filesAnalyzed': False, 'licenseConcluded': 'MIT', 'licenseDeclared': 'MIT',
            'copyrightText': 'Copyright (c) 2026 The Talvane developers',
            'checksums': [{'algorithm': 'SHA256', 'checksumValue': sha256(path)}],
            'primaryPackagePurpose': 'APPLICATION' if not name.endswith('.tar.gz') else 'ARCHIVE',
        })
        relationships.append({'spdxElementId': 'SPDXRef-DOCUMENT', 'relationshipType': 'DESCRIBES',
                              'relatedSpdxElement': spdx_id})
        for relation, keys in relations_of(name).items():
            for key in keys:
                used.add(key)
                relationships.append({'spdxElementId': spdx_id, 'relationshipType': relation,
                                      'relatedSpdxElement': 'SPDXRef-' + key})
    for key in sorted(used):
        title, component_version, licence, origin = known[key]
        packages.append({
            'SPDXID': 'SPDXRef-' + key, 'name': title, 'versionInfo': component_version,
            'downloadLocation': origin, 'filesAnalyzed': False,
            'licenseConcluded': licence, 'licenseDeclared': licence, 'copyrightText': 'NOASSERTION',
        })
    document = {
        'spdxVersion': 'SPDX-2.3', 'dataLicense': 'CC0-1.0', 'SPDXID': 'SPDXRef-DOCUMENT',
        'name': f'talvane-{version}',
        'documentNamespace': f'https://spdx.org/spdxdocs/talvane-{version}-'
                             + hashlib.sha256(''.join(sorted(p['checksums'][0]['checksumValue']
                                              for p in packages if 'checksums' in p)).encode()).hexdigest()[:16],
        'creationInfo': {'created': created, 'creators': ['Tool: tools/release/sbom.py', 'Organization: The Talvane developers']},
        'packages': packages, 'relationships': relationships,
    }
    with open(out, 'w', encoding='utf-8') as file:
        json.dump(document, file, ensure_ascii=False, indent=2, sort_keys=True)
        file.write('\n')


if __name__ == '__main__':
    main()
