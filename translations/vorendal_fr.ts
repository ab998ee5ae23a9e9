<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BackupFlow</name>
    <message>
        <source>Back Up Card</source>
        <translation>Sauvegarder la carte</translation>
    </message>
    <message>
        <source>%1 backup %2</source>
        <translation>%1 sauvegarde %2</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Erreur de sauvegarde</translation>
    </message>
    <message>
        <source>Backing Up Card...</source>
        <translation>Sauvegarde de la carte...</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops into %3</source>
        <translation>%1 presets et %2 boucles sauvegardés dans %3</translation>
    </message>
    <message>
        <source>Backup cancelled; no folder was left behind</source>
        <translation>Sauvegarde annulée ; aucun dossier n&apos;a été laissé</translation>
    </message>
    <message>
        <source>Restore Card</source>
        <translation>Restaurer la carte</translation>
    </message>
    <message>
        <source>Restore Error</source>
        <translation>Erreur de restauration</translation>
    </message>
    <message>
        <source>a looper</source>
        <translation>un looper</translation>
    </message>
    <message>
        <source>%1 already holds the backup of %2 in %3; nothing to change.</source>
        <translation>%1 contient déjà la sauvegarde de %2 dans %3 ; rien à changer.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 from %2 onto %3?

These presets change:
%4</source>
        <translation>Restaurer la sauvegarde de %1 depuis %2 sur %3 ?

Ces presets changent :
%4</translation>
    </message>
    <message>
        <source>Restored 1 preset from %1</source>
        <translation>1 preset restauré depuis %1</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2</source>
        <translation>%1 presets restaurés depuis %2</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
    <message>
        <source>Check Card...</source>
        <translation>Vérifier la carte...</translation>
    </message>
    <message>
        <source>Read every block, preset and loop of the card and say what is wrong, writing nothing</source>
        <translation>Lire chaque bloc, preset et boucle de la carte et signaler ce qui ne va pas, sans rien écrire</translation>
    </message>
    <message>
        <source>Card Check</source>
        <translation>Vérification de la carte</translation>
    </message>
    <message>
        <source>Checking the card...</source>
        <translation>Vérification de la carte...</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Vérifier la carte</translation>
    </message>
    <message>
        <source>%1 MB of audio read in %2 s</source>
        <translation>%1 Mo d&apos;audio lus en %2 s</translation>
    </message>
    <message>
        <source>%1 is fine: every preset and every recorded loop was checked (%2).</source>
        <translation>%1 est en bon état : chaque preset et chaque boucle enregistrée ont été vérifiés (%2).</translation>
    </message>
    <message>
        <source>%1 has problems (%2):

%3</source>
        <translation>%1 a des problèmes (%2) :

%3</translation>
    </message>
    <message>
        <source>

Edit &gt; Undo puts back the change that was cut off.</source>
        <translation>

Édition &gt; Annuler rétablit ce que la modification interrompue avait remplacé.</translation>
    </message>
    <message>
        <source>

Edit &gt; History... puts a preset back: select the change, then Put Back As Before.</source>
        <translation>

Édition &gt; Historique... rétablit un preset : choisissez la modification, puis Rétablir comme avant.</translation>
    </message>
    <message>
        <source>Card check: fine</source>
        <translation>Vérification de la carte : en bon état</translation>
    </message>
    <message>
        <source>Card check: problems found</source>
        <translation>Vérification de la carte : problèmes trouvés</translation>
    </message>
</context>
<context>
    <name>HistoryFlow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Conserver l&apos;historique</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Conserver sur cet ordinateur ce que chaque modification remplace, pour pouvoir l&apos;annuler</translation>
    </message>
    <message>
        <source>History Size Limit...</source>
        <translation>Limite de taille de l&apos;historique...</translation>
    </message>
    <message>
        <source>The card&apos;s history is off: changes from now on cannot be undone</source>
        <translation>L&apos;historique de la carte est désactivé : les modifications à partir de maintenant ne pourront pas être annulées</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limite de taille de l&apos;historique</translation>
    </message>
    <message>
        <source>The most this computer keeps of the card&apos;s history, in MB.
