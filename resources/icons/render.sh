#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the PNG sizes of the icon from trenumero.svg. Run it after editing the SVG
# and commit the results: the build uses the committed PNGs, so it needs no SVG
# renderer (rsvg-convert comes from Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 256; do
    rsvg-convert --width "$size" --height "$size" trenumero.svg --output "trenumero-$size.png"
done
