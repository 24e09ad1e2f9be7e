#!/usr/bin/env python3
"""The bill of materials of a release, SPDX 2.3 as JSON: each artifact with
its files, and every third-party part each carries or needs, with the
version built (Debian's, with its patches where built from Debian's
source), its licence as its copyright file says and a purl.

  sbom.py VERSION COMMIT OUT.spdx.json ARTIFACT...

What an artifact declares is read off it: the package's files and
dependencies, the archives' files, the executable's imports. What cannot be
read off a binary (the libraries linked into Talvane.exe and Talvane.wasm,
the installer's own parts) is the table PARTS; tests/release/contents.sh
lists each artifact from outside and fails where this misses a part."""
import hashlib
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile
import time
import urllib.parse
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
JPEG_SOURCE = os.path.join(ROOT, 'build/windows/deps-build/libjpeg-turbo-src')
C_LOCALE = dict(os.environ, LC_ALL='C')

GCC_RUNTIME = 'GPL-3.0-or-later WITH GCC-exception-3.1'
JPEG = 'IJG AND BSD-3-Clause AND Zlib'
QT = 'LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only'
LLVM = 'Apache-2.0 WITH LLVM-exception'

# Debian packages: the licence of what is used, as its copyright file says,
# and the product it is known by to vulnerability databases (CPE).
DEBIAN = {
    'libc6': ('LGPL-2.1-or-later', 'gnu:glibc'),
    'libgcc-s1': (GCC_RUNTIME, 'gnu:gcc'),
    'libstdc++6': (GCC_RUNTIME, 'gnu:gcc'),
    'libjpeg62-turbo': (JPEG, 'libjpeg-turbo:libjpeg-turbo'),
    'libjpeg-turbo': (JPEG, 'libjpeg-turbo:libjpeg-turbo'),
    'libqt6core6': (QT, 'qt:qt'),
    'libqt6gui6': (QT, 'qt:qt'),
    'libqt6printsupport6': (QT, 'qt:qt'),
    'libqt6widgets6': (QT, 'qt:qt'),
    'qt6-translations-l10n': ('GPL-3.0-only WITH Qt-GPL-exception-1.0', None),
    'xdg-utils': ('MIT', None),
    'fonts-arphic-uming': ('Arphic-1999', None),
    'fonts-wqy-microhei': ('Apache-2.0 OR GPL-3.0-or-later WITH Font-exception-2.0', None),
    'mingw-w64-x86-64-dev': ('ZPL-2.1 AND MIT AND BSD-3-Clause', None),
    'gcc-mingw-w64-x86-64-posix': (GCC_RUNTIME, 'gnu:gcc'),
    'g++-mingw-w64-x86-64-posix': (GCC_RUNTIME, 'gnu:gcc'),
    'nsis-common': ('Zlib', 'nullsoft:nullsoft_scriptable_install_system'),
    'emscripten': ('MIT OR NCSA', None),
}

# The NSIS LZMA decoder's licence, which the SPDX list has no exception for.
NSIS_LZMA = 'LicenseRef-NSIS-LZMA'

