<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>Maior que %1 MiB</translation>
    </message>
    <message>
        <source>ログイン項目を置くホームフォルダがありません</source>
        <translation>Não há pasta pessoal onde guardar os itens de inicialização automática</translation>
    </message>
    <message>
        <source>このプログラム自身のファイルが見つかりません</source>
        <translation>O arquivo deste programa não foi encontrado</translation>
    </message>
    <message>
        <source>ログイン項目には %1 を書けません: 名前が UTF-8 ではありません</source>
        <translation>Um item de inicialização automática não pode nomear %1: o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>1 MiB 以下の通常のファイルではありません</source>
        <translation>Não é um arquivo comum de no máximo 1 MiB</translation>
    </message>
    <message>
        <source>%1 を削除できません</source>
        <translation>Não é possível remover %1</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>ログを開く</source>
        <translation>Abrir o registro</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>ログイン項目</source>
        <translation>Inicialização automática</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>操作が許可されていません</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>実行できる形式ではありません</source>
        <translation>Não está em um formato executável</translation>
    </message>
    <message>
        <source>メモリかプロセスが足りません</source>
        <translation>Memória ou processos insuficientes</translation>
    </message>
    <message>
        <source>引数が長すぎます</source>
        <translation>Os argumentos são longos demais</translation>
    </message>
    <message>
        <source>ファイルが書き込み中です</source>
        <translation>O arquivo está sendo gravado</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>Links simbólicos demais</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>O nome é longo demais</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>Uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>Não existe esse arquivo</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>1 MiB より大きいファイルです</source>
        <translation>Maior que 1 MiB</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>Não é possível ler: %1</translation>
    </message>
    <message>
        <source>[Desktop Entry] グループがありません</source>
        <translation>Não tem o grupo [Desktop Entry]</translation>
    </message>
    <message>
        <source>隠されています (Hidden=true)</source>
        <translation>Está oculto (Hidden=true)</translation>
    </message>
    <message>
        <source>Exec 行がありません</source>
        <translation>Não tem linha Exec</translation>
    </message>
    <message>
        <source>TryExec のプログラム %1 がインストールされていません</source>
        <translation>Seu programa TryExec %1 não está instalado</translation>
    </message>
    <message>
        <source>エントリの名前</source>
        <translation>o nome da entrada</translation>
    </message>
    <message>
        <source>エントリの場所</source>
        <translation>o local da entrada</translation>
    </message>
    <message>
        <source>アイコン名</source>
        <translation>o nome do ícone</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>a URL</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>o nome do arquivo</translation>
    </message>
    <message>
        <source>Exec に未知のフィールドコード %1 があります</source>
        <translation>Exec contém o código de campo desconhecido %1</translation>
    </message>
    <message>
        <source>Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec põe %1 entre aspas, e %2 contém caracteres especiais do shell</translation>
    </message>
    <message>
        <source>Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります</source>
        <translation>Exec põe %1 dentro de um script do shell, e %2 contém caracteres especiais do shell</translation>
    </message>
    <message>
        <source>パスが空です</source>
        <translation>O caminho está vazio</translation>
    </message>
    <message>
        <source>ファイルもフォルダも PATH 上のプログラムもありません</source>
        <translation>Não existe esse arquivo ou pasta, nem esse programa no PATH</translation>
    </message>
    <message>
        <source>通常のファイルでもフォルダでもありません</source>
        <translation>Não é um arquivo comum nem uma pasta</translation>
    </message>
    <message>
        <source>デスクトップエントリを使えません: %1</source>
        <translation>O arquivo .desktop não pode ser usado: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリの Exec を安全に使えません: %1</source>
        <translation>A linha Exec do arquivo .desktop não pode ser usada com segurança: %1</translation>
    </message>
    <message>
        <source>デスクトップエントリ %1 にプログラムがありません</source>
        <translation>O arquivo .desktop %1 não indica nenhum programa</translation>
    </message>
    <message>
        <source>端末がありません</source>
        <translation>Não há terminal</translation>
    </message>
    <message>
        <source>プログラムが PATH にありません: %1</source>
        <translation>%1 não está no PATH</translation>
    </message>
    <message>
        <source>開くアプリケーションがありません (xdg-open もありません)</source>
        <translation>Nenhum aplicativo é conhecido para abri-lo e o xdg-open não está instalado</translation>
    </message>
    <message>
        <source>起動できません: %1</source>
        <translation>Não é possível iniciar: %1</translation>
    </message>
    <message>
        <source>起動してすぐにシグナル %1 で終了しました</source>
        <translation>Encerrado pelo sinal %1 logo depois de iniciar</translation>
    </message>
    <message>
        <source>起動してすぐに終了コード %1 で終了しました</source>
        <translation>Saiu com o status %1 logo depois de iniciar</translation>
    </message>
    <message numerus="yes">
        <source>%n 件中 %1 件のアイテムを開けませんでした</source>
        <translation>
            <numerusform>Falha ao abrir %1 de %n item</numerusform>
            <numerusform>Falha ao abrir %1 de %n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Run Now</source>
        <translation>&amp;Executar já</translation>
    </message>
    <message>
        <source>今すぐ実行します</source>
        <translation>Executa o grupo agora</translation>
    </message>
    <message>
        <source>スタートグループを選択してください</source>
        <translation>Escolha o grupo a iniciar</translation>
    </message>
    <message>
        <source>Config...</source>
        <translation>&amp;Configurar...</translation>
    </message>
    <message>
        <source>スタートプログラムの設定をします</source>
        <translation>Configura os grupos e seus programas</translation>
    </message>
    <message>
        <source>Start Group</source>
        <translation>&amp;Grupo de inicialização</translation>
    </message>
