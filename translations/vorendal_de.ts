<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Preset %1: %2</source>
        <translation>Preset %1: %2</translation>
    </message>
    <message>
        <source>Load %1, loop %2</source>
        <translation>%1 laden, Loop %2</translation>
    </message>
    <message>
        <source>Save %1, loop %2</source>
        <translation>%1 speichern, Loop %2</translation>
    </message>
    <message>
        <source>Stop %1, loop %2</source>
        <translation>%1 stoppen, Loop %2</translation>
    </message>
    <message>
        <source>Play %1, loop %2</source>
        <translation>%1 abspielen, Loop %2</translation>
    </message>
    <message>
        <source>Erase audio of %1</source>
        <translation>Audio von %1 löschen</translation>
    </message>
    <message>
        <source>Measures of %1</source>
        <translation>Takte von %1</translation>
    </message>
    <message>
        <source>Beats per measure of %1</source>
        <translation>Schläge pro Takt von %1</translation>
    </message>
    <message>
        <source>Beat unit of %1</source>
        <translation>Schlageinheit von %1</translation>
    </message>
    <message>
        <source>Title of preset %1</source>
        <translation>Titel von Preset %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 loop %2: empty</source>
        <translation>%1 Loop %2: leer</translation>
    </message>
    <message>
        <source>%1 loop %2: %3</source>
        <translation>%1 Loop %2: %3</translation>
    </message>
    <message>
        <source>peak %1 dB</source>
        <translation>Spitze %1 dB</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>still</translation>
    </message>
    <message>
        <source>%1 loop %2: %3, %4</source>
        <translation>%1 Loop %2: %3, %4</translation>
    </message>
