<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Preset %1: %2</source>
        <translation>Preset %1: %2</translation>
    </message>
    <message>
        <source>Load %1, loop %2</source>
        <translation>Carregar %1, loop %2</translation>
    </message>
    <message>
        <source>Save %1, loop %2</source>
        <translation>Salvar %1, loop %2</translation>
    </message>
    <message>
        <source>Stop %1, loop %2</source>
        <translation>Parar %1, loop %2</translation>
    </message>
    <message>
        <source>Play %1, loop %2</source>
        <translation>Tocar %1, loop %2</translation>
    </message>
    <message>
        <source>Erase audio of %1</source>
        <translation>Apagar o áudio de %1</translation>
    </message>
    <message>
        <source>Measures of %1</source>
        <translation>Compassos de %1</translation>
    </message>
    <message>
        <source>Beats per measure of %1</source>
        <translation>Tempos por compasso de %1</translation>
    </message>
    <message>
        <source>Beat unit of %1</source>
        <translation>Unidade de tempo de %1</translation>
    </message>
    <message>
        <source>Title of preset %1</source>
        <translation>Título do preset %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 loop %2: empty</source>
        <translation>%1 loop %2: vazio</translation>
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
        <translation>silencioso</translation>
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
    <name>CardBackup</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 deve ser um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2 is missing; nothing was written</source>
        <translation>%1: %2 está faltando; nada foi gravado</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3; nothing was written</source>
        <translation>%1: %2 não pode ser lido: %3; nada foi gravado</translation>
    </message>
    <message>
        <source>%1: %2 is not a 2-channel 44.1 kHz WAV file as backup writes them; nothing was written</source>
        <translation>%1: %2 não é um arquivo WAV de 2 canais a 44,1 kHz como os que o backup grava; nada foi gravado</translation>
    </message>
    <message>
        <source>%1: %2 (%3) does not fit: loop %4 of this preset holds %5 with multiplier %6; nothing was written</source>
        <translation>%1: %2 (%3) não cabe: o loop %4 deste preset comporta %5 com o multiplicador %6; nada foi gravado</translation>
    </message>
    <message>
        <source>%1: no such backup folder</source>
        <translation>%1: essa pasta de backup não existe</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); a backup folder holds the card.json that backup wrote</source>
        <translation>%1 não pode ser lido (%2); uma pasta de backup contém o card.json que o backup gravou</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 não é um JSON válido: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 não lista nenhum preset</translation>
    </message>
    <message>
        <source>%1: preset %2</source>
        <translation>%1: preset %2</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 aparece duas vezes</translation>
    </message>
    <message>
        <source>%1: the title must be text</source>
        <translation>%1: o título deve ser texto</translation>
    </message>
    <message>
        <source>%1: the title is longer than %2 bytes</source>
        <translation>%1: o título tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>%1: the denominator must be 2, 4, 8 or 16</source>
        <translation>%1: o denominador deve ser 2, 4, 8 ou 16</translation>
    </message>
    <message>
        <source>%1: loops must list loop 1 and loop 2</source>
        <translation>%1: loops deve listar o loop 1 e o loop 2</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 loop %2</translation>
    </message>
    <message>
        <source>%1: the file must name a WAV file in the backup folder</source>
        <translation>%1: file deve indicar um arquivo WAV da pasta de backup</translation>
    </message>
    <message>
        <source>%1 already exists; backup makes a new folder</source>
        <translation>%1 já existe; o backup cria uma pasta nova</translation>
    </message>
    <message>
        <source>no looper card is open</source>
        <translation>nenhum cartão de looper está aberto</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>não foi possível salvar o preset %1 loop %2: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the backup holds preset %1, but %2 has presets 1 to %3; nothing was written</source>
        <translation>o backup contém o preset %1, mas %2 tem os presets 1 a %3; nada foi gravado</translation>
    </message>
    <message>
        <source>title %1 -&gt; &quot;%2&quot;</source>
        <translation>título %1 -&gt; &quot;%2&quot;</translation>
    </message>
    <message>
        <source>time signature %1/%2 -&gt; %3/%4</source>
        <translation>fórmula de compasso %1/%2 -&gt; %3/%4</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>compassos %1 -&gt; %2</translation>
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
        <translation>apagar seu áudio (o loop %1 está vazio no backup)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <translation>preset %1: %2</translation>
    </message>
    <message>
        <source>the restore stopped at preset %1, and the card holds only part of the backup</source>
        <translation>a restauração parou no preset %1, e o cartão contém só parte do backup</translation>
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
    <name>CardFaults</name>
    <message>
        <source>its superblock (the looper&apos;s settings)</source>
        <translation>seu superbloco (as configurações do looper)</translation>
    </message>
    <message>
        <source>its table of preset slots</source>
        <translation>sua tabela de slots de presets</translation>
    </message>
    <message>
        <source>the header of a preset slot</source>
        <translation>o cabeçalho de um slot de preset</translation>
    </message>
    <message>
        <source>a block that describes its layout</source>
        <translation>um bloco que descreve sua estrutura</translation>
    </message>
    <message>
        <source>The card is damaged: %1 does not match its checksum (%2).</source>
        <translation>O cartão está danificado: %1 não confere com sua soma de verificação (%2).</translation>
    </message>
    <message>
        <source>The card is damaged: %1 is not a valid block (%2).</source>
        <translation>O cartão está danificado: %1 não é um bloco válido (%2).</translation>
    </message>
    <message>
        <source>This user may not open the card (permission denied). </source>
        <translation>Este usuário não pode abrir o cartão (permissão negada). </translation>
    </message>
    <message>
        <source>The card is read-only for this user, so nothing can be written to it.</source>
        <translation>O cartão é somente leitura para este usuário, então nada pode ser gravado nele.</translation>
    </message>
    <message>
        <source>The card is not there (it was disconnected, or no such image or device exists).</source>
        <translation>O cartão não está lá (foi desconectado, ou essa imagem ou dispositivo não existe).</translation>
    </message>
    <message>
        <source>The card could not be read or written: %1.</source>
        <translation>Não foi possível ler ou gravar o cartão: %1.</translation>
    </message>
    <message>
        <source>The card refused the write: %1.</source>
        <translation>O cartão recusou a gravação: %1.</translation>
    </message>
    <message>
        <source>The audio does not fit its place on the card: %1.</source>
        <translation>O áudio não cabe no seu lugar no cartão: %1.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>Install the udev rule that comes with Vorendal (README, &quot;Installing&quot;) and reconnect the looper, or run as a user who may open that device.</source>
        <translation>Instale a regra udev que vem com o Vorendal (README, &quot;Installing&quot;) e reconecte o looper, ou execute como um usuário que possa abrir esse dispositivo.</translation>
    </message>
