#pragma once

#include "controls/tabs/TabSettings.h"

#include <QPolygon>

#include <optional>

/// Where the tabs, the cards and the buttons of a tab control stand: measured sizes in, rectangles out.
///
/// Tabs are laid out in row coordinates, x along the row and y across it towards the card, and then mapped to their
/// side.
class TabLayout {
public:
    TabLayout() = default;
    /// A tab without a content size is not visible.
    TabLayout(const TabSettings& settings, const QList<std::optional<QSize>>& contents);

    const TabSettings& settings() const { return m_settings; }
    int count() const { return int(m_tabs.size()); }
    int rowCount() const { return m_rowCount; }
    /// The depth of one row.
    int fixedDimension() const { return m_rowDepth; }
    /// Row 0 is next to the card.
    int rowOf(int tab) const { return m_tabs[tab].row; }
    /// -1 if no tab is visible.
    int firstVisible() const;
    int lastVisible() const;

    /// Whether the single row is too long, and scrolls.
    bool scrollMode() const { return m_scrollMode; }
    int firstIndex() const { return m_firstIndex; }
    bool isFullyVisible(int tab) const;
    /// Scrolls to that tab or, where it cannot be shown first, to the nearest one that can.
    void startAt(int tab);
    void scroll(bool forward);
    /// Scrolls the tab into view, or brings its row to the card.
    void reveal(int tab);

    TRect tabArea() const;
    TRect tabRect(int tab, bool selected) const;
    /// The room for the tab's image and text.
    TRect tabContent(int tab, bool selected, bool showsFocus) const;
    /// From one end of the tab's base, around its outer edge, to the other.
    QPolygon tabShape(int tab, bool selected) const;
    TRect cardRect(int row) const;
    /// The room for children.
    TRect contentRect() const;

    TRect closeButtonRect() const;
    TRect menuButtonRect() const;
    TRect scrollerRect() const;

private:
    struct Tab {
        TRect rect;
        int length = 0;
        int row = 0;
        bool visible = false;
    };

    QSize tabSize(QSize content) const;
    int place(int room);
    void stretchRows(int room);
    void rotateRows(int tab);
    int areaDepth() const;
    int rowRoom() const;
    int scrollOffset() const;
    TRect rowRect(int tab, bool selected) const;
    QPoint toControl(QPoint point) const;

    QSize buttonSize() const;
    int buttonRoom(bool shown) const { return shown ? buttonSize().width() + 2 : 0; }
    TRect buttonRect(int length, int fromEnd) const;

    TabSettings m_settings;
    QList<Tab> m_tabs;
    int m_rowDepth = 0;
    /// How much longer each tab is at its square end.
    int m_coveredEnd = 0;
    int m_rowCount = 1;
    int m_firstIndex = -1;
    bool m_scrollMode = false;
};
