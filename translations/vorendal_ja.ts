<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Preset %1: %2</source>
        <translation>プリセット %1: %2</translation>
    </message>
    <message>
        <source>Load %1, loop %2</source>
        <translation>%1 に読み込む、ループ %2</translation>
    </message>
    <message>
        <source>Save %1, loop %2</source>
        <translation>%1 を保存、ループ %2</translation>
    </message>
    <message>
        <source>Stop %1, loop %2</source>
        <translation>%1 を停止、ループ %2</translation>
    </message>
    <message>
        <source>Play %1, loop %2</source>
        <translation>%1 を再生、ループ %2</translation>
    </message>
    <message>
        <source>Erase audio of %1</source>
        <translation>%1 のオーディオを消去</translation>
    </message>
    <message>
        <source>Measures of %1</source>
        <translation>%1 の小節数</translation>
    </message>
    <message>
        <source>Beats per measure of %1</source>
        <translation>%1 の 1 小節の拍数</translation>
    </message>
    <message>
        <source>Beat unit of %1</source>
        <translation>%1 の拍の単位</translation>
    </message>
    <message>
        <source>Title of preset %1</source>
        <translation>プリセット %1 のタイトル</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 loop %2: empty</source>
        <translation>%1 ループ %2: 空</translation>
    </message>
    <message>
        <source>%1 loop %2: %3</source>
        <translation>%1 ループ %2: %3</translation>
    </message>
    <message>
        <source>peak %1 dB</source>
        <translation>ピーク %1 dB</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>無音</translation>
    </message>
    <message>
        <source>%1 loop %2: %3, %4</source>
        <translation>%1 ループ %2: %3、%4</translation>
    </message>
</context>
<context>
    <name>ArrangingCommands</name>
    <message>
        <source>Copying preset %1...</source>
        <translation>プリセット %1 をコピー中...</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 onto preset %3 of %4</source>
        <translation>プリセット %1 %2 を %4 のプリセット %3 にコピーしました</translation>
    </message>
    <message>
        <source>Copied preset %1 %2 of %3 onto preset %4 of %5</source>
        <translation>%3 のプリセット %1 %2 を %5 のプリセット %4 にコピーしました</translation>
    </message>
    <message>
        <source>Moving preset %1...</source>
        <translation>プリセット %1 を移動中...</translation>
    </message>
    <message>
        <source>Moved preset %1 %2 onto preset %3 of %4; the audio of preset %1 is erased</source>
        <translation>プリセット %1 %2 を %4 のプリセット %3 に移動しました。プリセット %1 のオーディオは消去されています</translation>
    </message>
    <message>
        <source>Swapping presets %1 and %2...</source>
        <translation>プリセット %1 と %2 を入れ替え中...</translation>
    </message>
    <message>
        <source>Swapped preset %1 %2 and preset %3 %4 of %5</source>
        <translation>%5 のプリセット %1 %2 とプリセット %3 %4 を入れ替えました</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 を読み込み中...</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2 %3 of %4</source>
        <translation>%1 を %4 のプリセット %2 %3 に読み込みました</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Backed up %1 presets and %2 loop of %3 into %4</source>
        <translation>%3 の %1 個のプリセットと %2 個のループを %4 にバックアップしました</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops of %3 into %4</source>
        <translation>%3 の %1 個のプリセットと %2 個のループを %4 にバックアップしました</translation>
    </message>
    <message>
        <source>%1 already matches the backup in %2; nothing to change</source>
        <translation>%1 はすでに %2 のバックアップと一致しています。変更はありません</translation>
    </message>
    <message>
        <source>Restoring %1 onto %2 changes:</source>
        <translation>%1 を %2 に復元すると次が変わります:</translation>
    </message>
    <message>
        <source>Restore %1 onto %2?</source>
        <translation>%1 を %2 に復元しますか?</translation>
    </message>
    <message>
        <source>restore cancelled; nothing was written</source>
        <translation>復元を中止しました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>Restored %1 preset from %2 onto %3</source>
        <translation>%2 から %3 に %1 個のプリセットを復元しました</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2 onto %3</source>
        <translation>%2 から %3 に %1 個のプリセットを復元しました</translation>
    </message>
</context>
<context>
    <name>BackupFlow</name>
    <message>
        <source>Back Up Card</source>
        <translation>カードをバックアップ</translation>
    </message>
    <message>
        <source>%1 backup %2</source>
        <translation>%1 バックアップ %2</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>バックアップエラー</translation>
    </message>
    <message>
        <source>Backing Up Card...</source>
        <translation>カードをバックアップ中...</translation>
    </message>
    <message>
        <source>Backed up %1 presets and %2 loops into %3</source>
        <translation>%1 個のプリセットと %2 個のループを %3 にバックアップしました</translation>
    </message>
    <message>
        <source>Backup cancelled; no folder was left behind</source>
        <translation>バックアップを中止しました。フォルダーは残っていません</translation>
    </message>
    <message>
        <source>Restore Card</source>
        <translation>カードを復元</translation>
    </message>
    <message>
        <source>Restore Error</source>
        <translation>復元エラー</translation>
    </message>
    <message>
        <source>a looper</source>
        <translation>ルーパー</translation>
    </message>
    <message>
        <source>%1 already holds the backup of %2 in %3; nothing to change.</source>
        <translation>%1 には %3 にある %2 のバックアップがすでに入っています。変更はありません。</translation>
    </message>
    <message>
        <source>Restore the backup of %1 from %2 onto %3?

These presets change:
%4</source>
        <translation>%2 にある %1 のバックアップを %3 に復元しますか?

変更されるプリセット:
%4</translation>
    </message>
    <message>
        <source>Restored 1 preset from %1</source>
        <translation>%1 から 1 個のプリセットを復元しました</translation>
    </message>
    <message>
        <source>Restored %1 presets from %2</source>
        <translation>%2 から %1 個のプリセットを復元しました</translation>
    </message>
</context>
<context>
    <name>CardArguments</name>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation>%1 には値が必要です (%2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;</source>
        <translation>%1 は整数でなければなりません (&quot;%2&quot; ではなく)</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not %4</source>
        <translation>%1 は %2 から %3 まででなければなりません (%4 ではなく)</translation>
    </message>
    <message>
        <source>LOOP must be 1 or 2, not &quot;%1&quot;</source>
        <translation>LOOP は 1 か 2 でなければなりません (&quot;%1&quot; ではなく)</translation>
    </message>
</context>
<context>
    <name>CardBackup</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 は %2 から %3 までの整数でなければなりません</translation>
    </message>
    <message>
        <source>%1: %2 is missing; nothing was written</source>
        <translation>%1: %2 がありません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3; nothing was written</source>
        <translation>%1: %2 を読み込めません: %3。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: %2 is not a 2-channel 44.1 kHz WAV file as backup writes them; nothing was written</source>
        <translation>%1: %2 はバックアップが書き出す 2 チャンネル 44.1 kHz の WAV ファイルではありません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: %2 (%3) does not fit: loop %4 of this preset holds %5 with multiplier %6; nothing was written</source>
        <translation>%1: %2 (%3) は収まりません。このプリセットのループ %4 に入るのは倍率 %6 で %5 です。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: no such backup folder</source>
        <translation>%1: そのようなバックアップフォルダーはありません</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); a backup folder holds the card.json that backup wrote</source>
        <translation>%1 を読み込めません (%2)。バックアップフォルダーにはバックアップが書いた card.json があるはずです</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 は有効な JSON ではありません: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 にプリセットがありません</translation>
    </message>
    <message>
        <source>%1: preset %2</source>
        <translation>%1: プリセット %2</translation>
    </message>
    <message>
        <source>%1 is listed twice</source>
        <translation>%1 が 2 回記載されています</translation>
    </message>
    <message>
        <source>%1: the title must be text</source>
        <translation>%1: タイトルは文字列でなければなりません</translation>
    </message>
    <message>
        <source>%1: the title is longer than %2 bytes</source>
        <translation>%1: タイトルが %2 バイトを超えています</translation>
    </message>
    <message>
        <source>%1: the denominator must be 2, 4, 8 or 16</source>
        <translation>%1: 分母は 2、4、8、16 のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>%1: loops must list loop 1 and loop 2</source>
        <translation>%1: loops にはループ 1 とループ 2 が必要です</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 ループ %2</translation>
    </message>
    <message>
        <source>%1: the file must name a WAV file in the backup folder</source>
        <translation>%1: file にはバックアップフォルダー内の WAV ファイルを指定してください</translation>
    </message>
    <message>
        <source>%1 already exists; backup makes a new folder</source>
        <translation>%1 はすでに存在します。バックアップは新しいフォルダーを作成します</translation>
    </message>
    <message>
        <source>no looper card is open</source>
        <translation>ルーパーのカードが開かれていません</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>プリセット %1 ループ %2 を保存できませんでした: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>the backup holds preset %1, but %2 has presets 1 to %3; nothing was written</source>
        <translation>バックアップにはプリセット %1 がありますが、%2 のプリセットは 1 から %3 までです。何も書き込んでいません</translation>
    </message>
    <message>
        <source>title %1 -&gt; &quot;%2&quot;</source>
        <translation>タイトル %1 -&gt; 「%2」</translation>
    </message>
    <message>
        <source>time signature %1/%2 -&gt; %3/%4</source>
        <translation>拍子 %1/%2 -&gt; %3/%4</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>小節数 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>preset %1 loop %2</source>
        <translation>プリセット %1 ループ %2</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>ループ %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>erase its audio (loop %1 is empty in the backup)</source>
        <translation>オーディオを消去 (バックアップではループ %1 は空)</translation>
    </message>
    <message>
        <source> and </source>
        <translation>と</translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <translation>プリセット %1: %2</translation>
    </message>
    <message>
        <source>the restore stopped at preset %1, and the card holds only part of the backup</source>
        <translation>復元はプリセット %1 で止まり、カードにはバックアップの一部しかありません</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message>
        <source>preset 0 (the Blank Canvas)</source>
        <translation>プリセット 0 (Blank Canvas)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>プリセット %1「%2」</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>カード: %1</translation>
    </message>
    <message>
        <source>%1: fine</source>
        <translation>%1: 正常</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the superblock does not carry the looper&apos;s mark</source>
        <translation>スーパーブロックにルーパーの識別子がありません</translation>
    </message>
    <message>
        <source>the superblock names format version %1; this program knows version %2</source>
        <translation>スーパーブロックのフォーマットバージョンは %1 ですが、このプログラムが扱えるのはバージョン %2 です</translation>
    </message>
    <message>
        <source>the superblock (the looper&apos;s settings) is damaged: its checksum does not match</source>
        <translation>スーパーブロック (ルーパーの設定) が破損しています: チェックサムが一致しません</translation>
    </message>
    <message>
        <source>the superblock cannot be read: %1</source>
        <translation>スーパーブロックを読み込めません: %1</translation>
    </message>
    <message>
        <source>the table of preset slots is damaged: its checksum does not match</source>
        <translation>プリセットスロットの表が破損しています: チェックサムが一致しません</translation>
    </message>
    <message>
        <source>the table of preset slots cannot be read: %1</source>
        <translation>プリセットスロットの表を読み込めません: %1</translation>
    </message>
    <message>
        <source>the card&apos;s size cannot be read: %1</source>
        <translation>カードのサイズを読み込めません: %1</translation>
    </message>
    <message>
        <source>its slot runs past the end of the card</source>
        <translation>スロットがカードの終わりを越えています</translation>
    </message>
    <message>
        <source>its slot overlaps another slot</source>
        <translation>スロットが別のスロットと重なっています</translation>
    </message>
    <message>
        <source>its header is damaged: its checksum does not match</source>
        <translation>ヘッダーが破損しています: チェックサムが一致しません</translation>
    </message>
    <message>
        <source>its header cannot be read: %1</source>
        <translation>ヘッダーを読み込めません: %1</translation>
    </message>
    <message>
        <source>its header says it lies at sector %1, not at %2 where its slot is</source>
        <translation>ヘッダーでは位置がセクター %1 となっていますが、スロットがあるのはセクター %2 です</translation>
    </message>
    <message>
        <source>its header gives its slot %1 MB; the table of slots gives it %2 MB</source>
        <translation>ヘッダーではスロットは %1 MB ですが、スロットの表では %2 MB です</translation>
    </message>
    <message>
        <source>loop %1 names layer %2 of its 3</source>
        <translation>ループ %1 は 3 つのうちレイヤー %2 を指しています</translation>
    </message>
    <message>
        <source>loop %1 is recorded, but its slot has no room for its layers</source>
        <translation>ループ %1 は録音済みですが、スロットにそのレイヤーを置く場所がありません</translation>
    </message>
    <message>
        <source>loop %1 runs past its layer: it claims %2 of audio, and its layer holds %3</source>
        <translation>ループ %1 がレイヤーを越えています: オーディオは %2 とされていますが、レイヤーに入るのは %3 です</translation>
    </message>
    <message>
        <source>the layers of loop %1 lie past the end of its slot</source>
        <translation>ループ %1 のレイヤーがスロットの終わりより後ろにあります</translation>
    </message>
    <message>
        <source>loop %1 lies past the end of the card</source>
        <translation>ループ %1 がカードの終わりより後ろにあります</translation>
    </message>
    <message>
        <source>loops 1 and 2 lie over each other</source>
        <translation>ループ 1 と 2 が重なっています</translation>
    </message>
    <message>
        <source>Reading every loop...</source>
        <translation>すべてのループを読み込み中...</translation>
    </message>
    <message>
        <source>the check was stopped before every loop was read</source>
        <translation>すべてのループを読み込む前に検査が止められました</translation>
    </message>
    <message>
        <source>loop %1 cannot be read: %2</source>
        <translation>ループ %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>the last change made from this computer, &quot;%1&quot;, was cut off part-way; &apos;vorendal-card undo %2&apos; puts its presets back as they were before it</source>
        <translation>このコンピューターからの最後の変更 &quot;%1&quot; は途中で中断されました。&apos;vorendal-card undo %2&apos; でそのプリセットを変更前の状態に戻せます</translation>
    </message>
    <message>
        <source>this computer&apos;s history holds it as it was before change %1 (&quot;%2&quot;): &apos;vorendal-card history %3 --restore %1 %4&apos; puts that back</source>
        <translation>このコンピューターの履歴に変更 %1 (&quot;%2&quot;) の前の状態があります: &apos;vorendal-card history %3 --restore %1 %4&apos; でその状態に戻せます</translation>
    </message>
    <message>
        <source>this computer&apos;s history of the card cannot be read: %1</source>
        <translation>このコンピューターにあるカードの履歴を読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>CardCheckFlow</name>
    <message>
        <source>Read every block, preset and loop of the card and say what is wrong, writing nothing</source>
        <translation>カードのすべてのブロック、プリセット、ループを読み、問題を報告します (何も書き込みません)</translation>
    </message>
    <message>
        <source>Card Check</source>
        <translation>カード検査</translation>
    </message>
    <message>
        <source>Checking the card...</source>
        <translation>カードを検査中...</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>カードを検査</translation>
    </message>
    <message>
        <source>%1 MB of audio read in %2 s</source>
        <translation>%1 MB のオーディオを %2 秒で読み込みました</translation>
    </message>
    <message>
        <source>%1 is fine: every preset and every recorded loop was checked (%2).</source>
        <translation>%1 は正常です。すべてのプリセットと録音済みのループを検査しました (%2)。</translation>
    </message>
    <message>
        <source>%1 has problems (%2):

