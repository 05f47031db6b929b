#include "controls/edits/UiNumericEdit.h"

#include "controls/edits/NumberEntry.h"
#include "controls/popups/UiCalculator.h"
#include "controls/popups/UiPopups.h"
#include "platform/system/NumberText.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

TUiNumericEdit::TUiNumericEdit(QWidget* parent)
    : TUiEdit(parent)
{
    SetWidth(65);
    SetAlignment(taRightJustify);
    showValue(0);
}

void TUiNumericEdit::SetMax(long double max)
{
    if (assign(m_max, max))
        m_min = std::min(m_min, max);
}

void TUiNumericEdit::SetMin(long double min)
{
    if (assign(m_min, min))
        m_max = std::max(m_max, min);
}

void TUiNumericEdit::SetIntegersOnly(bool on)
{
    if (assign(m_integersOnly, on) && on)
        SetValue(std::rint(Value()));
}

void TUiNumericEdit::SetDisplayFormat(const QString& format)
{
    if (assign(m_displayFormat, format) && !Loading())
        showValue(Value());
}

long double TUiNumericEdit::Value()
{
    if (Text().isEmpty() && m_allowBlank)
        return m_blankValue;
    // The picture may round the bound, and what is shown is what counts.
    if (Text().isEmpty())
        showValue(m_min);
    return parseNumber(Text());
}

void TUiNumericEdit::SetValue(long double value)
{
    if (value != parseNumber(Text()))
        showValue(value);
}

void TUiNumericEdit::showValue(long double value)
{
    SetText(FormatFloat(m_displayFormat, value));
}

void TUiNumericEdit::Change()
{
    if (!Loading() && !m_changeSuppressed)
        TUiEdit::Change();
}

void TUiNumericEdit::Loaded()
{
    TUiEdit::Loaded();
    const QScopedValueRollback quietly(m_changeSuppressed, true);
    showValue(parseNumber(Text()));
}

void TUiNumericEdit::KeyPress(char32_t& character)
{
    TUiEdit::KeyPress(character);
    const NumberField field{Text(), hasSelectedText() ? selectionStart() : cursorPosition(), selectionLength(),
                            m_integersOnly};
    if (character == 0 || isValidNumberCharacter(character, field))
        return;
    character = 0;
    InvalidKeyPressed();
}

void TUiNumericEdit::DoEnter()
{
    if (!m_allowBlank)
        showValue(parseNumber(Text()));
    TUiEdit::DoEnter();
}

void TUiNumericEdit::DoExit()
{
    if (!m_allowBlank || !Text().isEmpty()) {
        const auto value = CheckValue(parseNumber(Text()));
        if (!value)
            return SetFocus();
        showValue(*value);
    }
    TUiEdit::DoExit();
}

std::optional<long double> TUiNumericEdit::CheckValue(long double value)
{
    const long double adjusted = m_min != m_max || m_checkRange ? std::clamp(value, m_min, m_max) : value;
    bool autoCorrect = true;
    if (adjusted != value)
        Q_EMIT OnRangeError(value, adjusted, autoCorrect);
    return autoCorrect ? std::optional(adjusted) : std::nullopt;
}

void TUiNumericEdit::DropDown()
{
    try {
        TUiEdit::DropDown();
        if (Parent())
            PopupCalculator();
    } catch (const std::exception&) {
        // The calculator is a convenience; without it the number can still be typed.
    }
}

void TUiNumericEdit::PopupCalculator()
{
    TUiPopupPanel panel(&Parent()->Widget());
    panel.SetFont({Font().Name, Font().Size, Font().Color});
    auto* calculator = new TUiCalculator(&panel);
    calculator->SetPopupMode(true);
    calculator->SetThemeAware(UseThemes());
    calculator->SetColor(Color());
    calculator->SetResult(Value());
    if ((HasCustomFrame() && FrameStyle() == fsFlat) || FrameStyle() == fsFlatBold) {
        calculator->SetBorderOuter(fsFlat);
        calculator->SetFlatColor(FrameColor());
    }
    calculator->SetCalculatorColors(m_calculatorColors);
    calculator->SetBoldButtons(m_calculatorBoldButtons);
    connect(calculator, &TUiCalculator::OnSetBtnClick, &panel, &TUiPopupPanel::ClosePopup);
    if (panel.Popup(*this))
        SetValue(calculator->Result());
}
