#include "platform/widgets/forms/Display.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

const char* name = "";

void exitIfFatal(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s needs a display, and none could be opened. Is DISPLAY set?\n", name);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

TDisplayCheck::TDisplayCheck(const char* programName)
{
    name = programName;
    qInstallMessageHandler(exitIfFatal);
}

TDisplayCheck::~TDisplayCheck()
{
    qInstallMessageHandler(nullptr);
}