%3</source>
        <translation>%1 に問題があります (%2):

%3</translation>
    </message>
    <message>
        <source>

Edit &gt; Undo puts back the change that was cut off.</source>
        <translation>

編集 &gt; 元に戻す で、中断された変更を元に戻せます。</translation>
    </message>
    <message>
        <source>

Edit &gt; History... puts a preset back: select the change, then Put Back As Before.</source>
        <translation>

編集 &gt; 履歴... でプリセットを戻せます。変更を選んでから「変更前に戻す」を押してください。</translation>
    </message>
    <message>
        <source>Card check: fine</source>
        <translation>カード検査: 正常</translation>
    </message>
    <message>
        <source>Card check: problems found</source>
        <translation>カード検査: 問題が見つかりました</translation>
    </message>
    <message>
        <source>&amp;Check Card...</source>
        <translation>カードを検査(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>CardDispatch</name>
    <message>
        <source>done; check: the card is fine</source>
        <translation>完了。check: カードは正常</translation>
    </message>
    <message>
        <source>refused or failed, with one line on standard error (a setlist&apos;s problems one line
each); check: the card has problems; list: a looper could not be opened</source>
        <translation>拒否または失敗。標準エラーに 1 行 (セットリストの問題は 1 件に
1 行)。check: カードに問題あり。list: ルーパーを開けなかった</translation>
    </message>
    <message>
        <source>wrong usage</source>
        <translation>使い方の誤り</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C, at a point where the card is whole</source>
        <translation>Ctrl+C で停止 (カードが完全な状態の時点で)</translation>
    </message>
    <message>
        <source>stopped by signal N (143 for SIGTERM), likewise</source>
        <translation>シグナル N で停止 (SIGTERM なら 143)。同じくカードは完全な状態</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>コマンドがありません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &apos;vorendal-card --help&apos; lists them</source>
        <translation>不明なコマンド &quot;%1&quot;。&apos;vorendal-card --help&apos; で一覧を表示できます</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 に失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>CardFaults</name>
    <message>
        <source>its superblock (the looper&apos;s settings)</source>
        <translation>スーパーブロック (ルーパーの設定)</translation>
    </message>
    <message>
        <source>its table of preset slots</source>
        <translation>プリセットスロットの表</translation>
    </message>
    <message>
        <source>the header of a preset slot</source>
        <translation>プリセットスロットのヘッダー</translation>
    </message>
    <message>
        <source>a block that describes its layout</source>
        <translation>レイアウトを記述するブロック</translation>
    </message>
    <message>
        <source>The card is damaged: %1 does not match its checksum (%2).</source>
        <translation>カードが破損しています: %1 がチェックサムと一致しません (%2)。</translation>
    </message>
    <message>
        <source>The card is damaged: %1 is not a valid block (%2).</source>
        <translation>カードが破損しています: %1 は有効なブロックではありません (%2)。</translation>
    </message>
    <message>
        <source>This user may not open the card (permission denied). </source>
        <translation>このユーザーはカードを開けません (アクセス拒否)。</translation>
    </message>
    <message>
        <source>The card is read-only for this user, so nothing can be written to it.</source>
        <translation>このユーザーにはカードが読み取り専用のため、何も書き込めません。</translation>
    </message>
    <message>
        <source>The card is not there (it was disconnected, or no such image or device exists).</source>
        <translation>カードが見つかりません (接続が外れたか、そのイメージやデバイスは存在しません)。</translation>
    </message>
    <message>
        <source>The card could not be read or written: %1.</source>
        <translation>カードの読み書きができませんでした: %1。</translation>
    </message>
    <message>
        <source>The card refused the write: %1.</source>
        <translation>カードが書き込みを拒否しました: %1。</translation>
    </message>
    <message>
        <source>The audio does not fit its place on the card: %1.</source>
        <translation>オーディオがカード上の領域に収まりません: %1。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Install the udev rule that comes with Vorendal (README, &quot;Installing&quot;) and reconnect the looper, or run as a user who may open that device.</source>
        <translation>Vorendal に付属の udev ルールをインストールして (README の「Installing」) ルーパーを接続し直すか、そのデバイスを開ける権限のあるユーザーで実行してください。</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>%1 already exists; format makes a new image only</source>
        <translation>%1 はすでに存在します。format は新しいイメージしか作りません</translation>
    </message>
    <message>
        <source>Formatting the card image...</source>
        <translation>カードイメージをフォーマット中...</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot make %1 %2 large: %3</source>
        <translation>%1 を %2 の大きさにできません: %3</translation>
    </message>
    <message>
        <source>the new image %1 does not read back as a looper card</source>
        <translation>新しいイメージ %1 はルーパーのカードとして読み戻せません</translation>
    </message>
</context>
<context>
    <name>CardLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1 (プロセス %2)</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>あるプログラム</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>別のプログラム</translation>
    </message>
</context>
<context>
    <name>CardRules</name>
    <message>
        <source>there is no preset %1: %2 has presets 1 to %3</source>
        <translation>プリセット %1 はありません。%2 のプリセットは 1 から %3 までです</translation>
    </message>
</context>
<context>
    <name>CardSession</name>
    <message>
        <source>cannot open %1: permission denied. %2</source>
        <translation>%1 を開けません: アクセス拒否。%2</translation>
    </message>
    <message>
        <source>%1. --no-history writes without it</source>
        <translation>%1。--no-history なら履歴なしで書き込みます</translation>
    </message>
    <message>
        <source>there is no device %1; for the image file in this folder write ./%1</source>
        <translation>デバイス %1 はありません。このフォルダーのイメージファイルなら ./%1 と書いてください</translation>
    </message>
    <message>
        <source>%1: no such card image or device</source>
        <translation>%1: そのようなカードイメージやデバイスはありません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (%2); nothing was written. Close it there and try again</source>
        <translation>%1 は別のプログラム (%2) で開かれています。何も書き込んでいません。そちらで閉じてからやり直してください</translation>
    </message>
    <message>
        <source>%1: the header of preset %2 is damaged (its checksum does not match); nothing was written</source>
        <translation>%1: プリセット %2 のヘッダーが破損しています (チェックサムが一致しません)。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1 is not a Vorendal looper card: %2</source>
        <translation>%1 は Vorendal ルーパーのカードではありません: %2</translation>
    </message>
    <message>
        <source>%1 lists no presets</source>
        <translation>%1 にプリセットがありません</translation>
    </message>
    <message>
        <source>the history of %1 cannot be opened (%2); nothing was written. --no-history writes without it</source>
        <translation>%1 の履歴を開けません (%2)。何も書き込んでいません。--no-history なら履歴なしで書き込みます</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>注意: %1</translation>
    </message>
    <message>
        <source>%1 is read-only for this user; nothing was written</source>
        <translation>%1 はこのユーザーには読み取り専用です。何も書き込んでいません</translation>
    </message>
    <message>
        <source>change %1 &quot;%2&quot; was cut off part-way; &apos;vorendal-card history %3 --restore %1&apos; puts its presets back as they were before it</source>
        <translation>変更 %1 &quot;%2&quot; は途中で中断されました。&apos;vorendal-card history %3 --restore %1&apos; でそのプリセットを変更前の状態に戻せます</translation>
    </message>
    <message>
        <source>preset 0 is the Blank Canvas, which holds no loops of its own; %1 has presets 1 to %2</source>
        <translation>プリセット 0 は Blank Canvas で、独自のループを持ちません。%1 のプリセットは 1 から %2 までです</translation>
    </message>
</context>
<context>
    <name>CardWrite</name>
    <message>
        <source>the looper&apos;s settings on the card were changed by another program or by the looper since they were read here; nothing was written</source>
        <translation>カード上のルーパーの設定は、ここで読み込んだ後に別のプログラムかルーパーによって変更されました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>preset %1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>プリセット %1 は、ここで読み込んだ後に別のプログラムかルーパーによってカード上で変更されました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>プリセットが他で変更されました</translation>
    </message>
    <message>
        <source>the audio holds more than the %1 bytes it declared</source>
        <translation>オーディオが宣言された %1 バイトより多くあります</translation>
    </message>
    <message>
        <source>the card cannot be read: %1; nothing was written</source>
        <translation>カードを読み込めません: %1。何も書き込んでいません</translation>
    </message>
    <message>
        <source>the card is not open for writing; nothing was written</source>
        <translation>カードは書き込み用に開かれていません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>cannot read the header of preset %1: %2; nothing was written</source>
        <translation>プリセット %1 のヘッダーを読み込めません: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <source>the header of preset %1 on the card is damaged: %2; nothing was written</source>
        <translation>カード上のプリセット %1 のヘッダーが破損しています: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <source>cannot read the superblock: %1; nothing was written</source>
        <translation>スーパーブロックを読み込めません: %1。何も書き込んでいません</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>cannot read the header of %1: %2; nothing was written</source>
        <translation>%1 のヘッダーを読み込めません: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <source>loop %1 of %2 needs %3 sectors; its layer holds %4; nothing was written</source>
        <translation>%2 のループ %1 には %3 セクターが必要ですが、レイヤーには %4 しか入りません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>the new header of %1 cannot be written: %2; nothing was written</source>
        <translation>%1 の新しいヘッダーを書き込めません: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <source>the audio gave %1 bytes, not the %2 of its %3 sectors</source>
        <translation>オーディオは %1 バイトでした (%3 セクター分の %2 バイトではありません)</translation>
    </message>
    <message>
        <source>the audio read for loop %1 is not what was set aside</source>
        <translation>ループ %1 用に読み込んだオーディオは、退避しておいたものと異なります</translation>
    </message>
    <message>
        <source>the audio read back from loop %1 of preset %2 differs from what was written</source>
        <translation>プリセット %2 のループ %1 から読み戻したオーディオが、書き込んだ内容と異なります</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>CARD is a card image path (anything with a &quot;/&quot;, such as ./card.img) or a device name as
&apos;vorendal-card list&apos; shows it (such as sdb).</source>
        <translation>CARD はカードイメージのパス (./card.img のように「/」を含むもの) か、&apos;vorendal-card list&apos; が
表示するデバイス名 (sdb など) です。</translation>
    </message>
    <message>
        <source>The card&apos;s history on this computer keeps what the change replaces, before the first write, so
that &apos;vorendal-card undo&apos; takes it back byte for byte. When the history cannot be kept (its folder
not writable, the disk full, the history damaged) the change is refused and nothing is written.
--no-history writes without it and records nothing. --history-limit SIZE keeps the history within
SIZE bytes (K, M, G or T as for format; default 4G, or a tenth of the free space where it is kept
if less), forgetting the oldest changes first, never the newest.</source>
        <translation>このコンピューターにあるカードの履歴は、最初の書き込みの前に変更で置き換わる内容を保存するので、
&apos;vorendal-card undo&apos; でバイト単位で元に戻せます。履歴を保存できないとき (フォルダーに書き込めない、
ディスクがいっぱい、履歴が破損している) は変更を拒否し、何も書き込みません。--no-history は履歴なしで
書き込み、何も記録しません。--history-limit SIZE は履歴を SIZE バイト以内に保ちます (K、M、G、T は
format と同じ。既定値は 4G、または保存先の空き容量の 10 分の 1 のうち小さい方)。古い変更から忘れ、
最新の変更は忘れません。</translation>
    </message>
    <message>
        <source>Lists the looper disks that discovery finds, one a line: the device name, its size in bytes and
the looper&apos;s name, separated by tabs. A looper that was seen but could not be opened for lack of
permission is named on standard error, with what to do about it, and the status is then 1.
Only reads the disks.</source>
        <translation>検出されたルーパーのディスクを 1 行に 1 台ずつ一覧表示します: デバイス名、バイト単位のサイズ、
ルーパー名をタブ区切りで表示します。見つかったものの権限がなくて開けなかったルーパーは、対処法と
ともに標準エラーに表示され、終了ステータスは 1 になります。
ディスクは読むだけです。</translation>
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
        <translation>まだ存在しない IMAGE を、SIZE バイトのスパースファイルとして作成し、プリセット 1 から N (既定値 10) と
Blank Canvas をそれぞれ 1 スロットずつ、すべて同じサイズで持つルーパーのカードとしてレイアウトします。
SIZE はバイト数で、2 進の接尾辞 K、M、G、T を付けられます (512M、2G)。
V はカードに書き込むファームウェアのバージョン番号です (既定値 1)。

各スロットは、開始時の倍率で各ループレイヤーに少なくとも 1 MB を割り当てなければなりません
(プリセット N は N = 1 から 6 では N で、それ以外は 1 で始まります)。1 スロットには
3 + 3 x (倍率 + 1) MB が必要なので、プリセット 1 個で 9 MB、6 個以上で 24 MB です。これより小さい
SIZE は収まる最小値を示して拒否され、カードの 32 ビットのセクターアドレスを超える SIZE も拒否されます。</translation>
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
        <translation>ルーパーの名前、ファームウェアのバージョン、Error Code、Mirror Shuffle と、0 (Blank Canvas) からの各
プリセットのタイトル、小節数、拍子、倍率、スプリットモード、両方のループ (録音済みなら再生時間を
1:23.5 のような 分:秒.十分の一秒 で、そしてピーク値) を表示します。

--json は同じ内容を JSON オブジェクトで出力します: looperName、versionNum、errorCode、mirrorShuffle、
presets (プリセット 0 からのオブジェクトのリストで、number、title、measures、beats、denominator、
multiplier (&quot;x1&quot; のようなラベル)、split、loops を持ち、loops は recorded、length (スロットヘッダーの
Length: 両チャンネルのサンプル数)、seconds (再生時間。未録音なら 0)、absMaxVal を持つ 2 個のリスト)。</translation>
    </message>
    <message>
        <source>Only reads the card.</source>
        <translation>カードは読むだけです。</translation>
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
        <translation>FILE (SoX が読めるもの) を、ウィンドウの読み込みボタンと同じように、プリセット PRESET (1 以上) の
ループ 1 または 2 に読み込みます。44.1 kHz ステレオに変換し、スプリットモードではループ専用の
チャンネルに入れます。V は 0 から 1 の音量です (既定値 1)。0 は音量ダイアログの最低位置 (1e-07) です。
プリセットの倍率ではループに長すぎるファイルは拒否されます。

書き込み後、ループをカードから読み戻して書き込んだ内容と比較します。違いがあればエラーとなり、
ループは元のままです。--no-verify は読み戻しを省きます。

--measures auto (ループ 1 のみ) は変換したオーディオのテンポを検出し、ループの長さ x BPM / 60 /
1 小節の拍数 が整数の 3 % 以内に収まるときプリセットの小節数をその値にします。そうでなければその旨を
伝え、小節数は変えません。--measures N は小節数を N (0 から 1000000) にします。いずれも読み込みと
同じ 1 つの変更です。</translation>
    </message>
    <message>
        <source>Needs SoX: the one that comes with Vorendal, or the sox program on the search path.</source>
        <translation>SoX が必要です: Vorendal 付属のもの、または検索パスにある sox プログラム。</translation>
    </message>
    <message>
        <source>Saves loop 1 or 2 of preset PRESET as a 2-channel 24-bit 44.1 kHz WAV file, replacing OUT.wav
if it exists. A loop whose peak does not fit 24 bits is scaled down to fit, as the window does.
A loop that holds no audio is refused.</source>
        <translation>プリセット PRESET のループ 1 または 2 を 2 チャンネル 24 ビット 44.1 kHz の WAV ファイルとして保存し、
OUT.wav があれば置き換えます。ピークが 24 ビットに収まらないループは、ウィンドウと同じように収まる
まで下げます。
オーディオのないループは拒否されます。</translation>
    </message>
    <message>
        <source>Erases the audio of both loops of preset PRESET, as the window&apos;s erase button does. Asks first
when standard input is a terminal; otherwise --yes is needed.</source>
        <translation>ウィンドウの消去ボタンと同じように、プリセット PRESET の両方のループのオーディオを消去します。
標準入力が端末なら先に確認します。そうでなければ --yes が必要です。</translation>
    </message>
    <message>
        <source>Sets what is given of preset PRESET, through the same settings the window changes:
  --title T        the title, at most 16 bytes of UTF-8; &quot;&quot; gives back the default &quot;Preset N&quot;
  --measures N     measures in loop 1, 0 to 1000000
  --beats N        beats per measure of the MIDI time signature, 1 to 12
  --denominator D  its denominator: 2, 4, 8 or 16
All of them are one change.</source>
        <translation>プリセット PRESET の指定された項目を、ウィンドウが変更するのと同じ設定を通じて設定します:
  --title T        タイトル。UTF-8 で最大 16 バイト。&quot;&quot; で既定の &quot;Preset N&quot; に戻ります
  --measures N     ループ 1 の小節数。0 から 1000000
  --beats N        MIDI 拍子の 1 小節の拍数。1 から 12
  --denominator D  その分母: 2、4、8、16
すべてで 1 つの変更です。</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it one WAV file per recorded loop
(preset-NN-loop-L.wav, saved as the save command does) and card.json, which holds everything
&apos;info --json&apos; shows and names each loop&apos;s WAV file in its &quot;file&quot; member.</source>
        <translation>フォルダー DIR を作成し (親フォルダーは存在していなければなりません)、録音済みのループごとに WAV
ファイル (preset-NN-loop-L.wav。save コマンドと同じように保存) と card.json を書き込みます。card.json
には &apos;info --json&apos; が表示する内容がすべて入り、各ループの WAV ファイル名がメンバー &quot;file&quot; に入ります。</translation>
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
        <translation>DIR にあるバックアップのタイトル、小節数、拍子、ループを、プリセット 1 以降についてカードに戻します
(Blank Canvas と各プリセットの倍率とスプリットモードはカードのままです)。バックアップではループが空で
カードでは録音済みのプリセットは、先に消去します。何かを書き込む前に、バックアップの各プリセットが
カードに存在し、各 WAV ファイルがあって読めてループに収まることを確認します。そうでなければ拒否し、
何も書き込みません。それから変更内容を表示して確認します (標準入力が端末のとき。そうでなければ
--yes が必要です)。

ピークが 24 ビットに収まるループは、保存されたピーク値とともにサンプル単位でそのまま戻ります。
それより大きいループは保存時に 24 ビットに下げられているので、そのレベルで戻り、ピーク値は測り直します。

各ループは load と同じく書き込み後に読み戻して比較します。--no-verify はそれを省きます。
復元全体で 1 つの変更です。</translation>
    </message>
    <message>
        <source>Needs SoX, as load does.</source>
        <translation>load と同じく SoX が必要です。</translation>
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
        <translation>CARD のプリセット FROM を、同じカードのプリセット TO に、または TOCARD が指定されていればその
プリセット TO にコピーします (TOCARD は別のイメージやデバイスで、スロットのサイズが違っても構いません)。
タイトル、設定、倍率、両方のループのオーディオまで、プリセットのすべてをバイト単位でコピーします。
オーディオはコピー先スロットのレイヤーに入ります。Blank Canvas (プリセット 0) はコピーも上書きも
されません。
ループがコピー先スロットで (プリセットの倍率で) 取れる長さより長いプリセットは、そのループと両方の
長さを示して拒否され、何も書き込まれません。
TO は確認なしに置き換えられ、元の内容が表示されます。

各ループは load と同じく書き込み後に読み戻して比較します。--no-verify はそれを省きます。</translation>
    </message>
    <message>
        <source>(The history is the one of the card written.)</source>
        <translation>(履歴は書き込む側のカードのものです。)</translation>
    </message>
    <message>
        <source>Only reads CARD when TOCARD is another card.</source>
        <translation>TOCARD が別のカードなら、CARD は読むだけです。</translation>
    </message>
    <message>
        <source>Copies preset FROM onto preset TO as copy does, then erases the audio of FROM as erase does.
TO is replaced without asking; what it held is printed. --no-verify as for copy. The copy and the
erase are one change.</source>
        <translation>copy と同じようにプリセット FROM をプリセット TO にコピーし、erase と同じように FROM のオーディオを
消去します。TO は確認なしに置き換えられ、元の内容が表示されます。--no-verify は copy と同じです。
コピーと消去で 1 つの変更です。</translation>
    </message>
    <message>
        <source>Swaps presets A and B of CARD, everything of each (title, settings, multiplier, audio), as one
change. With the history on, preset A is set aside in the card&apos;s history; should a write fail or
the swap be cut off part-way, &apos;vorendal-card undo&apos; gives both presets back. With --no-history it is
set aside as a preset file in a private temporary folder, and should a write fail part-way, that
file is kept in your documents folder (or home folder) and the message names it, with the import
command that puts it back. --no-verify as for copy.</source>
        <translation>CARD のプリセット A と B を、それぞれ丸ごと (タイトル、設定、倍率、オーディオ) 1 つの変更として
入れ替えます。履歴がオンなら、プリセット A はカードの履歴に退避されます。書き込みが失敗したり入れ替えが
途中で中断したりしたら、&apos;vorendal-card undo&apos; で両方のプリセットを戻せます。--no-history では
プライベートな一時フォルダーにプリセットファイルとして退避され、書き込みが途中で失敗したら、その
ファイルはドキュメントフォルダー (またはホームフォルダー) に残され、メッセージにそのファイルと
それを戻す import コマンドが示されます。--no-verify は copy と同じです。</translation>
    </message>
    <message>
        <source>Writes preset PRESET of CARD to FILE, a preset file (a zip archive; Vorendal names them *.vpreset)
holding preset.json, which describes the preset as &apos;info --json&apos; does with every slot header field
of the preset and each loop&apos;s size and SHA-256, and each recorded loop&apos;s audio exactly as the card
holds it. An existing FILE is replaced only once the new one is complete.</source>
        <translation>CARD のプリセット PRESET を FILE に書き出します。FILE はプリセットファイル (zip アーカイブ。Vorendal
では *.vpreset) で、&apos;info --json&apos; と同じようにプリセットを記述し、プリセットのスロットヘッダーの全
フィールドと各ループのサイズと SHA-256 を含む preset.json と、録音済みの各ループのオーディオをカードに
あるとおりに収めます。既存の FILE は、新しいファイルが完成してから置き換えます。</translation>
    </message>
    <message>
        <source>Writes the preset file FILE (as export writes them) onto preset PRESET of CARD. The whole file is
checked first (its format version, every field, each loop&apos;s size and SHA-256, and that the preset
fits the slot); a damaged or foreign file is refused and nothing is written.
PRESET is replaced without asking; what it held is printed. --no-verify as for copy.</source>
        <translation>プリセットファイル FILE (export が書き出す形式) を CARD のプリセット PRESET に書き込みます。まず
ファイル全体を検査します (形式のバージョン、全フィールド、各ループのサイズと SHA-256、プリセットが
スロットに収まるか)。破損したファイルや異なる形式のファイルは拒否され、何も書き込まれません。
PRESET は確認なしに置き換えられ、元の内容が表示されます。--no-verify は copy と同じです。</translation>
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
        <translation>このコンピューターがカードに行った変更を古い順に 1 行ずつ表示します: 変更の番号、日時、触れた
プリセット、その後どうなったか (in effect、undone、redone、または cut off: 停電、強制終了、カードの
抜き取りで始まったまま終わらなかったもの)、そして内容です。--json は id、time (ISO 8601、UTC)、
operation、words、presets、state、undoes、redoes (undo が取り消した変更、redo が取り消した undo。
なければ 0) を持つオブジェクトの JSON リストとして出力します。

--restore CHANGE は、その変更が触れたすべてのプリセット (または PRESET だけ) を、変更前の状態に
バイト単位で戻します。これはそれ自体も元に戻せる独立した変更です。その変更の後にルーパーや別の
コンピューターが変更したプリセットは上書きしません。コマンドは拒否してそのプリセットを示し、--force で
それでも戻せます。各書き込みは読み戻して比較します。--no-verify はそれを省きます。

履歴はユーザーのデータフォルダー (~/.local/share/vorendal/history、または $XDG_DATA_HOME の下) に
カードごとに 1 つあり、カードのサイズと slots-info ブロックで識別されるので、イメージと USB 接続の
同じカードは同じ履歴を使います。--restore がなければカードは読むだけです。</translation>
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
        <translation>このコンピューターがカードに行った変更のうち、有効な最新のもの (undo や redo ではないもの。さらに
遡るにはもう一度 undo、undo を取り消すには redo) を、カードの履歴からバイト単位で元に戻します。
触れたすべてのプリセットは変更前の状態に戻ります。途中で中断された変更 (停電、強制終了、カードの
抜き取り) は --force なしで先に元に戻します。カードにはその変更が残した内容があるからです。そのような
変更の後に書き込むコマンドは、まずその旨を、プリセットを戻す &apos;history --restore&apos; コマンドとともに
伝えます。その後ルーパーや別のコンピューターがそれらのプリセットを変更していたら、undo は拒否して
そのプリセットを示します。--force でそれでも戻せます (これも元に戻せる独立した変更です)。
--no-verify は load と同じです。</translation>
    </message>
    <message>
        <source>Takes back the newest undo, when nothing has changed on the card since it: the presets it put back
become again what the undone change made of them. --no-verify as for load.</source>
        <translation>カードにその後何も変更がなければ、最新の undo を取り消します。undo が戻したプリセットは、取り消された
変更が作った状態に再びなります。--no-verify は load と同じです。</translation>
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
        <translation>読み取りだけでカード全体を検査します (書き込みを止めた状態でカードを開きます): スーパーブロック、
slots-info ブロック、各スロットヘッダー (チェックサム、アドレス、サイズ)、録音済みの各ループが
レイヤー内にあること、レイヤーが重ならないことを確認し、録音済みの各ループを最初から最後まで読みます。
その後、カードと各プリセットについて、正常か、何が問題かを平易な言葉で報告し、何バイトをどれだけの
時間で読んだかを示します。このコンピューターのカード履歴に破損したプリセットの以前の状態があれば、
それを戻すコマンドを示します。履歴で途中中断と分かる変更は、その対処法とともに報告します。ここに
履歴のないカードも同じように検査します (検査が履歴を作ることはありません)。

すべて正常なら終了ステータス 0、何か問題があれば 1 です。</translation>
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
        <translation>TOML ファイルのセットリスト SETLIST をカードに適用します。変更するプリセットごとに [[preset]] テーブルを
1 つ書きます。書かれていないプリセットや、テーブルが省いたキーはそのままです。キー:
  number          プリセット。1 以上 (必須)
  title           UTF-8 で最大 16 バイト。&quot;&quot; でプリセットは名前なし (&quot;Preset N&quot;) になります
  measures        ループ 1 の小節数: 整数、または &quot;auto&quot; (loop1 のテンポから数えます)
  time_signature  &quot;4/4&quot;、&quot;7/8&quot;: 2、4、8、16 分音符の 1 から 12 拍
  loop1, loop2    オーディオファイル (SoX が読めるもの)。絶対パスまたはセットリストのフォルダーからの相対パス
  loop1_volume, loop2_volume  0 から 1。load の --volume と同じ (既定値 1)
  erase           true: プリセットのオーディオを先に消去します
  multiplier      &quot;x2&quot;: カードのプリセットの倍率。確認するだけで、書き込みません</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>例:</translation>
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
        <translation>最初の書き込みの前にセットリスト全体を検査します: すべてのキーが既知で範囲内か、同じプリセットが
2 回書かれていないか、各プリセットがセットリストの示す倍率でカードにあるか、各ファイルがあって SoX で
変換できるか、各ループが容量内か。&quot;auto&quot; の小節数は整数の 3 % 以内に収まらなければなりません。問題は
1 件につき 1 行で、セットリストの行、プリセット、キーを示し、何も書き込みません。次に変更内容を表示し、
--dry-run ならそこで止まります (カードは読むだけです)。そうでなければプリセットごとに書き込み、全体と
ファイルごとの進み具合を表示します。失敗しても各プリセットは元のままかセットリストどおりのどちらかで、
メッセージにはどれを書き込んだかが示されます。セットリスト全体でカード履歴の 1 つの変更です。各ループは
load と同じく書き込み後に読み戻して比較します。--no-verify はそれを省きます。</translation>
    </message>
    <message>
        <source>Makes the folder DIR (its parent must exist) and writes into it every recorded loop of the card as
a 24-bit 44.1 kHz WAV file (preset-NN-loop-L.wav, saved as the save command does) and setlist.toml,
a setlist (see apply) naming every preset from 1 with its title, measures, time signature, loop
files and multiplier. Applied to a freshly formatted card of the same size, it gives back the same
titles, measures, time signatures and loop samples (a loop louder than 24 bits comes back scaled,
as save leaves it).</source>
        <translation>フォルダー DIR を作成し (親フォルダーは存在していなければなりません)、カードの録音済みの各ループを
24 ビット 44.1 kHz の WAV ファイル (preset-NN-loop-L.wav。save コマンドと同じように保存) として書き込み、
setlist.toml も書き込みます。これは 1 以降の各プリセットのタイトル、小節数、拍子、ループファイル、倍率を
記したセットリスト (apply を参照) です。同じサイズのフォーマットしたてのカードに適用すると、同じタイトル、
小節数、拍子、ループのサンプルが戻ります (24 ビットより大きいループは、save と同じく下げた状態で戻ります)。</translation>
    </message>
    <message>
        <source>Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]</source>
        <translation>使い方: vorendal-card [--verbose] コマンド [引数]</translation>
    </message>
    <message>
        <source>Works on a Vorendal looper card from a terminal: a card image file or the disk of a connected
