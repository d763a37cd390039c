#include "host/platform/windows/shell_link_opener.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <array>
#include <thread>

#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shellapi.h>

#include "host/platform/desktop_link_opener.h"

namespace lirawen {

namespace {

struct ErrorReason {
    DWORD error;
    const char* reason;
};
// What the user can do something about, in words; anything else in the system's own.
constexpr std::array<ErrorReason, 5> Reasons{{
    {ERROR_NO_ASSOCIATION, QT_TRANSLATE_NOOP("LinkOpener", "no program is set to open web links")},
    {ERROR_FILE_NOT_FOUND,
     QT_TRANSLATE_NOOP("LinkOpener", "the program set to open web links was not found")},
    {ERROR_PATH_NOT_FOUND,
     QT_TRANSLATE_NOOP("LinkOpener", "the program set to open web links was not found")},
    {ERROR_ACCESS_DENIED,
     QT_TRANSLATE_NOOP("LinkOpener", "the program set to open web links may not be started")},
    {ERROR_CANCELLED, QT_TRANSLATE_NOOP("LinkOpener", "opening the link was cancelled")},
}};

QString reasonFor(DWORD error) {
    for (const ErrorReason& r : Reasons)
        if (r.error == error) return QCoreApplication::translate("LinkOpener", r.reason);
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString reason =
        length ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
               : QCoreApplication::translate("LinkOpener", "the shell could not open it (error %1)")
                     .arg(error);
    LocalFree(text);
    return reason;
}

// The link is handed over as the file to open, never through a command line.
DWORD shellOpen(const std::wstring& link, const std::wstring& folder) {
    // The shell's handlers may be COM objects that need an apartment on the calling thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = link.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    const DWORD error = ShellExecuteExW(&info) ? ERROR_SUCCESS : GetLastError();
    if (SUCCEEDED(com)) CoUninitialize();
    return error;
}

}  // namespace

ShellLinkOpener::ShellLinkOpener() : self_(std::make_shared<ShellLinkOpener*>(this)) {}

ShellLinkOpener::~ShellLinkOpener() = default;

void ShellLinkOpener::openWebLink(const QString& link, const QString& workingDirectory) {
    if (opening_.contains(link)) return;
    if (refusedAsTooMany(link, opening_.size(), running_)) return;
    const quint64 opening = ++openings_;
    opening_.insert(link, opening);
    ++running_;
    QTimer::singleShot(HandOverWithin, &timers_, [this, link, opening] {
        if (opening_.value(link) == opening) opening_.remove(link);
    });
    const std::wstring file = link.toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(workingDirectory).toStdWString();
    std::thread([file, folder, link, opening, self = std::weak_ptr(self_)] {
        const DWORD error = shellOpen(file, folder);
        // The opener lives on the application's thread, so it can only be found gone there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, link, opening, error] {
                if (const auto opener = self.lock()) (*opener)->ended(link, opening, error);
            },
            Qt::QueuedConnection);
    }).detach();
}

void ShellLinkOpener::ended(const QString& link, quint64 opening, unsigned long error) {
    --running_;
    // Ended after handing the page over: not news.
    if (opening_.value(link) != opening) return;
    opening_.remove(link);
    if (error != ERROR_SUCCESS) reportFailure(link, reasonFor(error));
}

std::unique_ptr<LinkOpener> makeDesktopLinkOpener() {
    return std::make_unique<ShellLinkOpener>();
}

}  // namespace lirawen
