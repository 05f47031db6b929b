#pragma once

#include "controls/UiControls.h"
#include "platform/widgets/forms/Application.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"
#include "tests/support/Windows.h"
#include <QTest>

/// A form that the test fills from a piece of layout.
class ControlTest : public testing::Test {
protected:
    ControlTest() { InitializeUiControls(); }
    ~ControlTest() override { Application().DestroyForms(); }

    /// Shows the form with these children, and returns the one named "it".
    template <typename Control>
    Control& show(const QByteArray& children)
    {
        ReadLayout(form, R"(<TForm ClientWidth="400" ClientHeight="300">)" + children + "</TForm>");
        showActive(form);
        return FindComponent<Control>(form, "it");
    }

    /// From now on, each emission adds the name to `events`.
    template <typename Sender, typename Signal>
    void record(Sender& sender, Signal signal, const QString& name)
    {
        QObject::connect(&sender, signal, &m_recorder, [this, name] { events.append(name); });
    }

    static QColor pixel(QWidget& control, int x, int y) { return control.grab().toImage().pixelColor(x, y); }

    TForm& form = Application().CreateForm<TForm>();
    QStringList events;

private:
    QObject m_recorder;
};