</context>
<context>
    <name>CardLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>um programa</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
</context>
<context>
    <name>CardRules</name>
    <message>
        <source>there is no preset %1: %2 has presets 1 to %3</source>
        <translation>não existe o preset %1: %2 tem os presets 1 a %3</translation>
    </message>
</context>
<context>
    <name>CardWrite</name>
    <message>
        <source>the looper&apos;s settings on the card were changed by another program or by the looper since they were read here; nothing was written</source>
        <translation>as configurações do looper no cartão foram alteradas por outro programa ou pelo looper desde que foram lidas aqui; nada foi gravado</translation>
    </message>
    <message>
        <source>preset %1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>o preset %1 foi alterado no cartão por outro programa ou pelo looper desde que foi lido aqui; nada foi gravado</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset alterado em outro lugar</translation>
    </message>
    <message>
        <source>the audio holds more than the %1 bytes it declared</source>
        <translation>o áudio contém mais que os %1 bytes declarados</translation>
    </message>
    <message>
        <source>the card cannot be read: %1; nothing was written</source>
        <translation>o cartão não pode ser lido: %1; nada foi gravado</translation>
    </message>
    <message>
        <source>the card is not open for writing; nothing was written</source>
        <translation>o cartão não está aberto para gravação; nada foi gravado</translation>
    </message>
    <message>
        <source>cannot read the header of preset %1: %2; nothing was written</source>
        <translation>não é possível ler o cabeçalho do preset %1: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>the header of preset %1 on the card is damaged: %2; nothing was written</source>
        <translation>o cabeçalho do preset %1 no cartão está danificado: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>cannot read the superblock: %1; nothing was written</source>
        <translation>não é possível ler o superbloco: %1; nada foi gravado</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>cannot read the header of %1: %2; nothing was written</source>
        <translation>não é possível ler o cabeçalho de %1: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>loop %1 of %2 needs %3 sectors; its layer holds %4; nothing was written</source>
        <translation>o loop %1 de %2 precisa de %3 setores; sua camada comporta %4; nada foi gravado</translation>
    </message>
    <message>
        <source>the new header of %1 cannot be written: %2; nothing was written</source>
        <translation>o novo cabeçalho de %1 não pode ser gravado: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>the audio gave %1 bytes, not the %2 of its %3 sectors</source>
        <translation>o áudio deu %1 bytes, não os %2 dos seus %3 setores</translation>
    </message>
    <message>
        <source>the audio read for loop %1 is not what was set aside</source>
        <translation>o áudio lido para o loop %1 não é o que foi guardado</translation>
    </message>
    <message>
        <source>the audio read back from loop %1 of preset %2 differs from what was written</source>
        <translation>o áudio lido de volta do loop %1 do preset %2 difere do que foi gravado</translation>
    </message>
