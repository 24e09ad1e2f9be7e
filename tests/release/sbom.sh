#!/usr/bin/env bash
# The bill of materials names each component a release's artifacts carry
# or depend on, in SPDX 2.3: made by tools/release/sbom.py for stand-ins of
# the four artifacts.
#   sbom.sh SOURCE-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"
for artifact in talvane_9.9.9.9_amd64.deb Talvane-9.9.9.9-win64.zip Talvane-9.9.9.9-setup.exe talvane-9.9.9.9-site.tar.gz; do
    echo "$artifact" >"$artifact"
done
SOURCE_DATE_EPOCH=0 python3 "$source/tools/release/sbom.py" 9.9.9.9 out.spdx.json ./*.deb ./*.zip ./*.exe ./*.tar.gz
python3 - out.spdx.json <<'PY' || exit 1
import json, sys
document = json.load(open(sys.argv[1], encoding='utf-8'))
assert document['spdxVersion'] == 'SPDX-2.3', document['spdxVersion']
names = {p['SPDXID']: p['name'] for p in document['packages']}
relations = {(r['spdxElementId'], r['relationshipType'], names.get(r['relatedSpdxElement'], ''))
             for r in document['relationships']}
def holds(artifact, relation, component):
    ids = [i for i, n in names.items() if n == artifact]
    return any((i, relation, n) in relations for i in ids for n in names.values() if component in n)
expected = [
    ('talvane_9.9.9.9_amd64.deb', 'DEPENDS_ON', 'Qt 6'), ('talvane_9.9.9.9_amd64.deb', 'DEPENDS_ON', 'libjpeg-turbo'),
    ('Talvane-9.9.9.9-win64.zip', 'CONTAINS', 'libjpeg-turbo'), ('Talvane-9.9.9.9-win64.zip', 'CONTAINS', 'MinGW-w64'),
    ('Talvane-9.9.9.9-win64.zip', 'CONTAINS', 'GCC runtime'), ('Talvane-9.9.9.9-setup.exe', 'CONTAINS', 'GCC runtime'),
    ('talvane-9.9.9.9-site.tar.gz', 'CONTAINS', 'emscripten'), ('talvane-9.9.9.9-site.tar.gz', 'CONTAINS', 'AR PL UMing'),
    ('talvane-9.9.9.9-site.tar.gz', 'CONTAINS', 'WenQuanYi Micro Hei'),
]
missing = [e for e in expected if not holds(*e)]
assert not missing, f'not named: {missing}'
for p in document['packages']:
    assert p.get('versionInfo') and p.get('licenseDeclared'), p
print(f"sbom: {len(document['packages'])} packages, each artifact's components named")
PY
