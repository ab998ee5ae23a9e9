<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Preset %1: %2</source>
        <translation>Preset %1: %2</translation>
    </message>
    <message>
        <source>Load %1, loop %2</source>
        <translation>Cargar %1, loop %2</translation>
    </message>
    <message>
        <source>Save %1, loop %2</source>
        <translation>Guardar %1, loop %2</translation>
    </message>
    <message>
        <source>Stop %1, loop %2</source>
        <translation>Detener %1, loop %2</translation>
    </message>
    <message>
        <source>Play %1, loop %2</source>
        <translation>Reproducir %1, loop %2</translation>
    </message>
    <message>
        <source>Erase audio of %1</source>
        <translation>Borrar el audio de %1</translation>
    </message>
    <message>
        <source>Measures of %1</source>
        <translation>Compases de %1</translation>
    </message>
    <message>
        <source>Beats per measure of %1</source>
        <translation>Tiempos por compás de %1</translation>
    </message>
    <message>
        <source>Beat unit of %1</source>
        <translation>Unidad de tiempo de %1</translation>
    </message>
    <message>
        <source>Title of preset %1</source>
        <translation>Título del preset %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 loop %2: empty</source>
        <translation>%1 loop %2: vacío</translation>
    </message>
    <message>
        <source>%1 loop %2: %3</source>
        <translation>%1 loop %2: %3</translation>
    </message>
    <message>
        <source>peak %1 dB</source>
        <translation>pico %1 dB</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <source>%1 loop %2: %3, %4</source>
        <translation>%1 loop %2: %3, %4</translation>
    </message>
</context>
<context>
    <name>ArrangingCommands</name>
    <message>
        <source>Copying preset %1...</source>
        <translation>Copiando el preset %1...</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 onto preset %3 of %4</source>
        <translation>Preset %1 %2 copiado en el preset %3 de %4</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 of %3 onto preset %4 of %5</source>
        <translation>Preset %1 %2 de %3 copiado en el preset %4 de %5</translation>
    </message>
    <message>
        <source>Moving preset %1...</source>
        <translation>Moviendo el preset %1...</translation>
    </message>
    <message>
        <source>Moved preset %1 %2 onto preset %3 of %4; the audio of preset %1 is erased</source>
        <translation>Preset %1 %2 movido al preset %3 de %4; el audio del preset %1 está borrado</translation>
    </message>
    <message>
        <source>Swapping presets %1 and %2...</source>
        <translation>Intercambiando los presets %1 y %2...</translation>
    </message>
    <message>
        <source>Swapped preset %1 %2 and preset %3 %4 of %5</source>
        <translation>Intercambiados el preset %1 %2 y el preset %3 %4 de %5</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importando %1...</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2 %3 of %4</source>
        <translation>%1 importado en el preset %2 %3 de %4</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Backed up %1 presets and %2 loop of %3 into %4</source>
        <translation>%1 presets y %2 loop de %3 copiados en %4</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops of %3 into %4</source>
        <translation>%1 presets y %2 loops de %3 copiados en %4</translation>
    </message>
    <message>
        <source>%1 already matches the backup in %2; nothing to change</source>
        <translation>%1 ya coincide con la copia de %2; no hay nada que cambiar</translation>
    </message>
    <message>
        <source>Restoring %1 onto %2 changes:</source>
        <translation>Restaurar %1 en %2 cambia:</translation>
    </message>
    <message>
        <source>Restore %1 onto %2?</source>
        <translation>¿Restaurar %1 en %2?</translation>
    </message>
    <message>
        <source>restore cancelled; nothing was written</source>
        <translation>restauración cancelada; no se ha escrito nada</translation>
    </message>
    <message>
        <source>Restored %1 preset from %2 onto %3</source>
        <translation>%1 preset restaurado de %2 en %3</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2 onto %3</source>
        <translation>%1 presets restaurados de %2 en %3</translation>
    </message>
</context>
<context>
    <name>BackupFlow</name>
    <message>
        <source>Back Up Card</source>
        <translation>Copia de seguridad de la tarjeta</translation>
    </message>
    <message>
        <source>%1 backup %2</source>
        <translation>%1 copia %2</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Error de copia de seguridad</translation>
    </message>
    <message>
        <source>Backing Up Card...</source>
        <translation>Copiando la tarjeta...</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops into %3</source>
        <translation>%1 presets y %2 loops copiados en %3</translation>
    </message>
    <message>
        <source>Backup cancelled; no folder was left behind</source>
        <translation>Copia cancelada; no ha quedado ninguna carpeta</translation>
    </message>
    <message>
        <source>Restore Card</source>
        <translation>Restaurar la tarjeta</translation>
    </message>
    <message>
        <source>Restore Error</source>
        <translation>Error de restauración</translation>
    </message>
    <message>
        <source>a looper</source>
        <translation>un looper</translation>
    </message>
    <message>
        <source>%1 already holds the backup of %2 in %3; nothing to change.</source>
        <translation>%1 ya contiene la copia de %2 de %3; no hay nada que cambiar.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 from %2 onto %3?

These presets change:
%4</source>
        <translation>¿Restaurar la copia de %1 desde %2 en %3?

Estos presets cambian:
%4</translation>
    </message>
    <message>
        <source>Restored 1 preset from %1</source>
        <translation>1 preset restaurado desde %1</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2</source>
        <translation>%1 presets restaurados desde %2</translation>
    </message>
</context>
<context>
    <name>CardArguments</name>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation>%1 necesita un valor (%2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se indica dos veces</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;</source>
        <translation>%1 debe ser un número entero, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not %4</source>
        <translation>%1 debe estar entre %2 y %3, no %4</translation>
    </message>
    <message>
        <source>LOOP must be 1 or 2, not &quot;%1&quot;</source>
        <translation>LOOP debe ser 1 o 2, no &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>CardBackup</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2 is missing; nothing was written</source>
        <translation>%1: falta %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3; nothing was written</source>
        <translation>%1: no se puede leer %2: %3; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1: %2 is not a 2-channel 44.1 kHz WAV file as backup writes them; nothing was written</source>
        <translation>%1: %2 no es un archivo WAV de 2 canales a 44,1 kHz como los que escribe la copia; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1: %2 (%3) does not fit: loop %4 of this preset holds %5 with multiplier %6; nothing was written</source>
        <translation>%1: %2 (%3) no cabe: el loop %4 de este preset admite %5 con el multiplicador %6; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1: no such backup folder</source>
        <translation>%1: no existe esa carpeta de copia</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); a backup folder holds the card.json that backup wrote</source>
        <translation>no se puede leer %1 (%2); una carpeta de copia contiene el card.json que escribió la copia</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 no es JSON válido: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 no incluye ningún preset</translation>
    </message>
    <message>
        <source>%1: preset %2</source>
        <translation>%1: preset %2</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1: the title must be text</source>
        <translation>%1: el título debe ser texto</translation>
    </message>
    <message>
        <source>%1: the title is longer than %2 bytes</source>
        <translation>%1: el título tiene más de %2 bytes</translation>
    </message>
    <message>
        <source>%1: the denominator must be 2, 4, 8 or 16</source>
        <translation>%1: el denominador debe ser 2, 4, 8 o 16</translation>
    </message>
    <message>
        <source>%1: loops must list loop 1 and loop 2</source>
        <translation>%1: loops debe incluir el loop 1 y el loop 2</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 loop %2</translation>
    </message>
    <message>
        <source>%1: the file must name a WAV file in the backup folder</source>
        <translation>%1: file debe nombrar un archivo WAV de la carpeta de copia</translation>
    </message>
    <message>
        <source>%1 already exists; backup makes a new folder</source>
        <translation>%1 ya existe; la copia crea una carpeta nueva</translation>
    </message>
    <message>
        <source>no looper card is open</source>
        <translation>no hay ninguna tarjeta de looper abierta</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>no se pudo guardar el preset %1 loop %2: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the backup holds preset %1, but %2 has presets 1 to %3; nothing was written</source>
        <translation>la copia contiene el preset %1, pero %2 tiene los presets 1 a %3; no se ha escrito nada</translation>
    </message>
    <message>
        <source>title %1 -&gt; &quot;%2&quot;</source>
        <translation>título %1 -&gt; «%2»</translation>
    </message>
    <message>
        <source>time signature %1/%2 -&gt; %3/%4</source>
        <translation>compás %1/%2 -&gt; %3/%4</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>compases %1 -&gt; %2</translation>
    </message>
    <message>
        <source>preset %1 loop %2</source>
        <translation>preset %1 loop %2</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>loop %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>erase its audio (loop %1 is empty in the backup)</source>
        <translation>borrar su audio (el loop %1 está vacío en la copia)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <translation>preset %1: %2</translation>
    </message>
    <message>
        <source>the restore stopped at preset %1, and the card holds only part of the backup</source>
        <translation>la restauración se detuvo en el preset %1 y la tarjeta solo contiene parte de la copia</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message>
        <source>preset 0 (the Blank Canvas)</source>
        <translation>preset 0 (el Blank Canvas)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>preset %1 «%2»</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>tarjeta: %1</translation>
    </message>
    <message>
        <source>%1: fine</source>
        <translation>%1: bien</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the superblock does not carry the looper&apos;s mark</source>
        <translation>el superbloque no lleva la marca del looper</translation>
    </message>
    <message>
        <source>the superblock names format version %1; this program knows version %2</source>
        <translation>el superbloque indica la versión de formato %1; este programa conoce la versión %2</translation>
    </message>
    <message>
        <source>the superblock (the looper&apos;s settings) is damaged: its checksum does not match</source>
        <translation>el superbloque (los ajustes del looper) está dañado: su suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>the superblock cannot be read: %1</source>
        <translation>no se puede leer el superbloque: %1</translation>
    </message>
    <message>
        <source>the table of preset slots is damaged: its checksum does not match</source>
        <translation>la tabla de ranuras de presets está dañada: su suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>the table of preset slots cannot be read: %1</source>
        <translation>no se puede leer la tabla de ranuras de presets: %1</translation>
    </message>
    <message>
        <source>the card&apos;s size cannot be read: %1</source>
        <translation>no se puede leer el tamaño de la tarjeta: %1</translation>
    </message>
    <message>
        <source>its slot runs past the end of the card</source>
        <translation>su ranura sobrepasa el final de la tarjeta</translation>
    </message>
    <message>
        <source>its slot overlaps another slot</source>
        <translation>su ranura se solapa con otra ranura</translation>
    </message>
    <message>
        <source>its header is damaged: its checksum does not match</source>
        <translation>su cabecera está dañada: su suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>its header cannot be read: %1</source>
        <translation>no se puede leer su cabecera: %1</translation>
    </message>
    <message>
        <source>its header says it lies at sector %1, not at %2 where its slot is</source>
        <translation>su cabecera dice que está en el sector %1, no en el %2, donde está su ranura</translation>
    </message>
    <message>
        <source>its header gives its slot %1 MB; the table of slots gives it %2 MB</source>
        <translation>su cabecera da a su ranura %1 MB; la tabla de ranuras le da %2 MB</translation>
    </message>
    <message>
        <source>loop %1 names layer %2 of its 3</source>
        <translation>el loop %1 indica la capa %2 de sus 3</translation>
    </message>
    <message>
        <source>loop %1 is recorded, but its slot has no room for its layers</source>
        <translation>el loop %1 está grabado, pero su ranura no tiene sitio para sus capas</translation>
    </message>
    <message>
        <source>loop %1 runs past its layer: it claims %2 of audio, and its layer holds %3</source>
        <translation>el loop %1 sobrepasa su capa: indica %2 de audio, y su capa admite %3</translation>
    </message>
    <message>
        <source>the layers of loop %1 lie past the end of its slot</source>
        <translation>las capas del loop %1 quedan más allá del final de su ranura</translation>
    </message>
    <message>
        <source>loop %1 lies past the end of the card</source>
        <translation>el loop %1 queda más allá del final de la tarjeta</translation>
    </message>
    <message>
        <source>loops 1 and 2 lie over each other</source>
        <translation>los loops 1 y 2 se solapan</translation>
    </message>
    <message>
        <source>Reading every loop...</source>
        <translation>Leyendo todos los loops...</translation>
    </message>
    <message>
        <source>the check was stopped before every loop was read</source>
        <translation>la comprobación se detuvo antes de leer todos los loops</translation>
    </message>
    <message>
        <source>loop %1 cannot be read: %2</source>
        <translation>no se puede leer el loop %1: %2</translation>
    </message>
    <message>
        <source>the last change made from this computer, &quot;%1&quot;, was cut off part-way; &apos;vorendal-card undo %2&apos; puts its presets back as they were before it</source>
        <translation>el último cambio hecho desde este ordenador, &quot;%1&quot;, quedó interrumpido a medias; &apos;vorendal-card undo %2&apos; devuelve sus presets a como estaban antes</translation>
    </message>
    <message>
        <source>this computer&apos;s history holds it as it was before change %1 (&quot;%2&quot;): &apos;vorendal-card history %3 --restore %1 %4&apos; puts that back</source>
        <translation>el historial de este ordenador lo guarda como estaba antes del cambio %1 (&quot;%2&quot;): &apos;vorendal-card history %3 --restore %1 %4&apos; lo devuelve a ese estado</translation>
    </message>
    <message>
        <source>this computer&apos;s history of the card cannot be read: %1</source>
        <translation>no se puede leer el historial de la tarjeta en este ordenador: %1</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
    <message>
        <source>Read every block, preset and loop of the card and say what is wrong, writing nothing</source>
        <translation>Leer cada bloque, preset y loop de la tarjeta e indicar qué está mal, sin escribir nada</translation>
    </message>
    <message>
        <source>Card Check</source>
        <translation>Comprobación de la tarjeta</translation>
    </message>
    <message>
        <source>Checking the card...</source>
        <translation>Comprobando la tarjeta...</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Comprobar la tarjeta</translation>
    </message>
    <message>
        <source>%1 MB of audio read in %2 s</source>
        <translation>%1 MB de audio leídos en %2 s</translation>
    </message>
    <message>
        <source>%1 is fine: every preset and every recorded loop was checked (%2).</source>
        <translation>%1 está bien: se han comprobado todos los presets y todos los loops grabados (%2).</translation>
    </message>
    <message>
        <source>%1 has problems (%2):

