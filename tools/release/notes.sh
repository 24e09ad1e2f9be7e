#!/usr/bin/env bash
# RELEASE-NOTES.md on standard output: which file is for whom and how to
# check them, in Chinese and in English, then this version's section of
# NEWS.md. A commit marked "-dirty" says the release is not one.
#   notes.sh VERSION COMMIT [FINGERPRINT]
# FINGERPRINT is the signing key's, where SHA256SUMS is signed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$1
commit=$2
fingerprint=${3:-}
deb=talvane_${version}_amd64.deb

echo "# Talvane $version"
echo
if [[ $commit == *-dirty ]]; then
    echo "**这不是正式版本：它由含有未提交修改的源代码制作（$commit）。**"
    echo "**Not a release: made from a source tree with uncommitted changes ($commit).**"
    echo
fi
cat <<EOF
由提交 $commit 制作。Made from commit $commit.

## 哪个文件适合你

- \`$deb\`：Debian 12 及其衍生版，用 \`sudo apt install ./$deb\` 安装。
- \`Talvane-${version%~dirty}-win64.zip\`：64 位 Windows 7 或更新版本，解压到任意文件夹，运行 \`Talvane.exe\`，无需安装。
- \`Talvane-${version%~dirty}-setup.exe\`：同一程序的安装程序，带开始菜单项和卸载程序。
- \`talvane-$version-site.tar.gz\`：给网站发布者：解压得到 \`site/\`，把它放到网站上，任何浏览器都能使用（包括手机，首次访问后可离线使用）。
- \`talvane-$version.spdx.json\`：软件物料清单（SPDX 2.3），列出每个文件包含的第三方组件及其许可证。
- \`SHA256SUMS\`：上述每个文件的 SHA-256 校验和。

## 如何检查下载的文件

EOF
if [ -n "$fingerprint" ]; then
    cat <<EOF
1. 导入发布者的公钥 \`talvane-signing-key.asc\`：\`gpg --import talvane-signing-key.asc\`，
   然后用 \`gpg --fingerprint\` 查看它的指纹，必须与发布者在主页上公布的指纹一致：

       $fingerprint

2. 检查签名：\`gpg --verify SHA256SUMS.asc SHA256SUMS\`，应显示 “Good signature”（“完好的签名”）。
3. 检查文件：\`sha256sum --check --ignore-missing SHA256SUMS\`，你下载的每个文件都应显示 “OK”。
EOF
else
    cat <<EOF
这个版本没有签名。检查文件：\`sha256sum --check --ignore-missing SHA256SUMS\`，
你下载的每个文件都应显示 “OK”；\`SHA256SUMS\` 本身请从发布者的主页获取。
EOF
fi
cat <<EOF

在 Windows 上没有 \`sha256sum\` 时：在 PowerShell 中运行 \`Get-FileHash 文件名\`，
把显示的值与 \`SHA256SUMS\` 中该文件的那一行比较。

## Which file is for whom

- \`$deb\`: Debian 12 and its derivatives; install it with \`sudo apt install ./$deb\`.
- \`Talvane-${version%~dirty}-win64.zip\`: 64-bit Windows 7 or later; unpack it into any folder and run \`Talvane.exe\`, nothing to install.
- \`Talvane-${version%~dirty}-setup.exe\`: the same program as an installer, with a Start-menu entry and an uninstaller.
- \`talvane-$version-site.tar.gz\`: for whoever publishes the site: unpacked it gives \`site/\`, the folder to put on a web server; it works in any browser, phones included, and offline after one visit.
- \`talvane-$version.spdx.json\`: the bill of materials (SPDX 2.3): what third-party parts each file carries, under which licences.
- \`SHA256SUMS\`: the SHA-256 of each of these files.

## How to check a download

EOF
if [ -n "$fingerprint" ]; then
    cat <<EOF
1. Import the publisher's key \`talvane-signing-key.asc\` with \`gpg --import talvane-signing-key.asc\`
   and look at its fingerprint with \`gpg --fingerprint\`: it must be the one the publisher gives on
   the home page:

       $fingerprint

2. Check the signature: \`gpg --verify SHA256SUMS.asc SHA256SUMS\` says "Good signature".
3. Check the files: \`sha256sum --check --ignore-missing SHA256SUMS\` says "OK" for each file you downloaded.
EOF
else
    cat <<EOF
This release is not signed. Check the files with \`sha256sum --check --ignore-missing SHA256SUMS\`,
which says "OK" for each file you downloaded; take \`SHA256SUMS\` itself from the publisher's home page.
EOF
fi
cat <<EOF

On Windows without \`sha256sum\`: in PowerShell, \`Get-FileHash FILE\` prints the value to compare
with the file's line in \`SHA256SUMS\`.

## What changed

EOF
# This version's section of NEWS.md, without its heading.
sed -n "/^## ${version%~dirty} /,/^## /p" "$root/NEWS.md" | sed '1d; $ { /^## /d }' | sed '1 { /^$/d }'
