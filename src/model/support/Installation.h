// What an installation provides: where the application finds its resources (fonts, images, the icon, SoX,
// the sector server) and the paths of the helper programs.
//
// The resource directory is the first of these that applies:
//   1. the directory named by the environment variable VORENDAL_RESOURCE_DIR, when it is set and not empty;
//   2. the installed layout: <directory of the executable>/../share/vorendal (the data directory relative to
//      the binary directory of the installation prefix, as configured) when it holds an "assets" folder;
//   3. a bundle that keeps everything beside the executable: <directory of the executable> when it holds an
//      "assets" folder (the Windows layout, with RPCServer.exe and sox.exe beside the application);
//   4. the source tree this binary was built from, so a program run from the build tree finds its assets.
// Only Qt Core is used here, so non-widget code may use it as well.
#pragma once

#include <QString>

namespace Installation {

// When true, start-up sends standard output to resource_path("../../debug.text").
inline constexpr bool DEBUG_TO_FILE = false;

// The resource directory, chosen by the rule above.
QString resourceDir();

// The choice of the rule above, given its inputs; an empty envValue counts as unset.
QString locateResourceDir(const QString& envValue, const QString& exeDir, const QString& buildTreeDir);

// The resource directory joined with relative, unchanged: "./" and "../" parts stay in the result.
QString resource_path(const QString& relative);

// The SoX program: resource path of "sox" (Linux), "macsox" (macOS) or "sox.exe" (Windows); when that file
// does not exist, the "sox" found on the search path; empty when there is none, and the caller tells the user
// that SoX is missing.
QString soxPath();

// The sector-server program, RPCServer (RPCServer.exe on Windows): the first of these that exists
//   1. in the resource directory: the bundle layout, where it sits beside the application, or a resource
//      directory named by VORENDAL_RESOURCE_DIR that holds one;
//   2. in the installed layout: <directory of the executable>/../libexec/vorendal (the server directory
//      relative to the binary directory of the installation prefix, as configured; on Windows the binary
//      directory itself, beside the application);
//   3. the server built in the build tree this binary was built from.
// When none exists, the path of rule 2 (rule 1 without an executable directory), so that a failure to start
// it names where it belongs.
QString rpcserver();

// The choice of the rule above, given its inputs; an empty buildTreeProgram means none was built.
QString locateServerProgram(const QString& resourceDir, const QString& exeDir,
                            const QString& buildTreeProgram);

} // namespace Installation