</context>
<context>
    <name>HistoryActions</name>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>as configurações do looper</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>o preset %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Changed Since</source>
        <translation>Alterado desde então</translation>
    </message>
    <message>
        <source>the card&apos;s history holds no change %1</source>
        <translation>o histórico do cartão não contém a alteração %1</translation>
    </message>
    <message>
        <source>change %1 (&quot;%2&quot;) did not touch preset %3; nothing was written</source>
        <translation>a alteração %1 (&quot;%2&quot;) não afetou o preset %3; nada foi gravado</translation>
    </message>
    <message>
        <source>its audio is missing</source>
        <translation>o áudio está faltando</translation>
    </message>
    <message>
        <source>the card&apos;s history is damaged: what change %1 (&quot;%2&quot;) replaced cannot be read (%3); nothing was written</source>
        <translation>o histórico do cartão está danificado: o que a alteração %1 (&quot;%2&quot;) substituiu não pode ser lido (%3); nada foi gravado</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot; (the looper or another computer wrote to it); nothing was written. To put it back anyway, over what is there now: &apos;--force&apos; (or Restore Anyway in the window), which keeps what it replaces in the history too</source>
        <translation>%1 mudou no cartão desde &quot;%2&quot; (o looper ou outro computador gravou nele); nada foi gravado. Para voltá-lo mesmo assim, por cima do que está lá agora: &apos;--force&apos; (ou Restaurar mesmo assim na janela), que também guarda no histórico o que substitui</translation>
    </message>
    <message>
        <source>Putting back preset %1...</source>
        <translation>Restaurando o preset %1...</translation>
    </message>
    <message>
        <source>Verifying preset %1...</source>
        <translation>Verificando o preset %1...</translation>
    </message>
    <message>
        <source>there is nothing to undo on this card</source>
        <translation>não há nada para desfazer neste cartão</translation>
    </message>
    <message>
        <source>there is nothing to redo on this card</source>
        <translation>não há nada para refazer neste cartão</translation>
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
    <name>HistoryRecorder</name>
    <message>
        <source>the card&apos;s history cannot be used: %1</source>
        <translation>o histórico do cartão não pode ser usado: %1</translation>
    </message>
    <message>
        <source>nothing was written: the card&apos;s history cannot be used (%1). Switch the history off to change the card without it</source>
        <translation>nada foi gravado: o histórico do cartão não pode ser usado (%1). Desligue o histórico para alterar o cartão sem ele</translation>
    </message>
    <message>
        <source>nothing was written: what the change would replace cannot be kept in the card&apos;s history (%1). Make room on this computer&apos;s disk, or switch the history off</source>
        <translation>nada foi gravado: o que a alteração substituiria não pode ser guardado no histórico do cartão (%1). Libere espaço no disco deste computador ou desligue o histórico</translation>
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
    <message>
        <source>Halvorn logo</source>
        <translation>Logotipo da Halvorn</translation>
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
    <message>
        <source>Stages of %1</source>
        <translation>Etapas de %1</translation>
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
        <translation>vazio</translation>
    </message>
