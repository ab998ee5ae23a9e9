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
    <name>ArrangingCommands</name>
    <message>
        <source>Copying preset %1...</source>
        <translation>Copie du preset %1...</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 onto preset %3 of %4</source>
        <translation>Preset %1 %2 copié sur le preset %3 de %4</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 of %3 onto preset %4 of %5</source>
        <translation>Preset %1 %2 de %3 copié sur le preset %4 de %5</translation>
    </message>
    <message>
        <source>Moving preset %1...</source>
        <translation>Déplacement du preset %1...</translation>
    </message>
    <message>
        <source>Moved preset %1 %2 onto preset %3 of %4; the audio of preset %1 is erased</source>
        <translation>Preset %1 %2 déplacé sur le preset %3 de %4 ; l&apos;audio du preset %1 est effacé</translation>
    </message>
    <message>
        <source>Swapping presets %1 and %2...</source>
        <translation>Échange des presets %1 et %2...</translation>
    </message>
    <message>
        <source>Swapped preset %1 %2 and preset %3 %4 of %5</source>
        <translation>Preset %1 %2 et preset %3 %4 de %5 échangés</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importation de %1...</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2 %3 of %4</source>
        <translation>%1 importé sur le preset %2 %3 de %4</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Backed up %1 presets and %2 loop of %3 into %4</source>
        <translation>%1 presets et %2 boucle de %3 sauvegardés dans %4</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops of %3 into %4</source>
        <translation>%1 presets et %2 boucles de %3 sauvegardés dans %4</translation>
    </message>
    <message>
        <source>%1 already matches the backup in %2; nothing to change</source>
        <translation>%1 correspond déjà à la sauvegarde de %2 ; rien à changer</translation>
    </message>
    <message>
        <source>Restoring %1 onto %2 changes:</source>
        <translation>Restaurer %1 sur %2 change :</translation>
    </message>
    <message>
        <source>Restore %1 onto %2?</source>
        <translation>Restaurer %1 sur %2 ?</translation>
    </message>
    <message>
        <source>restore cancelled; nothing was written</source>
        <translation>restauration annulée ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Restored %1 preset from %2 onto %3</source>
        <translation>%1 preset restauré de %2 sur %3</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2 onto %3</source>
        <translation>%1 presets restaurés de %2 sur %3</translation>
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
    <name>CardArguments</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation>%1 a besoin d’une valeur (%2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 manquant</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;</source>
        <translation>%1 doit être un nombre entier, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not %4</source>
        <translation>%1 doit être de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>LOOP must be 1 or 2, not &quot;%1&quot;</source>
        <translation>LOOP doit être 1 ou 2, pas &quot;%1&quot;</translation>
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
    <name>CardCheck</name>
    <message>
        <source>preset 0 (the Blank Canvas)</source>
        <translation>preset 0 (le Blank Canvas)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>preset %1 « %2 »</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>carte : %1</translation>
    </message>
    <message>
        <source>%1: fine</source>
        <translation>%1 : en bon état</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the superblock does not carry the looper&apos;s mark</source>
        <translation>le superbloc ne porte pas la marque du looper</translation>
    </message>
    <message>
        <source>the superblock names format version %1; this program knows version %2</source>
        <translation>le superbloc indique la version de format %1 ; ce programme connaît la version %2</translation>
    </message>
    <message>
        <source>the superblock (the looper&apos;s settings) is damaged: its checksum does not match</source>
        <translation>le superbloc (les réglages du looper) est endommagé : sa somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>the superblock cannot be read: %1</source>
        <translation>le superbloc ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the table of preset slots is damaged: its checksum does not match</source>
        <translation>la table des emplacements de presets est endommagée : sa somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>the table of preset slots cannot be read: %1</source>
        <translation>la table des emplacements de presets ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>the card&apos;s size cannot be read: %1</source>
        <translation>la taille de la carte ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>its slot runs past the end of the card</source>
        <translation>son emplacement dépasse la fin de la carte</translation>
    </message>
    <message>
        <source>its slot overlaps another slot</source>
        <translation>son emplacement chevauche un autre emplacement</translation>
    </message>
    <message>
        <source>its header is damaged: its checksum does not match</source>
        <translation>son en-tête est endommagé : sa somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>its header cannot be read: %1</source>
        <translation>son en-tête ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>its header says it lies at sector %1, not at %2 where its slot is</source>
        <translation>son en-tête le situe au secteur %1, et non au secteur %2 où se trouve son emplacement</translation>
    </message>
    <message>
        <source>its header gives its slot %1 MB; the table of slots gives it %2 MB</source>
        <translation>son en-tête donne %1 Mo à son emplacement ; la table des emplacements lui donne %2 Mo</translation>
    </message>
    <message>
        <source>loop %1 names layer %2 of its 3</source>
        <translation>la boucle %1 désigne la couche %2 de ses 3</translation>
    </message>
    <message>
        <source>loop %1 is recorded, but its slot has no room for its layers</source>
        <translation>la boucle %1 est enregistrée, mais son emplacement n&apos;a pas de place pour ses couches</translation>
    </message>
    <message>
        <source>loop %1 runs past its layer: it claims %2 of audio, and its layer holds %3</source>
        <translation>la boucle %1 dépasse sa couche : elle annonce %2 d&apos;audio, et sa couche en contient %3</translation>
    </message>
    <message>
        <source>the layers of loop %1 lie past the end of its slot</source>
        <translation>les couches de la boucle %1 se trouvent au-delà de la fin de son emplacement</translation>
    </message>
    <message>
        <source>loop %1 lies past the end of the card</source>
        <translation>la boucle %1 se trouve au-delà de la fin de la carte</translation>
    </message>
    <message>
        <source>loops 1 and 2 lie over each other</source>
        <translation>les boucles 1 et 2 se chevauchent</translation>
    </message>
    <message>
        <source>Reading every loop...</source>
        <translation>Lecture de toutes les boucles...</translation>
    </message>
    <message>
        <source>the check was stopped before every loop was read</source>
        <translation>la vérification a été arrêtée avant que toutes les boucles soient lues</translation>
    </message>
    <message>
        <source>loop %1 cannot be read: %2</source>
        <translation>la boucle %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>the last change made from this computer, &quot;%1&quot;, was cut off part-way; &apos;vorendal-card undo %2&apos; puts its presets back as they were before it</source>
        <translation>la dernière modification faite depuis cet ordinateur, &quot;%1&quot;, a été interrompue en cours de route ; &apos;vorendal-card undo %2&apos; remet ses presets comme ils étaient avant</translation>
    </message>
    <message>
        <source>this computer&apos;s history holds it as it was before change %1 (&quot;%2&quot;): &apos;vorendal-card history %3 --restore %1 %4&apos; puts that back</source>
        <translation>l&apos;historique de cet ordinateur le contient tel qu&apos;il était avant la modification %1 (&quot;%2&quot;) : &apos;vorendal-card history %3 --restore %1 %4&apos; le rétablit</translation>
    </message>
    <message>
        <source>this computer&apos;s history of the card cannot be read: %1</source>
        <translation>l&apos;historique de la carte sur cet ordinateur ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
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
    <message>
        <source>&amp;Check Card...</source>
        <translation>Vérifier la &amp;carte...</translation>
    </message>
</context>
<context>
    <name>CardDispatch</name>
    <message>
        <source>done; check: the card is fine</source>
        <translation>terminé ; check : la carte est en bon état</translation>
    </message>
    <message>
        <source>refused or failed, with one line on standard error (a setlist&apos;s problems one line
each); check: the card has problems; list: a looper could not be opened</source>
        <translation>refusé ou en échec, avec une ligne sur la sortie d&apos;erreur (les problèmes d&apos;une setlist une ligne
chacun) ; check : la carte a des problèmes ; list : un looper n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>wrong usage</source>
        <translation>mauvaise utilisation</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C, at a point where the card is whole</source>
        <translation>arrêté par Ctrl+C, à un point où la carte est intacte</translation>
    </message>
    <message>
        <source>stopped by signal N (143 for SIGTERM), likewise</source>
        <translation>arrêté par le signal N (143 pour SIGTERM), de même</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>COMMANDE manquante</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &apos;vorendal-card --help&apos; lists them</source>
        <translation>commande inconnue &quot;%1&quot; ; &apos;vorendal-card --help&apos; les liste</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué : %2</translation>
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
    <name>CardFormat</name>
    <message>
        <source>%1 already exists; format makes a new image only</source>
        <translation>%1 existe déjà ; format crée seulement une nouvelle image</translation>
    </message>
    <message>
        <source>Formatting the card image...</source>
        <translation>Formatage de l&apos;image de carte...</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>cannot make %1 %2 large: %3</source>
        <translation>impossible de donner à %1 une taille de %2 : %3</translation>
    </message>
    <message>
        <source>the new image %1 does not read back as a looper card</source>
        <translation>la nouvelle image %1 ne se relit pas comme une carte de looper</translation>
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
    <name>CardSession</name>
    <message>
        <source>cannot open %1: permission denied. %2</source>
        <translation>impossible d’ouvrir %1 : permission refusée. %2</translation>
    </message>
    <message>
        <source>%1. --no-history writes without it</source>
        <translation>%1. --no-history écrit sans lui</translation>
    </message>
    <message>
        <source>there is no device %1; for the image file in this folder write ./%1</source>
        <translation>il n&apos;y a pas de périphérique %1 ; pour le fichier image de ce dossier, écrivez ./%1</translation>
    </message>
    <message>
        <source>%1: no such card image or device</source>
        <translation>%1 : cette image de carte ou ce périphérique n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (%2); nothing was written. Close it there and try again</source>
        <translation>%1 est ouverte dans un autre programme (%2) ; rien n&apos;a été écrit. Fermez-la là-bas et réessayez</translation>
    </message>
    <message>
        <source>%1: the header of preset %2 is damaged (its checksum does not match); nothing was written</source>
        <translation>%1 : l&apos;en-tête du preset %2 est endommagé (sa somme de contrôle ne correspond pas) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is not a Vorendal looper card: %2</source>
        <translation>%1 n&apos;est pas une carte de looper Vorendal : %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 ne liste aucun preset</translation>
    </message>
    <message>
        <source>the history of %1 cannot be opened (%2); nothing was written. --no-history writes without it</source>
        <translation>l&apos;historique de %1 ne peut pas être ouvert (%2) ; rien n&apos;a été écrit. --no-history écrit sans lui</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque : %1</translation>
    </message>
    <message>
        <source>%1 is read-only for this user; nothing was written</source>
        <translation>%1 est en lecture seule pour cet utilisateur ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>change %1 &quot;%2&quot; was cut off part-way; &apos;vorendal-card history %3 --restore %1&apos; puts its presets back as they were before it</source>
        <translation>la modification %1 &quot;%2&quot; a été interrompue en cours de route ; &apos;vorendal-card history %3 --restore %1&apos; remet ses presets comme ils étaient avant</translation>
    </message>
    <message>
        <source>preset 0 is the Blank Canvas, which holds no loops of its own; %1 has presets 1 to %2</source>
        <translation>le preset 0 est le Blank Canvas, qui n&apos;a pas de boucles à lui ; %1 a les presets 1 à %2</translation>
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
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>CARD is a card image path (anything with a &quot;/&quot;, such as ./card.img) or a device name as
&apos;vorendal-card list&apos; shows it (such as sdb).</source>
        <translation>CARD est le chemin d&apos;une image de carte (tout ce qui contient un « / », comme ./card.img) ou un nom
de périphérique tel que &apos;vorendal-card list&apos; le montre (comme sdb).</translation>
    </message>
    <message>
        <source>The card&apos;s history on this computer keeps what the change replaces, before the first write, so
that &apos;vorendal-card undo&apos; takes it back byte for byte. When the history cannot be kept (its folder
not writable, the disk full, the history damaged) the change is refused and nothing is written.
--no-history writes without it and records nothing. --history-limit SIZE keeps the history within
SIZE bytes (K, M, G or T as for format; default 4G, or a tenth of the free space where it is kept
if less), forgetting the oldest changes first, never the newest.</source>
        <translation>L&apos;historique de la carte sur cet ordinateur conserve ce que la modification remplace, avant la
première écriture, pour que &apos;vorendal-card undo&apos; l&apos;annule octet par octet. Quand l&apos;historique ne peut
pas être tenu (son dossier non inscriptible, le disque plein, l&apos;historique endommagé), la modification
est refusée et rien n&apos;est écrit. --no-history écrit sans lui et n&apos;enregistre rien. --history-limit SIZE
maintient l&apos;historique sous SIZE octets (K, M, G ou T comme pour format ; 4G par défaut, ou un dixième
de l&apos;espace libre là où il est conservé si c&apos;est moins), en oubliant d&apos;abord les modifications les plus
anciennes, jamais la plus récente.</translation>
    </message>
    <message>
        <source>Lists the looper disks that discovery finds, one a line: the device name, its size in bytes and
the looper&apos;s name, separated by tabs. A looper that was seen but could not be opened for lack of
permission is named on standard error, with what to do about it, and the status is then 1.
Only reads the disks.</source>
        <translation>Liste les disques de looper que la détection trouve, un par ligne : le nom du périphérique, sa taille
en octets et le nom du looper, séparés par des tabulations. Un looper vu mais qui n&apos;a pas pu être ouvert
faute de permission est nommé sur la sortie d&apos;erreur, avec ce qu&apos;il faut faire, et le statut est alors 1.
Ne fait que lire les disques.</translation>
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
        <translation>Crée IMAGE, qui ne doit pas encore exister, comme fichier creux de SIZE octets organisé comme une
carte de looper avec les presets 1 à N (10 par défaut) et le Blank Canvas, un emplacement chacun, tous
de la même taille.
SIZE est un nombre d&apos;octets avec un suffixe binaire facultatif K, M, G ou T (512M, 2G).
V est le numéro de version du firmware écrit sur la carte (1 par défaut).

Chaque emplacement doit donner à chacune de ses couches de boucle au moins 1 Mo avec le multiplicateur
par lequel il commence (le preset N commence avec N pour N = 1 à 6, les autres avec 1) : un emplacement
a besoin de 3 + 3 x (multiplicateur + 1) Mo, soit 9 Mo avec un preset et 24 Mo à partir de six presets.
Une SIZE plus petite est refusée en indiquant la plus petite qui convient, de même qu&apos;une SIZE au-delà
de ce que les adresses de secteur 32 bits de la carte atteignent.</translation>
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
        <translation>Affiche le nom du looper, sa version de firmware, son Error Code et son Mirror Shuffle, et chaque preset
à partir de 0 (le Blank Canvas) avec son titre, ses mesures, sa signature rythmique, son multiplicateur,
son mode split et ses deux boucles (si enregistrée : combien de temps elle joue, en
minutes:secondes.dixièmes comme 1:23.5, et sa valeur crête).

--json affiche la même chose sous forme d&apos;objet JSON : looperName, versionNum, errorCode, mirrorShuffle
et presets, une liste à partir du preset 0 d&apos;objets avec number, title, measures, beats, denominator,
multiplier (son libellé, comme &quot;x1&quot;), split et loops, une liste de deux avec recorded, length (la Length
de l&apos;en-tête d&apos;emplacement : échantillons des deux canaux), seconds (combien de temps elle joue ; 0 si
non enregistrée) et absMaxVal.</translation>
    </message>
    <message>
        <source>Only reads the card.</source>
        <translation>Ne fait que lire la carte.</translation>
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
        <translation>Charge FILE, tout ce que SoX lit, dans la boucle 1 ou 2 du preset PRESET (à partir de 1), comme le
font les boutons de chargement de la fenêtre : converti en stéréo 44,1 kHz et, en mode split, dans le
canal propre à la boucle. V est le volume de 0 à 1 (1 par défaut) ; 0 est la position la plus basse
du dialogue de volume (1e-07). Un fichier trop long pour la boucle avec le multiplicateur du preset est
refusé.

Après l&apos;écriture, la boucle est relue sur la carte et comparée à ce qui a été écrit ; une différence est
une erreur et laisse la boucle comme elle était. --no-verify saute la relecture.

--measures auto (boucle 1 seulement) trouve le tempo de l&apos;audio converti et règle les mesures du preset
sur longueur de la boucle x BPM / 60 / temps par mesure quand cela tombe à 3 % près sur un nombre
entier ; sinon il le dit et laisse les mesures telles quelles. --measures N les règle sur N (0 à
1000000). L&apos;un comme l&apos;autre fait partie de la même modification que le chargement.</translation>
    </message>
    <message>
        <source>Needs SoX: the one that comes with Vorendal, or the sox program on the search path.</source>
        <translation>Nécessite SoX : celui fourni avec Vorendal, ou le programme sox du chemin de recherche.</translation>
    </message>
    <message>
        <source>Saves loop 1 or 2 of preset PRESET as a 2-channel 24-bit 44.1 kHz WAV file, replacing OUT.wav
if it exists. A loop whose peak does not fit 24 bits is scaled down to fit, as the window does.
A loop that holds no audio is refused.</source>
        <translation>Enregistre la boucle 1 ou 2 du preset PRESET dans un fichier WAV 2 canaux 24 bits 44,1 kHz, en
remplaçant OUT.wav s&apos;il existe. Une boucle dont la crête ne tient pas sur 24 bits est abaissée pour y
tenir, comme le fait la fenêtre.
Une boucle qui ne contient pas d&apos;audio est refusée.</translation>
    </message>
    <message>
        <source>Erases the audio of both loops of preset PRESET, as the window&apos;s erase button does. Asks first
when standard input is a terminal; otherwise --yes is needed.</source>
        <translation>Efface l&apos;audio des deux boucles du preset PRESET, comme le fait le bouton d&apos;effacement de la fenêtre.
Demande d&apos;abord quand l&apos;entrée standard est un terminal ; sinon --yes est nécessaire.</translation>
    </message>
    <message>
        <source>Sets what is given of preset PRESET, through the same settings the window changes:
  --title T        the title, at most 16 bytes of UTF-8; &quot;&quot; gives back the default &quot;Preset N&quot;
  --measures N     measures in loop 1, 0 to 1000000
  --beats N        beats per measure of the MIDI time signature, 1 to 12
  --denominator D  its denominator: 2, 4, 8 or 16
All of them are one change.</source>
        <translation>Règle ce qui est donné du preset PRESET, par les mêmes réglages que ceux que change la fenêtre :
  --title T        le titre, au plus 16 octets d&apos;UTF-8 ; &quot;&quot; redonne le titre par défaut &quot;Preset N&quot;
  --measures N     les mesures de la boucle 1, de 0 à 1000000
  --beats N        temps par mesure de la signature rythmique MIDI, de 1 à 12
  --denominator D  son dénominateur : 2, 4, 8 ou 16
Le tout forme une seule modification.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it one WAV file per recorded loop
(preset-NN-loop-L.wav, saved as the save command does) and card.json, which holds everything
&apos;info --json&apos; shows and names each loop&apos;s WAV file in its &quot;file&quot; member.</source>
        <translation>Crée le dossier DIR (son parent doit exister) et y écrit un fichier WAV par boucle enregistrée
(preset-NN-loop-L.wav, enregistré comme le fait la commande save) et card.json, qui contient tout ce
que montre &apos;info --json&apos; et nomme le fichier WAV de chaque boucle dans son membre &quot;file&quot;.</translation>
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
        <translation>Remet sur la carte les titres, mesures, signatures rythmiques et boucles de la sauvegarde contenue
dans DIR, pour les presets à partir de 1 (le Blank Canvas ainsi que le multiplicateur et le mode split
de chaque preset restent tels que la carte les a). Un preset dont la boucle est vide dans la sauvegarde
mais enregistrée sur la carte est d&apos;abord effacé. Avant toute écriture, il vérifie que chaque preset de
la sauvegarde existe sur la carte et que chaque fichier WAV est là, lisible et tient dans sa boucle ;
sinon, il refuse et n&apos;écrit rien. Puis il dit ce qu&apos;il va changer et demande (quand l&apos;entrée standard
est un terminal ; sinon --yes est nécessaire).

Une boucle dont la crête tient sur 24 bits revient échantillon par échantillon avec sa valeur crête
enregistrée. Une boucle plus forte a été abaissée sur 24 bits lors de l&apos;enregistrement ; elle revient à
ce niveau, et sa valeur crête est mesurée à nouveau.

Chaque boucle est relue après l&apos;écriture et comparée, comme avec load ; --no-verify saute cela.
Toute la restauration forme une seule modification.</translation>
    </message>
    <message>
        <source>Needs SoX, as load does.</source>
        <translation>Nécessite SoX, comme load.</translation>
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
        <translation>Copie le preset FROM de CARD sur le preset TO de la même carte, ou de TOCARD s&apos;il est donné (une autre
image ou un autre périphérique, dont les emplacements peuvent être d&apos;une autre taille). Tout le preset
part : son titre, ses réglages, son multiplicateur et l&apos;audio des deux boucles, octet par octet ; l&apos;audio
va dans les couches de l&apos;emplacement de destination. Le Blank Canvas (preset 0) n&apos;est ni copié ni écrasé.
Un preset dont la boucle est plus longue que ce que cette boucle peut faire dans l&apos;emplacement de
destination (avec le multiplicateur du preset) est refusé, en nommant la boucle et les deux longueurs,
et rien n&apos;est écrit.
TO est remplacé sans demander ; ce qu&apos;il contenait est affiché.

Chaque boucle est relue après l&apos;écriture et comparée, comme avec load ; --no-verify saute cela.</translation>
    </message>
    <message>
        <source>(The history is the one of the card written.)</source>
        <translation>(L&apos;historique est celui de la carte écrite.)</translation>
    </message>
    <message>
        <source>Only reads CARD when TOCARD is another card.</source>
        <translation>Ne fait que lire CARD quand TOCARD est une autre carte.</translation>
    </message>
    <message>
        <source>Copies preset FROM onto preset TO as copy does, then erases the audio of FROM as erase does.
TO is replaced without asking; what it held is printed. --no-verify as for copy. The copy and the
erase are one change.</source>
        <translation>Copie le preset FROM sur le preset TO comme copy, puis efface l&apos;audio de FROM comme erase.
TO est remplacé sans demander ; ce qu&apos;il contenait est affiché. --no-verify comme pour copy. La copie et
l&apos;effacement forment une seule modification.</translation>
    </message>
    <message>
        <source>Swaps presets A and B of CARD, everything of each (title, settings, multiplier, audio), as one
change. With the history on, preset A is set aside in the card&apos;s history; should a write fail or
the swap be cut off part-way, &apos;vorendal-card undo&apos; gives both presets back. With --no-history it is
set aside as a preset file in a private temporary folder, and should a write fail part-way, that
file is kept in your documents folder (or home folder) and the message names it, with the import
command that puts it back. --no-verify as for copy.</source>
        <translation>Échange les presets A et B de CARD, chacun en entier (titre, réglages, multiplicateur, audio), en une
seule modification. Avec l&apos;historique, le preset A est mis de côté dans l&apos;historique de la carte ; si une
écriture échoue ou si l&apos;échange est interrompu en cours de route, &apos;vorendal-card undo&apos; rend les deux
presets. Avec --no-history, il est mis de côté comme fichier de preset dans un dossier temporaire privé,
et si une écriture échoue en cours de route, ce fichier est conservé dans votre dossier de documents (ou
dossier personnel) et le message le nomme, avec la commande import qui le remet. --no-verify comme pour
copy.</translation>
    </message>
    <message>
        <source>Writes preset PRESET of CARD to FILE, a preset file (a zip archive; Vorendal names them *.vpreset)
holding preset.json, which describes the preset as &apos;info --json&apos; does with every slot header field
of the preset and each loop&apos;s size and SHA-256, and each recorded loop&apos;s audio exactly as the card
holds it. An existing FILE is replaced only once the new one is complete.</source>
        <translation>Écrit le preset PRESET de CARD dans FILE, un fichier de preset (une archive zip ; Vorendal les nomme
*.vpreset) contenant preset.json, qui décrit le preset comme &apos;info --json&apos; avec chaque champ de l&apos;en-tête
d&apos;emplacement du preset ainsi que la taille et le SHA-256 de chaque boucle, et l&apos;audio de chaque boucle
enregistrée exactement tel que la carte le contient. Un FILE existant n&apos;est remplacé qu&apos;une fois le
nouveau complet.</translation>
    </message>
    <message>
        <source>Writes the preset file FILE (as export writes them) onto preset PRESET of CARD. The whole file is
checked first (its format version, every field, each loop&apos;s size and SHA-256, and that the preset
fits the slot); a damaged or foreign file is refused and nothing is written.
PRESET is replaced without asking; what it held is printed. --no-verify as for copy.</source>
        <translation>Écrit le fichier de preset FILE (tel qu&apos;export les écrit) sur le preset PRESET de CARD. Tout le fichier
est d&apos;abord vérifié (sa version de format, chaque champ, la taille et le SHA-256 de chaque boucle, et que
le preset tient dans l&apos;emplacement) ; un fichier endommagé ou étranger est refusé et rien n&apos;est écrit.
PRESET est remplacé sans demander ; ce qu&apos;il contenait est affiché. --no-verify comme pour copy.</translation>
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
        <translation>Affiche les modifications que cet ordinateur a faites sur la carte, de la plus ancienne à la plus
récente, une par ligne : le numéro de la modification, son heure, les presets touchés, ce qu&apos;il en est
advenu (in effect, undone, redone, ou cut off : commencée et jamais finie, à cause d&apos;une coupure de
courant, d&apos;un arrêt forcé ou d&apos;une carte retirée) et ce qu&apos;elle était. --json les affiche sous forme de
liste JSON d&apos;objets avec id, time (ISO 8601, UTC), operation, words, presets, state, undoes et redoes (la
modification qu&apos;un undo a annulée, l&apos;undo qu&apos;un redo a annulé ; 0 pour aucun).

--restore CHANGE remet chaque preset touché par cette modification (ou seulement PRESET) comme il était
avant elle, octet par octet, en une modification à part entière qui peut elle-même être annulée. Un
preset que le looper ou un autre ordinateur a changé depuis n&apos;est pas écrasé : la commande refuse, le
nomme, et --force le remet quand même. Chaque écriture est relue et comparée ; --no-verify saute cela.

L&apos;historique se trouve dans le dossier de données de l&apos;utilisateur (~/.local/share/vorendal/history, ou
sous $XDG_DATA_HOME), un par carte, reconnu à la taille de la carte et à son bloc slots-info, si bien
qu&apos;une image et la même carte en USB en partagent un. Ne fait que lire la carte sans --restore.</translation>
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
        <translation>Annule la modification la plus récente faite par cet ordinateur sur la carte et encore en vigueur (pas
un undo ni un redo : refaire undo remonte plus loin, redo annule un undo), octet par octet, à partir de
l&apos;historique de la carte : chaque preset touché est remis comme il était avant. Une modification
interrompue en cours de route (coupure de courant, arrêt forcé, carte retirée) est annulée d&apos;abord, sans
--force : la carte contient ce que cette modification a laissé. Une commande qui écrit après une telle
modification le signale d&apos;abord, avec la commande &apos;history --restore&apos; qui remet ses presets. Quand le
looper ou un autre ordinateur a changé l&apos;un de ces presets depuis, undo refuse et le nomme ; --force le
remet quand même, en une modification à part entière qui peut aussi être annulée. --no-verify comme
pour load.</translation>
    </message>
    <message>
        <source>Takes back the newest undo, when nothing has changed on the card since it: the presets it put back
become again what the undone change made of them. --no-verify as for load.</source>
        <translation>Annule le undo le plus récent, quand rien n&apos;a changé sur la carte depuis : les presets qu&apos;il a remis
redeviennent ce que la modification annulée en avait fait. --no-verify comme pour load.</translation>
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
        <translation>Vérifie toute la carte, en lecture seule (elle est ouverte avec l&apos;écriture coupée) : le superbloc, le
bloc slots-info et chaque en-tête d&apos;emplacement (sommes de contrôle, adresses, tailles), que chaque
boucle marquée enregistrée se trouve dans sa couche et que les couches ne se chevauchent pas, et lit
chaque boucle enregistrée d&apos;un bout à l&apos;autre. Puis elle rend compte de la carte et de chaque preset :
en bon état, ou ce qui ne va pas en mots simples, et combien d&apos;octets ont été lus en combien de temps. Là
où l&apos;historique de la carte sur cet ordinateur contient un état antérieur d&apos;un preset endommagé, le
rapport nomme la commande qui le remet ; une modification que l&apos;historique montre interrompue en cours de
route est signalée avec ce qu&apos;il faut faire. Une carte sans historique ici est vérifiée quand même (la
vérification n&apos;en crée jamais).

Statut de sortie 0 quand tout va bien, 1 quand quelque chose ne va pas.</translation>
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
        <translation>Applique la setlist SETLIST, un fichier TOML, à la carte : une table [[preset]] par preset à changer ;
les presets qu&apos;elle ne nomme pas, et les clés qu&apos;une table omet, restent tels quels. Clés :
  number          le preset, à partir de 1 (obligatoire)
  title           jusqu&apos;à 16 octets d&apos;UTF-8 ; &quot;&quot; laisse le preset sans nom (&quot;Preset N&quot;)
  measures        mesures de la boucle 1 : un nombre entier, ou &quot;auto&quot; : compté d&apos;après le tempo de loop1
  time_signature  &quot;4/4&quot;, &quot;7/8&quot; : de 1 à 12 temps sur 2, 4, 8 ou 16
  loop1, loop2    fichiers audio (tout ce que SoX lit), absolus ou relatifs au dossier de la setlist
  loop1_volume, loop2_volume  de 0 à 1, comme le --volume de load (1 par défaut)
  erase           true : l&apos;audio du preset est d&apos;abord effacé
  multiplier      &quot;x2&quot; : ce qu&apos;a le preset de la carte ; seulement vérifié, jamais écrit</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple :</translation>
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
        <translation>Toute la setlist est vérifiée avant la première écriture : chaque clé connue et dans les limites, aucun
preset nommé deux fois, chaque preset présent sur la carte avec le multiplicateur qu&apos;indique la setlist,
chaque fichier présent et converti par SoX, chaque boucle dans sa capacité ; les mesures &quot;auto&quot; doivent
tomber à 3 % près sur un nombre entier. Chaque problème tient sur une ligne qui nomme la ligne de la
setlist, le preset et la clé, et rien n&apos;est écrit. Puis elle affiche ce qui va changer, et avec
--dry-run s&apos;arrête là (la carte est seulement lue). Sinon elle écrit preset par preset, avec une
progression globale et par fichier ; un échec laisse chaque preset soit comme avant, soit comme le dit la
setlist, et le message nomme ceux qui ont été écrits. Toute la setlist forme une seule modification dans
l&apos;historique de la carte. Chaque boucle est relue après l&apos;écriture et comparée, comme avec load ;
--no-verify saute cela.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it every recorded loop of the card as
a 24-bit 44.1 kHz WAV file (preset-NN-loop-L.wav, saved as the save command does) and setlist.toml,
a setlist (see apply) naming every preset from 1 with its title, measures, time signature, loop
files and multiplier. Applied to a freshly formatted card of the same size, it gives back the same
titles, measures, time signatures and loop samples (a loop louder than 24 bits comes back scaled,
as save leaves it).</source>
        <translation>Crée le dossier DIR (son parent doit exister) et y écrit chaque boucle enregistrée de la carte en
fichier WAV 24 bits 44,1 kHz (preset-NN-loop-L.wav, enregistré comme le fait la commande save) et
setlist.toml, une setlist (voir apply) qui nomme chaque preset à partir de 1 avec son titre, ses mesures,
sa signature rythmique, ses fichiers de boucle et son multiplicateur. Appliquée à une carte fraîchement
formatée de même taille, elle redonne les mêmes titres, mesures, signatures rythmiques et échantillons de
boucle (une boucle plus forte que 24 bits revient abaissée, comme save la laisse).</translation>
    </message>
    <message>
        <source>Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]</source>
        <translation>Utilisation : vorendal-card [--verbose] COMMANDE [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Works on a Vorendal looper card from a terminal: a card image file or the disk of a connected
looper, through the same code as the Vorendal window.</source>
        <translation>Travaille sur une carte de looper Vorendal depuis un terminal : un fichier image de carte ou le disque
d&apos;un looper connecté, avec le même code que la fenêtre Vorendal.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Presets are numbered from 1; preset 0 is the Blank Canvas. Loops are 1 and 2.</source>
        <translation>Les presets sont numérotés à partir de 1 ; le preset 0 est le Blank Canvas. Les boucles sont 1 et 2.</translation>
    </message>
    <message>
        <source>info, save, backup, export, setlist, check, history (without --restore) and list only read the
card: they open it with writing shut off, so they never
change it. The commands that write open the card as the window does, which also rewrites the header
of every unnamed preset as it is; they refuse a preset that does not exist, a missing file or a value
out of range before that, and restore checks the whole backup before that.</source>
        <translation>info, save, backup, export, setlist, check, history (sans --restore) et list ne font que lire la carte :
ils l&apos;ouvrent avec l&apos;écriture coupée, et ne la changent donc jamais. Les commandes qui écrivent ouvrent
la carte comme le fait la fenêtre, ce qui réécrit aussi tel quel l&apos;en-tête de chaque preset sans nom ;
avant cela, elles refusent un preset qui n&apos;existe pas, un fichier manquant ou une valeur hors limites,
et restore vérifie toute la sauvegarde avant cela.</translation>
    </message>
    <message>
        <source>A command that writes holds the card while it runs, as the window does while it is open: while
another program has the card, a command that writes refuses and names it; reading still works. A
preset that something else changed on the card since the command read it is not written over.</source>
        <translation>Une commande qui écrit garde la carte tant qu&apos;elle tourne, comme la fenêtre tant qu&apos;elle est ouverte :
tant qu&apos;un autre programme a la carte, une commande qui écrit refuse et le nomme ; la lecture fonctionne
toujours. Un preset que quelque chose d&apos;autre a changé sur la carte depuis que la commande l&apos;a lu n&apos;est
pas écrasé.</translation>
    </message>
    <message>
        <source>Every command that writes keeps what it replaces in the card&apos;s history on this computer first
(unless --no-history is given), so that &apos;vorendal-card undo CARD&apos; takes the change back byte for
byte and &apos;vorendal-card history CARD&apos; lists the changes.</source>
        <translation>Chaque commande qui écrit conserve d&apos;abord ce qu&apos;elle remplace dans l&apos;historique de la carte sur cet
ordinateur (sauf avec --no-history), pour que &apos;vorendal-card undo CARD&apos; annule la modification octet par
octet et que &apos;vorendal-card history CARD&apos; liste les modifications.</translation>
    </message>
    <message>
        <source>Options:
  -v, --verbose  print the card&apos;s diagnostic lines on standard error
  -q, --quiet    print no progress and no closing line of a command that did something (what a
                 command shows, such as info, stays, and so does JSON output); errors and notes
                 still go to standard error
  -h, --help     show this help; &apos;vorendal-card COMMAND --help&apos; shows a command&apos;s help
  --version      show the version, the resource folder and the SoX program in use</source>
        <translation>Options :
  -v, --verbose  afficher les lignes de diagnostic de la carte sur la sortie d&apos;erreur
  -q, --quiet    n&apos;afficher ni progression ni ligne finale d&apos;une commande qui a fait quelque chose (ce
                 qu&apos;une commande montre, comme info, reste, ainsi que la sortie JSON) ; les erreurs et
                 les remarques vont toujours sur la sortie d&apos;erreur
  -h, --help     afficher cette aide ; &apos;vorendal-card COMMANDE --help&apos; affiche l&apos;aide d&apos;une commande
  --version      afficher la version, le dossier de ressources et le programme SoX utilisé</translation>
    </message>
    <message>
        <source>Every command takes --json: what it shows or did as one JSON document on standard output, with
numbers as numbers (see each command&apos;s help for its members). A command that is refused or fails
prints nothing there: its line goes to standard error and its exit status is as without --json.</source>
        <translation>Chaque commande accepte --json : ce qu&apos;elle montre ou a fait sous forme d&apos;un document JSON sur la sortie
standard, avec les nombres en nombres (voir l&apos;aide de chaque commande pour ses membres). Une commande
refusée ou en échec n&apos;y affiche rien : sa ligne va sur la sortie d&apos;erreur et son statut de sortie est le
même que sans --json.</translation>
    </message>
    <message>
        <source>A long operation draws a progress bar on standard error when that is a terminal, never into a
pipe or a file, and not with --quiet.</source>
        <translation>Une opération longue dessine une barre de progression sur la sortie d&apos;erreur quand c&apos;est un terminal,
jamais dans un tube ou un fichier, et pas avec --quiet.</translation>
    </message>
    <message>
        <source>Environment:
  NO_COLOR  set to anything: nothing is sent to the terminal but text (the progress bar clears its
            line with blanks). vorendal-card prints no colour.</source>
        <translation>Environnement :
  NO_COLOR  défini à n&apos;importe quoi : rien d&apos;autre que du texte n&apos;est envoyé au terminal (la barre de
            progression efface sa ligne avec des espaces). vorendal-card n&apos;affiche aucune couleur.</translation>
    </message>
    <message>
        <source>list the looper disks connected to this computer</source>
        <translation>lister les disques de looper connectés à cet ordinateur</translation>
    </message>
    <message>
        <source>make a new card image file</source>
        <translation>créer un nouveau fichier image de carte</translation>
    </message>
    <message>
        <source>show the looper&apos;s settings and every preset</source>
        <translation>afficher les réglages du looper et chaque preset</translation>
    </message>
    <message>
        <source>load an audio file into a loop</source>
        <translation>charger un fichier audio dans une boucle</translation>
    </message>
    <message>
        <source>save a loop as a WAV file</source>
        <translation>enregistrer une boucle en fichier WAV</translation>
    </message>
    <message>
        <source>erase the audio of a preset</source>
        <translation>effacer l&apos;audio d&apos;un preset</translation>
    </message>
    <message>
        <source>set a preset&apos;s title, measures and time signature</source>
        <translation>régler le titre, les mesures et la signature rythmique d&apos;un preset</translation>
    </message>
    <message>
        <source>copy a card&apos;s presets and loops into a new folder</source>
        <translation>copier les presets et boucles d&apos;une carte dans un nouveau dossier</translation>
    </message>
    <message>
        <source>put a backup back onto a card</source>
        <translation>remettre une sauvegarde sur une carte</translation>
    </message>
    <message>
        <source>copy a preset onto another preset, of the same card or another</source>
        <translation>copier un preset sur un autre preset, de la même carte ou d&apos;une autre</translation>
    </message>
    <message>
        <source>move a preset onto another preset of the card</source>
        <translation>déplacer un preset sur un autre preset de la carte</translation>
    </message>
    <message>
        <source>swap two presets of a card</source>
        <translation>échanger deux presets d&apos;une carte</translation>
    </message>
    <message>
        <source>write a preset to a preset file</source>
        <translation>écrire un preset dans un fichier de preset</translation>
    </message>
    <message>
        <source>write a preset file onto a preset</source>
        <translation>écrire un fichier de preset sur un preset</translation>
    </message>
    <message>
        <source>apply a setlist: fill presets from a TOML file in one go</source>
        <translation>appliquer une setlist : remplir des presets d&apos;un coup depuis un fichier TOML</translation>
    </message>
    <message>
        <source>write a card&apos;s presets and loops out as a setlist folder</source>
        <translation>écrire les presets et boucles d&apos;une carte sous forme de dossier de setlist</translation>
    </message>
    <message>
        <source>show the changes made to a card, or put presets back as before one</source>
        <translation>afficher les modifications faites sur une carte, ou remettre des presets comme avant l&apos;une d&apos;elles</translation>
    </message>
    <message>
        <source>take back the newest change to a card</source>
        <translation>annuler la modification la plus récente d&apos;une carte</translation>
    </message>
    <message>
        <source>take back the newest undo</source>
        <translation>annuler le undo le plus récent</translation>
    </message>
    <message>
        <source>check every block, preset and loop of a card</source>
        <translation>vérifier chaque bloc, preset et boucle d&apos;une carte</translation>
    </message>
    <message>
        <source>loopers, a list of objects with device, size (bytes) and looper_name; permission_denied, the devices that could not be opened</source>
        <translation>loopers, une liste d&apos;objets avec device, size (octets) et looper_name ; permission_denied, les périphériques qui n&apos;ont pas pu être ouverts</translation>
    </message>
    <message>
        <source>image, presets, slots and slot_size_mb</source>
        <translation>image, presets, slots et slot_size_mb</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file, seconds (how long the loop plays), measures (the preset&apos;s measures now), measures_set (whether --measures set them) and tempo_bpm (the tempo --measures auto found; null otherwise)</source>
        <translation>card, preset, title, loop, file, seconds (combien de temps joue la boucle), measures (les mesures actuelles du preset), measures_set (si --measures les a réglées) et tempo_bpm (le tempo trouvé par --measures auto ; null sinon)</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file and seconds</source>
        <translation>card, preset, title, loop, file et seconds</translation>
    </message>
    <message>
        <source>card, preset and title</source>
        <translation>card, preset et title</translation>
    </message>
    <message>
        <source>card, preset, title, measures, beats and denominator</source>
        <translation>card, preset, title, measures, beats et denominator</translation>
    </message>
    <message>
        <source>card, folder, presets and loops (how many were saved)</source>
        <translation>card, folder, presets et loops (combien ont été enregistrés)</translation>
    </message>
    <message>
        <source>card, folder, changes (the lines of what it changes) and presets_restored</source>
        <translation>card, folder, changes (les lignes de ce qui change) et presets_restored</translation>
    </message>
    <message>
        <source>card, from, title, to_card, to and replaced (what TO held; null when it held no
audio)</source>
        <translation>card, from, title, to_card, to et replaced (ce que contenait TO ; null s&apos;il ne contenait pas d&apos;audio)</translation>
    </message>
    <message>
        <source>card, from, title, to and replaced</source>
        <translation>card, from, title, to et replaced</translation>
    </message>
    <message>
        <source>card, a, a_title, b and b_title</source>
        <translation>card, a, a_title, b et b_title</translation>
    </message>
    <message>
        <source>card, preset, title and file</source>
        <translation>card, preset, title et file</translation>
    </message>
    <message>
        <source>card, preset, title, file and replaced</source>
        <translation>card, preset, title, file et replaced</translation>
    </message>
    <message>
        <source>card, setlist, dry_run, changes (the lines of what it changes) and
presets_written</source>
        <translation>card, setlist, dry_run, changes (les lignes de ce qui change) et presets_written</translation>
    </message>
    <message>
        <source>card, folder, setlist_file, presets and loops</source>
        <translation>card, folder, setlist_file, presets et loops</translation>
    </message>
    <message>
        <source>card, change (its number), words (what it was) and cut_off (whether it was cut off
part-way)</source>
        <translation>card, change (son numéro), words (ce qu&apos;elle était) et cut_off (si elle a été interrompue en cours de route)</translation>
    </message>
    <message>
        <source>card, change (the change made again) and words</source>
        <translation>card, change (la modification refaite) et words</translation>
    </message>
    <message>
        <source>card, fine, card_problems, presets (a list of objects with number, title, fine, problems and put_back: the command that puts the preset back, or null), cut_off (null when no change was cut off), bytes_read and seconds; the exit status is as without --json</source>
        <translation>card, fine, card_problems, presets (une liste d&apos;objets avec number, title, fine, problems et put_back : la commande qui remet le preset, ou null), cut_off (null quand aucune modification n&apos;a été interrompue), bytes_read et seconds ; le statut de sortie est le même que sans --json</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object: %1.</source>
        <translation>--json affiche le résultat sous forme d&apos;un objet JSON : %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Statut de sortie :</translation>
    </message>
</context>
<context>
    <name>CommandSteps</name>
    <message>
        <source>%1 asks before it writes: give --yes when standard input is not a terminal</source>
        <translation>%1 demande avant d&apos;écrire : donnez --yes quand l&apos;entrée standard n&apos;est pas un terminal</translation>
    </message>
    <message>
        <source>no temporary folder can be made: %1</source>
        <translation>aucun dossier temporaire ne peut être créé : %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>--history-limit and --no-history do not go together</source>
        <translation>--history-limit et --no-history ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--history-limit must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--history-limit doit être un nombre d&apos;octets avec K, M, G ou T facultatif, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>It replaced %1</source>
        <translation>Cela a remplacé %1</translation>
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
    <name>HistoryCommands</name>
    <message>
        <source>%1 has no history on this computer (no change to it was made here with the history on); %2</source>
        <translation>%1 n&apos;a pas d&apos;historique sur cet ordinateur (aucune modification n&apos;y a été faite ici avec l&apos;historique activé) ; %2</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the history of %1 holds no change %2; nothing was written</source>
        <translation>l&apos;historique de %1 ne contient pas de modification %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Putting back change %1...</source>
        <translation>Rétablissement de la modification %1...</translation>
    </message>
    <message>
        <source>preset %1 as before change %2</source>
        <translation>le preset %1 comme avant la modification %2</translation>
    </message>
    <message>
        <source>every preset of change %1 as before it</source>
        <translation>chaque preset de la modification %1 comme avant elle</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3 (change %4)</source>
        <translation>%1 %2 remis sur %3 (modification %4)</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3</source>
        <translation>%1 %2 remis sur %3</translation>
    </message>
    <message>
        <source>--json shows the history; it does not go with --restore</source>
        <translation>--json affiche l&apos;historique ; il ne va pas avec --restore</translation>
    </message>
    <message>
        <source>PRESET goes with --restore CHANGE</source>
        <translation>PRESET va avec --restore CHANGE</translation>
    </message>
    <message>
        <source>%1 goes with --restore CHANGE</source>
        <translation>%1 va avec --restore CHANGE</translation>
    </message>
    <message>
        <source>the history of %1 cannot be read: %2</source>
        <translation>l&apos;historique de %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>No change of %1 is kept on this computer</source>
        <translation>Aucune modification de %1 n&apos;est conservée sur cet ordinateur</translation>
    </message>
    <message>
        <source>there is nothing to undo</source>
        <translation>il n&apos;y a rien à annuler</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Undid change %1 %2 on %3</source>
        <translation>Modification %1 %2 annulée sur %3</translation>
    </message>
    <message>
        <source>Took back change %1 %2, which was cut off part-way on %3</source>
        <translation>Modification %1 %2, interrompue en cours de route, annulée sur %3</translation>
    </message>
    <message>
        <source>there is nothing to redo</source>
        <translation>il n&apos;y a rien à rétablir</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rétablissement...</translation>
    </message>
    <message>
        <source>Redid change %1 %2 on %3</source>
        <translation>Modification %1 %2 rétablie sur %3</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Vérification de %1...</translation>
    </message>
    <message>
        <source>The card is fine: read %1 MB of loops in %2 s</source>
        <translation>La carte est en bon état : %1 Mo de boucles lus en %2 s</translation>
    </message>
    <message>
        <source>The card has problems: read %1 MB of loops in %2 s</source>
        <translation>La carte a des problèmes : %1 Mo de boucles lus en %2 s</translation>
    </message>
</context>
<context>
    <name>HistoryFlow</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Conserver sur cet ordinateur ce que chaque modification remplace, pour pouvoir l&apos;annuler</translation>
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
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>H&amp;istorique...</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Conser&amp;ver l&apos;historique</translation>
    </message>
    <message>
        <source>History &amp;Size Limit...</source>
        <translation>&amp;Limite de taille de l&apos;historique...</translation>
    </message>
    <message>
        <source>&amp;Undo &quot;%1&quot;</source>
        <translation>&amp;Annuler « %1 »</translation>
    </message>
    <message>
        <source>&amp;Redo &quot;%1&quot;</source>
        <translation>&amp;Rétablir « %1 »</translation>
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
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Relire chaque boucle sur la carte après l&apos;avoir écrite et la comparer avec ce qui a été écrit</translation>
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
    <message>
        <source>&amp;Back Up Card...</source>
        <translation>&amp;Sauvegarder la carte...</translation>
    </message>
    <message>
        <source>&amp;Restore Card...</source>
        <translation>&amp;Restaurer la carte...</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>&amp;Vérifier après l&apos;écriture</translation>
    </message>
    <message>
        <source>&amp;Apply Setlist...</source>
        <translation>&amp;Appliquer une setlist...</translation>
    </message>
    <message>
        <source>E&amp;xport Setlist...</source>
        <translation>E&amp;xporter une setlist...</translation>
    </message>
    <message>
        <source>&amp;About Vorendal</source>
        <translation>À &amp;propos de Vorendal</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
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
    <message>
        <source>Loop &amp;Library</source>
        <translation>&amp;Bibliothèque de boucles</translation>
    </message>
    <message>
        <source>Load %1 Into</source>
        <translation>Charger %1 dans</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 « %2 »</translation>
    </message>
    <message>
        <source>Loop &amp;%1</source>
        <translation>Boucle &amp;%1</translation>
    </message>
    <message>
        <source>No preset takes audio</source>
        <translation>Aucun preset ne prend d&apos;audio</translation>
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
    <message>
        <source>the preset has no slot header</source>
        <translation>le preset n&apos;a pas d&apos;en-tête</translation>
    </message>
    <message>
        <source>loading was cancelled; nothing was written</source>
        <translation>chargement annulé ; rien n&apos;a été écrit</translation>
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
        <translation>Éc&amp;hanger avec le preset coupé ou copié</translation>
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
    <message>
        <source>&amp;Rename Preset...</source>
        <translation>Re&amp;nommer le preset...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>E&amp;xporter le preset...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>&amp;Importer un preset...</translation>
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
    <name>ReadingCommands</name>
    <message>
        <source>%1, peak %2</source>
        <translation>%1, crête %2</translation>
    </message>
    <message>
        <source>looking for loopers failed: %1</source>
        <translation>la recherche de loopers a échoué : %1</translation>
    </message>
    <message>
        <source>%1: a looper may be connected here, but it could not be opened: permission denied. %2</source>
        <translation>%1 : un looper est peut-être connecté ici, mais il n&apos;a pas pu être ouvert : permission refusée. %2</translation>
    </message>
    <message>
        <source>No looper disks found.</source>
        <translation>Aucun disque de looper trouvé.</translation>
    </message>
    <message>
        <source>Looper name:</source>
        <translation>Nom du looper :</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Error code :</translation>
    </message>
    <message>
        <source>Mirror shuffle:</source>
        <translation>Mirror shuffle :</translation>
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
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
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
        <translation>Boucle 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>Boucle 2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>preset %1 %2 holds no audio in loop %3; nothing was saved</source>
        <translation>le preset %1 %2 n&apos;a pas d&apos;audio dans la boucle %3 ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>Saved preset %1 %2 loop %3 to %4: %5</source>
        <translation>Preset %1 %2 boucle %3 enregistré dans %4 : %5</translation>
    </message>
    <message>
        <source>%1 is a folder; name the preset file to write</source>
        <translation>%1 est un dossier ; nommez le fichier de preset à écrire</translation>
    </message>
    <message>
        <source>%1: its folder does not exist</source>
        <translation>%1 : son dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Exporting preset %1...</source>
        <translation>Exportation du preset %1...</translation>
    </message>
    <message>
        <source>Exported preset %1 %2 of %3 to %4</source>
        <translation>Preset %1 %2 de %3 exporté vers %4</translation>
    </message>
</context>
<context>
    <name>SetlistApply</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of preset numbers</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Mise de côté du preset %1...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1 : boucle %2</translation>
    </message>
    <message>
        <source>Putting loop %1 of preset %2 back...</source>
        <translation>Remise en place de la boucle %1 du preset %2...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Vérification de la boucle %1 du preset %2...</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1.</source>
        <translation>La setlist a été appliquée au preset %1.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1.</source>
        <translation>La setlist a été appliquée aux presets %1.</translation>
    </message>
    <message>
        <source>Preset %1 was not changed.</source>
        <translation>Le preset %1 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Presets %1 were not changed.</source>
        <translation>Les presets %1 n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; preset %2 was not changed.</source>
        <translation>La setlist a été appliquée au preset %1 ; le preset %2 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; presets %2 were not changed.</source>
        <translation>La setlist a été appliquée au preset %1 ; les presets %2 n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; preset %2 was not changed.</source>
        <translation>La setlist a été appliquée aux presets %1 ; le preset %2 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; presets %2 were not changed.</source>
        <translation>La setlist a été appliquée aux presets %1 ; les presets %2 n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <source> %1</source>
        <comment>a sentence after another</comment>
        <translation> %1</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>aucune carte de looper n&apos;est ouverte ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>The setlist was cancelled before preset %1.%2</source>
        <translation>La setlist a été annulée avant le preset %1.%2</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; (%3 of %4)...</source>
        <translation>Preset %1 « %2 » (%3 sur %4)...</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>le preset %1 « %2 »</translation>
    </message>
    <message>
        <source>%1 could not be set aside before writing, so it was left as it was: %2.%3</source>
        <translation>%1 n&apos;a pas pu être mis de côté avant l&apos;écriture, il a donc été laissé tel quel : %2.%3</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper, and shows what the card holds</source>
        <translation>%1 a été modifié sur la carte par un autre programme ou par le looper, et montre ce que contient la carte</translation>
    </message>
    <message>
        <source>%1 is as it was before</source>
        <translation>%1 est tel qu&apos;il était avant</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2)</source>
        <translation>%1 peut contenir une partie de la setlist : sa remise en place a échoué elle aussi (%2)</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2), and it could not be kept outside the temporary folder</source>
        <translation>%1 peut contenir une partie de la setlist : sa remise en place a échoué elle aussi (%2), et il n&apos;a pas pu être conservé hors du dossier temporaire</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2). As it was, it is kept in %3: put it back with &apos;vorendal-card import %4 %5 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1 peut contenir une partie de la setlist : sa remise en place a échoué elle aussi (%2). Tel qu&apos;il était, il est conservé dans %3 : remettez-le avec &apos;vorendal-card import %4 %5 %3&apos; (ou Importer un preset... dans la fenêtre)</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2