# Parts inside a binary: (key, title, Debian package, its file or folder
# there, licence, the part's name in the artifact). Talvane.exe links its C
# and C++ runtimes and libjpeg statically; the installer is NSIS's stub with
# its LZMA decoder, its uninstaller (the same stub) and the plug-ins its
# pages and its check for a running Talvane use; Talvane.wasm is linked with
# emscripten's system libraries.
EXE_PARTS = [
    ('mingw-w64', 'MinGW-w64 runtime (CRT, winpthreads, import stubs)', 'mingw-w64-x86-64-dev', None, None, None),
    ('libgcc', 'libgcc and libgcc_eh (GCC runtime)', 'gcc-mingw-w64-x86-64-posix', None, None, None),
    ('libstdcxx', 'libstdc++ (GCC runtime)', 'g++-mingw-w64-x86-64-posix', None, None, None),
    ('libjpeg-turbo', "libjpeg-turbo, built from Debian's source", 'libjpeg-turbo', None, None, None),
]
STUB = 'usr/share/nsis/Stubs/lzma_solid-amd64-unicode'
SETUP_PARTS = [
    ('nsis-stub', "NSIS's installer stub (exehead)", 'nsis-common', STUB, 'Zlib', None),
    ('nsis-lzma', "NSIS's LZMA decoder, in the stub", 'nsis-common', STUB, NSIS_LZMA, None),
    ('nsis-uninstaller', "NSIS's stub as the uninstaller", 'nsis-common', STUB, f'Zlib AND {NSIS_LZMA}',
     'Uninstall.exe'),
    ('nsis-system', "NSIS's System plug-in", 'nsis-common', 'usr/share/nsis/Plugins/amd64-unicode/System.dll',
     'Zlib AND MIT', '$PLUGINSDIR/System.dll'),
    ('nsis-nsdialogs', "NSIS's nsDialogs plug-in", 'nsis-common',
     'usr/share/nsis/Plugins/amd64-unicode/nsDialogs.dll', 'Zlib', '$PLUGINSDIR/nsDialogs.dll'),
    ('nsis-wizard', "NSIS's Modern UI picture", 'nsis-common', 'usr/share/nsis/Contrib/Graphics/Wizard/win.bmp',
     'Zlib', '$PLUGINSDIR/modern-wizard.bmp'),
]
EMSCRIPTEN = 'usr/share/emscripten/system/lib'
WASM_PARTS = [
    ('emscripten-runtime', "emscripten's runtime (its JavaScript, html5, stubs)", 'emscripten', EMSCRIPTEN,
     'MIT OR NCSA', None),
    ('musl', "musl, emscripten's C library", 'emscripten', EMSCRIPTEN + '/libc/musl', 'MIT', None),
    ('libcxx', 'libc++', 'emscripten', EMSCRIPTEN + '/libcxx', LLVM, None),
    ('libcxxabi', 'libc++abi', 'emscripten', EMSCRIPTEN + '/libcxxabi', LLVM, None),
    ('libunwind', 'libunwind', 'emscripten', EMSCRIPTEN + '/libunwind', 'MIT OR NCSA', None),
    ('compiler-rt', 'compiler-rt', 'emscripten', EMSCRIPTEN + '/compiler-rt', LLVM, None),
    ('dlmalloc', 'dlmalloc', 'emscripten', EMSCRIPTEN + '/dlmalloc.c', 'CC0-1.0', None),
]
# Site files made from a Debian package: the fonts' subsets.
SITE_SOURCES = [(r'assets/song\.[0-9a-f]+\.woff2$', 'fonts-arphic-uming'),
                (r'assets/sans\.[0-9a-f]+\.woff2$', 'fonts-wqy-microhei')]


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=C_LOCALE).stdout


def purl(kind, namespace, name, version=None, qualifiers=(), subpath=None):
    quote = lambda text: urllib.parse.quote(text, safe='.-_~:')
    text = f'pkg:{kind}/{namespace}/{quote(name)}' + (f'@{quote(version)}' if version else '')
    if qualifiers:
        text += '?' + '&'.join(f'{key}={urllib.parse.quote(value, safe=".-_~:")}' for key, value in qualifiers)
    if subpath:
        text += '#' + '/'.join(quote(segment) for segment in subpath.split('/'))
    return text


def spdx_id(*parts):
    return 'SPDXRef-' + re.sub(r'[^A-Za-z0-9.-]+', '-', '-'.join(parts)).strip('-')


def digests(data):
    return [{'algorithm': 'SHA1', 'checksumValue': hashlib.sha1(data).hexdigest()},
            {'algorithm': 'SHA256', 'checksumValue': hashlib.sha256(data).hexdigest()}]


def upstream(version):
    """1:2.1.5-2 gives 2.1.5, 6.4.2+dfsg-10 gives 6.4.2, 12.2.0-14+deb12u1+25.2 gives 12.2.0."""
    version = re.sub(r'^[0-9]+:', '', version)
    version = version.split('-')[0]
    return re.split(r'[+~](?:dfsg|ds|really)', version)[0]


