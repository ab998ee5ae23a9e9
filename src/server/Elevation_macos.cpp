// macOS: relaunch through an authorised shell command (the system's administrator prompt), with
// the output of the relaunched instance discarded and the command returning at once.
#include "Elevation.h"

#include "Log.h"

#include <mach-o/dyld.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

// Wraps s in single quotes, where the shell expands nothing, so spaces, $ and ; stay plain text. A
// single quote cannot stand inside such a word: it ends the word, adds an escaped quote and opens
// the word again, so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Escapes for the second layer: the finished shell command becomes an AppleScript string literal.
// It has to run after shellQuoted, whose own backslashes are doubled here and halved again when
// AppleScript reads the literal.
std::string appleScriptString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string executablePath() {
    std::uint32_t size = 0;
    // With no buffer the call only stores the needed size, terminating null included. The resize
    // below cuts that null off again, as it would otherwise end up inside the quoted command.
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) return {};
    path.resize(std::strlen(path.c_str()));
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

} // namespace

Elevation ensureElevated(const std::vector<std::string>& args) {
    if (::geteuid() == 0) return Elevation::Elevated;
    const std::string program = executablePath();
    if (program.empty()) {
        diskio::logLine("Cannot find this program's path to relaunch it with administrator rights");
        return Elevation::Refused;
    }
    std::string command = shellQuoted(program);
    for (const std::string& a : args)
        command += " " + shellQuoted(a);
    // do shell script waits for the command and its output to finish. The redirection and the &
    // let osascript return while the relaunched server keeps running.
    command += " >/dev/null 2>&1 &";
    const std::string script =
        "do shell script " + appleScriptString(command) + " with administrator privileges";

    const char* argv[] = {"/usr/bin/osascript", "-e", script.c_str(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        diskio::logLine("Cannot run osascript to ask for administrator rights");
        return Elevation::Refused;
    }
    int status = 0;
    // A signal can interrupt the wait before osascript has ended, so only EINTR repeats it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Elevation::Relaunched;
    diskio::logLine("Administrator rights were not granted");
    return Elevation::Refused;
}
