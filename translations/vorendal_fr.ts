<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Preset %1: %2</source>
        <translation>Preset %1 : %2</translation>
    </message>
    <message>
        <source>Load %1, loop %2</source>
        <translation>Charger %1, boucle %2</translation>
    </message>
    <message>
        <source>Save %1, loop %2</source>
        <translation>Enregistrer %1, boucle %2</translation>
    </message>
    <message>
        <source>Stop %1, loop %2</source>
        <translation>Arrêter %1, boucle %2</translation>
    </message>
    <message>
        <source>Play %1, loop %2</source>
        <translation>Écouter %1, boucle %2</translation>
    </message>
    <message>
        <source>Erase audio of %1</source>
        <translation>Effacer l&apos;audio de %1</translation>
    </message>
    <message>
        <source>Measures of %1</source>
        <translation>Mesures de %1</translation>
    </message>
    <message>
        <source>Beats per measure of %1</source>
        <translation>Temps par mesure de %1</translation>
    </message>
    <message>
        <source>Beat unit of %1</source>
        <translation>Unité de temps de %1</translation>
    </message>
    <message>
        <source>Title of preset %1</source>
        <translation>Titre du preset %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 loop %2: empty</source>
        <translation>%1 boucle %2 : vide</translation>
    </message>
    <message>
        <source>%1 loop %2: %3</source>
        <translation>%1 boucle %2 : %3</translation>
    </message>
    <message>
        <source>peak %1 dB</source>
        <translation>crête %1 dB</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>silencieuse</translation>
    </message>
    <message>
        <source>%1 loop %2: %3, %4</source>
        <translation>%1 boucle %2 : %3, %4</translation>
    </message>