looper, through the same code as the Vorendal window.</source>
        <translation>ターミナルから Vorendal ルーパーのカードを操作します。対象はカードのイメージファイルか、接続された
ルーパーのディスクで、Vorendal のウィンドウと同じコードを使います。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Presets are numbered from 1; preset 0 is the Blank Canvas. Loops are 1 and 2.</source>
        <translation>プリセットは 1 から番号が付きます。プリセット 0 は Blank Canvas です。ループは 1 と 2 です。</translation>
    </message>
    <message>
        <source>info, save, backup, export, setlist, check, history (without --restore) and list only read the
card: they open it with writing shut off, so they never
change it. The commands that write open the card as the window does, which also rewrites the header
of every unnamed preset as it is; they refuse a preset that does not exist, a missing file or a value
out of range before that, and restore checks the whole backup before that.</source>
        <translation>info、save、backup、export、setlist、check、history (--restore なし)、list はカードを読むだけです:
書き込みを止めた状態で開くので、カードを変えることはありません。書き込むコマンドはウィンドウと同じように
カードを開き、名前のない各プリセットのヘッダーもそのまま書き直します。その前に、存在しないプリセット、
見つからないファイル、範囲外の値を拒否し、restore はバックアップ全体を検査します。</translation>
    </message>
    <message>
        <source>A command that writes holds the card while it runs, as the window does while it is open: while
