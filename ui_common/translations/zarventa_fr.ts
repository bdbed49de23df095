<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>Plus grand que %1 Mio</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>Il n&apos;y a pas de dossier personnel où mettre les éléments de démarrage</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>Impossible de trouver le fichier de ce programme</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>Un élément de démarrage ne peut pas nommer %1&#xa0;: le nom n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>Ce n&apos;est pas un fichier ordinaire d&apos;au plus 1 Mio</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>Ouvrir le journal</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>Démarrage automatique</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>Pas dans un format exécutable</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>Pas assez de mémoire ou de processus</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>Les arguments sont trop longs</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>Le fichier est en cours d&apos;écriture</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>Trop de liens symboliques</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>Le nom est trop long</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>Une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>Aucun fichier de ce nom</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>Plus grand que 1 Mio</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>Lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>Il n&apos;a pas de groupe [Desktop Entry]</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>Il est masqué (Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>Il n&apos;a pas de ligne Exec</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>Son programme TryExec %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>le nom de l&apos;entrée</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>l&apos;emplacement de l&apos;entrée</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>le nom de l&apos;icône</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>l&apos;URL</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>le nom du fichier</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>Exec contient le code de champ inconnu %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec place %1 entre guillemets, et %2 contient des caractères spéciaux du shell</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec place %1 dans un script du shell, et %2 contient des caractères spéciaux du shell</translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation>Le chemin est vide</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>Aucun fichier ou dossier de ce nom, ni aucun programme de ce nom dans PATH</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>Ce n&apos;est ni un fichier ordinaire ni un dossier</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>Le fichier .desktop est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>La ligne Exec du fichier .desktop ne peut pas être utilisée sans risque&#xa0;: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>Le fichier .desktop %1 ne nomme aucun programme</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>Aucun terminal</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>%1 n&apos;est pas dans PATH</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>Aucune application n&apos;est connue pour l&apos;ouvrir et xdg-open n&apos;est pas installé</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>Lancement impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>Tué par le signal %1 juste après son lancement</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>Terminé avec le code %1 juste après son lancement</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>Échec de l&apos;ouverture&#xa0;: %1 sur %n élément</numerusform>
            <numerusform>Échec de l&apos;ouverture&#xa0;: %1 sur %n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>Lance le groupe maintenant</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>Choisissez le groupe à lancer</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>&amp;Configurer...</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>Configure les groupes et leurs programmes</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>&amp;Groupe de démarrage</translation>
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
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>&amp;Groupes de démarrage</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>Monte l&apos;élément d&apos;un cran</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>Descend l&apos;élément d&apos;un cran</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>Supprime le groupe ou l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>Plage &amp;horaire</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>Ne lance l&apos;élément que dans une plage horaire</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>Titre du programme</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>Début de la plage horaire</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>Fin de la plage horaire</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Modi&amp;fier</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>Enregistre les champs dans le groupe ou l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>Ch&amp;oisir...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>Ajoute un groupe ou un élément</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>A&amp;vancé...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>Définit un délai, des jours de la semaine, une attente du réseau et que faire quand le programme tourne déjà</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>Choisit le fichier du programme</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>Enregistre les paramètres et ferme</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>Enregistre les paramètres</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>Ferme sans enregistrer</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>G&amp;roupe par défaut</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>Fait de ce groupe celui qui est lancé par défaut</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>Définit la pause après le lancement de chaque élément</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>&amp;Nouvel élément...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>Ajoute un élément au groupe sélectionné</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>D&amp;émarrage auto...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>Ajoute dans un nouveau groupe les éléments que le bureau lance à la connexion</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>L&apos;exécute une fois pour essayer</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>Paramètres de la ligne de commande du programme</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>T&amp;itre</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>&amp;Chemin du programme</translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>～</source>
        <translation>à</translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation>Att&amp;ente</translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation>Définit l&apos;attente avant le lancement du groupe</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>Lancer à la conne&amp;xion</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>Lance Zarventa quand vous ouvrez une session</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>Journa&amp;l...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>Montre ce que sont devenus les éléments lors des dernières exécutions</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>Impossible d&apos;ajouter le fichier&#xa0;: son nom contient un saut de ligne</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>Impossible d&apos;ajouter le fichier&#xa0;: son nom n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>Le groupe par défaut ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>Le dernier groupe ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>Le bureau ne lance aucun élément de démarrage à importer.</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>Impossible d&apos;importer les éléments de démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>Impossible de masquer les éléments de démarrage au bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>Impossible de changer le lancement de Zarventa à la connexion&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>Journal de lancement</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>Exécutions &amp;récentes, les plus récentes en premier&#xa0;:</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>Exécutions récentes</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>&amp;Ouvrir le fichier journal</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>Ouvre le fichier journal avec l&apos;application par défaut pour le texte</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>Il n&apos;y a pas encore de journal de lancement. Après l&apos;exécution d&apos;un groupe, ce qu&apos;il a fait de chaque élément s&apos;affiche ici.
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>Le journal de lancement ne contient encore aucune exécution.
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1 est un fichier exécutable et n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>Impossible d&apos;ouvrir le fichier journal</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (remplie)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (non remplie actuellement)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (non vérifiée par Zarventa)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>les vôtres (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>système (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>Importer les éléments de démarrage</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>Éléments de démarrage à importer dans un nouveau &amp;groupe&#xa0;:</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>Éléments à importer</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>Que le bureau ne lance plus ceux qui sont c&amp;hoisis</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>Fait à l&apos;enregistrement des paramètres. Zarventa --import-autostart undo l&apos;annule</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Options de l&apos;élément</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>Ne lance pas cet élément avant que ce temps se soit écoulé depuis le début de l&apos;exécution</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>&amp;Délai avant le lancement, s&#xa0;:</translation>
    </message>
    <message>
        <source>月</source>
        <translation>&amp;Lun</translation>
    </message>
    <message>
        <source>火</source>
        <translation>&amp;Mar</translation>
    </message>
    <message>
        <source>水</source>
        <translation>M&amp;er</translation>
    </message>
    <message>
        <source>木</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>金</source>
        <translation>&amp;Ven</translation>
    </message>
    <message>
        <source>土</source>
        <translation>&amp;Sam</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D&amp;im</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation>Lancer le&#xa0;:</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>Ne pas attendre</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>Attend le réseau au plus ce temps-là ; une fois le temps écoulé, l&apos;élément est lancé quand même</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>Attendre le &amp;réseau&#xa0;:</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>&amp;Ne pas lancer s&apos;il tourne déjà</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>Ne lance pas le programme s&apos;il tourne déjà</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists FICHIER : lance seulement si le fichier existe. unless-exists FICHIER : lance seulement s&apos;il n&apos;existe pas (un chemin relatif part de $XDG_CONFIG_HOME). Zarventa ne vérifie pas les autres conditions : l&apos;élément est lancé.</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>&amp;Condition de lancement&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>Diminuer</translation>
    </message>
</context>
</TS>
