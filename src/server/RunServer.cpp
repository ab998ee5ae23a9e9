/*
 * Runs the sector server as a series of passes until one of them, or the pass limit, sets quit. A
 * pass binds the port, finds and opens the disk, registers the methods and then serves connections
 * one by one on the calling thread. The quit flag belongs to runPasses and is shared by reference
 * with the kill method, the service and the loop. Failures leave a pass as exceptions, and their
 * type decides whether another pass follows.
 */
#include "RunServer.h"

#include "DiskErrors.h"
#include "ExampleService.h"
#include "ListeningSocket.h"
#include "Log.h"
#include "RemoteDisk.h"
#include "SectorHttpServer.h"
#include "ServedMethods.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <winsock2.h>

#include <windows.h>
#else
#include <signal.h>
#endif

#include <xmlrpc-c/registry.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

// How long the server waits for a connected client to send its whole request, in seconds; a
// client that connects and stays silent cannot hold the single serving thread longer.
constexpr unsigned REQUEST_TIMEOUT_SECONDS = 15;
// How often the quit flag and the keyboard interrupt are looked at while no request comes.
constexpr int POLL_MILLISECONDS = 100;

void pause(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Ctrl+C in the server's console while it serves.
std::atomic<bool> keyboardInterrupt{false};

#ifdef _WIN32
// Windows calls this on a thread of its own, hence the atomic flag. TRUE stops the default
// handling, which would end the process before the disk is closed. Other events, such as closing
// the console, go on to the next handler.
BOOL WINAPI onConsoleEvent(DWORD type) {
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
    keyboardInterrupt = true;
    return TRUE;
}
class InterruptWatch {
  public:
    InterruptWatch() {
        keyboardInterrupt = false;
        ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    }
    ~InterruptWatch() { ::SetConsoleCtrlHandler(onConsoleEvent, FALSE); }
};
#else
extern "C" void onInterrupt(int) {
    keyboardInterrupt = true;
}
class InterruptWatch {
  public:
    InterruptWatch() {
        keyboardInterrupt = false;
        struct sigaction sa {};
        // sa_flags stays 0, so SIGINT also interrupts a poll in progress. waitForConnection then
        // returns false and the loop sees the flag without waiting out the interval.
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGINT, &sa, &old_);
    }
    ~InterruptWatch() { ::sigaction(SIGINT, &old_, nullptr); }

  private:
    struct sigaction old_ {};
};
#endif

// Calls the service's closeDisk however the serving loop ends.
class CloseOnExit {
  public:
    explicit CloseOnExit(ExampleService& service) : service_(service) {}
    ~CloseOnExit() {
        // An exception must not leave a destructor: it would terminate the program, so a failed
        // close is only logged.
        try {
            service_.closeDisk();
        } catch (const std::exception& e) {
            diskio::logLine(std::string("Closing the disk failed: ") + e.what());
        }
    }

  private:
    ExampleService& service_;
};

bool recordListedSize(const ServerOptions& options) {
#ifdef __APPLE__
    return !options.card; // diskutil's TotalSize, as discovery records it
#else
    (void)options;
    return false;
#endif
}

} // namespace

bool addressInUse(int code) {
#ifdef _WIN32
    if (code == WSAEADDRINUSE) return true;
#endif
    return code == 98 || code == 48;
}

