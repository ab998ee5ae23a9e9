<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <source>Stop Loop %1</source>
        <translation>ループ %1 を停止</translation>
    </message>
    <message>
        <source>Play Loop %1</source>
        <translation>ループ %1 を再生</translation>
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
