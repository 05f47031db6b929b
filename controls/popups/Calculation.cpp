#include "controls/popups/Calculation.h"

#include "platform/system/NumberText.h"

#include <cmath>

QString Calculation::display() const
{
    if (m_failed)
        return "E";
    const long double value = m_showingResult ? m_result : m_operand;
    const QString text =
        m_fractionDigits < 2 ? FloatToStr(value) : FloatToFixed(value, std::min(m_fractionDigits - 1, 18));
    return text.contains(decimalSeparator()) ? text : text + decimalSeparator();
}

void Calculation::setResult(long double value)
{
    if (value == m_result)
        return;
    clear();
    m_result = m_operand = value;
}

void Calculation::digit(int value)
{
    if (m_failed)
        return;
    if (std::exchange(m_startNewEntry, false))
        m_operand = value;
    else if (m_fractionDigits == 0)
        m_operand = std::abs(m_operand) * 10 + value;
    else
        m_operand = std::abs(m_operand) + value / std::pow(10.0L, m_fractionDigits++);
    m_showingResult = false;
    m_failed = !std::isfinite(m_operand);
}

void Calculation::decimalPoint()
{
    if (m_failed || m_fractionDigits > 1)
        return;
    if (m_startNewEntry)
        digit(0);
    m_fractionDigits = 1;
}

void Calculation::operation(Operation next)
{
    settle();
    if (m_failed)
        return;
    m_pending = next;
    m_startNewCalculation = false;
    endEntry();
}

void Calculation::equals()
{
    if (m_failed)
        return;
    calculate();
    m_startNewCalculation = true;
    endEntry();
}

void Calculation::settle()
{
    if (m_failed)
        return;
    if (!m_startNewCalculation)
        calculate();
    else if (!m_showingResult)
        m_result = m_operand;
}

void Calculation::calculate()
{
    const bool byZero = m_pending == Divide && std::abs(m_operand) <= 1e-16L;
    const long double results[] = {m_operand, m_result + m_operand, m_result - m_operand, m_result * m_operand,
                                   byZero ? NAN : m_result / m_operand};
    m_failed = !std::isfinite(results[m_pending]);
    if (!m_failed)
        m_result = results[m_pending];
    m_showingResult = true;
}

void Calculation::endEntry()
{
    m_startNewEntry = true;
    m_fractionDigits = 0;
}
