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
    <name>ArrangingCommands</name>
    <message>
        <source>Copying preset %1...</source>
        <translation>Preset %1 wird kopiert...</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 onto preset %3 of %4</source>
        <translation>Preset %1 %2 auf Preset %3 von %4 kopiert</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 of %3 onto preset %4 of %5</source>
        <translation>Preset %1 %2 von %3 auf Preset %4 von %5 kopiert</translation>
    </message>
    <message>
        <source>Moving preset %1...</source>
        <translation>Preset %1 wird verschoben...</translation>
    </message>
    <message>
        <source>Moved preset %1 %2 onto preset %3 of %4; the audio of preset %1 is erased</source>
        <translation>Preset %1 %2 auf Preset %3 von %4 verschoben; das Audio von Preset %1 ist gelöscht</translation>
    </message>
    <message>
        <source>Swapping presets %1 and %2...</source>
        <translation>Presets %1 und %2 werden getauscht...</translation>
    </message>
    <message>
        <source>Swapped preset %1 %2 and preset %3 %4 of %5</source>
        <translation>Preset %1 %2 und Preset %3 %4 von %5 getauscht</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2 %3 of %4</source>
        <translation>%1 auf Preset %2 %3 von %4 importiert</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Backed up %1 presets and %2 loop of %3 into %4</source>
        <translation>%1 Presets und %2 Loop von %3 in %4 gesichert</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops of %3 into %4</source>
        <translation>%1 Presets und %2 Loops von %3 in %4 gesichert</translation>
    </message>
    <message>
        <source>%1 already matches the backup in %2; nothing to change</source>
        <translation>%1 entspricht bereits der Sicherung in %2; nichts zu ändern</translation>
    </message>
    <message>
        <source>Restoring %1 onto %2 changes:</source>
        <translation>Die Wiederherstellung von %1 auf %2 ändert:</translation>
    </message>
    <message>
        <source>Restore %1 onto %2?</source>
        <translation>%1 auf %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>restore cancelled; nothing was written</source>
        <translation>Wiederherstellung abgebrochen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Restored %1 preset from %2 onto %3</source>
        <translation>%1 Preset aus %2 auf %3 wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2 onto %3</source>
        <translation>%1 Presets aus %2 auf %3 wiederhergestellt</translation>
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
    <name>CardArguments</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation>%1 braucht einen Wert (%2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;</source>
        <translation>%1 muss eine ganze Zahl sein, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not %4</source>
        <translation>%1 muss zwischen %2 und %3 liegen, nicht %4</translation>
    </message>
    <message>
        <source>LOOP must be 1 or 2, not &quot;%1&quot;</source>
        <translation>LOOP muss 1 oder 2 sein, nicht &quot;%1&quot;</translation>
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
    <name>CardCheck</name>
    <message>
        <source>preset 0 (the Blank Canvas)</source>
        <translation>Preset 0 (das Blank Canvas)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 „%2“</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>Karte: %1</translation>
    </message>
    <message>
        <source>%1: fine</source>
        <translation>%1: in Ordnung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the superblock does not carry the looper&apos;s mark</source>
        <translation>der Superblock trägt nicht die Kennung des Loopers</translation>
    </message>
    <message>
        <source>the superblock names format version %1; this program knows version %2</source>
        <translation>der Superblock nennt die Formatversion %1; dieses Programm kennt Version %2</translation>
    </message>
    <message>
        <source>the superblock (the looper&apos;s settings) is damaged: its checksum does not match</source>
        <translation>der Superblock (die Einstellungen des Loopers) ist beschädigt: seine Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>the superblock cannot be read: %1</source>
        <translation>der Superblock lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>the table of preset slots is damaged: its checksum does not match</source>
        <translation>die Tabelle der Preset-Plätze ist beschädigt: ihre Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>the table of preset slots cannot be read: %1</source>
        <translation>die Tabelle der Preset-Plätze lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>the card&apos;s size cannot be read: %1</source>
        <translation>die Größe der Karte lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>its slot runs past the end of the card</source>
        <translation>sein Platz reicht über das Ende der Karte hinaus</translation>
    </message>
    <message>
        <source>its slot overlaps another slot</source>
        <translation>sein Platz überschneidet sich mit einem anderen Platz</translation>
    </message>
    <message>
        <source>its header is damaged: its checksum does not match</source>
        <translation>sein Kopf ist beschädigt: seine Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>its header cannot be read: %1</source>
        <translation>sein Kopf lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>its header says it lies at sector %1, not at %2 where its slot is</source>
        <translation>laut seinem Kopf liegt es bei Sektor %1, nicht bei %2, wo sein Platz ist</translation>
    </message>
    <message>
        <source>its header gives its slot %1 MB; the table of slots gives it %2 MB</source>
        <translation>sein Kopf gibt seinem Platz %1 MB; die Tabelle der Plätze gibt ihm %2 MB</translation>
    </message>
    <message>
        <source>loop %1 names layer %2 of its 3</source>
        <translation>Loop %1 nennt Ebene %2 seiner 3</translation>
    </message>
    <message>
        <source>loop %1 is recorded, but its slot has no room for its layers</source>
        <translation>Loop %1 ist aufgenommen, aber sein Platz hat keinen Raum für seine Ebenen</translation>
    </message>
    <message>
        <source>loop %1 runs past its layer: it claims %2 of audio, and its layer holds %3</source>
        <translation>Loop %1 reicht über seine Ebene hinaus: er gibt %2 Audio an, und seine Ebene fasst %3</translation>
    </message>
    <message>
        <source>the layers of loop %1 lie past the end of its slot</source>
        <translation>die Ebenen von Loop %1 liegen hinter dem Ende seines Platzes</translation>
    </message>
    <message>
        <source>loop %1 lies past the end of the card</source>
        <translation>Loop %1 liegt hinter dem Ende der Karte</translation>
    </message>
    <message>
        <source>loops 1 and 2 lie over each other</source>
        <translation>Loop 1 und Loop 2 liegen übereinander</translation>
    </message>
    <message>
        <source>Reading every loop...</source>
        <translation>Alle Loops werden gelesen...</translation>
    </message>
    <message>
        <source>the check was stopped before every loop was read</source>
        <translation>die Prüfung wurde angehalten, bevor alle Loops gelesen waren</translation>
    </message>
    <message>
        <source>loop %1 cannot be read: %2</source>
        <translation>Loop %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the last change made from this computer, &quot;%1&quot;, was cut off part-way; &apos;vorendal-card undo %2&apos; puts its presets back as they were before it</source>
        <translation>die letzte Änderung von diesem Computer aus, &quot;%1&quot;, wurde mittendrin abgebrochen; &apos;vorendal-card undo %2&apos; stellt ihre Presets so zurück, wie sie davor waren</translation>
    </message>
    <message>
        <source>this computer&apos;s history holds it as it was before change %1 (&quot;%2&quot;): &apos;vorendal-card history %3 --restore %1 %4&apos; puts that back</source>
        <translation>der Verlauf auf diesem Computer enthält es, wie es vor Änderung %1 (&quot;%2&quot;) war: &apos;vorendal-card history %3 --restore %1 %4&apos; stellt das zurück</translation>
    </message>
    <message>
        <source>this computer&apos;s history of the card cannot be read: %1</source>
        <translation>der Verlauf der Karte auf diesem Computer lässt sich nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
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
    <message>
        <source>&amp;Check Card...</source>
        <translation>Karte &amp;prüfen...</translation>
    </message>
</context>
<context>
    <name>CardDispatch</name>
    <message>
        <source>done; check: the card is fine</source>
        <translation>erledigt; check: die Karte ist in Ordnung</translation>
    </message>
    <message>
        <source>refused or failed, with one line on standard error (a setlist&apos;s problems one line
each); check: the card has problems; list: a looper could not be opened</source>
        <translation>abgelehnt oder fehlgeschlagen, mit einer Zeile auf der Standardfehlerausgabe (die Probleme einer Setlist je
eine Zeile); check: die Karte hat Probleme; list: ein Looper ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>wrong usage</source>
        <translation>falscher Aufruf</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C, at a point where the card is whole</source>
        <translation>durch Strg+C beendet, an einer Stelle, an der die Karte vollständig ist</translation>
    </message>
    <message>
        <source>stopped by signal N (143 for SIGTERM), likewise</source>
        <translation>durch Signal N beendet (143 bei SIGTERM), ebenso</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>BEFEHL fehlt</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &apos;vorendal-card --help&apos; lists them</source>
        <translation>unbekannter Befehl &quot;%1&quot;; &apos;vorendal-card --help&apos; listet sie auf</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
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
    <name>CardFormat</name>
    <message>
        <source>%1 already exists; format makes a new image only</source>
        <translation>%1 existiert bereits; format legt nur ein neues Abbild an</translation>
    </message>
    <message>
        <source>Formatting the card image...</source>
        <translation>Kartenabbild wird formatiert...</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot make %1 %2 large: %3</source>
        <translation>%1 lässt sich nicht %2 groß machen: %3</translation>
    </message>
    <message>
        <source>the new image %1 does not read back as a looper card</source>
        <translation>das neue Abbild %1 lässt sich nicht als Looper-Karte zurücklesen</translation>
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
    <name>CardSession</name>
    <message>
        <source>cannot open %1: permission denied. %2</source>
        <translation>%1 lässt sich nicht öffnen: Zugriff verweigert. %2</translation>
    </message>
    <message>
        <source>%1. --no-history writes without it</source>
        <translation>%1. --no-history schreibt ohne ihn</translation>
    </message>
    <message>
        <source>there is no device %1; for the image file in this folder write ./%1</source>
        <translation>es gibt kein Gerät %1; für die Abbilddatei in diesem Ordner schreiben Sie ./%1</translation>
    </message>
    <message>
        <source>%1: no such card image or device</source>
        <translation>%1: kein solches Kartenabbild oder Gerät</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (%2); nothing was written. Close it there and try again</source>
        <translation>%1 ist in einem anderen Programm geöffnet (%2); es wurde nichts geschrieben. Schließen Sie sie dort und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1: the header of preset %2 is damaged (its checksum does not match); nothing was written</source>
        <translation>%1: der Kopf von Preset %2 ist beschädigt (seine Prüfsumme stimmt nicht); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is not a Vorendal looper card: %2</source>
        <translation>%1 ist keine Vorendal-Looper-Karte: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 führt keine Presets auf</translation>
    </message>
    <message>
        <source>the history of %1 cannot be opened (%2); nothing was written. --no-history writes without it</source>
        <translation>der Verlauf von %1 lässt sich nicht öffnen (%2); es wurde nichts geschrieben. --no-history schreibt ohne ihn</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>%1 is read-only for this user; nothing was written</source>
        <translation>%1 ist für diesen Benutzer schreibgeschützt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>change %1 &quot;%2&quot; was cut off part-way; &apos;vorendal-card history %3 --restore %1&apos; puts its presets back as they were before it</source>
        <translation>Änderung %1 &quot;%2&quot; wurde mittendrin abgebrochen; &apos;vorendal-card history %3 --restore %1&apos; stellt ihre Presets so zurück, wie sie davor waren</translation>
    </message>
    <message>
        <source>preset 0 is the Blank Canvas, which holds no loops of its own; %1 has presets 1 to %2</source>
        <translation>Preset 0 ist das Blank Canvas, das keine eigenen Loops hat; %1 hat die Presets 1 bis %2</translation>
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
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>CARD is a card image path (anything with a &quot;/&quot;, such as ./card.img) or a device name as
&apos;vorendal-card list&apos; shows it (such as sdb).</source>
        <translation>CARD ist der Pfad eines Kartenabbilds (alles mit einem „/“, etwa ./card.img) oder ein Gerätename,
wie &apos;vorendal-card list&apos; ihn zeigt (etwa sdb).</translation>
    </message>
    <message>
        <source>The card&apos;s history on this computer keeps what the change replaces, before the first write, so
that &apos;vorendal-card undo&apos; takes it back byte for byte. When the history cannot be kept (its folder
not writable, the disk full, the history damaged) the change is refused and nothing is written.
--no-history writes without it and records nothing. --history-limit SIZE keeps the history within
SIZE bytes (K, M, G or T as for format; default 4G, or a tenth of the free space where it is kept
if less), forgetting the oldest changes first, never the newest.</source>
        <translation>Der Verlauf der Karte auf diesem Computer bewahrt vor dem ersten Schreiben auf, was die Änderung
ersetzt, sodass &apos;vorendal-card undo&apos; sie Byte für Byte zurücknimmt. Lässt sich der Verlauf nicht führen
(sein Ordner nicht beschreibbar, die Festplatte voll, der Verlauf beschädigt), wird die Änderung
abgelehnt und nichts geschrieben. --no-history schreibt ohne ihn und zeichnet nichts auf.
--history-limit SIZE hält den Verlauf unter SIZE Bytes (K, M, G oder T wie bei format; Voreinstellung 4G
oder ein Zehntel des freien Speichers, wo er liegt, falls weniger) und vergisst dabei die ältesten
Änderungen zuerst, nie die neueste.</translation>
    </message>
    <message>
        <source>Lists the looper disks that discovery finds, one a line: the device name, its size in bytes and
the looper&apos;s name, separated by tabs. A looper that was seen but could not be opened for lack of
permission is named on standard error, with what to do about it, and the status is then 1.
Only reads the disks.</source>
        <translation>Listet die Looper-Laufwerke, die die Erkennung findet, eines pro Zeile: Gerätename, Größe in Bytes
und Name des Loopers, durch Tabulatoren getrennt. Ein Looper, der gesehen wurde, sich aber mangels
Berechtigung nicht öffnen ließ, wird auf der Standardfehlerausgabe genannt, mit dem, was dagegen zu tun
ist, und der Status ist dann 1.
Liest die Laufwerke nur.</translation>
    </message>
    <message>
        <source>Makes IMAGE, which must not exist yet, as a sparse file of SIZE bytes laid out as a looper card
with presets 1 to N (default 10) and the Blank Canvas, one slot each, all of one size.
SIZE is a number of bytes with an optional binary suffix K, M, G or T (512M, 2G).
V is the firmware version number written to the card (default 1).

Every slot must give each of its loop layers at least 1 MB with the multiplier it starts with
(preset N starts with N for N = 1 to 6, the others with 1): a slot needs 3 + 3 x (multiplier + 1)
MB, so 9 MB with one preset and 24 MB from six presets on. A smaller SIZE is refused with the
smallest that fits, and so is one beyond what the card&apos;s 32-bit sector addresses reach.</source>
        <translation>Legt IMAGE, das noch nicht existieren darf, als Sparse-Datei von SIZE Bytes an, aufgebaut wie eine
Looper-Karte mit den Presets 1 bis N (Voreinstellung 10) und dem Blank Canvas, je ein Platz, alle gleich
groß.
SIZE ist eine Zahl von Bytes mit optionaler binärer Endung K, M, G oder T (512M, 2G).
V ist die Firmware-Versionsnummer, die auf die Karte geschrieben wird (Voreinstellung 1).

Jeder Platz muss jeder seiner Loop-Ebenen mit dem Multiplikator, mit dem er beginnt, mindestens 1 MB
geben (Preset N beginnt mit N für N = 1 bis 6, die anderen mit 1): Ein Platz braucht
3 + 3 x (Multiplikator + 1) MB, also 9 MB bei einem Preset und 24 MB ab sechs Presets. Eine kleinere
SIZE wird mit der kleinsten passenden abgelehnt, ebenso eine, die über die 32-Bit-Sektoradressen der
Karte hinausgeht.</translation>
    </message>
    <message>
        <source>Shows the looper&apos;s name, firmware version, error code and mirror shuffle, and every preset from 0
(the Blank Canvas) with its title, measures, time signature, multiplier, split mode and both loops
(when recorded: how long it plays, as minutes:seconds.tenths such as 1:23.5, and its peak sample
value).

--json prints the same as a JSON object: looperName, versionNum, errorCode, mirrorShuffle and
presets, a list from preset 0 of objects with number, title, measures, beats, denominator,
multiplier (its label, such as &quot;x1&quot;), split and loops, a list of two with recorded, length (the
slot header&apos;s Length: samples of both channels), seconds (how long it plays; 0 when not recorded)
and absMaxVal.</source>
        <translation>Zeigt Namen, Firmware-Version, Error Code und Mirror Shuffle des Loopers und jedes Preset ab 0 (dem
Blank Canvas) mit Titel, Takten, Taktart, Multiplikator, Split-Modus und beiden Loops (wenn
aufgenommen: wie lange er spielt, als Minuten:Sekunden.Zehntel wie 1:23.5, und sein Spitzenwert).

--json gibt dasselbe als JSON-Objekt aus: looperName, versionNum, errorCode, mirrorShuffle und
presets, eine Liste ab Preset 0 von Objekten mit number, title, measures, beats, denominator,
multiplier (seine Bezeichnung, etwa &quot;x1&quot;), split und loops, einer Liste von zweien mit recorded, length
(Length des Platzkopfs: Samples beider Kanäle), seconds (wie lange er spielt; 0 wenn nicht
aufgenommen) und absMaxVal.</translation>
    </message>
    <message>
        <source>Only reads the card.</source>
        <translation>Liest die Karte nur.</translation>
    </message>
    <message>
        <source>Loads FILE, anything SoX reads, into loop 1 or 2 of preset PRESET (1 and up), as the window&apos;s
load buttons do: converted to 44.1 kHz stereo and, in split mode, into the loop&apos;s own channel.
V is the volume from 0 to 1 (default 1); 0 is the volume dialog&apos;s lowest position (1e-07).
A file too long for the loop with the preset&apos;s multiplier is refused.

After writing, the loop is read back from the card and compared with what was written; a
difference is an error and leaves the loop as it was. --no-verify skips the read-back.

--measures auto (loop 1 only) finds the tempo of the converted audio and sets the preset&apos;s measures
to the loop&apos;s length x BPM / 60 / beats per measure when that comes within 3 % of a whole number;
otherwise it says so and leaves the measures as they are. --measures N sets them to N (0 to
1000000). Either is part of the same change as the load.</source>
        <translation>Lädt FILE, alles was SoX liest, in Loop 1 oder 2 von Preset PRESET (ab 1), wie es die Lade-Buttons
des Fensters tun: umgewandelt in 44,1 kHz Stereo und im Split-Modus in den eigenen Kanal des Loops.
V ist die Lautstärke von 0 bis 1 (Voreinstellung 1); 0 ist die tiefste Stellung des Lautstärkedialogs
(1e-07). Eine Datei, die mit dem Multiplikator des Presets zu lang für den Loop ist, wird abgelehnt.

Nach dem Schreiben wird der Loop von der Karte zurückgelesen und mit dem Geschriebenen verglichen; ein
Unterschied ist ein Fehler und lässt den Loop, wie er war. --no-verify lässt das Zurücklesen aus.

--measures auto (nur Loop 1) ermittelt das Tempo des umgewandelten Audios und setzt die Takte des
Presets auf Länge des Loops x BPM / 60 / Schläge pro Takt, wenn das bis auf 3 % an eine ganze Zahl
herankommt; sonst sagt es das und lässt die Takte, wie sie sind. --measures N setzt sie auf N (0 bis
1000000). Beides gehört zur selben Änderung wie das Laden.</translation>
    </message>
    <message>
        <source>Needs SoX: the one that comes with Vorendal, or the sox program on the search path.</source>
        <translation>Braucht SoX: das mit Vorendal gelieferte oder das Programm sox im Suchpfad.</translation>
    </message>
    <message>
        <source>Saves loop 1 or 2 of preset PRESET as a 2-channel 24-bit 44.1 kHz WAV file, replacing OUT.wav
if it exists. A loop whose peak does not fit 24 bits is scaled down to fit, as the window does.
A loop that holds no audio is refused.</source>
        <translation>Speichert Loop 1 oder 2 von Preset PRESET als 2-kanalige 24-Bit-WAV-Datei mit 44,1 kHz und ersetzt
OUT.wav, falls vorhanden. Ein Loop, dessen Spitzenwert nicht in 24 Bit passt, wird passend
heruntergeregelt, wie es das Fenster tut.
Ein Loop ohne Audio wird abgelehnt.</translation>
    </message>
    <message>
        <source>Erases the audio of both loops of preset PRESET, as the window&apos;s erase button does. Asks first
when standard input is a terminal; otherwise --yes is needed.</source>
        <translation>Löscht das Audio beider Loops von Preset PRESET, wie es der Lösch-Button des Fensters tut. Fragt
vorher nach, wenn die Standardeingabe ein Terminal ist; sonst ist --yes nötig.</translation>
    </message>
    <message>
        <source>Sets what is given of preset PRESET, through the same settings the window changes:
  --title T        the title, at most 16 bytes of UTF-8; &quot;&quot; gives back the default &quot;Preset N&quot;
  --measures N     measures in loop 1, 0 to 1000000
  --beats N        beats per measure of the MIDI time signature, 1 to 12
  --denominator D  its denominator: 2, 4, 8 or 16
All of them are one change.</source>
        <translation>Setzt, was von Preset PRESET angegeben ist, über dieselben Einstellungen, die das Fenster ändert:
  --title T        der Titel, höchstens 16 Bytes UTF-8; &quot;&quot; gibt den Standardtitel &quot;Preset N&quot; zurück
  --measures N     Takte in Loop 1, 0 bis 1000000
  --beats N        Schläge pro Takt der MIDI-Taktart, 1 bis 12
  --denominator D  ihr Nenner: 2, 4, 8 oder 16
Alles zusammen ist eine Änderung.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it one WAV file per recorded loop
(preset-NN-loop-L.wav, saved as the save command does) and card.json, which holds everything
&apos;info --json&apos; shows and names each loop&apos;s WAV file in its &quot;file&quot; member.</source>
        <translation>Legt den Ordner DIR an (sein übergeordneter Ordner muss existieren) und schreibt hinein eine
WAV-Datei je aufgenommenem Loop (preset-NN-loop-L.wav, gespeichert wie mit save) und card.json, die
alles enthält, was &apos;info --json&apos; zeigt, und in ihrem Element &quot;file&quot; die WAV-Datei jedes Loops nennt.</translation>
    </message>
    <message>
        <source>Puts the titles, measures, time signatures and loops of the backup in DIR back onto the card,
for presets 1 and up (the Blank Canvas and each preset&apos;s multiplier and split mode stay as the
card has them). A preset whose loop is empty in the backup but recorded on the card is erased
first. Before writing anything it checks that every preset of the backup exists on the card and
that every WAV file is there, readable and fits its loop; if not, it refuses and writes nothing.
Then it says what it will change and asks (when standard input is a terminal; otherwise --yes is
needed).

A loop whose peak fits 24 bits comes back sample for sample with its saved peak value. A louder
one was scaled into 24 bits when it was saved; it comes back at that level, with its peak value
measured anew.

Every loop is read back after writing and compared, as load does; --no-verify skips that.
The whole restore is one change.</source>
        <translation>Bringt Titel, Takte, Taktarten und Loops der Sicherung in DIR zurück auf die Karte, für die Presets
ab 1 (das Blank Canvas sowie Multiplikator und Split-Modus jedes Presets bleiben, wie die Karte sie
hat). Ein Preset, dessen Loop in der Sicherung leer, auf der Karte aber aufgenommen ist, wird zuerst
gelöscht. Bevor irgendetwas geschrieben wird, prüft es, dass jedes Preset der Sicherung auf der Karte
existiert und jede WAV-Datei da, lesbar und passend für ihren Loop ist; wenn nicht, lehnt es ab und
schreibt nichts. Dann sagt es, was es ändern wird, und fragt nach (wenn die Standardeingabe ein
Terminal ist; sonst ist --yes nötig).

Ein Loop, dessen Spitzenwert in 24 Bit passt, kommt Sample für Sample mit seinem gespeicherten
Spitzenwert zurück. Ein lauterer wurde beim Speichern auf 24 Bit heruntergeregelt; er kommt in diesem
Pegel zurück, und sein Spitzenwert wird neu gemessen.

Jeder Loop wird nach dem Schreiben zurückgelesen und verglichen, wie bei load; --no-verify lässt das aus.
Die ganze Wiederherstellung ist eine Änderung.</translation>
    </message>
    <message>
        <source>Needs SoX, as load does.</source>
        <translation>Braucht SoX, wie load.</translation>
    </message>
    <message>
        <source>Copies preset FROM of CARD onto preset TO of the same card, or of TOCARD when it is given (another
image or device, whose slots may be of another size). Everything of the preset goes: its title, its
settings, its multiplier and the audio of both loops, byte for byte; the audio goes into the layers
of the destination slot. The Blank Canvas (preset 0) is neither copied nor written over.
A preset whose loop is longer than that loop can be in the destination slot (with the preset&apos;s
multiplier) is refused, naming the loop and both lengths, and nothing is written.
TO is replaced without asking; what it held is printed.

Every loop is read back after writing and compared, as load does; --no-verify skips that.</source>
        <translation>Kopiert Preset FROM von CARD auf Preset TO derselben Karte oder von TOCARD, wenn angegeben (ein anderes
Abbild oder Gerät, dessen Plätze eine andere Größe haben dürfen). Alles am Preset geht mit: Titel,
Einstellungen, Multiplikator und das Audio beider Loops, Byte für Byte; das Audio kommt in die Ebenen
des Zielplatzes. Das Blank Canvas (Preset 0) wird weder kopiert noch überschrieben.
Ein Preset, dessen Loop länger ist, als dieser Loop im Zielplatz sein kann (mit dem Multiplikator des
Presets), wird abgelehnt, mit Nennung des Loops und beider Längen, und es wird nichts geschrieben.
TO wird ohne Nachfrage ersetzt; was es enthielt, wird ausgegeben.

Jeder Loop wird nach dem Schreiben zurückgelesen und verglichen, wie bei load; --no-verify lässt das aus.</translation>
    </message>
    <message>
        <source>(The history is the one of the card written.)</source>
        <translation>(Es ist der Verlauf der beschriebenen Karte.)</translation>
    </message>
    <message>
        <source>Only reads CARD when TOCARD is another card.</source>
        <translation>Liest CARD nur, wenn TOCARD eine andere Karte ist.</translation>
    </message>
    <message>
        <source>Copies preset FROM onto preset TO as copy does, then erases the audio of FROM as erase does.
TO is replaced without asking; what it held is printed. --no-verify as for copy. The copy and the
erase are one change.</source>
        <translation>Kopiert Preset FROM wie copy auf Preset TO und löscht dann das Audio von FROM wie erase.
TO wird ohne Nachfrage ersetzt; was es enthielt, wird ausgegeben. --no-verify wie bei copy. Kopieren und
Löschen sind eine Änderung.</translation>
    </message>
    <message>
        <source>Swaps presets A and B of CARD, everything of each (title, settings, multiplier, audio), as one
change. With the history on, preset A is set aside in the card&apos;s history; should a write fail or
the swap be cut off part-way, &apos;vorendal-card undo&apos; gives both presets back. With --no-history it is
set aside as a preset file in a private temporary folder, and should a write fail part-way, that
file is kept in your documents folder (or home folder) and the message names it, with the import
command that puts it back. --no-verify as for copy.</source>
        <translation>Tauscht die Presets A und B von CARD, jedes ganz (Titel, Einstellungen, Multiplikator, Audio), als eine
Änderung. Mit Verlauf wird Preset A im Verlauf der Karte beiseitegelegt; schlägt ein Schreiben fehl oder
bricht der Tausch mittendrin ab, gibt &apos;vorendal-card undo&apos; beide Presets zurück. Mit --no-history wird
es als Preset-Datei in einem privaten temporären Ordner beiseitegelegt, und schlägt ein Schreiben
mittendrin fehl, bleibt diese Datei in Ihrem Dokumentenordner (oder Home-Ordner), und die Meldung nennt
sie mit dem import-Befehl, der sie zurücklegt. --no-verify wie bei copy.</translation>
    </message>
    <message>
        <source>Writes preset PRESET of CARD to FILE, a preset file (a zip archive; Vorendal names them *.vpreset)
holding preset.json, which describes the preset as &apos;info --json&apos; does with every slot header field
of the preset and each loop&apos;s size and SHA-256, and each recorded loop&apos;s audio exactly as the card
holds it. An existing FILE is replaced only once the new one is complete.</source>
        <translation>Schreibt Preset PRESET von CARD in FILE, eine Preset-Datei (ein Zip-Archiv; Vorendal nennt sie
*.vpreset) mit preset.json, das das Preset wie &apos;info --json&apos; beschreibt, mit jedem Feld des Platzkopfs
des Presets sowie Größe und SHA-256 jedes Loops, und dem Audio jedes aufgenommenen Loops genau so, wie
die Karte es enthält. Eine vorhandene FILE wird erst ersetzt, wenn die neue vollständig ist.</translation>
    </message>
    <message>
        <source>Writes the preset file FILE (as export writes them) onto preset PRESET of CARD. The whole file is
checked first (its format version, every field, each loop&apos;s size and SHA-256, and that the preset
fits the slot); a damaged or foreign file is refused and nothing is written.
PRESET is replaced without asking; what it held is printed. --no-verify as for copy.</source>
        <translation>Schreibt die Preset-Datei FILE (wie export sie schreibt) auf Preset PRESET von CARD. Die ganze Datei
wird zuerst geprüft (ihre Formatversion, jedes Feld, Größe und SHA-256 jedes Loops und ob das Preset in
den Platz passt); eine beschädigte oder fremde Datei wird abgelehnt, und es wird nichts geschrieben.
PRESET wird ohne Nachfrage ersetzt; was es enthielt, wird ausgegeben. --no-verify wie bei copy.</translation>
    </message>
    <message>
        <source>Shows the changes this computer made to the card, oldest first, one a line: the change&apos;s number,
its time, the presets it touched, what became of it (in effect, undone, redone, or cut off: begun
and never finished, by a power cut, a kill or a card pulled out) and what it was. --json prints
them as a JSON list of objects with id, time (ISO 8601, UTC), operation, words, presets, state,
undoes and redoes (the change an undo undid, the undo a redo undid; 0 for none).

--restore CHANGE puts every preset that change touched (or PRESET alone) back as it was before
the change, byte for byte, as a change of its own that can itself be undone. A preset that the
looper or another computer changed since the change is not written over: the command refuses,
names it, and --force puts it back anyway. Every write is read back and compared; --no-verify
skips that.

The history lives in the user&apos;s data folder (~/.local/share/vorendal/history, or under
$XDG_DATA_HOME), one per card, known by the card&apos;s size and slots-info block, so an image and the
same card over USB share one. Only reads the card without --restore.</source>
        <translation>Zeigt die Änderungen, die dieser Computer an der Karte vorgenommen hat, die älteste zuerst, eine pro
Zeile: die Nummer der Änderung, ihre Zeit, die betroffenen Presets, was aus ihr wurde (in effect, undone,
redone oder cut off: begonnen und nie beendet, durch einen Stromausfall, ein Abbrechen oder eine
gezogene Karte) und was sie war. --json gibt sie als JSON-Liste von Objekten mit id, time (ISO 8601,
UTC), operation, words, presets, state, undoes und redoes aus (die Änderung, die ein Undo rückgängig
machte, das Undo, das ein Redo rückgängig machte; 0 für keine).

--restore CHANGE stellt jedes Preset, das diese Änderung betraf (oder nur PRESET), Byte für Byte so
zurück, wie es vor der Änderung war, als eigene Änderung, die sich selbst wieder rückgängig machen
lässt. Ein Preset, das der Looper oder ein anderer Computer seit der Änderung geändert hat, wird nicht
überschrieben: Der Befehl lehnt ab, nennt es, und --force stellt es trotzdem zurück. Jedes Schreiben
wird zurückgelesen und verglichen; --no-verify lässt das aus.

Der Verlauf liegt im Datenordner des Benutzers (~/.local/share/vorendal/history oder unter
$XDG_DATA_HOME), einer pro Karte, erkannt an Größe und Slots-Info-Block der Karte, sodass sich ein
Abbild und dieselbe Karte über USB einen teilen. Liest die Karte ohne --restore nur.</translation>
    </message>
    <message>
        <source>Takes back the newest change this computer made to the card that is in effect (not an undo or a
redo: undo again to go further back, redo to take an undo back), byte for byte, from the card&apos;s
history: every preset it touched is put back as it was before it. A change that was cut off
part-way (a power cut, a kill, a card pulled out) is taken back first, without --force: the card
holds what that change left. A command that writes after such a change says so first, with the
&apos;history --restore&apos; command that puts its presets back. When the looper or another computer
changed one of those presets since, the undo refuses and names it; --force puts it back anyway, as
a change of its own that can be taken back too. --no-verify as for load.</source>
        <translation>Nimmt die neueste wirksame Änderung dieses Computers an der Karte zurück (kein Undo und kein Redo:
erneut undo geht weiter zurück, redo nimmt ein Undo zurück), Byte für Byte, aus dem Verlauf der Karte:
Jedes betroffene Preset wird so zurückgestellt, wie es davor war. Eine Änderung, die mittendrin
abgebrochen wurde (Stromausfall, Abbrechen, gezogene Karte), wird zuerst zurückgenommen, ohne --force:
Die Karte enthält, was diese Änderung hinterlassen hat. Ein Befehl, der nach einer solchen Änderung
schreibt, sagt das zuerst, mit dem Befehl &apos;history --restore&apos;, der ihre Presets zurückstellt. Hat der
Looper oder ein anderer Computer eines dieser Presets seitdem geändert, lehnt undo ab und nennt es;
--force stellt es trotzdem zurück, als eigene Änderung, die sich ebenfalls zurücknehmen lässt.
--no-verify wie bei load.</translation>
    </message>
    <message>
        <source>Takes back the newest undo, when nothing has changed on the card since it: the presets it put back
become again what the undone change made of them. --no-verify as for load.</source>
        <translation>Nimmt das neueste Undo zurück, wenn sich auf der Karte seitdem nichts geändert hat: Die Presets, die es
zurückgestellt hat, werden wieder zu dem, was die rückgängig gemachte Änderung aus ihnen gemacht hatte.
--no-verify wie bei load.</translation>
    </message>
    <message>
        <source>Checks the whole card, reading only (it opens the card with writing shut off): the superblock, the
slots-info block and every slot header (checksums, addresses, sizes), that every loop marked
recorded lies inside its layer and that layers do not overlap, and reads every recorded loop end
to end. Then it reports the card and every preset: fine, or what is wrong in plain words, and how
many bytes it read in how long. Where the card&apos;s history on this computer holds an earlier state of
a damaged preset, the report names the command that puts it back; a change the history shows as
cut off part-way is reported with what to do about it. A card without a history here is checked
all the same (the check never makes one).

Exit status 0 when everything is fine, 1 when anything is wrong.</source>
        <translation>Prüft die ganze Karte, nur lesend (sie wird mit abgeschaltetem Schreiben geöffnet): den Superblock,
den Slots-Info-Block und jeden Platzkopf (Prüfsummen, Adressen, Größen), dass jeder als aufgenommen
markierte Loop innerhalb seiner Ebene liegt und sich Ebenen nicht überlappen, und liest jeden
aufgenommenen Loop von Anfang bis Ende. Dann meldet sie die Karte und jedes Preset: in Ordnung oder was in
klaren Worten nicht stimmt, und wie viele Bytes sie in welcher Zeit gelesen hat. Wo der Verlauf der Karte
auf diesem Computer einen früheren Zustand eines beschädigten Presets enthält, nennt der Bericht den
Befehl, der es zurückstellt; eine Änderung, die der Verlauf als mittendrin abgebrochen zeigt, wird mit dem
gemeldet, was dagegen zu tun ist. Eine Karte ohne Verlauf hier wird trotzdem geprüft (die Prüfung legt
nie einen an).

Exit-Status 0, wenn alles in Ordnung ist, 1, wenn irgendetwas nicht stimmt.</translation>
    </message>
    <message>
        <source>Applies the setlist SETLIST, a TOML file, to the card: one [[preset]] table per preset to change;
presets it does not name, and the keys a table leaves out, stay as they are. Keys:
  number          the preset, 1 and up (required)
  title           up to 16 bytes of UTF-8; &quot;&quot; leaves the preset unnamed (&quot;Preset N&quot;)
  measures        measures in loop 1: a whole number, or &quot;auto&quot;: counted from the tempo of loop1
  time_signature  &quot;4/4&quot;, &quot;7/8&quot;: 1 to 12 beats over 2, 4, 8 or 16
  loop1, loop2    audio files (anything SoX reads), absolute or relative to the setlist&apos;s folder
  loop1_volume, loop2_volume  0 to 1, as load&apos;s --volume (default 1)
  erase           true: the preset&apos;s audio is erased first
  multiplier      &quot;x2&quot;: what the card&apos;s preset has; only checked, never written</source>
        <translation>Wendet die Setlist SETLIST, eine TOML-Datei, auf die Karte an: eine [[preset]]-Tabelle je zu änderndem
Preset; Presets, die sie nicht nennt, und Schlüssel, die eine Tabelle weglässt, bleiben, wie sie sind.
Schlüssel:
  number          das Preset, ab 1 (Pflicht)
  title           bis zu 16 Bytes UTF-8; &quot;&quot; lässt das Preset ohne Namen (&quot;Preset N&quot;)
  measures        Takte in Loop 1: eine ganze Zahl oder &quot;auto&quot;: aus dem Tempo von loop1 ermittelt
  time_signature  &quot;4/4&quot;, &quot;7/8&quot;: 1 bis 12 Schläge über 2, 4, 8 oder 16
  loop1, loop2    Audiodateien (alles, was SoX liest), absolut oder relativ zum Ordner der Setlist
  loop1_volume, loop2_volume  0 bis 1, wie --volume von load (Voreinstellung 1)
  erase           true: das Audio des Presets wird zuerst gelöscht
  multiplier      &quot;x2&quot;: was das Preset der Karte hat; wird nur geprüft, nie geschrieben</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>The whole setlist is checked before the first write: every key known and in range, no preset
named twice, every preset on the card with the multiplier the setlist states, every file there and
converted by SoX, every loop within its capacity; &quot;auto&quot; measures must come within 3 % of a whole
number. Each problem is one line naming the setlist&apos;s line, the preset and the key, and nothing is
written. Then it prints what will change, and with --dry-run stops there (the card is only read).
Otherwise it writes preset by preset, with progress overall and per file; a failure leaves every
preset either as before or as the setlist says, and the message names which were written. The
whole setlist is one change in the card&apos;s history. Every loop is read back after writing and
compared, as load does; --no-verify skips that.</source>
        <translation>Die ganze Setlist wird vor dem ersten Schreiben geprüft: jeder Schlüssel bekannt und im zulässigen
Bereich, kein Preset doppelt genannt, jedes Preset auf der Karte mit dem Multiplikator, den die Setlist
angibt, jede Datei vorhanden und von SoX umgewandelt, jeder Loop innerhalb seiner Kapazität; &quot;auto&quot;-Takte
müssen bis auf 3 % an eine ganze Zahl herankommen. Jedes Problem ist eine Zeile, die die Zeile der
Setlist, das Preset und den Schlüssel nennt, und es wird nichts geschrieben. Dann gibt es aus, was sich
ändern wird, und hört mit --dry-run dort auf (die Karte wird nur gelesen). Sonst schreibt es Preset für
Preset, mit Fortschritt insgesamt und je Datei; ein Fehler lässt jedes Preset entweder wie vorher oder so,
wie die Setlist es sagt, und die Meldung nennt, welche geschrieben wurden. Die ganze Setlist ist eine
Änderung im Verlauf der Karte. Jeder Loop wird nach dem Schreiben zurückgelesen und verglichen, wie bei
load; --no-verify lässt das aus.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it every recorded loop of the card as
a 24-bit 44.1 kHz WAV file (preset-NN-loop-L.wav, saved as the save command does) and setlist.toml,
a setlist (see apply) naming every preset from 1 with its title, measures, time signature, loop
files and multiplier. Applied to a freshly formatted card of the same size, it gives back the same
titles, measures, time signatures and loop samples (a loop louder than 24 bits comes back scaled,
as save leaves it).</source>
        <translation>Legt den Ordner DIR an (sein übergeordneter Ordner muss existieren) und schreibt hinein jeden
aufgenommenen Loop der Karte als 24-Bit-WAV-Datei mit 44,1 kHz (preset-NN-loop-L.wav, gespeichert wie mit
save) und setlist.toml, eine Setlist (siehe apply), die jedes Preset ab 1 mit Titel, Takten, Taktart,
Loop-Dateien und Multiplikator nennt. Auf eine frisch formatierte Karte derselben Größe angewendet, gibt
sie dieselben Titel, Takte, Taktarten und Loop-Samples zurück (ein Loop, der lauter als 24 Bit ist, kommt
heruntergeregelt zurück, wie save ihn lässt).</translation>
    </message>
    <message>
        <source>Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]</source>
        <translation>Aufruf: vorendal-card [--verbose] BEFEHL [ARGUMENTE]</translation>
    </message>
    <message>
        <source>Works on a Vorendal looper card from a terminal: a card image file or the disk of a connected