0 keeps the default: 4 GiB, or a tenth of the free space, whichever is less (%1 MB here now).</source>
        <translation>Le maximum que cet ordinateur conserve de l&apos;historique de la carte, en Mo.
0 garde la valeur par défaut : 4 Gio ou un dixième de l&apos;espace libre, selon ce qui est le plus petit (%1 Mo ici actuellement).</translation>
    </message>
    <message>
        <source>Card History</source>
        <translation>Historique de la carte</translation>
    </message>
    <message>
        <source>Card History Unavailable</source>
        <translation>Historique de la carte indisponible</translation>
    </message>
    <message>
        <source>This computer&apos;s history of %1 cannot be opened: %2

Every change to the card is refused until the history can be used, so that nothing is written that could not be undone. To change the card without a history, switch it off: Edit &gt; Keep History.</source>
        <translation>L&apos;historique de %1 sur cet ordinateur ne peut pas être ouvert : %2

Toute modification de la carte est refusée tant que l&apos;historique n&apos;est pas utilisable, afin que rien ne soit écrit qui ne puisse être annulé. Pour modifier la carte sans historique, désactivez-le : Édition &gt; Conserver l&apos;historique.</translation>
    </message>
    <message>
        <source>Change Cut Off</source>
        <translation>Modification interrompue</translation>
    </message>
    <message>
        <source>The last change made to %1 from this computer, &quot;%2&quot;, was cut off part-way (the card was pulled out, or the program or the computer stopped).

Put its presets back as they were before it?</source>
        <translation>La dernière modification de %1 faite depuis cet ordinateur, « %2 », a été interrompue en cours de route (la carte a été retirée, ou le programme ou l&apos;ordinateur s&apos;est arrêté).

Remettre ses presets comme ils étaient avant ?</translation>
    </message>
    <message>
        <source>Undo &quot;%1&quot;</source>
        <translation>Annuler « %1 »</translation>
    </message>
    <message>
        <source>Redo &quot;%1&quot;</source>
        <translation>Rétablir « %1 »</translation>
    </message>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>les réglages du looper</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>le preset %1 « %2 »</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot;: the looper or another computer wrote to it, and nothing was written.

Restore Anyway puts it back as it was before that change, over what the card holds now. What it replaces is kept in the history too, so this can be undone as well.</source>
        <translation>%1 a changé sur la carte depuis « %2 » : le looper ou un autre ordinateur y a écrit, et rien n&apos;a été écrit.

Restaurer quand même le remet comme avant cette modification, par-dessus ce que contient la carte maintenant. Ce qui est remplacé est aussi conservé dans l&apos;historique, cela peut donc être annulé également.</translation>
    </message>
    <message>
        <source>Restore Anyway</source>
        <translation>Restaurer quand même</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rétablissement...</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Rétablir comme avant</translation>
    </message>
    <message>
        <source>Putting Back Presets...</source>
        <translation>Rétablissement des presets...</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Card History</source>
        <translation>Historique de la carte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Rétablir comme avant</translation>
    </message>
    <message>
        <source>Put every preset the selected change touched back as it was before that change</source>
        <translation>Remettre chaque preset touché par la modification choisie comme il était avant elle</translation>
    </message>
    <message>
        <source>This computer has made no change to the card yet.</source>
        <translation>Cet ordinateur n&apos;a encore fait aucune modification sur la carte.</translation>
    </message>
    <message>
        <source>in effect</source>
        <translation>en vigueur</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>rétablie</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>réglages</translation>
    </message>
</context>
<context>
    <name>LApplication</name>
    <message>
        <source>Operation Failed</source>
        <translation>L&apos;opération a échoué</translation>
    </message>
</context>
<context>
    <name>LController</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>LMainWindow</name>
    <message>
        <source>FW Version: %1</source>
        <translation>Version FW : %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-écoute</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Back Up Card...</source>
        <translation>Sauvegarder la carte...</translation>
    </message>
    <message>
        <source>Restore Card...</source>
        <translation>Restaurer la carte...</translation>
    </message>
    <message>
        <source>Verify After Writing</source>
        <translation>Vérifier après l&apos;écriture</translation>
    </message>
    <message>
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Relire chaque boucle sur la carte après l&apos;avoir écrite et la comparer avec ce qui a été écrit</translation>
    </message>
    <message>
        <source>Apply Setlist...</source>
        <translation>Appliquer une setlist...</translation>
    </message>
    <message>
        <source>Export Setlist...</source>
        <translation>Exporter une setlist...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>About Vorendal</source>
        <translation>À propos de Vorendal</translation>
    </message>
    <message>
        <source>Vorendal %1