</context>
<context>
    <name>LooperConnection</name>
    <message>
        <source>Load Audio Error</source>
        <translation>Erro ao carregar o áudio</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>Erro ao carregar o áudio</translation>
    </message>
    <message>
        <source>File Too Long</source>
        <translation>Arquivo longo demais</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>Erro ao salvar o áudio</translation>
    </message>
    <message>
        <source>SoX gave no reason.</source>
        <translation>O SoX não deu nenhum motivo.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 1 with the selected Multiplier.  Please decrease the multiplier selection.</source>
        <translation>Este arquivo é longo demais para o loop 1 com o multiplicador escolhido.  Diminua o multiplicador.</translation>
    </message>
    <message>
        <source>This file is too long for Loop 2 with the selected multiplier.  Please increase the multiplier selection.</source>
        <translation>Este arquivo é longo demais para o loop 2 com o multiplicador escolhido.  Aumente o multiplicador.</translation>
    </message>
    <message>
        <source>This file is too long to load onto the looper.</source>
        <translation>Este arquivo é longo demais para ser carregado no looper.</translation>
    </message>
    <message>
        <source>%1 frames (%2)</source>
        <translation>%1 frames (%2)</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; no loop of preset %2 holds more than %3.</source>
        <translation>O arquivo tem %1 a 44,1 kHz; nenhum loop do preset %2 comporta mais que %3.</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; loop %2 of preset %3 holds %4 with multiplier %5.</source>
        <translation>O arquivo tem %1 a 44,1 kHz; o loop %2 do preset %3 comporta %4 com o multiplicador %5.</translation>
    </message>
    <message>
        <source>The audio read back from the looper differs from what was written to loop %1.</source>
        <translation>O áudio lido de volta do looper difere do que foi gravado no loop %1.</translation>
    </message>
    <message>
        <source>Writing the audio to the looper failed:

%1</source>
        <translation>Falha ao gravar o áudio no looper:

%1</translation>
    </message>
    <message>
        <source>

Loop %1 of preset %2 &quot;%3&quot; is empty now: part of its earlier audio had already been overwritten. Load the loop again.</source>
        <translation>

O loop %1 do preset %2 &quot;%3&quot; está vazio agora: parte do áudio anterior já tinha sido sobrescrita. Carregue o loop novamente.</translation>
    </message>
    <message>
        <source>

Preset %1 &quot;%2&quot; is as it was before.</source>
        <translation>

O preset %1 &quot;%2&quot; está como antes.</translation>
    </message>
    <message>
        <source>

Writing the previous settings of preset %1 &quot;%2&quot; back failed as well: %3
Loop %4 of that preset may not hold what its settings say. Check the connection to the looper and load the loop again.</source>
        <translation>

Regravar as configurações anteriores do preset %1 &quot;%2&quot; também falhou: %3
O loop %4 desse preset pode não conter o que suas configurações dizem. Verifique a conexão com o looper e carregue o loop novamente.</translation>
    </message>
    <message>
        <source>Looper Card In Use</source>
        <translation>Cartão do looper em uso</translation>
    </message>
    <message>
        <source>The looper card %1 is open in another program (%2). Close it there and start again.  Looper App Will Now Close.</source>
        <translation>O cartão do looper %1 está aberto em outro programa (%2). Feche-o lá e comece de novo.  O app Looper será fechado agora.</translation>
    </message>
    <message>
        <source>Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Conecte o looper Vorendal via USB e reinicie.  O app Looper será fechado agora.</translation>
    </message>
    <message>
        <source>

A looper was seen at %1 but could not be opened: permission denied. %2</source>
        <translation>

