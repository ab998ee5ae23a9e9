// Windows: relaunch through the "runas" verb of ShellExecuteEx, which shows the consent prompt.
// The relaunched instance gets a hidden console of its own.
#include "Elevation.h"

#include "Log.h"
#include "Win32Path.h"

#include <shellapi.h>

namespace {

using diskio::win32::modulePath;
using diskio::win32::quoteArgument;
using diskio::win32::widen;

// A token that cannot be opened or queried counts as not elevated, so ensureElevated then asks for
// rights instead of going on without them.
bool processIsElevated() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const BOOL ok = ::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    ::CloseHandle(token);
    return ok && elevation.TokenIsElevated;
}

} // namespace

Elevation ensureElevated(const std::vector<std::string>& args) {
    if (processIsElevated()) return Elevation::Elevated;
    const std::wstring program = modulePath();
    std::wstring parameters;
    for (const std::string& a : args) {
        // Windows passes the arguments as one string, so each is quoted on its own and a space
        // goes between them, with none before the first.
        if (!parameters.empty()) parameters += L' ';
        parameters += quoteArgument(widen(a));
    }
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Makes the call finish its launch work before returning, which matters because this process
    // ends soon after Relaunched is reported.
    info.fMask = SEE_MASK_NOASYNC;
    info.lpVerb = L"runas";
    // info only borrows these pointers, so program and parameters must stay alive and unchanged
    // until ShellExecuteExW has returned.
    info.lpFile = program.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    if (::ShellExecuteExW(&info)) return Elevation::Relaunched;
    // Read before anything else is called, since later system calls may overwrite it.
    // ERROR_CANCELLED means the user declined the prompt.
    const DWORD err = ::GetLastError();
    diskio::logLine(err == ERROR_CANCELLED
                        ? "Administrator rights were not granted"
                        : "Cannot relaunch with administrator rights: error " + std::to_string(err));
    return Elevation::Refused;
}