%3</source>
        <translation>%1 tiene problemas (%2):

%3</translation>
    </message>
    <message>
        <source>

Edit &gt; Undo puts back the change that was cut off.</source>
        <translation>

Editar &gt; Deshacer revierte el cambio que quedó interrumpido.</translation>
    </message>
    <message>
        <source>

Edit &gt; History... puts a preset back: select the change, then Put Back As Before.</source>
        <translation>

Editar &gt; Historial... devuelve un preset a su estado: selecciona el cambio y luego Dejar como antes.</translation>
    </message>
    <message>
        <source>Card check: fine</source>
        <translation>Comprobación de la tarjeta: todo bien</translation>
    </message>
    <message>
        <source>Card check: problems found</source>
        <translation>Comprobación de la tarjeta: se encontraron problemas</translation>
    </message>
    <message>
        <source>&amp;Check Card...</source>
        <translation>&amp;Comprobar la tarjeta...</translation>
    </message>
</context>
<context>
    <name>CardDispatch</name>
    <message>
        <source>done; check: the card is fine</source>
        <translation>hecho; check: la tarjeta está bien</translation>
    </message>
    <message>
        <source>refused or failed, with one line on standard error (a setlist&apos;s problems one line
each); check: the card has problems; list: a looper could not be opened</source>
        <translation>rechazado o fallido, con una línea en la salida de error (los problemas de una setlist una línea
cada uno); check: la tarjeta tiene problemas; list: no se pudo abrir un looper</translation>
    </message>
    <message>
        <source>wrong usage</source>
        <translation>uso incorrecto</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C, at a point where the card is whole</source>
        <translation>detenido con Ctrl+C, en un punto en que la tarjeta está completa</translation>
    </message>
    <message>
        <source>stopped by signal N (143 for SIGTERM), likewise</source>
        <translation>detenido por la señal N (143 para SIGTERM), igualmente</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>falta la ORDEN</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &apos;vorendal-card --help&apos; lists them</source>
        <translation>orden desconocida &quot;%1&quot;; &apos;vorendal-card --help&apos; las lista</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 ha fallado: %2</translation>
    </message>
</context>
<context>
    <name>CardFaults</name>
    <message>
        <source>its superblock (the looper&apos;s settings)</source>
        <translation>su superbloque (los ajustes del looper)</translation>
    </message>
    <message>
        <source>its table of preset slots</source>
        <translation>su tabla de ranuras de presets</translation>
    </message>
    <message>
        <source>the header of a preset slot</source>
        <translation>la cabecera de una ranura de preset</translation>
    </message>
    <message>
        <source>a block that describes its layout</source>
        <translation>un bloque que describe su estructura</translation>
    </message>
    <message>
        <source>The card is damaged: %1 does not match its checksum (%2).</source>
        <translation>La tarjeta está dañada: %1 no coincide con su suma de comprobación (%2).</translation>
    </message>
    <message>
        <source>The card is damaged: %1 is not a valid block (%2).</source>
        <translation>La tarjeta está dañada: %1 no es un bloque válido (%2).</translation>
    </message>
    <message>
        <source>This user may not open the card (permission denied). </source>
        <translation>Este usuario no puede abrir la tarjeta (permiso denegado). </translation>
    </message>
    <message>
        <source>The card is read-only for this user, so nothing can be written to it.</source>
        <translation>La tarjeta es de solo lectura para este usuario, así que no se puede escribir nada en ella.</translation>
    </message>
    <message>
        <source>The card is not there (it was disconnected, or no such image or device exists).</source>
        <translation>La tarjeta no está (se desconectó, o no existe esa imagen o dispositivo).</translation>
    </message>
    <message>
        <source>The card could not be read or written: %1.</source>
        <translation>No se pudo leer ni escribir la tarjeta: %1.</translation>
    </message>
    <message>
        <source>The card refused the write: %1.</source>
        <translation>La tarjeta rechazó la escritura: %1.</translation>
    </message>
    <message>
        <source>The audio does not fit its place on the card: %1.</source>
        <translation>El audio no cabe en su lugar de la tarjeta: %1.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>Install the udev rule that comes with Vorendal (README, &quot;Installing&quot;) and reconnect the looper, or run as a user who may open that device.</source>
        <translation>Instala la regla udev que viene con Vorendal (README, «Installing») y vuelve a conectar el looper, o ejecuta el programa como un usuario que pueda abrir ese dispositivo.</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>%1 already exists; format makes a new image only</source>
        <translation>%1 ya existe; format solo crea una imagen nueva</translation>
    </message>
    <message>
        <source>Formatting the card image...</source>
        <translation>Formateando la imagen de tarjeta...</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot make %1 %2 large: %3</source>
        <translation>no se puede hacer %1 de %2: %3</translation>
    </message>
    <message>
        <source>the new image %1 does not read back as a looper card</source>
        <translation>la nueva imagen %1 no se lee de vuelta como tarjeta de looper</translation>
    </message>
</context>
<context>
    <name>CardLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
</context>
<context>
    <name>CardRules</name>
    <message>
        <source>there is no preset %1: %2 has presets 1 to %3</source>
        <translation>no existe el preset %1: %2 tiene los presets 1 a %3</translation>
    </message>
</context>
<context>
    <name>CardSession</name>
    <message>
        <source>cannot open %1: permission denied. %2</source>
        <translation>no se puede abrir %1: permiso denegado. %2</translation>
    </message>
    <message>
        <source>%1. --no-history writes without it</source>
        <translation>%1. --no-history escribe sin él</translation>
    </message>
    <message>
        <source>there is no device %1; for the image file in this folder write ./%1</source>
        <translation>no existe el dispositivo %1; para el archivo de imagen de esta carpeta escribe ./%1</translation>
    </message>
    <message>
        <source>%1: no such card image or device</source>
        <translation>%1: no existe esa imagen de tarjeta ni ese dispositivo</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (%2); nothing was written. Close it there and try again</source>
        <translation>%1 está abierta en otro programa (%2); no se ha escrito nada. Ciérrala allí y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>%1: the header of preset %2 is damaged (its checksum does not match); nothing was written</source>
        <translation>%1: la cabecera del preset %2 está dañada (su suma de comprobación no coincide); no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 is not a Vorendal looper card: %2</source>
        <translation>%1 no es una tarjeta de looper Vorendal: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 no incluye ningún preset</translation>
    </message>
    <message>
        <source>the history of %1 cannot be opened (%2); nothing was written. --no-history writes without it</source>
        <translation>no se puede abrir el historial de %1 (%2); no se ha escrito nada. --no-history escribe sin él</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>%1 is read-only for this user; nothing was written</source>
        <translation>%1 es de solo lectura para este usuario; no se ha escrito nada</translation>
    </message>
    <message>
        <source>change %1 &quot;%2&quot; was cut off part-way; &apos;vorendal-card history %3 --restore %1&apos; puts its presets back as they were before it</source>
        <translation>el cambio %1 &quot;%2&quot; quedó interrumpido a medias; &apos;vorendal-card history %3 --restore %1&apos; devuelve sus presets a como estaban antes</translation>
    </message>
    <message>
        <source>preset 0 is the Blank Canvas, which holds no loops of its own; %1 has presets 1 to %2</source>
        <translation>el preset 0 es el Blank Canvas, que no tiene loops propios; %1 tiene los presets 1 a %2</translation>
    </message>
</context>
<context>
    <name>CardWrite</name>
    <message>
        <source>the looper&apos;s settings on the card were changed by another program or by the looper since they were read here; nothing was written</source>
        <translation>los ajustes del looper en la tarjeta fueron cambiados por otro programa o por el looper desde que se leyeron aquí; no se ha escrito nada</translation>
    </message>
    <message>
        <source>preset %1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>el preset %1 fue cambiado en la tarjeta por otro programa o por el looper desde que se leyó aquí; no se ha escrito nada</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset cambiado en otro lugar</translation>
    </message>
    <message>
        <source>the audio holds more than the %1 bytes it declared</source>
        <translation>el audio contiene más de los %1 bytes que declaró</translation>
    </message>
    <message>
        <source>the card cannot be read: %1; nothing was written</source>
        <translation>no se puede leer la tarjeta: %1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>the card is not open for writing; nothing was written</source>
        <translation>la tarjeta no está abierta para escribir; no se ha escrito nada</translation>
    </message>
    <message>
        <source>cannot read the header of preset %1: %2; nothing was written</source>
        <translation>no se puede leer la cabecera del preset %1: %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>the header of preset %1 on the card is damaged: %2; nothing was written</source>
        <translation>la cabecera del preset %1 en la tarjeta está dañada: %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>cannot read the superblock: %1; nothing was written</source>
        <translation>no se puede leer el superbloque: %1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>cannot read the header of %1: %2; nothing was written</source>
        <translation>no se puede leer la cabecera de %1: %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>loop %1 of %2 needs %3 sectors; its layer holds %4; nothing was written</source>
        <translation>el loop %1 de %2 necesita %3 sectores; su capa admite %4; no se ha escrito nada</translation>
    </message>
    <message>
        <source>the new header of %1 cannot be written: %2; nothing was written</source>
        <translation>no se puede escribir la nueva cabecera de %1: %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>the audio gave %1 bytes, not the %2 of its %3 sectors</source>
        <translation>el audio dio %1 bytes, no los %2 de sus %3 sectores</translation>
    </message>
    <message>
        <source>the audio read for loop %1 is not what was set aside</source>
        <translation>el audio leído para el loop %1 no es el que se había apartado</translation>
    </message>
    <message>
        <source>the audio read back from loop %1 of preset %2 differs from what was written</source>
        <translation>el audio leído de vuelta del loop %1 del preset %2 no coincide con lo escrito</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>CARD is a card image path (anything with a &quot;/&quot;, such as ./card.img) or a device name as
&apos;vorendal-card list&apos; shows it (such as sdb).</source>
        <translation>CARD es la ruta de una imagen de tarjeta (cualquier cosa con una «/», como ./card.img) o un nombre
de dispositivo tal como lo muestra &apos;vorendal-card list&apos; (como sdb).</translation>
    </message>
    <message>
        <source>The card&apos;s history on this computer keeps what the change replaces, before the first write, so
that &apos;vorendal-card undo&apos; takes it back byte for byte. When the history cannot be kept (its folder
not writable, the disk full, the history damaged) the change is refused and nothing is written.
--no-history writes without it and records nothing. --history-limit SIZE keeps the history within
SIZE bytes (K, M, G or T as for format; default 4G, or a tenth of the free space where it is kept
if less), forgetting the oldest changes first, never the newest.</source>
        <translation>El historial de la tarjeta en este ordenador guarda lo que reemplaza el cambio, antes de la primera
escritura, para que &apos;vorendal-card undo&apos; lo deshaga byte a byte. Si no se puede llevar el historial (su
carpeta no se puede escribir, el disco está lleno, el historial está dañado), el cambio se rechaza y no
se escribe nada. --no-history escribe sin él y no registra nada. --history-limit SIZE mantiene el
historial por debajo de SIZE bytes (K, M, G o T como en format; por defecto 4G, o una décima parte del
espacio libre donde se guarda si es menos), olvidando primero los cambios más antiguos, nunca el más
reciente.</translation>
    </message>
    <message>
        <source>Lists the looper disks that discovery finds, one a line: the device name, its size in bytes and
the looper&apos;s name, separated by tabs. A looper that was seen but could not be opened for lack of
permission is named on standard error, with what to do about it, and the status is then 1.
Only reads the disks.</source>
        <translation>Lista los discos de looper que encuentra la detección, uno por línea: el nombre del dispositivo, su
tamaño en bytes y el nombre del looper, separados por tabuladores. Un looper que se vio pero no se pudo
abrir por falta de permiso se nombra en la salida de error, con lo que hay que hacer, y el estado es
entonces 1.
Solo lee los discos.</translation>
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
        <translation>Crea IMAGE, que aún no debe existir, como archivo disperso de SIZE bytes organizado como una tarjeta
de looper con los presets 1 a N (10 por defecto) y el Blank Canvas, una ranura cada uno, todas del
mismo tamaño.
SIZE es un número de bytes con un sufijo binario opcional K, M, G o T (512M, 2G).
V es el número de versión de firmware que se escribe en la tarjeta (1 por defecto).

Cada ranura debe dar a cada una de sus capas de loop al menos 1 MB con el multiplicador con el que
empieza (el preset N empieza con N para N = 1 a 6, los demás con 1): una ranura necesita
3 + 3 x (multiplicador + 1) MB, es decir, 9 MB con un preset y 24 MB a partir de seis presets. Un SIZE
menor se rechaza indicando el más pequeño que sirve, igual que uno que supere lo que alcanzan las
direcciones de sector de 32 bits de la tarjeta.</translation>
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
        <translation>Muestra el nombre del looper, su versión de firmware, su Error Code y su Mirror Shuffle, y cada preset
desde el 0 (el Blank Canvas) con su título, compases, compás, multiplicador, modo split y ambos loops
(si están grabados: cuánto dura, como minutos:segundos.décimas, p. ej. 1:23.5, y su valor de pico).

--json imprime lo mismo como objeto JSON: looperName, versionNum, errorCode, mirrorShuffle y presets,
una lista desde el preset 0 de objetos con number, title, measures, beats, denominator, multiplier (su
etiqueta, como &quot;x1&quot;), split y loops, una lista de dos con recorded, length (la Length de la cabecera de
la ranura: muestras de ambos canales), seconds (cuánto dura; 0 si no está grabado) y absMaxVal.</translation>
    </message>
    <message>
        <source>Only reads the card.</source>
        <translation>Solo lee la tarjeta.</translation>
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
        <translation>Carga FILE, cualquier cosa que lea SoX, en el loop 1 o 2 del preset PRESET (desde 1), como hacen los
botones de carga de la ventana: convertido a estéreo a 44,1 kHz y, en modo split, en el canal propio del
loop. V es el volumen de 0 a 1 (1 por defecto); 0 es la posición más baja del diálogo de volumen
(1e-07). Se rechaza un archivo demasiado largo para el loop con el multiplicador del preset.

Tras escribir, el loop se vuelve a leer de la tarjeta y se compara con lo escrito; una diferencia es un
error y deja el loop como estaba. --no-verify se salta la relectura.

