#!/usr/bin/python3
"""Checks a bill of materials against the artifacts it describes, as a
scanner and a packager would read them: valid SPDX 2.3 by the official
schema, every licence expression valid against the SPDX licence list, a
purl on every package, the source commit named, and every part that a
listing of each artifact finds named, related to its artifact:

- the Debian package: its files (dpkg-deb), its Depends and Recommends;
- the zip and the setup: their files (unzip, 7-Zip), Talvane.exe's imports
  (objdump) and the libraries linked into it (its link map, each archive's
  Debian package by dpkg -S); the setup's NSIS stub, uninstaller and
  plug-ins (7-Zip);
- the site: its files (tar).

  check_sbom.py SCHEMA DOCUMENT LINK-MAP COMMIT ARTIFACT...

Then it drops one part of each kind from the document and checks that the
listing misses it, so that a check which finds nothing cannot pass."""
import copy
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile
import urllib.parse
import zipfile

import jsonschema

C_LOCALE = dict(os.environ, LC_ALL='C')
LICENCE_IDS = set(json.load(open('/usr/share/nodejs/spdx-license-ids/index.json', encoding='utf-8')))
EXCEPTION_IDS = set(json.load(open('/usr/share/nodejs/spdx-exceptions/index.json', encoding='utf-8')))


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=C_LOCALE).stdout


# A licence expression: "NONE", "NOASSERTION", or, by precedence,
#   or = and ("OR" and)*;  and = with ("AND" with)*;
#   with = simple ("WITH" exception)?;  simple = id ["+"] | LicenseRef-… | "(" or ")"
def licence_errors(expression, defined):
    if expression in ('NONE', 'NOASSERTION'):
        return []
    tokens = re.findall(r'\(|\)|[A-Za-z0-9.+:-]+', expression)
    if ''.join(tokens) != re.sub(r'\s+', '', expression):
        return [f'{expression!r}: a character that no expression holds']
    errors, at = [], 0

    def peek():
        return tokens[at] if at < len(tokens) else None

    def take():
        nonlocal at
        at += 1
        return tokens[at - 1]

    def simple():
        token = take() if peek() else None
        if token == '(':
            either()
            closing = take() if peek() else None
            if closing != ')':
                errors.append(f'{expression!r}: no ")"')
        elif token is None or token in ('AND', 'OR', 'WITH', ')'):
            errors.append(f'{expression!r}: a licence is missing before {token or "its end"}')
        elif token.startswith('LicenseRef-'):
            if token not in defined:
                errors.append(f'{expression!r}: {token} is not in hasExtractedLicensingInfos')
        elif token.rstrip('+') not in LICENCE_IDS:
            errors.append(f'{expression!r}: {token} is not on the SPDX licence list')
        if peek() == 'WITH':
            take()
            exception = take() if peek() else None
            if exception not in EXCEPTION_IDS:
                errors.append(f'{expression!r}: {exception} is not an SPDX licence exception')

    def both():
        simple()
        while peek() == 'AND':
            take()
            simple()

    def either():
        both()
        while peek() == 'OR':
            take()
            both()

    either()
    if peek() is not None:
        errors.append(f'{expression!r}: {peek()} where the expression should end')
    return errors


EXPRESSIONS = [  # (expression, valid)
    ('MIT', True), ('MIT OR NCSA', True), ('IJG AND BSD-3-Clause AND Zlib', True),
    ('Apache-2.0 OR GPL-3.0-or-later WITH Font-exception-2.0', True),
    ('(LGPL-3.0-only OR GPL-2.0-only) AND Zlib', True), ('NOASSERTION', True),
    ('LicenseRef-Defined', True), ('LicenseRef-Arphic-Public-License', False),
    ('MIT OR', False), ('Apache-2.0 WITH MIT', False), ('Expat', False), ('(MIT', False),
    ('MIT NCSA', False), ('GPL-3.0-or-later WITH', False),
]