looper, through the same code as the Vorendal window.</source>
        <translation>Bearbeitet eine Vorendal-Looper-Karte im Terminal: eine Kartenabbilddatei oder das Laufwerk eines
angeschlossenen Loopers, mit demselben Code wie das Vorendal-Fenster.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Presets are numbered from 1; preset 0 is the Blank Canvas. Loops are 1 and 2.</source>
        <translation>Presets werden ab 1 gezählt; Preset 0 ist das Blank Canvas. Die Loops sind 1 und 2.</translation>
    </message>
    <message>
        <source>info, save, backup, export, setlist, check, history (without --restore) and list only read the
card: they open it with writing shut off, so they never
change it. The commands that write open the card as the window does, which also rewrites the header
of every unnamed preset as it is; they refuse a preset that does not exist, a missing file or a value
out of range before that, and restore checks the whole backup before that.</source>
        <translation>info, save, backup, export, setlist, check, history (ohne --restore) und list lesen die Karte nur:
Sie öffnen sie mit abgeschaltetem Schreiben und ändern sie daher nie. Die schreibenden Befehle öffnen
die Karte wie das Fenster, das dabei auch den Kopf jedes unbenannten Presets unverändert neu schreibt;
vorher lehnen sie ein nicht vorhandenes Preset, eine fehlende Datei oder einen Wert außerhalb des
Bereichs ab, und restore prüft vorher die ganze Sicherung.</translation>
    </message>
    <message>
        <source>A command that writes holds the card while it runs, as the window does while it is open: while
