<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BackupFlow</name>
    <message>
        <source>Back Up Card</source>
        <translation>Karte sichern</translation>
    </message>
    <message>
        <source>%1 backup %2</source>
        <translation>%1 Sicherung %2</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Fehler bei der Sicherung</translation>
    </message>
    <message>
        <source>Backing Up Card...</source>
        <translation>Karte wird gesichert...</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops into %3</source>
        <translation>%1 Presets und %2 Loops in %3 gesichert</translation>
    </message>
    <message>
        <source>Backup cancelled; no folder was left behind</source>
        <translation>Sicherung abgebrochen; kein Ordner ist zurückgeblieben</translation>
    </message>
    <message>
        <source>Restore Card</source>
        <translation>Karte wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Error</source>
        <translation>Fehler bei der Wiederherstellung</translation>
    </message>
    <message>
        <source>a looper</source>
        <translation>einem Looper</translation>
    </message>
    <message>
        <source>%1 already holds the backup of %2 in %3; nothing to change.</source>
        <translation>%1 enthält die Sicherung von %2 aus %3 bereits; nichts zu ändern.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 from %2 onto %3?

These presets change:
%4</source>
        <translation>Die Sicherung von %1 aus %2 auf %3 wiederherstellen?

Diese Presets ändern sich:
%4</translation>
    </message>
    <message>
        <source>Restored 1 preset from %1</source>
        <translation>1 Preset aus %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2</source>
        <translation>%1 Presets aus %2 wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
    <message>
        <source>Check Card...</source>
        <translation>Karte prüfen...</translation>
    </message>
    <message>
        <source>Read every block, preset and loop of the card and say what is wrong, writing nothing</source>
        <translation>Jeden Block, jedes Preset und jeden Loop der Karte lesen und melden, was fehlerhaft ist, ohne etwas zu schreiben</translation>
    </message>
    <message>
        <source>Card Check</source>
        <translation>Kartenprüfung</translation>
    </message>
    <message>
        <source>Checking the card...</source>
        <translation>Karte wird geprüft...</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Karte prüfen</translation>
    </message>
    <message>
        <source>%1 MB of audio read in %2 s</source>
        <translation>%1 MB Audio in %2 s gelesen</translation>
    </message>
    <message>
        <source>%1 is fine: every preset and every recorded loop was checked (%2).</source>
        <translation>%1 ist in Ordnung: Jedes Preset und jeder aufgenommene Loop wurde geprüft (%2).</translation>
    </message>
    <message>
        <source>%1 has problems (%2):

%3</source>
        <translation>%1 hat Probleme (%2):

%3</translation>
    </message>
    <message>
        <source>

Edit &gt; Undo puts back the change that was cut off.</source>
        <translation>

Bearbeiten &gt; Rückgängig stellt die abgebrochene Änderung zurück.</translation>
    </message>
    <message>
        <source>

Edit &gt; History... puts a preset back: select the change, then Put Back As Before.</source>
        <translation>

Bearbeiten &gt; Verlauf... stellt ein Preset zurück: die Änderung wählen, dann Wie vorher zurückstellen.</translation>
    </message>
    <message>
        <source>Card check: fine</source>
        <translation>Kartenprüfung: in Ordnung</translation>
    </message>
    <message>
        <source>Card check: problems found</source>
        <translation>Kartenprüfung: Probleme gefunden</translation>
    </message>
</context>
<context>
    <name>HistoryFlow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Verlauf führen</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Auf diesem Computer aufbewahren, was jede Änderung ersetzt, damit sie rückgängig gemacht werden kann</translation>
    </message>
    <message>
        <source>History Size Limit...</source>
        <translation>Größe des Verlaufs begrenzen...</translation>
    </message>
    <message>
        <source>The card&apos;s history is off: changes from now on cannot be undone</source>
        <translation>Der Verlauf der Karte ist aus: Änderungen ab jetzt lassen sich nicht rückgängig machen</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Größe des Verlaufs</translation>
    </message>
    <message>
        <source>The most this computer keeps of the card&apos;s history, in MB.
0 keeps the default: 4 GiB, or a tenth of the free space, whichever is less (%1 MB here now).</source>
        <translation>Wie viel dieser Computer höchstens vom Verlauf der Karte aufbewahrt, in MB.
