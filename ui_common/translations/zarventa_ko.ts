<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>%1 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>%1 MiB보다 큰 파일입니다</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>자동 시작 항목을 둘 홈 폴더가 없습니다</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>이 프로그램 자체의 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>자동 시작 항목에 %1 경로를 쓸 수 없습니다: 이름이 UTF-8이 아닙니다</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>%1 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>1 MiB 이하의 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>%1 파일을 삭제할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>로그 열기</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>자동 시작 항목</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation>허용되지 않는 작업입니다</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>실행할 수 있는 형식이 아닙니다</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>메모리나 프로세스가 부족합니다</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>인수가 너무 깁니다</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>파일에 쓰는 중입니다</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>심볼릭 링크가 너무 많습니다</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>경로의 일부가 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>입출력 오류입니다</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>1 MiB보다 큰 파일입니다</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>[Desktop Entry] 그룹이 없습니다</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>숨겨져 있습니다(Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>Exec 줄이 없습니다</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>TryExec에 지정된 프로그램이 설치되어 있지 않습니다: %1</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>항목 이름</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>항목 위치</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>아이콘 이름</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>Exec에 알 수 없는 필드 코드가 있습니다: %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec가 따옴표 안에 %1 코드를 두었는데, %2에 셸 특수 문자가 있습니다</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec가 셸 스크립트 안에 %1 코드를 두었는데, %2에 셸 특수 문자가 있습니다</translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation>경로가 비어 있습니다</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>해당하는 파일이나 폴더가 없고, PATH에도 그런 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>일반 파일도 폴더도 아닙니다</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>.desktop 파일을 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>.desktop 파일의 Exec를 안전하게 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>.desktop 파일 %1에 프로그램이 지정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>터미널이 없습니다</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>PATH에 프로그램이 없습니다: %1</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>이것을 열 응용 프로그램이 없고, xdg-open도 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>시작 직후 종료되었습니다(시그널 %1)</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>시작 직후 종료되었습니다(종료 코드 %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>항목 %n개 중 %1개를 열 수 없습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>지금 실행(&amp;R)</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>그룹을 지금 실행합니다</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>시작할 그룹을 선택하십시오</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>설정(&amp;C)...</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>그룹과 그 프로그램을 설정합니다</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>시작 그룹(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation>응용 프로그램 (*)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>시작 그룹(&amp;G)</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>항목을 위로 옮깁니다</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>아래로(&amp;W)</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>항목을 아래로 옮깁니다</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>삭제(&amp;L)</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>선택한 그룹이나 항목을 삭제합니다</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>시간대 제한(&amp;N)</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>하루 중 정한 시간대에만 항목을 시작합니다</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>프로그램 제목</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>시간대 시작 시각</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>시간대 종료 시각</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>수정(&amp;E)</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>입력한 내용으로 선택한 그룹이나 항목을 수정합니다</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>찾기(&amp;B)...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>추가(&amp;D)</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>그룹이나 항목을 추가합니다</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>고급(&amp;V)...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>지연, 요일, 네트워크 대기, 이미 실행 중일 때의 처리를 설정합니다</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>프로그램 파일을 선택합니다</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>설정을 저장하고 닫습니다</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>설정을 저장합니다</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>저장하지 않고 닫습니다</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>기본 그룹(&amp;F)</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>기본으로 시작할 그룹으로 지정합니다</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>항목을 하나 시작할 때마다 쉬는 시간을 설정합니다</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>항목 추가(&amp;M)...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>선택한 그룹에 항목을 추가합니다</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>자동 시작 가져오기(&amp;H)...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>데스크톱이 로그인할 때 시작하는 항목을 새 그룹으로 가져옵니다</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>테스트(&amp;R)</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>시험 삼아 한 번 실행합니다</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>프로그램에 넘길 명령줄 인수</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>제목(&amp;T)</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>프로그램 경로(&amp;P)</translation>
    </message>
    <message>
        <source>遅延時間</source>
        <translation>간격(&amp;Y)</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>コマンドラインオプション</source>
        <translation>명령줄 인수(&amp;S)</translation>
    </message>
    <message>
        <source>～</source>
        <translation>~</translation>
    </message>
    <message>
        <source>起動待ち時間</source>
        <translation>시작 대기(&amp;I)</translation>
    </message>
    <message>
        <source>起動するまでの待ち時間を設定します</source>
        <translation>그룹을 시작하기 전에 기다릴 시간을 설정합니다</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인(&amp;K)</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>적용(&amp;A)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>로그인 시 시작(&amp;O)</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>로그인할 때 Zarventa를 시작합니다</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>실행 로그(&amp;X)...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>최근 실행에서 각 항목이 어떻게 되었는지 보여 줍니다</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>파일 이름에 줄 바꿈이 있어 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>파일 이름이 UTF-8이 아니어서 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>기본 그룹은 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>마지막 그룹은 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>데스크톱이 로그인할 때 시작하는 항목 중 가져올 것이 없습니다.</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>자동 시작 항목을 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>그룹 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>&apos;%1&apos;은(는) 올바른 시각이 아닙니다</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>데스크톱에서 자동 시작 항목을 숨길 수 없습니다: %1</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>로그인할 때 Zarventa를 시작할지 바꿀 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>TFrmLaunchLog</name>
    <message>
        <source>時刻</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>실행 로그</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>최근 실행, 최신순(&amp;R):</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>최근 실행</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>로그 파일 열기(&amp;O)</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>텍스트용 기본 응용 프로그램으로 로그 파일을 엽니다</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>이 창을 닫습니다</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>아직 실행 로그가 없습니다. 그룹을 실행하면 각 항목이 어떻게 되었는지 여기에 표시됩니다.
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1: 일반 파일이 아니므로 읽지 않습니다.</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>%1 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>실행 로그에 아직 실행 기록이 없습니다.
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1: 실행 파일이므로 열지 않습니다.</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>로그 파일을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (충족됨)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (지금은 충족되지 않음)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (Zarventa가 확인하지 않음)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>사용자 (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>시스템 (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>자동 시작 항목 가져오기</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>새 그룹으로 가져올 항목(&amp;L):</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>가져올 항목</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>선택한 항목을 데스크톱이 시작하지 않게 하기(&amp;H)</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>설정을 저장할 때 적용됩니다. Zarventa --import-autostart undo로 되돌릴 수 있습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인(&amp;K)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TItemOptionsDialog</name>
    <message>
        <source> 秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>アイテムの詳細</source>
        <translation>항목 옵션</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>실행이 시작되고 이 시간이 지나기 전에는 이 항목을 시작하지 않습니다</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>시작 전 지연(초)(&amp;D):</translation>
    </message>
    <message>
        <source>月</source>
        <translation>월(&amp;M)</translation>
    </message>
    <message>
        <source>火</source>
        <translation>화(&amp;T)</translation>
    </message>
    <message>
        <source>水</source>
        <translation>수(&amp;W)</translation>
    </message>
    <message>
        <source>木</source>
        <translation>목(&amp;H)</translation>
    </message>
    <message>
        <source>金</source>
        <translation>금(&amp;F)</translation>
    </message>
    <message>
        <source>土</source>
        <translation>토(&amp;A)</translation>
    </message>
    <message>
        <source>日</source>
        <translation>일(&amp;U)</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>起動する曜日:</source>
        <translation>시작 요일:</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>기다리지 않음</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>네트워크에 연결될 때까지 최대 이 시간만큼 기다립니다. 시간이 지나도 항목은 시작됩니다</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>네트워크 대기(&amp;N):</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>이미 실행 중이면 시작하지 않음(&amp;S)</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>이 프로그램이 이미 실행 중이면 시작하지 않습니다</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists 파일: 파일이 있을 때만 시작합니다. unless-exists 파일: 파일이 없을 때만 시작합니다(상대 경로는 $XDG_CONFIG_HOME 기준). 그 밖의 조건은 Zarventa가 확인하지 않으며, 항목은 시작됩니다.</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>시작 조건(&amp;L):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인(&amp;K)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>増やす</source>
        <translation>늘리기</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>줄이기</translation>
    </message>
</context>
</TS>
