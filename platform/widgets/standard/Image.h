#pragma once

#include "platform/widgets/controls/CustomControl.h"
#include "platform/widgets/graphics/Picture.h"

/// Shows a picture.
class TImage : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TPicture Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Proportional READ Proportional WRITE SetProportional)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)

public:
    using TGraphicControl::TGraphicControl;

    TPicture Picture() const { return m_picture; }
    void SetPicture(const TPicture& picture);
    bool Center() const { return m_center; }
    void SetCenter(bool center);
    /// Keeps the picture's shape, and shrinks one that is too large.
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool proportional);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);

    /// Where the picture is drawn.
    QRect DestRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPicture m_picture;
    bool m_center = false;
    bool m_proportional = false;
    bool m_stretch = false;
};