0 behält die Voreinstellung: 4 GiB oder ein Zehntel des freien Speichers, je nachdem, was kleiner ist (hier derzeit %1 MB).</translation>
    </message>
    <message>
        <source>Card History</source>
        <translation>Verlauf der Karte</translation>
    </message>
    <message>
        <source>Card History Unavailable</source>
        <translation>Verlauf der Karte nicht verfügbar</translation>
    </message>
    <message>
        <source>This computer&apos;s history of %1 cannot be opened: %2

Every change to the card is refused until the history can be used, so that nothing is written that could not be undone. To change the card without a history, switch it off: Edit &gt; Keep History.</source>
        <translation>Der Verlauf von %1 auf diesem Computer lässt sich nicht öffnen: %2

Jede Änderung an der Karte wird abgelehnt, bis der Verlauf nutzbar ist, damit nichts geschrieben wird, das sich nicht rückgängig machen ließe. Um die Karte ohne Verlauf zu ändern, schalten Sie ihn aus: Bearbeiten &gt; Verlauf führen.</translation>
    </message>
    <message>
        <source>Change Cut Off</source>
        <translation>Änderung abgebrochen</translation>
    </message>
    <message>
        <source>The last change made to %1 from this computer, &quot;%2&quot;, was cut off part-way (the card was pulled out, or the program or the computer stopped).

Put its presets back as they were before it?</source>
        <translation>Die letzte Änderung an %1 von diesem Computer, „%2“, wurde mittendrin abgebrochen (die Karte wurde gezogen, oder das Programm oder der Computer wurde beendet).

Ihre Presets so zurückstellen, wie sie davor waren?</translation>
    </message>
    <message>
        <source>Undo &quot;%1&quot;</source>
        <translation>„%1“ rückgängig machen</translation>
    </message>
    <message>
        <source>Redo &quot;%1&quot;</source>
        <translation>„%1“ wiederholen</translation>
    </message>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>die Einstellungen des Loopers</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 „%2“</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot;: the looper or another computer wrote to it, and nothing was written.

Restore Anyway puts it back as it was before that change, over what the card holds now. What it replaces is kept in the history too, so this can be undone as well.</source>
        <translation>%1 hat sich auf der Karte seit „%2“ geändert: Der Looper oder ein anderer Computer hat darauf geschrieben, und es wurde nichts geschrieben.

Trotzdem wiederherstellen stellt den Stand vor dieser Änderung wieder her, über das, was jetzt auf der Karte ist. Was dabei ersetzt wird, bleibt ebenfalls im Verlauf, sodass auch dies rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>Restore Anyway</source>
        <translation>Trotzdem wiederherstellen</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Wird wiederholt...</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Wie vorher zurückstellen</translation>
    </message>
    <message>
        <source>Putting Back Presets...</source>
        <translation>Presets werden zurückgestellt...</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Card History</source>
        <translation>Verlauf der Karte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Wie vorher zurückstellen</translation>
    </message>
    <message>
        <source>Put every preset the selected change touched back as it was before that change</source>
        <translation>Jedes Preset, das die gewählte Änderung betraf, auf den Stand vor dieser Änderung zurückstellen</translation>
    </message>
    <message>
        <source>This computer has made no change to the card yet.</source>
        <translation>Dieser Computer hat die Karte noch nicht geändert.</translation>
    </message>
    <message>
        <source>in effect</source>
        <translation>wirksam</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>wiederholt</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>LApplication</name>
    <message>
        <source>Operation Failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>LController</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>LMainWindow</name>
    <message>
        <source>FW Version: %1</source>
        <translation>FW-Version: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorhören</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Back Up Card...</source>
        <translation>Karte sichern...</translation>
    </message>
    <message>
        <source>Restore Card...</source>
        <translation>Karte wiederherstellen...</translation>
    </message>
    <message>
        <source>Verify After Writing</source>
        <translation>Nach dem Schreiben prüfen</translation>
    </message>
    <message>
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Jeden Loop nach dem Schreiben von der Karte zurücklesen und mit dem Geschriebenen vergleichen</translation>
    </message>
    <message>
        <source>Apply Setlist...</source>
        <translation>Setlist anwenden...</translation>
    </message>
    <message>
        <source>Export Setlist...</source>
        <translation>Setlist exportieren...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About Vorendal</source>
        <translation>Über Vorendal</translation>
    </message>
    <message>
        <source>Vorendal %1

