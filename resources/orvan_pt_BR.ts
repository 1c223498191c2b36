<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameIpRestricao</name>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameNotificacaoMovira</name>
    <message>
        <source>DIRECIONADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluído em</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmCadAreaJaEmbarcada</name>
    <message>
        <source>Copiar área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remover filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar Área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do mapa de áreas inválido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A área &quot;%1&quot; não foi enviada. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Editar Notificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, &quot;</source>
        <translation>Deseja realmente excluir a justificativa &quot;</translation>
    </message>
    <message>
        <source>&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmRelGruposVeiculos</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>com regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceUsuario</name>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicia debug:
	(1): Entrada e saída dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>apoioJanelas</name>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cadastroLayoutBase</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Horário de Verão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro insAudioZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro insMacroRb72Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroRb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro limparAudioZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroRb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getAudioZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getMacroRb72Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroPRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroPRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroPRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroPRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getLayoutMacroPRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro getDetalheMacroPRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... e mais %1 erros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> _E_ </source>
        <extracomment>Joins two items of an alert line: the language&apos;s &quot;and&quot;, with its blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Resposta de comando não definida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível fazer a conexão. Tente novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando last veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando mascaramento de saídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos na rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de gravar grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de início de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associar login a veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de contra-senha RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir Layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir Layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de embarcar Layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de layout QLTR atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para transmissão satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alteração de grupo de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserção de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusão de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solicitação de lista de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserção de layout de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusão de layout de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes de layout de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar layout de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar layout de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de macro RB72 atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar formulário de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir alerta ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir alerta ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar alerta ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associar alerta ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de alertas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de associação de alertas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagens RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserção de ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir de ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ação embarcada KRX600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ação embarcada ZPT atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de ações embarcadas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de ações embarcadas ZPT atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas ZPT de um grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de velocidade máxima ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de velocidade mínima ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de disparo de áudio ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de modo seguro de saídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de veículos gerenciadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de início de operação sequenciamento macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir alerta YRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir alerta YRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar alerta YRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos YRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de alertas YRQ/LMU-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associação de alertas YRQ/LMU-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associação de alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associação de alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir alertas Movira Dadevorizeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de excluir alertas Movira Dadevorizeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Movira Dadevorizeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de associação de alertas Movira Dadevorizeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout PRV8 Embarcado com Sucesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor enviou uma resposta sem tamanho legível (código %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de fuso horário RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para inserir a configuração dos grupos de pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para inserir um layout de grupos de pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de grupos de pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de grupos de pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para excluir um layout de grupos de pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de registro de logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para configurar a cor do ícone dos veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout PRV8 Desembarcado com Sucesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de fuso horário PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para configurar o tipo de tempo de direção da macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserção de grupo de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusão de grupo de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alteração de grupo de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir regra de tempo de direção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para salvar as configurações do login do usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obter macros para ajuste manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar grupo de motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar grupo de motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obter motoristas do grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar rastreabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar download de relatório de tempo de direção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar setas da área</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabela desconhecida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela relatorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela grupo_comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela acao_embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_acao_embarcada_krx600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_acao_krx600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela acao_embarcada_krx600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela feriado_grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela feriado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela feriado.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[login]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontos_rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontos_area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela ponto_referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela area_zpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_grupo_ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela audioZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontosReferenciaEmbarcadosZpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela area_circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_zpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as listas de ids (%1) e de nomes (%2) têm tamanhos diferentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioZpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_zpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_zpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioZpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_zpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioZpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela evento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela evento_veiculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela ocorrencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela login_veiculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo_gerenciadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela filial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela grupoMotorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela macro_teclado_rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela detalhe_macro_teclado_rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_teclado_rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_macro_rb72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela macro_teclado_rb72_atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela tipo_macro_tempo_direcao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela mensagem_teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela sequenciamento_macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela criarTabelaMacroPRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_rb72.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_PRV8.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela macros_PRV8.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_detalhe_PRV8.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_PRV8.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela timezone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela IDIOMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela IDIOMA.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo_posicao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela atuador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao criar tabela relatorio_posicoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memória</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>código de veículo inválido: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao gravar a carga no cache; ela foi desfeita.
Detalhes: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>direitos</name>
    <message>
        <source>Item condição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta ZPT/Carga/YRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgAreaZpt</name>
    <message>
        <source>Salvar área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaDetalheKRX600</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Sensor baú:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Fora de modo seguro</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Área:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Controle de câmeras</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaKRX600</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadAreaZpt</name>
    <message>
        <source>Cadastro de Áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de áreas ZPT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de títulos das frases personalizadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadFrasePopUp</name>
    <message>
        <source>Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados da Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* limitado em 20 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasZPT</name>
    <message>
        <source>Cadastro de Grupo de áreas ZPT embarcadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de grupos de áreas ZPT embarcadas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áreas ZPT fora do grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áreas ZPT dentro do grupo:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaKRX600</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações embarcadas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroRb72</name>
    <message>
        <source>Lista de layouts de macros RB72:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadLoginDetalhe</name>
    <message>
        <source>Cadastro de logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de layout RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de macros RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de layout RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de sequência macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadMacroRb72</name>
    <message>
        <source>Lista de macros RB72:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroRb72</name>
    <message>
        <source>Sequência de macro RB72/Tovlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgChatLogin</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite seu nome e placa do veiculo.</source>
        <translation>Digite seu nome e a placa do veículo.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgConfig</name>
    <message>
        <source>Configurar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta ZPT/Carga/YRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KestreVane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de ocorrências lidas servidor (Limite 30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendaral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MapServer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geoportal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasZpt</name>
    <message>
        <source>Configuração de Áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgEnviarFormularioRB72</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro de resposta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgItensAnaliseRotograma</name>
    <message>
        <source>Itens de Análise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prévia da reprodução indisponível para frases personalizadas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No seco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prévia da reprodução indisponível para frases personalizadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro tempo de espera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasZpt</name>
    <message>
        <source>Layout de Áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas ZPT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar áreas ZPT do grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Áreas ZPT Selecionadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgLayoutEmbarcado</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgLog</name>
    <message>
        <source>Filtros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ação embarcada ZPT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgMacroRb72</name>
    <message>
        <source>&amp;Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgPontoReferencia</name>
    <message>
        <source>Salvar ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Quenzilsat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaZpt</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de ações embarcadas ZPT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre uma visualização, somente leitura, do desenho da área. As áreas são alteradas no editor de áreas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos selecionados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreRB72</name>
    <message>
        <source>Texto Livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroRb72</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 1:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 2:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 3:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Município:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;NNNNN-NNNNN-NNNNN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberação de Segurança Solicitada/Liberada </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>enderecoExterno</name>
    <message>
        <source>Nenhum programa deste computador abriu o arquivo:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum navegador deste computador abriu o endereço:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAreaZpt</name>
    <message>
        <source>Nova area ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Há uma condição incompleta na linha %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo  %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheKRX600</name>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Ações Embarcadas - ZPT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ação embarcada não está disponível. Abra a lista de ações novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha um valor para &quot;%1&quot; antes de salvar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>Devem ser selecionados itens de análise e ações para salvar a ação embarcada!</translation>
    </message>
    <message>
        <source>A ação embarcada não pôde ser carregada: os nomes dos grupos de pontos não foram recebidos. Abra o editor novamente.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaKRX600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadAreaZpt</name>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir Área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uma Área ZPT deve ser selecionada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remover área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uma área ZPT deve ser selecionada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) ZPT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione uma área ZPT para editar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione somente uma área ZPT para editar!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadEventoBase</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Há uma condição incompleta na linha %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione ao menos um veículo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar veículo a alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo não tem a configuração mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Alertas Movira Dadevorizeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Alertas YRQ/LMU-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Alertas - ZPT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadEventoKRX600</name>
    <message>
        <source>O valor mínimo é de 5minutos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadEventoYrq</name>
    <message>
        <source>Este alerta tem mais de 3 itens; somente os 3 primeiros serão mantidos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluídos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadFrasePopUp</name>
    <message>
        <source>%1 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho máximo do titulo: 20 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: &quot;%1&quot; !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasZPT</name>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome para grupo de áreas ZPT inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insira ao menos uma área ZPT no grupo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número máximo de áreas ZPT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remova algumas áreas ZPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas ZPT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas ZPT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas ZPT do grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a desembarcação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas ZPT do veículo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executar o início de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salve o grupo de comandos antes de aplicá-lo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veículo %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelas de Feriados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluída</source>
        <translation>excluída</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>salva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;%1&quot; com Sucesso!</source>
        <translation>Tabela de feriados %1 com sucesso!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Regra Ativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Cadastro de Grupo de Veículos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Veículos vinculados: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaKRX600</name>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo &quot;%2&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro QLTR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro com nome repetido: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo  %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroRb72</name>
    <message>
        <source>Cadastro de Layout de Macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadLoginDetalhe</name>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email inválido</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadMacroRb72</name>
    <message>
        <source>Cadastro de Macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O motorista %1 possui a senha %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xibir no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importar várias...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Raio: %3 metros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro no arquivo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotas enviadas: %1. Rotas sem pontos, não enviadas: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroRb72</name>
    <message>
        <source>sequência de macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veículo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veículo  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo selecionado não é um arquivo comum!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veículo para embarcar a sequência de pontos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>&amp;Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadTecladoPRV8</name>
    <message>
        <source>Cadastro de Layout de Teclado PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A alteração será válida apenas para novos embarques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>Não é possível salvar um layout vazio!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroRb72</name>
    <message>
        <source>Lista de macros RB72:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmChatLogin</name>
    <message>
        <source>O Campo Nome é Obrigatório!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notificações Movira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movira Gerenciador de Cargas - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notificações KestreVane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrevane by Movira Gestão de Carga - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendaral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peroid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasZpt</name>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrupoAreasZpt15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Amarelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A alteração de ícone de %1 veículo(s) não foi confirmada pela central e foi desfeita.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar de:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Áreas - Grupo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %n vértices do seu Layout.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Relatórios Agendados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terça</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espera 30%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Período.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Período.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia Final do Período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idCliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idVeiculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de motoristas não recebida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarque já enviado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acompanhe a execução através do relatório de comandos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioQLTR</name>
    <message>
        <source>&amp;Enviar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioRB72</name>
    <message>
        <source>Enviar formulário RB72 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta macro passa do que o formulário de um terminal comporta (%1 linhas e %2 campos): só o que cabe é mostrado, e o formulário não pode ser enviado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linha do arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Área ZPT deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmImpAreaModelo</name>
    <message>
        <source>Importar Áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Faça o download do &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;modelo de arquivo de áreas&lt;/span&gt;&lt;/a&gt; para importação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importar Área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasZpt</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas ZPT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área ZPT antes de salvar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A área zpt %1 já foi encontrada na lista %2!
 Você deseja manter a área zpt no grupo ou mover para um novo grupo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas ZPT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas ZPT do veículo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualPRV8</name>
    <message>
        <source>Layout Atual PRV8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLayoutEmbarcado</name>
    <message>
        <source>Item não selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para embarcar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veículo %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a desembarcação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veículo %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> até </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Log de associação de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O nome desta macro tinha %1 caracteres e passava do limite de %2 caracteres; ele foi cortado para %3 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMacroRb72</name>
    <message>
        <source>Cadastro de Macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Vendaral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Calvarro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp; Janela de mapa</source>
        <translation>&amp;Janela de mapa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre o ORVAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual do usuário ORVAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efetuar login no sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configurar ícone veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurações do ícone do veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ver veículos no Google Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar veículos no Google Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro de &amp;Colunas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notificações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alertas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alertas YRQ/LMU-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas YRQ/LMU-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alertas Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Plonvatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Quenzil Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alertas Movira Dadevorizeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Movira Dadevorizeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vínculo Motoristas Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout Macro QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Macros RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de macros RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout Macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout Macro PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado PRV1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sequência de macro RB72/Tovlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas ZPT embarcadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas ZPT embarcadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração de Grupo de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de Áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para layout de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração de Grupo de Pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de Pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desenhar Área Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarque de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Vínculo de Regras a Grupos</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De associação de Grupos de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De associação de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para log de associação de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veículos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Kestrevane em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre o Kestrevane by Movira Gestão de Carga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrevane by Movira Gestão de Carga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVIRA Gerenciador de Cargas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizações em:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual do usuário do ORVAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando não enviado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum layout RB72 embarcado no veículo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout QLTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum layout QLTR embarcado no veículo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veículo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de Direção via Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Município</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório De Veículos em Teste de Pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor não recebeu a tempo tudo o que foi pedido antes do fim do login.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> até </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A foto ocupa %1 bytes em JPEG; o máximo que pode ser enviado é 65.535 bytes. Carregue uma foto menor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNotificacaoMovira</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectando ao servidor %1, porta %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aguardando a resposta do servidor...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Regra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vínculo de Regras a Grupos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Grupos de Motoristas x Regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>última página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaZpt</name>
    <message>
        <source>Relatório de Ações Embarcadas - ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório de ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRelatorioGrupoPontosAtual</name>
    <message>
        <source>Nome do Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Relatório de imagens - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponível no servidor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Motoristas embarcados no veículo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>até</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> até </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Dados do Rotograma Falado não recebidos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vértices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Limite de vértices atingido. Favor reduzir %n vértices do Layout</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço da página de velocidades inválido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PADRÃO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESLIGADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número maximo de grupos permitidos atingido. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possivel cadastrar novos Grupos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 %3) %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( SENTIDO DA VIA )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTextoLivreRB72</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroRb72</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.bin *.mcx);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro RB72!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Carga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W5207</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MXT-150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MXT-100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YRQ QB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MXT 140</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H4V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MXT 140A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YRQ Evolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LMU800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tovlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MXT-100N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST 940</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTU2830</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VNP830</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUENZIL LIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUENZIL LIGHT SAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVIRA DADEVORIZERI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVIRA DADEVORIZERI VENDAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CARRETA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados do veí­culo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível calcular contra-senha para este teclado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Hora: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualmente ela esta com %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tente novamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Distância = %1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distância = %1 metros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distância Total = %1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distância Total = %1 metros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu da área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veículos Próximos:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>layoutGruposBase</name>
    <message>
        <source>E&amp;xcluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>MINI SERVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Mensagem Livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro RB64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarme: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>DESATIVADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoZpt</name>
    <message>
        <source>Não obrigatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abaixo da temp. mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entre o mínimo e o máximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar pontos de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar áreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desenhar área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizar áreas ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova área ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sMenuArea</name>
    <message>
        <source>Ocultar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sMenuAreaZpt</name>
    <message>
        <source>Ocultar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Ativar bloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Livre RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Livre TOVLIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mascaramento de saídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout de teclado atual PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De ação embarcada ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de Analise para transmissão Satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustível</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustível</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar todas as saídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar todas as saídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustível</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustível</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sMenuPontoReferencia</name>
    <message>
        <source>Ocultar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sintaxeRb72</name>
    <message>
        <source>Limite de %1 campos excedido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A macro não pode ficar sem título!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo decimal deve ter vírgula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Município</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memória</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustível?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustível?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veículo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O veículo %1 não está mais na tabela. Nenhum comando foi enviado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veículo(Placa: %1) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

Velocidade: %1km/h
Ignição: %2
Data da última posição: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível enviar um comando de bloqueio para um veículo em movimento com bloqueio do tipo seco (blockpower)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veículo %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veículo %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de Analise para transmissão Satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de %1 a %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste do Horímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o valor do horímetro desejado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horímetro (minutos):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999 km):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odômetro (Máx. 99.999 km):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disparo de áudio Zpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O relatório &quot;%1&quot; não pode ser aberto por este programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de dias para geração do relatório é 31 dias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do RB72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PRV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para Início de Operação é necessário embarcar motorista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Tempo esgotado aguardando dados do servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo esgotado ao conectar ao servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadro não reconhecido recebido do servidor (tipo %1, código %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O comando não foi enviado: seus dados excedem o tamanho máximo de uma mensagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O comando não foi enviado: seus dados não formam uma requisição válida.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