</context>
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
    <name>CardBackup</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1: %2 is missing; nothing was written</source>
        <translation>%1: %2 fehlt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3; nothing was written</source>
        <translation>%1: %2 lässt sich nicht lesen: %3; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 is not a 2-channel 44.1 kHz WAV file as backup writes them; nothing was written</source>
        <translation>%1: %2 ist keine 2-kanalige 44,1-kHz-WAV-Datei, wie die Sicherung sie schreibt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 (%3) does not fit: loop %4 of this preset holds %5 with multiplier %6; nothing was written</source>
        <translation>%1: %2 (%3) passt nicht: Loop %4 dieses Presets fasst %5 mit Multiplikator %6; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: no such backup folder</source>
        <translation>%1: kein solcher Sicherungsordner</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); a backup folder holds the card.json that backup wrote</source>
        <translation>%1 lässt sich nicht lesen (%2); ein Sicherungsordner enthält die card.json, die die Sicherung geschrieben hat</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 ist kein gültiges JSON: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 führt keine Presets auf</translation>
    </message>
    <message>
        <source>%1: preset %2</source>
        <translation>%1: Preset %2</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 ist doppelt aufgeführt</translation>
    </message>
    <message>
        <source>%1: the title must be text</source>
        <translation>%1: der Titel muss Text sein</translation>
    </message>
    <message>
        <source>%1: the title is longer than %2 bytes</source>
        <translation>%1: der Titel ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>%1: the denominator must be 2, 4, 8 or 16</source>
        <translation>%1: der Nenner muss 2, 4, 8 oder 16 sein</translation>
    </message>
    <message>
        <source>%1: loops must list loop 1 and loop 2</source>
        <translation>%1: loops muss Loop 1 und Loop 2 aufführen</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 Loop %2</translation>
    </message>
    <message>
        <source>%1: the file must name a WAV file in the backup folder</source>
        <translation>%1: file muss eine WAV-Datei im Sicherungsordner nennen</translation>
    </message>
    <message>
        <source>%1 already exists; backup makes a new folder</source>
        <translation>%1 existiert bereits; die Sicherung legt einen neuen Ordner an</translation>
    </message>
    <message>
        <source>no looper card is open</source>
        <translation>es ist keine Looper-Karte geöffnet</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>Preset %1 Loop %2 ließ sich nicht speichern: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the backup holds preset %1, but %2 has presets 1 to %3; nothing was written</source>
        <translation>die Sicherung enthält Preset %1, aber %2 hat die Presets 1 bis %3; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>title %1 -&gt; &quot;%2&quot;</source>
        <translation>Titel %1 -&gt; „%2“</translation>
    </message>
    <message>
        <source>time signature %1/%2 -&gt; %3/%4</source>
        <translation>Taktart %1/%2 -&gt; %3/%4</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>Takte %1 -&gt; %2</translation>
    </message>
    <message>
        <source>preset %1 loop %2</source>
        <translation>Preset %1 Loop %2</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>Loop %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>erase its audio (loop %1 is empty in the backup)</source>
        <translation>sein Audio löschen (Loop %1 ist in der Sicherung leer)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <translation>Preset %1: %2</translation>
    </message>
    <message>
        <source>the restore stopped at preset %1, and the card holds only part of the backup</source>
        <translation>die Wiederherstellung brach bei Preset %1 ab, und die Karte enthält nur einen Teil der Sicherung</translation>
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
    <name>CardFaults</name>
    <message>
        <source>its superblock (the looper&apos;s settings)</source>
        <translation>ihr Superblock (die Einstellungen des Loopers)</translation>
    </message>
    <message>
        <source>its table of preset slots</source>
        <translation>ihre Tabelle der Preset-Plätze</translation>
    </message>
    <message>
        <source>the header of a preset slot</source>
        <translation>der Kopf eines Preset-Platzes</translation>
    </message>
    <message>
        <source>a block that describes its layout</source>
        <translation>ein Block, der ihren Aufbau beschreibt</translation>
    </message>
    <message>
        <source>The card is damaged: %1 does not match its checksum (%2).</source>
        <translation>Die Karte ist beschädigt: %1 stimmt nicht mit seiner Prüfsumme überein (%2).</translation>
    </message>
    <message>
        <source>The card is damaged: %1 is not a valid block (%2).</source>
        <translation>Die Karte ist beschädigt: %1 ist kein gültiger Block (%2).</translation>
    </message>
    <message>
        <source>This user may not open the card (permission denied). </source>
        <translation>Dieser Benutzer darf die Karte nicht öffnen (Zugriff verweigert). </translation>
    </message>
    <message>
        <source>The card is read-only for this user, so nothing can be written to it.</source>
        <translation>Die Karte ist für diesen Benutzer schreibgeschützt, es kann also nichts darauf geschrieben werden.</translation>
    </message>
    <message>
        <source>The card is not there (it was disconnected, or no such image or device exists).</source>
        <translation>Die Karte ist nicht da (sie wurde getrennt, oder es gibt kein solches Abbild oder Gerät).</translation>
    </message>
    <message>
        <source>The card could not be read or written: %1.</source>
        <translation>Die Karte ließ sich nicht lesen oder beschreiben: %1.</translation>
    </message>
    <message>
        <source>The card refused the write: %1.</source>
        <translation>Die Karte hat das Schreiben abgelehnt: %1.</translation>
    </message>
    <message>
        <source>The audio does not fit its place on the card: %1.</source>
        <translation>Das Audio passt nicht an seinen Platz auf der Karte: %1.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Install the udev rule that comes with Vorendal (README, &quot;Installing&quot;) and reconnect the looper, or run as a user who may open that device.</source>
        <translation>Installieren Sie die udev-Regel, die Vorendal beiliegt (README, „Installing“), und schließen Sie den Looper neu an, oder arbeiten Sie als Benutzer, der dieses Gerät öffnen darf.</translation>
    </message>
</context>
<context>
    <name>CardLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
</context>
<context>
    <name>CardRules</name>
    <message>
        <source>there is no preset %1: %2 has presets 1 to %3</source>
        <translation>es gibt kein Preset %1: %2 hat die Presets 1 bis %3</translation>
    </message>
