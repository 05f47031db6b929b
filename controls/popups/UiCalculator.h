#pragma once

#include "controls/panels/UiCustomPanel.h"
#include "controls/popups/Calculation.h"
#include "controls/popups/UiCalculatorColors.h"

/// A four-function calculator for mouse and keyboard. In popup mode it has a key that hands its result over.
class TUiCalculator : public TUiCustomPanel {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(long double Result READ Result WRITE SetResult)
    Q_PROPERTY(bool BoldButtons READ BoldButtons WRITE SetBoldButtons)
    Q_PROPERTY(TUiCalculatorColors CalculatorColors READ CalculatorColors WRITE SetCalculatorColors)
    Q_PROPERTY(bool ThemeAware READ ThemeAware WRITE SetThemeAware)

public:
    /// The ten digits come first.
    enum Area { Point = 10, Add, Subtract, Multiply, Divide, Clear, Equals, Set, Display };

    explicit TUiCalculator(QWidget* parent = nullptr);

    long double Result() const { return m_calculation.result(); }
    void SetResult(long double value);
    bool BoldButtons() const { return m_boldButtons; }
    void SetBoldButtons(bool on);
    TUiCalculatorColors CalculatorColors() const { return m_calculatorColors; }
    void SetCalculatorColors(TUiCalculatorColors colors);
    bool ThemeAware() const { return m_themeAware; }
    void SetThemeAware(bool on);
    bool PopupMode() const { return m_popupMode; }
    void SetPopupMode(bool on);

    TRect AreaRect(int area) const;

    void Click() override;
    void DefineProperties(TFiler& filer) override;

Q_SIGNALS:
    void OnChange();
    void OnSetBtnClick();

protected:
    void Paint(TCanvas& canvas) override;
    void AdjustClientRect(TRect& rect) const override;
    bool CanAutoSize(QSize& size) const override;
    void ConstrainedResize(TSizeConstraints& limits) const override;
    void FontChanged() override { AdjustSize(); }
    void FocusChanged(QWidget*) override { update(); }
    void MouseDown(const TMouse& mouse) override;
    void MouseMove(const TMouse& mouse) override;
    void MouseUp(const TMouse& mouse) override;
    bool WantsKey(const QKeyEvent& event) const override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    bool isThemed() const;
    int naturalSide() const;
    int areaAt(QPoint position) const;
    void press(int area);
    void DrawKey(TCanvas& canvas, TRect rect, int area) const;
    void DrawDisplay(TCanvas& canvas, const TRect& rect, TColor frame) const;

    bool m_boldButtons = false;
    TUiCalculatorColors m_calculatorColors;
    bool m_themeAware = true;
    bool m_popupMode = false;
    Calculation m_calculation;
    int m_downArea = Display;
    int m_hotArea = Display;
};
