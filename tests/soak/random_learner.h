// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <random>

class QLineEdit;
class TForm1;

// What a learner can do to the window.
enum class Gesture {
    MainButton,
    NextButton,
    ChooseLearning,
    ChooseTesting,
    SliderKey,
    SliderDrag,
    SliderChannelClick,
    Type,       // types a few characters over or after the field's text
    Clear,      // empties a field
    TypeAnswer, // types the model answer of the current number into Edit4
    TimerTick,
    Resize,
};

struct Event {
    Gesture gesture;
    QLineEdit* field = nullptr; // for Type and Clear
};

// A learner who clicks, drags, types and resizes at random, reproducibly from a
// seed, and only on controls that are shown.
class RandomLearner {
public:
    explicit RandomLearner(std::uint32_t seed) : random_(seed) {}

    Event Choose(const TForm1& form);
    void Perform(TForm1& form, const Event& event);

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QString RandomText();

    std::mt19937 random_;
};