// Takes numbers from SocketError as well as from diskio::IOError, so on Windows the table mixes
// system and Winsock codes. A number that is not listed, say 9999, gives "error 9999".
std::string errorName(int code) {
    struct Name {
        int code;
        const char* name;
    };
    static const Name names[] = {
#ifdef _WIN32
        {ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND"},
        {ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND"},
        {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED"},
        {ERROR_SHARING_VIOLATION, "ERROR_SHARING_VIOLATION"},
        {ERROR_NOT_READY, "ERROR_NOT_READY"},
        {ERROR_INVALID_PARAMETER, "ERROR_INVALID_PARAMETER"},
        {WSAEACCES, "WSAEACCES"},
        {WSAEADDRINUSE, "WSAEADDRINUSE"},
        {WSAEADDRNOTAVAIL, "WSAEADDRNOTAVAIL"},
#else
        {EPERM, "EPERM"},         {ENOENT, "ENOENT"},         {EIO, "EIO"},
        {ENXIO, "ENXIO"},         {EBADF, "EBADF"},           {EACCES, "EACCES"},
        {EBUSY, "EBUSY"},         {ENODEV, "ENODEV"},         {EISDIR, "EISDIR"},
        {EINVAL, "EINVAL"},       {EMFILE, "EMFILE"},         {ENOSPC, "ENOSPC"},
        {EROFS, "EROFS"},         {EADDRINUSE, "EADDRINUSE"}, {EADDRNOTAVAIL, "EADDRNOTAVAIL"},
        {ENOTDIR, "ENOTDIR"},
#ifdef ENOMEDIUM
        {ENOMEDIUM, "ENOMEDIUM"},
#endif
#endif
    };
    for (const Name& n : names)
        if (n.code == code) return n.name;
    return "error " + std::to_string(code);
}

void run_server(const ServerOptions& options, const std::string& secret, bool& quit) {
    // Bound before the disks are scanned, so a port held by another instance is noticed before any
    // device is opened.
    ListeningSocket socket(options.port);

    xmlrpc_c::registry registry;
    registerKill(registry, quit, secret);
    ExampleService service(findValidDisks(options), quit, recordListedSize(options));
    // Declared after service so that it is destroyed first and closes the disk while the service
    // still exists. From here on, leaving the pass in any way runs closeDisk. A failure before
    // this point, such as no disk being found, leaves quit unset and allows another pass.
    CloseOnExit closeOnExit(service);
    registerServedMethods(registry, service, secret);

    SectorHttpServer http(registry, secret, REQUEST_TIMEOUT_SECONDS);

    diskio::logLine("Serving XML-RPC on localhost port " + std::to_string(socket.port()));
    // Installed only now, so Ctrl+C during the disk scan above still has its earlier effect. The
    // former handling returns when the pass ends.
    InterruptWatch interrupts;
    while (!quit) {
        if (keyboardInterrupt) {
            diskio::logLine("\nKeyboard interrupt received, exiting.");
            quit = true;
            break;
        }
        // A time-out goes back to the loop condition, so a quit or a Ctrl+C is noticed after about
        // 100 ms without requests.
        if (!socket.waitForConnection(POLL_MILLISECONDS)) continue;
        // One request per connection, so quit is seen after each.
        if (const std::unique_ptr<ClientConnection> connection = socket.accept()) http.serve(*connection);
    }
}

int runPasses(const ServerOptions& options, const std::string& secret) {
    bool quit = false;
    int timeout = 0;
    while (!quit) {
        // SocketError is itself a std::exception, so its handler has to stand before the general
        // one. A pass that returns normally has quit set, and the loop ends after the closing
        // pause.
        try {
            run_server(options, secret, quit);
        } catch (const SocketError& e) {
            if (addressInUse(e.code())) {
                // Another instance holds the port: ask it to stop, then try again.
                diskio::logLine(std::to_string(e.code()));
                try {
                    // Uses the same secret and port, since the instance to be stopped is expected
                    // to accept this user's secret. If it cannot be reached or refuses, that is
                    // logged and the next pass simply tries to bind again.
                    RemoteDisk holder(secret, options.port);
                    for (const std::string& answer : holder.multicall({"kill"}))
                        diskio::logLine(answer);
                } catch (const std::exception& k) {
                    diskio::logLine(std::string("The instance on the port did not stop: ") + k.what());
                }
                // Gives the other instance time to release the port. The common pause below
                // follows as well, so this case waits twice pauseSeconds.
                pause(options.pauseSeconds);
            } else {
                diskio::logLine("quit: " + std::to_string(e.code()));
                diskio::logLine(errorName(e.code()));
                quit = true;
            }
        } catch (const diskio::IOError& e) {
            diskio::logLine(e.what());
            diskio::logLine("quit: " + std::to_string(e.code()));
            diskio::logLine(errorName(e.code()));
            // A device error is final: quit is set and no further pass is made.
            quit = true;
        } catch (const std::exception& e) {
            diskio::logLine(e.what());
            // Anything else leaves quit as it is. "No looper disk found" therefore leads to a new
            // scan in the next pass, which can find a card inserted in the meantime.
            diskio::logLine("fail");
        }
        pause(options.pauseSeconds);
        ++timeout;
        // The counter is raised before the test: with TIMEOUT 6 it reaches 7 after the seventh
        // pass, and 7 > 6 ends the loop.
        if (timeout > TIMEOUT) quit = true;
    }
    return 0;
}
