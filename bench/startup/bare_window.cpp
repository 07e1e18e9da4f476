// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the trainer's start-up time and memory: a plain Qt window with
// the same thirteen controls, fonts, places and captions of about the same length,
// and none of the trainer's own code (no handlers, no drawing surface, no spelling).

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

namespace {

const QString FontName = QStringLiteral("Tahoma");

// The trainer registers the same file (the regular face alone), so both programs pay
// for loading it and both embolden the bold fields from it.
void RegisterFonts() {
    const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}

QFont Font(int points, bool bold) {
    QFont font(FontName, points);
    font.setBold(bold);
    return font;
}

QLineEdit* AddEdit(QWidget* window, QRect place, const QFont& font, const QString& text) {
    auto* edit = new QLineEdit(text, window);
    edit->setFont(font);
    edit->setGeometry(place);
    return edit;
}

QPushButton* AddButton(QWidget* window, QRect place, const QString& caption) {
    auto* button = new QPushButton(caption, window);
    button->setFont(Font(12, false));
    button->setGeometry(place);
    return button;
}

QLabel* AddLabel(QWidget* window, QPoint place, const QString& caption) {
    auto* label = new QLabel(caption, window);
    label->move(place);
    label->adjustSize();
    return label;
}

QRadioButton* AddRadio(QWidget* window, QRect place, const QString& caption) {
    auto* radio = new QRadioButton(caption, window);
    radio->setGeometry(place);
    return radio;
}

void AddControls(QWidget& window) {
    QFont smallBold(FontName);
    smallBold.setPixelSize(16);
    smallBold.setBold(true);
    AddEdit(&window, {8, 65, 81, 27}, Font(12, true), QStringLiteral("4711"));
    AddEdit(&window, {8, 128, 673, 27}, Font(12, true), QString());
    AddEdit(&window, {136, 24, 33, 27}, smallBold, QStringLiteral("1"));
    QLineEdit* answer = AddEdit(&window, {8, 96, 673, 27}, Font(12, false), QString());
    AddButton(&window, {256, 24, 169, 65}, QStringLiteral("Další úloha"));
    QPushButton* second = AddButton(&window, {472, 24, 169, 65}, QStringLiteral("Vyhodnotit"));
    AddLabel(&window, {30, 10}, QStringLiteral("Délka čísla"));
    QLabel* prompt = AddLabel(&window, {104, 80}, QStringLiteral("Sem napište číslo slovy"));
    // The trainer opens in its learning mode, which hides these three; the same
    // controls are painted on both sides.
    answer->hide();
    second->hide();
    prompt->hide();
    AddRadio(&window, {20, 170, 113, 17}, QStringLiteral("Nácvik"))->setChecked(true);
    AddRadio(&window, {20, 190, 113, 17}, QStringLiteral("Zkouška"));
    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->setRange(1, 7);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setGeometry(8, 24, 121, 33);
    // The timer runs at the trainer's banner rate but draws nothing.
    auto* timer = new QTimer(&window);
    timer->setInterval(100);
    timer->start();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RegisterFonts();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFont(Font(8, false));
    AddControls(window);
    window.resize(688, 250);
    window.show();
    return app.exec();
}