Manages the presets and loops of a Vorendal looper pedal&apos;s card.

Fonts: Orbitron (installed as Aero) and Source Code Pro, each under the SIL Open Font License 1.1; their licence files are installed beside them.

Libraries: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (public domain), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) converts audio as a program of its own.</source>
        <translation>Vorendal %1

Verwaltet die Presets und Loops auf der Karte eines Vorendal-Looper-Pedals.

Schriften: Orbitron (installiert als Aero) und Source Code Pro, beide unter der SIL Open Font License 1.1; ihre Lizenzdateien sind daneben installiert.

Bibliotheken: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (gemeinfrei), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) wandelt Audio als eigenständiges Programm um.</translation>
    </message>
    <message>
        <source>Error Codes:</source>
        <translation>Fehlercodes:</translation>
    </message>
    <message>
        <source>The last recorded Error Code was %1.

The current Mirror Shuffle is %2.</source>
        <translation>Der zuletzt aufgezeichnete Error Code war %1.

Der aktuelle Mirror Shuffle ist %2.</translation>
    </message>
</context>
<context>
    <name>LPresetAudioWidget</name>
    <message>
        <source>Load Loop {} Audio</source>
        <translation>Audio in Loop {} laden</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Fehler beim Laden des Audios</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Fehler beim Speichern des Audios</translation>
    </message>
    <message>
        <source>Save Loop {} Audio</source>
        <translation>Audio von Loop {} speichern</translation>
    </message>
    <message>
        <source>Drop Loop {} Here</source>
        <translation>Loop {} hier ablegen</translation>
    </message>
    <message>
        <source>Drag Me For Loop {}</source>
        <translation>Ziehen für Loop {}</translation>
    </message>
    <message>
        <source>Loop 2 needs loop 1 first: load loop 1 of this preset</source>
        <translation>Loop 2 braucht zuerst Loop 1: Laden Sie Loop 1 dieses Presets</translation>
    </message>
    <message>
        <source>Loop 1 holds no audio yet</source>
        <translation>Loop 1 enthält noch kein Audio</translation>
    </message>
    <message>
        <source>Loop 2 holds no audio yet</source>
        <translation>Loop 2 enthält noch kein Audio</translation>
    </message>
</context>
<context>
    <name>LProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LibraryPane</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>This file cannot be read as audio.</source>
        <translation>Diese Datei lässt sich nicht als Audio lesen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Loop Library</source>
        <translation>Loop-Bibliothek</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Nach Name filtern</translation>
    </message>
    <message>
        <source>Loop Library Folder</source>
        <translation>Ordner der Loop-Bibliothek</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Reading %1... %2 files so far</source>
        <translation>%1 wird gelesen... bisher %2 Dateien</translation>
    </message>
    <message>
        <source>No audio files in %1</source>
        <translation>Keine Audiodateien in %1</translation>
    </message>
    <message>
        <source>1 audio file</source>
        <translation>1 Audiodatei</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 Audiodateien</translation>
    </message>
    <message>
        <source>%1 of %2 audio files</source>
        <translation>%1 von %2 Audiodateien</translation>
    </message>
    <message>
        <source>The folder %1 is not there; the loop was not saved.</source>
        <translation>Der Ordner %1 ist nicht vorhanden; der Loop wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 Loop %2</translation>
    </message>
    <message>
        <source>Saved %1 loop %2 as %3</source>
        <translation>%1 Loop %2 als %3 gespeichert</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 lässt sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>LoopOverviewWidget</name>
    <message>
        <source>LOOP %1</source>
        <translation>LOOP %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>LooperMain</name>
    <message>
        <source>Usage: vorendal [--card PATH]

The Vorendal window: shows the presets on the card of the connected Vorendal looper pedal, loads
audio files into their loops, saves loops as WAV files, erases presets and sets their measures and
MIDI time signature. Every change is written to the card at once.

Options:
  --card PATH   work on PATH instead of the connected looper: a card image file or a device name
                (sdb, /dev/sdb); also --card=PATH
  -h, --help    show this help and exit

Without --card the one connected looper is used; when there is none, or more than one, the window
says so and ends. vorendal-card works on the card from a terminal.
</source>
        <translation>Aufruf: vorendal [--card PFAD]