another program has the card, a command that writes refuses and names it; reading still works. A
preset that something else changed on the card since the command read it is not written over.</source>
        <translation>Ein schreibender Befehl hält die Karte, solange er läuft, wie das Fenster, solange es offen ist: Hat
ein anderes Programm die Karte, lehnt ein schreibender Befehl ab und nennt es; Lesen geht weiterhin. Ein
Preset, das etwas anderes auf der Karte geändert hat, seit der Befehl es gelesen hat, wird nicht
überschrieben.</translation>
    </message>
    <message>
        <source>Every command that writes keeps what it replaces in the card&apos;s history on this computer first
(unless --no-history is given), so that &apos;vorendal-card undo CARD&apos; takes the change back byte for
byte and &apos;vorendal-card history CARD&apos; lists the changes.</source>
        <translation>Jeder schreibende Befehl bewahrt zuerst auf, was er ersetzt, im Verlauf der Karte auf diesem Computer
(außer mit --no-history), sodass &apos;vorendal-card undo CARD&apos; die Änderung Byte für Byte zurücknimmt und
&apos;vorendal-card history CARD&apos; die Änderungen auflistet.</translation>
    </message>
    <message>
        <source>Options:
  -v, --verbose  print the card&apos;s diagnostic lines on standard error
  -q, --quiet    print no progress and no closing line of a command that did something (what a
                 command shows, such as info, stays, and so does JSON output); errors and notes
                 still go to standard error
  -h, --help     show this help; &apos;vorendal-card COMMAND --help&apos; shows a command&apos;s help
  --version      show the version, the resource folder and the SoX program in use</source>
        <translation>Optionen:
  -v, --verbose  die Diagnosezeilen der Karte auf der Standardfehlerausgabe ausgeben
  -q, --quiet    keinen Fortschritt und keine Abschlusszeile eines Befehls ausgeben, der etwas getan hat
                 (was ein Befehl zeigt, etwa info, bleibt, ebenso JSON-Ausgabe); Fehler und Hinweise
                 gehen weiterhin auf die Standardfehlerausgabe
  -h, --help     diese Hilfe zeigen; &apos;vorendal-card BEFEHL --help&apos; zeigt die Hilfe eines Befehls
  --version      Version, Ressourcenordner und verwendetes SoX-Programm zeigen</translation>
    </message>
    <message>
        <source>Every command takes --json: what it shows or did as one JSON document on standard output, with