Manages the presets and loops of a Vorendal looper pedal&apos;s card.

Fonts: Orbitron (installed as Aero) and Source Code Pro, each under the SIL Open Font License 1.1; their licence files are installed beside them.

Libraries: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (public domain), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) converts audio as a program of its own.</source>
        <translation>Vorendal %1

Gère les presets et les boucles de la carte d&apos;une pédale looper Vorendal.

Polices : Orbitron (installée sous le nom Aero) et Source Code Pro, chacune sous la SIL Open Font License 1.1 ; leurs fichiers de licence sont installés à côté.

Bibliothèques : Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (domaine public), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) convertit l&apos;audio en tant que programme distinct.</translation>
    </message>
    <message>
        <source>Error Codes:</source>
        <translation>Codes d&apos;erreur :</translation>
    </message>
    <message>
        <source>The last recorded Error Code was %1.

The current Mirror Shuffle is %2.</source>
        <translation>Le dernier Error Code enregistré était %1.

Le Mirror Shuffle actuel est %2.</translation>
    </message>
</context>
<context>
    <name>LPresetAudioWidget</name>
    <message>
        <source>Load Loop {} Audio</source>
        <translation>Charger l&apos;audio de la boucle {}</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Erreur de chargement audio</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Erreur d&apos;enregistrement audio</translation>
    </message>
    <message>
        <source>Save Loop {} Audio</source>
        <translation>Enregistrer l&apos;audio de la boucle {}</translation>
    </message>
    <message>
        <source>Drop Loop {} Here</source>
        <translation>Déposer la boucle {} ici</translation>
    </message>
    <message>
        <source>Drag Me For Loop {}</source>
        <translation>Glisser pour la boucle {}</translation>
    </message>
    <message>
        <source>Loop 2 needs loop 1 first: load loop 1 of this preset</source>
        <translation>La boucle 2 a d&apos;abord besoin de la boucle 1 : chargez la boucle 1 de ce preset</translation>
    </message>
    <message>
        <source>Loop 1 holds no audio yet</source>
        <translation>La boucle 1 ne contient pas encore d&apos;audio</translation>
    </message>
    <message>
        <source>Loop 2 holds no audio yet</source>
        <translation>La boucle 2 ne contient pas encore d&apos;audio</translation>
    </message>
</context>
<context>
    <name>LProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LibraryPane</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Écouter %1</translation>
    </message>
    <message>
        <source>This file cannot be read as audio.</source>
        <translation>Ce fichier ne peut pas être lu comme de l&apos;audio.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Loop Library</source>
        <translation>Bibliothèque de boucles</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Filtrer par nom</translation>
    </message>
    <message>
        <source>Loop Library Folder</source>
        <translation>Dossier de la bibliothèque de boucles</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Reading %1... %2 files so far</source>
        <translation>Lecture de %1... %2 fichiers pour l&apos;instant</translation>
    </message>
    <message>
        <source>No audio files in %1</source>
        <translation>Aucun fichier audio dans %1</translation>
    </message>
    <message>
        <source>1 audio file</source>
        <translation>1 fichier audio</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 fichiers audio</translation>
    </message>
    <message>
        <source>%1 of %2 audio files</source>
        <translation>%1 fichiers audio sur %2</translation>
    </message>
    <message>
        <source>The folder %1 is not there; the loop was not saved.</source>
        <translation>Le dossier %1 n&apos;existe pas ; la boucle n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 boucle %2</translation>
    </message>
    <message>
        <source>Saved %1 loop %2 as %3</source>
        <translation>%1 boucle %2 enregistrée sous %3</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Le dossier %1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>LoopOverviewWidget</name>
    <message>
        <source>LOOP %1</source>
        <translation>BOUCLE %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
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
        <translation>Utilisation : vorendal [--card CHEMIN]