</context>
<context>
    <name>CardWrite</name>
    <message>
        <source>the looper&apos;s settings on the card were changed by another program or by the looper since they were read here; nothing was written</source>
        <translation>die Einstellungen des Loopers auf der Karte wurden von einem anderen Programm oder vom Looper geändert, seit sie hier gelesen wurden; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>preset %1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>Preset %1 wurde auf der Karte von einem anderen Programm oder vom Looper geändert, seit es hier gelesen wurde; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset anderswo geändert</translation>
    </message>
    <message>
        <source>the audio holds more than the %1 bytes it declared</source>
        <translation>das Audio enthält mehr als die angegebenen %1 Bytes</translation>
    </message>
    <message>
        <source>the card cannot be read: %1; nothing was written</source>
        <translation>die Karte lässt sich nicht lesen: %1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the card is not open for writing; nothing was written</source>
        <translation>die Karte ist nicht zum Schreiben geöffnet; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot read the header of preset %1: %2; nothing was written</source>
        <translation>der Kopf von Preset %1 lässt sich nicht lesen: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the header of preset %1 on the card is damaged: %2; nothing was written</source>
        <translation>der Kopf von Preset %1 auf der Karte ist beschädigt: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot read the superblock: %1; nothing was written</source>
        <translation>der Superblock lässt sich nicht lesen: %1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>cannot read the header of %1: %2; nothing was written</source>
        <translation>der Kopf von %1 lässt sich nicht lesen: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>loop %1 of %2 needs %3 sectors; its layer holds %4; nothing was written</source>
        <translation>Loop %1 von %2 braucht %3 Sektoren; seine Ebene fasst %4; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the new header of %1 cannot be written: %2; nothing was written</source>
        <translation>der neue Kopf von %1 lässt sich nicht schreiben: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the audio gave %1 bytes, not the %2 of its %3 sectors</source>
        <translation>das Audio lieferte %1 Bytes statt der %2 seiner %3 Sektoren</translation>
    </message>
    <message>
        <source>the audio read for loop %1 is not what was set aside</source>
        <translation>das für Loop %1 gelesene Audio ist nicht das beiseitegelegte</translation>
    </message>
    <message>
        <source>the audio read back from loop %1 of preset %2 differs from what was written</source>
        <translation>das von Loop %1 von Preset %2 zurückgelesene Audio weicht vom Geschriebenen ab</translation>
    </message>
</context>
<context>
    <name>HistoryActions</name>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>die Einstellungen des Loopers</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 „%2“</translation>
    </message>
    <message>
        <source>Changed Since</source>
        <translation>Seitdem geändert</translation>
    </message>
    <message>
        <source>the card&apos;s history holds no change %1</source>
        <translation>der Verlauf der Karte enthält keine Änderung %1</translation>
    </message>
    <message>
        <source>change %1 (&quot;%2&quot;) did not touch preset %3; nothing was written</source>
        <translation>Änderung %1 („%2“) betraf Preset %3 nicht; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>its audio is missing</source>
        <translation>sein Audio fehlt</translation>
    </message>
    <message>
        <source>the card&apos;s history is damaged: what change %1 (&quot;%2&quot;) replaced cannot be read (%3); nothing was written</source>
        <translation>der Verlauf der Karte ist beschädigt: was Änderung %1 („%2“) ersetzt hat, lässt sich nicht lesen (%3); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot; (the looper or another computer wrote to it); nothing was written. To put it back anyway, over what is there now: &apos;--force&apos; (or Restore Anyway in the window), which keeps what it replaces in the history too</source>
        <translation>%1 hat sich auf der Karte seit „%2“ geändert (der Looper oder ein anderer Computer hat darauf geschrieben); es wurde nichts geschrieben. Um es trotzdem zurückzustellen, über das, was jetzt da ist: &apos;--force&apos; (oder Trotzdem wiederherstellen im Fenster), wobei das Ersetzte ebenfalls im Verlauf bleibt</translation>
    </message>
    <message>
        <source>Putting back preset %1...</source>
        <translation>Preset %1 wird zurückgestellt...</translation>
    </message>
    <message>
        <source>Verifying preset %1...</source>
        <translation>Preset %1 wird geprüft...</translation>
    </message>
    <message>
        <source>there is nothing to undo on this card</source>
        <translation>auf dieser Karte gibt es nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>there is nothing to redo on this card</source>
        <translation>auf dieser Karte gibt es nichts zu wiederholen</translation>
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
    <name>HistoryRecorder</name>
    <message>
        <source>the card&apos;s history cannot be used: %1</source>
        <translation>der Verlauf der Karte ist nicht nutzbar: %1</translation>
    </message>
    <message>
        <source>nothing was written: the card&apos;s history cannot be used (%1). Switch the history off to change the card without it</source>
        <translation>es wurde nichts geschrieben: der Verlauf der Karte ist nicht nutzbar (%1). Schalten Sie den Verlauf aus, um die Karte ohne ihn zu ändern</translation>
    </message>
    <message>
        <source>nothing was written: what the change would replace cannot be kept in the card&apos;s history (%1). Make room on this computer&apos;s disk, or switch the history off</source>
        <translation>es wurde nichts geschrieben: was die Änderung ersetzen würde, lässt sich nicht im Verlauf der Karte aufbewahren (%1). Schaffen Sie Platz auf der Festplatte dieses Computers oder schalten Sie den Verlauf aus</translation>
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
    <message>
        <source>Halvorn logo</source>
        <translation>Halvorn-Logo</translation>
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
    <message>
        <source>Stages of %1</source>
        <translation>Schritte von %1</translation>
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
    <name>LoadButton</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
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
    <name>LooperConnection</name>
    <message>
        <source>Load Audio Error</source>
        <translation>Fehler beim Laden des Audios</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Fehler beim Laden des Audios</translation>
    </message>
    <message>
        <source>File Too Long</source>
        <translation>Datei zu lang</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Fehler beim Speichern des Audios</translation>
    </message>
    <message>
        <source>SoX gave no reason.</source>
        <translation>SoX hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 1 with the selected Multiplier.  Please decrease the multiplier selection.</source>
        <translation>Diese Datei ist zu lang für Loop 1 mit dem gewählten Multiplikator.  Bitte wählen Sie einen kleineren Multiplikator.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 2 with the selected multiplier.  Please increase the multiplier selection.</source>
        <translation>Diese Datei ist zu lang für Loop 2 mit dem gewählten Multiplikator.  Bitte wählen Sie einen größeren Multiplikator.</translation>
    </message>
    <message>
        <source>This file is too long to load onto the looper.</source>
        <translation>Diese Datei ist zu lang, um sie auf den Looper zu laden.</translation>
    </message>
    <message>
        <source>%1 frames (%2)</source>
        <translation>%1 Frames (%2)</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; no loop of preset %2 holds more than %3.</source>
        <translation>Die Datei hat %1 bei 44,1 kHz; kein Loop von Preset %2 fasst mehr als %3.</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; loop %2 of preset %3 holds %4 with multiplier %5.</source>
        <translation>Die Datei hat %1 bei 44,1 kHz; Loop %2 von Preset %3 fasst %4 mit Multiplikator %5.</translation>
    </message>
    <message>
        <source>The audio read back from the looper differs from what was written to loop %1.</source>
        <translation>Das vom Looper zurückgelesene Audio weicht von dem ab, was in Loop %1 geschrieben wurde.</translation>
    </message>
    <message>
        <source>Writing the audio to the looper failed:

