<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BackupFlow</name>
    <message>
        <source>Back Up Card</source>
        <translation>Fazer backup do cartão</translation>
    </message>
    <message>
        <source>%1 backup %2</source>
        <translation>%1 backup %2</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Erro no backup</translation>
    </message>
    <message>
        <source>Backing Up Card...</source>
        <translation>Fazendo backup do cartão...</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops into %3</source>
        <translation>Backup de %1 presets e %2 loops feito em %3</translation>
    </message>
    <message>
        <source>Backup cancelled; no folder was left behind</source>
        <translation>Backup cancelado; nenhuma pasta ficou para trás</translation>
    </message>
    <message>
        <source>Restore Card</source>
        <translation>Restaurar cartão</translation>
    </message>
    <message>
        <source>Restore Error</source>
        <translation>Erro na restauração</translation>
    </message>
    <message>
        <source>a looper</source>
        <translation>um looper</translation>
    </message>
    <message>
        <source>%1 already holds the backup of %2 in %3; nothing to change.</source>
        <translation>%1 já contém o backup de %2 em %3; nada a mudar.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 from %2 onto %3?

These presets change:
%4</source>
        <translation>Restaurar o backup de %1 de %2 em %3?

Estes presets mudam:
%4</translation>
    </message>
    <message>
        <source>Restored 1 preset from %1</source>
        <translation>1 preset restaurado de %1</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2</source>
        <translation>%1 presets restaurados de %2</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
    <message>
        <source>Check Card...</source>
        <translation>Verificar cartão...</translation>
    </message>
    <message>
        <source>Read every block, preset and loop of the card and say what is wrong, writing nothing</source>
        <translation>Ler cada bloco, preset e loop do cartão e dizer o que está errado, sem gravar nada</translation>
    </message>
    <message>
        <source>Card Check</source>
        <translation>Verificação do cartão</translation>
    </message>
    <message>
        <source>Checking the card...</source>
        <translation>Verificando o cartão...</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Verificar cartão</translation>
    </message>
    <message>
        <source>%1 MB of audio read in %2 s</source>
        <translation>%1 MB de áudio lidos em %2 s</translation>
    </message>
    <message>
        <source>%1 is fine: every preset and every recorded loop was checked (%2).</source>
        <translation>%1 está em ordem: todos os presets e todos os loops gravados foram verificados (%2).</translation>
    </message>
    <message>
        <source>%1 has problems (%2):

%3</source>
        <translation>%1 tem problemas (%2):

%3</translation>
    </message>
    <message>
        <source>

Edit &gt; Undo puts back the change that was cut off.</source>
        <translation>

Editar &gt; Desfazer reverte a alteração que foi interrompida.</translation>
    </message>
    <message>
        <source>

Edit &gt; History... puts a preset back: select the change, then Put Back As Before.</source>
        <translation>

Editar &gt; Histórico... restaura um preset: selecione a alteração e depois Voltar ao que era antes.</translation>
    </message>
    <message>
        <source>Card check: fine</source>
        <translation>Verificação do cartão: tudo certo</translation>
    </message>
    <message>
        <source>Card check: problems found</source>
        <translation>Verificação do cartão: problemas encontrados</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico...</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Manter histórico</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Guardar neste computador o que cada alteração substitui, para que possa ser desfeita</translation>
    </message>
    <message>
        <source>History Size Limit...</source>
        <translation>Limite de tamanho do histórico...</translation>
    </message>
    <message>
        <source>The card&apos;s history is off: changes from now on cannot be undone</source>
        <translation>O histórico do cartão está desligado: as alterações a partir de agora não podem ser desfeitas</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limite de tamanho do histórico</translation>
    </message>
    <message>
        <source>The most this computer keeps of the card&apos;s history, in MB.
0 keeps the default: 4 GiB, or a tenth of the free space, whichever is less (%1 MB here now).</source>
        <translation>O máximo que este computador guarda do histórico do cartão, em MB.
0 mantém o padrão: 4 GiB ou um décimo do espaço livre, o que for menor (aqui agora %1 MB).</translation>
    </message>
    <message>
        <source>Card History</source>
        <translation>Histórico do cartão</translation>
    </message>
    <message>
        <source>Card History Unavailable</source>
        <translation>Histórico do cartão indisponível</translation>
    </message>
    <message>
        <source>This computer&apos;s history of %1 cannot be opened: %2

Every change to the card is refused until the history can be used, so that nothing is written that could not be undone. To change the card without a history, switch it off: Edit &gt; Keep History.</source>
        <translation>O histórico de %1 neste computador não pode ser aberto: %2