Um looper foi visto em %1, mas não pôde ser aberto: permissão negada. %2</translation>
    </message>
    <message>
        <source>No Loopers Found</source>
        <translation>Nenhum looper encontrado</translation>
    </message>
    <message>
        <source>Too Many Loopers Found</source>
        <translation>Loopers demais encontrados</translation>
    </message>
    <message>
        <source>Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Conecte apenas UM ÚNICO looper VORENDAL via USB e reinicie.  O app Looper será fechado agora.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a looper card: %2</source>
        <translation>%1 não pode ser usado como cartão de looper: %2</translation>
    </message>
    <message>
        <source>There is no loop %1 of preset %2 to load into.</source>
        <translation>Não existe o loop %1 do preset %2 para carregar.</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>O SoX, o conversor de áudio de que o carregamento precisa, não foi encontrado. Instale o SoX (no Debian e no Ubuntu os pacotes sox e libsox-fmt-all, no macOS pelo Homebrew) e tente de novo.</translation>
    </message>
    <message>
        <source>The file could not be read as audio:
%1

%2</source>
        <translation>Não foi possível ler o arquivo como áudio:
%1

%2</translation>
    </message>
    <message>
        <source>The loading volume cannot be used: %1</source>
        <translation>O volume de carga não pode ser usado: %1</translation>
    </message>
    <message>
        <source>This audio has more than two channels and cannot be loaded onto the Vorendal.</source>
        <translation>Este áudio tem mais de dois canais e não pode ser carregado no Vorendal.</translation>
    </message>
    <message>
        <source>Creating Temporary File...</source>
        <translation>Criando arquivo temporário...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: loop %2</translation>
    </message>
    <message>
        <source>SoX could not convert %1:

%2</source>
        <translation>O SoX não conseguiu converter %1:

%2</translation>
    </message>
    <message>
        <source>The converted audio could not be read:

%1</source>
        <translation>Não foi possível ler o áudio convertido:

%1</translation>
    </message>
    <message>
        <source>The converted audio is not 44.1 kHz stereo (%1 Hz, %2 channels); nothing was written to the looper.</source>
        <translation>O áudio convertido não é estéreo em 44,1 kHz (%1 Hz, %2 canais); nada foi gravado no looper.</translation>
    </message>
    <message>
        <source>Calculating Max Value...</source>
        <translation>Calculando o valor de pico...</translation>
    </message>
    <message>
        <source>Loading Audio Onto Looper...</source>
        <translation>Carregando áudio no looper...</translation>
    </message>
    <message>
        <source>Writing to the card...</source>
        <translation>Gravando no cartão...</translation>
    </message>
    <message>
        <source>Verifying Audio On Looper...</source>
        <translation>Verificando o áudio no looper...</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here; loop %3 was not loaded. The preset now shows what the card holds.</source>
        <translation>O preset %1 &quot;%2&quot; foi alterado no cartão por outro programa ou pelo looper desde que foi lido aqui; o loop %3 não foi carregado. O preset agora mostra o que o cartão contém.</translation>
    </message>
    <message>
        <source>The file %1 could not be created:

%2</source>
        <translation>Não foi possível criar o arquivo %1:

%2</translation>
    </message>
    <message>
        <source>Saving Audio From Looper...</source>
        <translation>Salvando áudio do looper...</translation>
    </message>
    <message>
        <source>Saving loop %1 of %2 failed; no file was left behind.

