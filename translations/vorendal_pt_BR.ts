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
    <name>ArrangingCommands</name>
    <message>
        <source>Copying preset %1...</source>
        <translation>Copiando o preset %1...</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 onto preset %3 of %4</source>
        <translation>Preset %1 %2 copiado para o preset %3 de %4</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 of %3 onto preset %4 of %5</source>
        <translation>Preset %1 %2 de %3 copiado para o preset %4 de %5</translation>
    </message>
    <message>
        <source>Moving preset %1...</source>
        <translation>Movendo o preset %1...</translation>
    </message>
    <message>
        <source>Moved preset %1 %2 onto preset %3 of %4; the audio of preset %1 is erased</source>
        <translation>Preset %1 %2 movido para o preset %3 de %4; o áudio do preset %1 foi apagado</translation>
    </message>
    <message>
        <source>Swapping presets %1 and %2...</source>
        <translation>Trocando os presets %1 e %2...</translation>
    </message>
    <message>
        <source>Swapped preset %1 %2 and preset %3 %4 of %5</source>
        <translation>Trocados o preset %1 %2 e o preset %3 %4 de %5</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importando %1...</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2 %3 of %4</source>
        <translation>%1 importado no preset %2 %3 de %4</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Backed up %1 presets and %2 loop of %3 into %4</source>
        <translation>Backup de %1 presets e %2 loop de %3 feito em %4</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops of %3 into %4</source>
        <translation>Backup de %1 presets e %2 loops de %3 feito em %4</translation>
    </message>
    <message>
        <source>%1 already matches the backup in %2; nothing to change</source>
        <translation>%1 já corresponde ao backup em %2; nada a mudar</translation>
    </message>
    <message>
        <source>Restoring %1 onto %2 changes:</source>
        <translation>Restaurar %1 em %2 muda:</translation>
    </message>
    <message>
        <source>Restore %1 onto %2?</source>
        <translation>Restaurar %1 em %2?</translation>
    </message>
    <message>
        <source>restore cancelled; nothing was written</source>
        <translation>restauração cancelada; nada foi gravado</translation>
    </message>
    <message>
        <source>Restored %1 preset from %2 onto %3</source>
        <translation>%1 preset restaurado de %2 em %3</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2 onto %3</source>
        <translation>%1 presets restaurados de %2 em %3</translation>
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
    <name>CardArguments</name>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation>%1 precisa de um valor (%2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 foi dado duas vezes</translation>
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
        <translation>%1 deve ser um número inteiro, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not %4</source>
        <translation>%1 deve ser de %2 a %3, não %4</translation>
    </message>
    <message>
        <source>LOOP must be 1 or 2, not &quot;%1&quot;</source>
        <translation>LOOP deve ser 1 ou 2, não &quot;%1&quot;</translation>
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
    <name>CardCheck</name>
    <message>
        <source>preset 0 (the Blank Canvas)</source>
        <translation>preset 0 (o Blank Canvas)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>preset %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>cartão: %1</translation>
    </message>
    <message>
        <source>%1: fine</source>
        <translation>%1: em ordem</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the superblock does not carry the looper&apos;s mark</source>
        <translation>o superbloco não traz a marca do looper</translation>
    </message>
    <message>
        <source>the superblock names format version %1; this program knows version %2</source>
        <translation>o superbloco indica a versão de formato %1; este programa conhece a versão %2</translation>
    </message>
    <message>
        <source>the superblock (the looper&apos;s settings) is damaged: its checksum does not match</source>
        <translation>o superbloco (as configurações do looper) está danificado: sua soma de verificação não confere</translation>
    </message>
    <message>
        <source>the superblock cannot be read: %1</source>
        <translation>o superbloco não pode ser lido: %1</translation>
    </message>
    <message>
        <source>the table of preset slots is damaged: its checksum does not match</source>
        <translation>a tabela de slots de presets está danificada: sua soma de verificação não confere</translation>
    </message>
    <message>
        <source>the table of preset slots cannot be read: %1</source>
        <translation>a tabela de slots de presets não pode ser lida: %1</translation>
    </message>
    <message>
        <source>the card&apos;s size cannot be read: %1</source>
        <translation>o tamanho do cartão não pode ser lido: %1</translation>
    </message>
    <message>
        <source>its slot runs past the end of the card</source>
        <translation>seu slot passa do fim do cartão</translation>
    </message>
    <message>
        <source>its slot overlaps another slot</source>
        <translation>seu slot se sobrepõe a outro slot</translation>
    </message>
    <message>
        <source>its header is damaged: its checksum does not match</source>
        <translation>seu cabeçalho está danificado: sua soma de verificação não confere</translation>
    </message>
    <message>
        <source>its header cannot be read: %1</source>
        <translation>seu cabeçalho não pode ser lido: %1</translation>
    </message>
    <message>
        <source>its header says it lies at sector %1, not at %2 where its slot is</source>
        <translation>seu cabeçalho diz que ele fica no setor %1, não no %2, onde está seu slot</translation>
    </message>
    <message>
        <source>its header gives its slot %1 MB; the table of slots gives it %2 MB</source>
        <translation>seu cabeçalho dá ao seu slot %1 MB; a tabela de slots lhe dá %2 MB</translation>
    </message>
    <message>
        <source>loop %1 names layer %2 of its 3</source>
        <translation>o loop %1 indica a camada %2 de suas 3</translation>
    </message>
    <message>
        <source>loop %1 is recorded, but its slot has no room for its layers</source>
        <translation>o loop %1 está gravado, mas seu slot não tem espaço para suas camadas</translation>
    </message>
    <message>
        <source>loop %1 runs past its layer: it claims %2 of audio, and its layer holds %3</source>
        <translation>o loop %1 passa da sua camada: ele indica %2 de áudio, e sua camada comporta %3</translation>
    </message>
    <message>
        <source>the layers of loop %1 lie past the end of its slot</source>
        <translation>as camadas do loop %1 ficam além do fim do seu slot</translation>
    </message>
    <message>
        <source>loop %1 lies past the end of the card</source>
        <translation>o loop %1 fica além do fim do cartão</translation>
    </message>
    <message>
        <source>loops 1 and 2 lie over each other</source>
        <translation>os loops 1 e 2 se sobrepõem</translation>
    </message>
    <message>
        <source>Reading every loop...</source>
        <translation>Lendo todos os loops...</translation>
    </message>
    <message>
        <source>the check was stopped before every loop was read</source>
        <translation>a verificação foi interrompida antes de todos os loops serem lidos</translation>
    </message>
    <message>
        <source>loop %1 cannot be read: %2</source>
        <translation>o loop %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>the last change made from this computer, &quot;%1&quot;, was cut off part-way; &apos;vorendal-card undo %2&apos; puts its presets back as they were before it</source>
        <translation>a última alteração feita a partir deste computador, &quot;%1&quot;, foi interrompida no meio; &apos;vorendal-card undo %2&apos; volta seus presets ao que eram antes dela</translation>
    </message>
    <message>
        <source>this computer&apos;s history holds it as it was before change %1 (&quot;%2&quot;): &apos;vorendal-card history %3 --restore %1 %4&apos; puts that back</source>
        <translation>o histórico deste computador o guarda como era antes da alteração %1 (&quot;%2&quot;): &apos;vorendal-card history %3 --restore %1 %4&apos; o devolve a esse estado</translation>
    </message>
    <message>
        <source>this computer&apos;s history of the card cannot be read: %1</source>
        <translation>o histórico do cartão neste computador não pode ser lido: %1</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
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
    <message>
        <source>&amp;Check Card...</source>
        <translation>&amp;Verificar cartão...</translation>
    </message>
</context>
<context>
    <name>CardDispatch</name>
    <message>
        <source>done; check: the card is fine</source>
        <translation>concluído; check: o cartão está em ordem</translation>
    </message>
    <message>
        <source>refused or failed, with one line on standard error (a setlist&apos;s problems one line
each); check: the card has problems; list: a looper could not be opened</source>
        <translation>recusado ou falhou, com uma linha na saída de erro (os problemas de uma setlist uma linha
cada); check: o cartão tem problemas; list: um looper não pôde ser aberto</translation>
    </message>
    <message>
        <source>wrong usage</source>
        <translation>uso incorreto</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C, at a point where the card is whole</source>
        <translation>parado por Ctrl+C, num ponto em que o cartão está íntegro</translation>
    </message>
    <message>
        <source>stopped by signal N (143 for SIGTERM), likewise</source>
        <translation>parado pelo sinal N (143 para SIGTERM), da mesma forma</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>falta o COMANDO</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &apos;vorendal-card --help&apos; lists them</source>
        <translation>comando desconhecido &quot;%1&quot;; &apos;vorendal-card --help&apos; os lista</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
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
    <name>CardFormat</name>
    <message>
        <source>%1 already exists; format makes a new image only</source>
        <translation>%1 já existe; format só cria uma imagem nova</translation>
    </message>
    <message>
        <source>Formatting the card image...</source>
        <translation>Formatando a imagem do cartão...</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot make %1 %2 large: %3</source>
        <translation>não é possível deixar %1 com %2: %3</translation>
    </message>
    <message>
        <source>the new image %1 does not read back as a looper card</source>
        <translation>a nova imagem %1 não é lida de volta como um cartão de looper</translation>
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
    <name>CardSession</name>
    <message>
        <source>cannot open %1: permission denied. %2</source>
        <translation>não é possível abrir %1: permissão negada. %2</translation>
    </message>
    <message>
        <source>%1. --no-history writes without it</source>
        <translation>%1. --no-history grava sem ele</translation>
    </message>
    <message>
        <source>there is no device %1; for the image file in this folder write ./%1</source>
        <translation>não existe o dispositivo %1; para o arquivo de imagem nesta pasta escreva ./%1</translation>
    </message>
    <message>
        <source>%1: no such card image or device</source>
        <translation>%1: essa imagem de cartão ou dispositivo não existe</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (%2); nothing was written. Close it there and try again</source>
        <translation>%1 está aberto em outro programa (%2); nada foi gravado. Feche-o lá e tente de novo</translation>
    </message>
    <message>
        <source>%1: the header of preset %2 is damaged (its checksum does not match); nothing was written</source>
        <translation>%1: o cabeçalho do preset %2 está danificado (sua soma de verificação não confere); nada foi gravado</translation>
    </message>
    <message>
        <source>%1 is not a Vorendal looper card: %2</source>
        <translation>%1 não é um cartão de looper Vorendal: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 não lista nenhum preset</translation>
    </message>
    <message>
        <source>the history of %1 cannot be opened (%2); nothing was written. --no-history writes without it</source>
        <translation>o histórico de %1 não pode ser aberto (%2); nada foi gravado. --no-history grava sem ele</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1 is read-only for this user; nothing was written</source>
        <translation>%1 é somente leitura para este usuário; nada foi gravado</translation>
    </message>
    <message>
        <source>change %1 &quot;%2&quot; was cut off part-way; &apos;vorendal-card history %3 --restore %1&apos; puts its presets back as they were before it</source>
        <translation>a alteração %1 &quot;%2&quot; foi interrompida no meio; &apos;vorendal-card history %3 --restore %1&apos; volta seus presets ao que eram antes dela</translation>
    </message>
    <message>
        <source>preset 0 is the Blank Canvas, which holds no loops of its own; %1 has presets 1 to %2</source>
        <translation>o preset 0 é o Blank Canvas, que não tem loops próprios; %1 tem os presets 1 a %2</translation>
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
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>CARD is a card image path (anything with a &quot;/&quot;, such as ./card.img) or a device name as
&apos;vorendal-card list&apos; shows it (such as sdb).</source>
        <translation>CARD é o caminho de uma imagem de cartão (qualquer coisa com uma &quot;/&quot;, como ./card.img) ou um nome
de dispositivo como &apos;vorendal-card list&apos; o mostra (como sdb).</translation>
    </message>
    <message>
        <source>The card&apos;s history on this computer keeps what the change replaces, before the first write, so
that &apos;vorendal-card undo&apos; takes it back byte for byte. When the history cannot be kept (its folder
not writable, the disk full, the history damaged) the change is refused and nothing is written.
--no-history writes without it and records nothing. --history-limit SIZE keeps the history within
SIZE bytes (K, M, G or T as for format; default 4G, or a tenth of the free space where it is kept
if less), forgetting the oldest changes first, never the newest.</source>
        <translation>O histórico do cartão neste computador guarda o que a alteração substitui, antes da primeira gravação,
para que &apos;vorendal-card undo&apos; a desfaça byte a byte. Quando o histórico não pode ser mantido (pasta sem
permissão de escrita, disco cheio, histórico danificado), a alteração é recusada e nada é gravado.
--no-history grava sem ele e não registra nada. --history-limit SIZE mantém o histórico abaixo de SIZE
bytes (K, M, G ou T como em format; padrão 4G, ou um décimo do espaço livre onde ele fica, se for
menos), esquecendo primeiro as alterações mais antigas, nunca a mais recente.</translation>
    </message>
    <message>
        <source>Lists the looper disks that discovery finds, one a line: the device name, its size in bytes and
the looper&apos;s name, separated by tabs. A looper that was seen but could not be opened for lack of
permission is named on standard error, with what to do about it, and the status is then 1.
Only reads the disks.</source>
        <translation>Lista os discos de looper que a detecção encontra, um por linha: o nome do dispositivo, seu tamanho em
bytes e o nome do looper, separados por tabulações. Um looper que foi visto mas não pôde ser aberto por
falta de permissão é indicado na saída de erro, com o que fazer a respeito, e o status é então 1.
Só lê os discos.</translation>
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
        <translation>Cria IMAGE, que ainda não deve existir, como um arquivo esparso de SIZE bytes organizado como um
cartão de looper com os presets 1 a N (padrão 10) e o Blank Canvas, um slot cada, todos do mesmo
tamanho.
SIZE é um número de bytes com um sufixo binário opcional K, M, G ou T (512M, 2G).
V é o número da versão de firmware gravado no cartão (padrão 1).

Cada slot deve dar a cada uma de suas camadas de loop pelo menos 1 MB com o multiplicador com que
começa (o preset N começa com N para N = 1 a 6, os demais com 1): um slot precisa de
3 + 3 x (multiplicador + 1) MB, ou seja, 9 MB com um preset e 24 MB a partir de seis presets. Um SIZE
menor é recusado indicando o menor que cabe, assim como um além do que os endereços de setor de 32 bits
do cartão alcançam.</translation>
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
        <translation>Mostra o nome do looper, a versão do firmware, o Error Code e o Mirror Shuffle, e cada preset a partir
do 0 (o Blank Canvas) com seu título, compassos, fórmula de compasso, multiplicador, modo split e os dois
loops (quando gravados: quanto tempo tocam, como minutos:segundos.décimos, por exemplo 1:23.5, e seu
valor de pico).

--json imprime o mesmo como um objeto JSON: looperName, versionNum, errorCode, mirrorShuffle e presets,
uma lista a partir do preset 0 de objetos com number, title, measures, beats, denominator, multiplier
(seu rótulo, como &quot;x1&quot;), split e loops, uma lista de dois com recorded, length (a Length do cabeçalho do
slot: amostras dos dois canais), seconds (quanto tempo toca; 0 quando não gravado) e absMaxVal.</translation>
    </message>
    <message>
        <source>Only reads the card.</source>
        <translation>Só lê o cartão.</translation>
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
        <translation>Carrega FILE, qualquer coisa que o SoX leia, no loop 1 ou 2 do preset PRESET (a partir de 1), como os
botões de carregar da janela fazem: convertido para estéreo 44,1 kHz e, no modo split, no canal próprio
do loop. V é o volume de 0 a 1 (padrão 1); 0 é a posição mais baixa do diálogo de volume (1e-07). Um
arquivo longo demais para o loop com o multiplicador do preset é recusado.

Depois de gravar, o loop é lido de volta do cartão e comparado com o que foi gravado; uma diferença é um
erro e deixa o loop como estava. --no-verify pula a leitura de volta.

--measures auto (só loop 1) encontra o andamento do áudio convertido e define os compassos do preset
como duração do loop x BPM / 60 / tempos por compasso quando isso fica a menos de 3 % de um número
inteiro; senão, avisa e deixa os compassos como estão. --measures N os define como N (0 a 1000000).
Qualquer um dos dois faz parte da mesma alteração que o carregamento.</translation>
    </message>
    <message>
        <source>Needs SoX: the one that comes with Vorendal, or the sox program on the search path.</source>
        <translation>Precisa do SoX: o que vem com o Vorendal, ou o programa sox do caminho de busca.</translation>
    </message>
    <message>
        <source>Saves loop 1 or 2 of preset PRESET as a 2-channel 24-bit 44.1 kHz WAV file, replacing OUT.wav
if it exists. A loop whose peak does not fit 24 bits is scaled down to fit, as the window does.
A loop that holds no audio is refused.</source>
        <translation>Salva o loop 1 ou 2 do preset PRESET como um arquivo WAV de 2 canais, 24 bits e 44,1 kHz, substituindo
OUT.wav se existir. Um loop cujo pico não cabe em 24 bits é reduzido para caber, como a janela faz.
Um loop sem áudio é recusado.</translation>
    </message>
    <message>
        <source>Erases the audio of both loops of preset PRESET, as the window&apos;s erase button does. Asks first
when standard input is a terminal; otherwise --yes is needed.</source>
        <translation>Apaga o áudio dos dois loops do preset PRESET, como o botão de apagar da janela faz. Pergunta antes
quando a entrada padrão é um terminal; senão, --yes é necessário.</translation>
    </message>
    <message>
        <source>Sets what is given of preset PRESET, through the same settings the window changes:
  --title T        the title, at most 16 bytes of UTF-8; &quot;&quot; gives back the default &quot;Preset N&quot;
  --measures N     measures in loop 1, 0 to 1000000
  --beats N        beats per measure of the MIDI time signature, 1 to 12
  --denominator D  its denominator: 2, 4, 8 or 16
All of them are one change.</source>
        <translation>Define o que for dado do preset PRESET, pelas mesmas configurações que a janela altera:
  --title T        o título, no máximo 16 bytes de UTF-8; &quot;&quot; volta ao título padrão &quot;Preset N&quot;
  --measures N     compassos no loop 1, de 0 a 1000000
  --beats N        tempos por compasso da fórmula de compasso MIDI, de 1 a 12
  --denominator D  seu denominador: 2, 4, 8 ou 16
Tudo isso é uma só alteração.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it one WAV file per recorded loop
(preset-NN-loop-L.wav, saved as the save command does) and card.json, which holds everything
&apos;info --json&apos; shows and names each loop&apos;s WAV file in its &quot;file&quot; member.</source>
        <translation>Cria a pasta DIR (a pasta-mãe deve existir) e grava nela um arquivo WAV por loop gravado
(preset-NN-loop-L.wav, salvo como o comando save faz) e card.json, que contém tudo o que
&apos;info --json&apos; mostra e indica o arquivo WAV de cada loop no seu membro &quot;file&quot;.</translation>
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
        <translation>Devolve ao cartão os títulos, compassos, fórmulas de compasso e loops do backup em DIR, para os presets
a partir do 1 (o Blank Canvas e o multiplicador e o modo split de cada preset ficam como o cartão os tem).
Um preset cujo loop está vazio no backup mas gravado no cartão é apagado primeiro. Antes de gravar
qualquer coisa, verifica se cada preset do backup existe no cartão e se cada arquivo WAV está lá, pode
ser lido e cabe no seu loop; se não, recusa e não grava nada. Depois diz o que vai mudar e pergunta
(quando a entrada padrão é um terminal; senão, --yes é necessário).

Um loop cujo pico cabe em 24 bits volta amostra por amostra com seu valor de pico salvo. Um mais alto foi
reduzido a 24 bits quando foi salvo; volta nesse nível, com o valor de pico medido de novo.

Cada loop é lido de volta depois de gravado e comparado, como o load faz; --no-verify pula isso.
A restauração inteira é uma só alteração.</translation>
    </message>
    <message>
        <source>Needs SoX, as load does.</source>
        <translation>Precisa do SoX, como o load.</translation>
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
        <translation>Copia o preset FROM de CARD para o preset TO do mesmo cartão, ou de TOCARD quando indicado (outra
imagem ou outro dispositivo, cujos slots podem ter outro tamanho). Vai tudo do preset: título,
configurações, multiplicador e o áudio dos dois loops, byte a byte; o áudio vai para as camadas do slot
de destino. O Blank Canvas (preset 0) não é copiado nem sobrescrito.
Um preset cujo loop seja mais longo do que esse loop pode ser no slot de destino (com o multiplicador do
preset) é recusado, indicando o loop e as duas durações, e nada é gravado.
TO é substituído sem perguntar; o que ele continha é mostrado.

Cada loop é lido de volta depois de gravado e comparado, como o load faz; --no-verify pula isso.</translation>
    </message>
    <message>
        <source>(The history is the one of the card written.)</source>
        <translation>(O histórico é o do cartão gravado.)</translation>
    </message>
    <message>
        <source>Only reads CARD when TOCARD is another card.</source>
        <translation>Só lê CARD quando TOCARD é outro cartão.</translation>
    </message>
    <message>
        <source>Copies preset FROM onto preset TO as copy does, then erases the audio of FROM as erase does.
TO is replaced without asking; what it held is printed. --no-verify as for copy. The copy and the
erase are one change.</source>
        <translation>Copia o preset FROM para o preset TO como o copy faz e depois apaga o áudio de FROM como o erase faz.
TO é substituído sem perguntar; o que ele continha é mostrado. --no-verify como no copy. A cópia e a
apagada são uma só alteração.</translation>
    </message>
    <message>
        <source>Swaps presets A and B of CARD, everything of each (title, settings, multiplier, audio), as one
change. With the history on, preset A is set aside in the card&apos;s history; should a write fail or
the swap be cut off part-way, &apos;vorendal-card undo&apos; gives both presets back. With --no-history it is
set aside as a preset file in a private temporary folder, and should a write fail part-way, that
file is kept in your documents folder (or home folder) and the message names it, with the import
command that puts it back. --no-verify as for copy.</source>
        <translation>Troca os presets A e B de CARD, cada um inteiro (título, configurações, multiplicador, áudio), como uma
só alteração. Com o histórico ligado, o preset A é guardado à parte no histórico do cartão; se uma
gravação falhar ou a troca for interrompida no meio, &apos;vorendal-card undo&apos; devolve os dois presets. Com
--no-history, ele é guardado como arquivo de preset numa pasta temporária privada e, se uma gravação
falhar no meio, esse arquivo fica na sua pasta de documentos (ou pasta pessoal) e a mensagem o indica,
com o comando import que o devolve. --no-verify como no copy.</translation>
    </message>
    <message>
        <source>Writes preset PRESET of CARD to FILE, a preset file (a zip archive; Vorendal names them *.vpreset)
holding preset.json, which describes the preset as &apos;info --json&apos; does with every slot header field
of the preset and each loop&apos;s size and SHA-256, and each recorded loop&apos;s audio exactly as the card
holds it. An existing FILE is replaced only once the new one is complete.</source>
        <translation>Grava o preset PRESET de CARD em FILE, um arquivo de preset (um arquivo zip; o Vorendal os chama de
*.vpreset) com preset.json, que descreve o preset como &apos;info --json&apos; faz, com cada campo do cabeçalho do
slot do preset e o tamanho e o SHA-256 de cada loop, e o áudio de cada loop gravado exatamente como o
cartão o contém. Um FILE existente só é substituído quando o novo está completo.</translation>
    </message>
    <message>
        <source>Writes the preset file FILE (as export writes them) onto preset PRESET of CARD. The whole file is
checked first (its format version, every field, each loop&apos;s size and SHA-256, and that the preset
fits the slot); a damaged or foreign file is refused and nothing is written.
PRESET is replaced without asking; what it held is printed. --no-verify as for copy.</source>
        <translation>Grava o arquivo de preset FILE (como o export os grava) no preset PRESET de CARD. O arquivo inteiro é
verificado primeiro (a versão do formato, cada campo, o tamanho e o SHA-256 de cada loop e se o preset
cabe no slot); um arquivo danificado ou estranho é recusado e nada é gravado.
PRESET é substituído sem perguntar; o que ele continha é mostrado. --no-verify como no copy.</translation>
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
        <translation>Mostra as alterações que este computador fez no cartão, da mais antiga para a mais nova, uma por linha:
o número da alteração, a hora, os presets afetados, o que aconteceu com ela (in effect, undone, redone ou
cut off: começada e nunca terminada, por queda de energia, encerramento forçado ou cartão retirado) e o
que ela era. --json as imprime como uma lista JSON de objetos com id, time (ISO 8601, UTC), operation,
words, presets, state, undoes e redoes (a alteração que um undo desfez, o undo que um redo desfez; 0 para
nenhum).

--restore CHANGE volta cada preset afetado por essa alteração (ou só PRESET) ao que era antes dela, byte a
byte, como uma alteração própria que também pode ser desfeita. Um preset que o looper ou outro computador
alterou desde então não é sobrescrito: o comando recusa, o indica, e --force o volta mesmo assim. Cada
gravação é lida de volta e comparada; --no-verify pula isso.

O histórico fica na pasta de dados do usuário (~/.local/share/vorendal/history, ou em $XDG_DATA_HOME),
um por cartão, reconhecido pelo tamanho do cartão e pelo bloco slots-info, de modo que uma imagem e o
mesmo cartão via USB compartilham um. Sem --restore, só lê o cartão.</translation>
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
        <translation>Desfaz a alteração mais recente que este computador fez no cartão e que está em vigor (não um undo nem
um redo: outro undo volta mais, redo desfaz um undo), byte a byte, a partir do histórico do cartão: cada
preset afetado volta ao que era antes. Uma alteração interrompida no meio (queda de energia,
encerramento forçado, cartão retirado) é desfeita primeiro, sem --force: o cartão contém o que essa
alteração deixou. Um comando que grava depois de uma alteração assim avisa primeiro, com o comando
&apos;history --restore&apos; que volta seus presets. Quando o looper ou outro computador alterou um desses presets
desde então, o undo recusa e o indica; --force o volta mesmo assim, como uma alteração própria que
também pode ser desfeita. --no-verify como no load.</translation>
    </message>
    <message>
        <source>Takes back the newest undo, when nothing has changed on the card since it: the presets it put back
become again what the undone change made of them. --no-verify as for load.</source>
        <translation>Desfaz o undo mais recente, quando nada mudou no cartão desde então: os presets que ele voltou tornam a
ser o que a alteração desfeita tinha feito deles. --no-verify como no load.</translation>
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
        <translation>Verifica o cartão inteiro, só lendo (ele é aberto com a gravação desligada): o superbloco, o bloco
slots-info e cada cabeçalho de slot (somas de verificação, endereços, tamanhos), que cada loop marcado
como gravado está dentro da sua camada e que as camadas não se sobrepõem, e lê cada loop gravado do
começo ao fim. Depois relata o cartão e cada preset: em ordem, ou o que está errado em palavras simples,
e quantos bytes leu em quanto tempo. Onde o histórico do cartão neste computador tem um estado anterior
de um preset danificado, o relatório indica o comando que o volta; uma alteração que o histórico mostra
como interrompida no meio é relatada com o que fazer. Um cartão sem histórico aqui é verificado do mesmo
jeito (a verificação nunca cria um).

Status de saída 0 quando tudo está em ordem, 1 quando algo está errado.</translation>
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
        <translation>Aplica a setlist SETLIST, um arquivo TOML, ao cartão: uma tabela [[preset]] por preset a alterar; os
presets que ela não cita, e as chaves que uma tabela omite, ficam como estão. Chaves:
  number          o preset, a partir de 1 (obrigatório)
  title           até 16 bytes de UTF-8; &quot;&quot; deixa o preset sem nome (&quot;Preset N&quot;)
  measures        compassos no loop 1: um número inteiro, ou &quot;auto&quot;: contados a partir do andamento de loop1
  time_signature  &quot;4/4&quot;, &quot;7/8&quot;: de 1 a 12 tempos sobre 2, 4, 8 ou 16
  loop1, loop2    arquivos de áudio (qualquer coisa que o SoX leia), absolutos ou relativos à pasta da setlist
  loop1_volume, loop2_volume  de 0 a 1, como o --volume do load (padrão 1)
  erase           true: o áudio do preset é apagado primeiro
  multiplier      &quot;x2&quot;: o que o preset do cartão tem; só verificado, nunca gravado</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemplo:</translation>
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
        <translation>A setlist inteira é verificada antes da primeira gravação: cada chave conhecida e dentro da faixa,
nenhum preset citado duas vezes, cada preset presente no cartão com o multiplicador que a setlist indica,
cada arquivo presente e convertido pelo SoX, cada loop dentro da sua capacidade; compassos &quot;auto&quot; devem
ficar a menos de 3 % de um número inteiro. Cada problema é uma linha que indica a linha da setlist, o
preset e a chave, e nada é gravado. Depois imprime o que vai mudar e, com --dry-run, para aí (o cartão é
só lido). Senão, grava preset por preset, com progresso geral e por arquivo; uma falha deixa cada preset
como antes ou como a setlist diz, e a mensagem indica quais foram gravados. A setlist inteira é uma só
alteração no histórico do cartão. Cada loop é lido de volta depois de gravado e comparado, como o load
faz; --no-verify pula isso.</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it every recorded loop of the card as
a 24-bit 44.1 kHz WAV file (preset-NN-loop-L.wav, saved as the save command does) and setlist.toml,
a setlist (see apply) naming every preset from 1 with its title, measures, time signature, loop
files and multiplier. Applied to a freshly formatted card of the same size, it gives back the same
titles, measures, time signatures and loop samples (a loop louder than 24 bits comes back scaled,
as save leaves it).</source>
        <translation>Cria a pasta DIR (a pasta-mãe deve existir) e grava nela cada loop gravado do cartão como um arquivo WAV
de 24 bits e 44,1 kHz (preset-NN-loop-L.wav, salvo como o comando save faz) e setlist.toml, uma setlist
(veja apply) que indica cada preset a partir do 1 com título, compassos, fórmula de compasso, arquivos de
loop e multiplicador. Aplicada a um cartão recém-formatado do mesmo tamanho, devolve os mesmos títulos,
compassos, fórmulas de compasso e amostras de loop (um loop mais alto que 24 bits volta reduzido, como o
save o deixa).</translation>
    </message>
    <message>
        <source>Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]</source>
        <translation>Uso: vorendal-card [--verbose] COMANDO [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>Works on a Vorendal looper card from a terminal: a card image file or the disk of a connected
looper, through the same code as the Vorendal window.</source>
        <translation>Trabalha com um cartão de looper Vorendal a partir de um terminal: um arquivo de imagem de cartão ou o
disco de um looper conectado, com o mesmo código da janela do Vorendal.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Presets are numbered from 1; preset 0 is the Blank Canvas. Loops are 1 and 2.</source>
        <translation>Os presets são numerados a partir de 1; o preset 0 é o Blank Canvas. Os loops são 1 e 2.</translation>
    </message>
    <message>
        <source>info, save, backup, export, setlist, check, history (without --restore) and list only read the
card: they open it with writing shut off, so they never
change it. The commands that write open the card as the window does, which also rewrites the header
of every unnamed preset as it is; they refuse a preset that does not exist, a missing file or a value
out of range before that, and restore checks the whole backup before that.</source>
        <translation>info, save, backup, export, setlist, check, history (sem --restore) e list só leem o cartão: abrem-no
com a gravação desligada, então nunca o alteram. Os comandos que gravam abrem o cartão como a janela faz,
o que também regrava como está o cabeçalho de cada preset sem nome; antes disso, recusam um preset que
não existe, um arquivo que falta ou um valor fora da faixa, e o restore verifica antes o backup inteiro.</translation>
    </message>
    <message>
        <source>A command that writes holds the card while it runs, as the window does while it is open: while
another program has the card, a command that writes refuses and names it; reading still works. A
preset that something else changed on the card since the command read it is not written over.</source>
        <translation>Um comando que grava segura o cartão enquanto roda, como a janela enquanto está aberta: enquanto outro
programa tem o cartão, um comando que grava recusa e o indica; a leitura continua funcionando. Um preset
que outra coisa alterou no cartão desde que o comando o leu não é sobrescrito.</translation>
    </message>
    <message>
        <source>Every command that writes keeps what it replaces in the card&apos;s history on this computer first
(unless --no-history is given), so that &apos;vorendal-card undo CARD&apos; takes the change back byte for
byte and &apos;vorendal-card history CARD&apos; lists the changes.</source>
        <translation>Cada comando que grava guarda primeiro o que substitui no histórico do cartão neste computador (a menos
que --no-history seja dado), para que &apos;vorendal-card undo CARD&apos; desfaça a alteração byte a byte e
&apos;vorendal-card history CARD&apos; liste as alterações.</translation>
    </message>
    <message>
        <source>Options:
  -v, --verbose  print the card&apos;s diagnostic lines on standard error
  -q, --quiet    print no progress and no closing line of a command that did something (what a
                 command shows, such as info, stays, and so does JSON output); errors and notes
                 still go to standard error
  -h, --help     show this help; &apos;vorendal-card COMMAND --help&apos; shows a command&apos;s help
  --version      show the version, the resource folder and the SoX program in use</source>
        <translation>Opções:
  -v, --verbose  imprimir as linhas de diagnóstico do cartão na saída de erro
  -q, --quiet    não imprimir progresso nem a linha final de um comando que fez algo (o que um comando
                 mostra, como info, continua, assim como a saída JSON); erros e avisos continuam indo
                 para a saída de erro
  -h, --help     mostrar esta ajuda; &apos;vorendal-card COMANDO --help&apos; mostra a ajuda de um comando
  --version      mostrar a versão, a pasta de recursos e o programa SoX em uso</translation>
    </message>
    <message>
        <source>Every command takes --json: what it shows or did as one JSON document on standard output, with
numbers as numbers (see each command&apos;s help for its members). A command that is refused or fails
prints nothing there: its line goes to standard error and its exit status is as without --json.</source>
        <translation>Todo comando aceita --json: o que mostra ou fez como um documento JSON na saída padrão, com números como
números (veja a ajuda de cada comando para seus membros). Um comando recusado ou que falha não imprime
nada ali: sua linha vai para a saída de erro e seu status de saída é o mesmo que sem --json.</translation>
    </message>
    <message>
        <source>A long operation draws a progress bar on standard error when that is a terminal, never into a
pipe or a file, and not with --quiet.</source>
        <translation>Uma operação longa desenha uma barra de progresso na saída de erro quando ela é um terminal, nunca num
pipe ou arquivo, e não com --quiet.</translation>
    </message>
    <message>
        <source>Environment:
  NO_COLOR  set to anything: nothing is sent to the terminal but text (the progress bar clears its
            line with blanks). vorendal-card prints no colour.</source>
        <translation>Ambiente:
  NO_COLOR  definido com qualquer valor: nada além de texto é enviado ao terminal (a barra de progresso
            limpa sua linha com espaços). O vorendal-card não imprime cores.</translation>
    </message>
    <message>
        <source>list the looper disks connected to this computer</source>
        <translation>listar os discos de looper conectados a este computador</translation>
    </message>
    <message>
        <source>make a new card image file</source>
        <translation>criar um novo arquivo de imagem de cartão</translation>
    </message>
    <message>
        <source>show the looper&apos;s settings and every preset</source>
        <translation>mostrar as configurações do looper e cada preset</translation>
    </message>
    <message>
        <source>load an audio file into a loop</source>
        <translation>carregar um arquivo de áudio num loop</translation>
    </message>
    <message>
        <source>save a loop as a WAV file</source>
        <translation>salvar um loop como arquivo WAV</translation>
    </message>
    <message>
        <source>erase the audio of a preset</source>
        <translation>apagar o áudio de um preset</translation>
    </message>
    <message>
        <source>set a preset&apos;s title, measures and time signature</source>
        <translation>definir o título, os compassos e a fórmula de compasso de um preset</translation>
    </message>
    <message>
        <source>copy a card&apos;s presets and loops into a new folder</source>
        <translation>copiar os presets e loops de um cartão para uma pasta nova</translation>
    </message>
    <message>
        <source>put a backup back onto a card</source>
        <translation>devolver um backup a um cartão</translation>
    </message>
    <message>
        <source>copy a preset onto another preset, of the same card or another</source>
        <translation>copiar um preset para outro preset, do mesmo cartão ou de outro</translation>
    </message>
    <message>
        <source>move a preset onto another preset of the card</source>
        <translation>mover um preset para outro preset do cartão</translation>
    </message>
    <message>
        <source>swap two presets of a card</source>
        <translation>trocar dois presets de um cartão</translation>
    </message>
    <message>
        <source>write a preset to a preset file</source>
        <translation>gravar um preset num arquivo de preset</translation>
    </message>
    <message>
        <source>write a preset file onto a preset</source>
        <translation>gravar um arquivo de preset num preset</translation>
    </message>
    <message>
        <source>apply a setlist: fill presets from a TOML file in one go</source>
        <translation>aplicar uma setlist: preencher presets de uma vez a partir de um arquivo TOML</translation>
    </message>
    <message>
        <source>write a card&apos;s presets and loops out as a setlist folder</source>
        <translation>gravar os presets e loops de um cartão como uma pasta de setlist</translation>
    </message>
    <message>
        <source>show the changes made to a card, or put presets back as before one</source>
        <translation>mostrar as alterações feitas num cartão, ou voltar presets ao que eram antes de uma delas</translation>
    </message>
    <message>
        <source>take back the newest change to a card</source>
        <translation>desfazer a alteração mais recente de um cartão</translation>
    </message>
    <message>
        <source>take back the newest undo</source>
        <translation>desfazer o undo mais recente</translation>
    </message>
    <message>
        <source>check every block, preset and loop of a card</source>
        <translation>verificar cada bloco, preset e loop de um cartão</translation>
    </message>
    <message>
        <source>loopers, a list of objects with device, size (bytes) and looper_name; permission_denied, the devices that could not be opened</source>
        <translation>loopers, uma lista de objetos com device, size (bytes) e looper_name; permission_denied, os dispositivos que não puderam ser abertos</translation>
    </message>
    <message>
        <source>image, presets, slots and slot_size_mb</source>
        <translation>image, presets, slots e slot_size_mb</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file, seconds (how long the loop plays), measures (the preset&apos;s measures now), measures_set (whether --measures set them) and tempo_bpm (the tempo --measures auto found; null otherwise)</source>
        <translation>card, preset, title, loop, file, seconds (quanto tempo o loop toca), measures (os compassos atuais do preset), measures_set (se --measures os definiu) e tempo_bpm (o andamento que --measures auto encontrou; null caso contrário)</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file and seconds</source>
        <translation>card, preset, title, loop, file e seconds</translation>
    </message>
    <message>
        <source>card, preset and title</source>
        <translation>card, preset e title</translation>
    </message>
    <message>
        <source>card, preset, title, measures, beats and denominator</source>
        <translation>card, preset, title, measures, beats e denominator</translation>
    </message>
    <message>
        <source>card, folder, presets and loops (how many were saved)</source>
        <translation>card, folder, presets e loops (quantos foram salvos)</translation>
    </message>
    <message>
        <source>card, folder, changes (the lines of what it changes) and presets_restored</source>
        <translation>card, folder, changes (as linhas do que muda) e presets_restored</translation>
    </message>
    <message>
        <source>card, from, title, to_card, to and replaced (what TO held; null when it held no
audio)</source>
        <translation>card, from, title, to_card, to e replaced (o que TO continha; null quando não tinha áudio)</translation>
    </message>
    <message>
        <source>card, from, title, to and replaced</source>
        <translation>card, from, title, to e replaced</translation>
    </message>
    <message>
        <source>card, a, a_title, b and b_title</source>
        <translation>card, a, a_title, b e b_title</translation>
    </message>
    <message>
        <source>card, preset, title and file</source>
        <translation>card, preset, title e file</translation>
    </message>
    <message>
        <source>card, preset, title, file and replaced</source>
        <translation>card, preset, title, file e replaced</translation>
    </message>
    <message>
        <source>card, setlist, dry_run, changes (the lines of what it changes) and
presets_written</source>
        <translation>card, setlist, dry_run, changes (as linhas do que muda) e presets_written</translation>
    </message>
    <message>
        <source>card, folder, setlist_file, presets and loops</source>
        <translation>card, folder, setlist_file, presets e loops</translation>
    </message>
    <message>
        <source>card, change (its number), words (what it was) and cut_off (whether it was cut off
part-way)</source>
        <translation>card, change (seu número), words (o que ela era) e cut_off (se foi interrompida no meio)</translation>
    </message>
    <message>
        <source>card, change (the change made again) and words</source>
        <translation>card, change (a alteração feita de novo) e words</translation>
    </message>
    <message>
        <source>card, fine, card_problems, presets (a list of objects with number, title, fine, problems and put_back: the command that puts the preset back, or null), cut_off (null when no change was cut off), bytes_read and seconds; the exit status is as without --json</source>
        <translation>card, fine, card_problems, presets (uma lista de objetos com number, title, fine, problems e put_back: o comando que volta o preset, ou null), cut_off (null quando nenhuma alteração foi interrompida), bytes_read e seconds; o status de saída é o mesmo que sem --json</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object: %1.</source>
        <translation>--json imprime o resultado como um objeto JSON: %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Status de saída:</translation>
    </message>
</context>
<context>
    <name>CommandSteps</name>
    <message>
        <source>%1 asks before it writes: give --yes when standard input is not a terminal</source>
        <translation>%1 pergunta antes de gravar: dê --yes quando a entrada padrão não for um terminal</translation>
    </message>
    <message>
        <source>no temporary folder can be made: %1</source>
        <translation>não é possível criar uma pasta temporária: %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: esse arquivo não existe</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 não pode ser lido</translation>
    </message>
    <message>
        <source>--history-limit and --no-history do not go together</source>
        <translation>--history-limit e --no-history não combinam</translation>
    </message>
    <message>
        <source>--history-limit must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--history-limit deve ser um número de bytes com K, M, G ou T opcional, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>It replaced %1</source>
        <translation>Substituiu %1</translation>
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
    <name>HistoryCommands</name>
    <message>
        <source>%1 has no history on this computer (no change to it was made here with the history on); %2</source>
        <translation>%1 não tem histórico neste computador (nenhuma alteração foi feita aqui com o histórico ligado); %2</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nada foi gravado</translation>
    </message>
    <message>
        <source>the history of %1 holds no change %2; nothing was written</source>
        <translation>o histórico de %1 não contém a alteração %2; nada foi gravado</translation>
    </message>
    <message>
        <source>Putting back change %1...</source>
        <translation>Voltando a alteração %1...</translation>
    </message>
    <message>
        <source>preset %1 as before change %2</source>
        <translation>o preset %1 como antes da alteração %2</translation>
    </message>
    <message>
        <source>every preset of change %1 as before it</source>
        <translation>cada preset da alteração %1 como antes dela</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3 (change %4)</source>
        <translation>Voltado %1 %2 em %3 (alteração %4)</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3</source>
        <translation>Voltado %1 %2 em %3</translation>
    </message>
    <message>
        <source>--json shows the history; it does not go with --restore</source>
        <translation>--json mostra o histórico; não combina com --restore</translation>
    </message>
    <message>
        <source>PRESET goes with --restore CHANGE</source>
        <translation>PRESET acompanha --restore CHANGE</translation>
    </message>
    <message>
        <source>%1 goes with --restore CHANGE</source>
        <translation>%1 acompanha --restore CHANGE</translation>
    </message>
    <message>
        <source>the history of %1 cannot be read: %2</source>
        <translation>o histórico de %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>No change of %1 is kept on this computer</source>
        <translation>Nenhuma alteração de %1 está guardada neste computador</translation>
    </message>
    <message>
        <source>there is nothing to undo</source>
        <translation>não há nada para desfazer</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Desfazendo...</translation>
    </message>
    <message>
        <source>Undid change %1 %2 on %3</source>
        <translation>Desfeita a alteração %1 %2 em %3</translation>
    </message>
    <message>
        <source>Took back change %1 %2, which was cut off part-way on %3</source>
        <translation>Desfeita em %3 a alteração %1 %2, que foi interrompida no meio</translation>
    </message>
    <message>
        <source>there is nothing to redo</source>
        <translation>não há nada para refazer</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Refazendo...</translation>
    </message>
    <message>
        <source>Redid change %1 %2 on %3</source>
        <translation>Refeita a alteração %1 %2 em %3</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <source>The card is fine: read %1 MB of loops in %2 s</source>
        <translation>O cartão está em ordem: lidos %1 MB de loops em %2 s</translation>
    </message>
    <message>
        <source>The card has problems: read %1 MB of loops in %2 s</source>
        <translation>O cartão tem problemas: lidos %1 MB de loops em %2 s</translation>
    </message>
</context>
<context>
    <name>HistoryFlow</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>Guardar neste computador o que cada alteração substitui, para que possa ser desfeita</translation>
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
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Manter histórico</translation>
    </message>
    <message>
        <source>History &amp;Size Limit...</source>
        <translation>Limite de tama&amp;nho do histórico...</translation>
    </message>
    <message>
        <source>&amp;Undo &quot;%1&quot;</source>
        <translation>&amp;Desfazer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&amp;Redo &quot;%1&quot;</source>
        <translation>&amp;Refazer &quot;%1&quot;</translation>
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
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>Ler de volta cada loop do cartão após gravá-lo e compará-lo com o que foi gravado</translation>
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
    <message>
        <source>&amp;Back Up Card...</source>
        <translation>Fazer &amp;backup do cartão...</translation>
    </message>
    <message>
        <source>&amp;Restore Card...</source>
        <translation>Res&amp;taurar cartão...</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>Verificar após &amp;gravar</translation>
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
        <translation>&amp;Sobre o Vorendal</translation>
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
    <message>
        <source>Loop &amp;Library</source>
        <translation>&amp;Biblioteca de loops</translation>
    </message>
    <message>
        <source>Load %1 Into</source>
        <translation>Carregar %1 em</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot;</source>
        <translation>Preset %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Loop &amp;%1</source>
        <translation>Loop &amp;%1</translation>
    </message>
    <message>
        <source>No preset takes audio</source>
        <translation>Nenhum preset aceita áudio</translation>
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
    <message>
        <source>the preset has no slot header</source>
        <translation>o preset não tem cabeçalho</translation>
    </message>
    <message>
        <source>loading was cancelled; nothing was written</source>
        <translation>carregamento cancelado; nada foi gravado</translation>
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
    <message>
        <source>&amp;Rename Preset...</source>
        <translation>&amp;Renomear preset...</translation>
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
    <name>ReadingCommands</name>
    <message>
        <source>%1, peak %2</source>
        <translation>%1, pico %2</translation>
    </message>
    <message>
        <source>looking for loopers failed: %1</source>
        <translation>a busca por loopers falhou: %1</translation>
    </message>
    <message>
        <source>%1: a looper may be connected here, but it could not be opened: permission denied. %2</source>
        <translation>%1: pode haver um looper conectado aqui, mas não pôde ser aberto: permissão negada. %2</translation>
    </message>
    <message>
        <source>No looper disks found.</source>
        <translation>Nenhum disco de looper encontrado.</translation>
    </message>
    <message>
        <source>Looper name:</source>
        <translation>Nome do looper:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versão do firmware:</translation>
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
        <translation>Compassos</translation>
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
        <translation>sim</translation>
    </message>
    <message>
        <source>off</source>
        <translation>não</translation>
    </message>
    <message>
        <source>preset %1 %2 holds no audio in loop %3; nothing was saved</source>
        <translation>o preset %1 %2 não tem áudio no loop %3; nada foi salvo</translation>
    </message>
    <message>
        <source>Saved preset %1 %2 loop %3 to %4: %5</source>
        <translation>Preset %1 %2 loop %3 salvo em %4: %5</translation>
    </message>
    <message>
        <source>%1 is a folder; name the preset file to write</source>
        <translation>%1 é uma pasta; indique o arquivo de preset a gravar</translation>
    </message>
    <message>
        <source>%1: its folder does not exist</source>
        <translation>%1: a pasta dele não existe</translation>
    </message>
    <message>
        <source>Exporting preset %1...</source>
        <translation>Exportando o preset %1...</translation>
    </message>
    <message>
        <source>Exported preset %1 %2 of %3 to %4</source>
        <translation>Preset %1 %2 de %3 exportado para %4</translation>
    </message>
</context>
<context>
    <name>SetlistApply</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of preset numbers</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>Guardando o preset %1 à parte...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: loop %2</translation>
    </message>
    <message>
        <source>Putting loop %1 of preset %2 back...</source>
        <translation>Restaurando o loop %1 do preset %2...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>Verificando o loop %1 do preset %2...</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1.</source>
        <translation>A setlist foi aplicada ao preset %1.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1.</source>
        <translation>A setlist foi aplicada aos presets %1.</translation>
    </message>
    <message>
        <source>Preset %1 was not changed.</source>
        <translation>O preset %1 não foi alterado.</translation>
    </message>
    <message>
        <source>Presets %1 were not changed.</source>
        <translation>Os presets %1 não foram alterados.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; preset %2 was not changed.</source>
        <translation>A setlist foi aplicada ao preset %1; o preset %2 não foi alterado.</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; presets %2 were not changed.</source>
        <translation>A setlist foi aplicada ao preset %1; os presets %2 não foram alterados.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; preset %2 was not changed.</source>
        <translation>A setlist foi aplicada aos presets %1; o preset %2 não foi alterado.</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; presets %2 were not changed.</source>
        <translation>A setlist foi aplicada aos presets %1; os presets %2 não foram alterados.</translation>
    </message>
    <message>
        <source> %1</source>
        <comment>a sentence after another</comment>
        <translation> %1</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>nenhum cartão de looper está aberto; nada foi gravado</translation>
    </message>
    <message>
        <source>The setlist was cancelled before preset %1.%2</source>
        <translation>A setlist foi cancelada antes do preset %1.%2</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; (%3 of %4)...</source>
        <translation>Preset %1 &quot;%2&quot; (%3 de %4)...</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>o preset %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 could not be set aside before writing, so it was left as it was: %2.%3</source>
        <translation>%1 não pôde ser guardado à parte antes da gravação, então foi deixado como estava: %2.%3</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper, and shows what the card holds</source>
        <translation>%1 foi alterado no cartão por outro programa ou pelo looper, e mostra o que o cartão contém</translation>
    </message>
    <message>
        <source>%1 is as it was before</source>
        <translation>%1 está como era antes</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2)</source>
        <translation>%1 pode conter parte da setlist: restaurá-lo também falhou (%2)</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2), and it could not be kept outside the temporary folder</source>
        <translation>%1 pode conter parte da setlist: restaurá-lo também falhou (%2), e ele não pôde ser guardado fora da pasta temporária</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2). As it was, it is kept in %3: put it back with &apos;vorendal-card import %4 %5 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1 pode conter parte da setlist: restaurá-lo também falhou (%2). Como era, ele está guardado em %3: restaure-o com &apos;vorendal-card import %4 %5 %3&apos; (ou Importar preset... na janela)</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2

