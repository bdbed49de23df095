<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参照...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>～</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TItemOptionsDialog</name>
    <message>
        <source> 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテムの詳細</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待たない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減らす</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