%1</source>
        <translation>Das Schreiben des Audios auf den Looper ist fehlgeschlagen:

%1</translation>
    </message>
    <message>
        <source>

Loop %1 of preset %2 &quot;%3&quot; is empty now: part of its earlier audio had already been overwritten. Load the loop again.</source>
        <translation>

Loop %1 von Preset %2 „%3“ ist jetzt leer: Ein Teil seines früheren Audios war schon überschrieben. Laden Sie den Loop erneut.</translation>
    </message>
    <message>
        <source>

Preset %1 &quot;%2&quot; is as it was before.</source>
        <translation>

Preset %1 „%2“ ist wie vorher.</translation>
    </message>
    <message>
        <source>

Writing the previous settings of preset %1 &quot;%2&quot; back failed as well: %3
Loop %4 of that preset may not hold what its settings say. Check the connection to the looper and load the loop again.</source>
        <translation>

Auch das Zurückschreiben der vorigen Einstellungen von Preset %1 „%2“ ist fehlgeschlagen: %3
Loop %4 dieses Presets enthält womöglich nicht, was seine Einstellungen angeben. Prüfen Sie die Verbindung zum Looper und laden Sie den Loop erneut.</translation>
    </message>
    <message>
        <source>Looper Card In Use</source>
        <translation>Looper-Karte wird verwendet</translation>
    </message>
    <message>
        <source>The looper card %1 is open in another program (%2). Close it there and start again.  Looper App Will Now Close.</source>
        <translation>Die Looper-Karte %1 ist in einem anderen Programm geöffnet (%2). Schließen Sie sie dort und starten Sie neu.  Die Looper-App wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Schließen Sie den Vorendal-Looper über USB an und starten Sie neu.  Die Looper-App wird jetzt beendet.</translation>
    </message>
    <message>
        <source>

