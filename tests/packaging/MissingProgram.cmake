# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Stands in for a check whose program was not found when the build was configured.
message(FATAL_ERROR "${PROGRAM} was not found; install the Debian package ${PACKAGE} "
                    "(scripts/test.sh does) and configure again.")