</context>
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
    <name>CardBackup</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1: %2 is missing; nothing was written</source>
        <translation>%1 : %2 manque ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3; nothing was written</source>
        <translation>%1 : %2 ne peut pas être lu : %3 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: %2 is not a 2-channel 44.1 kHz WAV file as backup writes them; nothing was written</source>
        <translation>%1 : %2 n&apos;est pas un fichier WAV 2 canaux 44,1 kHz comme ceux qu&apos;écrit la sauvegarde ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: %2 (%3) does not fit: loop %4 of this preset holds %5 with multiplier %6; nothing was written</source>
        <translation>%1 : %2 (%3) ne tient pas : la boucle %4 de ce preset contient %5 avec le multiplicateur %6 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: no such backup folder</source>
        <translation>%1 : ce dossier de sauvegarde n’existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); a backup folder holds the card.json that backup wrote</source>
        <translation>%1 ne peut pas être lu (%2) ; un dossier de sauvegarde contient le card.json écrit par la sauvegarde</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 n&apos;est pas du JSON valide : %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 ne liste aucun preset</translation>
    </message>
    <message>
        <source>%1: preset %2</source>
        <translation>%1 : preset %2</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>%1: the title must be text</source>
        <translation>%1 : le titre doit être du texte</translation>
    </message>
    <message>
        <source>%1: the title is longer than %2 bytes</source>
        <translation>%1 : le titre dépasse %2 octets</translation>
    </message>
    <message>
        <source>%1: the denominator must be 2, 4, 8 or 16</source>
        <translation>%1 : le dénominateur doit être 2, 4, 8 ou 16</translation>
    </message>
    <message>
        <source>%1: loops must list loop 1 and loop 2</source>
        <translation>%1 : loops doit lister la boucle 1 et la boucle 2</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 boucle %2</translation>
    </message>
    <message>
        <source>%1: the file must name a WAV file in the backup folder</source>
        <translation>%1 : file doit désigner un fichier WAV du dossier de sauvegarde</translation>
    </message>
    <message>
        <source>%1 already exists; backup makes a new folder</source>
        <translation>%1 existe déjà ; la sauvegarde crée un nouveau dossier</translation>
    </message>
    <message>
        <source>no looper card is open</source>
        <translation>aucune carte de looper n&apos;est ouverte</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>le preset %1 boucle %2 n&apos;a pas pu être enregistré : %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>the backup holds preset %1, but %2 has presets 1 to %3; nothing was written</source>
        <translation>la sauvegarde contient le preset %1, mais %2 a les presets 1 à %3 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>title %1 -&gt; &quot;%2&quot;</source>
        <translation>titre %1 -&gt; « %2 »</translation>
    </message>
    <message>
        <source>time signature %1/%2 -&gt; %3/%4</source>
        <translation>signature rythmique %1/%2 -&gt; %3/%4</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>mesures %1 -&gt; %2</translation>
    </message>
    <message>
        <source>preset %1 loop %2</source>
        <translation>preset %1 boucle %2</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>boucle %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>erase its audio (loop %1 is empty in the backup)</source>
        <translation>effacer son audio (la boucle %1 est vide dans la sauvegarde)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <translation>preset %1 : %2</translation>
    </message>
    <message>
        <source>the restore stopped at preset %1, and the card holds only part of the backup</source>
        <translation>la restauration s’est arrêtée au preset %1, et la carte ne contient qu’une partie de la sauvegarde</translation>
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
    <name>CardFaults</name>
    <message>
        <source>its superblock (the looper&apos;s settings)</source>
        <translation>son superbloc (les réglages du looper)</translation>
    </message>
    <message>
        <source>its table of preset slots</source>
        <translation>sa table des emplacements de presets</translation>
    </message>
    <message>
        <source>the header of a preset slot</source>
        <translation>l&apos;en-tête d&apos;un emplacement de preset</translation>
    </message>
    <message>
        <source>a block that describes its layout</source>
        <translation>un bloc qui décrit sa structure</translation>
    </message>
    <message>
        <source>The card is damaged: %1 does not match its checksum (%2).</source>
        <translation>La carte est endommagée : %1 ne correspond pas à sa somme de contrôle (%2).</translation>
    </message>
    <message>
        <source>The card is damaged: %1 is not a valid block (%2).</source>
        <translation>La carte est endommagée : %1 n&apos;est pas un bloc valide (%2).</translation>
    </message>
    <message>
        <source>This user may not open the card (permission denied). </source>
        <translation>Cet utilisateur n&apos;a pas le droit d&apos;ouvrir la carte (permission refusée). </translation>
    </message>
    <message>
        <source>The card is read-only for this user, so nothing can be written to it.</source>
        <translation>La carte est en lecture seule pour cet utilisateur : rien ne peut y être écrit.</translation>
    </message>
    <message>
        <source>The card is not there (it was disconnected, or no such image or device exists).</source>
        <translation>La carte n&apos;est pas là (elle a été déconnectée, ou cette image ou ce périphérique n&apos;existe pas).</translation>
    </message>
    <message>
        <source>The card could not be read or written: %1.</source>
        <translation>La carte n&apos;a pas pu être lue ou écrite : %1.</translation>
    </message>
    <message>
        <source>The card refused the write: %1.</source>
        <translation>La carte a refusé l&apos;écriture : %1.</translation>
    </message>
    <message>
        <source>The audio does not fit its place on the card: %1.</source>
        <translation>L&apos;audio ne tient pas à sa place sur la carte : %1.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Install the udev rule that comes with Vorendal (README, &quot;Installing&quot;) and reconnect the looper, or run as a user who may open that device.</source>
        <translation>Installez la règle udev fournie avec Vorendal (README, « Installing ») et reconnectez le looper, ou lancez le programme avec un utilisateur autorisé à ouvrir ce périphérique.</translation>
    </message>
</context>
<context>
    <name>CardLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
</context>
<context>
    <name>CardRules</name>
    <message>
        <source>there is no preset %1: %2 has presets 1 to %3</source>
        <translation>il n&apos;y a pas de preset %1 : %2 a les presets 1 à %3</translation>
    </message>
