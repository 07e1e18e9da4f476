// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A fingerprint of every spelling from 0 to 9,999,999. The sweep against ICU computes it
// from the same spellings it has checked one by one, so the value below stands for
// spellings that ICU agrees with; where ICU is not at hand (the Windows build), the same
// fingerprint computed there shows that the spellings are the same ones.

#include <QByteArray>
#include <QCryptographicHash>

#include <string>

// SHA-256 of the spellings in order, each as ASCII followed by a line feed.
inline constexpr char SpellingsDigest[] =
    "f85cdb3546c821b280db13957c96a03be7c34c9719059baa5077eff50b4b6069";

class SpellingsHasher {
public:
    void Add(const std::u16string& spelling) {
        if (used_ + spelling.size() + 1 > sizeof(buffer_))
            Flush();
        // The words are ASCII; a character outside it shows up as a wrong digest.
        for (const char16_t c : spelling)
            buffer_[used_++] = static_cast<char>(c < 0x80 ? c : 0xFF);
        buffer_[used_++] = '\n';
    }

    QByteArray Hex() {
        Flush();
        return hash_.result().toHex();
    }

private:
    void Flush() {
        hash_.addData(QByteArrayView(buffer_, static_cast<qsizetype>(used_)));
        used_ = 0;
    }

    QCryptographicHash hash_{QCryptographicHash::Sha256};
    char buffer_[1 << 16];
    std::size_t used_ = 0;
};