Toda alteração no cartão é recusada até que o histórico possa ser usado, para que nada seja gravado sem poder ser desfeito. Para alterar o cartão sem histórico, desligue-o: Editar &gt; Manter histórico.</translation>
    </message>
    <message>
        <source>Change Cut Off</source>
        <translation>Alteração interrompida</translation>
    </message>
    <message>
        <source>The last change made to %1 from this computer, &quot;%2&quot;, was cut off part-way (the card was pulled out, or the program or the computer stopped).

Put its presets back as they were before it?</source>
        <translation>A última alteração feita em %1 a partir deste computador, &quot;%2&quot;, foi interrompida no meio (o cartão foi retirado, ou o programa ou o computador parou).

Voltar seus presets ao que eram antes dela?</translation>
    </message>
    <message>
        <source>Undo &quot;%1&quot;</source>
        <translation>Desfazer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo &quot;%1&quot;</source>
        <translation>Refazer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>as configurações do looper</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>o preset %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot;: the looper or another computer wrote to it, and nothing was written.

Restore Anyway puts it back as it was before that change, over what the card holds now. What it replaces is kept in the history too, so this can be undone as well.</source>
        <translation>%1 mudou no cartão desde &quot;%2&quot;: o looper ou outro computador gravou nele, e nada foi gravado.

Restaurar mesmo assim o volta ao que era antes dessa alteração, por cima do que o cartão contém agora. O que for substituído também fica no histórico, então isso também pode ser desfeito.</translation>
    </message>
    <message>
        <source>Restore Anyway</source>
        <translation>Restaurar mesmo assim</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Desfazendo...</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Refazendo...</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Refeito: %1</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Voltar ao que era antes</translation>
    </message>
    <message>
        <source>Putting Back Presets...</source>
        <translation>Restaurando presets...</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Card History</source>
        <translation>Histórico do cartão</translation>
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
        <translation>O quê</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>Voltar ao que era antes</translation>
    </message>
    <message>
        <source>Put every preset the selected change touched back as it was before that change</source>
        <translation>Voltar cada preset afetado pela alteração selecionada ao que era antes dela</translation>
    </message>
    <message>
        <source>This computer has made no change to the card yet.</source>
        <translation>Este computador ainda não fez nenhuma alteração no cartão.</translation>
    </message>
    <message>
        <source>in effect</source>
        <translation>em vigor</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>desfeita</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>refeita</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>interrompida</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>configurações</translation>
    </message>
</context>
<context>
    <name>LApplication</name>
    <message>
        <source>Operation Failed</source>
        <translation>A operação falhou</translation>
    </message>
</context>
<context>
    <name>LController</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>LMainWindow</name>
    <message>
        <source>FW Version: %1</source>
        <translation>Versão do FW: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-escuta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Back Up Card...</source>
        <translation>Fazer backup do cartão...</translation>
    </message>
    <message>
        <source>Restore Card...</source>
        <translation>Restaurar cartão...</translation>
    </message>
    <message>
        <source>Verify After Writing</source>
        <translation>Verificar após gravar</translation>
    </message>
    <message>
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Ler de volta cada loop do cartão após gravá-lo e compará-lo com o que foi gravado</translation>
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
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>About Vorendal</source>
        <translation>Sobre o Vorendal</translation>
    </message>
    <message>
        <source>Vorendal %1

Manages the presets and loops of a Vorendal looper pedal&apos;s card.

Fonts: Orbitron (installed as Aero) and Source Code Pro, each under the SIL Open Font License 1.1; their licence files are installed beside them.

Libraries: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (public domain), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) converts audio as a program of its own.</source>
        <translation>Vorendal %1

Gerencia os presets e loops do cartão de um pedal looper Vorendal.

Fontes: Orbitron (instalada como Aero) e Source Code Pro, ambas sob a SIL Open Font License 1.1; seus arquivos de licença estão instalados ao lado delas.

Bibliotecas: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (domínio público), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). O SoX (GPL 2) converte o áudio como um programa à parte.</translation>
    </message>
    <message>
        <source>Error Codes:</source>
        <translation>Códigos de erro:</translation>
    </message>
    <message>
        <source>The last recorded Error Code was %1.

The current Mirror Shuffle is %2.</source>
        <translation>O último Error Code registrado foi %1.

O Mirror Shuffle atual é %2.</translation>
    </message>