</context>
<context>
    <name>CardWrite</name>
    <message>
        <source>the looper&apos;s settings on the card were changed by another program or by the looper since they were read here; nothing was written</source>
        <translation>les réglages du looper sur la carte ont été modifiés par un autre programme ou par le looper depuis leur lecture ici ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>preset %1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>le preset %1 a été modifié sur la carte par un autre programme ou par le looper depuis sa lecture ici ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset modifié ailleurs</translation>
    </message>
    <message>
        <source>the audio holds more than the %1 bytes it declared</source>
        <translation>l&apos;audio contient plus que les %1 octets annoncés</translation>
    </message>
    <message>
        <source>the card cannot be read: %1; nothing was written</source>
        <translation>la carte ne peut pas être lue : %1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the card is not open for writing; nothing was written</source>
        <translation>la carte n&apos;est pas ouverte en écriture ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot read the header of preset %1: %2; nothing was written</source>
        <translation>impossible de lire l&apos;en-tête du preset %1 : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the header of preset %1 on the card is damaged: %2; nothing was written</source>
        <translation>l&apos;en-tête du preset %1 sur la carte est endommagé : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot read the superblock: %1; nothing was written</source>
        <translation>impossible de lire le superbloc : %1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>cannot read the header of %1: %2; nothing was written</source>
        <translation>impossible de lire l&apos;en-tête de %1 : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>loop %1 of %2 needs %3 sectors; its layer holds %4; nothing was written</source>
        <translation>la boucle %1 de %2 a besoin de %3 secteurs ; sa couche en contient %4 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the new header of %1 cannot be written: %2; nothing was written</source>
        <translation>le nouvel en-tête de %1 ne peut pas être écrit : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the audio gave %1 bytes, not the %2 of its %3 sectors</source>
        <translation>l&apos;audio a donné %1 octets, et non les %2 de ses %3 secteurs</translation>
    </message>
    <message>
        <source>the audio read for loop %1 is not what was set aside</source>
        <translation>l&apos;audio lu pour la boucle %1 n&apos;est pas celui qui avait été mis de côté</translation>
    </message>
    <message>
        <source>the audio read back from loop %1 of preset %2 differs from what was written</source>
        <translation>l&apos;audio relu dans la boucle %1 du preset %2 diffère de ce qui a été écrit</translation>
    </message>
</context>
<context>
    <name>HistoryActions</name>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>les réglages du looper</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>le preset %1 « %2 »</translation>
    </message>
    <message>
        <source>Changed Since</source>
        <translation>Modifié depuis</translation>
    </message>
    <message>
        <source>the card&apos;s history holds no change %1</source>
        <translation>l&apos;historique de la carte ne contient pas de modification %1</translation>
    </message>
    <message>
        <source>change %1 (&quot;%2&quot;) did not touch preset %3; nothing was written</source>
        <translation>la modification %1 (« %2 ») n&apos;a pas touché le preset %3 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>its audio is missing</source>
        <translation>son audio manque</translation>
    </message>
    <message>
        <source>the card&apos;s history is damaged: what change %1 (&quot;%2&quot;) replaced cannot be read (%3); nothing was written</source>
        <translation>l&apos;historique de la carte est endommagé : ce que la modification %1 (« %2 ») a remplacé ne peut pas être lu (%3) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot; (the looper or another computer wrote to it); nothing was written. To put it back anyway, over what is there now: &apos;--force&apos; (or Restore Anyway in the window), which keeps what it replaces in the history too</source>
        <translation>%1 a changé sur la carte depuis « %2 » (le looper ou un autre ordinateur y a écrit) ; rien n&apos;a été écrit. Pour le rétablir quand même, par-dessus ce qui s&apos;y trouve : &apos;--force&apos; (ou Restaurer quand même dans la fenêtre), qui conserve aussi dans l&apos;historique ce qu&apos;il remplace</translation>
    </message>
    <message>
        <source>Putting back preset %1...</source>
        <translation>Rétablissement du preset %1...</translation>
    </message>
    <message>
        <source>Verifying preset %1...</source>
        <translation>Vérification du preset %1...</translation>
    </message>
    <message>
        <source>there is nothing to undo on this card</source>
        <translation>il n&apos;y a rien à annuler sur cette carte</translation>
    </message>
    <message>
        <source>there is nothing to redo on this card</source>
        <translation>il n&apos;y a rien à rétablir sur cette carte</translation>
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
    <name>HistoryRecorder</name>
    <message>
        <source>the card&apos;s history cannot be used: %1</source>
        <translation>l&apos;historique de la carte est inutilisable : %1</translation>
    </message>
    <message>
        <source>nothing was written: the card&apos;s history cannot be used (%1). Switch the history off to change the card without it</source>
        <translation>rien n&apos;a été écrit : l&apos;historique de la carte est inutilisable (%1). Désactivez l&apos;historique pour modifier la carte sans lui</translation>
    </message>
    <message>
        <source>nothing was written: what the change would replace cannot be kept in the card&apos;s history (%1). Make room on this computer&apos;s disk, or switch the history off</source>
        <translation>rien n&apos;a été écrit : ce que la modification remplacerait ne peut pas être conservé dans l&apos;historique de la carte (%1). Libérez de la place sur le disque de cet ordinateur, ou désactivez l&apos;historique</translation>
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
    <message>
        <source>Halvorn logo</source>
        <translation>Logo Halvorn</translation>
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
    <message>
        <source>Stages of %1</source>
        <translation>Étapes de %1</translation>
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
        <translation>BOUCLE %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>LooperConnection</name>
    <message>
        <source>Load Audio Error</source>
        <translation>Erreur de chargement audio</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Erreur de chargement audio</translation>
    </message>
    <message>
        <source>File Too Long</source>
        <translation>Fichier trop long</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Erreur d&apos;enregistrement audio</translation>
    </message>
    <message>
        <source>SoX gave no reason.</source>
        <translation>SoX n&apos;a donné aucune raison.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 1 with the selected Multiplier.  Please decrease the multiplier selection.</source>
        <translation>Ce fichier est trop long pour la boucle 1 avec le multiplicateur choisi.  Veuillez choisir un multiplicateur plus petit.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 2 with the selected multiplier.  Please increase the multiplier selection.</source>
        <translation>Ce fichier est trop long pour la boucle 2 avec le multiplicateur choisi.  Veuillez choisir un multiplicateur plus grand.</translation>
    </message>
    <message>
        <source>This file is too long to load onto the looper.</source>
        <translation>Ce fichier est trop long pour être chargé sur le looper.</translation>
    </message>
    <message>
        <source>%1 frames (%2)</source>
        <translation>%1 trames (%2)</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; no loop of preset %2 holds more than %3.</source>
        <translation>Le fichier fait %1 à 44,1 kHz ; aucune boucle du preset %2 ne contient plus de %3.</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; loop %2 of preset %3 holds %4 with multiplier %5.</source>
        <translation>Le fichier fait %1 à 44,1 kHz ; la boucle %2 du preset %3 contient %4 avec le multiplicateur %5.</translation>
    </message>
    <message>
        <source>The audio read back from the looper differs from what was written to loop %1.</source>
        <translation>L&apos;audio relu sur le looper diffère de ce qui a été écrit dans la boucle %1.</translation>
    </message>
    <message>
        <source>Writing the audio to the looper failed:

