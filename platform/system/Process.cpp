#include "platform/system/Process.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/SystemFacts.h"

#include <QDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

QString executablePath()
{
    // Not Qt's, which needs an application object and is asked for before there is one.
    static const QString path = QFile::symLinkTarget("/proc/self/exe");
    return path;
}

QString executableFolder()
{
    const QString& given = systemFacts().programFolder;
    return given.isEmpty() ? QFileInfo(executablePath()).absolutePath() + u'/' : given;
}

QString applicationDataFolder()
{
    for (const char* variable : {"APPDATA", "XDG_CONFIG_HOME"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return QDir(qEnvironmentVariable(variable)).absolutePath();
    }
    return QDir::home().filePath(".config");
}

namespace {

[[noreturn]] void raiseStartError(const QString& name)
{
    throw Exception(QString("Could not start \"%1\": %2").arg(name, lastSystemError()));
}

/// Repeats a system call that a signal cut short.
template <typename Call>
auto uninterrupted(const Call& call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

} // namespace

void startProgram(const Descriptor& program, const QString& name)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        raiseStartError(name);
    const Descriptor reading(pipeEnds[0]);
    std::optional<Descriptor> writing(std::in_place, pipeEnds[1]);

    const QByteArray argument = QFile::encodeName(name);
    char* const arguments[] = {const_cast<char*>(argument.constData()), nullptr};
    // Between the forks and the start only calls that are safe in a copy of a process with threads. The child that
    // starts the program is a grandchild, so that this process need not wait for it.
    const pid_t child = ::fork();
    if (child == 0) {
        const pid_t starter = ::fork();
        if (starter == 0) {
            ::setsid();
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            // The interpreter of a script reads it through the descriptor.
            ::fcntl(program.get(), F_SETFD, 0);
            ::fexecve(program.get(), arguments, environ);
        }
        // Says why the start failed; a start closes the pipe with nothing said.
        if (starter <= 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(writing->get(), &error, sizeof error);
        }
        ::_exit(0);
    }
    if (child < 0)
        raiseStartError(name);
    writing.reset();
    uninterrupted([&] { return ::waitpid(child, nullptr, 0); });

    int error = 0;
    if (uninterrupted([&] { return ::read(reading.get(), &error, sizeof error); }) == sizeof error) {
        errno = error;
        raiseStartError(name);
    }
}
