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
    <name>CardCheckFlow</name>
    <message>
        <source>Check Card...</source>
        <translation>Comprobar la tarjeta...</translation>
    </message>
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
    <name>HistoryFlow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Guardar historial</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Guardar en este ordenador lo que reemplaza cada cambio, para poder deshacerlo</translation>
    </message>
    <message>
        <source>History Size Limit...</source>
        <translation>Límite de tamaño del historial...</translation>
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
        <source>Undo &quot;%1&quot;</source>
        <translation>Deshacer «%1»</translation>
    </message>
    <message>
        <source>Redo &quot;%1&quot;</source>
        <translation>Rehacer «%1»</translation>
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
        <source>Back Up Card...</source>
        <translation>Copia de seguridad de la tarjeta...</translation>
    </message>
    <message>
        <source>Restore Card...</source>
        <translation>Restaurar la tarjeta...</translation>
    </message>
    <message>
        <source>Verify After Writing</source>
        <translation>Verificar tras escribir</translation>
    </message>
    <message>
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Volver a leer cada loop de la tarjeta tras escribirlo y compararlo con lo escrito</translation>
    </message>
    <message>
        <source>Apply Setlist...</source>
        <translation>Aplicar setlist...</translation>
    </message>
    <message>
        <source>Export Setlist...</source>
        <translation>Exportar setlist...</translation>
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
        <source>About Vorendal</source>
        <translation>Acerca de Vorendal</translation>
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
        <source>Rename Preset...</source>
        <translation>Renombrar preset...</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>Exportar preset...</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>Importar preset...</translation>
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
    <name>TempoQuestion</name>
    <message>
        <source>Measures</source>
        <translation>Compases</translation>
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
</TS>