%1</source>
        <translation>L&apos;écriture de l&apos;audio sur le looper a échoué :

%1</translation>
    </message>
    <message>
        <source>

Loop %1 of preset %2 &quot;%3&quot; is empty now: part of its earlier audio had already been overwritten. Load the loop again.</source>
        <translation>

La boucle %1 du preset %2 « %3 » est maintenant vide : une partie de son audio précédent avait déjà été écrasée. Chargez la boucle à nouveau.</translation>
    </message>
    <message>
        <source>

Preset %1 &quot;%2&quot; is as it was before.</source>
        <translation>

Le preset %1 « %2 » est comme avant.</translation>
    </message>
    <message>
        <source>

Writing the previous settings of preset %1 &quot;%2&quot; back failed as well: %3
Loop %4 of that preset may not hold what its settings say. Check the connection to the looper and load the loop again.</source>
        <translation>

La réécriture des réglages précédents du preset %1 « %2 » a échoué elle aussi : %3
La boucle %4 de ce preset ne contient peut-être pas ce qu&apos;indiquent ses réglages. Vérifiez la connexion au looper et chargez la boucle à nouveau.</translation>
    </message>
    <message>
        <source>Looper Card In Use</source>
        <translation>Carte du looper déjà utilisée</translation>
    </message>
    <message>
        <source>The looper card %1 is open in another program (%2). Close it there and start again.  Looper App Will Now Close.</source>
        <translation>La carte du looper %1 est ouverte dans un autre programme (%2). Fermez-la là-bas et recommencez.  L&apos;application Looper va maintenant se fermer.</translation>
    </message>
    <message>
        <source>Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Connectez le looper Vorendal en USB et redémarrez.  L&apos;application Looper va maintenant se fermer.</translation>
    </message>
    <message>
        <source>

A looper was seen at %1 but could not be opened: permission denied. %2</source>
        <translation>