numbers as numbers (see each command&apos;s help for its members). A command that is refused or fails
prints nothing there: its line goes to standard error and its exit status is as without --json.</source>
        <translation>Jeder Befehl nimmt --json: was er zeigt oder getan hat, als ein JSON-Dokument auf der Standardausgabe,
mit Zahlen als Zahlen (siehe die Hilfe jedes Befehls für seine Elemente). Ein Befehl, der abgelehnt wird
oder fehlschlägt, gibt dort nichts aus: seine Zeile geht auf die Standardfehlerausgabe, und sein
Exit-Status ist wie ohne --json.</translation>
    </message>
    <message>
        <source>A long operation draws a progress bar on standard error when that is a terminal, never into a
pipe or a file, and not with --quiet.</source>
        <translation>Ein langer Vorgang zeichnet einen Fortschrittsbalken auf der Standardfehlerausgabe, wenn diese ein
Terminal ist, nie in eine Pipe oder Datei und nicht mit --quiet.</translation>
    </message>
    <message>
        <source>Environment:
  NO_COLOR  set to anything: nothing is sent to the terminal but text (the progress bar clears its
            line with blanks). vorendal-card prints no colour.</source>
        <translation>Umgebung:
  NO_COLOR  auf irgendetwas gesetzt: an das Terminal geht nur Text (der Fortschrittsbalken löscht seine
            Zeile mit Leerzeichen). vorendal-card gibt keine Farbe aus.</translation>
    </message>
    <message>
        <source>list the looper disks connected to this computer</source>
        <translation>die an diesen Computer angeschlossenen Looper-Laufwerke auflisten</translation>
    </message>
    <message>
        <source>make a new card image file</source>
        <translation>eine neue Kartenabbilddatei anlegen</translation>
    </message>
    <message>
        <source>show the looper&apos;s settings and every preset</source>
        <translation>die Einstellungen des Loopers und jedes Preset zeigen</translation>
    </message>
    <message>
        <source>load an audio file into a loop</source>
        <translation>eine Audiodatei in einen Loop laden</translation>
    </message>
    <message>
        <source>save a loop as a WAV file</source>
        <translation>einen Loop als WAV-Datei speichern</translation>
    </message>
    <message>
        <source>erase the audio of a preset</source>
        <translation>das Audio eines Presets löschen</translation>
    </message>
    <message>
        <source>set a preset&apos;s title, measures and time signature</source>
        <translation>Titel, Takte und Taktart eines Presets einstellen</translation>
    </message>
    <message>
        <source>copy a card&apos;s presets and loops into a new folder</source>
        <translation>Presets und Loops einer Karte in einen neuen Ordner kopieren</translation>
    </message>
    <message>
        <source>put a backup back onto a card</source>
        <translation>eine Sicherung auf eine Karte zurückbringen</translation>
    </message>
    <message>
        <source>copy a preset onto another preset, of the same card or another</source>
        <translation>ein Preset auf ein anderes kopieren, auf derselben oder einer anderen Karte</translation>
    </message>
    <message>
        <source>move a preset onto another preset of the card</source>
        <translation>ein Preset auf ein anderes Preset der Karte verschieben</translation>
    </message>
    <message>
        <source>swap two presets of a card</source>
        <translation>zwei Presets einer Karte tauschen</translation>
    </message>
    <message>
        <source>write a preset to a preset file</source>
        <translation>ein Preset in eine Preset-Datei schreiben</translation>
    </message>
    <message>
        <source>write a preset file onto a preset</source>
        <translation>eine Preset-Datei auf ein Preset schreiben</translation>
    </message>
    <message>
        <source>apply a setlist: fill presets from a TOML file in one go</source>
        <translation>eine Setlist anwenden: Presets in einem Zug aus einer TOML-Datei füllen</translation>
    </message>
    <message>
        <source>write a card&apos;s presets and loops out as a setlist folder</source>
        <translation>Presets und Loops einer Karte als Setlist-Ordner ausschreiben</translation>
    </message>
    <message>
        <source>show the changes made to a card, or put presets back as before one</source>
        <translation>die Änderungen an einer Karte zeigen oder Presets auf den Stand vor einer zurückstellen</translation>
    </message>
    <message>
        <source>take back the newest change to a card</source>
        <translation>die neueste Änderung an einer Karte zurücknehmen</translation>
    </message>
    <message>
        <source>take back the newest undo</source>
        <translation>das neueste Undo zurücknehmen</translation>
    </message>
    <message>
        <source>check every block, preset and loop of a card</source>
        <translation>jeden Block, jedes Preset und jeden Loop einer Karte prüfen</translation>
    </message>
    <message>
        <source>loopers, a list of objects with device, size (bytes) and looper_name; permission_denied, the devices that could not be opened</source>
        <translation>loopers, eine Liste von Objekten mit device, size (Bytes) und looper_name; permission_denied, die Geräte, die sich nicht öffnen ließen</translation>
    </message>
    <message>
        <source>image, presets, slots and slot_size_mb</source>
        <translation>image, presets, slots und slot_size_mb</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file, seconds (how long the loop plays), measures (the preset&apos;s measures now), measures_set (whether --measures set them) and tempo_bpm (the tempo --measures auto found; null otherwise)</source>
        <translation>card, preset, title, loop, file, seconds (wie lange der Loop spielt), measures (die Takte des Presets jetzt), measures_set (ob --measures sie gesetzt hat) und tempo_bpm (das Tempo, das --measures auto gefunden hat; sonst null)</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file and seconds</source>
        <translation>card, preset, title, loop, file und seconds</translation>
    </message>
    <message>
        <source>card, preset and title</source>
        <translation>card, preset und title</translation>
    </message>
    <message>
        <source>card, preset, title, measures, beats and denominator</source>
        <translation>card, preset, title, measures, beats und denominator</translation>
    </message>
    <message>
        <source>card, folder, presets and loops (how many were saved)</source>
        <translation>card, folder, presets und loops (wie viele gespeichert wurden)</translation>
    </message>
    <message>
        <source>card, folder, changes (the lines of what it changes) and presets_restored</source>
        <translation>card, folder, changes (die Zeilen dessen, was es ändert) und presets_restored</translation>
    </message>
    <message>
        <source>card, from, title, to_card, to and replaced (what TO held; null when it held no
audio)</source>
        <translation>card, from, title, to_card, to und replaced (was TO enthielt; null, wenn es kein Audio enthielt)</translation>
    </message>
    <message>
        <source>card, from, title, to and replaced</source>
        <translation>card, from, title, to und replaced</translation>
    </message>
    <message>
        <source>card, a, a_title, b and b_title</source>
        <translation>card, a, a_title, b und b_title</translation>
    </message>
    <message>
        <source>card, preset, title and file</source>
        <translation>card, preset, title und file</translation>
    </message>
    <message>
        <source>card, preset, title, file and replaced</source>
        <translation>card, preset, title, file und replaced</translation>
    </message>
    <message>
        <source>card, setlist, dry_run, changes (the lines of what it changes) and
