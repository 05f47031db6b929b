#pragma once

#include "platform/widgets/standard/Label.h"

/// A label whose whole caption is one link. Tab reaches it, and Enter follows it.
class TLinkLabel : public TLabel {
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    bool IsWindowed() const override { return true; }

Q_SIGNALS:
    void OnLinkClick();

protected:
    QString ShownText() const override;
    bool WantsKey(const QKeyEvent& event) const override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

    void paintEvent(QPaintEvent* event) override;
};