A looper was seen at %1 but could not be opened: permission denied. %2</source>
        <translation>

Unter %1 wurde ein Looper gefunden, ließ sich aber nicht öffnen: Zugriff verweigert. %2</translation>
    </message>
    <message>
        <source>No Loopers Found</source>
        <translation>Keine Looper gefunden</translation>
    </message>
    <message>
        <source>Too Many Loopers Found</source>
        <translation>Zu viele Looper gefunden</translation>
    </message>
    <message>
        <source>Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Bitte schließen Sie nur EINEN EINZIGEN VORENDAL-Looper über USB an und starten Sie neu.  Die Looper-App wird jetzt beendet.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a looper card: %2</source>
        <translation>%1 lässt sich nicht als Looper-Karte verwenden: %2</translation>
    </message>
    <message>
        <source>There is no loop %1 of preset %2 to load into.</source>
        <translation>Es gibt keinen Loop %1 von Preset %2, in den geladen werden könnte.</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>SoX, der Audiokonverter, den das Laden braucht, wurde nicht gefunden. Installieren Sie SoX (unter Debian und Ubuntu die Pakete sox und libsox-fmt-all, unter macOS über Homebrew) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file could not be read as audio:
%1

%2</source>
        <translation>Die Datei ließ sich nicht als Audio lesen:
%1

%2</translation>
    </message>
    <message>
        <source>The loading volume cannot be used: %1</source>
        <translation>Die Ladelautstärke lässt sich nicht verwenden: %1</translation>
    </message>
    <message>
        <source>This audio has more than two channels and cannot be loaded onto the Vorendal.</source>
        <translation>Dieses Audio hat mehr als zwei Kanäle und lässt sich nicht auf den Vorendal laden.</translation>
    </message>
    <message>
        <source>Creating Temporary File...</source>
        <translation>Temporäre Datei wird angelegt...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: Loop %2</translation>
    </message>
    <message>
        <source>SoX could not convert %1:

%2</source>
        <translation>SoX konnte %1 nicht umwandeln:

%2</translation>
    </message>
    <message>
        <source>The converted audio could not be read:

%1</source>
        <translation>Das umgewandelte Audio ließ sich nicht lesen:

%1</translation>
    </message>
    <message>
        <source>The converted audio is not 44.1 kHz stereo (%1 Hz, %2 channels); nothing was written to the looper.</source>
        <translation>Das umgewandelte Audio ist kein 44,1-kHz-Stereo (%1 Hz, %2 Kanäle); auf den Looper wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Calculating Max Value...</source>
        <translation>Spitzenwert wird berechnet...</translation>
    </message>
    <message>
        <source>Loading Audio Onto Looper...</source>
        <translation>Audio wird auf den Looper geladen...</translation>
    </message>
    <message>
        <source>Writing to the card...</source>
        <translation>Auf die Karte wird geschrieben...</translation>
    </message>
    <message>
        <source>Verifying Audio On Looper...</source>
        <translation>Audio auf dem Looper wird geprüft...</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here; loop %3 was not loaded. The preset now shows what the card holds.</source>
        <translation>Preset %1 „%2“ wurde auf der Karte von einem anderen Programm oder vom Looper geändert, seit es hier gelesen wurde; Loop %3 wurde nicht geladen. Das Preset zeigt jetzt, was auf der Karte ist.</translation>
    </message>
    <message>
        <source>The file %1 could not be created:

%2</source>
        <translation>Die Datei %1 ließ sich nicht anlegen:

%2</translation>
    </message>
    <message>
        <source>Saving Audio From Looper...</source>
        <translation>Audio wird vom Looper gespeichert...</translation>
    </message>
    <message>
        <source>Saving loop %1 of %2 failed; no file was left behind.

%3</source>
        <translation>Speichern von Loop %1 aus %2 fehlgeschlagen; es ist keine Datei zurückgeblieben.

%3</translation>
    </message>