presets_written</source>
        <translation>card, setlist, dry_run, changes (die Zeilen dessen, was es ändert) und presets_written</translation>
    </message>
    <message>
        <source>card, folder, setlist_file, presets and loops</source>
        <translation>card, folder, setlist_file, presets und loops</translation>
    </message>
    <message>
        <source>card, change (its number), words (what it was) and cut_off (whether it was cut off
part-way)</source>
        <translation>card, change (ihre Nummer), words (was sie war) und cut_off (ob sie mittendrin abgebrochen wurde)</translation>
    </message>
    <message>
        <source>card, change (the change made again) and words</source>
        <translation>card, change (die erneut vorgenommene Änderung) und words</translation>
    </message>
    <message>
        <source>card, fine, card_problems, presets (a list of objects with number, title, fine, problems and put_back: the command that puts the preset back, or null), cut_off (null when no change was cut off), bytes_read and seconds; the exit status is as without --json</source>
        <translation>card, fine, card_problems, presets (eine Liste von Objekten mit number, title, fine, problems und put_back: der Befehl, der das Preset zurückstellt, oder null), cut_off (null, wenn keine Änderung abgebrochen wurde), bytes_read und seconds; der Exit-Status ist wie ohne --json</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object: %1.</source>
        <translation>--json gibt das Ergebnis als ein JSON-Objekt aus: %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
