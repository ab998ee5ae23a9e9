/*
 * Judges typed text and computes steps for a spin box with a linear and a power-of-two mode. Text
 * is first parsed into a wide integer, then tested against the range and the mode, so a number too
 * large for int is judged like other out-of-range values. Stepping in bulk repeats the single
 * step, which clamps each result.
 */
#include "LSpinBox.h"

#include <algorithm>
#include <optional>

namespace {

// The text as a decimal integer: blanks around it, an optional sign, then digits only. Values too large
// for the spin box are still integers; they are kept as "too large" so that they count as out of range.
std::optional<long long> parseInteger(const QString& input) {
    const QString text = input.trimmed();
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        // Stops growing at 13 digits, so no input length can overflow, while later characters are
        // still checked.
        if (value < 1000000000000LL) value = value * 10 + (c.unicode() - '0');
    }
    return negative ? -value : value;
}

} // namespace

LSpinBox::LSpinBox(int minimum, int maximum, int step, QWidget* parent, int exp)
    : QSpinBox(parent), exp(exp) {
    setRange(minimum, maximum);
    setSingleStep(step);
}

QValidator::State LSpinBox::validate(QString& input, int&) const {
    const bool empty = input.trimmed().isEmpty();
    if (empty) return QValidator::Intermediate;
    const std::optional<long long> value = parseInteger(input);
    if (!value) return QValidator::Invalid;
    const long long v = *value;
    const bool inRange = v >= minimum() && v <= maximum();
    bool fits;
    if (powerOfTwoMode()) {
        // 16 & 15 is 0, so 16 fits; 12 & 11 is 8, so 12 does not.
        fits = v != 0 && (v & (v - 1)) == 0;
    } else {
        const long long step = singleStep();
        // With a minimum of 3 and a step of 2, 7 fits (4 % 2 = 0) and 8 does not. A step of 0 must
        // not reach the division.
        fits = step != 0 && (v - minimum()) % step == 0;
    }
    if (inRange && fits) return QValidator::Acceptable;
    if (v == 1) return QValidator::Intermediate;
    return QValidator::Invalid;
}

void LSpinBox::stepUp() {
    // Widened before doubling, so a large value cannot overflow before the clamp.
    const long long next = powerOfTwoMode() ? 2LL * value() : value() + 1LL;
    setValue(int(std::min<long long>(next, maximum())));
}

void LSpinBox::stepDown() {
    const long long next = powerOfTwoMode() ? value() / 2 : value() - 1LL;
    setValue(int(std::max<long long>(next, minimum())));
}

void LSpinBox::stepBy(int steps) {
    if (steps > 0) {
        for (int i = 0; i < steps; ++i)
            stepUp();
    } else if (steps < 0) {
        for (int i = 0; i < -steps; ++i)
            stepDown();
    }
}
