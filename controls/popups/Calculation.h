#pragma once

#include <QString>

/// The arithmetic of a four-function calculator, which works from left to right. After an error it takes nothing but
/// `clear` and `setResult`.
class Calculation {
public:
    enum Operation { None, Add, Subtract, Multiply, Divide };

    long double result() const { return m_result; }
    bool failed() const { return m_failed; }
    QString display() const;

    void setResult(long double value);
    void clear() { *this = {}; }
    void digit(int value);
    void decimalPoint();
    void operation(Operation next);
    void equals();
    /// Makes the result what the user means to hand over: that of the calculation under way, or the number shown.
    void settle();

private:
    void calculate();
    void endEntry();

    long double m_result = 0;
    long double m_operand = 0;
    Operation m_pending = None;
    /// 0 in the whole part; then one more than the decimals typed.
    int m_fractionDigits = 0;
    bool m_startNewEntry = true;
    bool m_startNewCalculation = true;
    bool m_showingResult = true;
    bool m_failed = false;
};