</context>
<context>
    <name>CommandSteps</name>
    <message>
        <source>%1 asks before it writes: give --yes when standard input is not a terminal</source>
        <translation>%1 fragt vor dem Schreiben nach: Geben Sie --yes an, wenn die Standardeingabe kein Terminal ist</translation>
    </message>
    <message>
        <source>no temporary folder can be made: %1</source>
        <translation>es lässt sich kein temporärer Ordner anlegen: %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: keine solche Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>--history-limit and --no-history do not go together</source>
        <translation>--history-limit und --no-history passen nicht zusammen</translation>
    </message>
    <message>
        <source>--history-limit must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--history-limit muss eine Zahl von Bytes mit optionalem K, M, G oder T sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>It replaced %1</source>
        <translation>Ersetzt wurde %1</translation>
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
    <name>HistoryCommands</name>
    <message>
        <source>%1 has no history on this computer (no change to it was made here with the history on); %2</source>
        <translation>%1 hat auf diesem Computer keinen Verlauf (hier wurde keine Änderung mit eingeschaltetem Verlauf vorgenommen); %2</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the history of %1 holds no change %2; nothing was written</source>
        <translation>der Verlauf von %1 enthält keine Änderung %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Putting back change %1...</source>
        <translation>Änderung %1 wird zurückgestellt...</translation>
    </message>
    <message>
        <source>preset %1 as before change %2</source>
        <translation>Preset %1 wie vor Änderung %2</translation>
    </message>
    <message>
        <source>every preset of change %1 as before it</source>
        <translation>jedes Preset von Änderung %1 wie davor</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3 (change %4)</source>
        <translation>%1 %2 auf %3 zurückgestellt (Änderung %4)</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3</source>
        <translation>%1 %2 auf %3 zurückgestellt</translation>
    </message>
    <message>
        <source>--json shows the history; it does not go with --restore</source>
        <translation>--json zeigt den Verlauf; es passt nicht zu --restore</translation>
    </message>
    <message>
        <source>PRESET goes with --restore CHANGE</source>
        <translation>PRESET gehört zu --restore CHANGE</translation>
    </message>
    <message>
        <source>%1 goes with --restore CHANGE</source>
        <translation>%1 gehört zu --restore CHANGE</translation>
    </message>
    <message>
        <source>the history of %1 cannot be read: %2</source>
        <translation>der Verlauf von %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>No change of %1 is kept on this computer</source>
        <translation>Auf diesem Computer ist keine Änderung von %1 gespeichert</translation>
    </message>
    <message>
        <source>there is nothing to undo</source>
        <translation>es gibt nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Undid change %1 %2 on %3</source>
        <translation>Änderung %1 %2 auf %3 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Took back change %1 %2, which was cut off part-way on %3</source>
        <translation>Mittendrin abgebrochene Änderung %1 %2 auf %3 zurückgenommen</translation>
    </message>
    <message>
        <source>there is nothing to redo</source>
        <translation>es gibt nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Wird wiederholt...</translation>
    </message>
    <message>
        <source>Redid change %1 %2 on %3</source>
        <translation>Änderung %1 %2 auf %3 wiederholt</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 wird geprüft...</translation>
    </message>
    <message>
        <source>The card is fine: read %1 MB of loops in %2 s</source>
        <translation>Die Karte ist in Ordnung: %1 MB Loops in %2 s gelesen</translation>
    </message>
    <message>
        <source>The card has problems: read %1 MB of loops in %2 s</source>
        <translation>Die Karte hat Probleme: %1 MB Loops in %2 s gelesen</translation>
    </message>
