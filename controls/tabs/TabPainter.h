#pragma once

#include "controls/tabs/UiCustomTabControl.h"
#include "platform/widgets/graphics/Canvas.h"

/// Draws a tab control once: its background, its tabs from the back row to the front, and the card of each row.
class TabPainter {
public:
    TabPainter(TUiCustomTabControl& control, TCanvas& canvas);

    void paint();

private:
    void drawTab(int index);
    void drawTabBackground(int index, const TRect& rect);
    void drawTabContent(int index, const TRect& rect);
    TRect drawImage(const TUiTabData& tab, const TRect& content, std::optional<TSide> closeSide);
    TUiTextStyle textStyle(int index) const;
    TColor textColor(int index, TUiTextStyle style) const;
    TColor hotColor() const;
    int textFormat() const;
    void drawCard(int row);
    void drawCardFrame(int row, TRect card);
    void drawShadow(const TRect& card);

    bool isHot(int index) const { return m_control.HotTrack() && index == m_control.HotIndex(); }

    TUiCustomTabControl& m_control;
    TCanvas& m_canvas;
    const TabLayout& m_layout;
    const TabSettings& m_settings;
    const int m_selected;
};
