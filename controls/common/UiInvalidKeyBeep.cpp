#include "controls/common/UiInvalidKeyBeep.h"

#include <QApplication>

void TUiInvalidKeyBeep::InvalidKeyPressed() const
{
    if (m_beepOnInvalidKey)
        QApplication::beep();
}
