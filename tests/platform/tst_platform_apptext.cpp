// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the application object: the error box's text for a message, and the title
// taken from the executable's name, also through a real executable under another name.
#include "application.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Adds a row to a data table with two string columns. All three data functions below use it; plain
// string literals convert to QString.
void Row(const char* name, const QString& given, const QString& expected) {
    QTest::newRow(name) << given << expected;
}

} // namespace

class TestAppText : public QObject {
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void titleFromExecutable_data();
    void titleFromExecutable();
    void titleOfRenamedExecutable_data();
    void titleOfRenamedExecutable();
};

// A "." is added after anything that sorts above "." and after nothing else.
void TestAppText::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // In ASCII, "." is 0x2E. So "-" (0x2D), "," (0x2C), ")", "'", "!", the blank and the new line
    // get nothing added, while "/" (0x2F), digits, ":" (0x3A) and "?" (0x3F) are followed by a
    // full stop.
    Row("letter", "abc", "abc.");
    Row("question mark", "a?", "a?.");
    Row("exclamation mark", "a!", "a!");
    Row("full stop", "a.", "a.");
    // An empty message stays empty: there is no last character to test.
    Row("empty", "", "");
    Row("digit", "a1", "a1.");
    Row("blank", "a ", "a ");
    Row("hyphen, just below", "a-", "a-");
    Row("slash, just above", "a/", "a/.");
    Row("comma", "a,", "a,");
    Row("closing parenthesis", "(a)", "(a)");
    Row("apostrophe", "''x''", "''x''");
    Row("colon", "a:", "a:.");
    Row("new line", "a\n", "a\n");
    Row("lone full stop", ".", ".");
    Row("two full stops", "a..", "a..");
    Row("non-ASCII letter", QStringLiteral("stě"), QStringLiteral("stě."));
    Row("ellipsis", QStringLiteral("a\u2026"), QStringLiteral("a\u2026."));
    // The emoji's last UTF-16 unit is a low surrogate, far above ".", so the full stop is added.
    Row("emoji", QStringLiteral("a\U0001F600"), QStringLiteral("a\U0001F600."));
    Row("conversion error", "''x'' is not a valid integer value",
        "''x'' is not a valid integer value.");
}

void TestAppText::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ErrorBoxText(message), text);
}

void TestAppText::titleFromExecutable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The title is the file name up to its first dot, with the first character kept as it is and
    // the rest in lower case. So "TRENUMERO.bin" gives "Trenumero" and "tREnumero" gives
    // "trenumero".
    Row("folder dropped", "/usr/bin/trenumero", "trenumero");
    Row("capitals", "TRENUMERO.bin", "Trenumero");
    Row("first dot", "/x/Tre.nu.mero", "Tre");
    Row("Czech capitals", QStringLiteral("ŽLUŤOUČKÝ"), QStringLiteral("Žluťoučký"));
    // The first dot is at position 0, so nothing comes before it.
    Row("hidden file", ".hidden", "");
    Row("one letter", "a", "a");
    Row("one capital", "/opt/T.exe", "T");
    Row("first letter stays small", "tREnumero", "trenumero");
    // Only the file name is cut at a dot; the dot in the folder "app.d" is ignored.
    Row("dot in a folder", "/opt/app.d/TRENUMERO", "Trenumero");
    Row("empty", "", "");
    Row("folder only", "/usr/bin/", "");
    Row("digits", "/opt/X11R6", "X11r6");
    // The first character is a whole code point, a surrogate pair here, and is kept. The second
    // letter, U+10400, is lowered to U+10428.
    Row("letter outside the BMP first", QStringLiteral("\U00010400\U00010400B"),
        QStringLiteral("\U00010400\U00010428b"));
}

void TestAppText::titleFromExecutable() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TitleFromExecutable(path), title);
}

void TestAppText::titleOfRenamedExecutable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    Row("TRENUMERO.bin", "TRENUMERO.bin", "Trenumero");
    // The folder name in the path has a dot of its own, which must not shorten the title.
    Row("in a folder with a dot", "v1.0/TRE.NUMERO", "Tre");
    Row("Czech name", QStringLiteral("ŽLUŤOUČKÝ"), QStringLiteral("Žluťoučký"));
}

// A copy of a small program, not a link: the title comes from the file the process runs.
void TestAppText::titleOfRenamedExecutable() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(name);
    // mkpath creates the folder part of names such as "v1.0/TRE.NUMERO" inside the scratch folder.
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    // TITLE_PROBE is the path of the title probe program, given at build time.
    QVERIFY(QFile::copy(QStringLiteral(TITLE_PROBE), copy));
    // The permissions are set explicitly so the copy can be run as the owner.
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess probe;
    probe.start(copy, {});
    // The process gets up to 30 seconds to finish. On a timeout, QProcess's error text is printed.
    QVERIFY2(probe.waitForFinished(30000), qPrintable(probe.errorString()));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), title);
}

// Only QCoreApplication is needed; the probe's title comes from its own executable.
QTEST_GUILESS_MAIN(TestAppText)
#include "tst_platform_apptext.moc"
