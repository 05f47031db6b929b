#pragma once

#include <QObject>

inline namespace EditTypes {
Q_NAMESPACE

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
Q_ENUM_NS(TEditCharCase)

enum TImeMode { imDontCare, imDisable };
Q_ENUM_NS(TImeMode)

} // namespace EditTypes

class QLineEdit;

/// Keeps what is typed or pasted into the edit in one case.
void forceCharCase(QLineEdit& edit, TEditCharCase charCase);
/// Lets no paste or cut change the field's text while it is read-only, however it is reached. Qt's own edits of the
/// text, `clear` and `insert` among them, are refused as well; setting the text is not.
void keepReadOnlyTextUnchanged(QLineEdit& field);

/// Without its last character, which may be two code units.
QString withoutLastCharacter(const QString& text);

/// Whether the key moves the caret or the selection: the arrows, Home, End, Page Up and Page Down.
bool isNavigationKey(int key);
