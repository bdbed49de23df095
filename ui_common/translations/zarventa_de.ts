<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>Größer als %1 MiB</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>Kein persönlicher Ordner für die Autostart-Einträge vorhanden</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>Die eigene Datei dieses Programms wurde nicht gefunden</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>Ein Autostart-Eintrag kann %1 nicht nennen: Der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>Der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>Keine reguläre Datei von höchstens 1 MiB</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>Protokoll öffnen</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>Autostart</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>Kein ausführbares Format</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>Nicht genügend Speicher oder Prozesse</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>Die Argumente sind zu lang</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>Die Datei wird gerade geschrieben</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>Zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>Der Name ist zu lang</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>Ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>Größer als 1 MiB</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>Keine Gruppe [Desktop Entry] vorhanden</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>Ausgeblendet (Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>Keine Exec-Zeile vorhanden</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>Das TryExec-Programm %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>der Name des Eintrags</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>der Ort des Eintrags</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>der Symbolname</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>die URL</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>der Dateiname</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>Exec enthält den unbekannten Feldcode %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec setzt %1 in Anführungszeichen, und %2 enthält Shell-Sonderzeichen</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec setzt %1 in ein Shell-Skript, und %2 enthält Shell-Sonderzeichen</translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation>Der Pfad ist leer</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>Keine solche Datei, kein solcher Ordner und kein solches Programm in PATH</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>Weder eine reguläre Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>Der Desktop-Eintrag ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>Die Exec-Zeile des Desktop-Eintrags ist nicht sicher verwendbar: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>Der Desktop-Eintrag %1 nennt kein Programm</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>Kein Terminal vorhanden</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>%1 ist nicht in PATH</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>Keine Anwendung dafür bekannt, und xdg-open ist nicht installiert</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>Start nicht möglich: %1</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>Direkt nach dem Start durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>Direkt nach dem Start mit Status %1 beendet</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>Öffnen fehlgeschlagen: %1 von %n Eintrag</numerusform>
            <numerusform>Öffnen fehlgeschlagen: %1 von %n Einträgen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>&amp;Jetzt starten</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>Startet die Gruppe jetzt</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>Wählen Sie die zu startende Gruppe</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>Richtet die Gruppen und ihre Programme ein</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>&amp;Startgruppe</translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation>Anwendungen (*)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>&amp;Startgruppen</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>Verschiebt den Eintrag nach oben</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>Verschiebt den Eintrag nach unten</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>Entfernt die ausgewählte Gruppe oder den Eintrag</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>&amp;Zeitfenster</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>Startet den Eintrag nur zu einer bestimmten Tageszeit</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>Titel des Programms</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>Beginn des Zeitfensters</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>Ende des Zeitfensters</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>Übernimmt die Felder in die ausgewählte Gruppe oder den Eintrag</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Hinzuf&amp;ügen</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>Fügt eine Gruppe oder einen Eintrag hinzu</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>&amp;Erweitert...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>Legt eine Verzögerung, Wochentage, das Warten auf das Netzwerk und das Verhalten bei bereits laufendem Programm fest</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>Wählt die Datei des Programms</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>Speichert die Einstellungen und schließt</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>Speichert die Einstellungen</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>Schließt ohne zu speichern</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>S&amp;tandardgruppe</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>Legt diese Gruppe als die standardmäßig gestartete fest</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>Legt die Pause nach dem Start jedes Eintrags fest</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>&amp;Neuer Eintrag...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>Fügt der ausgewählten Gruppe einen Eintrag hinzu</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>A&amp;utostart holen...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>Übernimmt die Einträge, die die Arbeitsumgebung bei der Anmeldung startet, in eine neue Gruppe</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>Test&amp;lauf</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>Führt sie einmal testweise aus</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>Befehlszeilenparameter für das Programm</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>T&amp;itel</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>Pro&amp;grammpfad</translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation>Para&amp;meter</translation>
    </message>
    <message>
        <source>～</source>
        <translation>–</translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation>&amp;Verzögerung</translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation>Legt die Wartezeit fest, bevor die Gruppe startet</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>&amp;Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>Startet Zarventa, wenn Sie sich anmelden</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>Pr&amp;otokoll...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>Zeigt, was in den letzten Läufen aus jedem Eintrag wurde</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>Die Datei kann nicht hinzugefügt werden: Ihr Name enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>Die Datei kann nicht hinzugefügt werden: Ihr Name ist kein UTF-8</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>Die Standardgruppe kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>Die letzte Gruppe kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>Die Arbeitsumgebung startet keine Autostart-Einträge, die übernommen werden könnten.</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>Die Autostart-Einträge können nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>„%1“ ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>Die Autostart-Einträge können nicht vor der Arbeitsumgebung verborgen werden: %1</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>Der Start bei der Anmeldung kann nicht geändert werden: %1</translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>Startprotokoll</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>&amp;Letzte Läufe, neueste zuerst:</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>Letzte Läufe</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>Protokoll&amp;datei öffnen</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>Öffnet die Protokolldatei mit der Standardanwendung für Text</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>Noch kein Startprotokoll vorhanden. Sobald eine Gruppe gelaufen ist, steht hier, was aus jedem Eintrag wurde.
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1 ist keine reguläre Datei und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>Das Startprotokoll enthält noch keinen Lauf.
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1 ist eine ausführbare Datei und wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>Die Protokolldatei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (erfüllt)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (derzeit nicht erfüllt)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (von Zarventa nicht geprüft)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>eigene (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>System (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>Autostart-Einträge übernehmen</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>&amp;Autostart-Einträge für eine neue Gruppe:</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>Zu übernehmende Einträge</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>&amp;Die Arbeitsumgebung soll die gewählten nicht mehr starten</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>Geschieht beim Speichern der Einstellungen. Zarventa --import-autostart undo macht es rückgängig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Abbre&amp;chen</translation>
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
        <translation>Eintragsoptionen</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>Startet diesen Eintrag frühestens so lange nach Beginn des Laufs</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>&amp;Verzögerung vor dem Start, s:</translation>
    </message>
    <message>
        <source>月</source>
        <translation>&amp;Mo</translation>
    </message>
    <message>
        <source>火</source>
        <translation>&amp;Di</translation>
    </message>
    <message>
        <source>水</source>
        <translation>M&amp;i</translation>
    </message>
    <message>
        <source>木</source>
        <translation>D&amp;o</translation>
    </message>
    <message>
        <source>金</source>
        <translation>&amp;Fr</translation>
    </message>
    <message>
        <source>土</source>
        <translation>S&amp;a</translation>
    </message>
    <message>
        <source>日</source>
        <translation>&amp;So</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation>Starten am:</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>Nicht warten</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>Wartet höchstens so lange auf das Netzwerk; danach startet der Eintrag trotzdem</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>Auf &amp;Netzwerk warten:</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>Nicht starten, wenn es bereits &amp;läuft</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>Startet das Programm nicht, wenn es bereits läuft</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists DATEI: startet nur, solange die Datei existiert. unless-exists DATEI: startet nur, solange sie nicht existiert (ein relativer Pfad gilt in $XDG_CONFIG_HOME). Andere Bedingungen prüft Zarventa nicht: Der Eintrag startet.</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>Start&amp;bedingung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>Verringern</translation>
    </message>
</context>
</TS>
