// The commands of vorendal-card, one handler each, grouped by what they do to the card: reading
// (ReadingCommands.cpp), writing a preset or a new image (WritingCommands.cpp), arranging presets
// (ArrangingCommands.cpp), backups (BackupCommands.cpp), the card's history and its check
// (HistoryCommands.cpp) and setlists (SetlistCommands.cpp). The dispatcher (CardDispatch.cpp) finds them
// by name; their arguments and help are in CommandHelp.cpp.
#pragma once

#include "CardArguments.h"
#include "CardTool.h"

#include <QString>

#include <vector>

namespace cardtool {

// Runs a command whose arguments were checked against its help entry. Returns the exit status; a refusal
// or failure is thrown, and the dispatcher turns it into the one line on standard error.
using Handler = int (*)(Context&, const Args&);

int cmdList(Context& ctx, const Args& a);
int cmdInfo(Context& ctx, const Args& a);
int cmdSave(Context& ctx, const Args& a);
int cmdExport(Context& ctx, const Args& a);

int cmdFormat(Context& ctx, const Args& a);
int cmdLoad(Context& ctx, const Args& a);
int cmdErase(Context& ctx, const Args& a);
int cmdSet(Context& ctx, const Args& a);

int cmdCopy(Context& ctx, const Args& a);
int cmdMove(Context& ctx, const Args& a);
int cmdSwap(Context& ctx, const Args& a);
int cmdImport(Context& ctx, const Args& a);

int cmdBackup(Context& ctx, const Args& a);
int cmdRestore(Context& ctx, const Args& a);

int cmdHistory(Context& ctx, const Args& a);
int cmdUndo(Context& ctx, const Args& a);
int cmdRedo(Context& ctx, const Args& a);
int cmdCheck(Context& ctx, const Args& a);

int cmdApply(Context& ctx, const Args& a);
int cmdSetlist(Context& ctx, const Args& a);

struct NamedHandler {
    QString name;
    Handler handler;
};

// Every command's handler under the name its help entry has.
const std::vector<NamedHandler>& commandHandlers();
// Nothing for a name without a handler.
Handler handlerFor(const QString& name);

} // namespace cardtool