--measures auto (solo loop 1) detecta el tempo del audio convertido y ajusta los compases del preset a
duración del loop x BPM / 60 / tiempos por compás cuando eso queda a menos de un 3 % de un número
entero; si no, lo dice y deja los compases como están. --measures N los ajusta a N (0 a 1000000).
Cualquiera de los dos forma parte del mismo cambio que la carga.</translation>
    </message>
    <message>
        <source>Needs SoX: the one that comes with Vorendal, or the sox program on the search path.</source>
        <translation>Necesita SoX: el que viene con Vorendal, o el programa sox de la ruta de búsqueda.</translation>
    </message>
    <message>
        <source>Saves loop 1 or 2 of preset PRESET as a 2-channel 24-bit 44.1 kHz WAV file, replacing OUT.wav
if it exists. A loop whose peak does not fit 24 bits is scaled down to fit, as the window does.
A loop that holds no audio is refused.</source>
        <translation>Guarda el loop 1 o 2 del preset PRESET como archivo WAV de 2 canales, 24 bits y 44,1 kHz, reemplazando
OUT.wav si existe. Un loop cuyo pico no cabe en 24 bits se reduce para que quepa, como hace la ventana.
Se rechaza un loop que no tiene audio.</translation>
    </message>
    <message>
        <source>Erases the audio of both loops of preset PRESET, as the window&apos;s erase button does. Asks first
when standard input is a terminal; otherwise --yes is needed.</source>
        <translation>Borra el audio de los dos loops del preset PRESET, como hace el botón de borrar de la ventana. Pregunta
antes cuando la entrada estándar es un terminal; si no, hace falta --yes.</translation>
    </message>
    <message>
        <source>Sets what is given of preset PRESET, through the same settings the window changes:
  --title T        the title, at most 16 bytes of UTF-8; &quot;&quot; gives back the default &quot;Preset N&quot;
  --measures N     measures in loop 1, 0 to 1000000
  --beats N        beats per measure of the MIDI time signature, 1 to 12
  --denominator D  its denominator: 2, 4, 8 or 16
All of them are one change.</source>
        <translation>Ajusta lo que se indique del preset PRESET, con los mismos ajustes que cambia la ventana:
  --title T        el título, como mucho 16 bytes de UTF-8; &quot;&quot; devuelve el título por defecto &quot;Preset N&quot;
  --measures N     compases del loop 1, de 0 a 1000000
  --beats N        tiempos por compás del compás MIDI, de 1 a 12
  --denominator D  su denominador: 2, 4, 8 o 16
Todo ello es un solo cambio.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it one WAV file per recorded loop
(preset-NN-loop-L.wav, saved as the save command does) and card.json, which holds everything
&apos;info --json&apos; shows and names each loop&apos;s WAV file in its &quot;file&quot; member.</source>
        <translation>Crea la carpeta DIR (su carpeta padre debe existir) y escribe en ella un archivo WAV por cada loop
grabado (preset-NN-loop-L.wav, guardado como hace la orden save) y card.json, que contiene todo lo que
muestra &apos;info --json&apos; y nombra el archivo WAV de cada loop en su miembro &quot;file&quot;.</translation>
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
        <translation>Devuelve a la tarjeta los títulos, compases, compases MIDI y loops de la copia de DIR, para los presets
desde el 1 (el Blank Canvas y el multiplicador y el modo split de cada preset quedan como los tiene la
tarjeta). Un preset cuyo loop está vacío en la copia pero grabado en la tarjeta se borra primero. Antes
de escribir nada comprueba que cada preset de la copia exista en la tarjeta y que cada archivo WAV esté,
se pueda leer y quepa en su loop; si no, lo rechaza y no escribe nada. Después dice qué va a cambiar y
pregunta (cuando la entrada estándar es un terminal; si no, hace falta --yes).

Un loop cuyo pico cabe en 24 bits vuelve muestra a muestra con su valor de pico guardado. Uno más fuerte
se redujo a 24 bits al guardarlo; vuelve a ese nivel, con su valor de pico medido de nuevo.

Cada loop se vuelve a leer tras escribirlo y se compara, como hace load; --no-verify se lo salta.
Toda la restauración es un solo cambio.</translation>
    </message>
    <message>
        <source>Needs SoX, as load does.</source>
        <translation>Necesita SoX, como load.</translation>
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
        <translation>Copia el preset FROM de CARD en el preset TO de la misma tarjeta, o de TOCARD si se indica (otra imagen
u otro dispositivo, cuyas ranuras pueden ser de otro tamaño). Va todo el preset: su título, sus ajustes,
su multiplicador y el audio de los dos loops, byte a byte; el audio va a las capas de la ranura de
destino. El Blank Canvas (preset 0) no se copia ni se sobrescribe.
Un preset cuyo loop sea más largo de lo que ese loop puede ser en la ranura de destino (con el
multiplicador del preset) se rechaza, nombrando el loop y ambas duraciones, y no se escribe nada.
TO se reemplaza sin preguntar; se muestra lo que contenía.

Cada loop se vuelve a leer tras escribirlo y se compara, como hace load; --no-verify se lo salta.</translation>
    </message>
    <message>
        <source>(The history is the one of the card written.)</source>
        <translation>(El historial es el de la tarjeta en la que se escribe.)</translation>
    </message>
    <message>
        <source>Only reads CARD when TOCARD is another card.</source>
        <translation>Solo lee CARD cuando TOCARD es otra tarjeta.</translation>
    </message>
    <message>
        <source>Copies preset FROM onto preset TO as copy does, then erases the audio of FROM as erase does.
TO is replaced without asking; what it held is printed. --no-verify as for copy. The copy and the
erase are one change.</source>
        <translation>Copia el preset FROM en el preset TO como hace copy y después borra el audio de FROM como hace erase.
TO se reemplaza sin preguntar; se muestra lo que contenía. --no-verify como en copy. La copia y el
borrado son un solo cambio.</translation>
    </message>
    <message>
        <source>Swaps presets A and B of CARD, everything of each (title, settings, multiplier, audio), as one
change. With the history on, preset A is set aside in the card&apos;s history; should a write fail or
the swap be cut off part-way, &apos;vorendal-card undo&apos; gives both presets back. With --no-history it is
set aside as a preset file in a private temporary folder, and should a write fail part-way, that
file is kept in your documents folder (or home folder) and the message names it, with the import
command that puts it back. --no-verify as for copy.</source>
        <translation>Intercambia los presets A y B de CARD, cada uno entero (título, ajustes, multiplicador, audio), como un
solo cambio. Con el historial, el preset A se aparta en el historial de la tarjeta; si falla una
escritura o el intercambio se interrumpe a medias, &apos;vorendal-card undo&apos; devuelve ambos presets. Con
--no-history se aparta como archivo de preset en una carpeta temporal privada, y si una escritura falla a
medias, ese archivo se guarda en tu carpeta de documentos (o carpeta personal) y el mensaje lo nombra,
con la orden import que lo devuelve. --no-verify como en copy.</translation>
    </message>
    <message>
        <source>Writes preset PRESET of CARD to FILE, a preset file (a zip archive; Vorendal names them *.vpreset)
holding preset.json, which describes the preset as &apos;info --json&apos; does with every slot header field
of the preset and each loop&apos;s size and SHA-256, and each recorded loop&apos;s audio exactly as the card
holds it. An existing FILE is replaced only once the new one is complete.</source>
        <translation>Escribe el preset PRESET de CARD en FILE, un archivo de preset (un archivo zip; Vorendal los llama
*.vpreset) que contiene preset.json, que describe el preset como &apos;info --json&apos; con cada campo de la
cabecera de la ranura del preset y el tamaño y el SHA-256 de cada loop, y el audio de cada loop grabado
exactamente como lo tiene la tarjeta. Un FILE existente solo se reemplaza cuando el nuevo está completo.</translation>
    </message>
    <message>
        <source>Writes the preset file FILE (as export writes them) onto preset PRESET of CARD. The whole file is
checked first (its format version, every field, each loop&apos;s size and SHA-256, and that the preset
fits the slot); a damaged or foreign file is refused and nothing is written.
PRESET is replaced without asking; what it held is printed. --no-verify as for copy.</source>
        <translation>Escribe el archivo de preset FILE (como los escribe export) en el preset PRESET de CARD. Primero se
comprueba el archivo entero (su versión de formato, cada campo, el tamaño y el SHA-256 de cada loop, y que
el preset quepa en la ranura); un archivo dañado o ajeno se rechaza y no se escribe nada.
PRESET se reemplaza sin preguntar; se muestra lo que contenía. --no-verify como en copy.</translation>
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
        <translation>Muestra los cambios que este ordenador hizo en la tarjeta, del más antiguo al más reciente, uno por
línea: el número del cambio, su hora, los presets afectados, qué fue de él (in effect, undone, redone o
cut off: empezado y nunca terminado, por un corte de luz, un cierre forzado o una tarjeta extraída) y qué
era. --json los imprime como lista JSON de objetos con id, time (ISO 8601, UTC), operation, words,
presets, state, undoes y redoes (el cambio que deshizo un undo, el undo que deshizo un redo; 0 si no hay).

--restore CHANGE devuelve cada preset que tocó ese cambio (o solo PRESET) a como estaba antes del cambio,
byte a byte, como un cambio propio que a su vez se puede deshacer. Un preset que el looper u otro
ordenador cambió desde entonces no se sobrescribe: la orden lo rechaza, lo nombra, y --force lo devuelve
de todos modos. Cada escritura se vuelve a leer y se compara; --no-verify se lo salta.

El historial está en la carpeta de datos del usuario (~/.local/share/vorendal/history, o bajo
$XDG_DATA_HOME), uno por tarjeta, reconocido por el tamaño de la tarjeta y su bloque slots-info, así que
una imagen y la misma tarjeta por USB comparten uno. Sin --restore solo lee la tarjeta.</translation>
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
        <translation>Deshace el cambio más reciente que este ordenador hizo en la tarjeta y que sigue vigente (no un undo ni
un redo: otro undo retrocede más, redo deshace un undo), byte a byte, desde el historial de la tarjeta:
cada preset afectado vuelve a como estaba antes. Un cambio que quedó interrumpido a medias (corte de luz,
cierre forzado, tarjeta extraída) se deshace primero, sin --force: la tarjeta contiene lo que dejó ese
cambio. Una orden que escribe después de un cambio así lo avisa primero, con la orden &apos;history --restore&apos;
que devuelve sus presets. Si el looper u otro ordenador cambió uno de esos presets desde entonces, undo lo
rechaza y lo nombra; --force lo devuelve de todos modos, como un cambio propio que también se puede
deshacer. --no-verify como en load.</translation>
    </message>
    <message>
        <source>Takes back the newest undo, when nothing has changed on the card since it: the presets it put back
become again what the undone change made of them. --no-verify as for load.</source>
        <translation>Deshace el undo más reciente, si nada ha cambiado en la tarjeta desde entonces: los presets que
devolvió vuelven a ser lo que el cambio deshecho había hecho de ellos. --no-verify como en load.</translation>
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
        <translation>Comprueba toda la tarjeta, solo leyendo (la abre con la escritura desactivada): el superbloque, el
bloque slots-info y cada cabecera de ranura (sumas de comprobación, direcciones, tamaños), que cada loop
marcado como grabado esté dentro de su capa y que las capas no se solapen, y lee cada loop grabado de
principio a fin. Después informa de la tarjeta y de cada preset: bien, o qué falla en palabras claras, y
cuántos bytes leyó en cuánto tiempo. Donde el historial de la tarjeta en este ordenador tiene un estado
anterior de un preset dañado, el informe nombra la orden que lo devuelve; un cambio que el historial
muestra interrumpido a medias se informa con lo que hay que hacer. Una tarjeta sin historial aquí se
comprueba igualmente (la comprobación nunca crea uno).

Estado de salida 0 cuando todo está bien, 1 cuando algo falla.</translation>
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
        <translation>Aplica la setlist SETLIST, un archivo TOML, a la tarjeta: una tabla [[preset]] por cada preset que
cambiar; los presets que no nombra, y las claves que una tabla omite, se quedan como están. Claves:
  number          el preset, desde 1 (obligatorio)
  title           hasta 16 bytes de UTF-8; &quot;&quot; deja el preset sin nombre (&quot;Preset N&quot;)
  measures        compases del loop 1: un número entero, o &quot;auto&quot;: contados a partir del tempo de loop1
  time_signature  &quot;4/4&quot;, &quot;7/8&quot;: de 1 a 12 tiempos sobre 2, 4, 8 o 16
  loop1, loop2    archivos de audio (cualquier cosa que lea SoX), absolutos o relativos a la carpeta de
                  la setlist
  loop1_volume, loop2_volume  de 0 a 1, como el --volume de load (1 por defecto)
  erase           true: primero se borra el audio del preset
  multiplier      &quot;x2&quot;: lo que tiene el preset de la tarjeta; solo se comprueba, nunca se escribe</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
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
        <translation>Toda la setlist se comprueba antes de la primera escritura: cada clave conocida y dentro de su rango,
ningún preset nombrado dos veces, cada preset presente en la tarjeta con el multiplicador que indica la
setlist, cada archivo presente y convertido por SoX, cada loop dentro de su capacidad; los compases
&quot;auto&quot; deben quedar a menos de un 3 % de un número entero. Cada problema es una línea que nombra la línea
de la setlist, el preset y la clave, y no se escribe nada. Después imprime lo que va a cambiar, y con
--dry-run se detiene ahí (la tarjeta solo se lee). Si no, escribe preset a preset, con progreso total y
por archivo; un fallo deja cada preset o como antes o como dice la setlist, y el mensaje nombra los que
se escribieron. Toda la setlist es un solo cambio en el historial de la tarjeta. Cada loop se vuelve a
leer tras escribirlo y se compara, como hace load; --no-verify se lo salta.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it every recorded loop of the card as
a 24-bit 44.1 kHz WAV file (preset-NN-loop-L.wav, saved as the save command does) and setlist.toml,
a setlist (see apply) naming every preset from 1 with its title, measures, time signature, loop
files and multiplier. Applied to a freshly formatted card of the same size, it gives back the same
titles, measures, time signatures and loop samples (a loop louder than 24 bits comes back scaled,
as save leaves it).</source>
        <translation>Crea la carpeta DIR (su carpeta padre debe existir) y escribe en ella cada loop grabado de la tarjeta