Un looper a été vu sur %1 mais n&apos;a pas pu être ouvert : permission refusée. %2</translation>
    </message>
    <message>
        <source>No Loopers Found</source>
        <translation>Aucun looper trouvé</translation>
    </message>
    <message>
        <source>Too Many Loopers Found</source>
        <translation>Trop de loopers trouvés</translation>
    </message>
    <message>
        <source>Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Veuillez connecter un SEUL looper VORENDAL en USB et redémarrer.  L&apos;application Looper va maintenant se fermer.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a looper card: %2</source>
        <translation>%1 ne peut pas servir de carte de looper : %2</translation>
    </message>
    <message>
        <source>There is no loop %1 of preset %2 to load into.</source>
        <translation>Il n&apos;y a pas de boucle %1 du preset %2 où charger.</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>SoX, le convertisseur audio nécessaire au chargement, est introuvable. Installez SoX (sous Debian et Ubuntu les paquets sox et libsox-fmt-all, sous macOS avec Homebrew) et réessayez.</translation>
    </message>
    <message>
        <source>The file could not be read as audio:
%1

%2</source>
        <translation>Le fichier n&apos;a pas pu être lu comme de l&apos;audio :
%1

%2</translation>
    </message>
    <message>
        <source>The loading volume cannot be used: %1</source>
        <translation>Le volume de chargement ne peut pas être utilisé : %1</translation>
    </message>
    <message>
        <source>This audio has more than two channels and cannot be loaded onto the Vorendal.</source>
        <translation>Cet audio a plus de deux canaux et ne peut pas être chargé sur le Vorendal.</translation>
    </message>
    <message>
        <source>Creating Temporary File...</source>
        <translation>Création du fichier temporaire...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1 : boucle %2</translation>
    </message>
    <message>
        <source>SoX could not convert %1:

%2</source>
        <translation>SoX n&apos;a pas pu convertir %1 :

%2</translation>
    </message>
    <message>
        <source>The converted audio could not be read:

%1</source>
        <translation>L&apos;audio converti n&apos;a pas pu être lu :

%1</translation>
    </message>
    <message>
        <source>The converted audio is not 44.1 kHz stereo (%1 Hz, %2 channels); nothing was written to the looper.</source>
        <translation>L&apos;audio converti n&apos;est pas en stéréo 44,1 kHz (%1 Hz, %2 canaux) ; rien n&apos;a été écrit sur le looper.</translation>
    </message>
    <message>
        <source>Calculating Max Value...</source>
        <translation>Calcul de la valeur crête...</translation>
    </message>
    <message>
        <source>Loading Audio Onto Looper...</source>
        <translation>Chargement de l&apos;audio sur le looper...</translation>
    </message>
    <message>
        <source>Writing to the card...</source>
        <translation>Écriture sur la carte...</translation>
    </message>
    <message>
        <source>Verifying Audio On Looper...</source>
        <translation>Vérification de l&apos;audio sur le looper...</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here; loop %3 was not loaded. The preset now shows what the card holds.</source>
        <translation>Le preset %1 « %2 » a été modifié sur la carte par un autre programme ou par le looper depuis sa lecture ici ; la boucle %3 n&apos;a pas été chargée. Le preset montre maintenant ce que contient la carte.</translation>
    </message>
    <message>
        <source>The file %1 could not be created:

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être créé :

%2</translation>
    </message>
    <message>
        <source>Saving Audio From Looper...</source>
        <translation>Enregistrement de l&apos;audio du looper...</translation>
    </message>
    <message>
        <source>Saving loop %1 of %2 failed; no file was left behind.

%3</source>
        <translation>L&apos;enregistrement de la boucle %1 de %2 a échoué ; aucun fichier n&apos;a été laissé.

%3</translation>
    </message>