La fenêtre Vorendal : affiche les presets de la carte de la pédale looper Vorendal connectée, charge
des fichiers audio dans leurs boucles, enregistre des boucles en fichiers WAV, efface des presets et règle
leurs mesures et leur signature rythmique MIDI. Chaque modification est écrite aussitôt sur la carte.

Options :
  --card CHEMIN  travailler sur CHEMIN au lieu du looper connecté : un fichier image de carte ou un nom
                 de périphérique (sdb, /dev/sdb) ; aussi --card=CHEMIN
  -h, --help     afficher cette aide et quitter

Sans --card, le looper connecté est utilisé ; s&apos;il n&apos;y en a aucun, ou plus d&apos;un, la fenêtre le dit
et se ferme. vorendal-card travaille sur la carte depuis un terminal.
</translation>
    </message>
    <message>
        <source>The connected looper&apos;s card</source>
        <translation>La carte du looper connecté</translation>
    </message>
    <message>
        <source>Looper Card Cannot Be Used</source>
        <translation>Carte du looper inutilisable</translation>
    </message>
    <message>
        <source>%1 cannot be used.

%2</source>
        <translation>%1 ne peut pas être utilisé.

%2</translation>
    </message>
    <message>
        <source>No Temporary Folder</source>
        <translation>Pas de dossier temporaire</translation>
    </message>
    <message>
        <source>The application could not create its temporary folder in %1: %2</source>
        <translation>L&apos;application n&apos;a pas pu créer son dossier temporaire dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>MeasureMidi</name>
    <message>
        <source>Measures Loop 1:</source>
        <translation>Mesures boucle 1 :</translation>
    </message>
    <message>
        <source>MIDI Time Signature:</source>
        <translation>Signature rythmique MIDI :</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problème d&apos;enregistrement des réglages</translation>
    </message>
</context>
<context>
    <name>OverviewThumbnail</name>
    <message>
        <source>reading card…</source>
        <translation>lecture de la carte…</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Loop %1 holds no audio.</source>
        <translation>La boucle %1 ne contient pas d&apos;audio.</translation>
    </message>
    <message>
        <source>Stop Loop %1</source>
        <translation>Arrêter la boucle %1</translation>
    </message>
    <message>
        <source>Play Loop %1</source>
        <translation>Écouter la boucle %1</translation>
    </message>
    <message>
        <source>Stop loop %1</source>
        <translation>Arrêter la boucle %1</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>Écouter la boucle %1 depuis la carte</translation>
    </message>
</context>
<context>
    <name>PresetArrangeFlow</name>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>le preset %1 « %2 »</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exporter le preset</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Exporting Preset...</source>
        <translation>Exportation du preset...</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exporté vers %2</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importer un preset</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erreur d&apos;importation</translation>
    </message>
    <message>
        <source>Importing Preset...</source>
        <translation>Importation du preset...</translation>
    </message>
    <message>
        <source>Import %1 onto preset %2?

This replaces %3.</source>
        <translation>Importer %1 sur le preset %2 ?

Cela remplace %3.</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2</source>
        <translation>%1 importé sur le preset %2</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>Déplacer ici</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>Copier ici</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Swap Presets</source>
        <translation>Échanger les presets</translation>
    </message>
    <message>
        <source>Swap %1 and %2?</source>
        <translation>Échanger %1 et %2 ?</translation>
    </message>
    <message>
        <source>Swapping Presets...</source>
        <translation>Échange des presets...</translation>
    </message>
    <message>
        <source>Move Preset</source>
        <translation>Déplacer le preset</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copier le preset</translation>
    </message>
    <message>
        <source>Move %1 onto preset %2?

This replaces %3.</source>
        <translation>Déplacer %1 sur le preset %2 ?

Cela remplace %3.</translation>
    </message>
    <message>
        <source>Copy %1 onto preset %2?

This replaces %3.</source>
        <translation>Copier %1 sur le preset %2 ?

Cela remplace %3.</translation>
    </message>
    <message>
        <source>
The audio of preset %1 is erased afterwards.</source>
        <translation>