como archivo WAV de 24 bits y 44,1 kHz (preset-NN-loop-L.wav, guardado como hace la orden save) y
setlist.toml, una setlist (ver apply) que nombra cada preset desde el 1 con su título, compases, compás,
archivos de loop y multiplicador. Aplicada a una tarjeta recién formateada del mismo tamaño, devuelve los
mismos títulos, compases, compases MIDI y muestras de loop (un loop más fuerte que 24 bits vuelve
reducido, como lo deja save).</translation>
    </message>
    <message>
        <source>Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]</source>
        <translation>Uso: vorendal-card [--verbose] ORDEN [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>Works on a Vorendal looper card from a terminal: a card image file or the disk of a connected
looper, through the same code as the Vorendal window.</source>
        <translation>Trabaja con una tarjeta de looper Vorendal desde un terminal: un archivo de imagen de tarjeta o el
disco de un looper conectado, con el mismo código que la ventana de Vorendal.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Presets are numbered from 1; preset 0 is the Blank Canvas. Loops are 1 and 2.</source>
        <translation>Los presets se numeran desde 1; el preset 0 es el Blank Canvas. Los loops son 1 y 2.</translation>
    </message>
    <message>
        <source>info, save, backup, export, setlist, check, history (without --restore) and list only read the
card: they open it with writing shut off, so they never
change it. The commands that write open the card as the window does, which also rewrites the header
of every unnamed preset as it is; they refuse a preset that does not exist, a missing file or a value
out of range before that, and restore checks the whole backup before that.</source>
        <translation>info, save, backup, export, setlist, check, history (sin --restore) y list solo leen la tarjeta: la
abren con la escritura desactivada, así que nunca la cambian. Las órdenes que escriben abren la tarjeta
como lo hace la ventana, lo que además reescribe tal cual la cabecera de cada preset sin nombre; antes de
eso rechazan un preset que no existe, un archivo que falta o un valor fuera de rango, y restore comprueba
antes toda la copia.</translation>
    </message>
    <message>
        <source>A command that writes holds the card while it runs, as the window does while it is open: while
another program has the card, a command that writes refuses and names it; reading still works. A
preset that something else changed on the card since the command read it is not written over.</source>
        <translation>Una orden que escribe retiene la tarjeta mientras se ejecuta, como la ventana mientras está abierta:
mientras otro programa tiene la tarjeta, una orden que escribe la rechaza y lo nombra; leer sigue
funcionando. Un preset que otra cosa cambió en la tarjeta desde que la orden lo leyó no se sobrescribe.</translation>
    </message>
    <message>
        <source>Every command that writes keeps what it replaces in the card&apos;s history on this computer first
(unless --no-history is given), so that &apos;vorendal-card undo CARD&apos; takes the change back byte for
byte and &apos;vorendal-card history CARD&apos; lists the changes.</source>
        <translation>Cada orden que escribe guarda primero lo que reemplaza en el historial de la tarjeta en este ordenador
(salvo con --no-history), para que &apos;vorendal-card undo CARD&apos; deshaga el cambio byte a byte y
&apos;vorendal-card history CARD&apos; liste los cambios.</translation>
    </message>
    <message>
        <source>Options:
  -v, --verbose  print the card&apos;s diagnostic lines on standard error
  -q, --quiet    print no progress and no closing line of a command that did something (what a
                 command shows, such as info, stays, and so does JSON output); errors and notes
                 still go to standard error
  -h, --help     show this help; &apos;vorendal-card COMMAND --help&apos; shows a command&apos;s help
  --version      show the version, the resource folder and the SoX program in use</source>
        <translation>Opciones:
  -v, --verbose  imprimir las líneas de diagnóstico de la tarjeta en la salida de error
  -q, --quiet    no imprimir progreso ni la línea final de una orden que hizo algo (lo que muestra una
                 orden, como info, se mantiene, igual que la salida JSON); los errores y las notas siguen
                 yendo a la salida de error
  -h, --help     mostrar esta ayuda; &apos;vorendal-card ORDEN --help&apos; muestra la ayuda de una orden
  --version      mostrar la versión, la carpeta de recursos y el programa SoX en uso</translation>
    </message>
    <message>
        <source>Every command takes --json: what it shows or did as one JSON document on standard output, with
numbers as numbers (see each command&apos;s help for its members). A command that is refused or fails
prints nothing there: its line goes to standard error and its exit status is as without --json.</source>
        <translation>Todas las órdenes aceptan --json: lo que muestran o hicieron como un documento JSON en la salida
estándar, con los números como números (ver la ayuda de cada orden para sus miembros). Una orden que se
rechaza o falla no imprime nada ahí: su línea va a la salida de error y su estado de salida es el mismo
que sin --json.</translation>
    </message>
    <message>
        <source>A long operation draws a progress bar on standard error when that is a terminal, never into a
pipe or a file, and not with --quiet.</source>
        <translation>Una operación larga dibuja una barra de progreso en la salida de error cuando es un terminal, nunca en
una tubería ni en un archivo, y no con --quiet.</translation>
    </message>
    <message>
        <source>Environment:
  NO_COLOR  set to anything: nothing is sent to the terminal but text (the progress bar clears its
            line with blanks). vorendal-card prints no colour.</source>
        <translation>Entorno:
  NO_COLOR  con cualquier valor: al terminal solo se envía texto (la barra de progreso borra su línea con
            espacios). vorendal-card no imprime colores.</translation>
    </message>
    <message>
        <source>list the looper disks connected to this computer</source>
        <translation>listar los discos de looper conectados a este ordenador</translation>
    </message>
    <message>
        <source>make a new card image file</source>
        <translation>crear un nuevo archivo de imagen de tarjeta</translation>
    </message>
    <message>
        <source>show the looper&apos;s settings and every preset</source>
        <translation>mostrar los ajustes del looper y cada preset</translation>
    </message>
    <message>
        <source>load an audio file into a loop</source>
        <translation>cargar un archivo de audio en un loop</translation>
    </message>
    <message>
        <source>save a loop as a WAV file</source>
        <translation>guardar un loop como archivo WAV</translation>
    </message>
    <message>
        <source>erase the audio of a preset</source>
        <translation>borrar el audio de un preset</translation>
    </message>
    <message>
        <source>set a preset&apos;s title, measures and time signature</source>
        <translation>ajustar el título, los compases y el compás de un preset</translation>
    </message>
    <message>
        <source>copy a card&apos;s presets and loops into a new folder</source>
        <translation>copiar los presets y loops de una tarjeta en una carpeta nueva</translation>
    </message>
    <message>
        <source>put a backup back onto a card</source>
        <translation>devolver una copia de seguridad a una tarjeta</translation>
    </message>
    <message>
        <source>copy a preset onto another preset, of the same card or another</source>
        <translation>copiar un preset en otro preset, de la misma tarjeta o de otra</translation>
    </message>
    <message>
        <source>move a preset onto another preset of the card</source>
        <translation>mover un preset a otro preset de la tarjeta</translation>
    </message>
    <message>
        <source>swap two presets of a card</source>
        <translation>intercambiar dos presets de una tarjeta</translation>
    </message>
    <message>
        <source>write a preset to a preset file</source>
        <translation>escribir un preset en un archivo de preset</translation>
    </message>
    <message>
        <source>write a preset file onto a preset</source>
        <translation>escribir un archivo de preset en un preset</translation>
    </message>
    <message>
        <source>apply a setlist: fill presets from a TOML file in one go</source>
        <translation>aplicar una setlist: llenar presets de una vez desde un archivo TOML</translation>
    </message>
    <message>
        <source>write a card&apos;s presets and loops out as a setlist folder</source>
        <translation>escribir los presets y loops de una tarjeta como carpeta de setlist</translation>
    </message>
    <message>
        <source>show the changes made to a card, or put presets back as before one</source>
        <translation>mostrar los cambios hechos en una tarjeta, o devolver presets a como estaban antes de uno</translation>
    </message>
    <message>
        <source>take back the newest change to a card</source>
        <translation>deshacer el cambio más reciente de una tarjeta</translation>
    </message>
    <message>
        <source>take back the newest undo</source>
        <translation>deshacer el undo más reciente</translation>
    </message>
    <message>
        <source>check every block, preset and loop of a card</source>
        <translation>comprobar cada bloque, preset y loop de una tarjeta</translation>
    </message>
    <message>
        <source>loopers, a list of objects with device, size (bytes) and looper_name; permission_denied, the devices that could not be opened</source>
        <translation>loopers, una lista de objetos con device, size (bytes) y looper_name; permission_denied, los dispositivos que no se pudieron abrir</translation>
    </message>
    <message>
        <source>image, presets, slots and slot_size_mb</source>
        <translation>image, presets, slots y slot_size_mb</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file, seconds (how long the loop plays), measures (the preset&apos;s measures now), measures_set (whether --measures set them) and tempo_bpm (the tempo --measures auto found; null otherwise)</source>
        <translation>card, preset, title, loop, file, seconds (cuánto dura el loop), measures (los compases actuales del preset), measures_set (si --measures los ajustó) y tempo_bpm (el tempo que encontró --measures auto; null si no)</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file and seconds</source>
        <translation>card, preset, title, loop, file y seconds</translation>
    </message>
    <message>
        <source>card, preset and title</source>
        <translation>card, preset y title</translation>
    </message>
    <message>
        <source>card, preset, title, measures, beats and denominator</source>
        <translation>card, preset, title, measures, beats y denominator</translation>
    </message>
    <message>
        <source>card, folder, presets and loops (how many were saved)</source>
        <translation>card, folder, presets y loops (cuántos se guardaron)</translation>
    </message>
    <message>
        <source>card, folder, changes (the lines of what it changes) and presets_restored</source>
        <translation>card, folder, changes (las líneas de lo que cambia) y presets_restored</translation>
    </message>
    <message>
        <source>card, from, title, to_card, to and replaced (what TO held; null when it held no
audio)</source>
        <translation>card, from, title, to_card, to y replaced (lo que contenía TO; null si no tenía audio)</translation>
    </message>
    <message>
        <source>card, from, title, to and replaced</source>
        <translation>card, from, title, to y replaced</translation>
    </message>
    <message>
        <source>card, a, a_title, b and b_title</source>
        <translation>card, a, a_title, b y b_title</translation>
    </message>
    <message>
        <source>card, preset, title and file</source>
        <translation>card, preset, title y file</translation>
    </message>
    <message>
        <source>card, preset, title, file and replaced</source>
        <translation>card, preset, title, file y replaced</translation>
    </message>
    <message>
        <source>card, setlist, dry_run, changes (the lines of what it changes) and
presets_written</source>
        <translation>card, setlist, dry_run, changes (las líneas de lo que cambia) y presets_written</translation>
    </message>
    <message>
        <source>card, folder, setlist_file, presets and loops</source>
        <translation>card, folder, setlist_file, presets y loops</translation>
    </message>
    <message>
        <source>card, change (its number), words (what it was) and cut_off (whether it was cut off
part-way)</source>
        <translation>card, change (su número), words (qué era) y cut_off (si quedó interrumpido a medias)</translation>
    </message>
    <message>
        <source>card, change (the change made again) and words</source>
        <translation>card, change (el cambio hecho de nuevo) y words</translation>
    </message>
    <message>
        <source>card, fine, card_problems, presets (a list of objects with number, title, fine, problems and put_back: the command that puts the preset back, or null), cut_off (null when no change was cut off), bytes_read and seconds; the exit status is as without --json</source>
        <translation>card, fine, card_problems, presets (una lista de objetos con number, title, fine, problems y put_back: la orden que devuelve el preset, o null), cut_off (null si ningún cambio quedó interrumpido), bytes_read y seconds; el estado de salida es el mismo que sin --json</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object: %1.</source>
        <translation>--json imprime el resultado como un objeto JSON: %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
</context>
<context>
    <name>CommandSteps</name>
    <message>
        <source>%1 asks before it writes: give --yes when standard input is not a terminal</source>
        <translation>%1 pregunta antes de escribir: indica --yes cuando la entrada estándar no es un terminal</translation>
    </message>
    <message>
        <source>no temporary folder can be made: %1</source>
        <translation>no se puede crear una carpeta temporal: %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe ese archivo</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>--history-limit and --no-history do not go together</source>
        <translation>--history-limit y --no-history no van juntos</translation>
    </message>
    <message>
        <source>--history-limit must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--history-limit debe ser un número de bytes con K, M, G o T opcional, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>It replaced %1</source>
        <translation>Reemplazó %1</translation>
    </message>
</context>
<context>
    <name>HistoryActions</name>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>los ajustes del looper</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>el preset %1 «%2»</translation>
    </message>
    <message>
        <source>Changed Since</source>
        <translation>Cambiado desde entonces</translation>
    </message>
    <message>
        <source>the card&apos;s history holds no change %1</source>
        <translation>el historial de la tarjeta no contiene el cambio %1</translation>
    </message>
    <message>
        <source>change %1 (&quot;%2&quot;) did not touch preset %3; nothing was written</source>
        <translation>el cambio %1 («%2») no afectó al preset %3; no se ha escrito nada</translation>
    </message>
    <message>
        <source>its audio is missing</source>
        <translation>falta su audio</translation>
    </message>
    <message>
        <source>the card&apos;s history is damaged: what change %1 (&quot;%2&quot;) replaced cannot be read (%3); nothing was written</source>
        <translation>el historial de la tarjeta está dañado: no se puede leer lo que reemplazó el cambio %1 («%2») (%3); no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot; (the looper or another computer wrote to it); nothing was written. To put it back anyway, over what is there now: &apos;--force&apos; (or Restore Anyway in the window), which keeps what it replaces in the history too</source>
        <translation>%1 ha cambiado en la tarjeta desde «%2» (el looper u otro ordenador escribió en ella); no se ha escrito nada. Para devolverlo de todos modos, sobre lo que hay ahora: &apos;--force&apos; (o Restaurar de todos modos en la ventana), que también guarda en el historial lo que reemplaza</translation>
    </message>
    <message>
        <source>Putting back preset %1...</source>
        <translation>Devolviendo el preset %1...</translation>
    </message>
    <message>
        <source>Verifying preset %1...</source>
        <translation>Verificando el preset %1...</translation>
    </message>
    <message>
        <source>there is nothing to undo on this card</source>
        <translation>no hay nada que deshacer en esta tarjeta</translation>
    </message>
    <message>
        <source>there is nothing to redo on this card</source>
        <translation>no hay nada que rehacer en esta tarjeta</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>%1 has no history on this computer (no change to it was made here with the history on); %2</source>
        <translation>%1 no tiene historial en este ordenador (no se hizo aquí ningún cambio con el historial activado); %2</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se ha escrito nada</translation>
    </message>
    <message>
        <source>the history of %1 holds no change %2; nothing was written</source>
        <translation>el historial de %1 no contiene el cambio %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>Putting back change %1...</source>
        <translation>Devolviendo el cambio %1...</translation>
    </message>
    <message>
        <source>preset %1 as before change %2</source>
        <translation>el preset %1 como antes del cambio %2</translation>
    </message>
    <message>
        <source>every preset of change %1 as before it</source>
        <translation>cada preset del cambio %1 como antes de él</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3 (change %4)</source>
        <translation>Devuelto %1 %2 en %3 (cambio %4)</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3</source>
        <translation>Devuelto %1 %2 en %3</translation>
    </message>
    <message>
        <source>--json shows the history; it does not go with --restore</source>
        <translation>--json muestra el historial; no va con --restore</translation>
    </message>
    <message>
        <source>PRESET goes with --restore CHANGE</source>
        <translation>PRESET va con --restore CHANGE</translation>
    </message>
    <message>
        <source>%1 goes with --restore CHANGE</source>
        <translation>%1 va con --restore CHANGE</translation>
    </message>
    <message>
        <source>the history of %1 cannot be read: %2</source>
        <translation>no se puede leer el historial de %1: %2</translation>
    </message>
    <message>
        <source>No change of %1 is kept on this computer</source>
        <translation>No se guarda ningún cambio de %1 en este ordenador</translation>
    </message>
    <message>
        <source>there is nothing to undo</source>
        <translation>no hay nada que deshacer</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Deshaciendo...</translation>
    </message>
    <message>
        <source>Undid change %1 %2 on %3</source>
        <translation>Deshecho el cambio %1 %2 en %3</translation>
    </message>
    <message>
        <source>Took back change %1 %2, which was cut off part-way on %3</source>
        <translation>Deshecho en %3 el cambio %1 %2, que quedó interrumpido a medias</translation>
    </message>
    <message>
        <source>there is nothing to redo</source>
        <translation>no hay nada que rehacer</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rehaciendo...</translation>
    </message>
    <message>
        <source>Redid change %1 %2 on %3</source>
        <translation>Rehecho el cambio %1 %2 en %3</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Comprobando %1...</translation>
    </message>
    <message>
        <source>The card is fine: read %1 MB of loops in %2 s</source>
        <translation>La tarjeta está bien: leídos %1 MB de loops en %2 s</translation>
    </message>
    <message>
        <source>The card has problems: read %1 MB of loops in %2 s</source>
        <translation>La tarjeta tiene problemas: leídos %1 MB de loops en %2 s</translation>
    </message>
</context>
<context>
    <name>HistoryFlow</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Guardar en este ordenador lo que reemplaza cada cambio, para poder deshacerlo</translation>
    </message>
    <message>
        <source>The card&apos;s history is off: changes from now on cannot be undone</source>
        <translation>El historial de la tarjeta está desactivado: los cambios a partir de ahora no se podrán deshacer</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Límite de tamaño del historial</translation>
    </message>
    <message>
        <source>The most this computer keeps of the card&apos;s history, in MB.
0 keeps the default: 4 GiB, or a tenth of the free space, whichever is less (%1 MB here now).</source>
        <translation>Lo máximo que este ordenador guarda del historial de la tarjeta, en MB.
0 mantiene el valor predeterminado: 4 GiB o una décima parte del espacio libre, lo que sea menor (aquí ahora %1 MB).</translation>
    </message>
    <message>
        <source>Card History</source>
        <translation>Historial de la tarjeta</translation>
    </message>
    <message>
        <source>Card History Unavailable</source>
        <translation>Historial de la tarjeta no disponible</translation>
    </message>
    <message>
        <source>This computer&apos;s history of %1 cannot be opened: %2

Every change to the card is refused until the history can be used, so that nothing is written that could not be undone. To change the card without a history, switch it off: Edit &gt; Keep History.</source>
        <translation>El historial de %1 en este ordenador no se puede abrir: %2

Se rechaza cualquier cambio en la tarjeta hasta que el historial se pueda usar, para que no se escriba nada que no se pueda deshacer. Para cambiar la tarjeta sin historial, desactívalo: Editar &gt; Guardar historial.</translation>
    </message>
    <message>
        <source>Change Cut Off</source>
        <translation>Cambio interrumpido</translation>
    </message>
    <message>
        <source>The last change made to %1 from this computer, &quot;%2&quot;, was cut off part-way (the card was pulled out, or the program or the computer stopped).

Put its presets back as they were before it?</source>
        <translation>El último cambio hecho en %1 desde este ordenador, «%2», quedó interrumpido a medias (se sacó la tarjeta o se detuvo el programa o el ordenador).

¿Devolver sus presets a como estaban antes?</translation>
    </message>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>los ajustes del looper</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>el preset %1 «%2»</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot;: the looper or another computer wrote to it, and nothing was written.

Restore Anyway puts it back as it was before that change, over what the card holds now. What it replaces is kept in the history too, so this can be undone as well.</source>
        <translation>%1 ha cambiado en la tarjeta desde «%2»: el looper u otro ordenador escribió en ella, y no se ha escrito nada.

Restaurar de todos modos lo devuelve a como estaba antes de ese cambio, sobre lo que contiene ahora la tarjeta. Lo que reemplaza también se guarda en el historial, así que también se puede deshacer.</translation>
    </message>
    <message>
        <source>Restore Anyway</source>
        <translation>Restaurar de todos modos</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Deshaciendo...</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rehaciendo...</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Dejar como antes</translation>
    </message>
    <message>
        <source>Putting Back Presets...</source>
        <translation>Devolviendo los presets...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Guardar historial</translation>
    </message>
    <message>
        <source>History &amp;Size Limit...</source>
        <translation>&amp;Límite de tamaño del historial...</translation>
    </message>
    <message>
        <source>&amp;Undo &quot;%1&quot;</source>
        <translation>&amp;Deshacer «%1»</translation>
    </message>
    <message>
        <source>&amp;Redo &quot;%1&quot;</source>
        <translation>&amp;Rehacer «%1»</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>the card&apos;s history cannot be used: %1</source>
        <translation>no se puede usar el historial de la tarjeta: %1</translation>
    </message>
    <message>
        <source>nothing was written: the card&apos;s history cannot be used (%1). Switch the history off to change the card without it</source>
        <translation>no se ha escrito nada: no se puede usar el historial de la tarjeta (%1). Desactiva el historial para cambiar la tarjeta sin él</translation>
    </message>
    <message>
        <source>nothing was written: what the change would replace cannot be kept in the card&apos;s history (%1). Make room on this computer&apos;s disk, or switch the history off</source>
        <translation>no se ha escrito nada: lo que reemplazaría el cambio no se puede guardar en el historial de la tarjeta (%1). Libera espacio en el disco de este ordenador o desactiva el historial</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Card History</source>
        <translation>Historial de la tarjeta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Dejar como antes</translation>
    </message>
    <message>
        <source>Put every preset the selected change touched back as it was before that change</source>
        <translation>Devolver cada preset afectado por el cambio seleccionado a como estaba antes de ese cambio</translation>
    </message>
    <message>
        <source>This computer has made no change to the card yet.</source>
        <translation>Este ordenador aún no ha hecho ningún cambio en la tarjeta.</translation>
    </message>
    <message>
        <source>in effect</source>
        <translation>vigente</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>deshecho</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>rehecho</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
</context>
<context>
    <name>LApplication</name>
    <message>
        <source>Operation Failed</source>
        <translation>La operación ha fallado</translation>
    </message>
</context>
<context>
    <name>LController</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>LMainWindow</name>
    <message>
        <source>FW Version: %1</source>
        <translation>Versión de FW: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preescucha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Volver a leer cada loop de la tarjeta tras escribirlo y compararlo con lo escrito</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Vorendal %1

Manages the presets and loops of a Vorendal looper pedal&apos;s card.

Fonts: Orbitron (installed as Aero) and Source Code Pro, each under the SIL Open Font License 1.1; their licence files are installed beside them.

Libraries: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (public domain), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) converts audio as a program of its own.</source>
        <translation>Vorendal %1