class Document:
    def __init__(self):
        self.packages, self.files, self.relationships, self.ids = [], [], [], set()
        self.file_sums = {}  # an artifact's SPDX id: the SHA-1 of each of its files
        self.distro = 'debian-' + run('sh', '-c', '. /etc/os-release && echo "$VERSION_ID"').strip()

    def relate(self, element, kind, other):
        self.relationships.append({'spdxElementId': element, 'relationshipType': kind,
                                   'relatedSpdxElement': other})

    def add_file(self, owner, name, data):
        file_id = spdx_id('File', owner[8:], name)
        while file_id in self.ids:
            file_id += '-1'
        self.ids.add(file_id)
        self.files.append({'SPDXID': file_id, 'fileName': './' + name.lstrip('./'),
                           'checksums': digests(data), 'licenseConcluded': 'NOASSERTION',
                           'copyrightText': 'NOASSERTION'})
        self.relate(owner, 'CONTAINS', file_id)
        self.file_sums.setdefault(owner, []).append(hashlib.sha1(data).hexdigest())
        return file_id

    def debian(self, package, part=None):
        """The SPDX id of a Debian package (or a part of one), added once."""
        key = spdx_id('deb', package, *(part[:1] if part else ()))
        if key in self.ids:
            return key
        self.ids.add(key)
        if package == 'libjpeg-turbo':
            version, source, arch, patches = jpeg_source()
        else:
            fields = run('dpkg-query', '-W', '-f=${Version}\t${source:Package}\t${source:Version}\t${Architecture}',
                         package).split('\t')
            version, source, arch = fields[0], f'{fields[1]} {fields[2]}', fields[3]
            patches = None
        if package not in DEBIAN:
            sys.exit(f"sbom: no licence known for the Debian package {package}: read its copyright file "
                     f"and add it to DEBIAN in {__file__}")
        licence, product = DEBIAN[package]
        name, subpath, inside = package, None, None
        if part:
            _, name, _, subpath, part_licence, inside = part
            licence = part_licence or licence
        refs = [{'referenceCategory': 'PACKAGE-MANAGER', 'referenceType': 'purl',
                 'referenceLocator': purl('deb', 'debian', package, version,
                                          [('arch', arch), ('distro', self.distro)], subpath)}]
        if product:
            refs.append({'referenceCategory': 'SECURITY', 'referenceType': 'cpe23Type',
                         'referenceLocator': f'cpe:2.3:a:{product}:{upstream(version)}:*:*:*:*:*:*:*'})
        info = f"Debian's source package {source}" + (f', patched with {", ".join(patches)}' if patches else '')
        entry = {'SPDXID': key, 'name': name, 'versionInfo': version, 'supplier': 'Organization: Debian',
                 'downloadLocation': f'https://snapshot.debian.org/package/{source.split()[0]}/{source.split()[1]}/',
                 'filesAnalyzed': False, 'licenseConcluded': licence, 'licenseDeclared': licence,
                 'copyrightText': 'NOASSERTION', 'sourceInfo': info, 'externalRefs': refs}
        if part:
            entry['summary'] = f'in {package}' + (f', {subpath}' if subpath else '')
        if inside:
            entry['packageFileName'] = inside
        self.packages.append(entry)
        return key

    def windows_library(self, dll):
        key = spdx_id('dll', dll)
        if key not in self.ids:
            self.ids.add(key)
            self.packages.append({
                'SPDXID': key, 'name': dll, 'supplier': 'Organization: Microsoft Corporation',
                'downloadLocation': 'NOASSERTION', 'filesAnalyzed': False, 'primaryPackagePurpose': 'OPERATING_SYSTEM',
                'licenseConcluded': 'NOASSERTION', 'licenseDeclared': 'NOASSERTION', 'copyrightText': 'NOASSERTION',
                'summary': "A library of Windows itself, which Talvane.exe imports",
                'externalRefs': [{'referenceCategory': 'PACKAGE-MANAGER', 'referenceType': 'purl',
                                  'referenceLocator': purl('generic', 'microsoft', 'windows',
                                                           subpath=f'System32/{dll}')}]})
        return key


def jpeg_source():
    """The version, source, architecture and patches of the libjpeg-turbo the Windows build unpacked."""
    folders = [os.path.join(JPEG_SOURCE, name) for name in sorted(os.listdir(JPEG_SOURCE))
               if os.path.isdir(os.path.join(JPEG_SOURCE, name, 'debian'))]
    if not folders:
        sys.exit(f'sbom: no Debian source of libjpeg-turbo in {JPEG_SOURCE}')
    version = run('dpkg-parsechangelog', '-l', os.path.join(folders[0], 'debian/changelog'), '-S', 'Version').strip()
    series = os.path.join(folders[0], 'debian/patches/series')
    patches = []
    if os.path.exists(series):
        with open(series, encoding='utf-8') as file:
            patches = [line.split()[0] for line in file if line.strip() and not line.startswith('#')]
    return version, f'libjpeg-turbo {version}', 'source', patches


