#pragma once

#include "controls/buttons/UiButton.h"
#include "controls/edits/UiRichEdit.h"
#include "controls/status/UiProgressStatus.h"
#include "platform/widgets/components/Timer.h"
#include "platform/widgets/standard/Label.h"
#include "windows/common/LayoutForm.h"

/// Moves the settings of earlier releases before the program starts, and logs how that goes.
class TVCMergeManager : public TLayoutForm {
    Q_OBJECT

public:
    TVCMergeManager();

    /// Whether the start may go on.
    bool mergeIfNeeded() { return !needsMerge() || ShowModal() == mrOk; }
    bool needsMerge() const;

private:
    void FormCreate();
    void FormShow();
    /// Not while the files are being moved.
    void FormCloseQuery(bool& canClose) { canClose = !m_moving; }
    void merge();
    void moveOldFolders(int line);
    /// Replaces the entry of that index, or adds one for -1, and returns its index. A negative percentage is not shown.
    int logLine(const QString& text, int percent, int index = -1);
    void endBelow(const TControl& last);

    TLabel& lbl_status = component("lbl_status");
    TUiProgressStatus& progress = component("progress");
    TUiRichEdit& log = component("log");
    TUiButton& btn_close = component("btn_close");
    TTimer& timer = component("timer");

    /// Where earlier releases kept their settings, in the order in which they are moved.
    QStringList m_oldFolders;
    QStringList m_entries;
    bool m_moving = false;
};