</context>
<context>
    <name>LooperHW</name>
    <message>
        <source>Initializing Presets</source>
        <translation>Presets werden eingelesen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>The looper&apos;s settings were changed on the card by another program or by the looper since they were read here. Your change was not written.</source>
        <translation>Die Einstellungen des Loopers wurden auf der Karte von einem anderen Programm oder vom Looper geändert, seit sie hier gelesen wurden. Ihre Änderung wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>writing the looper&apos;s settings failed: %1</source>
        <translation>das Schreiben der Looper-Einstellungen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problem beim Speichern der Einstellungen</translation>
    </message>
    <message>
        <source>Close the Application and then Reconnect Looper via USB</source>
        <translation>Beenden Sie die Anwendung und schließen Sie den Looper dann erneut über USB an</translation>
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
    <name>MeasuresAdvice</name>
    <message>
        <source>1 bar</source>
        <translation>1 Takt</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 Takte</translation>
    </message>
    <message>
        <source>%1: no steady beat was found, so no measures are suggested.</source>
        <translation>%1: Es wurde kein gleichmäßiger Beat gefunden, daher wird keine Taktzahl vorgeschlagen.</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>%1: %2, %3 of %4. Set measures to %5?</source>
        <translation>%1: %2, %3 im %4-Takt. Taktzahl auf %5 setzen?</translation>
    </message>
    <message>
        <source>%1: %2 gives %3 bars of %4, not a whole number, so no measures are suggested.</source>
        <translation>%1: %2 ergibt %3 Takte im %4-Takt, keine ganze Zahl, daher wird keine Taktzahl vorgeschlagen.</translation>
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
        <source>Stop loop %1</source>
        <translation>Loop %1 stoppen</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>Loop %1 von der Karte abspielen</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>writing the header of preset %1 failed: %2</source>
        <translation>das Schreiben des Kopfes von Preset %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>No Looper</source>
        <translation>Kein Looper</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset anderswo geändert</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here. Your change was not written; the preset now shows what the card holds.</source>
        <translation>Preset %1 „%2“ wurde auf der Karte von einem anderen Programm oder vom Looper geändert, seit es hier gelesen wurde. Ihre Änderung wurde nicht geschrieben; das Preset zeigt jetzt, was auf der Karte ist.</translation>
    </message>