%3.%4</source>
        <translation>L&apos;écriture a échoué pour %1 : %2

%3.%4</translation>
    </message>
</context>
<context>
    <name>SetlistCommands</name>
    <message>
        <source>--dry-run writes nothing; --no-verify, --no-history and --history-limit do not go with it</source>
        <translation>--dry-run n&apos;écrit rien ; --no-verify, --no-history et --history-limit ne vont pas avec</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Vérification de %1...</translation>
    </message>
    <message>
        <source>%1 already holds what %2 says; nothing to change</source>
        <translation>%1 contient déjà ce que dit %2 ; rien à changer</translation>
    </message>
    <message>
        <source>Applying %1 onto %2 changes:</source>
        <translation>Appliquer %1 sur %2 change :</translation>
    </message>
    <message>
        <source>--dry-run: nothing was written</source>
        <translation>--dry-run : rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Application de %1...</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 preset written</source>
        <translation>%1 appliquée sur %2 : %3 preset écrit</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 presets written</source>
        <translation>%1 appliquée sur %2 : %3 presets écrits</translation>
    </message>
    <message>
        <source>Writing the setlist of %1...</source>
        <translation>Écriture de la setlist de %1...</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loop of %3 into %4 (%5)</source>
        <translation>%1 presets et %2 boucle de %3 écrits dans %4 (%5)</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loops of %3 into %4 (%5)</source>
        <translation>%1 presets et %2 boucles de %3 écrits dans %4 (%5)</translation>
    </message>
