#pragma once

#include "controls/tabs/TabTypes.h"

#include <QImage>
#include <QWidget>

/// The mark for where a dragged tab would land: two black triangles on the button shadow colour, which leave between
/// them an arrowhead that points at the card.
QImage DropIndicatorImage(TUiTabOrientation side, QSize size);

/// Shows that mark above everything else in a window, over the tab control's children and past its edge. It is
/// combined with what lies beneath by exclusive or, so that it shows on any background and black leaves the background
/// as it is; and it takes no input, so that the drag goes on to the tab beneath.
class TUiTabDropIndicator : public QWidget {
    Q_OBJECT

public:
    /// In the window's coordinates.
    TUiTabDropIndicator(QWidget& window, TUiTabOrientation side, const QRect& bounds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TUiTabOrientation m_side;
};