Das Vorendal-Fenster: zeigt die Presets auf der Karte des angeschlossenen Vorendal-Looper-Pedals, lädt
Audiodateien in ihre Loops, speichert Loops als WAV-Dateien, löscht Presets und stellt ihre Takte und
MIDI-Taktart ein. Jede Änderung wird sofort auf die Karte geschrieben.

Optionen:
  --card PFAD   mit PFAD statt dem angeschlossenen Looper arbeiten: eine Kartenabbilddatei oder ein
                Gerätename (sdb, /dev/sdb); auch --card=PFAD
  -h, --help    diese Hilfe zeigen und beenden

Ohne --card wird der eine angeschlossene Looper verwendet; ist keiner oder mehr als einer angeschlossen,
sagt das Fenster es und endet. vorendal-card bearbeitet die Karte im Terminal.
</translation>
    </message>
    <message>
        <source>The connected looper&apos;s card</source>
        <translation>Die Karte des angeschlossenen Loopers</translation>
    </message>
    <message>
        <source>Looper Card Cannot Be Used</source>
        <translation>Looper-Karte nicht verwendbar</translation>
    </message>
    <message>
        <source>%1 cannot be used.

%2</source>
        <translation>%1 kann nicht verwendet werden.

%2</translation>
    </message>
    <message>
        <source>No Temporary Folder</source>
        <translation>Kein temporärer Ordner</translation>
    </message>
    <message>
        <source>The application could not create its temporary folder in %1: %2</source>
        <translation>Die Anwendung konnte ihren temporären Ordner in %1 nicht anlegen: %2</translation>
    </message>
</context>
<context>
    <name>MeasureMidi</name>
    <message>
        <source>Measures Loop 1:</source>
        <translation>Takte Loop 1:</translation>
    </message>
    <message>
        <source>MIDI Time Signature:</source>
        <translation>MIDI-Taktart:</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problem beim Speichern der Einstellungen</translation>
    </message>
</context>
<context>
    <name>OverviewThumbnail</name>
    <message>
        <source>reading card…</source>
        <translation>Karte wird gelesen…</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Loop %1 holds no audio.</source>
        <translation>Loop %1 enthält kein Audio.</translation>
    </message>
    <message>
        <source>Stop Loop %1</source>
        <translation>Loop %1 stoppen</translation>
    </message>
    <message>
        <source>Play Loop %1</source>
        <translation>Loop %1 abspielen</translation>
    </message>
    <message>
        <source>Stop loop %1</source>
        <translation>Loop %1 stoppen</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>Loop %1 von der Karte abspielen</translation>
    </message>
</context>
<context>
    <name>PresetArrangeFlow</name>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 „%2“</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Fehler beim Exportieren</translation>
    </message>
    <message>
        <source>Exporting Preset...</source>
        <translation>Preset wird exportiert...</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Preset importieren</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Fehler beim Importieren</translation>
    </message>
    <message>
        <source>Importing Preset...</source>
        <translation>Preset wird importiert...</translation>
    </message>
    <message>
        <source>Import %1 onto preset %2?

This replaces %3.</source>
        <translation>%1 auf Preset %2 importieren?

Das ersetzt %3.</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2</source>
        <translation>%1 auf Preset %2 importiert</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>Hierher verschieben</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>Hierher kopieren</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Swap Presets</source>
        <translation>Presets tauschen</translation>
    </message>
    <message>
        <source>Swap %1 and %2?</source>
        <translation>%1 und %2 tauschen?</translation>
    </message>
    <message>
        <source>Swapping Presets...</source>
        <translation>Presets werden getauscht...</translation>
    </message>
    <message>
        <source>Move Preset</source>
        <translation>Preset verschieben</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Preset kopieren</translation>
    </message>
    <message>
        <source>Move %1 onto preset %2?

This replaces %3.</source>
        <translation>%1 auf Preset %2 verschieben?

Das ersetzt %3.</translation>
    </message>
    <message>
        <source>Copy %1 onto preset %2?

This replaces %3.</source>
        <translation>%1 auf Preset %2 kopieren?

Das ersetzt %3.</translation>
    </message>
    <message>
        <source>
The audio of preset %1 is erased afterwards.</source>
        <translation>