</context>
<context>
    <name>SetlistExport</name>
    <message>
        <source>no looper card is open</source>
        <translation>aucune carte de looper n&apos;est ouverte</translation>
    </message>
    <message>
        <source>%1 already exists; the setlist goes into a new folder</source>
        <translation>%1 existe déjà ; la setlist va dans un nouveau dossier</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the export was cancelled; its folder was removed</source>
        <translation>l&apos;export a été annulé ; son dossier a été supprimé</translation>
    </message>
    <message>
        <source>Saving preset %1 loop %2 (%3 of %4)...</source>
        <translation>Enregistrement du preset %1 boucle %2 (%3 sur %4)...</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>le preset %1 boucle %2 n&apos;a pas pu être enregistré : %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>SetlistFile</name>
    <message>
        <source>%1:%2: %3: %4</source>
        <translation>%1:%2 : %3 : %4</translation>
    </message>
    <message>
        <source>[[preset]] table %1</source>
        <translation>table [[preset]] %1</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>number must be a whole number from 1 up</source>
        <translation>number doit être un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>number is missing: every [[preset]] table names its preset</source>
        <translation>number manque : chaque table [[preset]] nomme son preset</translation>
    </message>
    <message>
        <source>title must be text in quotes</source>
        <translation>title doit être un texte entre guillemets</translation>
    </message>
    <message>
        <source>title must not hold control characters</source>
        <translation>title ne doit pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; is longer than the %2 bytes of UTF-8 the card keeps</source>
        <translation>title « %1 » dépasse les %2 octets d&apos;UTF-8 que garde la carte</translation>
    </message>
    <message>
        <source>measures must be a whole number from 0 to %1, or &quot;auto&quot;</source>
        <translation>measures doit être un nombre entier de 0 à %1, ou &quot;auto&quot;</translation>
    </message>
    <message>
        <source>time_signature must be &quot;beats/denominator&quot; with %1 to %2 beats over 2, 4, 8 or 16, like &quot;4/4&quot; or &quot;7/8&quot;</source>
        <translation>time_signature doit être &quot;temps/dénominateur&quot; avec %1 à %2 temps sur 2, 4, 8 ou 16, comme &quot;4/4&quot; ou &quot;7/8&quot;</translation>
    </message>
    <message>
        <source>%1 must name an audio file, in quotes</source>
        <translation>%1 doit nommer un fichier audio, entre guillemets</translation>
    </message>
    <message>
        <source>erase must be true or false</source>
        <translation>erase doit valoir true ou false</translation>
    </message>
    <message>
        <source>multiplier must be written as on the pedal, like &quot;x2&quot;</source>
        <translation>multiplier doit s&apos;écrire comme sur la pédale, par exemple &quot;x2&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a preset takes %2</source>
        <translation>clé inconnue &quot;%1&quot; ; un preset accepte %2</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 1</source>
        <translation>%1 doit être un nombre de 0 à 1</translation>
    </message>
    <message>
        <source>%1 is given without loop%2</source>
        <translation>%1 est donné sans loop%2</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3 : %4</translation>
    </message>
    <message>
        <source>setlist</source>
        <translation>setlist</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a setlist holds [[preset]] tables only</source>
        <translation>clé inconnue &quot;%1&quot; ; une setlist ne contient que des tables [[preset]]</translation>
    </message>
    <message>
        <source>each preset must be a [[preset]] table</source>
        <translation>chaque preset doit être une table [[preset]]</translation>
    </message>
    <message>
        <source>named twice: its first table is at line %1</source>
        <translation>nommé deux fois : sa première table est à la ligne %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1 : ne peut pas être lu : %2</translation>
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
    <name>SetlistPlan</name>
    <message>
        <source>the setlist was checked against another card; check it again. Nothing was written</source>
        <translation>la setlist a été vérifiée sur une autre carte ; vérifiez-la à nouveau. Rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>preset %1 has changed since the setlist was checked; check it again. Nothing was written</source>
        <translation>le preset %1 a changé depuis la vérification de la setlist ; vérifiez-la à nouveau. Rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;: %3</source>
        <translation>preset %1 « %2 » : %3</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>SoX gave no reason</source>
        <translation>SoX n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>%1 has %2 channels; the looper takes mono or stereo audio</source>
        <translation>%1 a %2 canaux ; le looper accepte l&apos;audio mono ou stéréo</translation>
    </message>
    <message>
        <source>Converting %1...</source>
        <translation>Conversion de %1...</translation>
    </message>
    <message>
        <source>SoX could not convert %1: %2</source>
        <translation>SoX n&apos;a pas pu convertir %1 : %2</translation>
    </message>
    <message>
        <source>the conversion of %1 cannot be read: %2</source>
        <translation>la conversion de %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>checking the setlist was cancelled; nothing was written</source>
        <translation>la vérification de la setlist a été annulée ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is not there (%2)</source>
        <translation>%1 n&apos;existe pas (%2)</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 est un dossier, pas un fichier audio</translation>
    </message>
    <message>
        <source>SoX cannot read %1 as audio: %2</source>
        <translation>SoX ne peut pas lire %1 comme de l&apos;audio : %2</translation>
    </message>
    <message>
        <source>%1; a smaller multiplier gives loop 1 more room</source>
        <translation>%1 ; un multiplicateur plus petit donne plus de place à la boucle 1</translation>
    </message>
    <message>
        <source>%1; a larger multiplier gives loop 2 more room</source>
        <translation>%1 ; un multiplicateur plus grand donne plus de place à la boucle 2</translation>
    </message>
    <message>
        <source>%1; no loop of this preset holds that much</source>
        <translation>%1 ; aucune boucle de ce preset ne contient autant</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>no temporary folder can be made for the converted audio (%1); nothing was written</source>
        <translation>aucun dossier temporaire ne peut être créé pour l&apos;audio converti (%1) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>aucune carte de looper n&apos;est ouverte ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1:%2: %3: %4</source>
        <translation>%1:%2 : %3 : %4</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>SoX, le convertisseur audio nécessaire au chargement, est introuvable. Installez SoX (sous Debian et Ubuntu les paquets sox et libsox-fmt-all, sous macOS avec Homebrew) et réessayez.</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>multiplier: the setlist says %1, but the preset on %2 has %3; set it on the card first, or leave the key out; nothing was written</source>
        <translation>multiplier : la setlist indique %1, mais le preset sur %2 a %3 ; réglez-le d&apos;abord sur la carte, ou retirez la clé ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>erase its audio first</source>
        <translation>effacer d&apos;abord son audio</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <translation>titre « %1 » -&gt; « %2 »</translation>
    </message>
    <message>
        <source>time signature %1 -&gt; %2</source>
        <translation>signature rythmique %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3)...</source>
        <translation>Conversion de %1 (%2 sur %3)...</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1 : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (cannot be loaded)</source>
        <translation>boucle %1 &lt;- %2 (ne peut pas être chargé)</translation>
    </message>
    <message>
        <source>%1: %2 (%3) is too long: loop %4 of this preset holds %5 with multiplier %6</source>
        <translation>%1 : %2 (%3) est trop long : la boucle %4 de ce preset contient %5 avec le multiplicateur %6</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>boucle %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3, too long)</source>
        <translation>boucle %1 &lt;- %2 (%3, trop long)</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; counts the measures of loop1, which this preset does not name; nothing was written</source>
        <translation>measures = &quot;auto&quot; compte les mesures de loop1, que ce preset ne nomme pas ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Recherche du tempo de %1...</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; found no count: %1 Give measures a number; nothing was written</source>
        <translation>measures = &quot;auto&quot; n&apos;a trouvé aucun nombre : %1 Donnez un nombre à measures ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2 (%3 BPM)</source>
        <translation>mesures %1 -&gt; %2 (%3 BPM)</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>mesures %1 -&gt; %2</translation>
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
    <name>TerminalFeedback</name>
    <message>
        <source>the card cannot be used</source>
        <translation>la carte est inutilisable</translation>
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
<context>
    <name>VorendalCard</name>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