</context>
<context>
    <name>PresetActions</name>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Preset</translation>
    </message>
    <message>
        <source>&amp;Play/Stop Loop</source>
        <translation>Loop &amp;abspielen/stoppen</translation>
    </message>
    <message>
        <source>&amp;Load Loop Audio...</source>
        <translation>Loop-Audio &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save Loop Audio...</source>
        <translation>Loop-Audio &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Rename Preset</source>
        <translation>Preset &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Erase Audio...</source>
        <translation>Audio l&amp;öschen...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>Preset e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>Preset &amp;importieren...</translation>
    </message>
    <message>
        <source>Cu&amp;t Preset</source>
        <translation>Preset &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Preset</source>
        <translation>Preset &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Preset</source>
        <translation>Preset &amp;einfügen</translation>
    </message>
    <message>
        <source>S&amp;wap With Cut or Copied Preset</source>
        <translation>Mit ausgeschnittenem oder kopiertem Preset &amp;tauschen</translation>
    </message>
    <message>
        <source>Preset %1 cut: paste it onto another preset with %2</source>
        <translation>Preset %1 ausgeschnitten: Mit %2 auf ein anderes Preset einfügen</translation>
    </message>
    <message>
        <source>Preset %1 copied: paste it onto another preset with %2</source>
        <translation>Preset %1 kopiert: Mit %2 auf ein anderes Preset einfügen</translation>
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
    <name>PresetFile</name>
    <message>
        <source>Vorendal preset (*.vpreset)</source>
        <translation>Vorendal-Preset (*.vpreset)</translation>
    </message>
    <message>
        <source>the header field %1 is missing</source>
        <translation>das Kopffeld %1 fehlt</translation>
    </message>
    <message>
        <source>the header field %1 must be an object</source>
        <translation>das Kopffeld %1 muss ein Objekt sein</translation>
    </message>
    <message>
        <source>the header field %1 must be %2 bytes in hexadecimal</source>
        <translation>das Kopffeld %1 muss %2 Bytes hexadezimal sein</translation>
    </message>
    <message>
        <source>the header field %1 must be a whole number from %2 to %3</source>
        <translation>das Kopffeld %1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1: cannot read %2: %3</source>
        <translation>%1: %2 lässt sich nicht lesen: %3</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3</source>
        <translation>%1: %2 lässt sich nicht lesen: %3</translation>
    </message>
    <message>
        <source>%1: %2 holds more than the %3 bytes preset.json gives</source>
        <translation>%1: %2 enthält mehr als die %3 Bytes, die preset.json angibt</translation>
    </message>
    <message>
        <source>%1: %2 holds %3 bytes, not the %4 that preset.json gives</source>
        <translation>%1: %2 enthält %3 Bytes statt der %4, die preset.json angibt</translation>
    </message>
    <message>
        <source>%1: %2 does not match its SHA-256 in preset.json; the file is damaged</source>
        <translation>%1: %2 stimmt nicht mit seiner SHA-256 in preset.json überein; die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is not a preset file Vorendal can read: %2</source>
        <translation>%1 ist keine Preset-Datei, die Vorendal lesen kann: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: keine solche Datei</translation>
    </message>
    <message>
        <source>it holds a member &quot;%1&quot; that no preset file has</source>
        <translation>sie enthält ein Element „%1“, das keine Preset-Datei hat</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice</source>
        <translation>sie enthält „%1“ zweimal</translation>
    </message>
    <message>
        <source>preset.json is missing</source>
        <translation>preset.json fehlt</translation>
    </message>
    <message>
        <source>preset.json is missing or too large</source>
        <translation>preset.json fehlt oder ist zu groß</translation>
    </message>
    <message>
        <source>preset.json cannot be read: %1</source>
        <translation>preset.json lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>preset.json cannot be read whole</source>
        <translation>preset.json lässt sich nicht vollständig lesen</translation>
    </message>
    <message>
        <source>preset.json is not a JSON object: %1</source>
        <translation>preset.json ist kein JSON-Objekt: %1</translation>
    </message>
    <message>
        <source>preset.json does not name the Vorendal preset format</source>
        <translation>preset.json nennt nicht das Vorendal-Preset-Format</translation>
    </message>
    <message>
        <source>its format version is %1; this Vorendal reads version %2</source>
        <translation>ihre Formatversion ist %1; dieses Vorendal liest Version %2</translation>
    </message>
    <message>
        <source>its multiplier %1 is not one of 1, 2, 3, 4 and 6</source>
        <translation>ihr Multiplikator %1 ist keiner von 1, 2, 3, 4 und 6</translation>
    </message>
    <message>
        <source>its header cannot be written: %1</source>
        <translation>ihr Kopf lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>preset.json must describe loop 1 and loop 2</source>
        <translation>preset.json muss Loop 1 und Loop 2 beschreiben</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; in %2</source>
        <translation>das Preset „%1“ in %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>loop %1</source>
        <translation>Loop %1</translation>
    </message>
    <message>
        <source>%1 names base position %2; there are 3</source>
        <translation>%1 nennt die Basisposition %2; es gibt 3</translation>
    </message>
    <message>
        <source>%1 is %2 in the header but not in the description</source>
        <translation>%1 ist im Kopf %2, aber nicht in der Beschreibung</translation>
    </message>
    <message>
        <source>it holds %1, but %2 holds no audio</source>
        <translation>sie enthält %1, aber %2 enthält kein Audio</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 must hold %2 bytes for its Length %3</source>
        <translation>%1 muss für seine Length %3 genau %2 Bytes enthalten</translation>
    </message>
    <message>
        <source>%1 has no SHA-256</source>
        <translation>%1 hat keine SHA-256</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 wird geprüft...</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>PresetTransfer</name>
    <message>
        <source>preset 0 is the Blank Canvas, which is neither copied nor written over; %1 has presets 1 to %2</source>
        <translation>Preset 0 ist das Blank Canvas, das weder kopiert noch überschrieben wird; %1 hat die Presets 1 bis %2</translation>
    </message>
    <message>
        <source>loop %1 (%2)</source>
        <translation>Loop %1 (%2)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; of %3</source>
        <translation>Preset %1 „%2“ von %3</translation>
    </message>
    <message>
        <source>the header of %1 is damaged (its checksum does not match); nothing was written</source>
        <translation>der Kopf von %1 ist beschädigt (seine Prüfsumme stimmt nicht); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>loop %1 of %2 claims more audio than its layer holds; the card may be damaged, and nothing was written</source>
        <translation>Loop %1 von %2 gibt mehr Audio an, als seine Ebene fasst; die Karte ist womöglich beschädigt, und es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>loop %1 %2</source>
        <translation>Loop %1 %2</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; (%3)</source>
        <translation>Preset %1 „%2“ (%3)</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>kein Audio</translation>
    </message>
    <message>
        <source>Writing loop %1 of preset %2...</source>
        <translation>Loop %1 von Preset %2 wird geschrieben...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Loop %1 von Preset %2 wird geprüft...</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written</source>
        <translation>%1 lässt sich nicht lesen: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>loop %1 of %2</source>
        <translation>Loop %1 von %2</translation>
    </message>
    <message>
        <source>the header of %1</source>
        <translation>der Kopf von %1</translation>
    </message>
    <message>
        <source>%1 reads back from the card other than it was written</source>
        <translation>%1 wird von der Karte anders zurückgelesen, als es geschrieben wurde</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>das Schreiben von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1; putting the header of %2 back failed too (%3): check the preset before using it</source>
        <translation>%1; auch das Zurückschreiben des Kopfes von %2 ist fehlgeschlagen (%3): Prüfen Sie das Preset, bevor Sie es verwenden</translation>
    </message>
    <message>
        <source>%1; %2 now holds the new settings but no audio</source>
        <translation>%1; %2 hat jetzt die neuen Einstellungen, aber kein Audio</translation>
    </message>
    <message>
        <source>%1; %2 is as it was</source>
        <translation>%1; %2 ist wie vorher</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>%1 wurde auf der Karte von einem anderen Programm oder vom Looper geändert, seit es hier gelesen wurde; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>preset %1 of %2</source>
        <translation>Preset %1 von %2</translation>
    </message>
    <message>
        <source>preset %1 cannot be moved onto itself</source>
        <translation>Preset %1 lässt sich nicht auf sich selbst verschieben</translation>
    </message>
    <message>
        <source>preset %1 cannot be swapped with itself</source>
        <translation>Preset %1 lässt sich nicht mit sich selbst tauschen</translation>
    </message>
    <message>
        <source>preset %1 cannot be copied onto itself</source>
        <translation>Preset %1 lässt sich nicht auf sich selbst kopieren</translation>
    </message>
    <message>
        <source>preset %1 was copied onto preset %2 of %3, but erasing preset %1 failed: %4</source>
        <translation>Preset %1 wurde auf Preset %2 von %3 kopiert, aber das Löschen von Preset %1 ist fehlgeschlagen: %4</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in this computer&apos;s history of the card: &apos;vorendal-card undo %3&apos; (or Edit &gt; Undo in the window) puts both presets back as they were</source>
        <translation>%1. Der Tausch brach mittendrin ab; Preset %2 im alten Zustand liegt im Verlauf der Karte auf diesem Computer: &apos;vorendal-card undo %3&apos; (oder Bearbeiten &gt; Rückgängig im Fenster) stellt beide Presets so zurück, wie sie waren</translation>
    </message>
    <message>
        <source>no temporary folder can be made (%1); nothing was written</source>
        <translation>es lässt sich kein temporärer Ordner anlegen (%1); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Preset %1 wird beiseitegelegt...</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way, and preset %2 as it was could not be kept outside the temporary folder</source>
        <translation>%1. Der Tausch brach mittendrin ab, und Preset %2 im alten Zustand ließ sich nicht außerhalb des temporären Ordners aufbewahren</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in %3: put it on preset %4 with &apos;vorendal-card import %5 %4 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1. Der Tausch brach mittendrin ab; Preset %2 im alten Zustand liegt in %3: Legen Sie es mit &apos;vorendal-card import %5 %4 %3&apos; (oder Preset importieren... im Fenster) auf Preset %4</translation>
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
    <name>PreviewSource</name>
    <message>
        <source>the card returned too few bytes</source>
        <translation>die Karte lieferte zu wenige Bytes</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The loop could not be read from the card: %1</source>
        <translation>Der Loop ließ sich nicht von der Karte lesen: %1</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>No program to run.</source>
        <translation>Kein Programm zum Ausführen.</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 ließ sich nicht starten: %2</translation>
    </message>
    <message>
        <source>%1 was stopped: cancelled.</source>
        <translation>%1 wurde beendet: abgebrochen.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped.</source>
        <translation>%1 war nach %2 s nicht fertig und wurde beendet.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 ist abgestürzt.</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 ist abgestürzt: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 endete mit Status %2.</translation>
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