</context>
<context>
    <name>HistoryFlow</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Auf diesem Computer aufbewahren, was jede Änderung ersetzt, damit sie rückgängig gemacht werden kann</translation>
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
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Verlauf &amp;führen</translation>
    </message>
    <message>
        <source>History &amp;Size Limit...</source>
        <translation>&amp;Größe des Verlaufs begrenzen...</translation>
    </message>
    <message>
        <source>&amp;Undo &quot;%1&quot;</source>
        <translation>„%1“ &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo &quot;%1&quot;</source>
        <translation>„%1“ &amp;wiederholen</translation>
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
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Jeden Loop nach dem Schreiben von der Karte zurücklesen und mit dem Geschriebenen vergleichen</translation>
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
    <message>
        <source>&amp;Back Up Card...</source>
        <translation>Karte &amp;sichern...</translation>
    </message>
    <message>
        <source>&amp;Restore Card...</source>
        <translation>Karte &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>&amp;Nach dem Schreiben prüfen</translation>
    </message>
    <message>
        <source>&amp;Apply Setlist...</source>
        <translation>Setlist &amp;anwenden...</translation>
    </message>
    <message>
        <source>E&amp;xport Setlist...</source>
        <translation>Setlist e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;About Vorendal</source>
        <translation>Ü&amp;ber Vorendal</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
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
    <message>
        <source>Loop &amp;Library</source>
        <translation>Loop-&amp;Bibliothek</translation>
    </message>
    <message>
        <source>Load %1 Into</source>
        <translation>%1 laden in</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 „%2“</translation>
    </message>
    <message>
        <source>Loop &amp;%1</source>
        <translation>Loop &amp;%1</translation>
    </message>
    <message>
        <source>No preset takes audio</source>
        <translation>Kein Preset nimmt Audio auf</translation>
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
    <message>
        <source>the preset has no slot header</source>
        <translation>das Preset hat keinen Kopf</translation>
    </message>
    <message>
        <source>loading was cancelled; nothing was written</source>
        <translation>Laden abgebrochen; es wurde nichts geschrieben</translation>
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
    <message>
        <source>&amp;Rename Preset...</source>
        <translation>Preset &amp;umbenennen...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>Preset e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>Preset &amp;importieren...</translation>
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
    <name>ReadingCommands</name>
    <message>
        <source>%1, peak %2</source>
        <translation>%1, Spitze %2</translation>
    </message>
    <message>
        <source>looking for loopers failed: %1</source>
        <translation>die Suche nach Loopern ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1: a looper may be connected here, but it could not be opened: permission denied. %2</source>
        <translation>%1: hier ist womöglich ein Looper angeschlossen, er ließ sich aber nicht öffnen: Zugriff verweigert. %2</translation>
    </message>
    <message>
        <source>No looper disks found.</source>
        <translation>Keine Looper-Laufwerke gefunden.</translation>
    </message>
    <message>
        <source>Looper name:</source>
        <translation>Name des Loopers:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Error Code:</translation>
    </message>
    <message>
        <source>Mirror shuffle:</source>
        <translation>Mirror Shuffle:</translation>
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
        <source>Measures</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Mult</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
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
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>preset %1 %2 holds no audio in loop %3; nothing was saved</source>
        <translation>Preset %1 %2 enthält in Loop %3 kein Audio; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>Saved preset %1 %2 loop %3 to %4: %5</source>
        <translation>Preset %1 %2 Loop %3 in %4 gespeichert: %5</translation>
    </message>
    <message>
        <source>%1 is a folder; name the preset file to write</source>
        <translation>%1 ist ein Ordner; nennen Sie die zu schreibende Preset-Datei</translation>
    </message>
    <message>
        <source>%1: its folder does not exist</source>
        <translation>%1: sein Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Exporting preset %1...</source>
        <translation>Preset %1 wird exportiert...</translation>
    </message>
    <message>
        <source>Exported preset %1 %2 of %3 to %4</source>
        <translation>Preset %1 %2 von %3 nach %4 exportiert</translation>
    </message>
</context>
<context>
    <name>SetlistApply</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of preset numbers</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Preset %1 wird beiseitegelegt...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: Loop %2</translation>
    </message>
    <message>
        <source>Putting loop %1 of preset %2 back...</source>
        <translation>Loop %1 von Preset %2 wird zurückgeschrieben...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Loop %1 von Preset %2 wird geprüft...</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1.</source>
        <translation>Die Setlist wurde auf Preset %1 angewendet.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1.</source>
        <translation>Die Setlist wurde auf die Presets %1 angewendet.</translation>
    </message>
    <message>
        <source>Preset %1 was not changed.</source>
        <translation>Preset %1 wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Presets %1 were not changed.</source>
        <translation>Die Presets %1 wurden nicht geändert.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; preset %2 was not changed.</source>
        <translation>Die Setlist wurde auf Preset %1 angewendet; Preset %2 wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; presets %2 were not changed.</source>
        <translation>Die Setlist wurde auf Preset %1 angewendet; die Presets %2 wurden nicht geändert.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; preset %2 was not changed.</source>
        <translation>Die Setlist wurde auf die Presets %1 angewendet; Preset %2 wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; presets %2 were not changed.</source>
        <translation>Die Setlist wurde auf die Presets %1 angewendet; die Presets %2 wurden nicht geändert.</translation>
    </message>
    <message>
        <source> %1</source>
        <comment>a sentence after another</comment>
        <translation> %1</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>es ist keine Looper-Karte geöffnet; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>The setlist was cancelled before preset %1.%2</source>
        <translation>Die Setlist wurde vor Preset %1 abgebrochen.%2</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; (%3 of %4)...</source>
        <translation>Preset %1 „%2“ (%3 von %4)...</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 „%2“</translation>
    </message>
    <message>
        <source>%1 could not be set aside before writing, so it was left as it was: %2.%3</source>
        <translation>%1 ließ sich vor dem Schreiben nicht beiseitelegen und blieb daher, wie es war: %2.%3</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper, and shows what the card holds</source>
        <translation>%1 wurde auf der Karte von einem anderen Programm oder vom Looper geändert und zeigt, was die Karte enthält</translation>
    </message>
    <message>
        <source>%1 is as it was before</source>
        <translation>%1 ist wie vorher</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2)</source>
        <translation>%1 kann einen Teil der Setlist enthalten: auch das Zurückstellen schlug fehl (%2)</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2), and it could not be kept outside the temporary folder</source>
        <translation>%1 kann einen Teil der Setlist enthalten: auch das Zurückstellen schlug fehl (%2), und es ließ sich nicht außerhalb des temporären Ordners aufbewahren</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2). As it was, it is kept in %3: put it back with &apos;vorendal-card import %4 %5 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1 kann einen Teil der Setlist enthalten: auch das Zurückstellen schlug fehl (%2). So wie es war, ist es in %3 aufbewahrt: Stellen Sie es mit &apos;vorendal-card import %4 %5 %3&apos; zurück (oder im Fenster mit Preset importieren...)</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2

%3.%4</source>
        <translation>Das Schreiben von %1 schlug fehl: %2

%3.%4</translation>
    </message>
</context>
<context>
    <name>SetlistCommands</name>
    <message>
        <source>--dry-run writes nothing; --no-verify, --no-history and --history-limit do not go with it</source>
        <translation>--dry-run schreibt nichts; --no-verify, --no-history und --history-limit passen nicht dazu</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 wird geprüft...</translation>
    </message>
    <message>
        <source>%1 already holds what %2 says; nothing to change</source>
        <translation>%1 enthält bereits, was %2 angibt; nichts zu ändern</translation>
    </message>
    <message>
        <source>Applying %1 onto %2 changes:</source>
        <translation>Das Anwenden von %1 auf %2 ändert:</translation>
    </message>
    <message>
        <source>--dry-run: nothing was written</source>
        <translation>--dry-run: es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>%1 wird angewendet...</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 preset written</source>
        <translation>%1 auf %2 angewendet: %3 Preset geschrieben</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 presets written</source>
        <translation>%1 auf %2 angewendet: %3 Presets geschrieben</translation>
    </message>
    <message>
        <source>Writing the setlist of %1...</source>
        <translation>Die Setlist von %1 wird geschrieben...</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loop of %3 into %4 (%5)</source>
        <translation>%1 Presets und %2 Loop von %3 in %4 geschrieben (%5)</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loops of %3 into %4 (%5)</source>
        <translation>%1 Presets und %2 Loops von %3 in %4 geschrieben (%5)</translation>
    </message>