%3.%4</source>
        <translation>Não foi possível gravar %1: %2

%3.%4</translation>
    </message>
</context>
<context>
    <name>SetlistCommands</name>
    <message>
        <source>--dry-run writes nothing; --no-verify, --no-history and --history-limit do not go with it</source>
        <translation>--dry-run não grava nada; --no-verify, --no-history e --history-limit não combinam com ele</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <source>%1 already holds what %2 says; nothing to change</source>
        <translation>%1 já contém o que %2 diz; nada a mudar</translation>
    </message>
    <message>
        <source>Applying %1 onto %2 changes:</source>
        <translation>Aplicar %1 em %2 muda:</translation>
    </message>
    <message>
        <source>--dry-run: nothing was written</source>
        <translation>--dry-run: nada foi gravado</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Aplicando %1...</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 preset written</source>
        <translation>%1 aplicada em %2: %3 preset gravado</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 presets written</source>
        <translation>%1 aplicada em %2: %3 presets gravados</translation>
    </message>
    <message>
        <source>Writing the setlist of %1...</source>
        <translation>Gravando a setlist de %1...</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loop of %3 into %4 (%5)</source>
        <translation>%1 presets e %2 loop de %3 gravados em %4 (%5)</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loops of %3 into %4 (%5)</source>
        <translation>%1 presets e %2 loops de %3 gravados em %4 (%5)</translation>
    </message>