</context>
<context>
    <name>WritingCommands</name>
    <message>
        <source>--size is needed</source>
        <translation>--size est nécessaire</translation>
    </message>
    <message>
        <source>--size must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--size doit être un nombre d&apos;octets avec K, M, G ou T facultatif, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Formatted %1: presets 1 to %2 and the Blank Canvas, %3 slots of %4 MB</source>
        <translation>%1 formatée : presets 1 à %2 et le Blank Canvas, %3 emplacements de %4 Mo</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Recherche du tempo de %1...</translation>
    </message>
    <message>
        <source>--volume must be a number from 0 to 1, not &quot;%1&quot;</source>
        <translation>--volume doit être un nombre de 0 à 1, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--measures auto counts the measures of loop 1; load into loop 1</source>
        <translation>--measures auto compte les mesures de la boucle 1 ; chargez dans la boucle 1</translation>
    </message>
    <message>
        <source>setting the measures of preset %1</source>
        <translation>réglage des mesures du preset %1</translation>
    </message>
    <message>
        <source>Loaded %1 into preset %2 %3 loop %4: %5</source>
        <translation>%1 chargé dans le preset %2 %3 boucle %4 : %5</translation>
    </message>
    <message>
        <source>Tempo %1 BPM: %2 measures of %3; measures set to %4</source>
        <translation>Tempo %1 BPM : %2 mesures en %3 ; mesures réglées sur %4</translation>
    </message>
    <message>
        <source>The measures stay at %1.</source>
        <translation>Les mesures restent à %1.</translation>
    </message>
    <message>
        <source>Measures set to %1</source>
        <translation>Mesures réglées sur %1</translation>
    </message>
    <message>
        <source>Erase the audio of preset %1 %2? This cannot be undone.</source>
        <translation>Effacer l&apos;audio du preset %1 %2 ? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>erase cancelled; nothing was written</source>
        <translation>effacement annulé ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>erasing preset %1</source>
        <translation>effacement du preset %1</translation>
    </message>
    <message>
        <source>Erased the audio of preset %1 %2</source>
        <translation>Audio du preset %1 %2 effacé</translation>
    </message>
    <message>
        <source>set needs at least one of --title, --measures, --beats, --denominator</source>
        <translation>set a besoin d’au moins une option parmi --title, --measures, --beats, --denominator</translation>
    </message>
    <message>
        <source>--title holds at most %1 bytes of UTF-8; &quot;%2&quot; has %3</source>
        <translation>--title contient au plus %1 octets d&apos;UTF-8 ; &quot;%2&quot; en a %3</translation>
    </message>
    <message>
        <source>--denominator must be 2, 4, 8 or 16, not %1</source>
        <translation>--denominator doit être 2, 4, 8 ou 16, pas %1</translation>
    </message>
    <message>
        <source>setting preset %1</source>
        <translation>réglage du preset %1</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measure of %4</source>
        <translation>Preset %1 %2 : %3 mesure en %4</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measures of %4</source>
        <translation>Preset %1 %2 : %3 mesures en %4</translation>
    </message>
    <message>
        <source>finding the tempo was cancelled</source>
        <translation>détection du tempo annulée</translation>
    </message>
</context>
</TS>