</context>
<context>
    <name>SetlistExport</name>
    <message>
        <source>no looper card is open</source>
        <translation>es ist keine Looper-Karte geöffnet</translation>
    </message>
    <message>
        <source>%1 already exists; the setlist goes into a new folder</source>
        <translation>%1 existiert bereits; die Setlist kommt in einen neuen Ordner</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the export was cancelled; its folder was removed</source>
        <translation>der Export wurde abgebrochen; sein Ordner wurde entfernt</translation>
    </message>
    <message>
        <source>Saving preset %1 loop %2 (%3 of %4)...</source>
        <translation>Preset %1 Loop %2 wird gespeichert (%3 von %4)...</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>Preset %1 Loop %2 ließ sich nicht speichern: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>SetlistFile</name>
    <message>
        <source>%1:%2: %3: %4</source>
        <translation>%1:%2: %3: %4</translation>
    </message>
    <message>
        <source>[[preset]] table %1</source>
        <translation>[[preset]]-Tabelle %1</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>number must be a whole number from 1 up</source>
        <translation>number muss eine ganze Zahl ab 1 sein</translation>
    </message>
    <message>
        <source>number is missing: every [[preset]] table names its preset</source>
        <translation>number fehlt: jede [[preset]]-Tabelle nennt ihr Preset</translation>
    </message>
    <message>
        <source>title must be text in quotes</source>
        <translation>title muss Text in Anführungszeichen sein</translation>
    </message>
    <message>
        <source>title must not hold control characters</source>
        <translation>title darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; is longer than the %2 bytes of UTF-8 the card keeps</source>
        <translation>title „%1“ ist länger als die %2 Bytes UTF-8, die die Karte speichert</translation>
    </message>
    <message>
        <source>measures must be a whole number from 0 to %1, or &quot;auto&quot;</source>
        <translation>measures muss eine ganze Zahl von 0 bis %1 sein oder &quot;auto&quot;</translation>
    </message>
    <message>
        <source>time_signature must be &quot;beats/denominator&quot; with %1 to %2 beats over 2, 4, 8 or 16, like &quot;4/4&quot; or &quot;7/8&quot;</source>
        <translation>time_signature muss &quot;Schläge/Nenner&quot; sein, mit %1 bis %2 Schlägen über 2, 4, 8 oder 16, wie &quot;4/4&quot; oder &quot;7/8&quot;</translation>
    </message>
    <message>
        <source>%1 must name an audio file, in quotes</source>
        <translation>%1 muss eine Audiodatei nennen, in Anführungszeichen</translation>
    </message>
    <message>
        <source>erase must be true or false</source>
        <translation>erase muss true oder false sein</translation>
    </message>
    <message>
        <source>multiplier must be written as on the pedal, like &quot;x2&quot;</source>
        <translation>multiplier muss so geschrieben werden wie am Pedal, etwa &quot;x2&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a preset takes %2</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;; ein Preset nimmt %2</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 1</source>
        <translation>%1 muss eine Zahl von 0 bis 1 sein</translation>
    </message>
    <message>
        <source>%1 is given without loop%2</source>
        <translation>%1 ist ohne loop%2 angegeben</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3: %4</translation>
    </message>
    <message>
        <source>setlist</source>
        <translation>Setlist</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a setlist holds [[preset]] tables only</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;; eine Setlist enthält nur [[preset]]-Tabellen</translation>
    </message>
    <message>
        <source>each preset must be a [[preset]] table</source>
        <translation>jedes Preset muss eine [[preset]]-Tabelle sein</translation>
    </message>
    <message>
        <source>named twice: its first table is at line %1</source>
        <translation>zweimal genannt: seine erste Tabelle steht in Zeile %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: lässt sich nicht lesen: %2</translation>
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
    <name>SetlistPlan</name>
    <message>
        <source>the setlist was checked against another card; check it again. Nothing was written</source>
        <translation>die Setlist wurde mit einer anderen Karte geprüft; prüfen Sie sie erneut. Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>preset %1 has changed since the setlist was checked; check it again. Nothing was written</source>
        <translation>Preset %1 hat sich geändert, seit die Setlist geprüft wurde; prüfen Sie sie erneut. Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;: %3</source>
        <translation>Preset %1 „%2“: %3</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>SoX gave no reason</source>
        <translation>SoX nannte keinen Grund</translation>
    </message>
    <message>
        <source>%1 has %2 channels; the looper takes mono or stereo audio</source>
        <translation>%1 hat %2 Kanäle; der Looper nimmt Mono- oder Stereo-Audio</translation>
    </message>
    <message>
        <source>Converting %1...</source>
        <translation>%1 wird umgewandelt...</translation>
    </message>
    <message>
        <source>SoX could not convert %1: %2</source>
        <translation>SoX konnte %1 nicht umwandeln: %2</translation>
    </message>
    <message>
        <source>the conversion of %1 cannot be read: %2</source>
        <translation>die Umwandlung von %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>checking the setlist was cancelled; nothing was written</source>
        <translation>die Prüfung der Setlist wurde abgebrochen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is not there (%2)</source>
        <translation>%1 ist nicht vorhanden (%2)</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 ist ein Ordner, keine Audiodatei</translation>
    </message>
    <message>
        <source>SoX cannot read %1 as audio: %2</source>
        <translation>SoX kann %1 nicht als Audio lesen: %2</translation>
    </message>
    <message>
        <source>%1; a smaller multiplier gives loop 1 more room</source>
        <translation>%1; ein kleinerer Multiplikator gibt Loop 1 mehr Platz</translation>
    </message>
    <message>
        <source>%1; a larger multiplier gives loop 2 more room</source>
        <translation>%1; ein größerer Multiplikator gibt Loop 2 mehr Platz</translation>
    </message>
    <message>
        <source>%1; no loop of this preset holds that much</source>
        <translation>%1; kein Loop dieses Presets fasst so viel</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>no temporary folder can be made for the converted audio (%1); nothing was written</source>
        <translation>es lässt sich kein temporärer Ordner für das umgewandelte Audio anlegen (%1); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>es ist keine Looper-Karte geöffnet; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1:%2: %3: %4</source>
        <translation>%1:%2: %3: %4</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>SoX, der Audiokonverter, den das Laden braucht, wurde nicht gefunden. Installieren Sie SoX (unter Debian und Ubuntu die Pakete sox und libsox-fmt-all, unter macOS über Homebrew) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>multiplier: the setlist says %1, but the preset on %2 has %3; set it on the card first, or leave the key out; nothing was written</source>
        <translation>multiplier: die Setlist nennt %1, aber das Preset auf %2 hat %3; stellen Sie ihn zuerst auf der Karte ein oder lassen Sie den Schlüssel weg; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>erase its audio first</source>
        <translation>zuerst sein Audio löschen</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <translation>Titel „%1“ -&gt; „%2“</translation>
    </message>
    <message>
        <source>time signature %1 -&gt; %2</source>
        <translation>Taktart %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3)...</source>
        <translation>%1 wird umgewandelt (%2 von %3)...</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (cannot be loaded)</source>
        <translation>Loop %1 &lt;- %2 (nicht ladbar)</translation>
    </message>
    <message>
        <source>%1: %2 (%3) is too long: loop %4 of this preset holds %5 with multiplier %6</source>
        <translation>%1: %2 (%3) ist zu lang: Loop %4 dieses Presets fasst %5 mit Multiplikator %6</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>Loop %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3, too long)</source>
        <translation>Loop %1 &lt;- %2 (%3, zu lang)</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; counts the measures of loop1, which this preset does not name; nothing was written</source>
        <translation>measures = &quot;auto&quot; zählt die Takte von loop1, das dieses Preset nicht nennt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Tempo von %1 wird ermittelt...</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; found no count: %1 Give measures a number; nothing was written</source>
        <translation>measures = &quot;auto&quot; fand keine Anzahl: %1 Geben Sie measures eine Zahl; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2 (%3 BPM)</source>
        <translation>Takte %1 -&gt; %2 (%3 BPM)</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>Takte %1 -&gt; %2</translation>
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
    <name>TerminalFeedback</name>
    <message>
        <source>the card cannot be used</source>
        <translation>die Karte ist nicht verwendbar</translation>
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
<context>
    <name>VorendalCard</name>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>WritingCommands</name>
    <message>
        <source>--size is needed</source>
        <translation>--size ist nötig</translation>
    </message>
    <message>
        <source>--size must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--size muss eine Zahl von Bytes mit optionalem K, M, G oder T sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Formatted %1: presets 1 to %2 and the Blank Canvas, %3 slots of %4 MB</source>
        <translation>%1 formatiert: Presets 1 bis %2 und das Blank Canvas, %3 Plätze zu %4 MB</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Tempo von %1 wird ermittelt...</translation>
    </message>
    <message>
        <source>--volume must be a number from 0 to 1, not &quot;%1&quot;</source>
        <translation>--volume muss eine Zahl von 0 bis 1 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--measures auto counts the measures of loop 1; load into loop 1</source>
        <translation>--measures auto zählt die Takte von Loop 1; laden Sie in Loop 1</translation>
    </message>
    <message>
        <source>setting the measures of preset %1</source>
        <translation>beim Einstellen der Takte von Preset %1</translation>
    </message>
    <message>
        <source>Loaded %1 into preset %2 %3 loop %4: %5</source>
        <translation>%1 in Preset %2 %3 Loop %4 geladen: %5</translation>
    </message>
    <message>
        <source>Tempo %1 BPM: %2 measures of %3; measures set to %4</source>
        <translation>Tempo %1 BPM: %2 Takte im %3-Takt; Takte auf %4 gesetzt</translation>
    </message>
    <message>
        <source>The measures stay at %1.</source>
        <translation>Die Takte bleiben bei %1.</translation>
    </message>
    <message>
        <source>Measures set to %1</source>
        <translation>Takte auf %1 gesetzt</translation>
    </message>
    <message>
        <source>Erase the audio of preset %1 %2? This cannot be undone.</source>
        <translation>Das Audio von Preset %1 %2 löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>erase cancelled; nothing was written</source>
        <translation>Löschen abgebrochen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>erasing preset %1</source>
        <translation>beim Löschen von Preset %1</translation>
    </message>
    <message>
        <source>Erased the audio of preset %1 %2</source>
        <translation>Audio von Preset %1 %2 gelöscht</translation>
    </message>
    <message>
        <source>set needs at least one of --title, --measures, --beats, --denominator</source>
        <translation>set braucht mindestens eines von --title, --measures, --beats, --denominator</translation>
    </message>
    <message>
        <source>--title holds at most %1 bytes of UTF-8; &quot;%2&quot; has %3</source>
        <translation>--title fasst höchstens %1 Bytes UTF-8; &quot;%2&quot; hat %3</translation>
    </message>
    <message>
        <source>--denominator must be 2, 4, 8 or 16, not %1</source>
        <translation>--denominator muss 2, 4, 8 oder 16 sein, nicht %1</translation>
    </message>
    <message>
        <source>setting preset %1</source>
        <translation>beim Einstellen von Preset %1</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measure of %4</source>
        <translation>Preset %1 %2: %3 Takt im %4-Takt</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measures of %4</source>
        <translation>Preset %1 %2: %3 Takte im %4-Takt</translation>
    </message>
    <message>
        <source>finding the tempo was cancelled</source>
        <translation>Tempoerkennung abgebrochen</translation>
    </message>
</context>
</TS>
