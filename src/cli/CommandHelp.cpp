// The help texts of vorendal-card and the table that ties each to its command's arguments and options.
#include "CommandHelp.h"

#include "CardTool.h"

#include <QCoreApplication>
#include <QMap>

namespace cardtool {

namespace {

// Builds the help that vorendal-card prints, for the whole tool and for one command. Small
// functions return the commands' texts and share the paragraphs that several of them need: what
// CARD is, reading only, SoX, the history. commandHelp() binds each text to its command's name,
// arguments, options and summary in one static table; findCommandHelp(), synopsis(), text() and
// toolHelp() all work from it, so usage lines and command list come from the same rows. The table
// is translated once, at its first use, so a translator has to be installed before that. The JSON
// members are kept apart and translated when text() runs.
QString cardHelp() {
    return QCoreApplication::translate(
        "CommandHelp",
        "CARD is a card image path (anything with a \"/\", such as ./card.img) or a device name as\n"
        "'vorendal-card list' shows it (such as sdb).");
}

// A command's help ended by what CARD is and one line on what the command needs or leaves alone.
QString withCard(const QString& help, const QString& last) {
    // The last line sits directly under the CARD paragraph, with no blank line between. Helps that
    // have no such line append cardHelp() themselves. The "/" in the CARD paragraph is the rule
    // CardSession documents: ./card.img is an image, while a bare card.img would be taken for a
    // device name.
    return help + "\n\n" + cardHelp() + "\n" + last;
}

// Closing line of info, save, backup, export and setlist. toolNotes() names the same commands
// among those that open the card with writing shut off, so a command that begins to write has to
// lose this line and its place there together.
QString readsOnly() {
    return QCoreApplication::translate("CommandHelp", "Only reads the card.");
}

// Closing line of restore and apply. It sends the reader to load's help, which says where SoX is
// taken from, so that sentence in loadHelp() has to stay for this one to make sense.
QString needsSox() {
    return QCoreApplication::translate("CommandHelp", "Needs SoX, as load does.");
}

// The history options of every command that writes, as its help says them.
QString historyNote() {
    // The commands that include this paragraph are the ones whose table rows have --no-history and
    // --history-limit: load, erase, set, restore, copy, move, swap, import and apply. undo, redo
    // and history --restore write too but have neither option, so their helps leave it out. The
    // default limit works out at 2G with 20G free, and at 4G from 40G free upwards. There is no
    // line break at the end, which lets copyHelp() add a sentence on the same line.
    return QCoreApplication::translate(
        "CommandHelp",
        "The card's history on this computer keeps what the change replaces, before the first write, so\n"
        "that 'vorendal-card undo' takes it back byte for byte. When the history cannot be kept (its folder\n"
        "not writable, the disk full, the history damaged) the change is refused and nothing is written.\n"
        "--no-history writes without it and records nothing. --history-limit SIZE keeps the history within\n"
        "SIZE bytes (K, M, G or T as for format; default 4G, or a tenth of the free space where it is kept\n"
        "if less), forgetting the oldest changes first, never the newest.");
}

// The command takes no CARD, so the CARD paragraph is left out. Loopers without permission go to
// standard error so that standard output holds nothing but the tab-separated lines a script can
// split. Status 1 can therefore come together with a usable list.
QString listHelp() {
    return QCoreApplication::translate(
        "CommandHelp",
        "Lists the looper disks that discovery finds, one a line: the device name, its size in bytes and\n"
        "the looper's name, separated by tabs. A looper that was seen but could not be opened for lack of\n"
        "permission is named on standard error, with what to do about it, and the status is then 1.\n"
        "Only reads the disks.");
}

// Names IMAGE rather than CARD, since the file must not exist yet, and has no history paragraph
// because nothing is replaced. All slots are of one size, so the largest starting multiplier
// decides: one preset gives 3 + 3 x (1 + 1) = 9 MB, two give 3 + 3 x (2 + 1) = 12, and six give 3
// + 3 x (6 + 1) = 24. Presets after the sixth start with 1, so the need stays at 24.
QString formatHelp() {
    return QCoreApplication::translate(
        "CommandHelp",
        "Makes IMAGE, which must not exist yet, as a sparse file of SIZE bytes laid out as a looper card\n"
        "with presets 1 to N (default 10) and the Blank Canvas, one slot each, all of one size.\n"
        "SIZE is a number of bytes with an optional binary suffix K, M, G or T (512M, 2G).\n"
        "V is the firmware version number written to the card (default 1).\n"
        "\n"
        "Every slot must give each of its loop layers at least 1 MB with the multiplier it starts with\n"
        "(preset N starts with N for N = 1 to 6, the others with 1): a slot needs 3 + 3 x (multiplier + 1)\n"
        "MB, so 9 MB with one preset and 24 MB from six presets on. A smaller SIZE is refused with the\n"
        "smallest that fits, and so is one beyond what the card's 32-bit sector addresses reach.");
}

// Describes its own JSON, so jsonMembers() has no entry for info and text() adds no sentence about
// it. The text output and the JSON give the playing time differently: 1:23.5 in the one is 83.5 in
// "seconds" in the other. The member names here are in camel case (looperName), unlike those of
// list (looper_name), and scripts depend on the exact spelling.
QString infoHelp() {
    return withCard(
        QCoreApplication::translate(
            "CommandHelp",
            "Shows the looper's name, firmware version, error code and mirror shuffle, and every preset "
            "from 0\n"
            "(the Blank Canvas) with its title, measures, time signature, multiplier, split mode and both "
            "loops\n"
            "(when recorded: how long it plays, as minutes:seconds.tenths such as 1:23.5, and its peak "
            "sample\n"
            "value).\n"
            "\n"
            "--json prints the same as a JSON object: looperName, versionNum, errorCode, mirrorShuffle "
            "and\n"
            "presets, a list from preset 0 of objects with number, title, measures, beats, denominator,\n"
            "multiplier (its label, such as \"x1\"), split and loops, a list of two with recorded, length "
            "(the\n"
            "slot header's Length: samples of both channels), seconds (how long it plays; 0 when not "
            "recorded)\n"
            "and absMaxVal."),
        readsOnly());
}

// Example for --measures auto: a loop of 8 seconds at 120 BPM with 4 beats gives 8 x 120 / 60 / 4
// = 4 measures, which is set; 9 seconds gives 4.5, which is no whole number, so the preset keeps
// its measures. Auto is for loop 1 because a preset's measures are counted in loop 1. This text is
// also the reference for others: restore, copy and apply say "as load does" of the read-back, and
// undo and redo point here for --no-verify.
QString loadHelp() {
    return withCard(
        QCoreApplication::translate(
            "CommandHelp",
            "Loads FILE, anything SoX reads, into loop 1 or 2 of preset PRESET (1 and up), as the "
            "window's\n"
            "load buttons do: converted to 44.1 kHz stereo and, in split mode, into the loop's own "
            "channel.\n"
            "V is the volume from 0 to 1 (default 1); 0 is the volume dialog's lowest position (1e-07).\n"
            "A file too long for the loop with the preset's multiplier is refused.\n"
            "\n"
            "After writing, the loop is read back from the card and compared with what was written; a\n"
            "difference is an error and leaves the loop as it was. --no-verify skips the read-back.\n"
            "\n"
            "--measures auto (loop 1 only) finds the tempo of the converted audio and sets the preset's "
            "measures\n"
            "to the loop's length x BPM / 60 / beats per measure when that comes within 3 % of a whole "
            "number;\n"
            "otherwise it says so and leaves the measures as they are. --measures N sets them to N (0 to\n"
            "1000000). Either is part of the same change as the load.") +
            "\n"
            "\n" +
            historyNote(),
        QCoreApplication::translate(
            "CommandHelp",
            "Needs SoX: the one that comes with Vorendal, or the sox program on the search path."));
}

// backup and setlist describe their WAV files as "saved as the save command does", so the format
// and the scaling of loud loops stated here hold for them too. The scaling is why restore and
// setlist promise the same samples back just for loops whose peak fits 24 bits.
QString saveHelp() {
    return withCard(QCoreApplication::translate("CommandHelp",
                                                "Saves loop 1 or 2 of preset PRESET as a 2-channel "
                                                "24-bit 44.1 kHz WAV file, replacing OUT.wav\n"
                                                "if it exists. A loop whose peak does not fit 24 bits "
                                                "is scaled down to fit, as the window does.\n"
                                                "A loop that holds no audio is refused."),
                    readsOnly());
}

// Without a terminal there is nobody to answer, so a script has to pass --yes. move refers to this
// command for its second half: there too the audio of the preset goes, and the text says nothing
// of its title or settings.
QString eraseHelp() {
    return QCoreApplication::translate("CommandHelp",
                                       "Erases the audio of both loops of preset PRESET, as the window's "
                                       "erase button does. Asks first\n"
                                       "when standard input is a terminal; otherwise --yes is needed.") +
           "\n"
           "\n" +
           historyNote() +
           "\n"
           "\n" +
           cardHelp();
}

// The title's limit counts bytes, not characters: 16 plain letters fit, but an accented letter
// such as é takes two bytes in UTF-8, so eight of those fill it. applyHelp() repeats the limits
// for title, beats and denominator, and loadHelp() the range of the measures, so a changed limit
// has to be changed in those texts as well.
QString setHelp() {
    return QCoreApplication::translate(
               "CommandHelp",
               "Sets what is given of preset PRESET, through the same settings the window changes:\n"
               "  --title T        the title, at most 16 bytes of UTF-8; \"\" gives back the default "
               "\"Preset N\"\n"
               "  --measures N     measures in loop 1, 0 to 1000000\n"
               "  --beats N        beats per measure of the MIDI time signature, 1 to 12\n"
               "  --denominator D  its denominator: 2, 4, 8 or 16\n"
               "All of them are one change.") +
           "\n"
           "\n" +
           historyNote() +
           "\n"
           "\n" +
           cardHelp();
}

// card.json follows what 'info --json' prints, plus a "file" member for each saved loop, so a
// change to info's JSON changes the backup format that restore reads. It covers preset 0 too, as
// info does, although restore then leaves the Blank Canvas alone.
QString backupHelp() {
    return withCard(QCoreApplication::translate(
                        "CommandHelp",
                        "Makes the folder DIR (its parent must exist) and writes into it one WAV file "
                        "per recorded loop\n"
                        "(preset-NN-loop-L.wav, saved as the save command does) and card.json, which "
                        "holds everything\n"
                        "'info --json' shows and names each loop's WAV file in its \"file\" member."),
                    readsOnly());
}

// The order told here is the promise: check the whole backup, say what will change, ask, and then
// write, so a missing WAV file found at the last preset still leaves the card untouched. The
// multiplier stays as the card has it, so a loop that fitted the card it came from can be too long
// here, and the check refuses it. As one change, the restore is taken back by a single undo.
QString restoreHelp() {
    return withCard(
        QCoreApplication::translate(
            "CommandHelp",
            "Puts the titles, measures, time signatures and loops of the backup in DIR back onto the "
            "card,\n"
            "for presets 1 and up (the Blank Canvas and each preset's multiplier and split mode stay as "
            "the\n"
            "card has them). A preset whose loop is empty in the backup but recorded on the card is "
            "erased\n"
            "first. Before writing anything it checks that every preset of the backup exists on the card "
            "and\n"
            "that every WAV file is there, readable and fits its loop; if not, it refuses and writes "
            "nothing.\n"
            "Then it says what it will change and asks (when standard input is a terminal; otherwise "
            "--yes is\n"
            "needed).\n"
            "\n"
            "A loop whose peak fits 24 bits comes back sample for sample with its saved peak value. A "
            "louder\n"
            "one was scaled into 24 bits when it was saved; it comes back at that level, with its peak "
            "value\n"
            "measured anew.\n"
            "\n"
            "Every loop is read back after writing and compared, as load does; --no-verify skips that.\n"
            "The whole restore is one change.") +
            "\n"
            "\n" +
            historyNote(),
        needsSox());
}

QString copyHelp() {
    return withCard(
        QCoreApplication::translate(
            "CommandHelp",
            "Copies preset FROM of CARD onto preset TO of the same card, or of TOCARD when it is given "
            "(another\n"
            "image or device, whose slots may be of another size). Everything of the preset goes: its "
            "title, its\n"
            "settings, its multiplier and the audio of both loops, byte for byte; the audio goes into the "
            "layers\n"
            "of the destination slot. The Blank Canvas (preset 0) is neither copied nor written over.\n"
            "A preset whose loop is longer than that loop can be in the destination slot (with the "
            "preset's\n"
            "multiplier) is refused, naming the loop and both lengths, and nothing is written.\n"
            "TO is replaced without asking; what it held is printed.\n"
            "\n"
            "Every loop is read back after writing and compared, as load does; --no-verify skips that.") +
            "\n"
            "\n" +
            historyNote() + " " +
            QCoreApplication::translate("CommandHelp", "(The history is the one of the card written.)"),
        QCoreApplication::translate("CommandHelp", "Only reads CARD when TOCARD is another card."));
}

// Works within one card, so unlike copy it has no TOCARD in its row. Because the copy and the
// erase count as one change, one undo gives back both TO and the audio of FROM. FROM loses its
// audio; the text promises nothing about its title and settings.
QString moveHelp() {
    return QCoreApplication::translate("CommandHelp", "Copies preset FROM onto preset TO as copy does, then "
                                                      "erases the audio of FROM as erase does.\n"
                                                      "TO is replaced without asking; what it held is "
                                                      "printed. --no-verify as for copy. The copy and the\n"
                                                      "erase are one change.") +
           "\n"
           "\n" +
           historyNote() +
           "\n"
           "\n" +
           cardHelp();
}

// Writing the first preset over the second destroys one of them unless it is kept somewhere, so
// the text has to tell both ways back: undo when the history is on, and a preset file with its
// import command when --no-history is given. Each path in the text belongs to one of these cases
// and must not be offered for the other.
QString swapHelp() {
    return QCoreApplication::translate("CommandHelp", "Swaps presets A and B of CARD, everything of each "
                                                      "(title, settings, multiplier, audio), as one\n"
                                                      "change. With the history on, preset A is set aside in "
                                                      "the card's history; should a write fail or\n"
                                                      "the swap be cut off part-way, 'vorendal-card undo' "
                                                      "gives both presets back. With --no-history it is\n"
                                                      "set aside as a preset file in a private temporary "
                                                      "folder, and should a write fail part-way, that\n"
                                                      "file is kept in your documents folder (or home "
                                                      "folder) and the message names it, with the import\n"
                                                      "command that puts it back. --no-verify as for copy.") +
           "\n"
           "\n" +
           historyNote() +
           "\n"
           "\n" +
           cardHelp();
}

// Says what importHelp() relies on: the sizes and SHA-256 sums written here are what import checks
// before it writes. The audio goes out as the card holds it, so a loud loop is not scaled into 24
// bits as save would do.
QString exportHelp() {
    return withCard(QCoreApplication::translate(
                        "CommandHelp",
                        "Writes preset PRESET of CARD to FILE, a preset file (a zip archive; Vorendal "
                        "names them *.vpreset)\n"
                        "holding preset.json, which describes the preset as 'info --json' does with "
                        "every slot header field\n"
                        "of the preset and each loop's size and SHA-256, and each recorded loop's "
                        "audio exactly as the card\n"
                        "holds it. An existing FILE is replaced only once the new one is complete."),
                    readsOnly());
}

// The whole file is checked before the first write, so a damaged second loop cannot leave a preset
// with just its first loop replaced. There is no question before PRESET is replaced; the ways back
// are the printed note of what it held and the history, unless --no-history was given.
QString importHelp() {
    return QCoreApplication::translate(
               "CommandHelp",
               "Writes the preset file FILE (as export writes them) onto preset PRESET of CARD. The whole "
               "file is\n"
               "checked first (its format version, every field, each loop's size and SHA-256, and that the "
               "preset\n"
               "fits the slot); a damaged or foreign file is refused and nothing is written.\n"
               "PRESET is replaced without asking; what it held is printed. --no-verify as for copy.") +
           "\n"
           "\n" +
           historyNote() +
           "\n"
           "\n" +
           cardHelp();
}

// The JSON here is a list, while the sentence that text() adds for other commands speaks of one
// JSON object; history therefore has no entry in jsonMembers() and explains its members itself. A
// restore from the history is recorded as a change too, which is why the row has --force and
// --no-verify but no --no-history.
QString historyHelp() {
    return QCoreApplication::translate(
               "CommandHelp",
               "Shows the changes this computer made to the card, oldest first, one a line: the change's "
               "number,\n"
               "its time, the presets it touched, what became of it (in effect, undone, redone, or cut off: "
               "begun\n"
               "and never finished, by a power cut, a kill or a card pulled out) and what it was. --json "
               "prints\n"
               "them as a JSON list of objects with id, time (ISO 8601, UTC), operation, words, presets, "
               "state,\n"
               "undoes and redoes (the change an undo undid, the undo a redo undid; 0 for none).\n"
               "\n"
               "--restore CHANGE puts every preset that change touched (or PRESET alone) back as it was "
               "before\n"
               "the change, byte for byte, as a change of its own that can itself be undone. A preset that "
               "the\n"
               "looper or another computer changed since the change is not written over: the command "
               "refuses,\n"
               "names it, and --force puts it back anyway. Every write is read back and compared; "
               "--no-verify\n"
               "skips that.\n"
               "\n"
               "The history lives in the user's data folder (~/.local/share/vorendal/history, or under\n"
               "$XDG_DATA_HOME), one per card, known by the card's size and slots-info block, so an image "
               "and the\n"
               "same card over USB share one. Only reads the card without --restore.") +
           "\n"
           "\n" +
           cardHelp();
}

// Example with changes 1, 2 and 3 in effect: undo takes back 3, a second undo takes back 2, and
// redo then brings 2 back, as that was the newest undo. A change cut off part-way comes before all
// of these and needs no --force, since the differences on the card are its own. --force is for
// presets that something else changed afterwards.
QString undoHelp() {
    return QCoreApplication::translate(
               "CommandHelp",
               "Takes back the newest change this computer made to the card that is in effect (not an undo "
               "or a\n"
               "redo: undo again to go further back, redo to take an undo back), byte for byte, from the "
               "card's\n"
               "history: every preset it touched is put back as it was before it. A change that was cut off\n"
               "part-way (a power cut, a kill, a card pulled out) is taken back first, without --force: the "
               "card\n"
               "holds what that change left. A command that writes after such a change says so first, with "
               "the\n"
               "'history --restore' command that puts its presets back. When the looper or another computer\n"
               "changed one of those presets since, the undo refuses and names it; --force puts it back "
               "anyway, as\n"
               "a change of its own that can be taken back too. --no-verify as for load.") +
           "\n"
           "\n" +
           cardHelp();
}

// Narrower than undo: any change to the card after the undo rules the redo out, and the row has no
// --force to override that.
QString redoHelp() {
    return QCoreApplication::translate(
               "CommandHelp", "Takes back the newest undo, when nothing has changed on the card since it: "
                              "the presets it put back\n"
                              "become again what the undone change made of them. --no-verify as for load.") +
           "\n"
           "\n" +
           cardHelp();
}

// Because the card is opened as a bare disk (see CardSession::openDiskForReading), a card with
// damaged blocks can still be reported on. A damaged card gives status 1, the same number as a
// command that was refused or failed, so a script tells the two apart by the output and not by the
// status.
QString checkHelp() {
    return QCoreApplication::translate("CommandHelp",
                                       "Checks the whole card, reading only (it opens the card with writing "
                                       "shut off): the superblock, the\n"
                                       "slots-info block and every slot header (checksums, addresses, "
                                       "sizes), that every loop marked\n"
                                       "recorded lies inside its layer and that layers do not overlap, and "
                                       "reads every recorded loop end\n"
                                       "to end. Then it reports the card and every preset: fine, or what is "
                                       "wrong in plain words, and how\n"
                                       "many bytes it read in how long. Where the card's history on this "
                                       "computer holds an earlier state of\n"
                                       "a damaged preset, the report names the command that puts it back; a "
                                       "change the history shows as\n"
                                       "cut off part-way is reported with what to do about it. A card "
                                       "without a history here is checked\n"
                                       "all the same (the check never makes one).\n"
                                       "\n"
                                       "Exit status 0 when everything is fine, 1 when anything is wrong.") +
           "\n"
           "\n" +
           cardHelp();
}

// Made of two translated parts with the example between them. The example itself is not passed to
// translate(), since its keys and values are TOML that the user copies as it stands; only its
// heading is translated. The limits for title and time signature repeat those in setHelp(), and
// the 3 % rule that of load. There is one difference: "auto" measures that miss a whole number are
// a problem that stops the setlist, whereas load goes on and leaves the measures alone.
QString applyHelp() {
    return withCard(
        QCoreApplication::translate(
            "CommandHelp",
            "Applies the setlist SETLIST, a TOML file, to the card: one [[preset]] table per preset to "
            "change;\n"
            "presets it does not name, and the keys a table leaves out, stay as they are. Keys:\n"
            "  number          the preset, 1 and up (required)\n"
            "  title           up to 16 bytes of UTF-8; \"\" leaves the preset unnamed (\"Preset N\")\n"
            "  measures        measures in loop 1: a whole number, or \"auto\": counted from the tempo of "
            "loop1\n"
            "  time_signature  \"4/4\", \"7/8\": 1 to 12 beats over 2, 4, 8 or 16\n"
            "  loop1, loop2    audio files (anything SoX reads), absolute or relative to the setlist's "
            "folder\n"
            "  loop1_volume, loop2_volume  0 to 1, as load's --volume (default 1)\n"
            "  erase           true: the preset's audio is erased first\n"
            "  multiplier      \"x2\": what the card's preset has; only checked, never written") +
            "\n\n" + QCoreApplication::translate("CommandHelp", "Example:") + "\n" +
            "  [[preset]]\n"
            "  number = 1\n"
            "  title = \"Verse\"\n"
            "  measures = \"auto\"\n"
            "  time_signature = \"4/4\"\n"
            "  loop1 = \"drums/verse.wav\"\n"
            "  loop2 = \"bass/verse.flac\"\n"
            "  loop2_volume = 0.8\n"
            "\n" +
            QCoreApplication::translate("CommandHelp",
                                        "The whole setlist is checked before the first write: "
                                        "every key known and in range, no preset\n"
                                        "named twice, every preset on the card with the "
                                        "multiplier the setlist states, every file there and\n"
                                        "converted by SoX, every loop within its capacity; "
                                        "\"auto\" measures must come within 3 % of a whole\n"
                                        "number. Each problem is one line naming the setlist's "
                                        "line, the preset and the key, and nothing is\n"
                                        "written. Then it prints what will change, and with "
                                        "--dry-run stops there (the card is only read).\n"
                                        "Otherwise it writes preset by preset, with progress "
                                        "overall and per file; a failure leaves every\n"
                                        "preset either as before or as the setlist says, and "
                                        "the message names which were written. The\n"
                                        "whole setlist is one change in the card's history. "
                                        "Every loop is read back after writing and\n"
                                        "compared, as load does; --no-verify skips that.") +
            "\n"
            "\n" +
            historyNote(),
        needsSox());
}

// The counterpart of applyHelp(): the folder's setlist.toml uses the keys described there. The
// multiplier is written out for apply to compare with the card, since apply checks it and does not
// set it. Presets are named from 1, so the Blank Canvas has no table in the setlist.
QString setlistHelp() {
    return withCard(QCoreApplication::translate("CommandHelp",
                                                "Makes the folder DIR (its parent must exist) and "
                                                "writes into it every recorded loop of the card as\n"
                                                "a 24-bit 44.1 kHz WAV file (preset-NN-loop-L.wav, "
                                                "saved as the save command does) and setlist.toml,\n"
                                                "a setlist (see apply) naming every preset from 1 with "
                                                "its title, measures, time signature, loop\n"
                                                "files and multiplier. Applied to a freshly formatted "
                                                "card of the same size, it gives back the same\n"
                                                "titles, measures, time signatures and loop samples (a "
                                                "loop louder than 24 bits comes back scaled,\n"
                                                "as save leaves it)."),
                    readsOnly());
}

// Ends with the "Commands:" heading and its line break, because toolHelp() puts the first command
// row straight after it.
QString toolIntro() {
    return QCoreApplication::translate("CommandHelp",
                                       "Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]") +
           "\n\n" +
           QCoreApplication::translate("CommandHelp",
                                       "Works on a Vorendal looper card from a terminal: a card image file "
                                       "or the disk of a connected\n"
                                       "looper, through the same code as the Vorendal window.") +
           "\n\n" + QCoreApplication::translate("CommandHelp", "Commands:") + "\n";
}

// Follows the list of commands.
QString toolNotes() {
    // These paragraphs state rules about the whole table, so a new command has to be held against
    // them: whether it belongs to the list of commands that only read, whether it keeps a history,
    // and that it has --json, as each row now does. The text starts with a line break to leave a
    // blank line after the command rows, and ends with one to which toolHelp() adds the blank line
    // before the exit statuses.
    return "\n" + cardHelp() + "\n" +
           QCoreApplication::translate(
               "CommandHelp",
               "Presets are numbered from 1; preset 0 is the Blank Canvas. Loops are 1 and 2.") +
           "\n\n" +
           QCoreApplication::translate(
               "CommandHelp", "info, save, backup, export, setlist, check, history (without --restore) and "
                              "list only read the\n"
                              "card: they open it with writing shut off, so they never\n"
                              "change it. The commands that write open the card as the window does, which "
                              "also rewrites the header\n"
                              "of every unnamed preset as it is; they refuse a preset that does not exist, a "
                              "missing file or a value\n"
                              "out of range before that, and restore checks the whole backup before that.") +
           "\n\n" +
           QCoreApplication::translate("CommandHelp", "A command that writes holds the card while it runs, "
                                                      "as the window does while it is open: while\n"
                                                      "another program has the card, a command that writes "
                                                      "refuses and names it; reading still works. A\n"
                                                      "preset that something else changed on the card since "
                                                      "the command read it is not written over.") +
           "\n\n" +
           QCoreApplication::translate("CommandHelp",
                                       "Every command that writes keeps what it replaces in the card's "
                                       "history on this computer first\n"
                                       "(unless --no-history is given), so that 'vorendal-card undo CARD' "
                                       "takes the change back byte for\n"
                                       "byte and 'vorendal-card history CARD' lists the changes.") +
           "\n\n" +
           QCoreApplication::translate(
               "CommandHelp",
               "Options:\n"
               "  -v, --verbose  print the card's diagnostic lines on standard error\n"
               "  -q, --quiet    print no progress and no closing line of a command that did something (what "
               "a\n"
               "                 command shows, such as info, stays, and so does JSON output); errors and "
               "notes\n"
               "                 still go to standard error\n"
               "  -h, --help     show this help; 'vorendal-card COMMAND --help' shows a command's help\n"
               "  --version      show the version, the resource folder and the SoX program in use") +
           "\n\n" +
           QCoreApplication::translate("CommandHelp", "Every command takes --json: what it shows or did as "
                                                      "one JSON document on standard output, with\n"
                                                      "numbers as numbers (see each command's help for its "
                                                      "members). A command that is refused or fails\n"
                                                      "prints nothing there: its line goes to standard error "
                                                      "and its exit status is as without --json.") +
           "\n\n" +
           QCoreApplication::translate("CommandHelp", "A long operation draws a progress bar on standard "
                                                      "error when that is a terminal, never into a\n"
                                                      "pipe or a file, and not with --quiet.") +
           "\n\n" +
           QCoreApplication::translate("CommandHelp",
                                       "Environment:\n"
                                       "  NO_COLOR  set to anything: nothing is sent to the terminal but "
                                       "text (the progress bar clears its\n"
                                       "            line with blanks). vorendal-card prints no colour.") +
           "\n";
}

} // namespace

// The rows are in the order in which toolHelp() prints them. A row holds the name, the arguments,
// the options with the name of their value ("" for a plain switch), the summary for the command
// list and the full help. An optional argument carries its brackets here, as "[TOCARD]" does,
// while synopsis() puts the brackets round options.
const std::vector<CommandHelp>& commandHelp() {
    // Built at the first call and not changed afterwards. The translate() calls run at that
    // moment, so a language installed later does not reach these texts. The invocation with
    // --compress-history that CardTool.h calls hidden has no row, which keeps it out of the
    // command list.
    static const std::vector<CommandHelp> table = {
        {"list",
         {},
         {{"--json", ""}},
         QCoreApplication::translate("CommandHelp", "list the looper disks connected to this computer"),
         listHelp()},
        {"format",
         {"IMAGE"},
         {{"--size", "SIZE"}, {"--presets", "N"}, {"--version-num", "V"}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "make a new card image file"),
         formatHelp()},
        {"info",
         {"CARD"},
         {{"--json", ""}},
         QCoreApplication::translate("CommandHelp", "show the looper's settings and every preset"),
         infoHelp()},
        {"load",
         {"CARD", "PRESET", "LOOP", "FILE"},
         {{"--volume", "V"},
          {"--measures", "auto|N"},
          {"--no-verify", ""},
          {"--no-history", ""},
          {"--history-limit", "SIZE"},
          {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "load an audio file into a loop"),
         loadHelp()},
        {"save",
         {"CARD", "PRESET", "LOOP", "OUT.wav"},
         {{"--json", ""}},
         QCoreApplication::translate("CommandHelp", "save a loop as a WAV file"),
         saveHelp()},
        {"erase",
         {"CARD", "PRESET"},
         {{"--yes", ""}, {"--no-history", ""}, {"--history-limit", "SIZE"}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "erase the audio of a preset"),
         eraseHelp()},
        {"set",
         {"CARD", "PRESET"},
         {{"--title", "T"},
          {"--measures", "N"},
          {"--beats", "N"},
          {"--denominator", "D"},
          {"--no-history", ""},
          {"--history-limit", "SIZE"},
          {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "set a preset's title, measures and time signature"),
         setHelp()},
        {"backup",
         {"CARD", "DIR"},
         {{"--json", ""}},
         QCoreApplication::translate("CommandHelp", "copy a card's presets and loops into a new folder"),
         backupHelp()},
        {"restore",
         {"CARD", "DIR"},
         {{"--yes", ""},
          {"--no-verify", ""},
          {"--no-history", ""},
          {"--history-limit", "SIZE"},
          {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "put a backup back onto a card"),
         restoreHelp()},
        {"copy",
         {"CARD", "FROM", "[TOCARD]", "TO"},
         {{"--no-verify", ""}, {"--no-history", ""}, {"--history-limit", "SIZE"}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp",
                                     "copy a preset onto another preset, of the same card or another"),
         copyHelp()},
        {"move",
         {"CARD", "FROM", "TO"},
         {{"--no-verify", ""}, {"--no-history", ""}, {"--history-limit", "SIZE"}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "move a preset onto another preset of the card"),
         moveHelp()},
        {"swap",
         {"CARD", "A", "B"},
         {{"--no-verify", ""}, {"--no-history", ""}, {"--history-limit", "SIZE"}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "swap two presets of a card"),
         swapHelp()},
        {"export",
         {"CARD", "PRESET", "FILE"},
         {{"--json", ""}},
         QCoreApplication::translate("CommandHelp", "write a preset to a preset file"),
         exportHelp()},
        {"import",
         {"CARD", "PRESET", "FILE"},
         {{"--no-verify", ""}, {"--no-history", ""}, {"--history-limit", "SIZE"}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "write a preset file onto a preset"),
         importHelp()},
        {"apply",
         {"CARD", "SETLIST"},
         {{"--dry-run", ""},
          {"--no-verify", ""},
          {"--no-history", ""},
          {"--history-limit", "SIZE"},
          {"--json", ""}},
         QCoreApplication::translate("CommandHelp",
                                     "apply a setlist: fill presets from a TOML file in one go"),
         applyHelp()},
        {"setlist",
         {"CARD", "DIR"},
         {{"--json", ""}},
         QCoreApplication::translate("CommandHelp",
                                     "write a card's presets and loops out as a setlist folder"),
         setlistHelp()},
        {"history",
         {"CARD", "[PRESET]"},
         {{"--json", ""}, {"--restore", "CHANGE"}, {"--force", ""}, {"--no-verify", ""}},
         QCoreApplication::translate("CommandHelp",
                                     "show the changes made to a card, or put presets back as before one"),
         historyHelp()},
        {"undo",
         {"CARD"},
         {{"--force", ""}, {"--no-verify", ""}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "take back the newest change to a card"),
         undoHelp()},
        {"redo",
         {"CARD"},
         {{"--no-verify", ""}, {"--json", ""}},
         QCoreApplication::translate("CommandHelp", "take back the newest undo"),
         redoHelp()},
        {"check",
         {"CARD"},
         {{"--json", ""}},
         QCoreApplication::translate("CommandHelp", "check every block, preset and loop of a card"),
         checkHelp()},
    };
    // A reference to the static table, so the pointers that findCommandHelp() takes into it stay
    // good until the program ends.
    return table;
}

namespace {

// What --json prints, for the commands whose help does not say it already.
const QString& jsonMembers(const QString& command) {
    // QT_TRANSLATE_NOOP marks a text for the translation tools and leaves it in its source
    // language; text() does the translating. The values must therefore stay exactly the source
    // texts, since they are the keys of that lookup. info and history are missing on purpose of
    // the rule above: their helps list the members. A new command that is in neither place would
    // get no word on what its JSON holds.
    static const QMap<QString, QString> members = {
        {"list",
         QT_TRANSLATE_NOOP(
             "CommandHelp",
             "loopers, a list of objects with device, size (bytes) and looper_name; permission_denied, "
             "the devices that could not be opened")},
        {"format", QT_TRANSLATE_NOOP("CommandHelp", "image, presets, slots and slot_size_mb")},
        {"load",
         QT_TRANSLATE_NOOP(
             "CommandHelp",
             "card, preset, title, loop, file, seconds (how long the loop plays), measures (the preset's "
             "measures now), measures_set (whether --measures set them) and tempo_bpm (the tempo --measures "
             "auto found; null otherwise)")},
        {"save", QT_TRANSLATE_NOOP("CommandHelp", "card, preset, title, loop, file and seconds")},
        {"erase", QT_TRANSLATE_NOOP("CommandHelp", "card, preset and title")},
        {"set", QT_TRANSLATE_NOOP("CommandHelp", "card, preset, title, measures, beats and denominator")},
        {"backup", QT_TRANSLATE_NOOP("CommandHelp", "card, folder, presets and loops (how many were saved)")},
        {"restore",
         QT_TRANSLATE_NOOP("CommandHelp",
                           "card, folder, changes (the lines of what it changes) and presets_restored")},
        {"copy",
         QT_TRANSLATE_NOOP("CommandHelp",
                           "card, from, title, to_card, to and replaced (what TO held; null when it held no\n"
                           "audio)")},
        {"move", QT_TRANSLATE_NOOP("CommandHelp", "card, from, title, to and replaced")},
        {"swap", QT_TRANSLATE_NOOP("CommandHelp", "card, a, a_title, b and b_title")},
        {"export", QT_TRANSLATE_NOOP("CommandHelp", "card, preset, title and file")},
        {"import", QT_TRANSLATE_NOOP("CommandHelp", "card, preset, title, file and replaced")},
        {"apply", QT_TRANSLATE_NOOP("CommandHelp",
                                    "card, setlist, dry_run, changes (the lines of what it changes) and\n"
                                    "presets_written")},
        {"setlist", QT_TRANSLATE_NOOP("CommandHelp", "card, folder, setlist_file, presets and loops")},
        {"undo", QT_TRANSLATE_NOOP(
                     "CommandHelp",
                     "card, change (its number), words (what it was) and cut_off (whether it was cut off\n"
                     "part-way)")},
        {"redo", QT_TRANSLATE_NOOP("CommandHelp", "card, change (the change made again) and words")},
        {"check",
         QT_TRANSLATE_NOOP(
             "CommandHelp",
             "card, fine, card_problems, presets (a list of objects with number, title, fine, problems "
             "and put_back: the command that puts the preset back, or null), cut_off (null when no "
             "change was cut off), bytes_read and seconds; the exit status is as without --json")},
    };
    // Static because the function returns a reference: a temporary empty string would be gone by
    // the time the caller looked at it.
    static const QString none;
    const auto found = members.find(command);
    // A command without an entry gives the empty string, which text() takes as the sign to leave
    // the JSON sentence out. An unknown name gives the same.
    return found == members.end() ? none : *found;
}

// Text broken into lines of at most 100 characters, at blanks, as the help's lines are.
QString wrapped(const QString& text) {
    // Starts with one empty line so that last() is valid from the first word on.
    QStringList lines{QString()};
    for (const QString& word : text.split(' ')) {
        // The 1 is the blank that would join the word to the line. A line of 95 characters takes a
        // word of 4 (95 + 1 + 4 = 100) but not one of 5, which starts a new line. An empty line
        // takes any word, so a word longer than 100 characters stands alone, uncut, and no empty
        // line is left before it.
        if (!lines.last().isEmpty() && lines.last().size() + 1 + word.size() > 100) lines << QString();
        // The blank goes between words and not at the start of a line, so the limit above counts
        // exactly what is printed.
        lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines.join('\n');
}

} // namespace

// Finds a command by its exact name, upper and lower case distinguished, and with no
// abbreviations: "undo" is found, "Undo" and "und" are not. A plain walk through the table is
// enough for so few rows.
const CommandHelp* findCommandHelp(const QString& name) {
    for (const CommandHelp& c : commandHelp())
        if (c.name == name) return &c;
    // Null means there is no such command, so the caller has to test the result before using it.
    return nullptr;
}

// Makes the usage line from the row, for example "vorendal-card copy CARD FROM [TOCARD] TO
// [--no-verify] [--no-history] [--history-limit SIZE] [--json]". Nothing in it is translated,
// because names and options are typed as they stand.
QString CommandHelp::synopsis() const {
    QString s = "vorendal-card " + name;
    // Arguments are printed in the order of the row, which is the order the user has to type them
    // in, and with whatever brackets they have there.
    for (const QString& p : positionals)
        s += " " + p;
    // An option without a value name is a switch and prints as "[--json]"; one with a value prints
    // as "[--size SIZE]". All options get brackets, so one that a command cannot do without in
    // some case, such as erase's --yes without a terminal, has to be explained in its help.
    for (const Option& o : options)
        s += " [" + o.name + (o.valueName.isEmpty() ? "" : " " + o.valueName) + "]";
    return s;
}

// Joins usage line, help and, where there is an entry for the command, the wrapped sentence on its
// JSON. The helps end without a line break, so both ways out add the final one here.
QString CommandHelp::text() const {
    const QString& json = jsonMembers(name);
    // arg() is applied to this short text alone and the help is appended afterwards. A percent
    // sign in a help, such as load's "3 %", is thus never read as a place marker.
    const QString usage = QCoreApplication::translate("CommandHelp", "Usage: %1").arg(synopsis());
    if (json.isEmpty()) return usage + "\n\n" + help + "\n";
    // The member list is translated first and then put into the translated sentence, and wrapping
    // comes last, since the length of the lines depends on the language. The bytes from toUtf8()
    // live until the end of the whole expression, which is long enough for translate() to read
    // them.
    return usage + "\n\n" + help + "\n\n" +
           wrapped(
               QCoreApplication::translate("CommandHelp", "--json prints the result as one JSON object: %1.")
                   .arg(QCoreApplication::translate("CommandHelp", json.toUtf8().constData()))) +
           "\n";
}

// Puts the general help together in the order intro, command rows, notes, exit statuses. The
// commands and statuses come from commandHelp() and exitStatuses(), so a new one shows up here
// without a change to this function.
QString toolHelp() {
    QString s = toolIntro();
    // Names are filled up to 9 characters, two more than the longest now (restore, setlist,
    // history), so the summaries line up. leftJustified() does not shorten a longer name; one of 9
    // characters or more would touch its summary and needs a wider column.
    for (const CommandHelp& c : commandHelp())
        s += "  " + c.name.leftJustified(9) + c.summary + "\n";
    s += toolNotes() + "\n" + QCoreApplication::translate("CommandHelp", "Exit status:") + "\n";
    // The column of 7 leaves two blanks after "128+N". With the two blanks in front, the meanings
    // start at column 9, and that is the number of blanks put after each line break inside a
    // meaning; the two numbers have to change together. The meanings are looked up under
    // "CardDispatch" and not "CommandHelp", and translate() gives back the source text when it
    // finds no translation there.
    for (const ExitStatus& e : exitStatuses())
        s += "  " + e.status.leftJustified(7) +
             QCoreApplication::translate("CardDispatch", e.meaning.toUtf8().constData())
                 .replace("\n", "\n" + QString(9, ' ')) +
             "\n";
    return s;
}

} // namespace cardtool