Gestiona los presets y loops de la tarjeta de un pedal looper Vorendal.

Fuentes: Orbitron (instalada como Aero) y Source Code Pro, ambas bajo la SIL Open Font License 1.1; sus archivos de licencia están instalados junto a ellas.

Bibliotecas: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (dominio público), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) convierte el audio como programa independiente.</translation>
    </message>
    <message>
        <source>Error Codes:</source>
        <translation>Códigos de error:</translation>
    </message>
    <message>
        <source>The last recorded Error Code was %1.

The current Mirror Shuffle is %2.</source>
        <translation>El último Error Code registrado fue %1.

El Mirror Shuffle actual es %2.</translation>
    </message>
    <message>
        <source>Halvorn logo</source>
        <translation>Logotipo de Halvorn</translation>
    </message>
    <message>
        <source>&amp;Back Up Card...</source>
        <translation>Copia de se&amp;guridad de la tarjeta...</translation>
    </message>
    <message>
        <source>&amp;Restore Card...</source>
        <translation>&amp;Restaurar la tarjeta...</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>&amp;Verificar tras escribir</translation>
    </message>
    <message>
        <source>&amp;Apply Setlist...</source>
        <translation>&amp;Aplicar setlist...</translation>
    </message>
    <message>
        <source>E&amp;xport Setlist...</source>
        <translation>E&amp;xportar setlist...</translation>
    </message>
    <message>
        <source>&amp;About Vorendal</source>
        <translation>&amp;Acerca de Vorendal</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
</context>
<context>
    <name>LPresetAudioWidget</name>
    <message>
        <source>Load Loop {} Audio</source>
        <translation>Cargar audio en el loop {}</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Error al cargar el audio</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Error al guardar el audio</translation>
    </message>
    <message>
        <source>Save Loop {} Audio</source>
        <translation>Guardar el audio del loop {}</translation>
    </message>
    <message>
        <source>Drop Loop {} Here</source>
        <translation>Suelta el loop {} aquí</translation>
    </message>
    <message>
        <source>Drag Me For Loop {}</source>
        <translation>Arrástrame para el loop {}</translation>
    </message>
    <message>
        <source>Loop 2 needs loop 1 first: load loop 1 of this preset</source>
        <translation>El loop 2 necesita primero el loop 1: carga el loop 1 de este preset</translation>
    </message>
    <message>
        <source>Loop 1 holds no audio yet</source>
        <translation>El loop 1 aún no tiene audio</translation>
    </message>
    <message>
        <source>Loop 2 holds no audio yet</source>
        <translation>El loop 2 aún no tiene audio</translation>
    </message>
</context>
<context>
    <name>LProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stages of %1</source>
        <translation>Etapas de %1</translation>
    </message>
</context>
<context>
    <name>LibraryPane</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproducir %1</translation>
    </message>
    <message>
        <source>This file cannot be read as audio.</source>
        <translation>Este archivo no se puede leer como audio.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Loop Library</source>
        <translation>Biblioteca de loops</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Filtrar por nombre</translation>
    </message>
    <message>
        <source>Loop Library Folder</source>
        <translation>Carpeta de la biblioteca de loops</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Reading %1... %2 files so far</source>
        <translation>Leyendo %1... %2 archivos hasta ahora</translation>
    </message>
    <message>
        <source>No audio files in %1</source>
        <translation>No hay archivos de audio en %1</translation>
    </message>
    <message>
        <source>1 audio file</source>
        <translation>1 archivo de audio</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 archivos de audio</translation>
    </message>
    <message>
        <source>%1 of %2 audio files</source>
        <translation>%1 de %2 archivos de audio</translation>
    </message>
    <message>
        <source>The folder %1 is not there; the loop was not saved.</source>
        <translation>La carpeta %1 no existe; el loop no se ha guardado.</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 loop %2</translation>
    </message>
    <message>
        <source>Saved %1 loop %2 as %3</source>
        <translation>%1 loop %2 guardado como %3</translation>
    </message>
    <message>
        <source>Loop &amp;Library</source>
        <translation>&amp;Biblioteca de loops</translation>
    </message>
    <message>
        <source>Load %1 Into</source>
        <translation>Cargar %1 en</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 «%2»</translation>
    </message>
    <message>
        <source>Loop &amp;%1</source>
        <translation>Loop &amp;%1</translation>
    </message>
    <message>
        <source>No preset takes audio</source>
        <translation>Ningún preset admite audio</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>La carpeta %1 no se puede leer.</translation>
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
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>LooperConnection</name>
    <message>
        <source>Load Audio Error</source>
        <translation>Error al cargar el audio</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Error al cargar el audio</translation>
    </message>
    <message>
        <source>File Too Long</source>
        <translation>Archivo demasiado largo</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Error al guardar el audio</translation>
    </message>
    <message>
        <source>SoX gave no reason.</source>
        <translation>SoX no dio ningún motivo.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 1 with the selected Multiplier.  Please decrease the multiplier selection.</source>
        <translation>Este archivo es demasiado largo para el loop 1 con el multiplicador elegido.  Elige un multiplicador menor.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 2 with the selected multiplier.  Please increase the multiplier selection.</source>
        <translation>Este archivo es demasiado largo para el loop 2 con el multiplicador elegido.  Elige un multiplicador mayor.</translation>
    </message>
    <message>
        <source>This file is too long to load onto the looper.</source>
        <translation>Este archivo es demasiado largo para cargarlo en el looper.</translation>
    </message>
    <message>
        <source>%1 frames (%2)</source>
        <translation>%1 frames (%2)</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; no loop of preset %2 holds more than %3.</source>
        <translation>El archivo tiene %1 a 44,1 kHz; ningún loop del preset %2 admite más de %3.</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; loop %2 of preset %3 holds %4 with multiplier %5.</source>
        <translation>El archivo tiene %1 a 44,1 kHz; el loop %2 del preset %3 admite %4 con el multiplicador %5.</translation>
    </message>
    <message>
        <source>The audio read back from the looper differs from what was written to loop %1.</source>
        <translation>El audio leído de vuelta del looper no coincide con lo que se escribió en el loop %1.</translation>
    </message>
    <message>
        <source>Writing the audio to the looper failed:

