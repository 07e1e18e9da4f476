// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QTest>

// The window icon is put together from these resources by name, so each name must
// hold a picture of the size it stands for: a small size that is really the large
// picture would be scaled down and blur, one that is missing drops out unseen.
class TestResources : public QObject {
    Q_OBJECT

private slots:
    void IconSizes_data();
    void IconSizes();
};

void TestResources::IconSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48})
        QTest::addRow("%d px", size)
            << QStringLiteral(":/icons/trenumero-%1.png").arg(size) << size;
}

void TestResources::IconSizes() {
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not load")));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
