<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>文件大于 %1 MiB</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>没有可存放自动启动项的主文件夹</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>找不到本程序自身的文件</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>自动启动项中无法写入 %1：名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>不是不超过 1 MiB 的普通文件</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>无法删除 %1</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>打开日志</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>自动启动项</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>不是可以执行的格式</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>内存或进程数不足</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>参数列表过长</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>文件正在被写入</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>符号链接过多</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>路径中有一部分不是文件夹</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>文件大于 1 MiB</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>没有 [Desktop Entry] 组</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>已被隐藏 (Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>没有 Exec 行</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>TryExec 指定的程序 %1 未安装</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>条目的名称</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>条目的位置</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>图标名称</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>Exec 含有未知的字段代码 %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec 把 %1 放在引号内，而%2含有 shell 特殊字符</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec 把 %1 放在 shell 脚本内，而%2含有 shell 特殊字符</translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation>路径为空</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>没有这样的文件或文件夹，PATH 中也没有这样的程序</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>既不是普通文件，也不是文件夹</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>无法使用该 .desktop 文件：%1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>无法安全地使用该 .desktop 文件的 Exec：%1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>.desktop 文件 %1 没有指定程序</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>找不到终端</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>PATH 中没有该程序：%1</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>没有可以打开它的应用程序，也没有安装 xdg-open</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>无法启动程序：%1</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>启动后立即被信号 %1 终止</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>启动后立即退出，退出码为 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>%n 个项目中有 %1 个无法打开</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>立即运行(&amp;R)</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>立即运行该组</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>选择要启动的组</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>设置(&amp;C)...</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>设置各组及其程序</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>启动组(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation>应用程序 (*)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>启动组(&amp;G)</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>将所选项上移</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>将所选项下移</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>删除(&amp;L)</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>删除所选的组或项目</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>限定时段(&amp;N)</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>仅在一天中的指定时段内启动该项目</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>程序的标题</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>时段的开始时间</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>时段的结束时间</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>修改(&amp;E)</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>用输入的内容修改所选的组或项目</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>添加(&amp;D)</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>添加组或项目</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>高级(&amp;V)...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>设置延迟、星期、等待网络，以及程序已在运行时如何处理</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>选择程序文件</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>保存设置并关闭</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>不保存并关闭</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>默认组(&amp;F)</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>设为默认启动的组</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>设置每启动一个项目后暂停的时间</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>添加项目(&amp;M)...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>向所选的组添加项目</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>导入自动启动项(&amp;H)...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>将桌面在登录时启动的项目导入为一个新组</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>试运行(&amp;R)</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>试着运行一次</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>程序的命令行参数</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>标题(&amp;T)</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>程序路径(&amp;P)</translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation>间隔(&amp;Y)</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation>命令行参数(&amp;S)</translation>
    </message>
    <message>
        <source>～</source>
        <translation>至</translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation>启动等待(&amp;I)</translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation>设置启动组之前的等待时间</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定(&amp;K)</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>登录时启动(&amp;O)</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>登录时启动 Zarventa</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>启动日志(&amp;X)...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>显示最近几次运行中每个项目的结果</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>无法添加该文件：文件名中含有换行符</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>无法添加该文件：文件名不是 UTF-8</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>无法删除默认组</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>无法删除最后一个组</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>桌面在登录时没有启动任何可导入的项目。</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>无法导入自动启动项：%1</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>组 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>&apos;%1&apos; 不是有效的时刻</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>无法让桌面隐藏这些自动启动项：%1</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>无法更改 Zarventa 是否在登录时启动：%1</translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>组</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>启动日志</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>最近的运行，最新的在前(&amp;R)：</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>最近的运行</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>打开日志文件(&amp;O)</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>用默认的文本应用程序打开日志文件</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>还没有启动日志。运行一个组后，这里会显示它对每个项目做了什么。
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1 不是普通文件，因此不读取。</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>启动日志中还没有任何运行记录。
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1 是可执行文件，因此不打开。</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>无法打开日志文件</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (已满足)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (目前未满足)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (Zarventa 不检查)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>用户 (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>系统 (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>导入自动启动项</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>要导入新组的自动启动项(&amp;L)：</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>要导入的自动启动项</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>让桌面不再启动所选的项目(&amp;H)</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>在保存设置时生效。可用 Zarventa --import-autostart undo 撤销</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定(&amp;K)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TItemOptionsDialog</name>
    <message>
        <source> 秒</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>アイテムの詳細</source>
        <translation>项目选项</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>从本次运行开始起，要过了这段时间才启动此项目</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>启动前延迟秒数(&amp;D)：</translation>
    </message>
    <message>
        <source>月</source>
        <translation>周一(&amp;M)</translation>
    </message>
    <message>
        <source>火</source>
        <translation>周二(&amp;T)</translation>
    </message>
    <message>
        <source>水</source>
        <translation>周三(&amp;W)</translation>
    </message>
    <message>
        <source>木</source>
        <translation>周四(&amp;H)</translation>
    </message>
    <message>
        <source>金</source>
        <translation>周五(&amp;F)</translation>
    </message>
    <message>
        <source>土</source>
        <translation>周六(&amp;A)</translation>
    </message>
    <message>
        <source>日</source>
        <translation>周日(&amp;U)</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation>启动日：</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>不等待</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>最多等待这么长时间直到连上网络；超时后项目仍会启动</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>等待网络(&amp;N)：</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>已在运行时不启动(&amp;S)</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>如果该程序已在运行，就不启动它</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>无</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists 文件：仅在该文件存在时启动。unless-exists 文件：仅在该文件不存在时启动（相对路径从 $XDG_CONFIG_HOME 算起）。其他条件 Zarventa 不检查：项目照常启动。</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>启动条件(&amp;L)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定(&amp;K)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>减少</translation>
    </message>
</context>
</TS>
