<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>Файл больше %1 МиБ</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>Нет домашней папки, в которой хранится автозапуск</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>Не удаётся найти файл самой программы</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>Элемент автозапуска не может ссылаться на %1: имя не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>Это не обычный файл размером до 1 МиБ</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>Не удаётся удалить %1</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>Открыть журнал</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>Автозапуск</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>Формат файла не подходит для выполнения</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>Недостаточно памяти или процессов</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>Слишком длинные аргументы</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>Файл сейчас записывается</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>Слишком много символьных ссылок</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>Слишком длинное имя</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>Часть пути не является папкой</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>Нет такого файла</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>Файл больше 1 МиБ</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>Не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>Нет группы [Desktop Entry]</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>Файл скрыт (Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>Нет строки Exec</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>Программа %1 из TryExec не установлена</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>имя записи</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>расположение записи</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>имя значка</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL-адрес</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>В Exec неизвестный код поля %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec ставит %1 в кавычки, а %2 содержит специальные символы оболочки</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec ставит %1 внутрь сценария оболочки, а %2 содержит специальные символы оболочки</translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation>Путь не указан</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>Нет такого файла или папки и нет такой программы в PATH</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>Это не обычный файл и не папка</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>Файл .desktop нельзя использовать: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>Строку Exec файла .desktop нельзя использовать безопасно: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>В файле .desktop %1 не указана программа</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>Не найден терминал</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>Программы нет в PATH: %1</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>Нет приложения, чтобы открыть это, и не установлен xdg-open</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>Не удаётся запустить: %1</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>Сразу после запуска завершена сигналом %1</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>Сразу после запуска завершилась с кодом %1</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>Не удалось открыть %1 из %n элемента</numerusform>
            <numerusform>Не удалось открыть %1 из %n элементов</numerusform>
            <numerusform>Не удалось открыть %1 из %n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>&amp;Запустить</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>Запускает группу сейчас</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>Выберите группу для запуска</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>&amp;Настройка</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>Настраивает группы и их программы</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>&amp;Группа запуска</translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation>Приложения (*)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>&amp;Группы запуска</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Вы&amp;ше</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>Перемещает выбранное выше</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>&amp;Ниже</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>Перемещает выбранное ниже</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>Удаляет выбранную группу или элемент</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>Ограни&amp;чить по времени</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>Запускает элемент только в заданное время суток</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>Начало интервала</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>Конец интервала</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>Применяет введённое к выбранной группе или элементу</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>Добавляет группу или элемент</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>&amp;Опции...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>Задаёт задержку, дни недели, ожидание сети и что делать, если программа уже запущена</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>Выбирает файл программы</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>Сохраняет настройки и закрывает окно</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>Сохраняет настройки</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>Закрывает окно без сохранения</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>По умо&amp;лчанию</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>Делает эту группу запускаемой по умолчанию</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>Задаёт паузу после запуска каждого элемента</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>Новый &amp;элемент...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>Добавляет элемент в выбранную группу</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>Импорт &amp;автозапуска...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>Добавляет новой группой то, что рабочий стол запускает при входе</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>Про&amp;верить</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>Запускает элемент один раз для проверки</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>Аргументы командной строки для программы</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>На&amp;звание</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>Пу&amp;ть к программе</translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation>Аргументы &amp;командной строки</translation>
    </message>
    <message>
        <source>～</source>
        <translation>до</translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation>&amp;Старт через</translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation>Задаёт ожидание перед запуском группы</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>П&amp;рименить</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>Запускать при в&amp;ходе</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>Запускает Zarventa при входе в систему</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>&amp;Журнал...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>Показывает, что стало с каждым элементом при последних запусках</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>Файл нельзя добавить: в его имени есть перевод строки</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>Файл нельзя добавить: его имя не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>Группу по умолчанию нельзя удалить</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>Последнюю группу нельзя удалить</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>Рабочий стол не запускает при входе ничего, что можно импортировать.</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>Не удаётся импортировать автозапуск: %1</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>Группа 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>&apos;%1&apos; — не время суток</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>Не удаётся скрыть элементы автозапуска от рабочего стола: %1</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>Не удаётся изменить запуск Zarventa при входе: %1</translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>Журнал запусков</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>&amp;Последние запуски, сначала новые:</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>Последние запуски</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>&amp;Открыть файл журнала</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>Открывает файл журнала в приложении по умолчанию для текста</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>Закрывает это окно</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>Журнала запусков пока нет. Когда группа будет запущена, здесь появится, что стало с каждым элементом.
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1 — не обычный файл, он не читается.</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>В журнале запусков пока нет ни одного запуска.
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1 — исполняемый файл, он не открывается.</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>Не удаётся открыть файл журнала</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (выполнено)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (сейчас не выполнено)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (Zarventa не проверяет)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>ваша (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>системная (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>Импорт автозапуска</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>&amp;Элементы автозапуска для новой группы:</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>Элементы для импорта</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>&amp;Не давать рабочему столу запускать выбранные</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>Выполняется при сохранении настроек. Отменить можно командой Zarventa --import-autostart undo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>TItemOptionsDialog</name>
    <message>
        <source> 秒</source>
        <translation> с</translation>
    </message>
    <message>
        <source>アイテムの詳細</source>
        <translation>Параметры элемента</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>Запускает элемент не раньше, чем пройдёт это время от начала запуска группы</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>&amp;Задержка перед запуском, с:</translation>
    </message>
    <message>
        <source>月</source>
        <translation>&amp;Пн</translation>
    </message>
    <message>
        <source>火</source>
        <translation>&amp;Вт</translation>
    </message>
    <message>
        <source>水</source>
        <translation>С&amp;р</translation>
    </message>
    <message>
        <source>木</source>
        <translation>&amp;Чт</translation>
    </message>
    <message>
        <source>金</source>
        <translation>П&amp;т</translation>
    </message>
    <message>
        <source>土</source>
        <translation>С&amp;б</translation>
    </message>
    <message>
        <source>日</source>
        <translation>В&amp;с</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation>Дни запуска:</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>Не ждать</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>Ждёт подключения к сети не дольше этого времени; когда время выйдет, элемент всё равно запускается</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>&amp;Ждать подключения к сети:</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>&amp;Не запускать, если уже работает</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>Не запускает программу, если она уже работает</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists ФАЙЛ: запускать, только пока файл существует. unless-exists ФАЙЛ: только пока его нет (относительный путь отсчитывается от $XDG_CONFIG_HOME). Другие условия Zarventa не проверяет: элемент запускается.</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>&amp;Условие запуска:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>Уменьшить</translation>
    </message>
</context>
</TS>
