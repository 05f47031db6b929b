#pragma once

#include "controls/drawing/UiBars.h"
#include "platform/widgets/components/Assign.h"

/// The colours, segments and text of a progress bar, which both progress controls draw alike.
class TProgressLook {
public:
    TColor BackColor() const { return m_look.backColor; }
    void SetBackColor(TColor color) { change(m_look.backColor, color); }
    TColor BackColorStop() const { return m_look.backColorStop; }
    void SetBackColorStop(TColor color) { change(m_look.backColorStop, color); }
    TColor BarColor() const { return m_look.barColor; }
    void SetBarColor(TColor color);
    TColor BarColorStop() const { return m_look.barColorStop; }
    void SetBarColorStop(TColor color) { change(m_look.barColorStop, color); }
    TGradientDirection GradientDirection() const { return m_look.gradientDirection; }
    void SetGradientDirection(TGradientDirection direction) { change(m_look.gradientDirection, direction); }
    /// From 1 to 100; other counts are brought into that range.
    int NumSegments() const { return m_look.numSegments; }
    void SetNumSegments(int count) { change(m_look.numSegments, std::clamp(count, 1, 100)); }
    bool ShowPercent() const { return m_look.showPercent; }
    void SetShowPercent(bool on) { change(m_look.showPercent, on); }

protected:
    explicit TProgressLook(const TBarLook& look)
        : m_look(look)
    {
    }
    ~TProgressLook() = default;
    Q_DISABLE_COPY_MOVE(TProgressLook)

    /// The look at this percentage.
    TBarLook look(int percent) const;
    /// Repaints.
    virtual void lookChanged() = 0;
    virtual void barColorChanged() {}

private:
    template <typename Value>
    void change(Value& field, Value value)
    {
        if (assign(field, value))
            lookChanged();
    }

    TBarLook m_look;
};

/// Publishes the colours of a progress control.
#define PUBLISH_PROGRESS_COLORS \
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor) \
    Q_PROPERTY(TColor BackColorStop READ BackColorStop WRITE SetBackColorStop) \
    Q_PROPERTY(TColor BarColor READ BarColor WRITE SetBarColor) \
    Q_PROPERTY(TColor BarColorStop READ BarColorStop WRITE SetBarColorStop)
