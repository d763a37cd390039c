#include "host/platform/linux/xdg_link_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <array>
#include <cstring>
#include <thread>

#include "host/platform/desktop_link_opener.h"
#include "host/platform/linux/own_environment.h"

namespace lirawen {

namespace {

const char* const OpenerProgram = "xdg-open";

// What xdg-open's exit statuses mean, as its manual gives them.
struct ExitReason {
    int status;
    const char* reason;
};
constexpr std::array<ExitReason, 4> ExitReasons{{
    {1, QT_TRANSLATE_NOOP("LinkOpener", "xdg-open did not accept the link (status 1)")},
    {2, QT_TRANSLATE_NOOP("LinkOpener", "xdg-open found nothing at that address (status 2)")},
    {3, QT_TRANSLATE_NOOP("LinkOpener",
                          "no program to open the link with was found (xdg-open status 3)")},
    {4, QT_TRANSLATE_NOOP("LinkOpener",
                          "the program that should open the link failed (xdg-open status 4)")},
}};
const char* const NotInstalled = QT_TRANSLATE_NOOP(
    "LinkOpener", "xdg-open was not found; it comes with the Debian package xdg-utils");
const char* const FolderGone =
    QT_TRANSLATE_NOOP("LinkOpener", "the working folder %1 no longer exists");
const char* const NotStarted = QT_TRANSLATE_NOOP("LinkOpener", "xdg-open could not be started: %1");
const char* const OtherStatus = QT_TRANSLATE_NOOP("LinkOpener", "xdg-open ended with status %1");
const char* const Signalled = QT_TRANSLATE_NOOP("LinkOpener", "xdg-open was ended by signal %1");

QString translated(const char* text) {
    return QCoreApplication::translate("LinkOpener", text);
}

QString reasonForStatus(int status) {
    if (WIFSIGNALED(status)) return translated(Signalled).arg(WTERMSIG(status));
    const int code = WEXITSTATUS(status);
    for (const auto& [known, reason] : ExitReasons)
        if (known == code) return translated(reason);
    return translated(OtherStatus).arg(code);
}

// Starts the program in a session of its own with default signal handling, in `folder`, the
// link its one argument. The process id, or the error number.
struct Spawned {
    pid_t pid = -1;
    int error = 0;
};
Spawned spawn(const QString& program, const QString& link, const QString& folder) {
    const QByteArray path = QFile::encodeName(program);
    const QByteArray argument = link.toLocal8Bit();
    const QByteArray directory = QFile::encodeName(folder);
    char* argv[] = {const_cast<char*>(OpenerProgram), const_cast<char*>(argument.constData()),
                    nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.constData());
    // Nothing of the toolbar's: a chatty opener or browser writes nowhere, and none reads.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    StartedProgramEnvironment environment;
    Spawned result;
    result.error =
        posix_spawn(&result.pid, path.constData(), &actions, &attributes, argv, environment.get());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

}  // namespace

// One running opener: its process descriptor becomes readable when it ends.
class XdgLinkOpener::Watch final : public QObject {
  public:
    Watch(pid_t pid, int pidfd, QObject* parent) : QObject(parent), pid_(pid), pidfd_(pidfd) {}
    ~Watch() override { ::close(pidfd_); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    pid_t pid() const { return pid_; }

  private:
    pid_t pid_;
    int pidfd_;
};

XdgLinkOpener::XdgLinkOpener() = default;

XdgLinkOpener::~XdgLinkOpener() = default;

void XdgLinkOpener::openWebLink(const QString& link, const QString& workingDirectory) {
    // A link already on its way is not sent again, however often it is asked for.
    if (onTheirWay_.contains(link)) return;
    if (refusedAsTooMany(link, onTheirWay_.size(), watches_.children().size())) return;
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(OpenerProgram));
    if (program.isEmpty()) return reportFailure(link, translated(NotInstalled));
    if (!QFileInfo(workingDirectory).isDir())
        return reportFailure(link, translated(FolderGone).arg(workingDirectory));
    // The link is one argument of its own: nothing in it is ever read by a shell.
    const Spawned spawned = spawn(program, link, workingDirectory);
    if (spawned.error != 0)
        return reportFailure(
            link, translated(NotStarted).arg(QString::fromLocal8Bit(std::strerror(spawned.error))));
    watch(spawned.pid, link);
}

void XdgLinkOpener::watch(int pid, const QString& link) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) {
        // Without a descriptor to watch (no descriptors left) the opener is still reaped; only
        // its outcome goes unseen.
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
        return;
    }
    auto* running = new Watch(pid, pidfd, &watches_);
    onTheirWay_.insert(link, running);
    auto* ended = new QSocketNotifier(pidfd, QSocketNotifier::Read, running);
    QObject::connect(ended, &QSocketNotifier::activated, running, [this, running, ended, link] {
        int status = 0;
        if (::waitpid(running->pid(), &status, WNOHANG) == 0) return;
        ended->setEnabled(false);
        running->deleteLater();
        // Ended after handing the page over: not news.
        if (onTheirWay_.value(link) != running) return;
        onTheirWay_.remove(link);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            reportFailure(link, reasonForStatus(status));
    });
    QTimer::singleShot(HandOverWithin, running, [this, running, link] {
        if (onTheirWay_.value(link) == running) onTheirWay_.remove(link);
    });
}

std::unique_ptr<LinkOpener> makeDesktopLinkOpener() {
    return std::make_unique<XdgLinkOpener>();
}

}  // namespace lirawen