</context>
<context>
    <name>TFrmConfigTree</name>
    <message>
        <source>アプリケーション (*)</source>
        <translation>Aplicativos (*)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>スタートグループ</source>
        <translation>&amp;Grupos de inicialização</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Su&amp;bir</translation>
    </message>
    <message>
        <source>項目を上へ移動します</source>
        <translation>Move o item para cima</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>項目を下へ移動します</source>
        <translation>Move o item para baixo</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>選択されたアイテムを削除します</source>
        <translation>Exclui o grupo ou o item selecionado</translation>
    </message>
    <message>
        <source>起動時間帯制限</source>
        <translation>&amp;Faixa de horário</translation>
    </message>
    <message>
        <source>時間帯で起動を制限します</source>
        <translation>Inicia o item só dentro de uma faixa de horário</translation>
    </message>
    <message>
        <source>プログラムのタイトル</source>
        <translation>Título do programa</translation>
    </message>
    <message>
        <source>時間帯の開始時刻</source>
        <translation>Início da faixa de horário</translation>
    </message>
    <message>
        <source>時間帯の終了時刻</source>
        <translation>Fim da faixa de horário</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atuali&amp;zar</translation>
    </message>
    <message>
        <source>選択されたアイテムを更新します</source>
        <translation>Atualiza o grupo ou o item selecionado com os campos</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>Esc&amp;olher...</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>アイテムを追加します</source>
        <translation>Adiciona um grupo ou um item</translation>
    </message>
    <message>
        <source>詳細...</source>
        <translation>Avan&amp;çado...</translation>
    </message>
    <message>
        <source>遅延、曜日、ネットワーク、起動済みの扱いを設定します</source>
        <translation>Define um atraso, os dias da semana, uma espera pela rede e o que fazer se já estiver em execução</translation>
    </message>
    <message>
        <source>プログラムのファイルを選びます</source>
        <translation>Escolhe o arquivo do programa</translation>
    </message>
    <message>
        <source>設定を保存して閉じます</source>
        <translation>Salva as configurações e fecha</translation>
    </message>
    <message>
        <source>設定を保存します</source>
        <translation>Salva as configurações</translation>
    </message>
    <message>
        <source>保存せずに閉じます</source>
        <translation>Fecha sem salvar</translation>
    </message>
    <message>
        <source>デフォルトグループ</source>
        <translation>G&amp;rupo padrão</translation>
    </message>
    <message>
        <source>起動のデフォルトグループに設定します</source>
        <translation>Torna este o grupo iniciado por padrão</translation>
    </message>
    <message>
        <source>アイテム間の起動遅延時間を設定します</source>
        <translation>Define a pausa depois de iniciar cada item</translation>
    </message>
    <message>
        <source>アイテムを追加...</source>
        <translation>No&amp;vo item...</translation>
    </message>
    <message>
        <source>選択されたグループにアイテムを追加します</source>
        <translation>Adiciona um item ao grupo selecionado</translation>
    </message>
    <message>
        <source>取り込み...</source>
        <translation>I&amp;mportar início...</translation>
    </message>
    <message>
        <source>デスクトップがログイン時に起動する項目を新しいグループに取り込みます</source>
        <translation>Adiciona como novo grupo os itens que o ambiente de trabalho inicia com a sessão</translation>
    </message>
    <message>
        <source>テスト実行</source>
        <translation>T&amp;estar</translation>
    </message>
    <message>
        <source>試験的に実行します</source>
        <translation>Executa uma vez como teste</translation>
    </message>
    <message>
        <source>コマンドラインオプションを設定してください</source>
        <translation>Parâmetros de linha de comando do programa</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>プログラムのパス</source>
        <translation>Cami&amp;nho do programa</translation>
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
        <translation>&amp;Parâmetros</translation>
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
        <translation>Define a espera antes de o grupo iniciar</translation>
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
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>&amp;Iniciar com a sessão</translation>
    </message>
    <message>
        <source>ログインしたときに Zarventa を起動します</source>
        <translation>Inicia o Zarventa quando você entra na sessão</translation>
    </message>
    <message>
        <source>ログ...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>最近の実行で各アイテムがどうなったかを表示します</source>
        <translation>Mostra o que aconteceu com cada item nas últimas execuções</translation>
    </message>
    <message>
        <source>ファイル名に改行が含まれているため登録できません</source>
        <translation>Não é possível adicionar o arquivo: o nome contém uma quebra de linha</translation>
    </message>
    <message>
        <source>ファイル名が UTF-8 ではないため登録できません</source>
        <translation>Não é possível adicionar o arquivo: o nome não é UTF-8</translation>
    </message>
    <message>
        <source>デフォルトグループは削除できません</source>
        <translation>O grupo padrão não pode ser excluído</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>O último grupo não pode ser excluído</translation>
    </message>
    <message>
        <source>取り込むログイン項目はありません</source>
        <translation>O ambiente de trabalho não inicia nenhum item com a sessão para importar.</translation>
    </message>
    <message>
        <source>ログイン項目を取り込めません: %1</source>
        <translation>Não é possível importar os itens de inicialização automática: %1</translation>
    </message>
    <message>
        <source>グループ１</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時刻ではありません</source>
        <translation>“%1” não é um horário</translation>
    </message>
    <message>
        <source>ログイン項目を隠せません: %1</source>
        <translation>Não é possível ocultar os itens de inicialização automática do ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>ログイン時の起動を変更できません: %1</source>
        <translation>Não é possível mudar se o Zarventa inicia com a sessão: %1</translation>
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
        <translation>Item</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>起動ログ</source>
        <translation>Registro de inicialização</translation>
    </message>
    <message>
        <source>最近の実行、新しい順(&amp;R):</source>
        <translation>Execuções &amp;recentes, as mais novas primeiro:</translation>
    </message>
    <message>
        <source>最近の実行</source>
        <translation>Execuções recentes</translation>
    </message>
    <message>
        <source>ログファイルを開く(&amp;O)</source>
        <translation>&amp;Abrir o arquivo de registro</translation>
    </message>
    <message>
        <source>ログファイルをテキストの既定のアプリケーションで開きます</source>
        <translation>Abre o arquivo de registro no aplicativo padrão para texto</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます</source>
        <translation>Fecha esta janela</translation>
    </message>
    <message>
        <source>まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。
