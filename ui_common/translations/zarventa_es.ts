<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>Mayor de %1 MiB</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>No hay carpeta personal donde guardar los elementos de inicio automático</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>No se encuentra el archivo de este programa</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>Un elemento de inicio automático no puede nombrar %1: el nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>No es un archivo normal de 1 MiB como máximo</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>No se puede eliminar %1</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>Abrir el registro</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>Inicio automático</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>No tiene un formato ejecutable</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>No hay memoria o procesos suficientes</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>Los argumentos son demasiado largos</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>El archivo se está escribiendo</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>Demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>El nombre es demasiado largo</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>Una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>No existe ese archivo</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>Mayor de 1 MiB</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>No tiene grupo [Desktop Entry]</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>Está oculto (Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>No tiene línea Exec</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>Su programa TryExec %1 no está instalado</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>el nombre de la entrada</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>la ubicación de la entrada</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>el nombre del icono</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>la URL</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>el nombre del archivo</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>Exec contiene el código de campo desconocido %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec pone %1 entre comillas, y %2 contiene caracteres especiales del shell</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec pone %1 dentro de un script del shell, y %2 contiene caracteres especiales del shell</translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation>La ruta está vacía</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>No existe ese archivo o carpeta, ni ese programa en PATH</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>No es un archivo normal ni una carpeta</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>El archivo .desktop no se puede usar: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>La línea Exec del archivo .desktop no se puede usar con seguridad: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>El archivo .desktop %1 no indica ningún programa</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>No hay terminal</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>%1 no está en PATH</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>No se conoce ninguna aplicación para abrirlo y xdg-open no está instalado</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>No se puede iniciar: %1</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>Terminado por la señal %1 justo después de iniciarse</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>Salió con el estado %1 justo después de iniciarse</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>Error al abrir %1 de %n elemento</numerusform>
            <numerusform>Error al abrir %1 de %n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>&amp;Ejecutar ya</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>Ejecuta el grupo ahora</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>Elija el grupo que se iniciará</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>&amp;Configurar...</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>Configura los grupos y sus programas</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>&amp;Grupo de inicio</translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation>Aplicaciones (*)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>Grupos &amp;de inicio</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Su&amp;bir</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>Sube el elemento</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>Baja el elemento</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>Quita el grupo o el elemento seleccionado</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>&amp;Franja horaria</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>Inicia el elemento solo dentro de una franja horaria</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>Título del programa</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>Comienzo de la franja horaria</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>Fin de la franja horaria</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>Actualiza el grupo o el elemento seleccionado con los campos</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>A&amp;ñadir</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>Añade un grupo o un elemento</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>A&amp;vanzado...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>Establece un retraso, los días de la semana, una espera a la red y qué hacer si ya se está ejecutando</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>Elige el archivo del programa</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>Guarda la configuración y cierra</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>Guarda la configuración</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>Cierra sin guardar</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>&amp;Grupo por defecto</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>Hace que este sea el grupo que se inicia por defecto</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>Establece la pausa tras iniciar cada elemento</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>&amp;Nuevo elemento...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>Añade un elemento al grupo seleccionado</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>I&amp;mportar inicio...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>Añade como grupo nuevo los elementos que el escritorio inicia con la sesión</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>Pr&amp;obar</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>Lo ejecuta una vez como prueba</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>Parámetros de la línea de órdenes para el programa</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>&amp;Ruta del programa</translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source>～</source>
        <translation>a</translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation>E&amp;spera</translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation>Establece la espera antes de que se inicie el grupo</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>&amp;Iniciar con la sesión</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>Inicia Zarventa al iniciar sesión</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>Muestra qué pasó con cada elemento en las últimas ejecuciones</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>No se puede añadir el archivo: su nombre contiene un salto de línea</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>No se puede añadir el archivo: su nombre no es UTF-8</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>El grupo por defecto no se puede quitar</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>El último grupo no se puede quitar</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>El escritorio no inicia ningún elemento con la sesión que se pueda importar.</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>No se pueden importar los elementos de inicio automático: %1</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>«%1» no es una hora del día</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>No se pueden ocultar del escritorio los elementos de inicio automático: %1</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>No se puede cambiar si Zarventa se inicia con la sesión: %1</translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>Registro de inicio</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>Ejecuciones &amp;recientes, las más nuevas primero:</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>Ejecuciones recientes</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>&amp;Abrir el archivo de registro</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>Abre el archivo de registro con la aplicación predeterminada para texto</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>Todavía no hay registro de inicio. Cuando se haya ejecutado un grupo, aquí se verá qué pasó con cada elemento.
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1 no es un archivo normal y no se lee.</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>El registro de inicio aún no contiene ninguna ejecución.
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1 es un archivo ejecutable y no se abre.</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>No se puede abrir el archivo de registro</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (se cumple)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (ahora no se cumple)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (Zarventa no lo comprueba)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>suyos (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>del sistema (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>Importar el inicio automático</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>&amp;Elementos de inicio automático para un grupo nuevo:</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>Elementos que importar</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>&amp;Que el escritorio deje de iniciar los elegidos</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>Se hace al guardar la configuración. Zarventa --import-autostart undo lo revierte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Opciones del elemento</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>No inicia este elemento hasta que haya pasado este tiempo desde el comienzo de la ejecución</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>&amp;Espera antes de iniciar, s:</translation>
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
        <translation>M&amp;ié</translation>
    </message>
    <message>
        <source>木</source>
        <translation>&amp;Jue</translation>
    </message>
    <message>
        <source>金</source>
        <translation>&amp;Vie</translation>
    </message>
    <message>
        <source>土</source>
        <translation>&amp;Sáb</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D&amp;om</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation>Iniciar el:</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>No esperar</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>Espera a la red como máximo este tiempo; cuando se acaba, el elemento se inicia igualmente</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>Espe&amp;rar a la red:</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>&amp;No iniciar si ya se está ejecutando</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>No inicia el programa si ya se está ejecutando</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists ARCHIVO: se inicia solo si el archivo existe. unless-exists ARCHIVO: se inicia solo si no existe (una ruta relativa parte de $XDG_CONFIG_HOME). Zarventa no comprueba otras condiciones: el elemento se inicia.</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>Con&amp;dición de inicio:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>Disminuir</translation>
    </message>
</context>
</TS>