another program has the card, a command that writes refuses and names it; reading still works. A
preset that something else changed on the card since the command read it is not written over.</source>
        <translation>書き込むコマンドは、ウィンドウが開いている間と同じく、実行中はカードを確保します。別のプログラムが
カードを使っている間は、書き込むコマンドは拒否してそのプログラムを示します。読み取りはできます。
コマンドが読んだ後にほかの何かがカード上で変更したプリセットは上書きしません。</translation>
    </message>
    <message>
        <source>Every command that writes keeps what it replaces in the card&apos;s history on this computer first
(unless --no-history is given), so that &apos;vorendal-card undo CARD&apos; takes the change back byte for
byte and &apos;vorendal-card history CARD&apos; lists the changes.</source>
        <translation>書き込むコマンドはまず、置き換える内容をこのコンピューターのカード履歴に保存します (--no-history を
付けた場合を除く)。これにより &apos;vorendal-card undo CARD&apos; で変更をバイト単位で元に戻せ、
&apos;vorendal-card history CARD&apos; で変更を一覧できます。</translation>
    </message>
    <message>
        <source>Options:
  -v, --verbose  print the card&apos;s diagnostic lines on standard error
  -q, --quiet    print no progress and no closing line of a command that did something (what a
                 command shows, such as info, stays, and so does JSON output); errors and notes
                 still go to standard error
  -h, --help     show this help; &apos;vorendal-card COMMAND --help&apos; shows a command&apos;s help
  --version      show the version, the resource folder and the SoX program in use</source>
        <translation>オプション:
  -v, --verbose  カードの診断行を標準エラーに出力します
  -q, --quiet    何かを行ったコマンドの進み具合と最後の行を出力しません (info のようにコマンドが表示する
                 内容と JSON 出力はそのまま)。エラーと注意は引き続き標準エラーに出力します
  -h, --help     このヘルプを表示します。&apos;vorendal-card コマンド --help&apos; でコマンドのヘルプを表示します
  --version      バージョン、リソースフォルダー、使用中の SoX プログラムを表示します</translation>
    </message>
    <message>
        <source>Every command takes --json: what it shows or did as one JSON document on standard output, with
numbers as numbers (see each command&apos;s help for its members). A command that is refused or fails
prints nothing there: its line goes to standard error and its exit status is as without --json.</source>
        <translation>すべてのコマンドは --json を受け付けます: 表示する内容や行った内容を、数値は数値のまま 1 つの JSON
文書として標準出力に出力します (メンバーは各コマンドのヘルプを参照)。拒否されたり失敗したりしたコマンドは
そこに何も出力せず、その行は標準エラーに出力され、終了ステータスは --json なしの場合と同じです。</translation>
    </message>
    <message>
        <source>A long operation draws a progress bar on standard error when that is a terminal, never into a
pipe or a file, and not with --quiet.</source>
        <translation>時間のかかる操作は、標準エラーが端末のとき進み具合のバーを表示します。パイプやファイルには表示せず、
--quiet でも表示しません。</translation>
    </message>
    <message>
        <source>Environment:
  NO_COLOR  set to anything: nothing is sent to the terminal but text (the progress bar clears its
            line with blanks). vorendal-card prints no colour.</source>
        <translation>環境変数:
  NO_COLOR  何か値を設定すると、端末にはテキストだけを送ります (進み具合のバーは空白で行を消します)。
            vorendal-card は色を出力しません。</translation>
    </message>
    <message>
        <source>list the looper disks connected to this computer</source>
        <translation>このコンピューターに接続されたルーパーのディスクを一覧表示</translation>
    </message>
    <message>
        <source>make a new card image file</source>
        <translation>新しいカードイメージファイルを作成</translation>
    </message>
    <message>
        <source>show the looper&apos;s settings and every preset</source>
        <translation>ルーパーの設定とすべてのプリセットを表示</translation>
    </message>
    <message>
        <source>load an audio file into a loop</source>
        <translation>オーディオファイルをループに読み込む</translation>
    </message>
    <message>
        <source>save a loop as a WAV file</source>
        <translation>ループを WAV ファイルとして保存</translation>
    </message>
    <message>
        <source>erase the audio of a preset</source>
        <translation>プリセットのオーディオを消去</translation>
    </message>
    <message>
        <source>set a preset&apos;s title, measures and time signature</source>
        <translation>プリセットのタイトル、小節数、拍子を設定</translation>
    </message>
    <message>
        <source>copy a card&apos;s presets and loops into a new folder</source>
        <translation>カードのプリセットとループを新しいフォルダーにコピー</translation>
    </message>
    <message>
        <source>put a backup back onto a card</source>
        <translation>バックアップをカードに戻す</translation>
    </message>
    <message>
        <source>copy a preset onto another preset, of the same card or another</source>
        <translation>プリセットを同じカードまたは別のカードの別のプリセットにコピー</translation>
    </message>
    <message>
        <source>move a preset onto another preset of the card</source>
        <translation>プリセットをカードの別のプリセットに移動</translation>
    </message>
    <message>
        <source>swap two presets of a card</source>
        <translation>カードの 2 つのプリセットを入れ替え</translation>
    </message>
    <message>
        <source>write a preset to a preset file</source>
        <translation>プリセットをプリセットファイルに書き出す</translation>
    </message>
    <message>
        <source>write a preset file onto a preset</source>
        <translation>プリセットファイルをプリセットに書き込む</translation>
    </message>
    <message>
        <source>apply a setlist: fill presets from a TOML file in one go</source>
        <translation>セットリストを適用: TOML ファイルからプリセットをまとめて設定</translation>
    </message>
    <message>
        <source>write a card&apos;s presets and loops out as a setlist folder</source>
        <translation>カードのプリセットとループをセットリストのフォルダーとして書き出す</translation>
    </message>
    <message>
        <source>show the changes made to a card, or put presets back as before one</source>
        <translation>カードへの変更を表示、またはある変更の前の状態にプリセットを戻す</translation>
    </message>
    <message>
        <source>take back the newest change to a card</source>
        <translation>カードへの最新の変更を元に戻す</translation>
    </message>
    <message>
        <source>take back the newest undo</source>
        <translation>最新の undo を取り消す</translation>
    </message>
    <message>
        <source>check every block, preset and loop of a card</source>
        <translation>カードのすべてのブロック、プリセット、ループを検査</translation>
    </message>
    <message>
        <source>loopers, a list of objects with device, size (bytes) and looper_name; permission_denied, the devices that could not be opened</source>
        <translation>loopers (device、size (バイト)、looper_name を持つオブジェクトのリスト)、permission_denied (開けなかったデバイス)</translation>
    </message>
    <message>
        <source>image, presets, slots and slot_size_mb</source>
        <translation>image、presets、slots、slot_size_mb</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file, seconds (how long the loop plays), measures (the preset&apos;s measures now), measures_set (whether --measures set them) and tempo_bpm (the tempo --measures auto found; null otherwise)</source>
        <translation>card、preset、title、loop、file、seconds (ループの再生時間)、measures (現在のプリセットの小節数)、measures_set (--measures が設定したかどうか)、tempo_bpm (--measures auto が見つけたテンポ。それ以外は null)</translation>
    </message>
    <message>
        <source>card, preset, title, loop, file and seconds</source>
        <translation>card、preset、title、loop、file、seconds</translation>
    </message>
    <message>
        <source>card, preset and title</source>
        <translation>card、preset、title</translation>
    </message>
    <message>
        <source>card, preset, title, measures, beats and denominator</source>
        <translation>card、preset、title、measures、beats、denominator</translation>
    </message>
    <message>
        <source>card, folder, presets and loops (how many were saved)</source>
        <translation>card、folder、presets、loops (保存した数)</translation>
    </message>
    <message>
        <source>card, folder, changes (the lines of what it changes) and presets_restored</source>
        <translation>card、folder、changes (変更内容の行)、presets_restored</translation>
    </message>
    <message>
        <source>card, from, title, to_card, to and replaced (what TO held; null when it held no
audio)</source>
        <translation>card、from、title、to_card、to、replaced (TO の元の内容。オーディオがなければ null)</translation>
    </message>
    <message>
        <source>card, from, title, to and replaced</source>
        <translation>card、from、title、to、replaced</translation>
    </message>
    <message>
        <source>card, a, a_title, b and b_title</source>
        <translation>card、a、a_title、b、b_title</translation>
    </message>
    <message>
        <source>card, preset, title and file</source>
        <translation>card、preset、title、file</translation>
    </message>
    <message>
        <source>card, preset, title, file and replaced</source>
        <translation>card、preset、title、file、replaced</translation>
    </message>
    <message>
        <source>card, setlist, dry_run, changes (the lines of what it changes) and
presets_written</source>
        <translation>card、setlist、dry_run、changes (変更内容の行)、presets_written</translation>
    </message>
    <message>
        <source>card, folder, setlist_file, presets and loops</source>
        <translation>card、folder、setlist_file、presets、loops</translation>
    </message>
    <message>
        <source>card, change (its number), words (what it was) and cut_off (whether it was cut off
part-way)</source>
        <translation>card、change (番号)、words (内容)、cut_off (途中で中断されたかどうか)</translation>
    </message>
    <message>
        <source>card, change (the change made again) and words</source>
        <translation>card、change (やり直した変更)、words</translation>
    </message>
    <message>
        <source>card, fine, card_problems, presets (a list of objects with number, title, fine, problems and put_back: the command that puts the preset back, or null), cut_off (null when no change was cut off), bytes_read and seconds; the exit status is as without --json</source>
        <translation>card、fine、card_problems、presets (number、title、fine、problems、put_back (プリセットを戻すコマンド、または null) を持つオブジェクトのリスト)、cut_off (中断された変更がなければ null)、bytes_read、seconds。終了ステータスは --json なしの場合と同じです</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object: %1.</source>
        <translation>--json は結果を 1 つの JSON オブジェクトとして出力します: %1。</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>終了ステータス:</translation>
    </message>
</context>
<context>
    <name>CommandSteps</name>
    <message>
        <source>%1 asks before it writes: give --yes when standard input is not a terminal</source>
        <translation>%1 は書き込む前に確認します。標準入力が端末でないときは --yes を付けてください</translation>
    </message>
    <message>
        <source>no temporary folder can be made: %1</source>
        <translation>一時フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: そのようなファイルはありません</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>--history-limit and --no-history do not go together</source>
        <translation>--history-limit と --no-history は同時に使えません</translation>
    </message>
    <message>
        <source>--history-limit must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--history-limit はバイト数 (K、M、G、T を付けてもよい) でなければなりません (&quot;%1&quot; ではなく)</translation>
    </message>
    <message>
        <source>It replaced %1</source>
        <translation>%1 を置き換えました</translation>
    </message>
</context>
<context>
    <name>HistoryActions</name>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>ルーパーの設定</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>プリセット %1「%2」</translation>
    </message>
    <message>
        <source>Changed Since</source>
        <translation>その後に変更あり</translation>
    </message>
    <message>
        <source>the card&apos;s history holds no change %1</source>
        <translation>カードの履歴に変更 %1 はありません</translation>
    </message>
    <message>
        <source>change %1 (&quot;%2&quot;) did not touch preset %3; nothing was written</source>
        <translation>変更 %1 (「%2」) はプリセット %3 に触れていません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>its audio is missing</source>
        <translation>オーディオがありません</translation>
    </message>
    <message>
        <source>the card&apos;s history is damaged: what change %1 (&quot;%2&quot;) replaced cannot be read (%3); nothing was written</source>
        <translation>カードの履歴が破損しています: 変更 %1 (「%2」) で置き換えた内容を読み込めません (%3)。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot; (the looper or another computer wrote to it); nothing was written. To put it back anyway, over what is there now: &apos;--force&apos; (or Restore Anyway in the window), which keeps what it replaces in the history too</source>
        <translation>「%2」以降、カード上の %1 が変更されています (ルーパーまたは別のコンピューターが書き込みました)。何も書き込んでいません。それでも現在の内容の上に戻すには &apos;--force&apos; (ウィンドウでは「それでも復元」) を使います。置き換えた内容も履歴に保存されます</translation>
    </message>
    <message>
        <source>Putting back preset %1...</source>
        <translation>プリセット %1 を戻しています...</translation>
    </message>
    <message>
        <source>Verifying preset %1...</source>
        <translation>プリセット %1 を照合中...</translation>
    </message>
    <message>
        <source>there is nothing to undo on this card</source>
        <translation>このカードに元に戻せるものはありません</translation>
    </message>
    <message>
        <source>there is nothing to redo on this card</source>
        <translation>このカードにやり直せるものはありません</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>%1 has no history on this computer (no change to it was made here with the history on); %2</source>
        <translation>%1 にはこのコンピューター上の履歴がありません (履歴をオンにしてここで変更したことがありません)。%2</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>何も書き込んでいません</translation>
    </message>
    <message>
        <source>the history of %1 holds no change %2; nothing was written</source>
        <translation>%1 の履歴に変更 %2 はありません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>Putting back change %1...</source>
        <translation>変更 %1 を戻しています...</translation>
    </message>
    <message>
        <source>preset %1 as before change %2</source>
        <translation>プリセット %1 を変更 %2 の前の状態に</translation>
    </message>
    <message>
        <source>every preset of change %1 as before it</source>
        <translation>変更 %1 のすべてのプリセットを変更前の状態に</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3 (change %4)</source>
        <translation>%3 で %1 %2 を戻しました (変更 %4)</translation>
    </message>
    <message>
        <source>Put back %1 %2 on %3</source>
        <translation>%3 で %1 %2 を戻しました</translation>
    </message>
    <message>
        <source>--json shows the history; it does not go with --restore</source>
        <translation>--json は履歴を表示します。--restore とは一緒に使えません</translation>
    </message>
    <message>
        <source>PRESET goes with --restore CHANGE</source>
        <translation>PRESET は --restore CHANGE と一緒に使います</translation>
    </message>
    <message>
        <source>%1 goes with --restore CHANGE</source>
        <translation>%1 は --restore CHANGE と一緒に使います</translation>
    </message>
    <message>
        <source>the history of %1 cannot be read: %2</source>
        <translation>%1 の履歴を読み込めません: %2</translation>
    </message>
    <message>
        <source>No change of %1 is kept on this computer</source>
        <translation>このコンピューターには %1 の変更は保存されていません</translation>
    </message>
    <message>
        <source>there is nothing to undo</source>
        <translation>元に戻せるものはありません</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>元に戻しています...</translation>
    </message>
    <message>
        <source>Undid change %1 %2 on %3</source>
        <translation>%3 で変更 %1 %2 を元に戻しました</translation>
    </message>
    <message>
        <source>Took back change %1 %2, which was cut off part-way on %3</source>
        <translation>途中で中断された変更 %1 %2 を %3 で取り消しました</translation>
    </message>
    <message>
        <source>there is nothing to redo</source>
        <translation>やり直せるものはありません</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>やり直しています...</translation>
    </message>
    <message>
        <source>Redid change %1 %2 on %3</source>
        <translation>%3 で変更 %1 %2 をやり直しました</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 を検査中...</translation>
    </message>
    <message>
        <source>The card is fine: read %1 MB of loops in %2 s</source>
        <translation>カードは正常です: ループ %1 MB を %2 秒で読み込みました</translation>
    </message>
    <message>
        <source>The card has problems: read %1 MB of loops in %2 s</source>
        <translation>カードに問題があります: ループ %1 MB を %2 秒で読み込みました</translation>
    </message>
