#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry, the metainfo and the MIME types, as the desktop's own tools
# check them: any complaint, even a hint, fails.
set -euo pipefail
desktop=$1 metainfo=$2 mimeTypes=$3 work=$4

complaints=$(desktop-file-validate "$desktop" 2>&1)
if [ -n "$complaints" ]; then
  echo "$complaints"
  exit 1
fi

appstreamcli validate --no-net "$metainfo"

rm -rf "$work"
mkdir -p "$work/mime/packages"
cp "$mimeTypes" "$work/mime/packages/quillmere.xml"
complaints=$(XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>&1)
if [ -n "$complaints" ]; then
  echo "$complaints"
  exit 1
fi
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  if ! grep -qx "$type" "$work/mime/types"; then
    echo "$desktop names $type, which $mimeTypes does not define"
    exit 1
  fi
done
rm -rf "$work"