</context>
<context>
    <name>LPresetAudioWidget</name>
    <message>
        <source>Load Loop {} Audio</source>
        <translation>Carregar áudio no loop {}</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Erro ao carregar o áudio</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Erro ao salvar o áudio</translation>
    </message>
    <message>
        <source>Save Loop {} Audio</source>
        <translation>Salvar o áudio do loop {}</translation>
    </message>
    <message>
        <source>Drop Loop {} Here</source>
        <translation>Solte o loop {} aqui</translation>
    </message>
    <message>
        <source>Drag Me For Loop {}</source>
        <translation>Arraste para o loop {}</translation>
    </message>
    <message>
        <source>Loop 2 needs loop 1 first: load loop 1 of this preset</source>
        <translation>O loop 2 precisa do loop 1 primeiro: carregue o loop 1 deste preset</translation>
    </message>
    <message>
        <source>Loop 1 holds no audio yet</source>
        <translation>O loop 1 ainda não tem áudio</translation>
    </message>
    <message>
        <source>Loop 2 holds no audio yet</source>
        <translation>O loop 2 ainda não tem áudio</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Tocar %1</translation>
    </message>
    <message>
        <source>This file cannot be read as audio.</source>
        <translation>Este arquivo não pode ser lido como áudio.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Loop Library</source>
        <translation>Biblioteca de loops</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Filtrar por nome</translation>
    </message>
    <message>
        <source>Loop Library Folder</source>
        <translation>Pasta da biblioteca de loops</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lendo %1...</translation>
    </message>
    <message>
        <source>Reading %1... %2 files so far</source>
        <translation>Lendo %1... %2 arquivos até agora</translation>
    </message>
    <message>
        <source>No audio files in %1</source>
        <translation>Nenhum arquivo de áudio em %1</translation>
    </message>
    <message>
        <source>1 audio file</source>
        <translation>1 arquivo de áudio</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 arquivos de áudio</translation>
    </message>
    <message>
        <source>%1 of %2 audio files</source>
        <translation>%1 de %2 arquivos de áudio</translation>
    </message>
    <message>
        <source>The folder %1 is not there; the loop was not saved.</source>
        <translation>A pasta %1 não existe; o loop não foi salvo.</translation>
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
        <translation>%1 loop %2 salvo como %3</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>A pasta %1 não pode ser lida.</translation>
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
        <translation>vazio</translation>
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
        <translation>Uso: vorendal [--card CAMINHO]

A janela do Vorendal: mostra os presets do cartão do pedal looper Vorendal conectado, carrega
arquivos de áudio nos seus loops, salva loops como arquivos WAV, apaga presets e define seus compassos e
sua fórmula de compasso MIDI. Cada alteração é gravada no cartão na hora.

Opções:
  --card CAMINHO  trabalhar com CAMINHO em vez do looper conectado: um arquivo de imagem de cartão ou um
                  nome de dispositivo (sdb, /dev/sdb); também --card=CAMINHO
  -h, --help      mostrar esta ajuda e sair

Sem --card é usado o único looper conectado; se não houver nenhum, ou houver mais de um, a janela
avisa e fecha. O vorendal-card trabalha com o cartão a partir de um terminal.
</translation>
    </message>
    <message>
        <source>The connected looper&apos;s card</source>
        <translation>O cartão do looper conectado</translation>
    </message>
    <message>
        <source>Looper Card Cannot Be Used</source>
        <translation>Não é possível usar o cartão do looper</translation>
    </message>
    <message>
        <source>%1 cannot be used.

%2</source>
        <translation>%1 não pode ser usado.

%2</translation>
    </message>
    <message>
        <source>No Temporary Folder</source>
        <translation>Sem pasta temporária</translation>
    </message>
    <message>
        <source>The application could not create its temporary folder in %1: %2</source>
        <translation>O aplicativo não conseguiu criar sua pasta temporária em %1: %2</translation>
    </message>
</context>
<context>
    <name>MeasureMidi</name>
    <message>
        <source>Measures Loop 1:</source>
        <translation>Compassos loop 1:</translation>
    </message>
    <message>
        <source>MIDI Time Signature:</source>
        <translation>Fórmula de compasso MIDI:</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problema ao salvar as configurações</translation>
    </message>
</context>
<context>
    <name>OverviewThumbnail</name>
    <message>
        <source>reading card…</source>
        <translation>lendo o cartão…</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Loop %1 holds no audio.</source>
        <translation>O loop %1 não tem áudio.</translation>
    </message>
    <message>
        <source>Stop Loop %1</source>
        <translation>Parar loop %1</translation>
    </message>
    <message>
        <source>Play Loop %1</source>
        <translation>Tocar loop %1</translation>
    </message>
    <message>
        <source>Stop loop %1</source>
        <translation>Parar o loop %1</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>Tocar o loop %1 do cartão</translation>
    </message>
</context>
<context>
    <name>PresetArrangeFlow</name>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>o preset %1 &quot;%2&quot;</translation>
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
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Exporting Preset...</source>
        <translation>Exportando preset...</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportado para %2</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar preset</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erro ao importar</translation>
    </message>
    <message>
        <source>Importing Preset...</source>
        <translation>Importando preset...</translation>
    </message>
    <message>
        <source>Import %1 onto preset %2?