%1</source>
        <translation>Falló la escritura del audio en el looper:

%1</translation>
    </message>
    <message>
        <source>

Loop %1 of preset %2 &quot;%3&quot; is empty now: part of its earlier audio had already been overwritten. Load the loop again.</source>
        <translation>

El loop %1 del preset %2 «%3» está vacío ahora: parte de su audio anterior ya se había sobrescrito. Vuelve a cargar el loop.</translation>
    </message>
    <message>
        <source>

Preset %1 &quot;%2&quot; is as it was before.</source>
        <translation>

El preset %1 «%2» está como antes.</translation>
    </message>
    <message>
        <source>

Writing the previous settings of preset %1 &quot;%2&quot; back failed as well: %3
Loop %4 of that preset may not hold what its settings say. Check the connection to the looper and load the loop again.</source>
        <translation>

También falló volver a escribir los ajustes anteriores del preset %1 «%2»: %3
Puede que el loop %4 de ese preset no contenga lo que indican sus ajustes. Comprueba la conexión con el looper y vuelve a cargar el loop.</translation>
    </message>
    <message>
        <source>Looper Card In Use</source>
        <translation>Tarjeta del looper en uso</translation>
    </message>
    <message>
        <source>The looper card %1 is open in another program (%2). Close it there and start again.  Looper App Will Now Close.</source>
        <translation>La tarjeta del looper %1 está abierta en otro programa (%2). Ciérrala allí y vuelve a empezar.  La aplicación Looper se cerrará ahora.</translation>
    </message>
    <message>
        <source>Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Conecta el looper Vorendal por USB y reinicia.  La aplicación Looper se cerrará ahora.</translation>
    </message>
    <message>
        <source>

A looper was seen at %1 but could not be opened: permission denied. %2</source>
        <translation>

Se vio un looper en %1, pero no se pudo abrir: permiso denegado. %2</translation>
    </message>
    <message>
        <source>No Loopers Found</source>
        <translation>No se encontró ningún looper</translation>
    </message>
    <message>
        <source>Too Many Loopers Found</source>
        <translation>Se encontraron demasiados loopers</translation>
    </message>
    <message>
        <source>Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Conecta solo UN ÚNICO looper VORENDAL por USB y reinicia.  La aplicación Looper se cerrará ahora.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a looper card: %2</source>
        <translation>%1 no se puede usar como tarjeta de looper: %2</translation>
    </message>
    <message>
        <source>There is no loop %1 of preset %2 to load into.</source>
        <translation>No existe el loop %1 del preset %2 para cargar en él.</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>No se ha encontrado SoX, el conversor de audio que necesita la carga. Instala SoX (en Debian y Ubuntu los paquetes sox y libsox-fmt-all, en macOS con Homebrew) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The file could not be read as audio:
%1

%2</source>
        <translation>No se pudo leer el archivo como audio:
%1

%2</translation>
    </message>
    <message>
        <source>The loading volume cannot be used: %1</source>
        <translation>No se puede usar el volumen de carga: %1</translation>
    </message>
    <message>
        <source>This audio has more than two channels and cannot be loaded onto the Vorendal.</source>
        <translation>Este audio tiene más de dos canales y no se puede cargar en el Vorendal.</translation>
    </message>
    <message>
        <source>Creating Temporary File...</source>
        <translation>Creando archivo temporal...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: loop %2</translation>
    </message>
    <message>
        <source>SoX could not convert %1:

%2</source>
        <translation>SoX no pudo convertir %1:

%2</translation>
    </message>
    <message>
        <source>The converted audio could not be read:

%1</source>
        <translation>No se pudo leer el audio convertido:

%1</translation>
    </message>
    <message>
        <source>The converted audio is not 44.1 kHz stereo (%1 Hz, %2 channels); nothing was written to the looper.</source>
        <translation>El audio convertido no es estéreo a 44,1 kHz (%1 Hz, %2 canales); no se ha escrito nada en el looper.</translation>
    </message>
    <message>
        <source>Calculating Max Value...</source>
        <translation>Calculando el valor máximo...</translation>
    </message>
    <message>
        <source>Loading Audio Onto Looper...</source>
        <translation>Cargando audio en el looper...</translation>
    </message>
    <message>
        <source>Writing to the card...</source>
        <translation>Escribiendo en la tarjeta...</translation>
    </message>
    <message>
        <source>Verifying Audio On Looper...</source>
        <translation>Verificando el audio en el looper...</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here; loop %3 was not loaded. The preset now shows what the card holds.</source>
        <translation>El preset %1 «%2» fue cambiado en la tarjeta por otro programa o por el looper desde que se leyó aquí; el loop %3 no se ha cargado. El preset muestra ahora lo que contiene la tarjeta.</translation>
    </message>
    <message>
        <source>The file %1 could not be created:

%2</source>
        <translation>No se pudo crear el archivo %1:

%2</translation>
    </message>
    <message>
        <source>Saving Audio From Looper...</source>
        <translation>Guardando audio del looper...</translation>
    </message>
    <message>
        <source>Saving loop %1 of %2 failed; no file was left behind.

%3</source>
        <translation>No se pudo guardar el loop %1 de %2; no ha quedado ningún archivo.

%3</translation>
    </message>
    <message>
        <source>the preset has no slot header</source>
        <translation>el preset no tiene cabecera</translation>
    </message>
    <message>
        <source>loading was cancelled; nothing was written</source>
        <translation>carga cancelada; no se ha escrito nada</translation>
    </message>
</context>
<context>
    <name>LooperHW</name>
    <message>
        <source>Initializing Presets</source>
        <translation>Inicializando presets</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>The looper&apos;s settings were changed on the card by another program or by the looper since they were read here. Your change was not written.</source>
        <translation>Los ajustes del looper fueron cambiados en la tarjeta por otro programa o por el looper desde que se leyeron aquí. Tu cambio no se ha escrito.</translation>
    </message>
    <message>
        <source>writing the looper&apos;s settings failed: %1</source>
        <translation>falló la escritura de los ajustes del looper: %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problema al guardar los ajustes</translation>
    </message>
    <message>
        <source>Close the Application and then Reconnect Looper via USB</source>
        <translation>Cierra la aplicación y vuelve a conectar el looper por USB</translation>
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
        <translation>Uso: vorendal [--card RUTA]

La ventana de Vorendal: muestra los presets de la tarjeta del pedal looper Vorendal conectado, carga
archivos de audio en sus loops, guarda loops como archivos WAV, borra presets y ajusta sus compases y
su compás MIDI. Cada cambio se escribe en la tarjeta al instante.

Opciones:
  --card RUTA   trabajar con RUTA en lugar del looper conectado: un archivo de imagen de tarjeta o un
                nombre de dispositivo (sdb, /dev/sdb); también --card=RUTA
  -h, --help    mostrar esta ayuda y salir

Sin --card se usa el único looper conectado; si no hay ninguno, o hay más de uno, la ventana lo dice
y se cierra. vorendal-card trabaja con la tarjeta desde un terminal.
</translation>
    </message>
    <message>
        <source>The connected looper&apos;s card</source>
        <translation>La tarjeta del looper conectado</translation>
    </message>
    <message>
        <source>Looper Card Cannot Be Used</source>
        <translation>No se puede usar la tarjeta del looper</translation>
    </message>
    <message>
        <source>%1 cannot be used.

%2</source>
        <translation>%1 no se puede usar.

%2</translation>
    </message>
    <message>
        <source>No Temporary Folder</source>
        <translation>No hay carpeta temporal</translation>
    </message>
    <message>
        <source>The application could not create its temporary folder in %1: %2</source>
        <translation>La aplicación no pudo crear su carpeta temporal en %1: %2</translation>
    </message>
</context>
<context>
    <name>MeasureMidi</name>
    <message>
        <source>Measures Loop 1:</source>
        <translation>Compases loop 1:</translation>
    </message>
    <message>
        <source>MIDI Time Signature:</source>
        <translation>Compás MIDI:</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problema al guardar los ajustes</translation>
    </message>
</context>
<context>
    <name>MeasuresAdvice</name>
    <message>
        <source>1 bar</source>
        <translation>1 compás</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 compases</translation>
    </message>
    <message>
        <source>%1: no steady beat was found, so no measures are suggested.</source>
        <translation>%1: no se encontró un pulso constante, así que no se sugieren compases.</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>%1: %2, %3 of %4. Set measures to %5?</source>
        <translation>%1: %2, %3 de %4. ¿Ajustar los compases a %5?</translation>
    </message>
    <message>
        <source>%1: %2 gives %3 bars of %4, not a whole number, so no measures are suggested.</source>
        <translation>%1: %2 da %3 compases de %4, no un número entero, así que no se sugieren compases.</translation>
    </message>
</context>
<context>
    <name>OverviewThumbnail</name>
    <message>
        <source>reading card…</source>
        <translation>leyendo la tarjeta…</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Loop %1 holds no audio.</source>
        <translation>El loop %1 no tiene audio.</translation>
    </message>
    <message>
        <source>Stop loop %1</source>
        <translation>Detener el loop %1</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>Reproducir el loop %1 desde la tarjeta</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>writing the header of preset %1 failed: %2</source>
        <translation>falló la escritura de la cabecera del preset %1: %2</translation>
    </message>
    <message>
        <source>No Looper</source>
        <translation>No hay looper</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset cambiado en otro lugar</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here. Your change was not written; the preset now shows what the card holds.</source>
        <translation>El preset %1 «%2» fue cambiado en la tarjeta por otro programa o por el looper desde que se leyó aquí. Tu cambio no se ha escrito; el preset muestra ahora lo que contiene la tarjeta.</translation>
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
        <translation>&amp;Reproducir/detener loop</translation>
    </message>
    <message>
        <source>&amp;Load Loop Audio...</source>
        <translation>&amp;Cargar audio del loop...</translation>
    </message>
    <message>
        <source>&amp;Save Loop Audio...</source>
        <translation>&amp;Guardar audio del loop...</translation>
    </message>
    <message>
        <source>&amp;Rename Preset</source>
        <translation>Re&amp;nombrar preset</translation>
    </message>
    <message>
        <source>&amp;Erase Audio...</source>
        <translation>&amp;Borrar audio...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>E&amp;xportar preset...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>&amp;Importar preset...</translation>
    </message>
    <message>
        <source>Cu&amp;t Preset</source>
        <translation>Cor&amp;tar preset</translation>
    </message>
    <message>
        <source>&amp;Copy Preset</source>
        <translation>&amp;Copiar preset</translation>
    </message>
    <message>
        <source>&amp;Paste Preset</source>
        <translation>&amp;Pegar preset</translation>
    </message>
    <message>
        <source>S&amp;wap With Cut or Copied Preset</source>
        <translation>&amp;Intercambiar con el preset cortado o copiado</translation>
    </message>
    <message>
        <source>Preset %1 cut: paste it onto another preset with %2</source>
        <translation>Preset %1 cortado: pégalo en otro preset con %2</translation>
    </message>
    <message>
        <source>Preset %1 copied: paste it onto another preset with %2</source>
        <translation>Preset %1 copiado: pégalo en otro preset con %2</translation>
    </message>
</context>
<context>
    <name>PresetArrangeFlow</name>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>el preset %1 «%2»</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar preset</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Exporting Preset...</source>
        <translation>Exportando preset...</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportado a %2</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar preset</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Importing Preset...</source>
        <translation>Importando preset...</translation>
    </message>
    <message>
        <source>Import %1 onto preset %2?

This replaces %3.</source>
        <translation>¿Importar %1 en el preset %2?

Esto reemplaza %3.</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2</source>
        <translation>%1 importado en el preset %2</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>Mover aquí</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>Copiar aquí</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Swap Presets</source>
        <translation>Intercambiar presets</translation>
    </message>
    <message>
        <source>Swap %1 and %2?</source>
        <translation>¿Intercambiar %1 y %2?</translation>
    </message>
    <message>
        <source>Swapping Presets...</source>
        <translation>Intercambiando presets...</translation>
    </message>
    <message>
        <source>Move Preset</source>
        <translation>Mover preset</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copiar preset</translation>
    </message>
    <message>
        <source>Move %1 onto preset %2?

This replaces %3.</source>
        <translation>¿Mover %1 al preset %2?

Esto reemplaza %3.</translation>
    </message>
    <message>
        <source>Copy %1 onto preset %2?

This replaces %3.</source>
        <translation>¿Copiar %1 en el preset %2?

Esto reemplaza %3.</translation>
    </message>
    <message>
        <source>
The audio of preset %1 is erased afterwards.</source>
        <translation>
Después se borra el audio del preset %1.</translation>
    </message>
    <message>
        <source>Moving Preset...</source>
        <translation>Moviendo preset...</translation>
    </message>
    <message>
        <source>Copying Preset...</source>
        <translation>Copiando preset...</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1: hecho</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <source>Erase Audio %1</source>
        <translation>Borrar audio %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problema al guardar los ajustes</translation>
    </message>
    <message>
        <source>Erase %1</source>
        <translation>Borrar %1</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings the audio back.
ERASE %1?</source>
        <translation>Editar &gt; Deshacer recupera el audio.
¿BORRAR %1?</translation>
    </message>
    <message>
        <source>THIS CANNOT BE UNDONE!
ERASE %1?</source>
        <translation>¡ESTO NO SE PUEDE DESHACER!