%3</source>
        <translation>Falha ao salvar o loop %1 de %2; nenhum arquivo ficou para trás.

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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>The looper&apos;s settings were changed on the card by another program or by the looper since they were read here. Your change was not written.</source>
        <translation>As configurações do looper foram alteradas no cartão por outro programa ou pelo looper desde que foram lidas aqui. Sua alteração não foi gravada.</translation>
    </message>
    <message>
        <source>writing the looper&apos;s settings failed: %1</source>
        <translation>falha ao gravar as configurações do looper: %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>Problema ao salvar as configurações</translation>
    </message>
    <message>
        <source>Close the Application and then Reconnect Looper via USB</source>
        <translation>Feche o aplicativo e reconecte o looper via USB</translation>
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
    <name>MeasuresAdvice</name>
    <message>
        <source>1 bar</source>
        <translation>1 compasso</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 compassos</translation>
    </message>
    <message>
        <source>%1: no steady beat was found, so no measures are suggested.</source>
        <translation>%1: nenhum pulso regular foi encontrado, então nenhum número de compassos é sugerido.</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>%1: %2, %3 of %4. Set measures to %5?</source>
        <translation>%1: %2, %3 de %4. Definir os compassos como %5?</translation>
    </message>
    <message>
        <source>%1: %2 gives %3 bars of %4, not a whole number, so no measures are suggested.</source>
        <translation>%1: %2 dá %3 compassos de %4, não um número inteiro, então nenhum número de compassos é sugerido.</translation>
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
        <source>Stop loop %1</source>
        <translation>Parar o loop %1</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>Tocar o loop %1 do cartão</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>writing the header of preset %1 failed: %2</source>
        <translation>falha ao gravar o cabeçalho do preset %1: %2</translation>
    </message>
    <message>
        <source>No Looper</source>
        <translation>Nenhum looper</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>Preset alterado em outro lugar</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here. Your change was not written; the preset now shows what the card holds.</source>
        <translation>O preset %1 &quot;%2&quot; foi alterado no cartão por outro programa ou pelo looper desde que foi lido aqui. Sua alteração não foi gravada; o preset agora mostra o que o cartão contém.</translation>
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
        <translation>&amp;Tocar/parar loop</translation>
    </message>
    <message>
        <source>&amp;Load Loop Audio...</source>
        <translation>&amp;Carregar áudio do loop...</translation>
    </message>
    <message>
        <source>&amp;Save Loop Audio...</source>
        <translation>&amp;Salvar áudio do loop...</translation>
    </message>
    <message>
        <source>&amp;Rename Preset</source>
        <translation>&amp;Renomear preset</translation>
    </message>
    <message>
        <source>&amp;Erase Audio...</source>
        <translation>&amp;Apagar áudio...</translation>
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
        <translation>Recor&amp;tar preset</translation>
    </message>
    <message>
        <source>&amp;Copy Preset</source>
        <translation>&amp;Copiar preset</translation>
    </message>
    <message>
        <source>&amp;Paste Preset</source>
        <translation>Co&amp;lar preset</translation>
    </message>
    <message>
        <source>S&amp;wap With Cut or Copied Preset</source>
        <translation>Tr&amp;ocar com o preset recortado ou copiado</translation>
    </message>
    <message>
        <source>Preset %1 cut: paste it onto another preset with %2</source>
        <translation>Preset %1 recortado: cole-o em outro preset com %2</translation>
    </message>
    <message>
        <source>Preset %1 copied: paste it onto another preset with %2</source>
        <translation>Preset %1 copiado: cole-o em outro preset com %2</translation>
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
    <name>PresetFile</name>
    <message>
        <source>Vorendal preset (*.vpreset)</source>
        <translation>Preset do Vorendal (*.vpreset)</translation>
    </message>
    <message>
        <source>the header field %1 is missing</source>
        <translation>o campo de cabeçalho %1 está faltando</translation>
    </message>
    <message>
        <source>the header field %1 must be an object</source>
        <translation>o campo de cabeçalho %1 deve ser um objeto</translation>
    </message>
    <message>
        <source>the header field %1 must be %2 bytes in hexadecimal</source>
        <translation>o campo de cabeçalho %1 deve ter %2 bytes em hexadecimal</translation>
    </message>
    <message>
        <source>the header field %1 must be a whole number from %2 to %3</source>
        <translation>o campo de cabeçalho %1 deve ser um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>%1: cannot read %2: %3</source>
        <translation>%1: não é possível ler %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3</source>
        <translation>%1: %2 não pode ser lido: %3</translation>
    </message>
    <message>
        <source>%1: %2 holds more than the %3 bytes preset.json gives</source>
        <translation>%1: %2 contém mais que os %3 bytes que o preset.json indica</translation>
    </message>
    <message>
        <source>%1: %2 holds %3 bytes, not the %4 that preset.json gives</source>
        <translation>%1: %2 contém %3 bytes, não os %4 que o preset.json indica</translation>
    </message>
    <message>
        <source>%1: %2 does not match its SHA-256 in preset.json; the file is damaged</source>
        <translation>%1: %2 não confere com seu SHA-256 no preset.json; o arquivo está danificado</translation>
    </message>
    <message>
        <source>%1 is not a preset file Vorendal can read: %2</source>
        <translation>%1 não é um arquivo de preset que o Vorendal consiga ler: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: esse arquivo não existe</translation>
    </message>
    <message>
        <source>it holds a member &quot;%1&quot; that no preset file has</source>
        <translation>contém um membro &quot;%1&quot; que nenhum arquivo de preset tem</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice</source>
        <translation>contém &quot;%1&quot; duas vezes</translation>
    </message>
    <message>
        <source>preset.json is missing</source>
        <translation>o preset.json está faltando</translation>
    </message>
    <message>
        <source>preset.json is missing or too large</source>
        <translation>o preset.json está faltando ou é grande demais</translation>
    </message>
    <message>
        <source>preset.json cannot be read: %1</source>
        <translation>o preset.json não pode ser lido: %1</translation>
    </message>
    <message>
        <source>preset.json cannot be read whole</source>
        <translation>o preset.json não pode ser lido inteiro</translation>
    </message>
    <message>
        <source>preset.json is not a JSON object: %1</source>
        <translation>o preset.json não é um objeto JSON: %1</translation>
    </message>
    <message>
        <source>preset.json does not name the Vorendal preset format</source>
        <translation>o preset.json não indica o formato de preset do Vorendal</translation>
    </message>
    <message>
        <source>its format version is %1; this Vorendal reads version %2</source>
        <translation>a versão do formato é %1; este Vorendal lê a versão %2</translation>
    </message>
    <message>
        <source>its multiplier %1 is not one of 1, 2, 3, 4 and 6</source>
        <translation>o multiplicador %1 não é nenhum de 1, 2, 3, 4 e 6</translation>
    </message>
    <message>
        <source>its header cannot be written: %1</source>
        <translation>o cabeçalho não pode ser gravado: %1</translation>
    </message>
    <message>
        <source>preset.json must describe loop 1 and loop 2</source>
        <translation>o preset.json deve descrever o loop 1 e o loop 2</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; in %2</source>
        <translation>o preset &quot;%1&quot; em %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>loop %1</source>
        <translation>loop %1</translation>
    </message>
    <message>
        <source>%1 names base position %2; there are 3</source>
        <translation>%1 indica a posição base %2; existem 3</translation>
    </message>
    <message>
        <source>%1 is %2 in the header but not in the description</source>
        <translation>%1 está %2 no cabeçalho, mas não na descrição</translation>
    </message>
    <message>
        <source>it holds %1, but %2 holds no audio</source>
        <translation>contém %1, mas %2 não tem áudio</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 está faltando</translation>
    </message>
    <message>
        <source>%1 must hold %2 bytes for its Length %3</source>
        <translation>%1 deve conter %2 bytes para sua Length %3</translation>
    </message>
    <message>
        <source>%1 has no SHA-256</source>
        <translation>%1 não tem SHA-256</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Gravando %1...</translation>
    </message>
