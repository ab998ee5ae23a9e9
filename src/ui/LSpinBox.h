// A spin box for the MIDI time signature: its own validation of typed text and its own stepping, either
// linear (beats per measure) or in powers of two (the note value of a beat: 2, 4, 8, 16).
#pragma once

#include <QSpinBox>
#include <QValidator>

class LSpinBox : public QSpinBox {
    Q_OBJECT

  public:
    // exp 1 is the linear mode; any other value is the power-of-two mode.
    LSpinBox(int minimum, int maximum, int step, QWidget* parent = nullptr, int exp = 1);

    // The text must be a decimal integer (optional sign, blanks around it allowed). Acceptable when it is
    // not empty, lies within the range and fits the mode (linear: a whole number of single steps above the
    // minimum; powers of two: a power of two). Otherwise an empty text and the value 1 are Intermediate, so
    // that 1 can start 10, 11, 12 or 16, and everything else is Invalid.
    QValidator::State validate(QString& input, int& pos) const override;

    // Linear: one up or down. Powers of two: doubled or halved. The value is clamped to the range, and
    // valueChanged fires only when the value really changes.
    void stepUp();
    void stepDown();
    // Arrow buttons, arrow and page keys and the mouse wheel all come here.
    void stepBy(int steps) override;

    bool powerOfTwoMode() const { return exp != 1; }

    const int exp;
};