¿BORRAR %1?</translation>
    </message>
    <message>
        <source>Erase Error</source>
        <translation>Error al borrar</translation>
    </message>
    <message>
        <source>&amp;Rename Preset...</source>
        <translation>Re&amp;nombrar preset...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>E&amp;xportar preset...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>&amp;Importar preset...</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>Vorendal preset (*.vpreset)</source>
        <translation>Preset de Vorendal (*.vpreset)</translation>
    </message>
    <message>
        <source>the header field %1 is missing</source>
        <translation>falta el campo de cabecera %1</translation>
    </message>
    <message>
        <source>the header field %1 must be an object</source>
        <translation>el campo de cabecera %1 debe ser un objeto</translation>
    </message>
    <message>
        <source>the header field %1 must be %2 bytes in hexadecimal</source>
        <translation>el campo de cabecera %1 debe tener %2 bytes en hexadecimal</translation>
    </message>
    <message>
        <source>the header field %1 must be a whole number from %2 to %3</source>
        <translation>el campo de cabecera %1 debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>%1: cannot read %2: %3</source>
        <translation>%1: no se puede leer %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3</source>
        <translation>%1: no se puede leer %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 holds more than the %3 bytes preset.json gives</source>
        <translation>%1: %2 contiene más de los %3 bytes que indica preset.json</translation>
    </message>
    <message>
        <source>%1: %2 holds %3 bytes, not the %4 that preset.json gives</source>
        <translation>%1: %2 contiene %3 bytes, no los %4 que indica preset.json</translation>
    </message>
    <message>
        <source>%1: %2 does not match its SHA-256 in preset.json; the file is damaged</source>
        <translation>%1: %2 no coincide con su SHA-256 de preset.json; el archivo está dañado</translation>
    </message>
    <message>
        <source>%1 is not a preset file Vorendal can read: %2</source>
        <translation>%1 no es un archivo de preset que Vorendal pueda leer: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe ese archivo</translation>
    </message>
    <message>
        <source>it holds a member &quot;%1&quot; that no preset file has</source>
        <translation>contiene un miembro «%1» que ningún archivo de preset tiene</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice</source>
        <translation>contiene «%1» dos veces</translation>
    </message>
    <message>
        <source>preset.json is missing</source>
        <translation>falta preset.json</translation>
    </message>
    <message>
        <source>preset.json is missing or too large</source>
        <translation>falta preset.json o es demasiado grande</translation>
    </message>
    <message>
        <source>preset.json cannot be read: %1</source>
        <translation>no se puede leer preset.json: %1</translation>
    </message>
    <message>
        <source>preset.json cannot be read whole</source>
        <translation>no se puede leer preset.json completo</translation>
    </message>
    <message>
        <source>preset.json is not a JSON object: %1</source>
        <translation>preset.json no es un objeto JSON: %1</translation>
    </message>
    <message>
        <source>preset.json does not name the Vorendal preset format</source>
        <translation>preset.json no indica el formato de preset de Vorendal</translation>
    </message>
    <message>
        <source>its format version is %1; this Vorendal reads version %2</source>
        <translation>su versión de formato es %1; este Vorendal lee la versión %2</translation>
    </message>
    <message>
        <source>its multiplier %1 is not one of 1, 2, 3, 4 and 6</source>
        <translation>su multiplicador %1 no es ninguno de 1, 2, 3, 4 y 6</translation>
    </message>
    <message>
        <source>its header cannot be written: %1</source>
        <translation>no se puede escribir su cabecera: %1</translation>
    </message>
    <message>
        <source>preset.json must describe loop 1 and loop 2</source>
        <translation>preset.json debe describir el loop 1 y el loop 2</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; in %2</source>
        <translation>el preset «%1» de %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>loop %1</source>
        <translation>loop %1</translation>
    </message>
    <message>
        <source>%1 names base position %2; there are 3</source>
        <translation>%1 indica la posición base %2; hay 3</translation>
    </message>
    <message>
        <source>%1 is %2 in the header but not in the description</source>
        <translation>%1 es %2 en la cabecera, pero no en la descripción</translation>
    </message>
    <message>
        <source>it holds %1, but %2 holds no audio</source>
        <translation>contiene %1, pero %2 no tiene audio</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 must hold %2 bytes for its Length %3</source>
        <translation>%1 debe contener %2 bytes para su Length %3</translation>
    </message>
    <message>
        <source>%1 has no SHA-256</source>
        <translation>%1 no tiene SHA-256</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Comprobando %1...</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
</context>
<context>
    <name>PresetTransfer</name>
    <message>
        <source>preset 0 is the Blank Canvas, which is neither copied nor written over; %1 has presets 1 to %2</source>
        <translation>el preset 0 es el Blank Canvas, que no se copia ni se sobrescribe; %1 tiene los presets 1 a %2</translation>
    </message>
    <message>
        <source>loop %1 (%2)</source>
        <translation>loop %1 (%2)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; of %3</source>
        <translation>el preset %1 «%2» de %3</translation>
    </message>
    <message>
        <source>the header of %1 is damaged (its checksum does not match); nothing was written</source>
        <translation>la cabecera de %1 está dañada (su suma de comprobación no coincide); no se ha escrito nada</translation>
    </message>
    <message>
        <source>loop %1 of %2 claims more audio than its layer holds; the card may be damaged, and nothing was written</source>
        <translation>el loop %1 de %2 declara más audio del que admite su capa; puede que la tarjeta esté dañada, y no se ha escrito nada</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>loop %1 %2</source>
        <translation>loop %1 %2</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; (%3)</source>
        <translation>el preset %1 «%2» (%3)</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>sin audio</translation>
    </message>
    <message>
        <source>Writing loop %1 of preset %2...</source>
        <translation>Escribiendo el loop %1 del preset %2...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Verificando el loop %1 del preset %2...</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written</source>
        <translation>no se puede leer %1: %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>loop %1 of %2</source>
        <translation>loop %1 de %2</translation>
    </message>
    <message>
        <source>the header of %1</source>
        <translation>la cabecera de %1</translation>
    </message>
    <message>
        <source>%1 reads back from the card other than it was written</source>
        <translation>%1 se lee de vuelta de la tarjeta distinto de como se escribió</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>falló la escritura de %1: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1; putting the header of %2 back failed too (%3): check the preset before using it</source>
        <translation>%1; también falló devolver la cabecera de %2 (%3): comprueba el preset antes de usarlo</translation>
    </message>
    <message>
        <source>%1; %2 now holds the new settings but no audio</source>
        <translation>%1; %2 tiene ahora los ajustes nuevos, pero no audio</translation>
    </message>
    <message>
        <source>%1; %2 is as it was</source>
        <translation>%1; %2 está como estaba</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>%1 fue cambiado en la tarjeta por otro programa o por el looper desde que se leyó aquí; no se ha escrito nada</translation>
    </message>
    <message>
        <source>preset %1 of %2</source>
        <translation>el preset %1 de %2</translation>
    </message>
    <message>
        <source>preset %1 cannot be moved onto itself</source>
        <translation>el preset %1 no se puede mover sobre sí mismo</translation>
    </message>
    <message>
        <source>preset %1 cannot be swapped with itself</source>
        <translation>el preset %1 no se puede intercambiar consigo mismo</translation>
    </message>
    <message>
        <source>preset %1 cannot be copied onto itself</source>
        <translation>el preset %1 no se puede copiar sobre sí mismo</translation>
    </message>
    <message>
        <source>preset %1 was copied onto preset %2 of %3, but erasing preset %1 failed: %4</source>
        <translation>el preset %1 se copió en el preset %2 de %3, pero falló el borrado del preset %1: %4</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in this computer&apos;s history of the card: &apos;vorendal-card undo %3&apos; (or Edit &gt; Undo in the window) puts both presets back as they were</source>
        <translation>%1. El intercambio se detuvo a medias; el preset %2 tal como estaba se guarda en el historial de la tarjeta de este ordenador: &apos;vorendal-card undo %3&apos; (o Editar &gt; Deshacer en la ventana) devuelve ambos presets a como estaban</translation>
    </message>
    <message>
        <source>no temporary folder can be made (%1); nothing was written</source>
        <translation>no se puede crear una carpeta temporal (%1); no se ha escrito nada</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Apartando el preset %1...</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way, and preset %2 as it was could not be kept outside the temporary folder</source>
        <translation>%1. El intercambio se detuvo a medias y el preset %2 tal como estaba no se pudo guardar fuera de la carpeta temporal</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in %3: put it on preset %4 with &apos;vorendal-card import %5 %4 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1. El intercambio se detuvo a medias; el preset %2 tal como estaba se guarda en %3: ponlo en el preset %4 con &apos;vorendal-card import %5 %4 %3&apos; (o Importar preset... en la ventana)</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>no error</source>
        <translation>sin error</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>no se pudo abrir</translation>
    </message>
    <message>
        <source>it could not be written to</source>
        <translation>no se pudo escribir en ella</translation>
    </message>
    <message>
        <source>it ran out of data</source>
        <translation>se quedó sin datos</translation>
    </message>
    <message>
        <source>the sound system is not running</source>
        <translation>el sistema de sonido no está en marcha</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Preview is not available: this computer has no audio output.</source>
        <translation>La preescucha no está disponible: este ordenador no tiene salida de audio.</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; does not play 44.1 kHz stereo.</source>
        <translation>La preescucha no está disponible: la salida de audio «%1» no reproduce estéreo a 44,1 kHz.</translation>
    </message>
    <message>
        <source>Loop %1 of preset %2 could not be read from the card: %3</source>
        <translation>No se pudo leer el loop %1 del preset %2 de la tarjeta: %3</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>La preescucha no está disponible: la salida de audio «%1» ha fallado, %2.</translation>
    </message>
    <message>
        <source>The preview stopped: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>La preescucha se ha detenido: la salida de audio «%1» ha fallado, %2.</translation>
    </message>
    <message>
        <source>%1 cannot be played: SoX, the audio converter, was not found.</source>
        <translation>%1 no se puede reproducir: no se ha encontrado SoX, el conversor de audio.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>SoX could not read it.</source>
        <translation>SoX no pudo leerlo.</translation>
    </message>
</context>
<context>
    <name>PreviewSource</name>
    <message>
        <source>the card returned too few bytes</source>
        <translation>la tarjeta devolvió muy pocos bytes</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>fallo desconocido</translation>
    </message>
    <message>
        <source>The loop could not be read from the card: %1</source>
        <translation>No se pudo leer el loop de la tarjeta: %1</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>No program to run.</source>
        <translation>No hay ningún programa que ejecutar.</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 was stopped: cancelled.</source>
        <translation>%1 se detuvo: cancelado.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped.</source>
        <translation>%1 no terminó en %2 s y se detuvo.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 se ha bloqueado.</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 se ha bloqueado: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
</context>
<context>
    <name>ReadingCommands</name>
    <message>
        <source>%1, peak %2</source>
        <translation>%1, pico %2</translation>
    </message>
    <message>
        <source>looking for loopers failed: %1</source>
        <translation>falló la búsqueda de loopers: %1</translation>
    </message>
    <message>
        <source>%1: a looper may be connected here, but it could not be opened: permission denied. %2</source>
        <translation>%1: puede que haya un looper conectado aquí, pero no se pudo abrir: permiso denegado. %2</translation>
    </message>
    <message>
        <source>No looper disks found.</source>
        <translation>No se encontró ningún disco de looper.</translation>
    </message>
    <message>
        <source>Looper name:</source>
        <translation>Nombre del looper:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Error code:</translation>
    </message>
    <message>
        <source>Mirror shuffle:</source>
        <translation>Mirror shuffle:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Compases</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>preset %1 %2 holds no audio in loop %3; nothing was saved</source>
        <translation>el preset %1 %2 no tiene audio en el loop %3; no se ha guardado nada</translation>
    </message>
    <message>
        <source>Saved preset %1 %2 loop %3 to %4: %5</source>
        <translation>Guardado el preset %1 %2 loop %3 en %4: %5</translation>
    </message>
    <message>
        <source>%1 is a folder; name the preset file to write</source>
        <translation>%1 es una carpeta; nombra el archivo de preset que escribir</translation>
    </message>
    <message>
        <source>%1: its folder does not exist</source>
        <translation>%1: su carpeta no existe</translation>
    </message>
    <message>
        <source>Exporting preset %1...</source>
        <translation>Exportando el preset %1...</translation>
    </message>
    <message>
        <source>Exported preset %1 %2 of %3 to %4</source>
        <translation>Preset %1 %2 de %3 exportado a %4</translation>
    </message>
</context>
<context>
    <name>SetlistApply</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of preset numbers</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Apartando el preset %1...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: loop %2</translation>
    </message>
    <message>
        <source>Putting loop %1 of preset %2 back...</source>
        <translation>Devolviendo el loop %1 del preset %2...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Verificando el loop %1 del preset %2...</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1.</source>
        <translation>La setlist se aplicó al preset %1.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1.</source>
        <translation>La setlist se aplicó a los presets %1.</translation>
    </message>
    <message>
        <source>Preset %1 was not changed.</source>
        <translation>El preset %1 no se modificó.</translation>
    </message>
    <message>
        <source>Presets %1 were not changed.</source>
        <translation>Los presets %1 no se modificaron.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; preset %2 was not changed.</source>
        <translation>La setlist se aplicó al preset %1; el preset %2 no se modificó.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; presets %2 were not changed.</source>
        <translation>La setlist se aplicó al preset %1; los presets %2 no se modificaron.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; preset %2 was not changed.</source>
        <translation>La setlist se aplicó a los presets %1; el preset %2 no se modificó.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; presets %2 were not changed.</source>
        <translation>La setlist se aplicó a los presets %1; los presets %2 no se modificaron.</translation>
    </message>
    <message>
        <source> %1</source>
        <comment>a sentence after another</comment>
        <translation> %1</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>no hay ninguna tarjeta de looper abierta; no se ha escrito nada</translation>
    </message>
    <message>
        <source>The setlist was cancelled before preset %1.%2</source>
        <translation>La setlist se canceló antes del preset %1.%2</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; (%3 of %4)...</source>
        <translation>Preset %1 «%2» (%3 de %4)...</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>el preset %1 «%2»</translation>
    </message>
    <message>
        <source>%1 could not be set aside before writing, so it was left as it was: %2.%3</source>
        <translation>%1 no se pudo apartar antes de escribir, así que se dejó como estaba: %2.%3</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper, and shows what the card holds</source>
        <translation>%1 fue modificado en la tarjeta por otro programa o por el looper, y muestra lo que contiene la tarjeta</translation>
    </message>
    <message>
        <source>%1 is as it was before</source>
        <translation>%1 está como estaba antes</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2)</source>
        <translation>%1 puede contener parte de la setlist: devolverlo también falló (%2)</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2), and it could not be kept outside the temporary folder</source>
        <translation>%1 puede contener parte de la setlist: devolverlo también falló (%2), y no se pudo guardar fuera de la carpeta temporal</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2). As it was, it is kept in %3: put it back with &apos;vorendal-card import %4 %5 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1 puede contener parte de la setlist: devolverlo también falló (%2). Tal como estaba, se guarda en %3: devuélvelo con &apos;vorendal-card import %4 %5 %3&apos; (o Importar preset... en la ventana)</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2

