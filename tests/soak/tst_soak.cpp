// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long run of random gestures on the real window. After each one the window must
// agree with what the rules make of that gesture, every error box must have been
// the conversion error for the number field's text, and the program must still run.

#include "application.h"
#include "banner.h"
#include "colors.h"
#include "conversion.h"
#include "edit.h"
#include "exception.h"
#include "exercise.h"
#include "layout.h"
#include "memory.h"
#include "radiobutton.h"
#include "random.h"
#include "random_learner.h"
#include "spelling.h"
#include "trackbar.h"
#include "watchdog.h"
#include "window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr int Events = 100'000;
constexpr int WarmUpEvents = 10'000;
constexpr std::int64_t AllowedGrowth = std::int64_t{1024} * 1024; // heap bytes after warm-up
// The longest a step of the run may take before the run counts as hung. A single
// gesture takes milliseconds even in the sanitizer build and under Wine (the run
// prints its slowest); the bound leaves room for a machine that is busy with other
// work, and still ends a hung run within a few minutes.
constexpr std::chrono::seconds HangBound{60};
constexpr TColor Green = 0x7DFF7D;

std::optional<std::int32_t> ValueOf(const QString& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

const char* GestureName(Gesture gesture) {
    switch (gesture) {
    case Gesture::MainButton:
        return "MainButton";
    case Gesture::NextButton:
        return "NextButton";
    case Gesture::ChooseLearning:
        return "ChooseLearning";
    case Gesture::ChooseTesting:
        return "ChooseTesting";
    case Gesture::SliderKey:
        return "SliderKey";
    case Gesture::SliderDrag:
        return "SliderDrag";
    case Gesture::SliderChannelClick:
        return "SliderChannelClick";
    case Gesture::Type:
        return "Type";
    case Gesture::Clear:
        return "Clear";
    case Gesture::TypeAnswer:
        return "TypeAnswer";
    case Gesture::TimerTick:
        return "TimerTick";
    case Gesture::Resize:
        return "Resize";
    }
    return "an unknown gesture";
}

// The window back at the size it started with, painted. The gestures resize it up to
// 1400 by 900, and the pixels behind it take as much memory as its size asks for, so the
// memory is only compared at one size.
void AtStartSize(TForm1& form) {
    form.resize(Layout::ClientWidth, form.height() - form.Height() + Layout::OuterHeight);
    QCoreApplication::processEvents();
}

// The window's state that a gesture may change.
struct Fields {
    QString Edit1, Edit2, Edit4;
    TColor Colour;
    std::int32_t Current;
    bool Learning;
    int Digits;

    static Fields Of(const TForm1& f) {
        return {f.Edit1->text(),     f.Edit2->text(), f.Edit4->text(),
                f.Edit2->Color(),    CurrentNumber,   f.RadioButton1->isChecked(),
                f.TrackBar1->value()};
    }
};

// What the window must show, kept up to date from the rules of each gesture.
struct Expected {
    bool LearningControls = true; // Button1's caption, Button2 and Edit4 hidden
    bool Label3Shown = false;
    int DigitsAtLastDraw = 1; // a draw that fails still replaces CurrentNumber
    QString Edit2;            // unless the learner typed into it since
    bool Edit2Typed = false;
    TColor Colour = clBtnFace;
    bool Edit3Typed = false;
};

bool Draws(const Event& e, const Fields& before) {
    switch (e.gesture) {
    case Gesture::MainButton:
        return before.Learning;
    case Gesture::NextButton:
        return true;
    case Gesture::ChooseLearning:
        return !before.Learning;
    default:
        return false;
    }
}

QString Spelled(std::int32_t n) {
    return QString::fromStdU16String(SpellNumber(n));
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    std::map<Gesture, int> counts_;
    int draws_ = 0, boxes_ = 0, greens_ = 0, reds_ = 0;

    // A draw that succeeded: a new number, different from the field's old value, and
    // the answer fields cleared.
    static void CheckNewNumber(const TForm1& form, const Fields& before) {
        QCOMPARE(form.Edit1->text(), QString::number(CurrentNumber));
        const auto reference = ValueOf(before.Edit1);
        QVERIFY(reference);
        QVERIFY(CurrentNumber != *reference);
        QCOMPARE(form.Edit4->text(), QString());
    }

    static void CheckUnchanged(const TForm1& form, const Fields& before) {
        QCOMPARE(form.Edit1->text(), before.Edit1);
        QCOMPARE(form.Edit2->text(), before.Edit2);
        QCOMPARE(form.Edit4->text(), before.Edit4);
        QCOMPARE(form.Edit2->Color(), before.Colour);
    }

    static void CheckBox(const SeenBox& box, const Fields& before) {
        const QString message =
            ErrorBoxText(QStringLiteral("''%1'' is not a valid integer value").arg(before.Edit1));
        QCOMPARE(box.Title, ApplicationTitle());
        QCOMPARE(box.Format, Qt::PlainText);
        QVERIFY(box.ClosedByItsButton);
        if (box.DetailedText.isEmpty())
            QCOMPARE(QString(box.Text).remove(QChar(0x200B)), message);
        else
            QCOMPARE(box.DetailedText, message);
    }

    void Follow(const TForm1& form, const Event& e, const Fields& before, bool failed,
                Expected& x) {
        if (failed) {
            // Only a draw fails, and it stops before anything shows.
            QVERIFY(Draws(e, before));
            CheckUnchanged(form, before);
            return;
        }
        switch (e.gesture) {
        case Gesture::MainButton:
            if (before.Learning) {
                CheckNewNumber(form, before);
            } else {
                QCOMPARE(CurrentNumber, before.Current);
                QCOMPARE(form.Edit1->text(), before.Edit1);
            }
            x.LearningControls = before.Learning;
            x.Edit2 = Spelled(CurrentNumber);
            x.Edit2Typed = false;
            x.Colour = before.Learning ? clBtnFace : form.Edit4->text() == x.Edit2 ? Green : clRed;
            greens_ += x.Colour == Green;
            reds_ += x.Colour == clRed;
            break;
        case Gesture::NextButton:
        case Gesture::ChooseLearning:
            if (!Draws(e, before)) {
                CheckUnchanged(form, before);
                break;
            }
            CheckNewNumber(form, before);
            x.Edit2.clear();
            x.Edit2Typed = false;
            x.Colour = clBtnFace;
            if (e.gesture == Gesture::ChooseLearning) {
                x.LearningControls = true;
                x.Label3Shown = false;
            }
            break;
        case Gesture::ChooseTesting:
            CheckUnchanged(form, before);
            if (before.Learning) {
                x.LearningControls = false;
                x.Label3Shown = true;
            }
            break;
        case Gesture::SliderKey:
        case Gesture::SliderDrag:
        case Gesture::SliderChannelClick:
            CheckUnchanged(form, before);
            QCOMPARE(CurrentNumber, before.Current);
            // A drag that leaves the position where it was is not echoed by this
            // build; the practice tests hold that case, so the run goes on past it.
            if (e.gesture != Gesture::SliderDrag || form.TrackBar1->value() != before.Digits)
                x.Edit3Typed = false;
            break;
        case Gesture::Type:
        case Gesture::Clear:
            x.Edit2Typed |= e.field == form.Edit2;
            x.Edit3Typed |= e.field == form.Edit3;
            break;
        case Gesture::TypeAnswer:
        case Gesture::TimerTick:
        case Gesture::Resize:
            break;
        }
    }

    static void CheckInvariants(const TForm1& form, const Expected& x) {
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(form.isVisible());
        QVERIFY(form.RadioButton1->isChecked() != form.RadioButton2->isChecked());
        QCOMPARE(form.Button1->text(), x.LearningControls ? QString::fromUtf8("Další číslo")
                                                          : QStringLiteral("Zkontrolovat"));
        QCOMPARE(form.Button2->isVisible(), !x.LearningControls);
        QCOMPARE(form.Edit4->isVisible(), !x.LearningControls);
        QCOMPARE(form.Label3->isVisible(), x.Label3Shown);
        std::int32_t limit = 1;
        for (int i = 0; i < x.DigitsAtLastDraw; ++i)
            limit *= 10;
        QVERIFY2(CurrentNumber >= 0 && CurrentNumber < limit,
                 qPrintable(QString::number(CurrentNumber)));
        if (!x.Edit2Typed)
            QCOMPARE(form.Edit2->text(), x.Edit2);
        QCOMPARE(form.Edit2->Color(), x.Colour);
        QCOMPARE(BaseColour(form.Edit2), ToQColor(x.Colour));
        if (!x.Edit3Typed)
            QCOMPARE(form.Edit3->text(), QString::number(form.TrackBar1->value()));
        QVERIFY(BannerPos >= 0 && BannerPos <= 20);
        QCOMPARE(form.Edit2->geometry(), QRect(8, 128, 673, 27));
    }

private slots:
    void randomGesturesKeepTheRules() {
        ReachedStep(0, "opening the window");
        bool quit = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&quit] { quit = true; });
        FormUnderTest form(FormUnderTest::Timer::Running);
        SetRandSeed(20240607);
        RandomLearner learner(77);
        ErrorBoxWatcher watcher;
        Expected x;
        std::int64_t residentAfterWarmUp = -1;
        std::int64_t heapAfterWarmUp = -1;
        QElapsedTimer clock, eventClock;
        qint64 slowestEvent = 0;
        clock.start();

        for (int n = 1; n <= Events; ++n) {
            eventClock.start();
            ReachedStep(n, "choosing a gesture");
            const Event event = learner.Choose(*form);
            ReachedStep(n, GestureName(event.gesture));
            const Fields before = Fields::Of(*form);
            if (Draws(event, before)) {
                x.DigitsAtLastDraw = before.Digits;
                ++draws_;
            }
            learner.Perform(*form, event);
            QCoreApplication::processEvents();
            ++counts_[event.gesture];

            // The boxes are counted, not kept, so that the run holds no growing record.
            QVERIFY(watcher.Boxes.size() <= 1);
            const bool failed = !watcher.Boxes.empty();
            if (failed)
                CheckBox(watcher.Boxes.back(), before);
            boxes_ += static_cast<int>(watcher.Boxes.size());
            watcher.Boxes.clear();
            Follow(*form, event, before, failed, x);
            CheckInvariants(*form, x);
            QCOMPARE(watcher.Strangers, 0);
            QVERIFY(!quit);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at event %1, gesture %2")
                                     .arg(n)
                                     .arg(QLatin1String(GestureName(event.gesture)))));
            if (n == WarmUpEvents) {
                AtStartSize(*form);
                residentAfterWarmUp = ResidentBytes();
                heapAfterWarmUp = HeapBytes();
            }
            slowestEvent = std::max(slowestEvent, eventClock.elapsed());
        }

        ReachedStep("checking the totals");
        // A reading that fails would make the growth zero and the check below pass
        // without having measured anything.
        AtStartSize(*form);
        const std::int64_t residentAtEnd = ResidentBytes();
        const std::int64_t heapAtEnd = HeapBytes();
        QVERIFY2(residentAfterWarmUp >= 0 && residentAtEnd >= 0,
                 "the resident memory of the process could not be read");
        QVERIFY2(heapAfterWarmUp >= 0 && heapAtEnd >= 0,
                 "the heap in use could not be read");
        // The check is on the heap in use; the resident memory is shown beside it, as it
        // also moves with what the allocator and the system keep for later.
        const std::int64_t growth = heapAtEnd - heapAfterWarmUp;
        qInfo("%d events in %lld ms (the slowest %lld ms): %d draws, %d error boxes, %d green "
              "and %d red verdicts; after warm-up the heap in use grew by %lld KiB, the "
              "resident memory by %lld KiB",
              Events, clock.elapsed(), slowestEvent, draws_, boxes_, greens_, reds_,
              static_cast<long long>(growth / 1024),
              static_cast<long long>((residentAtEnd - residentAfterWarmUp) / 1024));
        // Every kind of gesture and every outcome came up often enough to count.
        for (const auto& [gesture, count] : counts_)
            QVERIFY2(count >= 1000, qPrintable(QString::number(int(gesture))));
        QCOMPARE(counts_.size(), std::size_t{12});
        QVERIFY(boxes_ >= 100);
        QVERIFY(greens_ >= 100 && reds_ >= 100);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(growth <= AllowedGrowth, qPrintable(QStringLiteral("%1 bytes").arg(growth)));
#else
        Q_UNUSED(AllowedGrowth);
#endif
    }
};

int main(int argc, char* argv[]) {
    StartHangWatchdog(HangBound);
    std::vector<std::unique_ptr<QObject>> tests;
    tests.emplace_back(new SoakTest);
    const int failed = RunTestObjects(argc, argv, std::move(tests));
    ReachedStep("ending the process");
    return failed;
}

#include "tst_soak.moc"