</context>
<context>
    <name>HistoryFlow</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>変更で置き換えられる内容をこのコンピューターに保存し、元に戻せるようにします</translation>
    </message>
    <message>
        <source>The card&apos;s history is off: changes from now on cannot be undone</source>
        <translation>カードの履歴はオフです。これ以降の変更は元に戻せません</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>履歴のサイズ上限</translation>
    </message>
    <message>
        <source>The most this computer keeps of the card&apos;s history, in MB.
0 keeps the default: 4 GiB, or a tenth of the free space, whichever is less (%1 MB here now).</source>
        <translation>このコンピューターに保存するカード履歴の上限 (MB)。
0 は既定値: 4 GiB と空き容量の 10 分の 1 のうち小さい方 (現在ここでは %1 MB)。</translation>
    </message>
    <message>
        <source>Card History</source>
        <translation>カードの履歴</translation>
    </message>
    <message>
        <source>Card History Unavailable</source>
        <translation>カードの履歴を使用できません</translation>
    </message>
    <message>
        <source>This computer&apos;s history of %1 cannot be opened: %2

Every change to the card is refused until the history can be used, so that nothing is written that could not be undone. To change the card without a history, switch it off: Edit &gt; Keep History.</source>
        <translation>このコンピューターにある %1 の履歴を開けません: %2

元に戻せない書き込みをしないよう、履歴が使えるようになるまでカードへの変更はすべて拒否されます。履歴なしでカードを変更するには、編集 &gt; 履歴を保存 をオフにしてください。</translation>
    </message>
    <message>
        <source>Change Cut Off</source>
        <translation>中断された変更</translation>
    </message>
    <message>
        <source>The last change made to %1 from this computer, &quot;%2&quot;, was cut off part-way (the card was pulled out, or the program or the computer stopped).

Put its presets back as they were before it?</source>
        <translation>このコンピューターから %1 に行った最後の変更「%2」は途中で中断されました (カードが抜かれたか、プログラムまたはコンピューターが停止しました)。

そのプリセットを変更前の状態に戻しますか?</translation>
    </message>
    <message>
        <source>the looper&apos;s settings</source>
        <translation>ルーパーの設定</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>プリセット %1「%2」</translation>
    </message>
    <message>
        <source>%1 changed on the card since &quot;%2&quot;: the looper or another computer wrote to it, and nothing was written.

Restore Anyway puts it back as it was before that change, over what the card holds now. What it replaces is kept in the history too, so this can be undone as well.</source>
        <translation>「%2」以降、カード上の %1 が変更されています。ルーパーまたは別のコンピューターが書き込んだため、何も書き込みませんでした。