def extracted_licence(licence_id, copyright_file, stanza):
    """A licence the SPDX list lacks, with its text from a Debian copyright file's stanza."""
    with open(copyright_file, encoding='utf-8') as file:
        text = file.read()
    match = re.search(r'^License: ' + re.escape(stanza) + r'\n((?: .*\n)+)', text, re.M)
    if not match:
        sys.exit(f'sbom: no licence {stanza} in {copyright_file}')
    body = '\n'.join('' if line == ' .' else line[1:] for line in match.group(1).rstrip('\n').split('\n'))
    return {'licenseId': licence_id, 'name': 'Common Public License 1.0 with the NSIS LZMA exception',
            'extractedText': body, 'seeAlsos': ['https://nsis.sourceforge.io/License']}


def deb_files(path):
    with tempfile.TemporaryFile() as data:
        subprocess.run(['dpkg-deb', '--fsys-tarfile', path], check=True, stdout=data)
        data.seek(0)
        with tarfile.open(fileobj=data) as archive:
            return [(m.name, archive.extractfile(m).read()) for m in archive.getmembers() if m.isfile()]


def deb_relations(path, field):
    text = run('dpkg-deb', '--field', path, field).strip()
    return sorted({re.split(r'[ (:]', item.split('|')[0].strip())[0] for item in text.split(',') if item.strip()})


def zip_files(path):
    with zipfile.ZipFile(path) as archive:
        return [(i.filename, archive.read(i)) for i in archive.infolist() if not i.is_dir()]


def tar_files(path):
    with tarfile.open(path) as archive:
        return [(m.name, archive.extractfile(m).read()) for m in archive.getmembers() if m.isfile()]