</context>
<context>
    <name>SetlistExport</name>
    <message>
        <source>no looper card is open</source>
        <translation>nenhum cartão de looper está aberto</translation>
    </message>
    <message>
        <source>%1 already exists; the setlist goes into a new folder</source>
        <translation>%1 já existe; a setlist vai para uma pasta nova</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the export was cancelled; its folder was removed</source>
        <translation>a exportação foi cancelada; sua pasta foi removida</translation>
    </message>
    <message>
        <source>Saving preset %1 loop %2 (%3 of %4)...</source>
        <translation>Salvando o preset %1 loop %2 (%3 de %4)...</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>não foi possível salvar o preset %1 loop %2: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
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
        <translation>tabela [[preset]] %1</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>number must be a whole number from 1 up</source>
        <translation>number deve ser um número inteiro a partir de 1</translation>
    </message>
    <message>
        <source>number is missing: every [[preset]] table names its preset</source>
        <translation>falta number: cada tabela [[preset]] indica seu preset</translation>
    </message>
    <message>
        <source>title must be text in quotes</source>
        <translation>title deve ser um texto entre aspas</translation>
    </message>
    <message>
        <source>title must not hold control characters</source>
        <translation>title não deve conter caracteres de controle</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; is longer than the %2 bytes of UTF-8 the card keeps</source>
        <translation>title &quot;%1&quot; passa dos %2 bytes de UTF-8 que o cartão guarda</translation>
    </message>
    <message>
        <source>measures must be a whole number from 0 to %1, or &quot;auto&quot;</source>
        <translation>measures deve ser um número inteiro de 0 a %1, ou &quot;auto&quot;</translation>
    </message>
    <message>
        <source>time_signature must be &quot;beats/denominator&quot; with %1 to %2 beats over 2, 4, 8 or 16, like &quot;4/4&quot; or &quot;7/8&quot;</source>
        <translation>time_signature deve ser &quot;tempos/denominador&quot; com %1 a %2 tempos sobre 2, 4, 8 ou 16, como &quot;4/4&quot; ou &quot;7/8&quot;</translation>
    </message>
    <message>
        <source>%1 must name an audio file, in quotes</source>
        <translation>%1 deve indicar um arquivo de áudio, entre aspas</translation>
    </message>
    <message>
        <source>erase must be true or false</source>
        <translation>erase deve ser true ou false</translation>
    </message>
    <message>
        <source>multiplier must be written as on the pedal, like &quot;x2&quot;</source>
        <translation>multiplier deve ser escrito como no pedal, por exemplo &quot;x2&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a preset takes %2</source>
        <translation>chave desconhecida &quot;%1&quot;; um preset aceita %2</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 1</source>
        <translation>%1 deve ser um número de 0 a 1</translation>
    </message>
    <message>
        <source>%1 is given without loop%2</source>
        <translation>%1 é dado sem loop%2</translation>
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
        <translation>chave desconhecida &quot;%1&quot;; uma setlist só contém tabelas [[preset]]</translation>
    </message>
    <message>
        <source>each preset must be a [[preset]] table</source>
        <translation>cada preset deve ser uma tabela [[preset]]</translation>
    </message>
    <message>
        <source>named twice: its first table is at line %1</source>
        <translation>indicado duas vezes: sua primeira tabela está na linha %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: não pode ser lido: %2</translation>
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
    <name>SetlistPlan</name>
    <message>
        <source>the setlist was checked against another card; check it again. Nothing was written</source>
        <translation>a setlist foi verificada com outro cartão; verifique-a de novo. Nada foi gravado</translation>
    </message>
    <message>
        <source>preset %1 has changed since the setlist was checked; check it again. Nothing was written</source>
        <translation>o preset %1 mudou desde que a setlist foi verificada; verifique-a de novo. Nada foi gravado</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;: %3</source>
        <translation>preset %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sem alterações</translation>
    </message>
    <message>
        <source>SoX gave no reason</source>
        <translation>o SoX não deu motivo</translation>
    </message>
    <message>
        <source>%1 has %2 channels; the looper takes mono or stereo audio</source>
        <translation>%1 tem %2 canais; o looper aceita áudio mono ou estéreo</translation>
    </message>
    <message>
        <source>Converting %1...</source>
        <translation>Convertendo %1...</translation>
    </message>
    <message>
        <source>SoX could not convert %1: %2</source>
        <translation>o SoX não conseguiu converter %1: %2</translation>
    </message>
    <message>
        <source>the conversion of %1 cannot be read: %2</source>
        <translation>a conversão de %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>checking the setlist was cancelled; nothing was written</source>
        <translation>a verificação da setlist foi cancelada; nada foi gravado</translation>
    </message>
    <message>
        <source>%1 is not there (%2)</source>
        <translation>%1 não existe (%2)</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 é uma pasta, não um arquivo de áudio</translation>
    </message>
    <message>
        <source>SoX cannot read %1 as audio: %2</source>
        <translation>o SoX não consegue ler %1 como áudio: %2</translation>
    </message>
    <message>
        <source>%1; a smaller multiplier gives loop 1 more room</source>
        <translation>%1; um multiplicador menor dá mais espaço ao loop 1</translation>
    </message>
    <message>
        <source>%1; a larger multiplier gives loop 2 more room</source>
        <translation>%1; um multiplicador maior dá mais espaço ao loop 2</translation>
    </message>
    <message>
        <source>%1; no loop of this preset holds that much</source>
        <translation>%1; nenhum loop deste preset comporta tanto</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nada foi gravado</translation>
    </message>
    <message>
        <source>no temporary folder can be made for the converted audio (%1); nothing was written</source>
        <translation>não é possível criar uma pasta temporária para o áudio convertido (%1); nada foi gravado</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>nenhum cartão de looper está aberto; nada foi gravado</translation>
    </message>
    <message>
        <source>%1:%2: %3: %4</source>
        <translation>%1:%2: %3: %4</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>O SoX, o conversor de áudio de que o carregamento precisa, não foi encontrado. Instale o SoX (no Debian e no Ubuntu os pacotes sox e libsox-fmt-all, no macOS pelo Homebrew) e tente de novo.</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>preset %1</translation>
    </message>
    <message>
        <source>multiplier: the setlist says %1, but the preset on %2 has %3; set it on the card first, or leave the key out; nothing was written</source>
        <translation>multiplier: a setlist diz %1, mas o preset em %2 tem %3; ajuste-o primeiro no cartão, ou retire a chave; nada foi gravado</translation>
    </message>
    <message>
        <source>erase its audio first</source>
        <translation>apagar primeiro seu áudio</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <translation>título &quot;%1&quot; -&gt; &quot;%2&quot;</translation>
    </message>
    <message>
        <source>time signature %1 -&gt; %2</source>
        <translation>fórmula de compasso %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3)...</source>
        <translation>Convertendo %1 (%2 de %3)...</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (cannot be loaded)</source>
        <translation>loop %1 &lt;- %2 (não pode ser carregado)</translation>
    </message>
    <message>
        <source>%1: %2 (%3) is too long: loop %4 of this preset holds %5 with multiplier %6</source>
        <translation>%1: %2 (%3) é longo demais: o loop %4 deste preset comporta %5 com o multiplicador %6</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>loop %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3, too long)</source>
        <translation>loop %1 &lt;- %2 (%3, longo demais)</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; counts the measures of loop1, which this preset does not name; nothing was written</source>
        <translation>measures = &quot;auto&quot; conta os compassos de loop1, que este preset não indica; nada foi gravado</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Encontrando o andamento de %1...</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; found no count: %1 Give measures a number; nothing was written</source>
        <translation>measures = &quot;auto&quot; não encontrou uma contagem: %1 Dê um número a measures; nada foi gravado</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2 (%3 BPM)</source>
        <translation>compassos %1 -&gt; %2 (%3 BPM)</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>compassos %1 -&gt; %2</translation>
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
    <name>TerminalFeedback</name>
    <message>
        <source>the card cannot be used</source>
        <translation>o cartão não pode ser usado</translation>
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
<context>
    <name>VorendalCard</name>
    <message>
        <source>interrupted</source>
        <translation>interrompido</translation>
    </message>
