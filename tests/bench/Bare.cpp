// The yardstick: a Qt window with one editor.
#include "tests/bench/Probe.h"
#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QPlainTextEdit editor;
    editor.resize(384, 242);
    editor.show();
    measureStart(editor);
    measureTyping(editor);
}
