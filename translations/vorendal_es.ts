<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <source>Stop Loop %1</source>
        <translation>Detener loop %1</translation>
    </message>
    <message>
        <source>Play Loop %1</source>
        <translation>Reproducir loop %1</translation>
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