%3.%4</source>
        <translation>No se pudo escribir %1: %2

%3.%4</translation>
    </message>
</context>
<context>
    <name>SetlistCommands</name>
    <message>
        <source>--dry-run writes nothing; --no-verify, --no-history and --history-limit do not go with it</source>
        <translation>--dry-run no escribe nada; --no-verify, --no-history y --history-limit no van con él</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Comprobando %1...</translation>
    </message>
    <message>
        <source>%1 already holds what %2 says; nothing to change</source>
        <translation>%1 ya contiene lo que dice %2; no hay nada que cambiar</translation>
    </message>
    <message>
        <source>Applying %1 onto %2 changes:</source>
        <translation>Aplicar %1 en %2 cambia:</translation>
    </message>
    <message>
        <source>--dry-run: nothing was written</source>
        <translation>--dry-run: no se ha escrito nada</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Aplicando %1...</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 preset written</source>
        <translation>%1 aplicada en %2: %3 preset escrito</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 presets written</source>
        <translation>%1 aplicada en %2: %3 presets escritos</translation>
    </message>
    <message>
        <source>Writing the setlist of %1...</source>
        <translation>Escribiendo la setlist de %1...</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loop of %3 into %4 (%5)</source>
        <translation>%1 presets y %2 loop de %3 escritos en %4 (%5)</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loops of %3 into %4 (%5)</source>
        <translation>%1 presets y %2 loops de %3 escritos en %4 (%5)</translation>
    </message>
</context>
<context>
    <name>SetlistExport</name>
    <message>
        <source>no looper card is open</source>
        <translation>no hay ninguna tarjeta de looper abierta</translation>
    </message>
    <message>
        <source>%1 already exists; the setlist goes into a new folder</source>
        <translation>%1 ya existe; la setlist va en una carpeta nueva</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the export was cancelled; its folder was removed</source>
        <translation>la exportación se canceló; su carpeta se ha eliminado</translation>
    </message>
    <message>
        <source>Saving preset %1 loop %2 (%3 of %4)...</source>
        <translation>Guardando el preset %1 loop %2 (%3 de %4)...</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>no se pudo guardar el preset %1 loop %2: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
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
        <translation>tabla [[preset]] %1</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>number must be a whole number from 1 up</source>
        <translation>number debe ser un número entero desde 1</translation>
    </message>
    <message>
        <source>number is missing: every [[preset]] table names its preset</source>
        <translation>falta number: cada tabla [[preset]] nombra su preset</translation>
    </message>
    <message>
        <source>title must be text in quotes</source>
        <translation>title debe ser un texto entre comillas</translation>
    </message>
    <message>
        <source>title must not hold control characters</source>
        <translation>title no debe contener caracteres de control</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; is longer than the %2 bytes of UTF-8 the card keeps</source>
        <translation>title «%1» supera los %2 bytes de UTF-8 que guarda la tarjeta</translation>
    </message>
    <message>
        <source>measures must be a whole number from 0 to %1, or &quot;auto&quot;</source>
        <translation>measures debe ser un número entero de 0 a %1, o &quot;auto&quot;</translation>
    </message>
    <message>
        <source>time_signature must be &quot;beats/denominator&quot; with %1 to %2 beats over 2, 4, 8 or 16, like &quot;4/4&quot; or &quot;7/8&quot;</source>
        <translation>time_signature debe ser &quot;tiempos/denominador&quot; con %1 a %2 tiempos sobre 2, 4, 8 o 16, como &quot;4/4&quot; o &quot;7/8&quot;</translation>
    </message>
    <message>
        <source>%1 must name an audio file, in quotes</source>
        <translation>%1 debe nombrar un archivo de audio, entre comillas</translation>
    </message>
    <message>
        <source>erase must be true or false</source>
        <translation>erase debe ser true o false</translation>
    </message>
    <message>
        <source>multiplier must be written as on the pedal, like &quot;x2&quot;</source>
        <translation>multiplier debe escribirse como en el pedal, por ejemplo &quot;x2&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a preset takes %2</source>
        <translation>clave desconocida &quot;%1&quot;; un preset admite %2</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 1</source>
        <translation>%1 debe ser un número de 0 a 1</translation>
    </message>
    <message>
        <source>%1 is given without loop%2</source>
        <translation>%1 se da sin loop%2</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3: %4</translation>
    </message>
    <message>
        <source>setlist</source>
        <translation>setlist</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a setlist holds [[preset]] tables only</source>
        <translation>clave desconocida &quot;%1&quot;; una setlist solo contiene tablas [[preset]]</translation>
    </message>
    <message>
        <source>each preset must be a [[preset]] table</source>
        <translation>cada preset debe ser una tabla [[preset]]</translation>
    </message>
    <message>
        <source>named twice: its first table is at line %1</source>
        <translation>nombrado dos veces: su primera tabla está en la línea %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
</context>
<context>
    <name>SetlistFlow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (cannot be loaded)</source>
        <translation>%1 (no se puede cargar)</translation>
    </message>
    <message>
        <source>erased</source>
        <translation>borrado</translation>
    </message>
    <message>
        <source>Apply Setlist</source>
        <translation>Aplicar setlist</translation>
    </message>
    <message>
        <source>%1 cannot be applied to %2; nothing was written:</source>
        <translation>%1 no se puede aplicar a %2; no se ha escrito nada:</translation>
    </message>
    <message>
        <source>Apply %1 to %2? These presets change:</source>
        <translation>¿Aplicar %1 a %2? Estos presets cambian:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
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
        <translation>Compases</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Cabe</translation>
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
        <translation>cabe</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>demasiado largo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Setlists (*.toml);;All files (*)</source>
        <translation>Setlists (*.toml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Setlist Error</source>
        <translation>Error de setlist</translation>
    </message>
    <message>
        <source>Applied %1 to %2 presets</source>
        <translation>%1 aplicada a %2 presets</translation>
    </message>
    <message>
        <source>Export Setlist</source>
        <translation>Exportar setlist</translation>
    </message>
    <message>
        <source>%1 setlist %2</source>
        <translation>%1 setlist %2</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Exported %1 presets and %2 loops into %3</source>
        <translation>%1 presets y %2 loops exportados a %3</translation>
    </message>
</context>
<context>
    <name>SetlistPlan</name>
    <message>
        <source>the setlist was checked against another card; check it again. Nothing was written</source>
        <translation>la setlist se comprobó con otra tarjeta; vuelve a comprobarla. No se ha escrito nada</translation>
    </message>
    <message>
        <source>preset %1 has changed since the setlist was checked; check it again. Nothing was written</source>
        <translation>el preset %1 ha cambiado desde que se comprobó la setlist; vuelve a comprobarla. No se ha escrito nada</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;: %3</source>
        <translation>preset %1 «%2»: %3</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>SoX gave no reason</source>
        <translation>SoX no dio ningún motivo</translation>
    </message>
    <message>
        <source>%1 has %2 channels; the looper takes mono or stereo audio</source>
        <translation>%1 tiene %2 canales; el looper admite audio mono o estéreo</translation>
    </message>
    <message>
        <source>Converting %1...</source>
        <translation>Convirtiendo %1...</translation>
    </message>
    <message>
        <source>SoX could not convert %1: %2</source>
        <translation>SoX no pudo convertir %1: %2</translation>
    </message>
    <message>
        <source>the conversion of %1 cannot be read: %2</source>
        <translation>no se puede leer la conversión de %1: %2</translation>
    </message>
    <message>
        <source>checking the setlist was cancelled; nothing was written</source>
        <translation>se canceló la comprobación de la setlist; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 is not there (%2)</source>
        <translation>%1 no existe (%2)</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 es una carpeta, no un archivo de audio</translation>
    </message>
    <message>
        <source>SoX cannot read %1 as audio: %2</source>
        <translation>SoX no puede leer %1 como audio: %2</translation>
    </message>
    <message>
        <source>%1; a smaller multiplier gives loop 1 more room</source>
        <translation>%1; un multiplicador menor da más espacio al loop 1</translation>
    </message>
    <message>
        <source>%1; a larger multiplier gives loop 2 more room</source>
        <translation>%1; un multiplicador mayor da más espacio al loop 2</translation>
    </message>
    <message>
        <source>%1; no loop of this preset holds that much</source>
        <translation>%1; ningún loop de este preset admite tanto</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>no temporary folder can be made for the converted audio (%1); nothing was written</source>
        <translation>no se puede crear una carpeta temporal para el audio convertido (%1); no se ha escrito nada</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>no hay ninguna tarjeta de looper abierta; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1:%2: %3: %4</source>
        <translation>%1:%2: %3: %4</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>No se ha encontrado SoX, el conversor de audio que necesita la carga. Instala SoX (en Debian y Ubuntu los paquetes sox y libsox-fmt-all, en macOS con Homebrew) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>multiplier: the setlist says %1, but the preset on %2 has %3; set it on the card first, or leave the key out; nothing was written</source>
        <translation>multiplier: la setlist dice %1, pero el preset en %2 tiene %3; ajústalo primero en la tarjeta, o quita la clave; no se ha escrito nada</translation>
    </message>
    <message>
        <source>erase its audio first</source>
        <translation>borrar primero su audio</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <translation>título «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>time signature %1 -&gt; %2</source>
        <translation>compás %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3)...</source>
        <translation>Convirtiendo %1 (%2 de %3)...</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; no se ha escrito nada</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (cannot be loaded)</source>
        <translation>loop %1 &lt;- %2 (no se puede cargar)</translation>
    </message>
    <message>
        <source>%1: %2 (%3) is too long: loop %4 of this preset holds %5 with multiplier %6</source>
        <translation>%1: %2 (%3) es demasiado largo: el loop %4 de este preset admite %5 con el multiplicador %6</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>loop %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3, too long)</source>
        <translation>loop %1 &lt;- %2 (%3, demasiado largo)</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; counts the measures of loop1, which this preset does not name; nothing was written</source>
        <translation>measures = &quot;auto&quot; cuenta los compases de loop1, que este preset no nombra; no se ha escrito nada</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Buscando el tempo de %1...</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; found no count: %1 Give measures a number; nothing was written</source>
        <translation>measures = &quot;auto&quot; no encontró ningún número: %1 Da un número a measures; no se ha escrito nada</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2 (%3 BPM)</source>
        <translation>compases %1 -&gt; %2 (%3 BPM)</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>compases %1 -&gt; %2</translation>
    </message>
</context>
<context>
    <name>TempoQuestion</name>
    <message>
        <source>Measures</source>
        <translation>Compases</translation>
    </message>
</context>
<context>
    <name>TerminalFeedback</name>
    <message>
        <source>the card cannot be used</source>
        <translation>no se puede usar la tarjeta</translation>
    </message>
</context>
<context>
    <name>VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Loop Loading Volume: %1</source>
        <translation>Volumen de carga: %1</translation>
    </message>
</context>
<context>
    <name>VorendalCard</name>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
</context>
<context>
    <name>WritingCommands</name>
    <message>
        <source>--size is needed</source>
        <translation>hace falta --size</translation>
    </message>
    <message>
        <source>--size must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--size debe ser un número de bytes con K, M, G o T opcional, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Formatted %1: presets 1 to %2 and the Blank Canvas, %3 slots of %4 MB</source>
        <translation>%1 formateada: presets 1 a %2 y el Blank Canvas, %3 ranuras de %4 MB</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Buscando el tempo de %1...</translation>
    </message>
    <message>
        <source>--volume must be a number from 0 to 1, not &quot;%1&quot;</source>
        <translation>--volume debe ser un número de 0 a 1, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--measures auto counts the measures of loop 1; load into loop 1</source>
        <translation>--measures auto cuenta los compases del loop 1; carga en el loop 1</translation>
    </message>
    <message>
        <source>setting the measures of preset %1</source>
        <translation>al ajustar los compases del preset %1</translation>
    </message>
    <message>
        <source>Loaded %1 into preset %2 %3 loop %4: %5</source>
        <translation>%1 cargado en el preset %2 %3 loop %4: %5</translation>
    </message>
    <message>
        <source>Tempo %1 BPM: %2 measures of %3; measures set to %4</source>
        <translation>Tempo %1 BPM: %2 compases de %3; compases ajustados a %4</translation>
    </message>
    <message>
        <source>The measures stay at %1.</source>
        <translation>Los compases se quedan en %1.</translation>
    </message>
    <message>
        <source>Measures set to %1</source>
        <translation>Compases ajustados a %1</translation>
    </message>
    <message>
        <source>Erase the audio of preset %1 %2? This cannot be undone.</source>
        <translation>¿Borrar el audio del preset %1 %2? Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>erase cancelled; nothing was written</source>
        <translation>borrado cancelado; no se ha escrito nada</translation>
    </message>
    <message>
        <source>erasing preset %1</source>
        <translation>al borrar el preset %1</translation>
    </message>
    <message>
        <source>Erased the audio of preset %1 %2</source>
        <translation>Borrado el audio del preset %1 %2</translation>
    </message>
    <message>
        <source>set needs at least one of --title, --measures, --beats, --denominator</source>
        <translation>set necesita al menos uno de --title, --measures, --beats, --denominator</translation>
    </message>
    <message>
        <source>--title holds at most %1 bytes of UTF-8; &quot;%2&quot; has %3</source>
        <translation>--title admite como mucho %1 bytes de UTF-8; &quot;%2&quot; tiene %3</translation>
    </message>
    <message>
        <source>--denominator must be 2, 4, 8 or 16, not %1</source>
        <translation>--denominator debe ser 2, 4, 8 o 16, no %1</translation>
    </message>
    <message>
        <source>setting preset %1</source>
        <translation>al ajustar el preset %1</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measure of %4</source>
        <translation>Preset %1 %2: %3 compás de %4</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measures of %4</source>
        <translation>Preset %1 %2: %3 compases de %4</translation>
    </message>
    <message>
        <source>finding the tempo was cancelled</source>
        <translation>detección del tempo cancelada</translation>
    </message>
</context>
</TS>