This replaces %3.</source>
        <translation>Importar %1 no preset %2?

Isso substitui %3.</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2</source>
        <translation>%1 importado no preset %2</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>Mover para cá</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>Copiar para cá</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Swap Presets</source>
        <translation>Trocar presets</translation>
    </message>
    <message>
        <source>Swap %1 and %2?</source>
        <translation>Trocar %1 e %2?</translation>
    </message>
    <message>
        <source>Swapping Presets...</source>
        <translation>Trocando presets...</translation>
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
        <translation>Mover %1 para o preset %2?

Isso substitui %3.</translation>
    </message>
    <message>
        <source>Copy %1 onto preset %2?

This replaces %3.</source>
        <translation>Copiar %1 para o preset %2?

Isso substitui %3.</translation>
    </message>
    <message>
        <source>
The audio of preset %1 is erased afterwards.</source>
        <translation>
Depois, o áudio do preset %1 é apagado.</translation>
    </message>
    <message>
        <source>Moving Preset...</source>
        <translation>Movendo preset...</translation>
    </message>
    <message>
        <source>Copying Preset...</source>
        <translation>Copiando preset...</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 concluído</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <source>Erase Audio %1</source>
        <translation>Apagar áudio %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problema ao salvar as configurações</translation>
    </message>
    <message>
        <source>Rename Preset...</source>
        <translation>Renomear preset...</translation>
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
        <translation>Apagar %1</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings the audio back.
ERASE %1?</source>
        <translation>Editar &gt; Desfazer traz o áudio de volta.
APAGAR %1?</translation>
    </message>
    <message>
        <source>THIS CANNOT BE UNDONE!
ERASE %1?</source>
        <translation>ISSO NÃO PODE SER DESFEITO!
APAGAR %1?</translation>
    </message>
    <message>
        <source>Erase Error</source>
        <translation>Erro ao apagar</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>no error</source>
        <translation>nenhum erro</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>não foi possível abri-la</translation>
    </message>
    <message>
        <source>it could not be written to</source>
        <translation>não foi possível gravar nela</translation>
    </message>
    <message>
        <source>it ran out of data</source>
        <translation>os dados acabaram</translation>
    </message>
    <message>
        <source>the sound system is not running</source>
        <translation>o sistema de som não está rodando</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>Preview is not available: this computer has no audio output.</source>
        <translation>A pré-escuta não está disponível: este computador não tem saída de áudio.</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; does not play 44.1 kHz stereo.</source>
        <translation>A pré-escuta não está disponível: a saída de áudio &quot;%1&quot; não toca estéreo em 44,1 kHz.</translation>
    </message>
    <message>
        <source>Loop %1 of preset %2 could not be read from the card: %3</source>
        <translation>Não foi possível ler o loop %1 do preset %2 do cartão: %3</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>A pré-escuta não está disponível: a saída de áudio &quot;%1&quot; falhou, %2.</translation>
    </message>
    <message>
        <source>The preview stopped: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>A pré-escuta parou: a saída de áudio &quot;%1&quot; falhou, %2.</translation>
    </message>
    <message>
        <source>%1 cannot be played: SoX, the audio converter, was not found.</source>
        <translation>%1 não pode ser tocado: o SoX, o conversor de áudio, não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 não pode ser tocado: %2</translation>
    </message>
    <message>
        <source>SoX could not read it.</source>
        <translation>O SoX não conseguiu lê-lo.</translation>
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
        <translation>%1 (não pode ser carregado)</translation>
    </message>
    <message>
        <source>erased</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>Apply Setlist</source>
        <translation>Aplicar setlist</translation>
    </message>
    <message>
        <source>%1 cannot be applied to %2; nothing was written:</source>
        <translation>%1 não pode ser aplicada a %2; nada foi gravado:</translation>
    </message>
    <message>
        <source>Apply %1 to %2? These presets change:</source>
        <translation>Aplicar %1 a %2? Estes presets mudam:</translation>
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
        <translation>Compassos</translation>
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
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>fits</source>
        <translation>cabe</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>longo demais</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Setlists (*.toml);;All files (*)</source>
        <translation>Setlists (*.toml);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Setlist Error</source>
        <translation>Erro na setlist</translation>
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
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Exported %1 presets and %2 loops into %3</source>
        <translation>%1 presets e %2 loops exportados para %3</translation>
    </message>
</context>
<context>
    <name>TempoQuestion</name>
    <message>
        <source>Measures</source>
        <translation>Compassos</translation>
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
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Loop Loading Volume: %1</source>
        <translation>Volume de carga: %1</translation>
    </message>
</context>
</TS>