class Listing:
    """What each artifact holds, from outside, and what the document names."""

    def __init__(self, document, link_map):
        self.document = document
        self.link_map = link_map
        elements = document.get('packages', []) + document.get('files', [])
        self.by_id = {e['SPDXID']: e for e in elements}
        self.related = {}
        for r in document.get('relationships', []):
            self.related.setdefault(r['spdxElementId'], []).append((r['relationshipType'], r['relatedSpdxElement']))
            if r['relationshipType'].endswith('_OF'):  # X OPTIONAL_DEPENDENCY_OF Y: Y needs X
                self.related.setdefault(r['relatedSpdxElement'], []).append((r['relationshipType'], r['spdxElementId']))

    def artifact(self, name):
        for p in self.document.get('packages', []):
            if p.get('packageFileName') == name and 'checksums' in p:
                return p['SPDXID']
        return None

    def reached(self, element):
        """Every element the artifact holds or needs, to any depth."""
        seen, todo = set(), [element]
        while todo:
            for _, other in self.related.get(todo.pop(), []):
                if other not in seen:
                    seen.add(other)
                    todo.append(other)
        return [self.by_id[i] for i in seen if i in self.by_id]

    def files_of(self, artifact):
        return {e['fileName'].removeprefix('./') for e in self.reached(artifact) if 'fileName' in e}

    def purls_of(self, artifact):
        return [r['referenceLocator'] for e in self.reached(artifact) for r in e.get('externalRefs', [])
                if r['referenceType'] == 'purl']

    def names_of(self, artifact):
        return {e.get('packageFileName') for e in self.reached(artifact)}

    def debian_named(self, artifact, package, arch=None):
        want = 'pkg:deb/debian/' + urllib.parse.quote(package, safe='.-_~:') + '@'
        return any(p.startswith(want) and (arch is None or f'arch={arch}' in p) for p in self.purls_of(artifact))

    def missing(self, path):
        name = os.path.basename(path)
        artifact = self.artifact(name)
        if artifact is None:
            return [f'{name}: not described']
        if name.endswith('.deb'):
            return self.deb(path, artifact)
        if name.endswith('.zip'):
            with zipfile.ZipFile(path) as archive:
                files = [i.filename for i in archive.infolist() if not i.is_dir()]
                exe = archive.read(next(f for f in files if f.endswith('/Talvane.exe')))
            return self.files(name, artifact, files) + self.exe(name, artifact, exe)
        if name.endswith('-setup.exe'):
            return self.setup(path, artifact)
        with tarfile.open(path) as archive:
            return self.files(name, artifact, [m.name for m in archive.getmembers() if m.isfile()])

    def files(self, name, artifact, listed):
        named = self.files_of(artifact)
        return [f'{name}: its file {f} is not named' for f in listed if f.removeprefix('./') not in named]

    def deb(self, path, artifact):
        name = os.path.basename(path)
        listed = [line.split()[-1] for line in run('dpkg-deb', '-c', path).splitlines() if line.startswith('-')]
        missing = self.files(name, artifact, listed)
        for field in ('Depends', 'Recommends'):
            for item in run('dpkg-deb', '--field', path, field).split(','):
                package = re.split(r'[ (:|]', item.strip())[0]
                if package and not self.debian_named(artifact, package):
                    missing.append(f'{name}: its {field} {package} has no pkg:deb purl')
        return missing

    def exe(self, name, artifact, data):
        missing = []
        with tempfile.NamedTemporaryFile(suffix='.exe') as exe:
            exe.write(data)
            exe.flush()
            imported = re.findall(r'DLL Name: (\S+)', run('x86_64-w64-mingw32-objdump', '-p', exe.name))
        for dll in imported:
            if not any(p.endswith('/' + urllib.parse.quote(dll)) for p in self.purls_of(artifact)):
                missing.append(f'{name}: Talvane.exe imports {dll}, not named')
        # Every library member and start-up object the link took that is not Talvane's own.
        with open(self.link_map, encoding='utf-8', errors='replace') as file:
            text = file.read()
        linked = set(re.findall(r'^(/\S+\.a)\(', text, re.M)) | set(re.findall(r'^LOAD (/\S+\.o)$', text, re.M))
        for library in sorted(os.path.realpath(p) for p in linked):
            if '/build/windows/deps/' in library:
                # Built by tools/windows/build-deps.sh from Debian's source package.
                if not self.debian_named(artifact, 'libjpeg-turbo', 'source'):
                    missing.append(f'{name}: {os.path.basename(library)} (Debian source libjpeg-turbo) is not named')
                continue
            owner = run('dpkg', '-S', library).split(':')[0]
            if not self.debian_named(artifact, owner):
                missing.append(f'{name}: Talvane.exe links {os.path.basename(library)} of {owner}, not named')
        return missing

    def setup(self, path, artifact):
        name = os.path.basename(path)
        listing = run('7zz', 'l', '-slt', path)
        listed = re.findall(r'^Path = (.+)$', listing, re.M)[1:]
        parts = [p for p in listed if p.startswith('$PLUGINSDIR/') or p == 'Uninstall.exe']
        missing = self.files(name, artifact, [p for p in listed if p not in parts])
        named = self.names_of(artifact)
        missing += [f'{name}: NSIS\'s {p} is not named' for p in parts if p not in named]
        # The stub the installer runs as: its compressor, solid or not, 64-bit, Unicode.
        method = re.search(r'^Method = (\w+)', listing, re.M).group(1).lower()
        solid = '_solid' if re.search(r'^Solid = \+', listing, re.M) else ''
        bits = 'amd64' if re.search(r'^64-bit = \+', listing, re.M) else 'x86'
        stub = f'Stubs/{method}{solid}-{bits}-unicode'
        # (the uninstaller is the same stub, named by its own file)
        stubs = [e for e in self.reached(artifact) if not e.get('packageFileName')
                 and any(r['referenceLocator'].endswith(stub) for r in e.get('externalRefs', []))]
        if 'Embedded Stub Size' in listing and not stubs:
            missing.append(f'{name}: NSIS\'s stub {stub} is not named')
        for file_name in [p for p in listed if p.endswith('Talvane.exe')]:
            data = subprocess.run(['7zz', 'e', '-so', path, file_name], check=True, capture_output=True).stdout
            missing += self.exe(name, artifact, data)
        return missing


