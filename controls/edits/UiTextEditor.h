#pragma once

#include "controls/common/UiFramed.h"
#include "controls/edits/TextLines.h"
#include "platform/widgets/controls/Keys.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

/// What the memo and the rich edit share. Lines and columns count from 1.
template <typename QtEditor>
class TUiTextEditor : public TUiFramedView<QtEditor> {
    using View = TUiFramedView<QtEditor>;

public:
    QString Text() const { return textWithLineBreaks(*this->document()); }
    void SetText(const QString& text) { this->setPlainText(text); }
    QStringList Lines() const { return this->document()->isEmpty() ? QStringList() : Text().split("\r\n"); }
    void SetLines(const QStringList& lines) { SetText(lines.join(u'\n')); }

    bool TabOnEnter() const { return m_tabOnEnter; }
    void SetTabOnEnter(bool on) { m_tabOnEnter = on; }
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool on) { m_wantReturns = on; }
    bool WantTabs() const { return !this->tabChangesFocus(); }
    void SetWantTabs(bool on) { this->setTabChangesFocus(!on); }
    bool WordWrap() const { return this->lineWrapMode() != QtEditor::NoWrap; }
    void SetWordWrap(bool on) { this->setLineWrapMode(on ? QtEditor::WidgetWidth : QtEditor::NoWrap); }
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle bars) { this->UseScrollBars(m_scrollBars = bars, Qt::ScrollBarAlwaysOn); }
    bool IsReadOnly() const override { return this->isReadOnly(); }

    void SetReadOnly(bool readOnly)
    {
        this->setReadOnly(readOnly);
        this->UpdateColors();
    }

    int CaretLine() const { return caretsLine().index + 1; }
    int CaretColumn() const { return this->textCursor().position() - caretsLine().start + 1; }

    /// The line becomes the top one. Beyond the last line the caret goes to the end, and nothing else happens.
    void SetCaretLine(int number)
    {
        const TextLine line = lineAtIndex(*this->document(), number - 1);
        if (line.index != number - 1) {
            // Qt would scroll to the caret.
            const int top = this->verticalScrollBar()->value();
            this->moveCursor(QTextCursor::End);
            return this->verticalScrollBar()->setValue(top);
        }
        // Coming from below, Qt stops with the caret's line at the top.
        this->verticalScrollBar()->setValue(this->verticalScrollBar()->maximum());
        placeCaret(line.start);
    }

    /// A column beyond the end of the line does nothing.
    void SetCaretColumn(int column)
    {
        if (const TextLine line = caretsLine(); column >= 1 && column <= line.length + 1)
            placeCaret(line.start + column - 1);
    }

    void Click() override
    {
        View::Click();
        NotifyLineCol();
    }

protected:
    explicit TUiTextEditor(QWidget* parent)
        : View(parent)
    {
        this->document()->setDocumentMargin(2);
        this->SetSize(185, 89);
        SetWantTabs(false);
        SetScrollBars(ssNone);
        QObject::connect(this, &QtEditor::textChanged, this, [this] {
            guarded([this] {
                OnChange();
                NotifyLineCol();
            });
        });
    }

    // The events: signals of the class that holds PUBLISH_TEXT_EDITOR.
    virtual void OnChange() = 0;
    virtual void OnLineColChange(int line, int column) = 0;
    virtual void OnClipboardChange(bool hasSelection, bool hasText) = 0;

    // Only for a listener: counting lines takes time, and asking the clipboard may ask another program.
    void NotifyLineCol()
    {
        if (this->receivers(SIGNAL(OnLineColChange(int, int))) > 0)
            OnLineColChange(CaretLine(), CaretColumn());
        NotifyClipboard();
    }

    void NotifyClipboard()
    {
        if (this->receivers(SIGNAL(OnClipboardChange(bool, bool))) > 0)
            OnClipboardChange(this->textCursor().hasSelection(), !QApplication::clipboard()->text().isEmpty());
    }

    bool WantsKey(const QKeyEvent& event) const override
    {
        if (event.key() == Qt::Key_Tab)
            return WantTabs() && !event.modifiers();
        return isEnterKey(event.key()) ? m_wantReturns && !IsReadOnly() : View::WantsKey(event);
    }

    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override
    {
        View::KeyDown(key, modifiers);
        NotifyLineCol();
    }

    void KeyUp(int& key, Qt::KeyboardModifiers modifiers) override
    {
        View::KeyUp(key, modifiers);
        NotifyLineCol();
    }

    void KeyPress(char32_t& character) override
    {
        if (m_tabOnEnter && this->TurnEnterIntoTab(character))
            return;
        View::KeyPress(character);
        if (character == U'\r' && !m_wantReturns)
            character = 0;
    }

    void MouseUp(const TMouse& mouse) override
    {
        View::MouseUp(mouse);
        NotifyClipboard();
    }

    bool DoMouseWheel(const TMouse& mouse, int delta) override
    {
        // Less than a notch comes from a touch pad, which Qt scrolls smoothly.
        const int notches = delta / QWheelEvent::DefaultDeltasPerStep;
        if (notches == 0 || this->receivers(SIGNAL(OnMouseWheel(TMouse, int, bool&))) > 0)
            return View::DoMouseWheel(mouse, delta);
        QScrollBar& bar = *this->verticalScrollBar();
        const int lines = QApplication::wheelScrollLines();
        const int lineStep = std::is_same_v<QtEditor, QPlainTextEdit> ? 1 : this->fontMetrics().lineSpacing();
        bar.setValue(bar.value() - notches * (lines < 0 ? bar.pageStep() : lines * lineStep));
        return true;
    }

    void showEvent(QShowEvent* event) override
    {
        View::showEvent(event);
        NotifyLineCol();
    }

private:
    TextLine caretsLine() const { return lineAtPosition(*this->document(), this->textCursor().position()); }

    void placeCaret(int position)
    {
        QTextCursor caret = this->textCursor();
        caret.setPosition(position);
        this->setTextCursor(caret);
        NotifyLineCol();
    }

    bool m_tabOnEnter = false;
    bool m_wantReturns = true;
    TScrollStyle m_scrollBars = ssNone;
};

// clang-format off

#define PUBLISH_TEXT_EDITOR \
    PUBLISH_FRAMING \
    PUBLISH_READ_ONLY \
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle) \
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars) \
    Q_PROPERTY(bool TabOnEnter READ TabOnEnter WRITE SetTabOnEnter) \
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns) \
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs) \
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap) \
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines) \
Q_SIGNALS: \
    void OnChange() override; \
    void OnLineColChange(int line, int column) override; \
    void OnClipboardChange(bool hasSelection, bool hasText) override; \
private:

// clang-format on