L&apos;audio du preset %1 est ensuite effacé.</translation>
    </message>
    <message>
        <source>Moving Preset...</source>
        <translation>Déplacement du preset...</translation>
    </message>
    <message>
        <source>Copying Preset...</source>
        <translation>Copie du preset...</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 : terminé</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <source>Erase Audio %1</source>
        <translation>Effacer audio %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problème d&apos;enregistrement des réglages</translation>
    </message>
    <message>
        <source>Rename Preset...</source>
        <translation>Renommer le preset...</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>Exporter le preset...</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>Importer un preset...</translation>
    </message>
    <message>
        <source>Erase %1</source>
        <translation>Effacer %1</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings the audio back.
ERASE %1?</source>
        <translation>Édition &gt; Annuler ramène l&apos;audio.
EFFACER %1 ?</translation>
    </message>
    <message>
        <source>THIS CANNOT BE UNDONE!
ERASE %1?</source>
        <translation>CECI NE PEUT PAS ÊTRE ANNULÉ !
EFFACER %1 ?</translation>
    </message>
    <message>
        <source>Erase Error</source>
        <translation>Erreur d&apos;effacement</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>no error</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>elle n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>it could not be written to</source>
        <translation>il a été impossible d&apos;y écrire</translation>
    </message>
    <message>
        <source>it ran out of data</source>
        <translation>elle a manqué de données</translation>
    </message>
    <message>
        <source>the sound system is not running</source>
        <translation>le système audio ne fonctionne pas</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>Preview is not available: this computer has no audio output.</source>
        <translation>La pré-écoute n&apos;est pas disponible : cet ordinateur n&apos;a pas de sortie audio.</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; does not play 44.1 kHz stereo.</source>
        <translation>La pré-écoute n&apos;est pas disponible : la sortie audio « %1 » ne lit pas le stéréo 44,1 kHz.</translation>
    </message>
    <message>
        <source>Loop %1 of preset %2 could not be read from the card: %3</source>
        <translation>La boucle %1 du preset %2 n&apos;a pas pu être lue sur la carte : %3</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>La pré-écoute n&apos;est pas disponible : la sortie audio « %1 » a échoué, %2.</translation>
    </message>
    <message>
        <source>The preview stopped: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>La pré-écoute s&apos;est arrêtée : la sortie audio « %1 » a échoué, %2.</translation>
    </message>
    <message>
        <source>%1 cannot be played: SoX, the audio converter, was not found.</source>
        <translation>%1 ne peut pas être lu : SoX, le convertisseur audio, est introuvable.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>SoX could not read it.</source>
        <translation>SoX n&apos;a pas pu le lire.</translation>
    </message>
</context>
<context>
    <name>SetlistFlow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (cannot be loaded)</source>
        <translation>%1 (ne peut pas être chargé)</translation>
    </message>
    <message>
        <source>erased</source>
        <translation>effacé</translation>
    </message>
    <message>
        <source>Apply Setlist</source>
        <translation>Appliquer une setlist</translation>
    </message>
    <message>
        <source>%1 cannot be applied to %2; nothing was written:</source>
        <translation>%1 ne peut pas être appliquée à %2 ; rien n&apos;a été écrit :</translation>
    </message>
    <message>
        <source>Apply %1 to %2? These presets change:</source>
        <translation>Appliquer %1 à %2 ? Ces presets changent :</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>Boucle 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Boucle 2</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Tient</translation>
    </message>
    <message>
        <source> (%1 BPM)</source>
        <translation> (%1 BPM)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>fits</source>
        <translation>tient</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>trop long</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Setlists (*.toml);;All files (*)</source>
        <translation>Setlists (*.toml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Setlist Error</source>
        <translation>Erreur de setlist</translation>
    </message>
    <message>
        <source>Applied %1 to %2 presets</source>
        <translation>%1 appliquée à %2 presets</translation>
    </message>
    <message>
        <source>Export Setlist</source>
        <translation>Exporter une setlist</translation>
    </message>
    <message>
        <source>%1 setlist %2</source>
        <translation>%1 setlist %2</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Exported %1 presets and %2 loops into %3</source>
        <translation>%1 presets et %2 boucles exportés dans %3</translation>
    </message>
</context>
<context>
    <name>TempoQuestion</name>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
</context>
<context>
    <name>VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Loop Loading Volume: %1</source>
        <translation>Volume de chargement : %1</translation>
    </message>
</context>
</TS>
