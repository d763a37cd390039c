#include "host/platform/single_instance.h"

#include <QWinEventNotifier>
#include <algorithm>
#include <chrono>
#include <thread>

#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

namespace lirawen {

namespace {

// The current user's security identifier as text: names in a session's namespace are shared by
// every user who runs programs in it.
QString userSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    QString sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
    wchar_t* text = nullptr;
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

// How long a later start waits for the running copy, as on Linux.
constexpr std::chrono::milliseconds AnswerTimeout{5000};

std::wstring objectName(const QString& key, const char* what) {
    return (QStringLiteral("Local\\lirawen-") + key + u'-' + QLatin1String(what)).toStdWString();
}

}  // namespace

// The running copy holds a named memory block with its process id and waits on a named event,
// and answers on another once it has come to the front; the system lets go of all of them when
// it ends in any way.
struct SingleInstance::Claim {
    HANDLE block = nullptr;
    HANDLE front = nullptr;
    HANDLE answered = nullptr;
    std::unique_ptr<QWinEventNotifier> notifier;
    QStringList notes;

    ~Claim() {
        notifier.reset();
        if (answered) CloseHandle(answered);
        if (front) CloseHandle(front);
        if (block) CloseHandle(block);
    }
};

SingleInstance::SingleInstance() : claim_(std::make_unique<Claim>()) {}

SingleInstance::~SingleInstance() = default;

// One toolbar per user and session: the names live in the session's own namespace.
QString SingleInstance::displayKey() {
    return userSid();
}

SingleInstance::Outcome SingleInstance::claim(const QString& key) {
    if (key.isEmpty()) return Outcome::Running;
    const std::wstring blockName = objectName(key, "instance");
    const std::wstring frontName = objectName(key, "front");
    const std::wstring answeredName = objectName(key, "answered");
    claim_->block = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                       sizeof(DWORD), blockName.c_str());
    if (!claim_->block) return Outcome::Running;
    const bool taken = GetLastError() == ERROR_ALREADY_EXISTS;
    auto* pid = static_cast<volatile LONG*>(
        MapViewOfFile(claim_->block, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(DWORD)));
    if (!pid) return Outcome::Running;
    if (!taken) {
        InterlockedExchange(pid, static_cast<LONG>(GetCurrentProcessId()));
        UnmapViewOfFile(const_cast<LONG*>(pid));
        claim_->answered = CreateEventW(nullptr, FALSE, FALSE, answeredName.c_str());
        claim_->front = CreateEventW(nullptr, FALSE, FALSE, frontName.c_str());
        return Outcome::Running;
    }
    // A copy that is just starting is given time to say who it is and to take requests; one
    // that does not answer within it (stopped, or hanging) is said to, and this start ends.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    HANDLE front = nullptr;
    HANDLE answered = nullptr;
    while (!(front = OpenEventW(EVENT_MODIFY_STATE, FALSE, frontName.c_str())) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    if (front) answered = OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, answeredName.c_str());
    // Only the program the user is working with may take the foreground: this start hands
    // that right to the running copy before asking it to come forward.
    if (const LONG running = InterlockedCompareExchange(pid, 0, 0))
        AllowSetForegroundWindow(static_cast<DWORD>(running));
    UnmapViewOfFile(const_cast<LONG*>(pid));
    CloseHandle(std::exchange(claim_->block, nullptr));
    // The events hold one signal each: starts at the same moment would share one request and
    // one answer, and all but one would give up. Each asks in turn, holding the asking lock
    // from its request to its answer, and clears an answer left for a start that gave up.
    const auto left = [deadline] {
        return static_cast<DWORD>(std::max<qint64>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                  std::chrono::steady_clock::now())
                .count(),
            0));
    };
    HANDLE asking = CreateMutexW(nullptr, FALSE, objectName(key, "asking").c_str());
    bool answer = false;
    if (front && answered && asking) {
        const DWORD turn = WaitForSingleObject(asking, left());
        if (turn == WAIT_OBJECT_0 || turn == WAIT_ABANDONED) {
            ResetEvent(answered);
            SetEvent(front);
            answer = WaitForSingleObject(answered, left()) == WAIT_OBJECT_0;
            ReleaseMutex(asking);
        }
    }
    if (asking) CloseHandle(asking);
    if (front) CloseHandle(front);
    if (answered) CloseHandle(answered);
    if (answer) return Outcome::CameToFront;
    claim_->notes << QStringLiteral("a running copy does not answer");
    return Outcome::DoesNotAnswer;
}

const QStringList& SingleInstance::notes() const {
    return claim_->notes;
}

void SingleInstance::listen(std::function<void()> comeToFront) {
    if (!claim_->front) return;
    claim_->notifier = std::make_unique<QWinEventNotifier>(claim_->front);
    QObject::connect(claim_->notifier.get(), &QWinEventNotifier::activated,
                     [comeToFront = std::move(comeToFront), answered = claim_->answered] {
                         comeToFront();
                         SetEvent(answered);
                     });
}

}  // namespace lirawen