</context>
<context>
    <name>LooperHW</name>
    <message>
        <source>Initializing Presets</source>
        <translation>Initialisation des presets</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>The looper&apos;s settings were changed on the card by another program or by the looper since they were read here. Your change was not written.</source>
        <translation>Les réglages du looper ont été modifiés sur la carte par un autre programme ou par le looper depuis leur lecture ici. Votre modification n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>writing the looper&apos;s settings failed: %1</source>
        <translation>l&apos;écriture des réglages du looper a échoué : %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problème d&apos;enregistrement des réglages</translation>
    </message>
    <message>
        <source>Close the Application and then Reconnect Looper via USB</source>
        <translation>Fermez l&apos;application puis reconnectez le looper en USB</translation>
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
    <name>MeasuresAdvice</name>
    <message>
        <source>1 bar</source>
        <translation>1 mesure</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 mesures</translation>
    </message>
    <message>
        <source>%1: no steady beat was found, so no measures are suggested.</source>
        <translation>%1 : aucun tempo régulier n&apos;a été trouvé, donc aucun nombre de mesures n&apos;est proposé.</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>%1: %2, %3 of %4. Set measures to %5?</source>
        <translation>%1 : %2, %3 en %4. Régler les mesures sur %5 ?</translation>
    </message>
    <message>
        <source>%1: %2 gives %3 bars of %4, not a whole number, so no measures are suggested.</source>
        <translation>%1 : %2 donne %3 mesures en %4, pas un nombre entier, donc aucun nombre de mesures n’est proposé.</translation>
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
        <source>Stop loop %1</source>
        <translation>Arrêter la boucle %1</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>Écouter la boucle %1 depuis la carte</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>writing the header of preset %1 failed: %2</source>
        <translation>l&apos;écriture de l&apos;en-tête du preset %1 a échoué : %2</translation>
    </message>
    <message>
        <source>No Looper</source>
        <translation>Pas de looper</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset modifié ailleurs</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here. Your change was not written; the preset now shows what the card holds.</source>
        <translation>Le preset %1 « %2 » a été modifié sur la carte par un autre programme ou par le looper depuis sa lecture ici. Votre modification n&apos;a pas été écrite ; le preset montre maintenant ce que contient la carte.</translation>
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
        <translation>Écouter/a&amp;rrêter la boucle</translation>
    </message>
    <message>
        <source>&amp;Load Loop Audio...</source>
        <translation>&amp;Charger l&apos;audio de la boucle...</translation>
    </message>
    <message>
        <source>&amp;Save Loop Audio...</source>
        <translation>&amp;Enregistrer l&apos;audio de la boucle...</translation>
    </message>
    <message>
        <source>&amp;Rename Preset</source>
        <translation>Re&amp;nommer le preset</translation>
    </message>
    <message>
        <source>&amp;Erase Audio...</source>
        <translation>E&amp;ffacer l&apos;audio...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>E&amp;xporter le preset...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>&amp;Importer un preset...</translation>
    </message>
    <message>
        <source>Cu&amp;t Preset</source>
        <translation>Cou&amp;per le preset</translation>
    </message>
    <message>
        <source>&amp;Copy Preset</source>
        <translation>&amp;Copier le preset</translation>
    </message>
    <message>
        <source>&amp;Paste Preset</source>
        <translation>C&amp;oller le preset</translation>
    </message>
    <message>
        <source>S&amp;wap With Cut or Copied Preset</source>
        <translation>É&amp;changer avec le preset coupé ou copié</translation>
    </message>
    <message>
        <source>Preset %1 cut: paste it onto another preset with %2</source>
        <translation>Preset %1 coupé : collez-le sur un autre preset avec %2</translation>
    </message>
    <message>
        <source>Preset %1 copied: paste it onto another preset with %2</source>
        <translation>Preset %1 copié : collez-le sur un autre preset avec %2</translation>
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
    <name>PresetFile</name>
    <message>
        <source>Vorendal preset (*.vpreset)</source>
        <translation>Preset Vorendal (*.vpreset)</translation>
    </message>
    <message>
        <source>the header field %1 is missing</source>
        <translation>le champ d&apos;en-tête %1 manque</translation>
    </message>
    <message>
        <source>the header field %1 must be an object</source>
        <translation>le champ d&apos;en-tête %1 doit être un objet</translation>
    </message>
    <message>
        <source>the header field %1 must be %2 bytes in hexadecimal</source>
        <translation>le champ d&apos;en-tête %1 doit faire %2 octets en hexadécimal</translation>
    </message>
    <message>
        <source>the header field %1 must be a whole number from %2 to %3</source>
        <translation>le champ d&apos;en-tête %1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1: cannot read %2: %3</source>
        <translation>%1 : impossible de lire %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3</source>
        <translation>%1 : %2 ne peut pas être lu : %3</translation>
    </message>
    <message>
        <source>%1: %2 holds more than the %3 bytes preset.json gives</source>
        <translation>%1 : %2 contient plus que les %3 octets indiqués par preset.json</translation>
    </message>
    <message>
        <source>%1: %2 holds %3 bytes, not the %4 that preset.json gives</source>
        <translation>%1 : %2 contient %3 octets, et non les %4 indiqués par preset.json</translation>
    </message>
    <message>
        <source>%1: %2 does not match its SHA-256 in preset.json; the file is damaged</source>
        <translation>%1 : %2 ne correspond pas à son SHA-256 dans preset.json ; le fichier est endommagé</translation>
    </message>
    <message>
        <source>%1 is not a preset file Vorendal can read: %2</source>
        <translation>%1 n&apos;est pas un fichier de preset lisible par Vorendal : %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it holds a member &quot;%1&quot; that no preset file has</source>
        <translation>il contient un élément « %1 » qu&apos;aucun fichier de preset ne contient</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice</source>
        <translation>il contient « %1 » deux fois</translation>
    </message>
    <message>
        <source>preset.json is missing</source>
        <translation>preset.json manque</translation>
    </message>
    <message>
        <source>preset.json is missing or too large</source>
        <translation>preset.json manque ou est trop gros</translation>
    </message>
    <message>
        <source>preset.json cannot be read: %1</source>
        <translation>preset.json ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>preset.json cannot be read whole</source>
        <translation>preset.json ne peut pas être lu en entier</translation>
    </message>
    <message>
        <source>preset.json is not a JSON object: %1</source>
        <translation>preset.json n&apos;est pas un objet JSON : %1</translation>
    </message>
    <message>
        <source>preset.json does not name the Vorendal preset format</source>
        <translation>preset.json ne désigne pas le format de preset Vorendal</translation>
    </message>
    <message>
        <source>its format version is %1; this Vorendal reads version %2</source>
        <translation>sa version de format est %1 ; ce Vorendal lit la version %2</translation>
    </message>
    <message>
        <source>its multiplier %1 is not one of 1, 2, 3, 4 and 6</source>
        <translation>son multiplicateur %1 n&apos;est pas l&apos;un de 1, 2, 3, 4 et 6</translation>
    </message>
    <message>
        <source>its header cannot be written: %1</source>
        <translation>son en-tête ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>preset.json must describe loop 1 and loop 2</source>
        <translation>preset.json doit décrire la boucle 1 et la boucle 2</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; in %2</source>
        <translation>le preset « %1 » dans %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>loop %1</source>
        <translation>boucle %1</translation>
    </message>
    <message>
        <source>%1 names base position %2; there are 3</source>
        <translation>%1 indique la position de base %2 ; il y en a 3</translation>
    </message>
    <message>
        <source>%1 is %2 in the header but not in the description</source>
        <translation>%1 est %2 dans l&apos;en-tête mais pas dans la description</translation>
    </message>
    <message>
        <source>it holds %1, but %2 holds no audio</source>
        <translation>il contient %1, mais %2 ne contient pas d&apos;audio</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 must hold %2 bytes for its Length %3</source>
        <translation>%1 doit contenir %2 octets pour sa Length %3</translation>
    </message>
    <message>
        <source>%1 has no SHA-256</source>
        <translation>%1 n&apos;a pas de SHA-256</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Vérification de %1...</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
