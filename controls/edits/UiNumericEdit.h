#pragma once

#include "controls/edits/UiEdit.h"
#include "controls/popups/UiCalculatorColors.h"

/// An edit for a number, which it shows by a format picture and checks against a range when it is left. It may drop a
/// calculator down.
class TUiNumericEdit : public TUiEdit {
    Q_OBJECT
    Q_PROPERTY(bool BeepOnInvalidKey READ BeepOnInvalidKey WRITE SetBeepOnInvalidKey)
    Q_PROPERTY(bool CalculatorVisible READ ButtonRequested WRITE SetButtonRequested)
    Q_PROPERTY(bool AllowBlank READ AllowBlank WRITE SetAllowBlank)
    Q_PROPERTY(long double BlankValue READ BlankValue WRITE SetBlankValue)
    Q_PROPERTY(bool CalculatorBoldButtons READ CalculatorBoldButtons WRITE SetCalculatorBoldButtons)
    Q_PROPERTY(TUiCalculatorColors CalculatorColors READ CalculatorColors WRITE SetCalculatorColors)
    Q_PROPERTY(bool CheckRange READ CheckRange WRITE SetCheckRange)
    Q_PROPERTY(bool IntegersOnly READ IntegersOnly WRITE SetIntegersOnly)
    Q_PROPERTY(long double Max READ Max WRITE SetMax)
    Q_PROPERTY(long double Min READ Min WRITE SetMin)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE SetDisplayFormat)
    Q_PROPERTY(long double Value READ Value WRITE SetValue)

public:
    explicit TUiNumericEdit(QWidget* parent = nullptr);

    bool AllowBlank() const { return m_allowBlank; }
    void SetAllowBlank(bool on) { m_allowBlank = on; }
    long double BlankValue() const { return m_blankValue; }
    void SetBlankValue(long double value) { m_blankValue = value; }
    bool CalculatorBoldButtons() const { return m_calculatorBoldButtons; }
    void SetCalculatorBoldButtons(bool on) { m_calculatorBoldButtons = on; }
    TUiCalculatorColors CalculatorColors() const { return m_calculatorColors; }
    void SetCalculatorColors(TUiCalculatorColors colors) { m_calculatorColors = colors; }
    /// Checks the range also when `Min` equals `Max`.
    bool CheckRange() const { return m_checkRange; }
    void SetCheckRange(bool on) { m_checkRange = on; }
    bool IntegersOnly() const { return m_integersOnly; }
    void SetIntegersOnly(bool on);
    long double Max() const { return m_max; }
    void SetMax(long double max);
    long double Min() const { return m_min; }
    void SetMin(long double min);
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& format);

    /// An empty edit that may not be blank is given the lowest value first.
    long double Value();
    /// The range is not checked.
    void SetValue(long double value);
    int IntegerValue() { return Round(std::clamp<long double>(Value(), INT_MIN, INT_MAX)); }
    void SetIntegerValue(int value) { SetValue(value); }

Q_SIGNALS:
    /// Without `autoCorrect` the edit keeps the value, and the focus.
    void OnRangeError(long double entered, long double adjusted, bool& autoCorrect);

protected:
    void Change() override;
    void DropDown() override;
    void Loaded() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(char32_t& character) override;

private:
    void showValue(long double value);
    /// The value to keep; nothing if the user must correct it.
    std::optional<long double> CheckValue(long double value);
    void PopupCalculator();

    bool m_allowBlank = false;
    long double m_blankValue = 0;
    bool m_calculatorBoldButtons = false;
    TUiCalculatorColors m_calculatorColors;
    bool m_checkRange = false;
    bool m_integersOnly = true;
    long double m_max = 0;
    long double m_min = 0;
    QString m_displayFormat = ",0;(,0)";
    bool m_changeSuppressed = false;
};