</context>
<context>
    <name>WritingCommands</name>
    <message>
        <source>--size is needed</source>
        <translation>--size é necessário</translation>
    </message>
    <message>
        <source>--size must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--size deve ser um número de bytes com K, M, G ou T opcional, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Formatted %1: presets 1 to %2 and the Blank Canvas, %3 slots of %4 MB</source>
        <translation>%1 formatada: presets 1 a %2 e o Blank Canvas, %3 slots de %4 MB</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>Encontrando o andamento de %1...</translation>
    </message>
    <message>
        <source>--volume must be a number from 0 to 1, not &quot;%1&quot;</source>
        <translation>--volume deve ser um número de 0 a 1, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--measures auto counts the measures of loop 1; load into loop 1</source>
        <translation>--measures auto conta os compassos do loop 1; carregue no loop 1</translation>
    </message>
    <message>
        <source>setting the measures of preset %1</source>
        <translation>definindo os compassos do preset %1</translation>
    </message>
    <message>
        <source>Loaded %1 into preset %2 %3 loop %4: %5</source>
        <translation>%1 carregado no preset %2 %3 loop %4: %5</translation>
    </message>
    <message>
        <source>Tempo %1 BPM: %2 measures of %3; measures set to %4</source>
        <translation>Andamento %1 BPM: %2 compassos de %3; compassos definidos como %4</translation>
    </message>
    <message>
        <source>The measures stay at %1.</source>
        <translation>Os compassos ficam em %1.</translation>
    </message>
    <message>
        <source>Measures set to %1</source>
        <translation>Compassos definidos como %1</translation>
    </message>
    <message>
        <source>Erase the audio of preset %1 %2? This cannot be undone.</source>
        <translation>Apagar o áudio do preset %1 %2? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>erase cancelled; nothing was written</source>
        <translation>apagamento cancelado; nada foi gravado</translation>
    </message>
    <message>
        <source>erasing preset %1</source>
        <translation>apagando o preset %1</translation>
    </message>
    <message>
        <source>Erased the audio of preset %1 %2</source>
        <translation>Áudio do preset %1 %2 apagado</translation>
    </message>
    <message>
        <source>set needs at least one of --title, --measures, --beats, --denominator</source>
        <translation>set precisa de pelo menos um entre --title, --measures, --beats, --denominator</translation>
    </message>
    <message>
        <source>--title holds at most %1 bytes of UTF-8; &quot;%2&quot; has %3</source>
        <translation>--title comporta no máximo %1 bytes de UTF-8; &quot;%2&quot; tem %3</translation>
    </message>
    <message>
        <source>--denominator must be 2, 4, 8 or 16, not %1</source>
        <translation>--denominator deve ser 2, 4, 8 ou 16, não %1</translation>
    </message>
    <message>
        <source>setting preset %1</source>
        <translation>definindo o preset %1</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measure of %4</source>
        <translation>Preset %1 %2: %3 compasso de %4</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measures of %4</source>
        <translation>Preset %1 %2: %3 compassos de %4</translation>
    </message>
    <message>
        <source>finding the tempo was cancelled</source>
        <translation>detecção do andamento cancelada</translation>
    </message>
</context>
</TS>