def setup_files(path):
    """The installer's files as 7-Zip unpacks them; $PLUGINSDIR and Uninstall.exe are NSIS's own."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(['7zz', 'x', '-y', '-bso0', '-bsp0', f'-o{folder}', path], check=True, env=C_LOCALE)
        found = []
        for base, _, names in os.walk(folder):
            for name in names:
                full = os.path.join(base, name)
                relative = os.path.relpath(full, folder)
                if not relative.startswith('$PLUGINSDIR') and os.path.getsize(full):
                    with open(full, 'rb') as file:
                        found.append((relative, file.read()))
        return sorted(found)


def imports(data):
    with tempfile.NamedTemporaryFile(suffix='.exe') as exe:
        exe.write(data)
        exe.flush()
        return sorted(set(re.findall(r'DLL Name: (\S+)', run('x86_64-w64-mingw32-objdump', '-p', exe.name))))


def main():
    version, commit, out, artifacts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', '0'))
    document = Document()
    source = 'SPDXRef-Source'
    document.packages.append({
        'SPDXID': source, 'name': 'talvane-source', 'versionInfo': version,
        'supplier': 'Organization: The Talvane developers', 'downloadLocation': 'NOASSERTION',
        'filesAnalyzed': False, 'licenseConcluded': 'MIT', 'licenseDeclared': 'MIT',
        'copyrightText': 'Copyright (c) 2026 The Talvane developers', 'primaryPackagePurpose': 'SOURCE',
        'sourceInfo': f'commit {commit}',
        'externalRefs': [{'referenceCategory': 'PACKAGE-MANAGER', 'referenceType': 'purl',
                          'referenceLocator': purl('generic', 'talvane', 'talvane', version,
                                                   [('commit', commit)])}]})
    licences = []
    for path in artifacts:
        name = os.path.basename(path)
        with open(path, 'rb') as file:
            checksums = digests(file.read())
        artifact = spdx_id(name)
        document.ids.add(artifact)
        document.packages.append({
            'SPDXID': artifact, 'name': name, 'versionInfo': version, 'packageFileName': name,
            'supplier': 'Organization: The Talvane developers', 'downloadLocation': 'NOASSERTION',
            'filesAnalyzed': False, 'licenseConcluded': 'NOASSERTION', 'licenseDeclared': 'MIT',
            'copyrightText': 'Copyright (c) 2026 The Talvane developers', 'checksums': checksums,
            'sourceInfo': f'built from the Talvane source at commit {commit}',
            'primaryPackagePurpose': 'INSTALL' if name.endswith(('.deb', '-setup.exe')) else 'ARCHIVE',
            'externalRefs': [{'referenceCategory': 'PACKAGE-MANAGER', 'referenceType': 'purl',
                              'referenceLocator': purl('generic', 'talvane', 'talvane', version,
                                                       [('file_name', name),
                                                        ('checksum', 'sha256:' + checksums[1]['checksumValue'])])}]})
        document.relate('SPDXRef-DOCUMENT', 'DESCRIBES', artifact)
        document.relate(artifact, 'GENERATED_FROM', source)
        if name.endswith('.deb'):
            for file_name, data in deb_files(path):
                document.add_file(artifact, file_name, data)
            for package in deb_relations(path, 'Depends'):
                document.relate(artifact, 'DEPENDS_ON', document.debian(package))
            for package in deb_relations(path, 'Recommends'):
                document.relate(document.debian(package), 'OPTIONAL_DEPENDENCY_OF', artifact)
            continue
        if name.endswith('.zip') or name.endswith('-setup.exe'):
            files = zip_files(path) if name.endswith('.zip') else setup_files(path)
            for file_name, data in files:
                file_id = document.add_file(artifact, file_name, data)
                if file_name.endswith('/Talvane.exe') or file_name == 'Talvane.exe':
                    for part in EXE_PARTS:
                        document.relate(file_id, 'CONTAINS', document.debian(part[2], part))
                    for dll in imports(data):
                        document.relate(file_id, 'DEPENDS_ON', document.windows_library(dll))
            if name.endswith('-setup.exe'):
                for part in SETUP_PARTS:
                    document.relate(artifact, 'CONTAINS', document.debian(part[2], part))
                licences = [extracted_licence(NSIS_LZMA, '/usr/share/doc/nsis-common/copyright', 'lzma-cpl-exception')]
            continue
        for file_name, data in tar_files(path):
            file_id = document.add_file(artifact, file_name, data)
            if re.search(r'assets/Talvane\.[0-9a-f]+\.js$', file_name):
                document.relate(file_id, 'CONTAINS', document.debian('emscripten', WASM_PARTS[0]))
            if re.search(r'assets/Talvane\.[0-9a-f]+\.wasm$', file_name):
                for part in WASM_PARTS:
                    document.relate(file_id, 'CONTAINS', document.debian(part[2], part))
            for pattern, package in SITE_SOURCES:
                if re.search(pattern, file_name):
                    document.relate(file_id, 'GENERATED_FROM', document.debian(package))
    # Each artifact's files are listed: its verification code is the SHA-1
    # of their sorted SHA-1s, concatenated.
    for package in document.packages:
        if package['SPDXID'] in document.file_sums:
            package['filesAnalyzed'] = True
            package['packageVerificationCode'] = {'packageVerificationCodeValue': hashlib.sha1(
                ''.join(sorted(document.file_sums[package['SPDXID']])).encode()).hexdigest()}
    artifact_sums = ''.join(p['checksums'][1]['checksumValue'] for p in document.packages if 'checksums' in p)
    spdx = {
        'spdxVersion': 'SPDX-2.3', 'dataLicense': 'CC0-1.0', 'SPDXID': 'SPDXRef-DOCUMENT',
        'name': f'talvane-{version}',
        'documentNamespace': f'https://spdx.org/spdxdocs/talvane-{version}-{commit}-'
                             + hashlib.sha256(artifact_sums.encode()).hexdigest()[:16],
        'comment': f'The artifacts of Talvane {version}, made from commit {commit} of its source.',
        'creationInfo': {'created': time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime(epoch)),
                         'creators': ['Tool: talvane-sbom.py', 'Organization: The Talvane developers']},
        'packages': document.packages, 'files': document.files, 'relationships': document.relationships,
    }
    if licences:
        spdx['hasExtractedLicensingInfos'] = licences
    with open(out, 'w', encoding='utf-8') as file:
        json.dump(spdx, file, ensure_ascii=False, indent=2, sort_keys=True)
        file.write('\n')


if __name__ == '__main__':
    main()