def dropped(document, test):
    """The document without the elements that test accepts, nor their relationships; None if none is."""
    out = copy.deepcopy(document)
    gone = {e['SPDXID'] for key in ('packages', 'files') for e in out.get(key, []) if test(e)}
    if not gone:
        return None
    for key in ('packages', 'files'):
        out[key] = [e for e in out.get(key, []) if e['SPDXID'] not in gone]
    out['relationships'] = [r for r in out['relationships']
                            if r['spdxElementId'] not in gone and r['relatedSpdxElement'] not in gone]
    return out


def purl_has(text):
    return lambda e: any(text in r['referenceLocator'] for r in e.get('externalRefs', []))


# One part of each kind, each of which the listing must then miss.
DROPS = [
    ('a dependency of the package', purl_has('pkg:deb/debian/libqt6widgets6@'), '.deb'),
    ('a file of the package', lambda e: e.get('fileName', '').endswith('/usr/bin/talvane'), '.deb'),
    ('a library linked into Talvane.exe', purl_has('pkg:deb/debian/g%2B%2B-mingw-w64-x86-64-posix@'), '.zip'),
    ('a library Talvane.exe imports', purl_has('System32/KERNEL32.dll'), '.zip'),
    ('an NSIS plug-in', lambda e: e.get('packageFileName') == '$PLUGINSDIR/System.dll', '-setup.exe'),
    ("the installer's stub", lambda e: e.get('packageFileName') is None and purl_has('Stubs/')(e), '-setup.exe'),
    ('a file of the site', lambda e: e.get('fileName', '').endswith('/index.html'), '.tar.gz'),
]


def main():
    schema_path, document_path, link_map, commit, artifacts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
    with open(schema_path, encoding='utf-8') as file:
        schema = json.load(file)
    with open(document_path, encoding='utf-8') as file:
        document = json.load(file)
    failures = []
    for expression, valid in EXPRESSIONS:
        if (not licence_errors(expression, {'LicenseRef-Defined'})) != valid:
            failures.append(f'the licence parser takes {expression!r} as {"invalid" if valid else "valid"}')
    validator = jsonschema.Draft201909Validator(schema)
    failures += [f'schema: {"/".join(map(str, e.absolute_path))}: {e.message}' for e in validator.iter_errors(document)]
    if document.get('spdxVersion') != 'SPDX-2.3':
        failures.append(f'spdxVersion {document.get("spdxVersion")}')
    defined = {i['licenseId'] for i in document.get('hasExtractedLicensingInfos', [])}
    for element in document.get('packages', []) + document.get('files', []):
        for field in ('licenseDeclared', 'licenseConcluded'):
            if field in element:
                failures += licence_errors(element[field], defined)
    file_ids = {f['SPDXID'] for f in document.get('files', [])}
    holders = {r['spdxElementId'] for r in document.get('relationships', [])
               if r['relationshipType'] == 'CONTAINS' and r['relatedSpdxElement'] in file_ids}
    for package in document.get('packages', []):
        if not any(r['referenceType'] == 'purl' for r in package.get('externalRefs', [])):
            failures.append(f'{package["name"]}: no purl')
        # A package whose files are listed says so, with their verification code.
        if (package['SPDXID'] in holders) != (package.get('filesAnalyzed', True) and 'packageVerificationCode' in package):
            failures.append(f'{package["name"]}: filesAnalyzed and its files disagree')
    if commit not in document.get('comment', '') or not any(commit in p.get('sourceInfo', '')
                                                           for p in document['packages'] if p['SPDXID'] == 'SPDXRef-Source'):
        failures.append(f'the source commit {commit} is not named')
    listing = Listing(document, link_map)
    for path in artifacts:
        failures += listing.missing(path)
    # The listing misses each part once the document does.
    for what, test, suffix in DROPS:
        paths = [p for p in artifacts if p.endswith(suffix)]
        if not paths:
            continue
        without = dropped(document, test)
        if without is None:
            failures.append(f'no {what} in the bill of materials to drop')
        elif not Listing(without, link_map).missing(paths[0]):
            failures.append(f'without {what} the listing of {os.path.basename(paths[0])} misses nothing')
    if failures:
        print('\n'.join('FAIL: ' + f for f in failures), file=sys.stderr)
        sys.exit(1)
    print(f'sbom: SPDX 2.3 valid, {len(document["packages"])} packages and {len(document["files"])} files, '
          f'each licence valid, each package with a purl, the commit named; every part of '
          f'{", ".join(os.path.basename(a) for a in artifacts)} named')


if __name__ == '__main__':
    main()
