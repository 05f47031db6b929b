#pragma once

#include "platform/widgets/components/Component.h"

/// What an action hands on to the controls that stand for it.
struct TActionState {
    QString Caption;
    QString Hint;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    int ImageIndex = -1;
};

/// An action's new state. A control takes over a value only where its own still equals the action's earlier one.
struct TActionChange {
    TActionState now;
    /// Absent when the action has just been given to the control, which then takes everything.
    std::optional<TActionState> before;

    template <typename Value>
    bool takes(Value TActionState::*member, const Value& own) const
    {
        return !before || (*before).*member == own;
    }
};

/// A command that controls can stand for.
class TAction : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)

public:
    using TComponent::TComponent;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool Checked() const { return m_checked; }
    void SetChecked(bool on);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    bool Visible() const { return m_visible; }
    void SetVisible(bool on);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);

    TActionState State() const { return {m_caption, m_hint, m_checked, m_enabled, m_visible, m_imageIndex}; }
    void Execute();

Q_SIGNALS:
    void OnChange();
    void OnExecute();

private:
    QString m_caption;
    QString m_hint;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    int m_imageIndex = -1;
};

/// Carries the hint of the control under the mouse to whatever control shows such hints.
class THintAction : public TAction {
    Q_OBJECT

public:
    using TAction::TAction;
};