</context>
<context>
    <name>PresetTransfer</name>
    <message>
        <source>preset 0 is the Blank Canvas, which is neither copied nor written over; %1 has presets 1 to %2</source>
        <translation>o preset 0 é o Blank Canvas, que não é copiado nem sobrescrito; %1 tem os presets 1 a %2</translation>
    </message>
    <message>
        <source>loop %1 (%2)</source>
        <translation>loop %1 (%2)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; of %3</source>
        <translation>o preset %1 &quot;%2&quot; de %3</translation>
    </message>
    <message>
        <source>the header of %1 is damaged (its checksum does not match); nothing was written</source>
        <translation>o cabeçalho de %1 está danificado (sua soma de verificação não confere); nada foi gravado</translation>
    </message>
    <message>
        <source>loop %1 of %2 claims more audio than its layer holds; the card may be damaged, and nothing was written</source>
        <translation>o loop %1 de %2 declara mais áudio do que sua camada comporta; o cartão pode estar danificado, e nada foi gravado</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>loop %1 %2</source>
        <translation>loop %1 %2</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; (%3)</source>
        <translation>o preset %1 &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>sem áudio</translation>
    </message>
    <message>
        <source>Writing loop %1 of preset %2...</source>
        <translation>Gravando o loop %1 do preset %2...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Verificando o loop %1 do preset %2...</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written</source>
        <translation>não é possível ler %1: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>loop %1 of %2</source>
        <translation>loop %1 de %2</translation>
    </message>
    <message>
        <source>the header of %1</source>
        <translation>o cabeçalho de %1</translation>
    </message>
    <message>
        <source>%1 reads back from the card other than it was written</source>
        <translation>%1 é lido de volta do cartão diferente de como foi gravado</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nada foi gravado</translation>
    </message>
    <message>
        <source>%1; putting the header of %2 back failed too (%3): check the preset before using it</source>
        <translation>%1; voltar o cabeçalho de %2 também falhou (%3): verifique o preset antes de usá-lo</translation>
    </message>
    <message>
        <source>%1; %2 now holds the new settings but no audio</source>
        <translation>%1; %2 agora tem as novas configurações, mas nenhum áudio</translation>
    </message>
    <message>
        <source>%1; %2 is as it was</source>
        <translation>%1; %2 está como estava</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>%1 foi alterado no cartão por outro programa ou pelo looper desde que foi lido aqui; nada foi gravado</translation>
    </message>
    <message>
        <source>preset %1 of %2</source>
        <translation>o preset %1 de %2</translation>
    </message>
    <message>
        <source>preset %1 cannot be moved onto itself</source>
        <translation>o preset %1 não pode ser movido sobre si mesmo</translation>
    </message>
    <message>
        <source>preset %1 cannot be swapped with itself</source>
        <translation>o preset %1 não pode ser trocado consigo mesmo</translation>
    </message>
    <message>
        <source>preset %1 cannot be copied onto itself</source>
        <translation>o preset %1 não pode ser copiado sobre si mesmo</translation>
    </message>
    <message>
        <source>preset %1 was copied onto preset %2 of %3, but erasing preset %1 failed: %4</source>
        <translation>o preset %1 foi copiado para o preset %2 de %3, mas apagar o preset %1 falhou: %4</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in this computer&apos;s history of the card: &apos;vorendal-card undo %3&apos; (or Edit &gt; Undo in the window) puts both presets back as they were</source>
        <translation>%1. A troca parou no meio; o preset %2 como estava está guardado no histórico do cartão neste computador: &apos;vorendal-card undo %3&apos; (ou Editar &gt; Desfazer na janela) volta os dois presets ao que eram</translation>
    </message>
    <message>
        <source>no temporary folder can be made (%1); nothing was written</source>
        <translation>não é possível criar uma pasta temporária (%1); nada foi gravado</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Guardando o preset %1 à parte...</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way, and preset %2 as it was could not be kept outside the temporary folder</source>
        <translation>%1. A troca parou no meio, e o preset %2 como estava não pôde ser guardado fora da pasta temporária</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in %3: put it on preset %4 with &apos;vorendal-card import %5 %4 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1. A troca parou no meio; o preset %2 como estava está guardado em %3: coloque-o no preset %4 com &apos;vorendal-card import %5 %4 %3&apos; (ou Importar preset... na janela)</translation>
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
    <name>PreviewSource</name>
    <message>
        <source>the card returned too few bytes</source>
        <translation>o cartão retornou bytes de menos</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>falha desconhecida</translation>
    </message>
    <message>
        <source>The loop could not be read from the card: %1</source>
        <translation>Não foi possível ler o loop do cartão: %1</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>No program to run.</source>
        <translation>Nenhum programa para executar.</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 was stopped: cancelled.</source>
        <translation>%1 foi parado: cancelado.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped.</source>
        <translation>%1 não terminou em %2 s e foi parado.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 travou.</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 travou: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminou com o status %2.</translation>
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
