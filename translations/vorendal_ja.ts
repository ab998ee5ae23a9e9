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
    <name>CardCheckFlow</name>
    <message>
        <source>Check Card...</source>
        <translation>カードを検査...</translation>
    </message>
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
    <name>HistoryFlow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>履歴...</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>履歴を保存</translation>
    </message>
    <message>
        <source>Keep what every change replaces on this computer, so that it can be undone</source>
        <translation>変更で置き換えられる内容をこのコンピューターに保存し、元に戻せるようにします</translation>
    </message>
    <message>
        <source>History Size Limit...</source>
        <translation>履歴のサイズ上限...</translation>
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
        <source>Undo &quot;%1&quot;</source>
        <translation>「%1」を元に戻す</translation>
    </message>
    <message>
        <source>Redo &quot;%1&quot;</source>
        <translation>「%1」をやり直す</translation>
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
        <source>Back Up Card...</source>
        <translation>カードをバックアップ...</translation>
    </message>
    <message>
        <source>Restore Card...</source>
        <translation>カードを復元...</translation>
    </message>
    <message>
        <source>Verify After Writing</source>
        <translation>書き込み後に照合</translation>
    </message>
    <message>
        <source>Read every loop back from the card after writing it and compare it with what was written</source>
        <translation>書き込んだ各ループをカードから読み戻し、書き込んだ内容と比較します</translation>
    </message>
    <message>
        <source>Apply Setlist...</source>
        <translation>セットリストを適用...</translation>
    </message>
    <message>
        <source>Export Setlist...</source>
        <translation>セットリストを書き出し...</translation>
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
        <source>About Vorendal</source>
        <translation>Vorendal について</translation>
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
        <source>Rename Preset...</source>
        <translation>プリセット名を変更...</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>プリセットを書き出し...</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>プリセットを読み込み...</translation>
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
    <name>TempoQuestion</name>
    <message>
        <source>Measures</source>
        <translation>小節数</translation>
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
</TS>