</context>
<context>
    <name>PresetTransfer</name>
    <message>
        <source>preset 0 is the Blank Canvas, which is neither copied nor written over; %1 has presets 1 to %2</source>
        <translation>le preset 0 est le Blank Canvas, qui n&apos;est ni copié ni écrasé ; %1 a les presets 1 à %2</translation>
    </message>
    <message>
        <source>loop %1 (%2)</source>
        <translation>boucle %1 (%2)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; of %3</source>
        <translation>le preset %1 « %2 » de %3</translation>
    </message>
    <message>
        <source>the header of %1 is damaged (its checksum does not match); nothing was written</source>
        <translation>l&apos;en-tête de %1 est endommagé (sa somme de contrôle ne correspond pas) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>loop %1 of %2 claims more audio than its layer holds; the card may be damaged, and nothing was written</source>
        <translation>la boucle %1 de %2 annonce plus d&apos;audio que sa couche n&apos;en contient ; la carte est peut-être endommagée, et rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>loop %1 %2</source>
        <translation>boucle %1 %2</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; (%3)</source>
        <translation>le preset %1 « %2 » (%3)</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>pas d&apos;audio</translation>
    </message>
    <message>
        <source>Writing loop %1 of preset %2...</source>
        <translation>Écriture de la boucle %1 du preset %2...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Vérification de la boucle %1 du preset %2...</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written</source>
        <translation>impossible de lire %1 : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>loop %1 of %2</source>
        <translation>boucle %1 de %2</translation>
    </message>
    <message>
        <source>the header of %1</source>
        <translation>l&apos;en-tête de %1</translation>
    </message>
    <message>
        <source>%1 reads back from the card other than it was written</source>
        <translation>%1 se relit sur la carte autrement qu’il a été écrit</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>l&apos;écriture de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1; putting the header of %2 back failed too (%3): check the preset before using it</source>
        <translation>%1 ; la remise en place de l&apos;en-tête de %2 a échoué aussi (%3) : vérifiez le preset avant de l&apos;utiliser</translation>
    </message>
    <message>
        <source>%1; %2 now holds the new settings but no audio</source>
        <translation>%1 ; %2 a maintenant les nouveaux réglages mais pas d&apos;audio</translation>
    </message>
    <message>
        <source>%1; %2 is as it was</source>
        <translation>%1 ; %2 est comme avant</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>%1 a été modifié sur la carte par un autre programme ou par le looper depuis sa lecture ici ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>preset %1 of %2</source>
        <translation>le preset %1 de %2</translation>
    </message>
    <message>
        <source>preset %1 cannot be moved onto itself</source>
        <translation>le preset %1 ne peut pas être déplacé sur lui-même</translation>
    </message>
    <message>
        <source>preset %1 cannot be swapped with itself</source>
        <translation>le preset %1 ne peut pas être échangé avec lui-même</translation>
    </message>
    <message>
        <source>preset %1 cannot be copied onto itself</source>
        <translation>le preset %1 ne peut pas être copié sur lui-même</translation>
    </message>
    <message>
        <source>preset %1 was copied onto preset %2 of %3, but erasing preset %1 failed: %4</source>
        <translation>le preset %1 a été copié sur le preset %2 de %3, mais l&apos;effacement du preset %1 a échoué : %4</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in this computer&apos;s history of the card: &apos;vorendal-card undo %3&apos; (or Edit &gt; Undo in the window) puts both presets back as they were</source>
        <translation>%1. L&apos;échange s&apos;est arrêté en cours de route ; le preset %2 tel qu&apos;il était est conservé dans l&apos;historique de la carte sur cet ordinateur : &apos;vorendal-card undo %3&apos; (ou Édition &gt; Annuler dans la fenêtre) remet les deux presets comme ils étaient</translation>
    </message>
    <message>
        <source>no temporary folder can be made (%1); nothing was written</source>
        <translation>aucun dossier temporaire ne peut être créé (%1) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Mise de côté du preset %1...</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way, and preset %2 as it was could not be kept outside the temporary folder</source>
        <translation>%1. L&apos;échange s&apos;est arrêté en cours de route, et le preset %2 tel qu&apos;il était n&apos;a pas pu être conservé hors du dossier temporaire</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in %3: put it on preset %4 with &apos;vorendal-card import %5 %4 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1. L&apos;échange s&apos;est arrêté en cours de route ; le preset %2 tel qu&apos;il était est conservé dans %3 : remettez-le sur le preset %4 avec &apos;vorendal-card import %5 %4 %3&apos; (ou Importer un preset... dans la fenêtre)</translation>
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
    <name>PreviewSource</name>
    <message>
        <source>the card returned too few bytes</source>
        <translation>la carte a renvoyé trop peu d’octets</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>échec inconnu</translation>
    </message>
    <message>
        <source>The loop could not be read from the card: %1</source>
        <translation>La boucle n&apos;a pas pu être lue sur la carte : %1</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>No program to run.</source>
        <translation>Aucun programme à lancer.</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>%1 was stopped: cancelled.</source>
        <translation>%1 a été arrêté : annulé.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped.</source>
        <translation>%1 n&apos;a pas fini en %2 s et a été arrêté.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 a planté.</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 a planté : %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s&apos;est terminé avec le statut %2.</translation>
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