「それでも復元」は、現在のカードの内容の上に、その変更前の状態を書き戻します。置き換えられる内容も履歴に保存されるので、これも元に戻せます。</translation>
    </message>
    <message>
        <source>Restore Anyway</source>
        <translation>それでも復元</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>元に戻しています...</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>やり直しています...</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>やり直しました: %1</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>変更前に戻す</translation>
    </message>
    <message>
        <source>Putting Back Presets...</source>
        <translation>プリセットを戻しています...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>履歴(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>履歴を保存(&amp;K)</translation>
    </message>
    <message>
        <source>History &amp;Size Limit...</source>
        <translation>履歴のサイズ上限(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Undo &quot;%1&quot;</source>
        <translation>「%1」を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo &quot;%1&quot;</source>
        <translation>「%1」をやり直す(&amp;R)</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>the card&apos;s history cannot be used: %1</source>
        <translation>カードの履歴を使用できません: %1</translation>
    </message>
    <message>
        <source>nothing was written: the card&apos;s history cannot be used (%1). Switch the history off to change the card without it</source>
        <translation>何も書き込んでいません: カードの履歴を使用できません (%1)。履歴なしでカードを変更するには、履歴をオフにしてください</translation>
    </message>
    <message>
        <source>nothing was written: what the change would replace cannot be kept in the card&apos;s history (%1). Make room on this computer&apos;s disk, or switch the history off</source>
        <translation>何も書き込んでいません: 変更で置き換わる内容をカードの履歴に保存できません (%1)。このコンピューターのディスクの空きを増やすか、履歴をオフにしてください</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Card History</source>
        <translation>カードの履歴</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Put Back As Before</source>
        <translation>変更前に戻す</translation>
    </message>
    <message>
        <source>Put every preset the selected change touched back as it was before that change</source>
        <translation>選んだ変更が触れたすべてのプリセットを、その変更前の状態に戻します</translation>
    </message>
    <message>
        <source>This computer has made no change to the card yet.</source>
        <translation>このコンピューターはまだカードを変更していません。</translation>
    </message>
    <message>
        <source>in effect</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>取り消し済み</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>やり直し済み</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>LApplication</name>
    <message>
        <source>Operation Failed</source>
        <translation>操作に失敗しました</translation>
    </message>
</context>
<context>
    <name>LController</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>LMainWindow</name>
    <message>
        <source>FW Version: %1</source>
        <translation>FW バージョン: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>試聴</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>書き込んだ各ループをカードから読み戻し、書き込んだ内容と比較します</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Vorendal %1

Manages the presets and loops of a Vorendal looper pedal&apos;s card.

Fonts: Orbitron (installed as Aero) and Source Code Pro, each under the SIL Open Font License 1.1; their licence files are installed beside them.

Libraries: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (public domain), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), libudev (LGPL 2.1). SoX (GPL 2) converts audio as a program of its own.</source>
        <translation>Vorendal %1

Vorendal ルーパーペダルのカードにあるプリセットとループを管理します。

フォント: Orbitron (Aero としてインストール) と Source Code Pro。いずれも SIL Open Font License 1.1 で、ライセンスファイルは同じ場所にインストールされています。

ライブラリ: Qt (LGPL 3)、libsndfile (LGPL 2.1)、xmlrpc-c (BSD)、libzip (BSD)、SQLite (パブリックドメイン)、FLAC (BSD)、xxHash (BSD)、OpenSSL (Apache 2.0)、toml++ (MIT)、aubio (GPL 3)、libudev (LGPL 2.1)。SoX (GPL 2) は独立したプログラムとしてオーディオを変換します。</translation>
    </message>
    <message>
        <source>Error Codes:</source>
        <translation>エラーコード:</translation>
    </message>
    <message>
        <source>The last recorded Error Code was %1.

The current Mirror Shuffle is %2.</source>
        <translation>最後に記録された Error Code は %1 です。

現在の Mirror Shuffle は %2 です。</translation>
    </message>
    <message>
        <source>Halvorn logo</source>
        <translation>Halvorn のロゴ</translation>
    </message>
    <message>
        <source>&amp;Back Up Card...</source>
        <translation>カードをバックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore Card...</source>
        <translation>カードを復元(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>書き込み後に照合(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Apply Setlist...</source>
        <translation>セットリストを適用(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xport Setlist...</source>
        <translation>セットリストを書き出し(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;About Vorendal</source>
        <translation>Vorendal について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
</context>
<context>
    <name>LPresetAudioWidget</name>
    <message>
        <source>Load Loop {} Audio</source>
        <translation>ループ {} にオーディオを読み込む</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>オーディオ読み込みエラー</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>オーディオ保存エラー</translation>
    </message>
    <message>
        <source>Save Loop {} Audio</source>
        <translation>ループ {} のオーディオを保存</translation>
    </message>
    <message>
        <source>Drop Loop {} Here</source>
        <translation>ループ {} をここにドロップ</translation>
    </message>
    <message>
        <source>Drag Me For Loop {}</source>
        <translation>ドラッグでループ {}</translation>
    </message>
    <message>
        <source>Loop 2 needs loop 1 first: load loop 1 of this preset</source>
        <translation>ループ 2 には先にループ 1 が必要です: このプリセットのループ 1 を読み込んでください</translation>
    </message>
    <message>
        <source>Loop 1 holds no audio yet</source>
        <translation>ループ 1 にはまだオーディオがありません</translation>
    </message>
    <message>
        <source>Loop 2 holds no audio yet</source>
        <translation>ループ 2 にはまだオーディオがありません</translation>
    </message>
</context>
<context>
    <name>LProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stages of %1</source>
        <translation>%1 の段階</translation>
    </message>
</context>
<context>
    <name>LibraryPane</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 を再生</translation>
    </message>
    <message>
        <source>This file cannot be read as audio.</source>
        <translation>このファイルはオーディオとして読み込めません。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Loop Library</source>
        <translation>ループライブラリ</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>フォルダーを選択...</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>名前で絞り込み</translation>
    </message>
    <message>
        <source>Loop Library Folder</source>
        <translation>ループライブラリのフォルダー</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込み中...</translation>
    </message>
    <message>
        <source>Reading %1... %2 files so far</source>
        <translation>%1 を読み込み中... これまでに %2 ファイル</translation>
    </message>
    <message>
        <source>No audio files in %1</source>
        <translation>%1 にオーディオファイルはありません</translation>
    </message>
    <message>
        <source>1 audio file</source>
        <translation>オーディオファイル 1 個</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>オーディオファイル %1 個</translation>
    </message>
    <message>
        <source>%1 of %2 audio files</source>
        <translation>オーディオファイル %2 個中 %1 個</translation>
    </message>
    <message>
        <source>The folder %1 is not there; the loop was not saved.</source>
        <translation>フォルダー %1 がありません。ループは保存されませんでした。</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>%1 loop %2</source>
        <translation>%1 ループ %2</translation>
    </message>
    <message>
        <source>Saved %1 loop %2 as %3</source>
        <translation>%1 ループ %2 を %3 として保存しました</translation>
    </message>
    <message>
        <source>Loop &amp;Library</source>
        <translation>ループライブラリ(&amp;L)</translation>
    </message>
    <message>
        <source>Load %1 Into</source>
        <translation>%1 の読み込み先</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot;</source>
        <translation>プリセット %1「%2」</translation>
    </message>
    <message>
        <source>Loop &amp;%1</source>
        <translation>ループ &amp;%1</translation>
    </message>
    <message>
        <source>No preset takes audio</source>
        <translation>オーディオを読み込めるプリセットがありません</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>フォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>フォルダー %1 を読み込めません。</translation>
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
        <translation>ループ %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>LooperConnection</name>
    <message>
        <source>Load Audio Error</source>
        <translation>オーディオ読み込みエラー</translation>
    </message>
    <message>
        <source>Audio Load Error</source>
        <translation>オーディオ読み込みエラー</translation>
    </message>
    <message>
        <source>File Too Long</source>
        <translation>ファイルが長すぎます</translation>
    </message>
    <message>
        <source>Save Audio Error</source>
        <translation>オーディオ保存エラー</translation>
    </message>
    <message>
        <source>SoX gave no reason.</source>
        <translation>SoX は理由を示しませんでした。</translation>
    </message>
    <message>
        <source>This file is too long for Loop 1 with the selected Multiplier.  Please decrease the multiplier selection.</source>
        <translation>このファイルは、選択した倍率ではループ 1 には長すぎます。倍率を小さくしてください。</translation>
    </message>
    <message>
        <source>This file is too long for Loop 2 with the selected multiplier.  Please increase the multiplier selection.</source>
        <translation>このファイルは、選択した倍率ではループ 2 には長すぎます。倍率を大きくしてください。</translation>
    </message>
    <message>
        <source>This file is too long to load onto the looper.</source>
        <translation>このファイルは長すぎてルーパーに読み込めません。</translation>
    </message>
    <message>
        <source>%1 frames (%2)</source>
        <translation>%1 フレーム (%2)</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; no loop of preset %2 holds more than %3.</source>
        <translation>ファイルは 44.1 kHz で %1 あります。プリセット %2 のどのループにも %3 より多くは入りません。</translation>
    </message>
    <message>
        <source>The file has %1 at 44.1 kHz; loop %2 of preset %3 holds %4 with multiplier %5.</source>
        <translation>ファイルは 44.1 kHz で %1 あります。プリセット %3 のループ %2 に入るのは倍率 %5 で %4 です。</translation>
    </message>
    <message>
        <source>The audio read back from the looper differs from what was written to loop %1.</source>
        <translation>ルーパーから読み戻したオーディオが、ループ %1 に書き込んだ内容と異なります。</translation>
    </message>
    <message>
        <source>Writing the audio to the looper failed:

%1</source>
        <translation>ルーパーへのオーディオの書き込みに失敗しました:

%1</translation>
    </message>
    <message>
        <source>

Loop %1 of preset %2 &quot;%3&quot; is empty now: part of its earlier audio had already been overwritten. Load the loop again.</source>
        <translation>

プリセット %2「%3」のループ %1 は空になりました。以前のオーディオの一部がすでに上書きされていました。ループを読み込み直してください。</translation>
    </message>
    <message>
        <source>

Preset %1 &quot;%2&quot; is as it was before.</source>
        <translation>

プリセット %1「%2」は元のままです。</translation>
    </message>
    <message>
        <source>

Writing the previous settings of preset %1 &quot;%2&quot; back failed as well: %3
Loop %4 of that preset may not hold what its settings say. Check the connection to the looper and load the loop again.</source>
        <translation>

プリセット %1「%2」の以前の設定を書き戻すことにも失敗しました: %3
このプリセットのループ %4 は設定どおりの内容ではない可能性があります。ルーパーとの接続を確認し、ループを読み込み直してください。</translation>
    </message>
    <message>
        <source>Looper Card In Use</source>
        <translation>ルーパーのカードは使用中です</translation>
    </message>
    <message>
        <source>The looper card %1 is open in another program (%2). Close it there and start again.  Looper App Will Now Close.</source>
        <translation>ルーパーのカード %1 は別のプログラム (%2) で開かれています。そちらで閉じてからやり直してください。ルーパーアプリを終了します。</translation>
    </message>
    <message>
        <source>Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>Vorendal ルーパーを USB で接続して再起動してください。ルーパーアプリを終了します。</translation>
    </message>
    <message>
        <source>

A looper was seen at %1 but could not be opened: permission denied. %2</source>
        <translation>

%1 にルーパーが見つかりましたが、開けませんでした (アクセス拒否)。%2</translation>
    </message>
    <message>
        <source>No Loopers Found</source>
        <translation>ルーパーが見つかりません</translation>
    </message>
    <message>
        <source>Too Many Loopers Found</source>
        <translation>ルーパーが多すぎます</translation>
    </message>
    <message>
        <source>Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  Looper App Will Now Close.</source>
        <translation>USB で接続する VORENDAL ルーパーは 1 台だけにして再起動してください。ルーパーアプリを終了します。</translation>
    </message>
    <message>
        <source>%1 cannot be used as a looper card: %2</source>
        <translation>%1 はルーパーのカードとして使用できません: %2</translation>
    </message>
    <message>
        <source>There is no loop %1 of preset %2 to load into.</source>
        <translation>プリセット %2 に読み込み先のループ %1 はありません。</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>読み込みに必要なオーディオ変換ツール SoX が見つかりません。SoX をインストールして (Debian と Ubuntu ではパッケージ sox と libsox-fmt-all、macOS では Homebrew から) やり直してください。</translation>
    </message>
    <message>
        <source>The file could not be read as audio:
%1

%2</source>
        <translation>ファイルをオーディオとして読み込めませんでした:
%1

%2</translation>
    </message>
    <message>
        <source>The loading volume cannot be used: %1</source>
        <translation>この読み込み音量は使えません: %1</translation>
    </message>
    <message>
        <source>This audio has more than two channels and cannot be loaded onto the Vorendal.</source>
        <translation>このオーディオは 3 チャンネル以上あるため、Vorendal に読み込めません。</translation>
    </message>
    <message>
        <source>Creating Temporary File...</source>
        <translation>一時ファイルを作成中...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: ループ %2</translation>
    </message>
    <message>
        <source>SoX could not convert %1:

%2</source>
        <translation>SoX で %1 を変換できませんでした:

%2</translation>
    </message>
    <message>
        <source>The converted audio could not be read:

%1</source>
        <translation>変換したオーディオを読み込めませんでした:

%1</translation>
    </message>
    <message>
        <source>The converted audio is not 44.1 kHz stereo (%1 Hz, %2 channels); nothing was written to the looper.</source>
        <translation>変換したオーディオが 44.1 kHz ステレオではありません (%1 Hz、%2 チャンネル)。ルーパーには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Calculating Max Value...</source>
        <translation>ピーク値を計算中...</translation>
    </message>
    <message>
        <source>Loading Audio Onto Looper...</source>
        <translation>ルーパーにオーディオを読み込み中...</translation>
    </message>
    <message>
        <source>Writing to the card...</source>
        <translation>カードに書き込み中...</translation>
    </message>
    <message>
        <source>Verifying Audio On Looper...</source>
        <translation>ルーパー上のオーディオを照合中...</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here; loop %3 was not loaded. The preset now shows what the card holds.</source>
        <translation>プリセット %1「%2」は、ここで読み込んだ後に別のプログラムかルーパーによってカード上で変更されました。ループ %3 は読み込んでいません。プリセットには現在のカードの内容が表示されています。</translation>
    </message>
    <message>
        <source>The file %1 could not be created:

%2</source>
        <translation>ファイル %1 を作成できませんでした:

%2</translation>
    </message>
    <message>
        <source>Saving Audio From Looper...</source>
        <translation>ルーパーからオーディオを保存中...</translation>
    </message>
    <message>
        <source>Saving loop %1 of %2 failed; no file was left behind.

%3</source>
        <translation>%2 のループ %1 の保存に失敗しました。ファイルは残っていません。

%3</translation>
    </message>
    <message>
        <source>the preset has no slot header</source>
        <translation>プリセットにヘッダーがありません</translation>
    </message>
    <message>
        <source>loading was cancelled; nothing was written</source>
        <translation>読み込みを中止しました。何も書き込んでいません</translation>
    </message>
</context>
<context>
    <name>LooperHW</name>
    <message>
        <source>Initializing Presets</source>
        <translation>プリセットを初期化中</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>The looper&apos;s settings were changed on the card by another program or by the looper since they were read here. Your change was not written.</source>
        <translation>ルーパーの設定は、ここで読み込んだ後に別のプログラムかルーパーによってカード上で変更されました。あなたの変更は書き込まれていません。</translation>
    </message>
    <message>
        <source>writing the looper&apos;s settings failed: %1</source>
        <translation>ルーパーの設定の書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>設定の保存で問題が発生しました</translation>
    </message>
    <message>
        <source>Close the Application and then Reconnect Looper via USB</source>
        <translation>アプリケーションを終了してから、ルーパーを USB で接続し直してください</translation>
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
        <translation>使い方: vorendal [--card パス]

Vorendal のウィンドウ: 接続された Vorendal ルーパーペダルのカードにあるプリセットを表示し、
オーディオファイルをループに読み込み、ループを WAV ファイルとして保存し、プリセットを消去し、
小節数と MIDI 拍子を設定します。変更はすべて即座にカードに書き込まれます。

オプション:
  --card パス   接続されたルーパーの代わりにパスを使う: カードのイメージファイルまたは
                デバイス名 (sdb、/dev/sdb)。--card=パス でも可
  -h, --help    このヘルプを表示して終了

--card がなければ、接続されている 1 台のルーパーを使います。1 台もないか 2 台以上ある場合は、
ウィンドウがそう伝えて終了します。vorendal-card はターミナルからカードを操作します。
</translation>
    </message>
    <message>
        <source>The connected looper&apos;s card</source>
        <translation>接続されたルーパーのカード</translation>
    </message>
    <message>
        <source>Looper Card Cannot Be Used</source>
        <translation>ルーパーのカードを使用できません</translation>
    </message>
    <message>
        <source>%1 cannot be used.

%2</source>
        <translation>%1 を使用できません。

%2</translation>
    </message>
    <message>
        <source>No Temporary Folder</source>
        <translation>一時フォルダーがありません</translation>
    </message>
    <message>
        <source>The application could not create its temporary folder in %1: %2</source>
        <translation>アプリケーションは %1 に一時フォルダーを作成できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>MeasureMidi</name>
    <message>
        <source>Measures Loop 1:</source>
        <translation>ループ 1 の小節数:</translation>
    </message>
    <message>
        <source>MIDI Time Signature:</source>
        <translation>MIDI 拍子:</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>設定の保存で問題が発生しました</translation>
    </message>
</context>
<context>
    <name>MeasuresAdvice</name>
    <message>
        <source>1 bar</source>
        <translation>1 小節</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 小節</translation>
    </message>
    <message>
        <source>%1: no steady beat was found, so no measures are suggested.</source>
        <translation>%1: 一定のビートが見つからないため、小節数は提案しません。</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>%1: %2, %3 of %4. Set measures to %5?</source>
        <translation>%1: %2、%4 拍子で %3。小節数を %5 にしますか?</translation>
    </message>
    <message>
        <source>%1: %2 gives %3 bars of %4, not a whole number, so no measures are suggested.</source>
        <translation>%1: %2 では %4 拍子で %3 小節となり整数にならないため、小節数は提案しません。</translation>
    </message>
</context>
<context>
    <name>OverviewThumbnail</name>
    <message>
        <source>reading card…</source>
        <translation>カードを読み込み中…</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Loop %1 holds no audio.</source>
        <translation>ループ %1 にはオーディオがありません。</translation>
    </message>
    <message>
        <source>Stop loop %1</source>
        <translation>ループ %1 を停止</translation>
    </message>
    <message>
        <source>Play loop %1 from the card</source>
        <translation>カードからループ %1 を再生</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>writing the header of preset %1 failed: %2</source>
        <translation>プリセット %1 のヘッダーの書き込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>No Looper</source>
        <translation>ルーパーがありません</translation>
    </message>
    <message>
        <source>Preset Changed Elsewhere</source>
        <translation>プリセットが他で変更されました</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; was changed on the card by another program or by the looper since it was read here. Your change was not written; the preset now shows what the card holds.</source>
        <translation>プリセット %1「%2」は、ここで読み込んだ後に別のプログラムかルーパーによってカード上で変更されました。あなたの変更は書き込まれていません。プリセットには現在のカードの内容が表示されています。</translation>
    </message>
</context>
<context>
    <name>PresetActions</name>
    <message>
        <source>&amp;Preset</source>
        <translation>プリセット(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Play/Stop Loop</source>
        <translation>ループを再生/停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Load Loop Audio...</source>
        <translation>ループのオーディオを読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save Loop Audio...</source>
        <translation>ループのオーディオを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Rename Preset</source>
        <translation>プリセット名を変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Erase Audio...</source>
        <translation>オーディオを消去(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>プリセットを書き出し(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>プリセットを読み込み(&amp;I)...</translation>
    </message>
    <message>
        <source>Cu&amp;t Preset</source>
        <translation>プリセットを切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy Preset</source>
        <translation>プリセットをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Preset</source>
        <translation>プリセットを貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;wap With Cut or Copied Preset</source>
        <translation>切り取り/コピーしたプリセットと入れ替え(&amp;W)</translation>
    </message>
    <message>
        <source>Preset %1 cut: paste it onto another preset with %2</source>
        <translation>プリセット %1 を切り取りました: %2 で別のプリセットに貼り付けます</translation>
    </message>
    <message>
        <source>Preset %1 copied: paste it onto another preset with %2</source>
        <translation>プリセット %1 をコピーしました: %2 で別のプリセットに貼り付けます</translation>
    </message>
</context>
<context>
    <name>PresetArrangeFlow</name>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>プリセット %1「%2」</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>プリセットを書き出し</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>書き出しエラー</translation>
    </message>
    <message>
        <source>Exporting Preset...</source>
        <translation>プリセットを書き出し中...</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 を %2 に書き出しました</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>プリセットを読み込み</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>Importing Preset...</source>
        <translation>プリセットを読み込み中...</translation>
    </message>
    <message>
        <source>Import %1 onto preset %2?

This replaces %3.</source>
        <translation>%1 をプリセット %2 に読み込みますか?

%3 は置き換えられます。</translation>
    </message>
    <message>
        <source>Imported %1 onto preset %2</source>
        <translation>%1 をプリセット %2 に読み込みました</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>ここに移動</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>ここにコピー</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Swap Presets</source>
        <translation>プリセットを入れ替え</translation>
    </message>
    <message>
        <source>Swap %1 and %2?</source>
        <translation>%1 と %2 を入れ替えますか?</translation>
    </message>
    <message>
        <source>Swapping Presets...</source>
        <translation>プリセットを入れ替え中...</translation>
    </message>
    <message>
        <source>Move Preset</source>
        <translation>プリセットを移動</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>プリセットをコピー</translation>
    </message>
    <message>
        <source>Move %1 onto preset %2?

This replaces %3.</source>
        <translation>%1 をプリセット %2 に移動しますか?

%3 は置き換えられます。</translation>
    </message>
    <message>
        <source>Copy %1 onto preset %2?

This replaces %3.</source>
        <translation>%1 をプリセット %2 にコピーしますか?

%3 は置き換えられます。</translation>
    </message>
    <message>
        <source>
The audio of preset %1 is erased afterwards.</source>
        <translation>
その後、プリセット %1 のオーディオは消去されます。</translation>
    </message>
    <message>
        <source>Moving Preset...</source>
        <translation>プリセットを移動中...</translation>
    </message>
    <message>
        <source>Copying Preset...</source>
        <translation>プリセットをコピー中...</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 完了</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <source>Erase Audio %1</source>
        <translation>オーディオ %1 消去</translation>
    </message>
    <message>
        <source>Problem Saving Settings</source>
        <translation>設定の保存で問題が発生しました</translation>
    </message>
    <message>
        <source>Erase %1</source>
        <translation>%1 を消去</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings the audio back.
ERASE %1?</source>
        <translation>編集 &gt; 元に戻す でオーディオを戻せます。
%1 を消去しますか?</translation>
    </message>
    <message>
        <source>THIS CANNOT BE UNDONE!
ERASE %1?</source>
        <translation>これは元に戻せません!
%1 を消去しますか?</translation>
    </message>
    <message>
        <source>Erase Error</source>
        <translation>消去エラー</translation>
    </message>
    <message>
        <source>&amp;Rename Preset...</source>
        <translation>プリセット名を変更(&amp;R)...</translation>
    </message>
    <message>
        <source>E&amp;xport Preset...</source>
        <translation>プリセットを書き出し(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Import Preset...</source>
        <translation>プリセットを読み込み(&amp;I)...</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>Vorendal preset (*.vpreset)</source>
        <translation>Vorendal プリセット (*.vpreset)</translation>
    </message>
    <message>
        <source>the header field %1 is missing</source>
        <translation>ヘッダーのフィールド %1 がありません</translation>
    </message>
    <message>
        <source>the header field %1 must be an object</source>
        <translation>ヘッダーのフィールド %1 はオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>the header field %1 must be %2 bytes in hexadecimal</source>
        <translation>ヘッダーのフィールド %1 は 16 進数で %2 バイトでなければなりません</translation>
    </message>
    <message>
        <source>the header field %1 must be a whole number from %2 to %3</source>
        <translation>ヘッダーのフィールド %1 は %2 から %3 までの整数でなければなりません</translation>
    </message>
    <message>
        <source>%1: cannot read %2: %3</source>
        <translation>%1: %2 を読み込めません: %3</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read: %3</source>
        <translation>%1: %2 を読み込めません: %3</translation>
    </message>
    <message>
        <source>%1: %2 holds more than the %3 bytes preset.json gives</source>
        <translation>%1: %2 は preset.json の示す %3 バイトより多くあります</translation>
    </message>
    <message>
        <source>%1: %2 holds %3 bytes, not the %4 that preset.json gives</source>
        <translation>%1: %2 は %3 バイトで、preset.json の示す %4 バイトではありません</translation>
    </message>
    <message>
        <source>%1: %2 does not match its SHA-256 in preset.json; the file is damaged</source>
        <translation>%1: %2 が preset.json の SHA-256 と一致しません。ファイルは破損しています</translation>
    </message>
    <message>
        <source>%1 is not a preset file Vorendal can read: %2</source>
        <translation>%1 は Vorendal が読めるプリセットファイルではありません: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it holds a member &quot;%1&quot; that no preset file has</source>
        <translation>プリセットファイルにはないメンバー「%1」が含まれています</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice</source>
        <translation>「%1」が 2 回含まれています</translation>
    </message>
    <message>
        <source>preset.json is missing</source>
        <translation>preset.json がありません</translation>
    </message>
    <message>
        <source>preset.json is missing or too large</source>
        <translation>preset.json がないか大きすぎます</translation>
    </message>
    <message>
        <source>preset.json cannot be read: %1</source>
        <translation>preset.json を読み込めません: %1</translation>
    </message>
    <message>
        <source>preset.json cannot be read whole</source>
        <translation>preset.json を最後まで読み込めません</translation>
    </message>
    <message>
        <source>preset.json is not a JSON object: %1</source>
        <translation>preset.json は JSON オブジェクトではありません: %1</translation>
    </message>
    <message>
        <source>preset.json does not name the Vorendal preset format</source>
        <translation>preset.json に Vorendal プリセット形式が指定されていません</translation>
    </message>
    <message>
        <source>its format version is %1; this Vorendal reads version %2</source>
        <translation>形式のバージョンは %1 ですが、この Vorendal が読めるのはバージョン %2 です</translation>
    </message>
    <message>
        <source>its multiplier %1 is not one of 1, 2, 3, 4 and 6</source>
        <translation>倍率 %1 は 1、2、3、4、6 のいずれでもありません</translation>
    </message>
    <message>
        <source>its header cannot be written: %1</source>
        <translation>ヘッダーを書き込めません: %1</translation>
    </message>
    <message>
        <source>preset.json must describe loop 1 and loop 2</source>
        <translation>preset.json にはループ 1 とループ 2 の記述が必要です</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; in %2</source>
        <translation>%2 のプリセット「%1」</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(無題)</translation>
    </message>
    <message>
        <source>loop %1</source>
        <translation>ループ %1</translation>
    </message>
    <message>
        <source>%1 names base position %2; there are 3</source>
        <translation>%1 はベース位置 %2 を指定していますが、ベース位置は 3 つです</translation>
    </message>
    <message>
        <source>%1 is %2 in the header but not in the description</source>
        <translation>%1 はヘッダーでは %2 ですが、説明ではそうなっていません</translation>
    </message>
    <message>
        <source>it holds %1, but %2 holds no audio</source>
        <translation>%1 が含まれていますが、%2 にオーディオはありません</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 must hold %2 bytes for its Length %3</source>
        <translation>%1 は Length %3 に対して %2 バイトでなければなりません</translation>
    </message>
    <message>
        <source>%1 has no SHA-256</source>
        <translation>%1 に SHA-256 がありません</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 を検査中...</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 を書き込み中...</translation>
    </message>
</context>
<context>
    <name>PresetTransfer</name>
    <message>
        <source>preset 0 is the Blank Canvas, which is neither copied nor written over; %1 has presets 1 to %2</source>
        <translation>プリセット 0 は Blank Canvas で、コピーも上書きもされません。%1 のプリセットは 1 から %2 までです</translation>
    </message>
    <message>
        <source>loop %1 (%2)</source>
        <translation>ループ %1 (%2)</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; of %3</source>
        <translation>%3 のプリセット %1「%2」</translation>
    </message>
    <message>
        <source>the header of %1 is damaged (its checksum does not match); nothing was written</source>
        <translation>%1 のヘッダーが破損しています (チェックサムが一致しません)。何も書き込んでいません</translation>
    </message>
    <message>
        <source>loop %1 of %2 claims more audio than its layer holds; the card may be damaged, and nothing was written</source>
        <translation>%2 のループ %1 はレイヤーに入る以上のオーディオを示しています。カードが破損しているおそれがあります。何も書き込んでいません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>loop %1 %2</source>
        <translation>ループ %1 %2</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot; (%3)</source>
        <translation>プリセット %1「%2」(%3)</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>オーディオなし</translation>
    </message>
    <message>
        <source>Writing loop %1 of preset %2...</source>
        <translation>プリセット %2 のループ %1 を書き込み中...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>プリセット %2 のループ %1 を照合中...</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written</source>
        <translation>%1 を読み込めません: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <source>loop %1 of %2</source>
        <translation>%2 のループ %1</translation>
    </message>
    <message>
        <source>the header of %1</source>
        <translation>%1 のヘッダー</translation>
    </message>
    <message>
        <source>%1 reads back from the card other than it was written</source>
        <translation>%1 はカードから書き込みと異なる内容で読み戻されます</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>%1 の書き込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1; putting the header of %2 back failed too (%3): check the preset before using it</source>
        <translation>%1。%2 のヘッダーを戻すことにも失敗しました (%3)。使う前にプリセットを確認してください</translation>
    </message>
    <message>
        <source>%1; %2 now holds the new settings but no audio</source>
        <translation>%1。%2 には新しい設定が入りましたが、オーディオはありません</translation>
    </message>
    <message>
        <source>%1; %2 is as it was</source>
        <translation>%1。%2 は元のままです</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper since it was read here; nothing was written</source>
        <translation>%1 は、ここで読み込んだ後に別のプログラムかルーパーによってカード上で変更されました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>preset %1 of %2</source>
        <translation>%2 のプリセット %1</translation>
    </message>
    <message>
        <source>preset %1 cannot be moved onto itself</source>
        <translation>プリセット %1 はそれ自身に移動できません</translation>
    </message>
    <message>
        <source>preset %1 cannot be swapped with itself</source>
        <translation>プリセット %1 はそれ自身と入れ替えられません</translation>
    </message>
    <message>
        <source>preset %1 cannot be copied onto itself</source>
        <translation>プリセット %1 はそれ自身にコピーできません</translation>
    </message>
    <message>
        <source>preset %1 was copied onto preset %2 of %3, but erasing preset %1 failed: %4</source>
        <translation>プリセット %1 は %3 のプリセット %2 にコピーされましたが、プリセット %1 の消去に失敗しました: %4</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in this computer&apos;s history of the card: &apos;vorendal-card undo %3&apos; (or Edit &gt; Undo in the window) puts both presets back as they were</source>
        <translation>%1。入れ替えは途中で止まりました。元のプリセット %2 はこのコンピューターのカード履歴に保存されています。&apos;vorendal-card undo %3&apos; (ウィンドウでは 編集 &gt; 元に戻す) で両方のプリセットを元に戻せます</translation>
    </message>
    <message>
        <source>no temporary folder can be made (%1); nothing was written</source>
        <translation>一時フォルダーを作成できません (%1)。何も書き込んでいません</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>プリセット %1 を退避中...</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way, and preset %2 as it was could not be kept outside the temporary folder</source>
        <translation>%1。入れ替えは途中で止まり、元のプリセット %2 を一時フォルダーの外に保存できませんでした</translation>
    </message>
    <message>
        <source>%1. The swap stopped part-way; preset %2 as it was is kept in %3: put it on preset %4 with &apos;vorendal-card import %5 %4 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1。入れ替えは途中で止まりました。元のプリセット %2 は %3 に保存されています。&apos;vorendal-card import %5 %4 %3&apos; (ウィンドウでは「プリセットを読み込み...」) でプリセット %4 に戻してください</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>no error</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>it could not be written to</source>
        <translation>書き込めませんでした</translation>
    </message>
    <message>
        <source>it ran out of data</source>
        <translation>データが足りなくなりました</translation>
    </message>
    <message>
        <source>the sound system is not running</source>
        <translation>サウンドシステムが動作していません</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>Preview is not available: this computer has no audio output.</source>
        <translation>試聴できません: このコンピューターにはオーディオ出力がありません。</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; does not play 44.1 kHz stereo.</source>
        <translation>試聴できません: オーディオ出力「%1」は 44.1 kHz ステレオを再生できません。</translation>
    </message>
    <message>
        <source>Loop %1 of preset %2 could not be read from the card: %3</source>
        <translation>プリセット %2 のループ %1 をカードから読み込めませんでした: %3</translation>
    </message>
    <message>
        <source>Preview is not available: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>試聴できません: オーディオ出力「%1」が失敗しました (%2)。</translation>
    </message>
    <message>
        <source>The preview stopped: the audio output &quot;%1&quot; failed, %2.</source>
        <translation>試聴が止まりました: オーディオ出力「%1」が失敗しました (%2)。</translation>
    </message>
    <message>
        <source>%1 cannot be played: SoX, the audio converter, was not found.</source>
        <translation>%1 を再生できません: オーディオ変換ツール SoX が見つかりません。</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 を再生できません: %2</translation>
    </message>
    <message>
        <source>SoX could not read it.</source>
        <translation>SoX で読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>PreviewSource</name>
    <message>
        <source>the card returned too few bytes</source>
        <translation>カードから返ったバイト数が足りません</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>不明な失敗</translation>
    </message>
    <message>
        <source>The loop could not be read from the card: %1</source>
        <translation>カードからループを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>No program to run.</source>
        <translation>実行するプログラムがありません。</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 was stopped: cancelled.</source>
        <translation>%1 を停止しました (キャンセル)。</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped.</source>
        <translation>%1 は %2 秒以内に終わらなかったため停止しました。</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 がクラッシュしました。</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 がクラッシュしました: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 は終了ステータス %2 で終わりました。</translation>
    </message>
</context>
<context>
    <name>ReadingCommands</name>
    <message>
        <source>%1, peak %2</source>
        <translation>%1、ピーク %2</translation>
    </message>
    <message>
        <source>looking for loopers failed: %1</source>
        <translation>ルーパーの検索に失敗しました: %1</translation>
    </message>
    <message>
        <source>%1: a looper may be connected here, but it could not be opened: permission denied. %2</source>
        <translation>%1: ここにルーパーが接続されているかもしれませんが、開けませんでした (アクセス拒否)。%2</translation>
    </message>
    <message>
        <source>No looper disks found.</source>
        <translation>ルーパーのディスクが見つかりません。</translation>
    </message>
    <message>
        <source>Looper name:</source>
        <translation>ルーパー名:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>ファームウェア:</translation>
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
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>小節数</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>スプリット</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>ループ 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>ループ 2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>preset %1 %2 holds no audio in loop %3; nothing was saved</source>
        <translation>プリセット %1 %2 のループ %3 にオーディオはありません。何も保存していません</translation>
    </message>
    <message>
        <source>Saved preset %1 %2 loop %3 to %4: %5</source>
        <translation>プリセット %1 %2 ループ %3 を %4 に保存しました: %5</translation>
    </message>
    <message>
        <source>%1 is a folder; name the preset file to write</source>
        <translation>%1 はフォルダーです。書き出すプリセットファイルの名前を指定してください</translation>
    </message>
    <message>
        <source>%1: its folder does not exist</source>
        <translation>%1: フォルダーが存在しません</translation>
    </message>
    <message>
        <source>Exporting preset %1...</source>
        <translation>プリセット %1 を書き出し中...</translation>
    </message>
    <message>
        <source>Exported preset %1 %2 of %3 to %4</source>
        <translation>%3 のプリセット %1 %2 を %4 に書き出しました</translation>
    </message>
</context>
<context>
    <name>SetlistApply</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of preset numbers</comment>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Setting preset %1 aside...</source>
        <translation>プリセット %1 を退避中...</translation>
    </message>
    <message>
        <source>%1: Loop %2</source>
        <translation>%1: ループ %2</translation>
    </message>
    <message>
        <source>Putting loop %1 of preset %2 back...</source>
        <translation>プリセット %2 のループ %1 を戻しています...</translation>
    </message>
    <message>
        <source>Verifying loop %1 of preset %2...</source>
        <translation>プリセット %2 のループ %1 を照合中...</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1.</source>
        <translation>セットリストをプリセット %1 に適用しました。</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1.</source>
        <translation>セットリストをプリセット %1 に適用しました。</translation>
    </message>
    <message>
        <source>Preset %1 was not changed.</source>
        <translation>プリセット %1 は変更されていません。</translation>
    </message>
    <message>
        <source>Presets %1 were not changed.</source>
        <translation>プリセット %1 は変更されていません。</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; preset %2 was not changed.</source>
        <translation>セットリストをプリセット %1 に適用しました。プリセット %2 は変更されていません。</translation>
    </message>
    <message>
        <source>The setlist was applied to preset %1; presets %2 were not changed.</source>
        <translation>セットリストをプリセット %1 に適用しました。プリセット %2 は変更されていません。</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; preset %2 was not changed.</source>
        <translation>セットリストをプリセット %1 に適用しました。プリセット %2 は変更されていません。</translation>
    </message>
    <message>
        <source>The setlist was applied to presets %1; presets %2 were not changed.</source>
        <translation>セットリストをプリセット %1 に適用しました。プリセット %2 は変更されていません。</translation>
    </message>
    <message>
        <source> %1</source>
        <comment>a sentence after another</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>ルーパーのカードが開かれていません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>The setlist was cancelled before preset %1.%2</source>
        <translation>セットリストはプリセット %1 の前で取り消されました。%2</translation>
    </message>
    <message>
        <source>Preset %1 &quot;%2&quot; (%3 of %4)...</source>
        <translation>プリセット %1「%2」(%3/%4)...</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;</source>
        <translation>プリセット %1「%2」</translation>
    </message>
    <message>
        <source>%1 could not be set aside before writing, so it was left as it was: %2.%3</source>
        <translation>%1 は書き込みの前に退避できなかったため、そのままにしました: %2。%3</translation>
    </message>
    <message>
        <source>%1 was changed on the card by another program or by the looper, and shows what the card holds</source>
        <translation>%1 はほかのプログラムかルーパーによってカード上で変更されたため、カードの内容を表示しています</translation>
    </message>
    <message>
        <source>%1 is as it was before</source>
        <translation>%1 は元のままです</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2)</source>
        <translation>%1 にはセットリストの一部が書き込まれているかもしれません: 元に戻すのにも失敗しました (%2)</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2), and it could not be kept outside the temporary folder</source>
        <translation>%1 にはセットリストの一部が書き込まれているかもしれません: 元に戻すのにも失敗し (%2)、一時フォルダーの外に保存することもできませんでした</translation>
    </message>
    <message>
        <source>%1 may hold part of the setlist: putting it back failed too (%2). As it was, it is kept in %3: put it back with &apos;vorendal-card import %4 %5 %3&apos; (or Import Preset... in the window)</source>
        <translation>%1 にはセットリストの一部が書き込まれているかもしれません: 元に戻すのにも失敗しました (%2)。元の状態は %3 に保存してあります: &apos;vorendal-card import %4 %5 %3&apos; (またはウィンドウの「プリセットを読み込み...」) で戻してください</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2

%3.%4</source>
        <translation>%1 の書き込みに失敗しました: %2

%3。%4</translation>
    </message>
</context>
<context>
    <name>SetlistCommands</name>
    <message>
        <source>--dry-run writes nothing; --no-verify, --no-history and --history-limit do not go with it</source>
        <translation>--dry-run は何も書き込みません。--no-verify、--no-history、--history-limit は一緒に使えません</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 を検査中...</translation>
    </message>
    <message>
        <source>%1 already holds what %2 says; nothing to change</source>
        <translation>%1 にはすでに %2 の内容が入っています。変更はありません</translation>
    </message>
    <message>
        <source>Applying %1 onto %2 changes:</source>
        <translation>%1 を %2 に適用すると次が変わります:</translation>
    </message>
    <message>
        <source>--dry-run: nothing was written</source>
        <translation>--dry-run: 何も書き込んでいません</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>%1 を適用中...</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 preset written</source>
        <translation>%1 を %2 に適用しました: プリセット %3 個を書き込み</translation>
    </message>
    <message>
        <source>Applied %1 onto %2: %3 presets written</source>
        <translation>%1 を %2 に適用しました: プリセット %3 個を書き込み</translation>
    </message>
    <message>
        <source>Writing the setlist of %1...</source>
        <translation>%1 のセットリストを書き出し中...</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loop of %3 into %4 (%5)</source>
        <translation>%3 の %1 個のプリセットと %2 個のループを %4 に書き出しました (%5)</translation>
    </message>
    <message>
        <source>Wrote %1 presets and %2 loops of %3 into %4 (%5)</source>
        <translation>%3 の %1 個のプリセットと %2 個のループを %4 に書き出しました (%5)</translation>
    </message>
</context>
<context>
    <name>SetlistExport</name>
    <message>
        <source>no looper card is open</source>
        <translation>ルーパーのカードが開かれていません</translation>
    </message>
    <message>
        <source>%1 already exists; the setlist goes into a new folder</source>
        <translation>%1 はすでにあります。セットリストは新しいフォルダーに書き出します</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the export was cancelled; its folder was removed</source>
        <translation>書き出しは取り消されました。そのフォルダーは削除しました</translation>
    </message>
    <message>
        <source>Saving preset %1 loop %2 (%3 of %4)...</source>
        <translation>プリセット %1 ループ %2 を保存中 (%3/%4)...</translation>
    </message>
    <message>
        <source>preset %1 loop %2 could not be saved: %3</source>
        <translation>プリセット %1 ループ %2 を保存できませんでした: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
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
        <translation>[[preset]] テーブル %1</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>number must be a whole number from 1 up</source>
        <translation>number は 1 以上の整数でなければなりません</translation>
    </message>
    <message>
        <source>number is missing: every [[preset]] table names its preset</source>
        <translation>number がありません: [[preset]] テーブルにはそれぞれプリセットの番号が必要です</translation>
    </message>
    <message>
        <source>title must be text in quotes</source>
        <translation>title は引用符で囲んだテキストでなければなりません</translation>
    </message>
    <message>
        <source>title must not hold control characters</source>
        <translation>title に制御文字を含めることはできません</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; is longer than the %2 bytes of UTF-8 the card keeps</source>
        <translation>title「%1」はカードが保存できる UTF-8 の %2 バイトより長いです</translation>
    </message>
    <message>
        <source>measures must be a whole number from 0 to %1, or &quot;auto&quot;</source>
        <translation>measures は 0 から %1 までの整数か &quot;auto&quot; でなければなりません</translation>
    </message>
    <message>
        <source>time_signature must be &quot;beats/denominator&quot; with %1 to %2 beats over 2, 4, 8 or 16, like &quot;4/4&quot; or &quot;7/8&quot;</source>
        <translation>time_signature は &quot;拍数/分母&quot; の形で、2、4、8、16 分音符の %1 から %2 拍でなければなりません (&quot;4/4&quot; や &quot;7/8&quot; など)</translation>
    </message>
    <message>
        <source>%1 must name an audio file, in quotes</source>
        <translation>%1 にはオーディオファイルを引用符で囲んで指定しなければなりません</translation>
    </message>
    <message>
        <source>erase must be true or false</source>
        <translation>erase は true か false でなければなりません</translation>
    </message>
    <message>
        <source>multiplier must be written as on the pedal, like &quot;x2&quot;</source>
        <translation>multiplier はペダルの表示どおりに &quot;x2&quot; のように書かなければなりません</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a preset takes %2</source>
        <translation>不明なキー &quot;%1&quot; です。プリセットに使えるキーは %2 です</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 1</source>
        <translation>%1 は 0 から 1 までの数でなければなりません</translation>
    </message>
    <message>
        <source>%1 is given without loop%2</source>
        <translation>%1 が loop%2 なしで指定されています</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3: %4</translation>
    </message>
    <message>
        <source>setlist</source>
        <translation>セットリスト</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a setlist holds [[preset]] tables only</source>
        <translation>不明なキー &quot;%1&quot; です。セットリストに書けるのは [[preset]] テーブルだけです</translation>
    </message>
    <message>
        <source>each preset must be a [[preset]] table</source>
        <translation>プリセットはそれぞれ [[preset]] テーブルでなければなりません</translation>
    </message>
    <message>
        <source>named twice: its first table is at line %1</source>
        <translation>2 回指定されています: 最初のテーブルは %1 行目です</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: 読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>SetlistFlow</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 (cannot be loaded)</source>
        <translation>%1 (読み込めません)</translation>
    </message>
    <message>
        <source>erased</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Apply Setlist</source>
        <translation>セットリストを適用</translation>
    </message>
    <message>
        <source>%1 cannot be applied to %2; nothing was written:</source>
        <translation>%1 は %2 に適用できません。何も書き込んでいません:</translation>
    </message>
    <message>
        <source>Apply %1 to %2? These presets change:</source>
        <translation>%1 を %2 に適用しますか? 変更されるプリセット:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Loop 1</source>
        <translation>ループ 1</translation>
    </message>
    <message>
        <source>Loop 2</source>
        <translation>ループ 2</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>小節数</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>収まる</translation>
    </message>
    <message>
        <source> (%1 BPM)</source>
        <translation> (%1 BPM)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>fits</source>
        <translation>収まる</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>長すぎる</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Setlists (*.toml);;All files (*)</source>
        <translation>セットリスト (*.toml);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Setlist Error</source>
        <translation>セットリストエラー</translation>
    </message>
    <message>
        <source>Applied %1 to %2 presets</source>
        <translation>%1 を %2 個のプリセットに適用しました</translation>
    </message>
    <message>
        <source>Export Setlist</source>
        <translation>セットリストを書き出し</translation>
    </message>
    <message>
        <source>%1 setlist %2</source>
        <translation>%1 セットリスト %2</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>書き出しエラー</translation>
    </message>
    <message>
        <source>Exported %1 presets and %2 loops into %3</source>
        <translation>%1 個のプリセットと %2 個のループを %3 に書き出しました</translation>
    </message>
</context>
<context>
    <name>SetlistPlan</name>
    <message>
        <source>the setlist was checked against another card; check it again. Nothing was written</source>
        <translation>セットリストは別のカードに対して確認されました。もう一度確認してください。何も書き込んでいません</translation>
    </message>
    <message>
        <source>preset %1 has changed since the setlist was checked; check it again. Nothing was written</source>
        <translation>セットリストの確認後にプリセット %1 が変更されました。もう一度確認してください。何も書き込んでいません</translation>
    </message>
    <message>
        <source>preset %1 &quot;%2&quot;: %3</source>
        <translation>プリセット %1「%2」: %3</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>SoX gave no reason</source>
        <translation>SoX は理由を示しませんでした</translation>
    </message>
    <message>
        <source>%1 has %2 channels; the looper takes mono or stereo audio</source>
        <translation>%1 は %2 チャンネルです。ルーパーが扱えるのはモノラルかステレオのオーディオです</translation>
    </message>
    <message>
        <source>Converting %1...</source>
        <translation>%1 を変換中...</translation>
    </message>
    <message>
        <source>SoX could not convert %1: %2</source>
        <translation>SoX は %1 を変換できませんでした: %2</translation>
    </message>
    <message>
        <source>the conversion of %1 cannot be read: %2</source>
        <translation>%1 を変換したものを読み込めません: %2</translation>
    </message>
    <message>
        <source>checking the setlist was cancelled; nothing was written</source>
        <translation>セットリストの確認は取り消されました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1 is not there (%2)</source>
        <translation>%1 がありません (%2)</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 はフォルダーで、オーディオファイルではありません</translation>
    </message>
    <message>
        <source>SoX cannot read %1 as audio: %2</source>
        <translation>SoX は %1 をオーディオとして読み込めません: %2</translation>
    </message>
    <message>
        <source>%1; a smaller multiplier gives loop 1 more room</source>
        <translation>%1。倍率を小さくするとループ 1 に入る長さが増えます</translation>
    </message>
    <message>
        <source>%1; a larger multiplier gives loop 2 more room</source>
        <translation>%1。倍率を大きくするとループ 2 に入る長さが増えます</translation>
    </message>
    <message>
        <source>%1; no loop of this preset holds that much</source>
        <translation>%1。このプリセットのどのループにもそれほど長くは入りません</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1。何も書き込んでいません</translation>
    </message>
    <message>
        <source>no temporary folder can be made for the converted audio (%1); nothing was written</source>
        <translation>変換したオーディオ用の一時フォルダーを作成できません (%1)。何も書き込んでいません</translation>
    </message>
    <message>
        <source>no looper card is open; nothing was written</source>
        <translation>ルーパーのカードが開かれていません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1:%2: %3: %4</source>
        <translation>%1:%2: %3: %4</translation>
    </message>
    <message>
        <source>SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.</source>
        <translation>読み込みに必要なオーディオ変換ツール SoX が見つかりません。SoX をインストールして (Debian と Ubuntu ではパッケージ sox と libsox-fmt-all、macOS では Homebrew から) やり直してください。</translation>
    </message>
    <message>
        <source>preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>multiplier: the setlist says %1, but the preset on %2 has %3; set it on the card first, or leave the key out; nothing was written</source>
        <translation>multiplier: セットリストでは %1 ですが、%2 のプリセットは %3 です。先にカードで設定するか、このキーを外してください。何も書き込んでいません</translation>
    </message>
    <message>
        <source>erase its audio first</source>
        <translation>先にオーディオを消去</translation>
    </message>
    <message>
        <source>title &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <translation>タイトル「%1」-&gt;「%2」</translation>
    </message>
    <message>
        <source>time signature %1 -&gt; %2</source>
        <translation>拍子 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3)...</source>
        <translation>%1 を変換中 (%2/%3)...</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (cannot be loaded)</source>
        <translation>ループ %1 &lt;- %2 (読み込めません)</translation>
    </message>
    <message>
        <source>%1: %2 (%3) is too long: loop %4 of this preset holds %5 with multiplier %6</source>
        <translation>%1: %2 (%3) は長すぎます。このプリセットのループ %4 に入るのは倍率 %6 で %5 です</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3)</source>
        <translation>ループ %1 &lt;- %2 (%3)</translation>
    </message>
    <message>
        <source>loop %1 &lt;- %2 (%3, too long)</source>
        <translation>ループ %1 &lt;- %2 (%3、長すぎます)</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; counts the measures of loop1, which this preset does not name; nothing was written</source>
        <translation>measures = &quot;auto&quot; は loop1 の小節数を数えますが、このプリセットには loop1 がありません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>%1 のテンポを検出中...</translation>
    </message>
    <message>
        <source>measures = &quot;auto&quot; found no count: %1 Give measures a number; nothing was written</source>
        <translation>measures = &quot;auto&quot; では小節数が求まりませんでした: %1 measures に数を指定してください。何も書き込んでいません</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2 (%3 BPM)</source>
        <translation>小節数 %1 -&gt; %2 (%3 BPM)</translation>
    </message>
    <message>
        <source>measures %1 -&gt; %2</source>
        <translation>小節数 %1 -&gt; %2</translation>
    </message>
</context>
<context>
    <name>TempoQuestion</name>
    <message>
        <source>Measures</source>
        <translation>小節数</translation>
    </message>
</context>
<context>
    <name>TerminalFeedback</name>
    <message>
        <source>the card cannot be used</source>
        <translation>カードを使用できません</translation>
    </message>
</context>
<context>
    <name>VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Loop Loading Volume: %1</source>
        <translation>読み込み音量: %1</translation>
    </message>
</context>
<context>
    <name>VorendalCard</name>
    <message>
        <source>interrupted</source>
        <translation>中断されました</translation>
    </message>
</context>
<context>
    <name>WritingCommands</name>
    <message>
        <source>--size is needed</source>
        <translation>--size が必要です</translation>
    </message>
    <message>
        <source>--size must be a number of bytes with an optional K, M, G or T, not &quot;%1&quot;</source>
        <translation>--size はバイト数 (K、M、G、T を付けてもよい) でなければなりません (&quot;%1&quot; ではなく)</translation>
    </message>
    <message>
        <source>Formatted %1: presets 1 to %2 and the Blank Canvas, %3 slots of %4 MB</source>
        <translation>%1 をフォーマットしました: プリセット 1 から %2 と Blank Canvas、%4 MB のスロット %3 個</translation>
    </message>
    <message>
        <source>Finding the tempo of %1...</source>
        <translation>%1 のテンポを検出中...</translation>
    </message>
    <message>
        <source>--volume must be a number from 0 to 1, not &quot;%1&quot;</source>
        <translation>--volume は 0 から 1 の数でなければなりません (&quot;%1&quot; ではなく)</translation>
    </message>
    <message>
        <source>--measures auto counts the measures of loop 1; load into loop 1</source>
        <translation>--measures auto はループ 1 の小節数を数えます。ループ 1 に読み込んでください</translation>
    </message>
    <message>
        <source>setting the measures of preset %1</source>
        <translation>プリセット %1 の小節数の設定</translation>
    </message>
    <message>
        <source>Loaded %1 into preset %2 %3 loop %4: %5</source>
        <translation>%1 をプリセット %2 %3 ループ %4 に読み込みました: %5</translation>
    </message>
    <message>
        <source>Tempo %1 BPM: %2 measures of %3; measures set to %4</source>
        <translation>テンポ %1 BPM: %3 拍子で %2 小節。小節数を %4 にしました</translation>
    </message>
    <message>
        <source>The measures stay at %1.</source>
        <translation>小節数は %1 のままです。</translation>
    </message>
    <message>
        <source>Measures set to %1</source>
        <translation>小節数を %1 にしました</translation>
    </message>
    <message>
        <source>Erase the audio of preset %1 %2? This cannot be undone.</source>
        <translation>プリセット %1 %2 のオーディオを消去しますか? 元に戻せません。</translation>
    </message>
    <message>
        <source>erase cancelled; nothing was written</source>
        <translation>消去を中止しました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>erasing preset %1</source>
        <translation>プリセット %1 の消去</translation>
    </message>
    <message>
        <source>Erased the audio of preset %1 %2</source>
        <translation>プリセット %1 %2 のオーディオを消去しました</translation>
    </message>
    <message>
        <source>set needs at least one of --title, --measures, --beats, --denominator</source>
        <translation>set には --title、--measures、--beats、--denominator のうち少なくとも 1 つが必要です</translation>
    </message>
    <message>
        <source>--title holds at most %1 bytes of UTF-8; &quot;%2&quot; has %3</source>
        <translation>--title は UTF-8 で最大 %1 バイトです。&quot;%2&quot; は %3 バイトあります</translation>
    </message>
    <message>
        <source>--denominator must be 2, 4, 8 or 16, not %1</source>
        <translation>--denominator は 2、4、8、16 のいずれかでなければなりません (%1 ではなく)</translation>
    </message>
    <message>
        <source>setting preset %1</source>
        <translation>プリセット %1 の設定</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measure of %4</source>
        <translation>プリセット %1 %2: %4 拍子で %3 小節</translation>
    </message>
    <message>
        <source>Preset %1 %2: %3 measures of %4</source>
        <translation>プリセット %1 %2: %4 拍子で %3 小節</translation>
    </message>
    <message>
        <source>finding the tempo was cancelled</source>
        <translation>テンポの検出を中止しました</translation>
    </message>
</context>
</TS>
