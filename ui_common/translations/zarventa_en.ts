<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ErrorText</name>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>Larger than %1 MiB</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>There is no home folder to keep the login entries in</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>Cannot find this program&apos;s own file</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>A login entry cannot name %1: the name is not valid UTF-8</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>Not a regular file of at most 1 MiB</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>Cannot remove %1</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>Open log</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>Login items</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>パスが空です</source>
        <translation>The path is empty</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>No such file or folder, and no such program on PATH</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>Not a regular file or folder</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>The desktop entry cannot be used: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>The desktop entry&apos;s Exec cannot be used safely: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>The desktop entry %1 names no program</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>No terminal</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>%1 is not on PATH</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>No application is known for it and xdg-open is not installed</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>Cannot be started: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>%1 of %n item could not be opened</numerusform>
            <numerusform>%1 of %n items could not be opened</numerusform>
        </translation>
    </message>
    <message>
        <source>操作が許可されていません</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>Not in a format that can be executed</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>Not enough memory or processes</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>The arguments are too long</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>The file is being written</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>Larger than 1 MiB</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>Cannot read it: %1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>It has no [Desktop Entry] group</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>It is hidden (Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>It has no Exec line</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>Its TryExec program %1 is not installed</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>the entry&apos;s name</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>the entry&apos;s location</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>the icon name</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>the URL</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>the file name</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>Exec holds the unknown field code %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec puts %1 inside quotes, and %2 holds shell characters</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec puts %1 inside a shell&apos;s script, and %2 holds shell characters</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>Killed by signal %1 right after it started</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>Exited with status %1 right after it started</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>&amp;Run Now</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>Runs the group now</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>Choose the group to start</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>&amp;Config...</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>Sets up the groups and their programs</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>&amp;Start Group</translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation>Applications (*)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>Start &amp;groups</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>Moves the item up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Do&amp;wn</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>Moves the item down</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>Deletes the selected group or item</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>Time ba&amp;nd</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>Starts the item only within a time of day</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>Title of the program</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>Start of the time band</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>End of the time band</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Updat&amp;e</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>Updates the selected group or item</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>Adds a group or an item</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>Chooses the program&apos;s file</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>Saves the settings and closes</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>Saves the settings</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>Closes without saving</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>De&amp;fault group</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>Makes this the group started by default</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>Sets the pause after each item is started</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>Add ite&amp;m...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>Adds an item to the selected group</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>Test &amp;run</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>Runs it once as a test</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>Command-line parameters for the program</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>Program &amp;path</translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation>Dela&amp;y</translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation>Parameter&amp;s</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation>Start-up wa&amp;it</translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation>Sets the wait before the group starts</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>The file cannot be added: its name contains a line break</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>The file cannot be added: its name is not UTF-8</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>The default group cannot be deleted</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>The last group cannot be deleted</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>&apos;%1&apos; is not a time of day</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>Start at l&amp;ogin</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>Starts Zarventa when you log in</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>Cannot change whether Zarventa starts at login: %1</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>Ad&amp;vanced...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>Sets a delay, weekdays, a wait for the network, and what to do when it already runs</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>Fetc&amp;h login items...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>Adds the items the desktop starts at login as a new group</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>The desktop starts no login items to import.</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>Cannot hide the login items from the desktop: %1</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>E&amp;xecution log...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>Shows what became of each item in the last runs</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>Cannot take over the login items: %1</translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>Launch log</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>&amp;Recent runs, newest first:</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>Recent runs</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>&amp;Open log file</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>Opens the log file in the default application for text</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>There is no launch log yet. Once a group has run, what it did with each item shows here.
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1 is not a regular file and is not read.</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>The launch log holds no run yet.
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1 is an executable file and is not opened.</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>Cannot open the log file</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (met)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (not met now)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (not checked by Zarventa)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>yours (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>system (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>Fetch login items</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>&amp;Login items to take into a new group:</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>Login items to take</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>&amp;Have the desktop stop starting the chosen ones</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>Done when the settings are saved. Zarventa --import-autostart undo reverts it</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TItemOptionsDialog</name>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>アイテムの詳細</source>
        <translation>Item options</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>&amp;Delay before start, s:</translation>
    </message>
    <message>
        <source>月</source>
        <translation>&amp;Mon</translation>
    </message>
    <message>
        <source>火</source>
        <translation>&amp;Tue</translation>
    </message>
    <message>
        <source>水</source>
        <translation>&amp;Wed</translation>
    </message>
    <message>
        <source>木</source>
        <translation>T&amp;hu</translation>
    </message>
    <message>
        <source>金</source>
        <translation>&amp;Fri</translation>
    </message>
    <message>
        <source>土</source>
        <translation>S&amp;at</translation>
    </message>
    <message>
        <source>日</source>
        <translation>S&amp;un</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation>Start on:</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>Do not wait</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>Waits up to this long for the network; when the time runs out the item still starts</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>Wait for the &amp;network:</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>&amp;Skip if already running</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>Does not start the program when it already runs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists FILE: starts only while the file exists. unless-exists FILE: starts only while it does not (a relative path is taken in $XDG_CONFIG_HOME). Any other condition is not checked by Zarventa: the item starts.</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>&amp;Launch condition:</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>Starts this item no earlier than this long after the run began</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>Decrease</translation>
    </message>
</context>
</TS>