%1</source>
        <translation>Ainda não há registro de inicialização. Depois que um grupo for executado, o que aconteceu com cada item aparece aqui.
%1</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではないため、読みません。</source>
        <translation>%1 não é um arquivo comum e não é lido.</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>起動ログにはまだ実行の記録がありません。
%1</source>
        <translation>O registro de inicialização ainda não contém nenhuma execução.
%1</translation>
    </message>
    <message>
        <source>%1 は実行可能なファイルのため、開きません。</source>
        <translation>%1 é um arquivo executável e não é aberto.</translation>
    </message>
    <message>
        <source>ログファイルを開けません</source>
        <translation>Não é possível abrir o arquivo de registro</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>%1 (満たされています)</source>
        <translation>%1 (satisfeita)</translation>
    </message>
    <message>
        <source>%1 (今は満たされていません)</source>
        <translation>%1 (não satisfeita agora)</translation>
    </message>
    <message>
        <source>%1 (Zarventa は確かめません)</source>
        <translation>%1 (o Zarventa não verifica)</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自分の (%1)</source>
        <translation>seus (%1)</translation>
    </message>
    <message>
        <source>システムの (%1)</source>
        <translation>do sistema (%1)</translation>
    </message>
    <message>
        <source>ログイン項目の取り込み</source>
        <translation>Importar a inicialização automática</translation>
    </message>
    <message>
        <source>新しいグループに取り込む項目(&amp;L):</source>
        <translation>&amp;Itens de inicialização automática para um novo grupo:</translation>
    </message>
    <message>
        <source>取り込む項目</source>
        <translation>Itens a importar</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>選んだ項目をデスクトップが起動しないようにする(&amp;H)</source>
        <translation>&amp;Fazer o ambiente de trabalho parar de iniciar os escolhidos</translation>
    </message>
    <message>
        <source>設定を保存したときに行われます。Zarventa --import-autostart undo で元に戻せます</source>
        <translation>Feito ao salvar as configurações. Zarventa --import-autostart undo desfaz isso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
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
        <translation>Opções do item</translation>
    </message>
    <message>
        <source>実行の開始からこの時間が過ぎるまで、このアイテムを起動しません</source>
        <translation>Não inicia este item antes de passar este tempo desde o começo da execução</translation>
    </message>
    <message>
        <source>起動前の待ち時間(&amp;D):</source>
        <translation>&amp;Espera antes de iniciar, s:</translation>
    </message>
    <message>
        <source>月</source>
        <translation>&amp;Seg</translation>
    </message>
    <message>
        <source>火</source>
        <translation>&amp;Ter</translation>
    </message>
    <message>
        <source>水</source>
        <translation>&amp;Qua</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Q&amp;ui</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Se&amp;x</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sá&amp;b</translation>
    </message>
    <message>
        <source>日</source>
        <translation>&amp;Dom</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Sexta-feira</translation>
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
        <translation>Iniciar em:</translation>
    </message>
    <message>
        <source>待たない</source>
        <translation>Não esperar</translation>
    </message>
    <message>
        <source>ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します</source>
        <translation>Espera pela rede no máximo este tempo; quando o tempo acaba, o item inicia mesmo assim</translation>
    </message>
    <message>
        <source>ネットワークを待つ(&amp;N):</source>
        <translation>&amp;Aguardar a rede:</translation>
    </message>
    <message>
        <source>起動済みなら起動しない(&amp;S)</source>
        <translation>&amp;Não iniciar se já estiver em execução</translation>
    </message>
    <message>
        <source>このプログラムがすでに動いていれば起動しません</source>
        <translation>Não inicia o programa se ele já estiver em execução</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルがないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は確かめずに起動します</source>
        <translation>if-exists ARQUIVO: inicia só se o arquivo existir. unless-exists ARQUIVO: inicia só se ele não existir (um caminho relativo parte de $XDG_CONFIG_HOME). O Zarventa não verifica outras condições: o item inicia.</translation>
    </message>
    <message>
        <source>起動条件(&amp;L):</source>
        <translation>Cond&amp;ição de inicialização:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>O&amp;K</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
</TS>