Das Audio von Preset %1 wird danach gelöscht.</translation>
    </message>
    <message>
        <source>Moving Preset...</source>
        <translation>Preset wird verschoben...</translation>
    </message>
    <message>
        <source>Copying Preset...</source>
        <translation>Preset wird kopiert...</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 erledigt</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <source>Erase Audio %1</source>
        <translation>Audio %1 löschen</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problem beim Speichern der Einstellungen</translation>
    </message>
    <message>
        <source>Rename Preset...</source>
        <translation>Preset umbenennen...</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>Preset exportieren...</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>Preset importieren...</translation>
    </message>
    <message>
        <source>Erase %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings the audio back.
ERASE %1?</source>
        <translation>Bearbeiten &gt; Rückgängig holt das Audio zurück.
%1 LÖSCHEN?</translation>
    </message>
    <message>
        <source>THIS CANNOT BE UNDONE!
ERASE %1?</source>
        <translation>DAS LÄSST SICH NICHT RÜCKGÄNGIG MACHEN!
%1 LÖSCHEN?</translation>
    </message>
    <message>
        <source>Erase Error</source>
        <translation>Fehler beim Löschen</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>sie ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>it could not be written to</source>
        <translation>sie ließ sich nicht beschreiben</translation>
    </message>
    <message>
        <source>it ran out of data</source>
        <translation>ihr gingen die Daten aus</translation>
    </message>
    <message>
        <source>the sound system is not running</source>
        <translation>das Soundsystem läuft nicht</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Preview is not available: this computer has no audio output.</source>
        <translation>Vorhören nicht möglich: Dieser Computer hat keinen Audioausgang.</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; does not play 44.1 kHz stereo.</source>
        <translation>Vorhören nicht möglich: Der Audioausgang „%1“ spielt kein 44,1 kHz Stereo.</translation>
    </message>
    <message>
        <source>Loop %1 of preset %2 could not be read from the card: %3</source>
        <translation>Loop %1 von Preset %2 ließ sich nicht von der Karte lesen: %3</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>Vorhören nicht möglich: Der Audioausgang „%1“ ist ausgefallen, %2.</translation>
    </message>
    <message>
        <source>The preview stopped: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>Das Vorhören wurde beendet: Der Audioausgang „%1“ ist ausgefallen, %2.</translation>
    </message>
    <message>
        <source>%1 cannot be played: SoX, the audio converter, was not found.</source>
        <translation>%1 lässt sich nicht abspielen: SoX, der Audiokonverter, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 lässt sich nicht abspielen: %2</translation>
    </message>
    <message>
        <source>SoX could not read it.</source>
        <translation>SoX konnte sie nicht lesen.</translation>
    </message>
</context>
<context>
    <name>SetlistFlow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (cannot be loaded)</source>
        <translation>%1 (nicht ladbar)</translation>
    </message>
    <message>
        <source>erased</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>Apply Setlist</source>
        <translation>Setlist anwenden</translation>
    </message>
    <message>
        <source>%1 cannot be applied to %2; nothing was written:</source>
        <translation>%1 lässt sich nicht auf %2 anwenden; es wurde nichts geschrieben:</translation>
    </message>
    <message>
        <source>Apply %1 to %2? These presets change:</source>
        <translation>%1 auf %2 anwenden? Diese Presets ändern sich:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Loop 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Loop 2</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Passt</translation>
    </message>
    <message>
        <source> (%1 BPM)</source>
        <translation> (%1 BPM)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>fits</source>
        <translation>passt</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>zu lang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Setlists (*.toml);;All files (*)</source>
        <translation>Setlists (*.toml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Setlist Error</source>
        <translation>Fehler in der Setlist</translation>
    </message>
    <message>
        <source>Applied %1 to %2 presets</source>
        <translation>%1 auf %2 Presets angewendet</translation>
    </message>
    <message>
        <source>Export Setlist</source>
        <translation>Setlist exportieren</translation>
    </message>
    <message>
        <source>%1 setlist %2</source>
        <translation>%1 Setlist %2</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Fehler beim Exportieren</translation>
    </message>
    <message>
        <source>Exported %1 presets and %2 loops into %3</source>
        <translation>%1 Presets und %2 Loops nach %3 exportiert</translation>
    </message>
</context>
<context>
    <name>TempoQuestion</name>
    <message>
        <source>Measures</source>
        <translation>Takte</translation>
    </message>
</context>
<context>
    <name>VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loop Loading Volume: %1</source>
        <translation>Lautstärke beim Laden: %1</translation>
    </message>
</context>
</TS>
