<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Please wait, processing information...</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>FrameIpRestricao</name>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
</context>
<context>
    <name>FrameNotificacaoMovira</name>
    <message>
        <source>DIRECIONADO</source>
        <translation>DIRECTED</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>WITHDRAWN</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Signal Directed</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Signal Withdrawn</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Number plate</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Concluded by</translation>
    </message>
    <message>
        <source>Concluído em</source>
        <translation>Concluded on</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Conclude &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Conclude</translation>
    </message>
    <message>
        <source>Data início</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Conclude all notifications</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluding all may conclude notifications that are not being shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Number plate </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaJaEmbarcada</name>
    <message>
        <source>Copiar área</source>
        <translation>Copy area</translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation>Type the name of the new area:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation>That area name already exists</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area Register</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Remover filtro</source>
        <translation>Remove filter</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>List of Areas:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation>Date Changed</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Importar Área</source>
        <translation>Import Area</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation>(Traffic Direction)</translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation>Imported Areas</translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation>Do you want to show all the areas on the Online Map?</translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation>At least one area must be selected.</translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation>Only one area with traffic direction may be edited at a time</translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation>Do you really want to delete the selected areas?</translation>
    </message>
    <message>
        <source>Endereço do mapa de áreas inválido.</source>
        <translation>Invalid area map address.</translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation>To copy, select only one area.</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>The selected file exceeds the maximum size of &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>A área &quot;%1&quot; não foi enviada. %2</source>
        <translation>The area &quot;%1&quot; was not sent. %2</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Editar Notificação</source>
        <translation>Edit Notification</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Delete Justification</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, &quot;</source>
        <translation>Do you really want to delete the justification &quot;</translation>
    </message>
    <message>
        <source>&quot;?</source>
        <translation>&quot;?</translation>
    </message>
</context>
<context>
    <name>FrmRelGruposVeiculos</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation>Select at most %1 items</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation>State whether the group will hold areas with rules (direction of travel) or not.</translation>
    </message>
    <message>
        <source>com regras</source>
        <translation>with rules</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>InterfaceUsuario</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Shows the help</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Shows the version</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>File to write the log to</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Connection port on the server</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Syntax error.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error loading the language file for the locale: %1</translation>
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
        <translation>Starts debugging:
	(1): Entry and exit of methods and functions
	(2): Errors found
	(4): Database handling
	(8): Tests
	(16): Network communication
	(32): Write to file
	(64): Write to screen
</translation>
    </message>
</context>
<context>
    <name>apoioJanelas</name>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Boarding/unboarding failed. Please do it again.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Done on %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data is available on the state of the last boarding</translation>
    </message>
</context>
<context>
    <name>cadastroLayoutBase</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unboard</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Are you sure you want to board the layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>Are you sure you want to unboard the layout from vehicle</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Horário de Verão</source>
        <translation>Summer Time</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>STOP POINT AT CLIENT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DEACTIVATE</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>UNINHIBIT</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBITED</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>UNINHIBITED</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVATED</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DEACTIVATED</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VALID</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVALID</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>TAMPERED</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation>Error insFilial</translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation>Error insGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro insAudioZpt</source>
        <translation>Error insAudioZpt</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoZpt</source>
        <translation>Error insPontoReferenciaEmbarcadoZpt</translation>
    </message>
    <message>
        <source>Erro insMacroRb72Atual</source>
        <translation>Error insMacroRb72Atual</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Error insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroRb72</source>
        <translation>Error insSequenciaMacroRb72</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Error limparFiliais</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Error limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparAudioZpt</source>
        <translation>Error limparAudioZpt</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosZpt</source>
        <translation>Error limparPontosReferenciaEmbarcadosZpt</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Error limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroRb72</source>
        <translation>Error limparSequenciaMacroRb72</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Error getFiliais</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Error getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Error getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro getAudioZpt</source>
        <translation>Error getAudioZpt</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosZpt</source>
        <translation>Error getPontosReferenciaEmbarcadosZpt</translation>
    </message>
    <message>
        <source>Erro getMacroRb72Atual</source>
        <translation>Error getMacroRb72Atual</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroPRV8</source>
        <translation>Error apagarDetalheMacroPRV8</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroPRV8</source>
        <translation>Error apagarLayoutMacroPRV8</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroPRV8</source>
        <translation>Error inserirLayoutMacroPRV8</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroPRV8</source>
        <translation>Error inserirDetalheMacroPRV8</translation>
    </message>
    <message>
        <source>Erro getLayoutMacroPRV8</source>
        <translation>Error getLayoutMacroPRV8</translation>
    </message>
    <message>
        <source>Erro getDetalheMacroPRV8</source>
        <translation>Error getDetalheMacroPRV8</translation>
    </message>
    <message>
        <source>... e mais %1 erros.</source>
        <translation>... and %1 more errors.</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source> _E_ </source>
        <extracomment>Joins two items of an alert line: the language&apos;s &quot;and&quot;, with its blanks.</extracomment>
        <translation> _AND_ </translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Undefined command response</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Serious error</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Memory allocation error. Trying to load %1 bytes.</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Command expired</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Retrieving data: Clients</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Retrieving data: Actuators</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Retrieving data: Vehicles</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Retrieving data: latest vehicle positions</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Retrieving data: Pending occurrences</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Retrieving data: Report registry</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>The current version of the software is no longer accepted. Please update to version </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Não foi possível fazer a conexão. Tente novamente.</source>
        <translation>Could not connect. Please try again.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Unknown command</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Login command</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Immobilise command</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Release immobiliser command</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Clients command</translation>
    </message>
    <message>
        <source>Comando de veículos</source>
        <translation>Vehicles command</translation>
    </message>
    <message>
        <source>Comando last veículos</source>
        <translation>Last vehicles command</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Request position command</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Actuators command</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Actuator command</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Pause GPRS command</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Keypad text command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Position sending interval command</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Input masking command</translation>
    </message>
    <message>
        <source>Comando mascaramento de saídas</source>
        <translation>Output masking command</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Position report command</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Tracking command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Insert alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Delete alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Update alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos</source>
        <translation>Associate alert with vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Alert association command</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Route insertion command</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Update route command</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Delete route command</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Routes request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Route points request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos na rota</source>
        <translation>Vehicles on route request command</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Insert vehicle route command</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Duplicate route command</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Get points for route command</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Insert area command</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Update area command</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Delete area command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Area points request command</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Update occurrence command</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Insert reference point command</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Update reference point command</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Delete reference point command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Reference points request command</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Pending occurrences request command</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Insert point group command</translation>
    </message>
    <message>
        <source>Comando de gravar grupo de pontos</source>
        <translation>Save point group command</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Delete point group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Groups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Group points request command</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Board point group command</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Unboard point group command</translation>
    </message>
    <message>
        <source>Comando de início de operação</source>
        <translation>Operation start command</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Operation end command</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado RB64</source>
        <translation>Insert RB64 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado RB64</source>
        <translation>Delete RB64 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Keypad layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Keypad layout details request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado RB64</source>
        <translation>Board RB64 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Insert note command</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Notes request command</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Insert login command</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Change password command</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Delete login command</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Logins request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Login details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Current layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Latest commands request command</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Modify login command</translation>
    </message>
    <message>
        <source>Comando de associar login a veículos</source>
        <translation>Associate login with vehicles command</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Login-to-vehicle association command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Cancelled commands request command</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Cancel command command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Pending commands request command</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Stopped time command</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Deactivate stopped time command</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Maximum speed command</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Deactivate maximum speed command</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Activate reference analysis command</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Deactivate reference analysis command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Message report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens RB64</source>
        <translation>RB64 messages request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Operation report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Online login report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Current group request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Reports request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Report request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Report request command</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Insert Boarded Action command</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Delete Boarded Action command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Boarded actions request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Boarded action details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Current boarded action request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Unboard Boarded Action command</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Board Boarded Action command</translation>
    </message>
    <message>
        <source>Comando de contra-senha RB64</source>
        <translation>RB64 counter-password command</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Clear GPS command</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Invert output command</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Transmit with ignition off command</translation>
    </message>
    <message>
        <source>Comando de inserir Layout QLTR</source>
        <translation>Insert QLTR Layout command</translation>
    </message>
    <message>
        <source>Comando de excluir Layout QLTR</source>
        <translation>Delete QLTR Layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout QLTR</source>
        <translation>QLTR layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout QLTR</source>
        <translation>QLTR layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout QLTR</source>
        <translation>Board QLTR Layout command</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro QLTR</source>
        <translation>Send QLTR Macro Form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout QLTR atual</source>
        <translation>Current QLTR layout request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout QLTR</source>
        <translation>Unboard QLTR Layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Map image request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Address request command</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Sensor inhibition command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para transmissão satelital</source>
        <translation>Configure analysis time for satellite transmission command</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Command to configure the satellite position interval</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Insert information command</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Insert AVL layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Delete AVL layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>AVL layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Board AVL layout command</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Unboard AVL layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Current AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Send AVL layout form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Reports request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Report request command</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Command expiry time request</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Command expiry time setting</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Command group insertion</translation>
    </message>
    <message>
        <source>Alteração de grupo de comandos</source>
        <translation>Command group update</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Command group deletion</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Command groups request</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Apply command group</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Inhibited devices list</translation>
    </message>
    <message>
        <source>Inserção de macro RB72</source>
        <translation>RB72 macro insertion</translation>
    </message>
    <message>
        <source>Exclusão de macro RB72</source>
        <translation>RB72 macro deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro RB72</source>
        <translation>RB72 macro list request</translation>
    </message>
    <message>
        <source>Detalhes de macro RB72</source>
        <translation>RB72 macro details</translation>
    </message>
    <message>
        <source>Inserção de layout de macro RB72</source>
        <translation>RB72 macro layout insertion</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro RB72</source>
        <translation>RB72 macro layout deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro RB72</source>
        <translation>RB72 macro layout list request</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro RB72</source>
        <translation>RB72 macro layout details</translation>
    </message>
    <message>
        <source>Embarcar layout de macro RB72</source>
        <translation>Board RB72 macro layout</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro RB72</source>
        <translation>Unboard RB72 macro layout</translation>
    </message>
    <message>
        <source>Layout de macro RB72 atual</source>
        <translation>Current RB72 macro layout</translation>
    </message>
    <message>
        <source>Enviar formulário de macro RB72</source>
        <translation>Send RB72 macro form</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>View latest image</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Inserir alerta ZPT</source>
        <translation>Insert ZPT alert</translation>
    </message>
    <message>
        <source>Excluir alerta ZPT</source>
        <translation>Delete ZPT alert</translation>
    </message>
    <message>
        <source>Atualizar alerta ZPT</source>
        <translation>Update ZPT alert</translation>
    </message>
    <message>
        <source>Associar alerta ZPT</source>
        <translation>Associate ZPT alert</translation>
    </message>
    <message>
        <source>Lista de alertas ZPT</source>
        <translation>ZPT alerts list</translation>
    </message>
    <message>
        <source>Lista de associação de alertas ZPT</source>
        <translation>ZPT alert association list</translation>
    </message>
    <message>
        <source>Mensagens RB72</source>
        <translation>RB72 messages</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Position sending interval with ignition off command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Position sending interval in panic command</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Hour meter adjustment command</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Odometer adjustment command</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada ZPT</source>
        <translation>ZPT boarded action insertion</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada ZPT</source>
        <translation>Delete ZPT boarded action</translation>
    </message>
    <message>
        <source>Ação embarcada KRX600</source>
        <translation>KRX600 boarded action</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada ZPT</source>
        <translation>ZPT boarded action detail</translation>
    </message>
    <message>
        <source>Ação embarcada ZPT atual</source>
        <translation>Current ZPT boarded action</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas ZPT</source>
        <translation>Unboard ZPT boarded actions layout</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas ZPT</source>
        <translation>Board ZPT boarded actions layout</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas ZPT</source>
        <translation>ZPT boarded actions layout insertion</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas ZPT</source>
        <translation>Delete ZPT boarded actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas ZPT</source>
        <translation>ZPT boarded actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas ZPT atual</source>
        <translation>Current ZPT boarded actions layout</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas ZPT</source>
        <translation>ZPT boarded actions layout details</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas ZPT</source>
        <translation>ZPT areas request command</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas ZPT</source>
        <translation>ZPT areas insertion or update command</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área ZPT</source>
        <translation>ZPT area deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas ZPT</source>
        <translation>ZPT area group request command</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas ZPT</source>
        <translation>ZPT area group insertion command</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas ZPT de um grupo</source>
        <translation>Request command for the ZPT areas of a group</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas ZPT</source>
        <translation>ZPT area group boarding command</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas ZPT</source>
        <translation>ZPT area group unboarding command</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Driver record deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Registered drivers list request command</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Request command for the group of drivers registered in the system</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima ZPT</source>
        <translation>ZPT maximum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima ZPT</source>
        <translation>Configure analysis time for ZPT maximum speed command</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima ZPT</source>
        <translation>ZPT minimum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima ZPT</source>
        <translation>Configure analysis time for ZPT minimum speed command</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio ZPT</source>
        <translation>ZPT audio trigger command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Input safe mode command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saídas</source>
        <translation>Output safe mode command</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Command to view the driver password</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Command to get the current point group layout</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Rb72</source>
        <translation>Rb72 macro sequence upload command</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Reference point sequence upload command</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Command to get the list of drivers boarded for a vehicle.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Command to reset the alarm, clearing the security profile.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Command to reset the alarm, keeping the security profile.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Command to configure the duress password.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas ZPT.</source>
        <translation>Command to get the configuration list of the ZPT area groups.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas ZPT.</source>
        <translation>Command to insert the ZPT area group configuration.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas ZPT.</source>
        <translation>Command to get the layouts of the ZPT area groups.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas ZPT.</source>
        <translation>Command to get the details of a ZPT area group.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas ZPT.</source>
        <translation>Command to delete a ZPT area group.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas ZPT.</source>
        <translation>Command to insert a ZPT area group layout.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas ZPT.</source>
        <translation>Command to board a ZPT area group layout.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas ZPT.</source>
        <translation>Command to unboard a ZPT area group layout.</translation>
    </message>
    <message>
        <source>Comando de veículos gerenciadora</source>
        <translation>Managing company vehicles command</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Disconnection log sending command</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Command to configure special permission</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Command to insert the reference point of an occurrence</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Rb72</source>
        <translation>Command to get the Rb72 macro sequence list</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Rb72</source>
        <translation>Command to get Rb72 macro sequence details</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Rb72</source>
        <translation>Command to delete an Rb72 macro sequence</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Rb72</source>
        <translation>Command to board an Rb72 macro sequence</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Rb72</source>
        <translation>Command to unboard an Rb72 macro sequence</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Command to change route during operation</translation>
    </message>
    <message>
        <source>Comando de início de operação sequenciamento macro</source>
        <translation>Macro sequencing operation start command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta YRQ</source>
        <translation>Insert YRQ alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta YRQ</source>
        <translation>Delete YRQ alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta YRQ</source>
        <translation>Update YRQ alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos YRQ</source>
        <translation>Associate alert with YRQ vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas YRQ/LMU-800</source>
        <translation>YRQ/LMU-800 alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas YRQ/LMU-800</source>
        <translation>YRQ/LMU-800 alert association command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation>Insert Motos alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation>Delete Motos alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation>Update Motos alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos Motos</source>
        <translation>Associate alert with Motos vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation>Motos alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation>Motos alert association command</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Command to insert or update a driver</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Driver data request command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Drivers list request command</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Command to get the latest passwords of the vehicle&apos;s default driver.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Plonvatra</source>
        <translation>Insert Plonvatra alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Plonvatra</source>
        <translation>Delete Plonvatra alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Plonvatra</source>
        <translation>Update Plonvatra alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Plonvatra</source>
        <translation>Plonvatra alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Plonvatra</source>
        <translation>Plonvatra alerts command</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Quenzil Light</source>
        <translation>Insert Quenzil Light alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Quenzil Light</source>
        <translation>Delete Quenzil Light alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Quenzil Light</source>
        <translation>Update Quenzil Light alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Quenzil Light</source>
        <translation>Quenzil Light alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Quenzil Light</source>
        <translation>Quenzil Light alerts command</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Set vehicle panic test command executed successfully</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Movira Dadevorizeri</source>
        <translation>Insert Movira Dadevorizeri alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Movira Dadevorizeri</source>
        <translation>Delete Movira Dadevorizeri alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Movira Dadevorizeri</source>
        <translation>Update Movira Dadevorizeri alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Movira Dadevorizeri</source>
        <translation>Movira Dadevorizeri alert association command</translation>
    </message>
    <message>
        <source>Layout PRV8 Embarcado com Sucesso</source>
        <translation>PRV8 Layout Boarded Successfully</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Clients frame command</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Profile saved successfully.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Update completed successfully</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Profile removed successfully</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken Route Guide Layout boarding sent</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken Route Guide Layout unboarding sent</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notification completed successfully</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Areas request command</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Failed to load circular areas</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Delete circular area</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Authenticate areas online</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Insert area with description command</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Insert circular area command</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Command to get the user&apos;s login settings</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Get justification</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Update justification</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Delete justification</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Manual macro insertion</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Manual macro removal</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Get Phrase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Update Phrase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Delete Phrase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Command to fetch the minimum area value</translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation>Driver image</translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation>Error getting the driver&apos;s image.</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error making the association.</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Insert login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error inserting the login.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Associate vehicles with the group</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Associate vehicle groups with the login</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Current embedded action</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Current group</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>No point group on board.</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation>Memory allocation error. Trying to load %1 bytes for decompression.</translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Save the report to a file</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>The file could not be saved! Do you want to try again?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>An error occurred while writing the file:</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>File saved in </translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Map image</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error while getting the map image.</translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation>last image</translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation>Error while getting the last image.</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Current layout</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>No AVL layout on board.</translation>
    </message>
    <message>
        <source>O servidor enviou uma resposta sem tamanho legível (código %1).</source>
        <translation>The server sent a reply without a readable size (code %1).</translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation>Gradual immobilise command</translation>
    </message>
    <message>
        <source>Comando de fuso horário RB72</source>
        <translation>RB72 time zone command</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração dos grupos de pontos.</source>
        <translation>Command to insert the point-group configuration.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de grupos de pontos.</source>
        <translation>Command to insert a point-group layout.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de grupos de pontos.</source>
        <translation>Command to board a point-group layout.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de grupos de pontos.</source>
        <translation>Command to unboard a point-group layout.</translation>
    </message>
    <message>
        <source>Comando para excluir um layout de grupos de pontos.</source>
        <translation>Command to delete a point-group layout.</translation>
    </message>
    <message>
        <source>Comando de registro de logout</source>
        <translation>Logout record command</translation>
    </message>
    <message>
        <source>Comando para configurar a cor do ícone dos veículos</source>
        <translation>Command to set the colour of the vehicles&apos; icon</translation>
    </message>
    <message>
        <source>Layout PRV8 Desembarcado com Sucesso</source>
        <translation>PRV8 Layout Unboarded Successfully</translation>
    </message>
    <message>
        <source>Comando de fuso horário PRV8</source>
        <translation>PRV8 time zone command</translation>
    </message>
    <message>
        <source>Comando para configurar o tipo de tempo de direção da macro RB72</source>
        <translation>Command to set the driving-time type of the RB72 macro</translation>
    </message>
    <message>
        <source>Inserção de grupo de veículos</source>
        <translation>Vehicle group insertion</translation>
    </message>
    <message>
        <source>Exclusão de grupo de veículos</source>
        <translation>Vehicle group deletion</translation>
    </message>
    <message>
        <source>Alteração de grupo de veículos</source>
        <translation>Vehicle group update</translation>
    </message>
    <message>
        <source>Excluir regra de tempo de direção</source>
        <translation>Delete driving-time rule</translation>
    </message>
    <message>
        <source>Comando para salvar as configurações do login do usuário</source>
        <translation>Command to save the user&apos;s login settings</translation>
    </message>
    <message>
        <source>Obter macros para ajuste manual</source>
        <translation>Get macros for manual adjustment</translation>
    </message>
    <message>
        <source>Atualizar ausência</source>
        <translation>Update absence</translation>
    </message>
    <message>
        <source>Atualizar grupo de motoristas</source>
        <translation>Update driver group</translation>
    </message>
    <message>
        <source>Apagar grupo de motoristas</source>
        <translation>Delete driver group</translation>
    </message>
    <message>
        <source>Obter motoristas do grupo</source>
        <translation>Get the group&apos;s drivers</translation>
    </message>
    <message>
        <source>Enviar rastreabilidade</source>
        <translation>Send traceability</translation>
    </message>
    <message>
        <source>Registrar download de relatório de tempo de direção</source>
        <translation>Record driving-time report download</translation>
    </message>
    <message>
        <source>Atualizar setas da área</source>
        <translation>Update the area&apos;s arrows</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>The sqlite driver is not available.
Details: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error trying to open the in-memory database.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Error clearing table %1.
Details: </translation>
    </message>
    <message>
        <source>tabela desconhecida</source>
        <translation>unknown table</translation>
    </message>
    <message>
        <source>Erro ao criar tabela relatorio</source>
        <translation>Error creating table relatorio</translation>
    </message>
    <message>
        <source>Erro ao criar tabela grupo_comando</source>
        <translation>Error creating table grupo_comando</translation>
    </message>
    <message>
        <source>Erro ao criar tabela acao_embarcada</source>
        <translation>Error creating table acao_embarcada</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_acao_embarcada_krx600</source>
        <translation>Error creating table layout_acao_embarcada_krx600</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_acao_krx600</source>
        <translation>Error creating table layout_acao_krx600</translation>
    </message>
    <message>
        <source>Erro ao criar tabela acao_embarcada_krx600</source>
        <translation>Error creating table acao_embarcada_krx600</translation>
    </message>
    <message>
        <source>Erro ao criar tabela feriado_grupo</source>
        <translation>Error creating table feriado_grupo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela feriado</source>
        <translation>Error creating table feriado</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error inserting data into table relatorio.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error inserting data into table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Error clearing table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error retrieving data from table relatorio.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error retrieving data from table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[deleted]</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error inserting data into table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error modifying data in table acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error inserting data into table acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_krx600.
Detalhes: </source>
        <translation>Error inserting data into table layout_acao_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error inserting data into table layout_acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_krx600.
Detalhes: </source>
        <translation>Error deleting data from table layout_acao_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error deleting data from table layout_acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela feriado.
Detalhes: </source>
        <translation>Error deleting data from table feriado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error inserting data into table feriado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error deleting data from table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error inserting data into table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Error clearing table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_krx600.
Detalhes: </source>
        <translation>Could not delete from acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>Could not delete from layout_acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error retrieving data from table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error retrieving data from table acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error retrieving data from table layout_acao_embarcada_krx600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela rota</source>
        <translation>Error creating table rota</translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontos_rota</source>
        <translation>Error creating table pontos_rota</translation>
    </message>
    <message>
        <source>Erro ao criar tabela area</source>
        <translation>Error creating table area</translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontos_area</source>
        <translation>Error creating table pontos_area</translation>
    </message>
    <message>
        <source>Erro ao criar tabela ponto_referencia</source>
        <translation>Error creating table ponto_referencia</translation>
    </message>
    <message>
        <source>Erro ao criar tabela area_zpt</source>
        <translation>Error creating table area_zpt</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_grupo_ponto</source>
        <translation>Error creating table layout_grupo_ponto</translation>
    </message>
    <message>
        <source>Erro ao criar tabela audioZpt</source>
        <translation>Error creating table audioZpt</translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontosReferenciaEmbarcadosZpt</source>
        <translation>Error creating table pontosReferenciaEmbarcadosZpt</translation>
    </message>
    <message>
        <source>Erro ao criar tabela area_circular</source>
        <translation>Error creating table area_circular</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error inserting data into table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error inserting data into table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error inserting data into table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error inserting data into table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error inserting data into table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>Could not delete the ponto_referencia record.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Error clearing table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Error clearing table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Error clearing table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Error clearing table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Error clearing table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_zpt.
Detalhes: </source>
        <translation>Error inserting data into table area_zpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error inserting data into table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>as listas de ids (%1) e de nomes (%2) têm tamanhos diferentes</source>
        <translation>the lists of ids (%1) and of names (%2) have different sizes</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioZpt.
Detalhes: </source>
        <translation>Error inserting data into table audioZpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation>Error inserting data into table pontosReferenciaEmbarcadosZpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Error inserting data into table circular.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_zpt.
Detalhes: </source>
        <translation>Could not delete the area_zpt record.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_zpt.
Detalhes: </source>
        <translation>Error clearing table area_zpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error clearing table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioZpt.
Detalhes: </source>
        <translation>Error clearing table audioZpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation>Error clearing table pontosReferenciaEmbarcadosZpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Error clearing table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error retrieving data from table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error retrieving data from table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error retrieving data from table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error retrieving data from table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error retrieving data from table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_zpt.
Detalhes: </source>
        <translation>Error retrieving data from table area_zpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioZpt.
Detalhes: </source>
        <translation>Error retrieving data from table audioZpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation>Error retrieving data from table pontosReferenciaEmbarcadosZpt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error retrieving data from table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela evento</source>
        <translation>Error creating table evento</translation>
    </message>
    <message>
        <source>Erro ao criar tabela evento_veiculo</source>
        <translation>Error creating table evento_veiculo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela ocorrencia</source>
        <translation>Error creating table ocorrencia</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error inserting data into table evento.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error inserting data into table evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>Could not delete the event.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>Could not delete from evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error inserting data into table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>Could not update the occurrence.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>Could not delete the occurrence.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>Could not delete the vehicle&apos;s occurrences.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error clearing table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error retrieving data from table eventos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error retrieving data in query Eventos_veículos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error retrieving data from table evento.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error retrieving data from table evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error retrieving data from table ocorrencia in getOcorrencias.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error retrieving data from table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error retrieving data from table ocorrencia for the summary.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error retrieving data from table ocorrencia for getOcorrenciasNaoVisualizadas.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error retrieving data from table ocorrencia for getOcorrenciasResumoFiltro.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error retrieving data from table ocorrencia to check whether it has been viewed.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela login</source>
        <translation>Error creating table login</translation>
    </message>
    <message>
        <source>Erro ao criar tabela login_veiculo</source>
        <translation>Error creating table login_veiculo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo_gerenciadora</source>
        <translation>Error creating table veiculo_gerenciadora</translation>
    </message>
    <message>
        <source>Erro ao criar tabela motorista</source>
        <translation>Error creating table motorista</translation>
    </message>
    <message>
        <source>Erro ao criar tabela filial</source>
        <translation>Error creating table filial</translation>
    </message>
    <message>
        <source>Erro ao criar tabela grupoMotorista</source>
        <translation>Error creating table grupoMotorista</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error inserting data into table login.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>Could not update the login in memory.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>Could not delete the login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Error clearing table login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error inserting data into table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>Could not delete from login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Error clearing table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error inserting data into table veiculo_gerenciadora.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error clearing table veiculo_gerenciadora.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error retrieving data from table logins.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error retrieving data from table login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error retrieving data from table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error retrieving data in query login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error retrieving data in query login_veiculos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error inserting data into table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error deleting driver from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error deleting drivers from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Error deleting data from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error inserting data into table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Error clearing table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error inserting data into table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Error clearing table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error retrieving data from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error retrieving data from the table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error retrieving data from table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error retrieving data from table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error retrieving data from table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error retrieving data from table tipo_macro_tempo_direcao.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_rb72.
Detalhes: </source>
        <translation>Error retrieving mttdtmttoid from table macro_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error retrieving data from table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error retrieving data from table feriado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error retrieving data from table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error retrieving data from table ocorrencia to check for panic.
Details: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error retrieving data from table cliente.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_rb72.
Detalhes: </source>
        <translation>Error retrieving data from table layout_macro_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela macro_teclado_rb72</source>
        <translation>Error creating table macro_teclado_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela detalhe_macro_teclado_rb72</source>
        <translation>Error creating table detalhe_macro_teclado_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_teclado_rb72</source>
        <translation>Error creating table layout_teclado_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_macro_rb72</source>
        <translation>Error creating table layout_macro_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela macro_teclado_rb72_atual</source>
        <translation>Error creating table macro_teclado_rb72_atual</translation>
    </message>
    <message>
        <source>Erro ao criar tabela tipo_macro_tempo_direcao</source>
        <translation>Error creating table tipo_macro_tempo_direcao</translation>
    </message>
    <message>
        <source>Erro ao criar tabela mensagem_teclado</source>
        <translation>Error creating table mensagem_teclado</translation>
    </message>
    <message>
        <source>Erro ao criar tabela sequenciamento_macros</source>
        <translation>Error creating table sequenciamento_macros</translation>
    </message>
    <message>
        <source>Erro ao criar tabela criarTabelaMacroPRV8</source>
        <translation>Error creating table criarTabelaMacroPRV8</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_rb72.
Detalhes: </source>
        <translation>Error inserting data into table macro_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation>Error inserting data into table detalhe_macro_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_rb72.
Detalhes: </source>
        <translation>Error inserting data into table layout_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_rb72.
Detalhes: </source>
        <translation>Error inserting data into table layout_macro_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation>Error inserting/deleting data in table macro_teclado_rb72_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation>Error inserting data into table macro_teclado_rb72_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error inserting data into table tipo_macro_tempo_direcao.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation>Could not delete from detalhe_macro_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_rb72.
Detalhes: </source>
        <translation>Could not delete from layout_macro_rb72.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete the macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete the main macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_rb72.
Detalhes: </source>
        <translation>Could not delete from macro_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_rb72.
Detalhes: </source>
        <translation>Could not delete from layout_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_rb72.
Detalhes: </source>
        <translation>Error retrieving data from table macro_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation>Error retrieving data from table detalhe_macro_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_rb72.
Detalhes: </source>
        <translation>Error retrieving data from table layout_teclado_rb72.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation>Error retrieving data from table macro_teclado_rb72_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error inserting data into table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error clearing table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error inserting data into table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error clearing table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error retrieving data from table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error retrieving data from table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_PRV8.
Detalhes: </source>
        <translation>Error inserting data into table macros_PRV8.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation>Error inserting data into table macros_detalhe_PRV8.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela macros_PRV8.
Detalhes: </source>
        <translation>Error clearing table macros_PRV8.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation>Error clearing table macros_detalhe_PRV8.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_detalhe_PRV8.
Detalhes: </source>
        <translation>Could not delete from macros_detalhe_PRV8.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_PRV8.
Detalhes: </source>
        <translation>Error retrieving data from table macros_PRV8.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation>Error retrieving data from table macros_detalhe_PRV8.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela timezone</source>
        <translation>Error creating table timezone</translation>
    </message>
    <message>
        <source>Erro ao criar tabela IDIOMA</source>
        <translation>Error creating table IDIOMA</translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error populating table timezone</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela IDIOMA.
Detalhes: </source>
        <translation>Error inserting data into table IDIOMA.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela cliente</source>
        <translation>Error creating table cliente</translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo</source>
        <translation>Error creating table veiculo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo_posicao</source>
        <translation>Error creating table veiculo_posicao</translation>
    </message>
    <message>
        <source>Erro ao criar tabela atuador</source>
        <translation>Error creating table atuador</translation>
    </message>
    <message>
        <source>Erro ao criar tabela relatorio_posicoes</source>
        <translation>Error creating table relatorio_posicoes</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error inserting data into table cliente.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error inserting data into table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador.
Detalhes: </source>
        <translation>Error inserting data into table atuador.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>Could not delete the client.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>Could not delete the vehicle.
Details: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error updating data in table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error inserting data into table veiculo_posicao.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error inserting data into table relatorio_posicoes
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error clearing table relatorio_posicoes.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error retrieving data from table veiculo_posicao.
Details: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobiliser</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Munici­pality</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Boarded Ref. Pt.</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temp. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error retrieving data from table relatorio_posicoes.
Details: </translation>
    </message>
    <message>
        <source>código de veículo inválido: &quot;%1&quot;</source>
        <translation>invalid vehicle code: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error retrieving data from table atuador.
Details: </translation>
    </message>
    <message>
        <source>Erro ao gravar a carga no cache; ela foi desfeita.
Detalhes: </source>
        <translation>Error saving the load to the cache; it was undone.
Details: </translation>
    </message>
</context>
<context>
    <name>direitos</name>
    <message>
        <source>Item condição</source>
        <translation>Condition item</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta ZPT/Carga/YRQ</source>
        <translation>Analysis release of ZPT/Cargo/YRQ alert devices</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Action item</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada ZPT</source>
        <translation>Analysis release of ZPT embedded action devices</translation>
    </message>
</context>
<context>
    <name>dlgAreaZpt</name>
    <message>
        <source>Salvar área ZPT</source>
        <translation>Save ZPT area</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Top-left latitude:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Top-left longitude:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Bottom-right latitude:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Bottom-right longitude:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Centre latitude:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Centre longitude:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Width (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Type the text to search for below:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Point layout:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaDetalheKRX600</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Items of analysis</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Activation time:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Logged off</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Manoeuvre</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Enter operation</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Leave operation</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Be in operation</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Driver identification:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation>Uncoupling:</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>In safe mode</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Mode change</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Driver&apos;s door sensor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Siren:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Doors sensor:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Passenger&apos;s door sensor:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Cargo box sensor:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Rear cargo box sensor:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Indicators:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Fifth wheel lock:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Side cargo box sensor:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Cargo box lock:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Side cargo box lock:</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Rear cargo box lock:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Immobiliser:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Point group:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Route fence:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Reverse route</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Escape route</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Area/Point/Fence</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Oil pressure failure</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Ignition without engine speed</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Excess engine speed</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Excess idling</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Coolant temperature failure</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Coasting in neutral</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Speeding</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Alternator voltage</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Wipers:</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>State inversion</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Engine brake:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Gearbox:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Engine running:</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuation</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Reset action counters</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Run actions at the end</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Urban maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Urban maximum, rain (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Highway maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Highway maximum, rain (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Change positioning interval</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Ignition on, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Ignition off, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Ignition on, satellite (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Ignition off, satellite (s):</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Telemetry delta:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Start and close</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urban/Highway:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Cargo box sensor:</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Play audio:</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Driver communication</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Image control:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Request image and record</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Request image, record and send over GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Camera 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Camera 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Camera 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Interval between images (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Number of images:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Camera control</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaKRX600</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>dlgCadAreaZpt</name>
    <message>
        <source>Cadastro de Áreas ZPT</source>
        <translation>ZPT area register</translation>
    </message>
    <message>
        <source>Lista de áreas ZPT:</source>
        <translation>ZPT areas:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Remove from map</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Custom Phrases</translation>
    </message>
    <message>
        <source>Lista de títulos das frases personalizadas</source>
        <translation>Titles of the custom phrases</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation>   Add  </translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation>      Edit      </translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation>      Delete     </translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation>      Close     </translation>
    </message>
</context>
<context>
    <name>dlgCadFrasePopUp</name>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Dados da Frase</source>
        <translation>Phrase Details</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>* limitado em 20 caracteres.</source>
        <translation>* limited to 20 characters.</translation>
    </message>
    <message>
        <source>0 caracteres</source>
        <translation>0 characters</translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation>* limited to 100 characters.</translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation>Deactivate Phrase</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasZPT</name>
    <message>
        <source>Cadastro de Grupo de áreas ZPT embarcadas</source>
        <translation>Embedded ZPT area groups</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas ZPT embarcadas:</source>
        <translation>Embedded ZPT area groups:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unboard</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Áreas ZPT fora do grupo:</source>
        <translation>ZPT areas outside the group:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Áreas ZPT dentro do grupo:</source>
        <translation>ZPT areas in the group:</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation>Vehicle groups:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Available vehicles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Linked vehicles</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaKRX600</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Action layouts:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Ações embarcadas:</source>
        <translation>Embedded actions:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>B&amp;oard</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unboard</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroRb72</name>
    <message>
        <source>Lista de layouts de macros RB72:</source>
        <translation>RB72 macro layout list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>Boa&amp;rd</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unboard</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Roots</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Macro content:</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Shortcut:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Next macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Send screen</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>F&amp;0</source>
        <translation>F&amp;0</translation>
    </message>
    <message>
        <source>F&amp;1</source>
        <translation>F&amp;1</translation>
    </message>
    <message>
        <source>F&amp;2</source>
        <translation>F&amp;2</translation>
    </message>
    <message>
        <source>F&amp;3</source>
        <translation>F&amp;3</translation>
    </message>
    <message>
        <source>F&amp;4</source>
        <translation>F&amp;4</translation>
    </message>
    <message>
        <source>F&amp;5</source>
        <translation>F&amp;5</translation>
    </message>
    <message>
        <source>F&amp;6</source>
        <translation>F&amp;6</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Clear Macro</translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Logins register</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Login list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filter of vehicles not allowed</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Vehicles not allowed:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation>Filter of allowed vehicles</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Allowed vehicles:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filter of vehicle groups not allowed</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filter of allowed vehicle groups</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Upda&amp;te</translation>
    </message>
</context>
<context>
    <name>dlgCadLoginDetalhe</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Logins register</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Login details</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Viewing</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation>Login register</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Alert register</translation>
    </message>
    <message>
        <source>Cadastro de layout RB64</source>
        <translation>RB64 layout register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Point group register</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Embedded action register</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Alert window</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Reference point register</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Area register</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Route register</translation>
    </message>
    <message>
        <source>Cadastro de layout QLTR</source>
        <translation>QLTR layout register</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>AVL layout register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Command group register</translation>
    </message>
    <message>
        <source>Cadastro de macros RB72</source>
        <translation>RB72 macro register</translation>
    </message>
    <message>
        <source>Cadastro de layout RB72</source>
        <translation>RB72 layout register</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Driver boarding register</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada ZPT</source>
        <translation>ZPT embedded action register</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada ZPT</source>
        <translation>ZPT embedded action layout register</translation>
    </message>
    <message>
        <source>Cadastro de área ZPT</source>
        <translation>ZPT area register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas ZPT</source>
        <translation>ZPT area group register</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Point group settings</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Point group layout register</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas ZPT</source>
        <translation>ZPT area group settings</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas ZPT</source>
        <translation>ZPT area group layout register</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro RB72</source>
        <translation>RB72 macro sequence register</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Point sequence register</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Vehicle group register</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Add macro sequencing</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Delete macro sequencing</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Vehicle assignment</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Spoken route sheet register</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Online area register</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Enable/Disable blocking</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Start/End operation</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Insert note</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Enable/Disable actuator</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Free text to keypad</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position reporting interval</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Change stopped time</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Analysis time for satellite transmission</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Enable/Disable reference analysis</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibit/Uninhibit sensors</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Set hour meter</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Change maximum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Set odometer</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Change minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation>ZPT audio trigger</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reset alarm clearing the security profile</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reset alarm keeping the security profile</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadMacroRb72</name>
    <message>
        <source>Lista de macros RB72:</source>
        <translation>RB72 macro list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Driver list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>duplicar</source>
        <translation>duplicate</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filter: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroRb72</name>
    <message>
        <source>Sequência de macro RB72/Tovlin</source>
        <translation>RB72/Tovlin macro sequence</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Macro sequence list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Send sequence</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Vehicles it is boarded on:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
</context>
<context>
    <name>dlgChatLogin</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Digite seu nome e placa do veiculo.</source>
        <translation>Type your name and the vehicle&apos;s number plate.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Number plate:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfig</name>
    <message>
        <source>Configurar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Choose the window style:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Grid settings</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>No-signal colour:</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Occurrence colour:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>No-signal analysis time (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Sound settings</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alert:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Panic:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Fit column widths automatically</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Fit row heights automatically</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restore the initial settings on exit</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Enable keep-alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Send connection log</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta ZPT/Carga/YRQ</source>
        <translation>Analysis release of ZPT/Cargo/YRQ alert devices</translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation>Condition item</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Action item</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada ZPT</source>
        <translation>Analysis release of ZPT embedded action devices</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>View as</translation>
    </message>
    <message>
        <source>Movira</source>
        <translation>Movira</translation>
    </message>
    <message>
        <source>KestreVane</source>
        <translation>KestreVane</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Time of the occurrences read from the server</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Oldest</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Limite de ocorrências lidas servidor (Limite 30)</source>
        <translation>Occurrences read from the server (limit 30)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Map server</translation>
    </message>
    <message>
        <source>Vendaral</source>
        <translation>Vendaral</translation>
    </message>
    <message>
        <source>MapServer:</source>
        <translation>MapServer:</translation>
    </message>
    <message>
        <source>Geoportal:</source>
        <translation>Geoportal:</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Command expiry</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Show a pop-up when an alert arrives</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Automatic connection port</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Fixed connection port:</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Google refresh interval:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>IP access control</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation>Allowed IPs</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Select the allowed logins</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Update allowed logins</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Updates the logins linked to the profile.</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Region and language</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Use the default: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>The operating system&apos;s time zone, if available</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Choose another:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Use the default:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>The operating system&apos;s language, if available</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasZpt</name>
    <message>
        <source>Configuração de Áreas ZPT</source>
        <translation>ZPT Area Settings</translation>
    </message>
    <message>
        <source>GrupoAreasZpt01</source>
        <translation>GrupoAreasZpt01</translation>
    </message>
    <message>
        <source>GrupoAreasZpt02</source>
        <translation>GrupoAreasZpt02</translation>
    </message>
    <message>
        <source>GrupoAreasZpt03</source>
        <translation>GrupoAreasZpt03</translation>
    </message>
    <message>
        <source>GrupoAreasZpt04</source>
        <translation>GrupoAreasZpt04</translation>
    </message>
    <message>
        <source>GrupoAreasZpt05</source>
        <translation>GrupoAreasZpt05</translation>
    </message>
    <message>
        <source>GrupoAreasZpt06</source>
        <translation>GrupoAreasZpt06</translation>
    </message>
    <message>
        <source>GrupoAreasZpt07</source>
        <translation>GrupoAreasZpt07</translation>
    </message>
    <message>
        <source>GrupoAreasZpt08</source>
        <translation>GrupoAreasZpt08</translation>
    </message>
    <message>
        <source>GrupoAreasZpt09</source>
        <translation>GrupoAreasZpt09</translation>
    </message>
    <message>
        <source>GrupoAreasZpt10</source>
        <translation>GrupoAreasZpt10</translation>
    </message>
    <message>
        <source>GrupoAreasZpt11</source>
        <translation>GrupoAreasZpt11</translation>
    </message>
    <message>
        <source>GrupoAreasZpt12</source>
        <translation>GrupoAreasZpt12</translation>
    </message>
    <message>
        <source>GrupoAreasZpt13</source>
        <translation>GrupoAreasZpt13</translation>
    </message>
    <message>
        <source>GrupoAreasZpt14</source>
        <translation>GrupoAreasZpt14</translation>
    </message>
    <message>
        <source>GrupoAreasZpt15</source>
        <translation>GrupoAreasZpt15</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Point Group Settings</translation>
    </message>
    <message>
        <source>Grupo01</source>
        <translation>Group01</translation>
    </message>
    <message>
        <source>Grupo02</source>
        <translation>Group02</translation>
    </message>
    <message>
        <source>Grupo03</source>
        <translation>Group03</translation>
    </message>
    <message>
        <source>Grupo04</source>
        <translation>Group04</translation>
    </message>
    <message>
        <source>Grupo05</source>
        <translation>Group05</translation>
    </message>
    <message>
        <source>Grupo06</source>
        <translation>Group06</translation>
    </message>
    <message>
        <source>Grupo07</source>
        <translation>Group07</translation>
    </message>
    <message>
        <source>Grupo08</source>
        <translation>Group08</translation>
    </message>
    <message>
        <source>Grupo09</source>
        <translation>Group09</translation>
    </message>
    <message>
        <source>Grupo10</source>
        <translation>Group10</translation>
    </message>
    <message>
        <source>Grupo11</source>
        <translation>Group11</translation>
    </message>
    <message>
        <source>Grupo12</source>
        <translation>Group12</translation>
    </message>
    <message>
        <source>Grupo13</source>
        <translation>Group13</translation>
    </message>
    <message>
        <source>Grupo14</source>
        <translation>Group14</translation>
    </message>
    <message>
        <source>Grupo15</source>
        <translation>Group15</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Vehicle icon settings</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Select the vehicle(s):</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Select the icon:</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Change icon</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>dlgEnviarFormularioRB72</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Macro de resposta:</source>
        <translation>Reply macro:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgItensAnaliseRotograma</name>
    <message>
        <source>Itens de Análise</source>
        <translation>Analysis Items</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On Entering</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Speed Limit</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Dry road</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Wet road</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Change limit after</translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation>(seconds inside the group)</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Section audio</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Playback Preview</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On Leaving</translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation>Analysis Items Group %1</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Prévia da reprodução indisponível para frases personalizadas</source>
        <translation>Playback preview unavailable for custom phrases</translation>
    </message>
</context>
<context>
    <name>dlgItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation>Area speeds</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On entering</translation>
    </message>
    <message>
        <source>No seco</source>
        <translation>Dry</translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation>In rain</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On leaving</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Seta</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation>Audio description</translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation>No arrows registered</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Prévia da reprodução indisponível para frases personalizadas</source>
        <translation>Playback preview unavailable for custom phrases</translation>
    </message>
    <message>
        <source>Erro velocidade</source>
        <translation>Speed error</translation>
    </message>
    <message>
        <source>Erro tempo de espera</source>
        <translation>Wait time error</translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasZpt</name>
    <message>
        <source>Layout de Áreas ZPT</source>
        <translation>ZPT area layout</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas ZPT:</source>
        <translation>ZPT area layout list:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Groups 1 to 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Group 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Group 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Group 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Group 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Group 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Groups 6 to 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Group 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Group 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Group 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Group 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Group 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Groups 11 to 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Group 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Group 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Group 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Group 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Group 15</translation>
    </message>
    <message>
        <source>Adicionar Área ZPT</source>
        <translation>Add ZPT Area</translation>
    </message>
    <message>
        <source>Copiar áreas ZPT do grupo</source>
        <translation>Copy ZPT areas of group</translation>
    </message>
    <message>
        <source>Excluir Áreas ZPT Selecionadas</source>
        <translation>Delete Selected ZPT Areas</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unboard</translation>
    </message>
</context>
<context>
    <name>dlgLayoutEmbarcado</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Boarded layout:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Open Form</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Point layout</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Layout list:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Groups 1 to 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Group 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Group 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Group 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Group 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Group 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Groups 6 to 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Group 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Group 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Group 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Group 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Group 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Groups 11 to 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Group 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Group 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Group 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Group 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Group 15</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add Point</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copy points of group</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Delete Selected Points</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unboard</translation>
    </message>
</context>
<context>
    <name>dlgLog</name>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehicle:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada ZPT:</source>
        <translation>ZPT embedded action:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Text [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Number [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Time [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>dlgMacroRb72</name>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Text [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umeric [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>Man&amp;datory</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Time [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ch&amp;eck [e]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selection [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>P&amp;assword [s]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Hidden [o]</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Use as logout macro</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Previe&amp;w:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Driver record</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Driver data</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Hiring date:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Brazilian document</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Document type:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Driving licence</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Doc. number</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Argentine document</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Doc. number </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Generic driver</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation>&amp;Load image</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Key fob:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Driver deactivation</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Deactivate driver</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Show password</translation>
    </message>
</context>
<context>
    <name>dlgPontoReferencia</name>
    <message>
        <source>Salvar ponto de referência</source>
        <translation>Save reference point</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation>&amp;Boardable</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Top-left latitude:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Top-left longitude:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Bottom-right latitude:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Bottom-right longitude:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Centre latitude:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Centre longitude:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Width (m):</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Quenzilsat</source>
        <translation>* Feature specific to equipment of the Carga/Quenzilsat class</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaZpt</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de ações embarcadas ZPT:</source>
        <translation>ZPT embedded actions:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Current point-group layout report</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Layout name:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Images report</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Enter the start date</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Enter the end date</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Click to search</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Click to select positions with images</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>With images</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Click to select positions without images</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Without images</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Click to select camera 1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Click to select camera 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Click to select camera 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Click to select camera 4</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Click to select all cameras</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>File list</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Sensors on</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Boarded drivers report</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Boarded drivers</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation>Spoken Route Sheet</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation>Edit Points/Areas</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Rename Group</translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation>Speed in Area</translation>
    </message>
    <message>
        <source>Abre uma visualização, somente leitura, do desenho da área. As áreas são alteradas no editor de áreas.</source>
        <translation>Opens a read-only view of the area drawing. Areas are changed in the area editor.</translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation>On-board Actions:</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On Entering</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Speed Limit</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Dry road</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Wet road</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Change limit after</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Communication with the driver</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Stretch audio</translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation>Speed limit audio</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On Leaving</translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation>Wet road</translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation>Restore settings</translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation>Edit Actions</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Number plate:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Ignition:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Fleet:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehicles:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Veículos selecionados:</source>
        <translation>Selected vehicles:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unboard</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Point Sequence Upload</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Upload the points only.</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Point layout:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Vehicle plate:</translation>
    </message>
    <message>
        <source>&lt;b&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/b&gt;</source>
        <translation>&lt;b&gt;* Only the first 50 points of the file sent will be processed.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Duress password:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreRB72</name>
    <message>
        <source>Texto Livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroRb72</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Macro sequence upload</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veículo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Number plate:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Unit model:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobiliser</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 1:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperature 1:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 2:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperature 2:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 3:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:600; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperature 3:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Panic alert</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>CAM1</source>
        <translation>CAM1</translation>
    </message>
    <message>
        <source>CAM2</source>
        <translation>CAM2</translation>
    </message>
    <message>
        <source>CAM3</source>
        <translation>CAM3</translation>
    </message>
    <message>
        <source>CAM4</source>
        <translation>CAM4</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Position  data</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Street:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Nearby reference point:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Actuation security</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Check counter-password</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Counter-password:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>counter-password</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Check password</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Ref. pt.:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Requested operation</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Turn off safe mode for:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Requested operation</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Act on output</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Counter-password</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Counter-password</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reset alarm keeping the security profile</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reset alarm clearing the security profile</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Remove security from all inputs</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Remove security from all outputs</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Turn off on-board action analysis</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generate counter-password</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Default driver</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Show default driver</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>&gt;NNNNN-NNNNN-NNNNN</source>
        <translation>&gt;NNNNN-NNNNN-NNNNN</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Check password</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Turn off alarm</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Keeping the current macro.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Restarting the sequence.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Release input security</translation>
    </message>
    <message>
        <source>1-</source>
        <translation>1-</translation>
    </message>
    <message>
        <source>2-</source>
        <translation>2-</translation>
    </message>
    <message>
        <source>3-</source>
        <translation>3-</translation>
    </message>
    <message>
        <source>4-</source>
        <translation>4-</translation>
    </message>
    <message>
        <source>5-</source>
        <translation>5-</translation>
    </message>
    <message>
        <source>6-</source>
        <translation>6-</translation>
    </message>
    <message>
        <source>7-</source>
        <translation>7-</translation>
    </message>
    <message>
        <source>8-</source>
        <translation>8-</translation>
    </message>
    <message>
        <source>Liberação de Segurança Solicitada/Liberada </source>
        <translation>Security release requested/granted </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alerts (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Free text (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Module settings</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>enderecoExterno</name>
    <message>
        <source>Nenhum programa deste computador abriu o arquivo:
%1</source>
        <translation>No program on this computer opened the file:
%1</translation>
    </message>
    <message>
        <source>Nenhum navegador deste computador abriu o endereço:
%1</source>
        <translation>No web browser on this computer opened the address:
%1</translation>
    </message>
</context>
<context>
    <name>frmAreaZpt</name>
    <message>
        <source>Nova area ZPT</source>
        <translation>New ZPT area</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The area drawn is %2 m²</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Invalid latitude!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Invalid longitude!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>The name cannot be empty!</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation>Search form</translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>A text must be typed!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>A point-group layout must be selected!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>an item of the list must be selected!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Embedded action register</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>Boa&amp;rd</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unboard</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Embedded actions:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Activation time (s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Action%1</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There is no alert!</translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation>The action on line %1 is incomplete.</translation>
    </message>
    <message>
        <source>Há uma condição incompleta na linha %1.</source>
        <translation>The condition on line %1 is incomplete.</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>No alert selected</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>an alert must be selected!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>No action selected</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>an action must be selected!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation>Are you sure you want to delete this embedded action?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected for boarding</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>an action must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation>Are you sure you want to board &quot;%1&quot; on vehicle %2?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation>A vehicle must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo  %1?</source>
        <translation>Are you sure you want to unboard the macro from vehicle  %1?</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheKRX600</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Checks whether inside</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Checks whether entered</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Checks whether left</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Checks whether any point was entered</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Checks whether any point was left</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Checks whether at any point</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>GPRS or satellite sending</translation>
    </message>
    <message>
        <source>Cadastro de Ações Embarcadas - ZPT </source>
        <translation>Embedded Actions Register - ZPT </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>A ação embarcada não está disponível. Abra a lista de ações novamente.</source>
        <translation>The embedded action is not available. Open the list of actions again.</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There is no alert!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>A name must be typed for the action!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>The ignition-on GPRS value must be at least </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>The ignition-off GPRS value must be at least </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>The ignition-on satellite value must be at least </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>The ignition-off satellite value must be at least </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> seconds!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>Embedded actions tied to a macro must have an activation time of 0!</translation>
    </message>
    <message>
        <source>Escolha um valor para &quot;%1&quot; antes de salvar.</source>
        <translation>Choose a value for &quot;%1&quot; before saving.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>Are you sure you want to change this embedded action?</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>Items of analysis and actions must be selected to save the embedded action!</translation>
    </message>
    <message>
        <source>A ação embarcada não pôde ser carregada: os nomes dos grupos de pontos não foram recebidos. Abra o editor novamente.</source>
        <translation>The embedded action could not be loaded: the names of the point groups were not received. Open the editor again.</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaKRX600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - ZPT</source>
        <translation>Embedded Actions Register - ZPT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>An embedded action must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation>Are you sure you want to delete this embedded action?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation>Are you sure you want to delete this area?</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area Register</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>List of Areas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area Register</translation>
    </message>
</context>
<context>
    <name>frmCadAreaZpt</name>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Exibir Área ZPT</source>
        <translation>Show ZPT area</translation>
    </message>
    <message>
        <source>Uma Área ZPT deve ser selecionada!</source>
        <translation>A ZPT area must be selected!</translation>
    </message>
    <message>
        <source>Remover área ZPT</source>
        <translation>Remove ZPT area</translation>
    </message>
    <message>
        <source>Uma área ZPT deve ser selecionada!</source>
        <translation>A ZPT area must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) ZPT?</source>
        <translation>Are you sure you want to delete the selected ZPT area(s)?</translation>
    </message>
    <message>
        <source>Selecione uma área ZPT para editar!</source>
        <translation>Select a ZPT area to edit!</translation>
    </message>
    <message>
        <source>Selecione somente uma área ZPT para editar!</source>
        <translation>Select only one ZPT area to edit!</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Absence type</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>The absence type must be given!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>End date earlier than the start date!</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>frmCadEventoBase</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Alert register</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>U&amp;pdate</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation>Alert list:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation>There is an incomplete action on line %1.</translation>
    </message>
    <message>
        <source>Há uma condição incompleta na linha %1.</source>
        <translation>There is an incomplete condition on line %1.</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There is no alert!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation>Are you sure you want to delete this alert?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veículo.</source>
        <translation>Select at least one vehicle.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Select an alert.</translation>
    </message>
    <message>
        <source>Adicionar veículo a alerta</source>
        <translation>Add vehicle to alert</translation>
    </message>
    <message>
        <source>Veículo não tem a configuração mínima</source>
        <translation>Vehicle does not have the minimum configuration</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation>Motorcycle alert register</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Movira Dadevorizeri</source>
        <translation>Movira Dadevorizeri alert register</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Plonvatra</source>
        <translation>Plonvatra alert register</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Quenzil Light</source>
        <translation>Quenzil Light alert register</translation>
    </message>
    <message>
        <source>Cadastro de Alertas YRQ/LMU-800</source>
        <translation>YRQ/LMU-800 alert register</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehicles without the alert:</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
    <message>
        <source>Cadastro de Alertas - ZPT</source>
        <translation>ZPT alert register</translation>
    </message>
</context>
<context>
    <name>frmCadEventoKRX600</name>
    <message>
        <source>O valor mínimo é de 5minutos</source>
        <translation>The minimum value is 5 minutes</translation>
    </message>
</context>
<context>
    <name>frmCadEventoYrq</name>
    <message>
        <source>Este alerta tem mais de 3 itens; somente os 3 primeiros serão mantidos.</source>
        <translation>This alert has more than 3 items; only the first 3 will be kept.</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Holiday table name:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Holidays:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Date (dd/mm/yyyy)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Holiday Table - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>New Holiday Table</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Invalid Holiday Column</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation>The Holiday column cannot hold more than 50 characters.</translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluídos.</source>
        <translation>The extra characters will be removed.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Invalid Name</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>The holiday table name must be filled in.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Invalid Description</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Every holiday must have a description.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Invalid Date</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>The date of holiday %1 - %2 is invalid; correct it before going on.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation>Edit Phrase</translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation>Please select a phrase</translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation>Delete Phrase</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, &quot;</source>
        <translation>Do you really want to delete the phrase &quot;</translation>
    </message>
    <message>
        <source>&quot;?</source>
        <translation>&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadFrasePopUp</name>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Tamanho máximo do titulo: 20 caracteres.</source>
        <translation>Maximum title length: 20 characters.</translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation>Maximum phrase length: 100 characters.</translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation>The phrase title cannot be blank</translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation>The phrase cannot be blank.</translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation>The phrase title cannot be changed</translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation>Phrase title already in use</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: &quot;%1&quot; !</source>
        <translation>There is a predefined audio with the same name: &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation>Confirm cancelling? (changes will be lost)</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver groups</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>No group selected</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>Choose the group to edit!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>Choose the group to delete!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Embedded point groups</translation>
    </message>
    <message>
        <source>&amp;Alvo</source>
        <translation>&amp;Target</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Send point group</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Embedded point groups:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Points outside the group:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Points in the group:</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>point group</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>Put at least one point in the group!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Maximum number of reference points: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Remove some points.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation>Are you sure you want to delete this point group?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>A point group must be selected!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasZPT</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas ZPT inválido!</source>
        <translation>Invalid ZPT area group name!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área ZPT no grupo!</source>
        <translation>Put at least one ZPT area in the group!</translation>
    </message>
    <message>
        <source>Número máximo de áreas ZPT:</source>
        <translation>Maximum number of ZPT areas:</translation>
    </message>
    <message>
        <source>Remova algumas áreas ZPT.</source>
        <translation>Remove some ZPT areas.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas ZPT?</source>
        <translation>Are you sure you want to delete this ZPT area group?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected for boarding</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas ZPT!</source>
        <translation>A ZPT area group must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas ZPT do grupo</source>
        <translation>Are you sure you want to board the ZPT areas of group</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>onto vehicle</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a desembarcação</source>
        <translation>A vehicle must be selected for unboarding</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas ZPT do veículo</source>
        <translation>Are you sure you want to unboard the ZPT areas from vehicle</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Command group register</translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Command groups:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Aplicar</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>Executar o início de operação</source>
        <translation>Run the start of operation</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuration:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation>The action on line %1 is incomplete.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation>Are you sure you want to delete this command group?</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>a command group must be selected!</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation>A vehicle must be selected!</translation>
    </message>
    <message>
        <source>Salve o grupo de comandos antes de aplicá-lo.</source>
        <translation>Save the command group before applying it.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veículo %2?</source>
        <translation>Are you sure you want to apply &quot;%1&quot; on vehicle %2?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver groups</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>The customer must be given!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>The field cannot be blank!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>The driver group&apos;s name must be given!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Delete driver group</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>Are you sure you want to delete the driver group?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Holiday Table</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Holiday Tables</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday Table</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation>Do you want to delete the holiday table &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Excluída</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;%1&quot; com Sucesso!</source>
        <translation>Holiday table &quot;%1&quot; successfully!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Regra Ativa</source>
        <translation>Active Rule</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Access Denied</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation>Option available only to users of the &apos;Client&apos; type.</translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation>The &apos;Padrão&apos; rule cannot be removed.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>An active rule cannot be deleted!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>This rule has linked drivers, who will be moved to the DEFAULT rule (Law 13.103). Do you really want to delete this rule?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;</source>
        <translation>Do you really want to delete the rule: &apos;</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Remove rule</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Change rule</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;</source>
        <translation>Make the active rule the rule: &apos;</translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Please type a name for the group.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Please type a name.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Please type a name without special characters</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>It exceeds the limit of 255 letters, try again.</translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Vehicle groups</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Linked vehicles: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Available vehicles: %1</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Type the group&apos;s name:</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>The group you want to delete is used by another login; delete it anyway?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>Are you sure you want to delete this group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>Are you sure you want to add %1 vehicles?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>Are you sure you want to remove %1 vehicles?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>A text must be typed to filter!</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Justification Data</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>The justification name cannot be empty</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Justification name already in use</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Justifications:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaKRX600</name>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - ZPT</source>
        <translation>Embedded Action Layouts - ZPT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>New layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to change the layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the embedded action layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to board!</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>The layout must contain at least one embedded action!</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>To board an embedded action layout a driver must be boarded.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo &quot;%2&quot;?</source>
        <translation>Are you sure you want to board &quot;%1&quot; onto the vehicle &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>Are you sure you want to remove this embedded action?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>AVL layout register</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>AVL layout list:</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Unboard AVL layout</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Overnight stop</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro QLTR</source>
        <translation>QLTR Macro Layouts</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro QLTR:</source>
        <translation>QLTR macro layouts:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>B&amp;oard</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unboard</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: &quot;%1&quot;.</source>
        <translation>Macro with a repeated name: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation>Are you sure you want to board &quot;%1&quot; onto the vehicle %2?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo  %1?</source>
        <translation>Are you sure you want to unboard the macro of the vehicle  %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroRb72</name>
    <message>
        <source>Cadastro de Layout de Macro RB72</source>
        <translation>RB72 Macro Layout Register</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Macro RB72</source>
        <translation>RB72 macro</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>A macro that is used as next macro cannot be changed!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Type the function name. (Up to three characters)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Choose a macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Function name already exists.</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>Do you really want to delete the macro linked to the button </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>Could not clear the macro linked to the button </translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Shortcut already used in this layout.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>Are you sure you want to remove the selected root?</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Invalid shortcut. Choose between 0 and 255.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation>Are you sure you want to cancel this layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to board!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Boarding a macro layout requires a boarded driver.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Are you sure you want to board</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Are you sure you want to unboard the macro from vehicle </translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Keypad layout register</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Keypad layout list:</translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation>ACCIDENT ON THE ROAD</translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation>ACCIDENT WITH VEHICLES</translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation>CONFIRM CALL REQUEST</translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation>ACCEPT MESSAGE</translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation>REJECT MESSAGE</translation>
    </message>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation>TRIP START</translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation>TRIP END</translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation>TRIP RESTART</translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation>OVERNIGHT STOP</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Messages:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Fault:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preset:</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Logins register</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Vehicle groups not allowed:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Allowed vehicle groups:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>A text must be typed to filter!</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Command refused</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>A login must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation>Are you sure you want to delete this login?</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>frmCadLoginDetalhe</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Invalid login</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>Invalid password!</translation>
    </message>
    <message>
        <source>Email inválido</source>
        <translation>Invalid e-mail</translation>
    </message>
</context>
<context>
    <name>frmCadMacroRb72</name>
    <message>
        <source>Cadastro de Macro RB72</source>
        <translation>RB72 Macro Register</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Delete macro</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation>Are you sure you want to delete this macro?</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Driver not selected</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>A driver must be selected to edit!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>A driver must be selected to duplicate!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>A driver must be selected!</translation>
    </message>
    <message>
        <source>Excluir motorista</source>
        <translation>Delete driver</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation>Are you sure you want to delete this driver record?</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Command not sent</translation>
    </message>
    <message>
        <source>O motorista %1 possui a senha %2</source>
        <translation>Driver %1 has the password %2</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Show driver password</translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation>Are you sure you want to delete the selected point(s)?</translation>
    </message>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Reference point register</translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Reference points:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>E&amp;xibir no mapa</source>
        <translation>&amp;Show on map</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>Select a point to edit!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>Select only one point to edit!</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation>Are you sure you want to delete this route?</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Route register</translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation>Routes:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>&amp;Show on map</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Remove routes from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Import and plot...</translation>
    </message>
    <message>
        <source>&amp;Importar várias...</source>
        <translation>Import &amp;several...</translation>
    </message>
    <message>
        <source>%1: %2 Raio: %3 metros</source>
        <translation>%1: %2 Radius: %3 metres</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Erro no arquivo!</source>
        <translation>Error in the file!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Route radius</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Route radius</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>Information sent to the server!</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo!</source>
        <translation>No route was found in the file!</translation>
    </message>
    <message>
        <source>Rotas enviadas: %1. Rotas sem pontos, não enviadas: %2.</source>
        <translation>Routes sent: %1. Routes without points, not sent: %2.</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroRb72</name>
    <message>
        <source>sequência de macro</source>
        <translation>macro sequence</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(No description)</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>Macro sequence sent successfully!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Select a macro sequence.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation>Are you sure you want to delete this macro sequence?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>A macro sequence must be selected!</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>Macro sequence boarded successfully!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>Macro sequence unboarded successfully!</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veículo </source>
        <translation>Are you sure you want to upload these reference points from the file?
WARNING: For vehicle </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veículo  </source>
        <translation>Are you sure you want to board the reference points of the file onto vehicle  </translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>Are you sure you want to upload the reference points of the file?</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é um arquivo comum!</source>
        <translation>The selected file is not a regular file!</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;</source>
        <translation>The selected file exceeds the maximum size of &quot;</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veículo para embarcar a sequência de pontos!</source>
        <translation>You must select a file and a vehicle to board the point sequence!</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>Reference point sequence boarded successfully!</translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Working day</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>Previous &amp;day rest</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>Maximum dai&amp;ly driving time</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>Rest &amp;stops</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Maximum &amp;continuous driving time</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Maximum w&amp;orking days in the week</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>&amp;Minimum weekly rest</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Time to &amp;identify a change of working day</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>Lunch &amp;break</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Hours Worked in the Week</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Hours Driven in the Week</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>Ignore meals on short working days</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Working day limit for ignoring meals</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Enable Shift Change</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Time limit for a Shift Change</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Overtime Allowed (tablet only)</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>The Name field cannot be empty.</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoPRV8</name>
    <message>
        <source>Cadastro de Layout de Teclado PRV8</source>
        <translation>PRV8 keypad layout register</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Keypad layout list</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unboard</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>F0</source>
        <translation>F0</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:</source>
        <translation>The layout is boarded on the following vehicles:</translation>
    </message>
    <message>
        <source>A alteração será válida apenas para novos embarques</source>
        <translation>The change applies to new boardings only</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>Are you sure you want to save the layout?</translation>
    </message>
    <message>
        <source>Layout PRV8</source>
        <translation>PRV8 layout</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>An empty layout cannot be saved!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>You must select a layout and a vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Are you sure you want to board the layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>on vehicle</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>You must select a vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>Are you sure you want to unboard the macro from vehicle </translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroRb72</name>
    <message>
        <source>Lista de macros RB72:</source>
        <translation>RB72 macro list:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Driving Time - Macro Configuration</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>Type saved successfully!</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancel Command</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancel command</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Date Sent</translation>
    </message>
</context>
<context>
    <name>frmChatLogin</name>
    <message>
        <source>O Campo Nome é Obrigatório!</source>
        <translation>The Name field is required!</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 hours</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>48 horas</source>
        <translation>48 hours</translation>
    </message>
    <message>
        <source>&amp;Notificações Movira</source>
        <translation>Movira &amp;Notifications</translation>
    </message>
    <message>
        <source>Movira Gerenciador de Cargas - </source>
        <translation>Movira Cargo Manager - </translation>
    </message>
    <message>
        <source>&amp;Notificações KestreVane</source>
        <translation>KestreVane &amp;Notifications</translation>
    </message>
    <message>
        <source>Kestrevane by Movira Gestão de Carga - </source>
        <translation>Kestrevane by Movira Cargo Management - </translation>
    </message>
    <message>
        <source>Vendaral</source>
        <translation>Vendaral</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>Invalid port!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>The fixed port for Google Earth must be given!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>The fixed port for Google Earth cannot be the system&apos;s connection port!</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>The Google Earth refresh interval must be at least 1 min</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No time zone was selected.</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>logoid</source>
        <translation>logoid</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>peroid</source>
        <translation>peroid</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>The required fields must be filled in.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>Invalid IP.</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>A profile with the same name already exists.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? </source>
        <translation>Are you sure you want to delete this profile? </translation>
    </message>
    <message>
        <source>Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation>Every login linked to it will be removed from this profile.</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasZpt</name>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>RISK AREA</translation>
    </message>
    <message>
        <source>GrupoAreasZpt01</source>
        <translation>GrupoAreasZpt01</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CONTROL AND DISTRIBUTION CENTRE (CCD)</translation>
    </message>
    <message>
        <source>GrupoAreasZpt02</source>
        <translation>GrupoAreasZpt02</translation>
    </message>
    <message>
        <source>GrupoAreasZpt03</source>
        <translation>GrupoAreasZpt03</translation>
    </message>
    <message>
        <source>GrupoAreasZpt04</source>
        <translation>GrupoAreasZpt04</translation>
    </message>
    <message>
        <source>GrupoAreasZpt05</source>
        <translation>GrupoAreasZpt05</translation>
    </message>
    <message>
        <source>GrupoAreasZpt06</source>
        <translation>GrupoAreasZpt06</translation>
    </message>
    <message>
        <source>GrupoAreasZpt07</source>
        <translation>GrupoAreasZpt07</translation>
    </message>
    <message>
        <source>GrupoAreasZpt08</source>
        <translation>GrupoAreasZpt08</translation>
    </message>
    <message>
        <source>GrupoAreasZpt09</source>
        <translation>GrupoAreasZpt09</translation>
    </message>
    <message>
        <source>GrupoAreasZpt10</source>
        <translation>GrupoAreasZpt10</translation>
    </message>
    <message>
        <source>GrupoAreasZpt11</source>
        <translation>GrupoAreasZpt11</translation>
    </message>
    <message>
        <source>GrupoAreasZpt12</source>
        <translation>GrupoAreasZpt12</translation>
    </message>
    <message>
        <source>GrupoAreasZpt13</source>
        <translation>GrupoAreasZpt13</translation>
    </message>
    <message>
        <source>GrupoAreasZpt14</source>
        <translation>GrupoAreasZpt14</translation>
    </message>
    <message>
        <source>GrupoAreasZpt15</source>
        <translation>GrupoAreasZpt15</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>Error receiving the area group names!</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>STOP POINT AT CLIENT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>an icon must be selected!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>one or more vehicles must be selected!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>icon(s) changed successfully!</translation>
    </message>
    <message>
        <source>A alteração de ícone de %1 veículo(s) não foi confirmada pela central e foi desfeita.</source>
        <translation>The icon change of %1 vehicle(s) was not confirmed by the central and has been undone.</translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation>Add to Group</translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation>List of Points</translation>
    </message>
    <message>
        <source>Lista de Áreas</source>
        <translation>List of Areas</translation>
    </message>
    <message>
        <source>Mostrar de:</source>
        <translation>Show from:</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation>No. of Vertices</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Selecionados</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation>Add Points - Group %1</translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation>Available points</translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation>Selected points</translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation>Show Points from:</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Point Name</translation>
    </message>
    <message>
        <source>Adicionar Áreas - Grupo %1</source>
        <translation>Add Areas - Group %1</translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation>Available areas</translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation>Selected areas</translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation>Show Areas from:</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( TRAFFIC DIRECTION )</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation>Select the Group</translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation>Invalid Quantity</translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation>The number of Points/Areas exceeds the maximum allowed in the Layout.</translation>
    </message>
    <message numerus="yes">
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %n vértices do seu Layout.</source>
        <translation>
            <numerusform>The number of vertices exceeds the maximum allowed. Please remove %n vertex from your Layout.</numerusform>
            <numerusform>The number of vertices exceeds the maximum allowed. Please remove %n vertices from your Layout.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Scheduled Reports</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Schedule Name:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Driver Group (Telemetry):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Reports – Driving Time (Hours Worked)</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analytical</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidated</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Analytical by Event</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>One File per Driver</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Weekly Detail</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Report Processing</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Processing Day:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Processing date&lt;br/&gt;of the next Report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Report Processing Period</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>First day of the period:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Last day of the period:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start of the period of&lt;br/&gt;the next report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;End of the period of&lt;br/&gt;the next report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generate With Adjustments</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Holiday Table:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Weekly Working Hours:</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total Hours</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Working Day Report</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Analytical Report</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Uncheck All</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Optional report columns</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Total Waiting</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Night Hours</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Reduced Night Hours</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Weekly Hours Driven</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Shift Change</translation>
    </message>
    <message>
        <source>Espera 30%</source>
        <translation>Waiting 30%</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Weekly Rest</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* The columns above are shown in the report when they are selected. Every other column not listed among these options is always shown.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Consolidated Report</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Monthly Driving Time Schedule - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>New Schedule</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All Drivers</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Ignore holidays</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>The Schedule Name must be filled in.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule Name</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>The Schedule Name may only contain letters, digits, blanks or _.</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Select a Driver group.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Driver Group (telemetry)</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Select at least one Report type.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Período.</source>
        <translation>Select the First Day of the Period.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>First Day of the Period</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Período.</source>
        <translation>Select the Last Day of the Period.</translation>
    </message>
    <message>
        <source>Dia Final do Período</source>
        <translation>Last Day of the Period</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Select the Report Processing Day.</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>The Weekly Working Hours may have only one day marked as DSR.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Weekly Working Hours</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Driver boarding</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Driver filters</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Licence type:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Branch:</translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation>Time employed:</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Driver type:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Registration filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Number plate:</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Board (adding)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Board (replacing)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Unboard (selected driver)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Unboard (all)</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 months</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 months</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 months</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 months</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 months</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 months</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 years</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>more than 5 years</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Aggregate</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation>idDriver</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Licence type</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Hiring date</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>idCliente</source>
        <translation>idCustomer</translation>
    </message>
    <message>
        <source>idVeiculo</source>
        <translation>idVehicle</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Number plate</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Lista de motoristas não recebida.</source>
        <translation>Driver list not received.</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>Select at least one driver and one vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to board the driver(s) onto the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.</source>
        <translation>Boarding already sent.</translation>
    </message>
    <message>
        <source>Acompanhe a execução através do relatório de comandos!</source>
        <translation>Follow its progress in the command report!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para desembarcar!</source>
        <translation>Select at least one driver and one vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to unboard the driver(s) from the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>Select at least one vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to unboard all drivers from the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Command sent successfully.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Some drivers could not be removed because another user boarded them (see the report).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Boarding failed for the vehicle(s) marked in red - the same login is already boarded by another user (see the report).</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioQLTR</name>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>To have the driver fill in the fields, the check box must be ticked.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>Blank  </translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioRB72</name>
    <message>
        <source>Enviar formulário RB72 - </source>
        <translation>Send RB72 form - </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>The decimal field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>The numeric field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>The text field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>The selection field is mandatory, please choose one of them.</translation>
    </message>
    <message>
        <source>Esta macro passa do que o formulário de um terminal comporta (%1 linhas e %2 campos): só o que cabe é mostrado, e o formulário não pode ser enviado.</source>
        <translation>This macro goes past what a terminal&apos;s form holds (%1 lines and %2 fields): only what fits is shown, and the form cannot be sent.</translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-Clock Maintenance</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>The driver must be given!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Invalid field</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Start date later than the end date!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>The interval must be at most 31 days!</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>The driver must be given!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Invalid field</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Start date later than the end date!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>The interval must be at most 31 days!</translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area Register</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation>Check the inconsistencies found and make the necessary corrections before continuing.</translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation>Name Inconsistencies</translation>
    </message>
    <message>
        <source>Linha do arquivo</source>
        <translation>File line</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area Name</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistency</translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation>Layout Inconsistencies</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation>The area name exceeds the limit of 255 characters. Please correct it.</translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation>Name outside the pattern [a-z][A-Z][0-9][!?*.()-_ ].</translation>
    </message>
    <message>
        <source>Área ZPT deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation>A ZPT area must hold two latitude/longitude pairs. Please correct it.</translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation>Area radius outside the range [1m to 65km]. Please correct it.</translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation>A polygon area must hold at least 3 latitude/longitude references. Please correct it.</translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation>Error in the area&apos;s description or name. Please correct it.</translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation>Area outside the layout. Please correct it.</translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation>Text(s) without quotes. Please correct it.</translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation>Text(s) with quotes in the content. Please correct it.</translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation>Decimal places of the area coordinates without a point separator. Please correct it.</translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation>Identical latitude/longitude. Please correct it.</translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation>Area latitude outside the range -85 to +85. Please correct it.</translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation>Area longitude outside the range -180  to +180. Please correct it.</translation>
    </message>
</context>
<context>
    <name>frmImpAreaModelo</name>
    <message>
        <source>Importar Áreas</source>
        <translation>Import Areas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Faça o download do &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;modelo de arquivo de áreas&lt;/span&gt;&lt;/a&gt; para importação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Download the &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;area file model&lt;/span&gt;&lt;/a&gt; for the import.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Importar Área</source>
        <translation>&amp;Import Area</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation>TXT text (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation>Save the Import Model to the file</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo %1.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>File saved in </translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasZpt</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas ZPT!</source>
        <translation>Error receiving the ZPT area group names!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área ZPT antes de salvar!</source>
        <translation>Please select at least one ZPT area before saving!</translation>
    </message>
    <message>
        <source>Lista de áreas ZPT</source>
        <translation>ZPT area list</translation>
    </message>
    <message>
        <source>A área zpt %1 já foi encontrada na lista %2!
 Você deseja manter a área zpt no grupo ou mover para um novo grupo?</source>
        <translation>ZPT area %1 was already found in list %2!
 Do you want to keep the ZPT area in its group or move it to a new group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? </source>
        <translation>Are you sure you want to delete the following layout? </translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para embarcar!</source>
        <translation>You must select a vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas ZPT </source>
        <translation>Are you sure you want to board the ZPT area-group layout </translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos </source>
        <translation>

Note: only these groups will be boarded onto this vehicle: </translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas ZPT do veículo </source>
        <translation>Are you sure you want to unboard the ZPT area-group layout from vehicle </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualPRV8</name>
    <message>
        <source>Layout Atual PRV8 </source>
        <translation>Current PRV8 layout </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Layout: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Macro text</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
</context>
<context>
    <name>frmLayoutEmbarcado</name>
    <message>
        <source>Item não selecionado</source>
        <translation>Item not selected</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>an item of the list must be selected!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>Please select at least one point before saving!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Point list</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>Point %1 was already found in list %2!
Do you want to keep the point in its group or move it to the new group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
</source>
        <translation>Are you sure you want to delete the following layout? 
</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para embarcar!</source>
        <translation>You must select a vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veículo %2?</source>
        <translation>Are you sure you want to board the point-group layout &quot;%1&quot; onto vehicle %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation>

Note: only the groups &quot;STOP POINT AT CLIENT&quot; and &quot;CHECKPOINT&quot; will be boarded onto this vehicle 
The other points will not be boarded.</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a desembarcação</source>
        <translation>A vehicle must be selected for unboarding</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veículo %1?</source>
        <translation>Are you sure you want to unboard the point-group layout from vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Please select an absence</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Edit Absence</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Delete Absence</translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Address search</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;View on map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Search error</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>The State and City fields are required!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Vehicle assignment log</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada ZPT</source>
        <translation>ZPT embedded action boarding error log</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>GPRS and satellite command expiry time log</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log of restriction settings of alert and embedded action conditions and actions</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Vehicle group assignment log</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>The start date must be earlier than the end date!</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigure</translation>
    </message>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Enter your login and password. If needed, use the configurator to adjust the connection settings.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>Do not load occurrences</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Configuration mode</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro QLTR</source>
        <translation>QLTR Macro</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>Limit of %1 characters exceeded!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation>The macro may have at most %1 characters. This macro has %2 characters.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>The macro cannot be blank!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation>Maximum number of lines: %1</translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation>Line %1 exceeds the number of columns. Maximum: %2</translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation>Malformed field on line %1. Missing character &apos;]&apos; </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>O nome desta macro tinha %1 caracteres e passava do limite de %2 caracteres; ele foi cortado para %3 caracteres.</source>
        <translation>This macro&apos;s name had %1 characters and went past the limit of %2 characters; it was cut to %3 characters.</translation>
    </message>
</context>
<context>
    <name>frmMacroRb72</name>
    <message>
        <source>Cadastro de Macro RB72</source>
        <translation>RB72 Macro Register</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation>Maximum number of lines:%1.
The macro now has %2 lines</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>Limit of %1 characters exceeded!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>Are you sure you want to turn this macro into a logout macro?</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Vendaral</source>
        <translation>Vendaral</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Configuration mode</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Configuration mode on: positions are not updated in this mode, and only records and settings are available.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Logging in to the system</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Calvarro.</source>
        <translation>Your version is out of date. Please update the application through the official Calvarro channels.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Logged in successfully</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelled</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>usuario</source>
        <translation>user</translation>
    </message>
    <message>
        <source>&amp; Janela de mapa</source>
        <translation>&amp;Map window</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Janela do mapa</source>
        <translation>Map window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Leave the system</translation>
    </message>
    <message>
        <source>Sobre &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>About the Qt library</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Sobre o ORVAN</source>
        <translation>About ORVAN</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário ORVAN</source>
        <translation>ORVAN user manual</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Efetuar login no sistema</source>
        <translation>Log in to the system</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configure system</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>&amp;Configurar ícone veículo</source>
        <translation>&amp;Configure vehicle icon</translation>
    </message>
    <message>
        <source>Configurações do ícone do veículo</source>
        <translation>Vehicle icon settings</translation>
    </message>
    <message>
        <source>&amp;Ver veículos no Google Earth</source>
        <translation>&amp;View vehicles in Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veículos no Google Earth</source>
        <translation>View the vehicles in Google Earth</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>File tool bar</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>View tool bar</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Summaries</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Summaries tool bar</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Tools tool bar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Filter tool bar</translation>
    </message>
    <message>
        <source>Filtro de &amp;Colunas</source>
        <translation>&amp;Column filter</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Column filter tool bar</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Messages window</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Columns window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Alert summary</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Alert summary window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Message summary</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Message summary window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>Macro su&amp;mmary</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Macro summary window</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>Monitor &amp;map</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Monitor map window</translation>
    </message>
    <message>
        <source>&amp;Notificações</source>
        <translation>&amp;Notifications</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alerts</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Alert registration window</translation>
    </message>
    <message>
        <source>&amp;Alertas ZPT</source>
        <translation>&amp;ZPT alerts</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas ZPT</source>
        <translation>ZPT alert registration window</translation>
    </message>
    <message>
        <source>&amp;Alertas YRQ/LMU-800</source>
        <translation>&amp;YRQ/LMU-800 alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas YRQ/LMU-800</source>
        <translation>YRQ/LMU-800 alert registration window</translation>
    </message>
    <message>
        <source>&amp;Alertas Motos</source>
        <translation>&amp;Motorcycle alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation>Motorcycle alert registration window</translation>
    </message>
    <message>
        <source>&amp;Alertas Plonvatra</source>
        <translation>&amp;Plonvatra alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Plonvatra</source>
        <translation>Plonvatra alert registration window</translation>
    </message>
    <message>
        <source>&amp;Alertas Quenzil Light</source>
        <translation>&amp;Quenzil Light alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Quenzil Light</source>
        <translation>Quenzil Light alert registration window</translation>
    </message>
    <message>
        <source>&amp;Alertas Movira Dadevorizeri</source>
        <translation>&amp;Movira Dadevorizeri alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Movira Dadevorizeri</source>
        <translation>Movira Dadevorizeri alert registration window</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado RB64</source>
        <translation>RB64 &amp;keypad layout</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Keypad layout registration window</translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation>&amp;Boarded point group</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Boarded point group registration window</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>Change &amp;password</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Window to change the logged-in user&apos;s password</translation>
    </message>
    <message>
        <source>Vínculo Motoristas Grupo</source>
        <translation>Driver group link</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Window to link drivers to a driver group</translation>
    </message>
    <message>
        <source>&amp;Logins</source>
        <translation>&amp;Logins</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Janela para cadastro de logins</source>
        <translation>Login registration window</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>&amp;Vehicle groups</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Vehicle group registration window</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Embedded action</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Embedded action registration window</translation>
    </message>
    <message>
        <source>&amp;Layout Macro QLTR</source>
        <translation>QLTR macro &amp;layout</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros QLTR</source>
        <translation>QLTR macro layout registration window</translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation>AVL &amp;layout</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>AVL layout registration window</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>Command &amp;group</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation>Command group registration window</translation>
    </message>
    <message>
        <source>&amp;Macros RB72</source>
        <translation>RB72 &amp;macros</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros RB72</source>
        <translation>RB72 macro registration window</translation>
    </message>
    <message>
        <source>&amp;Layout Macro RB72</source>
        <translation>RB72 macro &amp;layout</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro RB72</source>
        <translation>RB72 macro layout registration window</translation>
    </message>
    <message>
        <source>&amp;Layout Macro PRV8</source>
        <translation>PRV8 macro &amp;layout</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado PRV1</source>
        <translation>PRV1 keypad layout registration window</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro RB72/Tovlin</source>
        <translation>RB72/Tovlin macro &amp;sequence</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro RB72</source>
        <translation>Window to upload RB72 macro sequences</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada ZPT</source>
        <translation>ZPT &amp;embedded action</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada RB72</source>
        <translation>RB72 embedded action registration window</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada ZPT</source>
        <translation>ZPT embedded action &amp;layout</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada RB72</source>
        <translation>RB72 embedded action layout registration window</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas ZPT embarcadas</source>
        <translation>Boarded ZPT area &amp;group</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas ZPT embarcadas</source>
        <translation>Boarded ZPT area group registration window</translation>
    </message>
    <message>
        <source>Configuração de Grupo de áreas ZPT</source>
        <translation>ZPT area group settings</translation>
    </message>
    <message>
        <source>Ctrl+Shift+0</source>
        <translation>Ctrl+Shift+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas ZPT</source>
        <translation>ZPT area group settings window</translation>
    </message>
    <message>
        <source>Layout de Áreas ZPT</source>
        <translation>ZPT area layout</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas ZPT</source>
        <translation>ZPT area layout window</translation>
    </message>
    <message>
        <source>Configuração de Grupo de Pontos</source>
        <translation>Point group settings</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Point group settings window</translation>
    </message>
    <message>
        <source>Layout de Pontos</source>
        <translation>Point layout</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Point layout window</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Upload reference points</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Window to upload reference points</translation>
    </message>
    <message>
        <source>Desenhar Área Online</source>
        <translation>Draw area online</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>&amp;Driver</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Driver registration window</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>Driver &amp;group</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Driver group registration window</translation>
    </message>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Driver boarding</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Driver boarding window</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Spoken route sheet</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>Custom &amp;phrases</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro RB72</source>
        <translation>RB72 macro &amp;settings</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro RB72</source>
        <translation>Driving time settings window - RB72 macro</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Monthly schedule</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Window to manage the driving time report schedules</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>&amp;Holiday register</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Generated reports</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Rule to group link</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Drivers x rules</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time clock maintenance</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Absence justifications</translation>
    </message>
    <message>
        <source>De associação de Grupos de veículos</source>
        <translation>Of vehicle group links</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veículos</source>
        <translation>Log window of vehicle group links</translation>
    </message>
    <message>
        <source>De associação de veículos</source>
        <translation>Of vehicle links</translation>
    </message>
    <message>
        <source>Janela para log de associação de veículos</source>
        <translation>Log window of vehicle links</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada ZPT</source>
        <translation>Of errors boarding ZPT embedded actions</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada ZPT</source>
        <translation>Log window of errors boarding ZPT embedded actions</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>Of GPRS and satellite command expiry time</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Log window of GPRS and satellite command expiry time</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Of condition and action restriction settings of alerts and embedded actions</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log window of condition and action restriction settings of alerts and embedded actions</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>Are you sure you want to log off?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>Are you sure you want to cancel the login?</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login refused</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Second connection failed.</translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation>The following error occurred: </translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Connection failure</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>Are you sure you want to leave the system?</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Client register update alert:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Client register removal alert</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veículos</source>
        <translation>Vehicle register removal alert</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>New Occurrence</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Viewed</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Occurrence Update</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Unknown alert</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Panic</translation>
    </message>
    <message>
        <source>Macro RB64</source>
        <translation>RB64 macro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macro QLTR</source>
        <translation>QLTR macro</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Test panic</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>New Alert:</translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Command accepted by the server:</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Command refused by the server:</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Command refused</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Command failed:</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>language and time zone</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>time zone</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>To apply the %0 settings the system must be restarted.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Your user already has a %0 setting; to apply it the system must be restarted.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>Would you like to restart now?</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Kestrevane em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Dear customer, you can change the look of your system to the Kestrevane standard in: &lt;b&gt;Tools &gt; Configure System &gt; General tab &gt; Appearance option&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Sobre o Kestrevane by Movira Gestão de Carga</source>
        <translation>About Kestrevane by Movira Gestão de Carga</translation>
    </message>
    <message>
        <source>Kestrevane by Movira Gestão de Carga</source>
        <translation>Kestrevane by Movira Gestão de Carga</translation>
    </message>
    <message>
        <source>MOVIRA Gerenciador de Cargas</source>
        <translation>MOVIRA Cargo Manager</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Atualizações em:</source>
        <translation>Updates at:</translation>
    </message>
    <message>
        <source>Manual do usuário do ORVAN</source>
        <translation>ORVAN user manual</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>You can download the user manual at the following address:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error opening the temporary connection. Please try again!</translation>
    </message>
    <message>
        <source>Comando não enviado:</source>
        <translation>Command not sent:</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation>&amp;Logs</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Summaries</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>System messages</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Show columns</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Alert summary</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Message summary</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Macro summary</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>Entering the system</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Layout RB72</source>
        <translation>RB72 layout</translation>
    </message>
    <message>
        <source>Nenhum layout RB72 embarcado no veículo </source>
        <translation>No RB72 layout boarded on vehicle </translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Boarded layout:</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Open form</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Layout QLTR</source>
        <translation>QLTR layout</translation>
    </message>
    <message>
        <source>Nenhum layout QLTR embarcado no veículo %1.</source>
        <translation>No QLTR layout boarded on the vehicle %1.</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Boarded layout</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>AVL layout</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veículo %1.</source>
        <translation>No AVL layout boarded on vehicle %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation>&amp;Send to vehicle</translation>
    </message>
    <message>
        <source>Tempo de Direção via Macro</source>
        <translation>Driving time via macro</translation>
    </message>
    <message>
        <source>Administração</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Rotograma Falado</source>
        <translation>Spoken route sheet</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Function unavailable for risk-management companies</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Number plate</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Position date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>There is no vehicle in panic test.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Date sent</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Login início</source>
        <translation>Start login</translation>
    </message>
    <message>
        <source>Data início</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>End login</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Online logins report</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>Local IP</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>Connection IP</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Connection date</translation>
    </message>
    <message>
        <source>Relatório De Veículos em Teste de Pânico</source>
        <translation>Vehicles in panic test report</translation>
    </message>
    <message>
        <source>O servidor não recebeu a tempo tudo o que foi pedido antes do fim do login.</source>
        <translation>The server did not receive in time everything that was asked before the login ended.</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Time-Clock Maintenance</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-Clock Maintenance</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Event Type</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Absence justification</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add Time-Clock Entry</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Edit Notification</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Delete Time-Clock Entry</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Edit Time-Clock Entry</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Delete Absence</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Edit Absence</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Please select an absence</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Aggregate</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>A generic driver is already registered - %1</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>Do you really want to deactivate this driver?</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Maximum password value: 65,535</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Open photo file</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Images (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error loading photo</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Unrecognised format</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>The maximum photo size is 320 X 200</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>The driver&apos;s name must be given!</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>Field cannot be empty</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>The branch must be given!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>Field cannot be empty or 0!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Login must be given</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>The password must be given!</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>The confirmation password differs from the password given!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>The employee type must be given!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>The country must be given!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>The document type must be given!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>The document number must be given!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>The document number must be given correctly!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Invalid document</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>The licence category must be given!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Field must be selected</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>The licence expiry must be given!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>The driving licence category must be given!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>The driving licence expiry must be given!</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>The phone number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>The mobile number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Driver validation failed</translation>
    </message>
    <message>
        <source>A foto ocupa %1 bytes em JPEG; o máximo que pode ser enviado é 65.535 bytes. Carregue uma foto menor.</source>
        <translation>The photo takes %1 bytes as JPEG; at most 65,535 bytes can be sent. Load a smaller photo.</translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Group(s) not boarded:</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehicle(s) without compatible equipment:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>The group was not boarded on the listed vehicles because its settings are not compatible with the installed equipment.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>The layout has a total of</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>groups, but the groups below were not boarded on the listed vehicles because their settings are not compatible with the installed equipment.</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoMovira</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Invalid latitude!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Invalid longitude!</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Login process</translation>
    </message>
    <message>
        <source>Conectando ao servidor %1, porta %2...</source>
        <translation>Connecting to the server %1, port %2...</translation>
    </message>
    <message>
        <source>Aguardando a resposta do servidor...</source>
        <translation>Waiting for the server&apos;s answer...</translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Regra:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Binding Rules to Groups</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Grupos de Motoristas x Regras</source>
        <translation>Driver Groups x Rules</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaZpt</name>
    <message>
        <source>Relatório de Ações Embarcadas - ZPT</source>
        <translation>Embedded Actions Report - ZPT</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada ZPT</source>
        <translation>ZPT embedded action report</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>an embedded action must be selected.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>frmRelatorioGrupoPontosAtual</name>
    <message>
        <source>Nome do Ponto</source>
        <translation>Point name</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Relatório de imagens - </source>
        <translation>Images report - </translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>The end date cannot be earlier than or equal to the start date.
Please try again!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>Are you sure you want to run this search?
Start date: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
End date: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Quantity: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Image search</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Search answer</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>There are no records in the period searched.
Please try again!</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>Are you sure you want to request this image?</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Cannot save to </translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponível no servidor.</source>
        <translation>The image was requested but is not yet available on the server.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>Image requested!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Unknown answer. Please try again!</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Request answer</translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Motoristas embarcados no veículo</source>
        <translation>Drivers boarded on vehicle</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Boarding/unboarding failed. Please do it again.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Done on %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data is available on the state of the last boarding</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation>Managing company</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Boarded by</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Positions report</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Generated Reports</translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Reports &quot;Driving Time by Macro (Hours Worked)&quot;:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Sort Date</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Processing Date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Report Name / Download</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>No data in the period</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All Drivers</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Monthly Schedule List</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Monthly Schedules of the Report &quot;Driving Time by Macro (Hours Worked)&quot;:</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule Name</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Pe­riod</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All Drivers</translation>
    </message>
    <message>
        <source>De </source>
        <translation>From </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>Delete the Schedule: </translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation>De­leted</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation>Schedule %1 Successfully!</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Dados do Rotograma Falado não recebidos.</source>
        <translation>Spoken route sheet data not received.</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Command not sent</translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation>Name already registered</translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation>Register Spoken Route Sheet Layout</translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation>Type the name of the new layout:</translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation>Spoken route sheet layout name already registered.</translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation>Rename Spoken Route Sheet Layout</translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation>Type the new name of the layout:</translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation>Delete Spoken Route Sheet Layout</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation>Do you really want to delete the layout %1?</translation>
    </message>
    <message>
        <source>vértices</source>
        <translation>vertices</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( DIRECTION OF TRAVEL )</translation>
    </message>
    <message numerus="yes">
        <source>Limite de vértices atingido. Favor reduzir %n vértices do Layout</source>
        <translation>
            <numerusform>Vertex limit reached. Please remove %n vertex from the layout</numerusform>
            <numerusform>Vertex limit reached. Please remove %n vertices from the layout</numerusform>
        </translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation>Please select an area with arrows</translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation>The selected item is a point, not an area!</translation>
    </message>
    <message>
        <source>Endereço da página de velocidades inválido.</source>
        <translation>Invalid speed page address.</translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation>Error: no arrows</translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation>Spoken Route Sheet Layout</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Command Sent</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>Spoken Route Sheet Layout unboarding command sent!</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>Spoken Route Sheet Layout boarding command sent!</translation>
    </message>
    <message>
        <source>PADRÃO</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation>UNCHANGED</translation>
    </message>
    <message>
        <source>DESLIGADO</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Número maximo de grupos permitidos atingido. </source>
        <translation>Maximum number of groups allowed reached. </translation>
    </message>
    <message>
        <source>Não é possivel cadastrar novos Grupos.</source>
        <translation>No new groups can be registered.</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation>Type the name of the new group:</translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation>Group name already registered for the layout</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>%1 (%2 %3) %4</source>
        <translation>%1 (%2 %3) %4</translation>
    </message>
    <message>
        <source>( SENTIDO DA VIA )</source>
        <translation>( DIRECTION OF TRAVEL )</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Rename Group</translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation>Type the new name of the group:</translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation>Delete Spoken Route Sheet Group</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation>Are you sure you want to delete the group %1?</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation>Boarding of </translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>At least one vehicle must be selected for boarding!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation>Are you sure you want to board %1 onto the selected vehicles?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>At least one vehicle must be selected for unboarding!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>Are you sure you want to unboard %1 from the selected vehicles?</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>De </source>
        <translation>From </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation> characters</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>&amp;Current password:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;New password:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repeat the new password:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>The current password does not match!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>The new password has fewer than </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> characters!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>The new password does not match its repetition!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error changing the password</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>You must enter a duress password!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa %1?</source>
        <translation>Do you really want to set the duress password for the vehicle with plate %1?</translation>
    </message>
</context>
<context>
    <name>frmTextoLivreRB72</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Entry error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>The message may have at most 23 lines.
It now has %1.
Please try again!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation>The message may have at most %1 characters.
It now has %2.
Please try again!</translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation>Time-Clock Entry</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Event type:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justification:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>The plate must be given!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>The event type must be given!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>The justification must be given!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Date outside the searched period!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>Do you really want to add a time-clock adjustment dated outside the selected period?</translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroRb72</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.bin *.mcx);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.bin)</source>
        <translation>All macro sequence files (*.bin *.mcx);;Macro sequence files (*.mcx);;Old version macro sequence files (*.bin)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>The selected file exceeds the maximum size of &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>The file contains errors</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Invalid MCX file version, use the .bin file</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro RB72!</source>
        <translation>You must select a file to send the RB72 macro sequence!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>Are you sure you want to send the file?</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Carga</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>W5207</source>
        <translation>W5207</translation>
    </message>
    <message>
        <source>YRQ</source>
        <translation>YRQ</translation>
    </message>
    <message>
        <source>MXT-150</source>
        <translation>MXT-150</translation>
    </message>
    <message>
        <source>MXT-100</source>
        <translation>MXT-100</translation>
    </message>
    <message>
        <source>YRQ QB</source>
        <translation>YRQ QB</translation>
    </message>
    <message>
        <source>MXT 140</source>
        <translation>MXT 140</translation>
    </message>
    <message>
        <source>H4V</source>
        <translation>H4V</translation>
    </message>
    <message>
        <source>MXT 140A</source>
        <translation>MXT 140A</translation>
    </message>
    <message>
        <source>YRQ Evolution</source>
        <translation>YRQ Evolution</translation>
    </message>
    <message>
        <source>LMU800</source>
        <translation>LMU800</translation>
    </message>
    <message>
        <source>Tovlin</source>
        <translation>Tovlin</translation>
    </message>
    <message>
        <source>MXT-100N</source>
        <translation>MXT-100N</translation>
    </message>
    <message>
        <source>ST 940</source>
        <translation>ST 940</translation>
    </message>
    <message>
        <source>TTU2830</source>
        <translation>TTU2830</translation>
    </message>
    <message>
        <source>VNP830</source>
        <translation>VNP830</translation>
    </message>
    <message>
        <source>QUENZIL LIGHT</source>
        <translation>QUENZIL LIGHT</translation>
    </message>
    <message>
        <source>QUENZIL LIGHT SAT</source>
        <translation>QUENZIL LIGHT SAT</translation>
    </message>
    <message>
        <source>MOVIRA DADEVORIZERI</source>
        <translation>MOVIRA DADEVORIZERI</translation>
    </message>
    <message>
        <source>MOVIRA DADEVORIZERI VENDAS</source>
        <translation>MOVIRA DADEVORIZERI VENDAS</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Cannot save to </translation>
    </message>
    <message>
        <source>CARRETA</source>
        <translation>TRAILER</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Vehicle data - reduced info / Satellite message</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibited)</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Progressive immobiliser</translation>
    </message>
    <message>
        <source>Não é possível calcular contra-senha para este teclado!</source>
        <translation>A counter-password cannot be worked out for this keypad!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>The password for this keypad must be greater than 0 and less than 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato </source>
        <translation>The password for this keypad must be entered in the following format </translation>
    </message>
    <message>
        <source>Dia: </source>
        <translation>Day: </translation>
    </message>
    <message>
        <source>, Hora: </source>
        <translation>, Time: </translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no records</translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Day: %1 Time: %2  (tablet time)</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Entry error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.</source>
        <translation>The message may have at most 23 lines.</translation>
    </message>
    <message>
        <source>Atualmente ela esta com %1.</source>
        <translation>It now has %1.</translation>
    </message>
    <message>
        <source>Tente novamente!</source>
        <translation>Please try again!</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>A text must be typed to be sent!</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Moving drivers between driver groups</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>No name</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Distância = %1 km</source>
        <translation>Distance = %1 km</translation>
    </message>
    <message>
        <source>Distância = %1 metros</source>
        <translation>Distance = %1 metres</translation>
    </message>
    <message>
        <source>Distância Total = %1 km</source>
        <translation>Total distance = %1 km</translation>
    </message>
    <message>
        <source>Distância Total = %1 metros</source>
        <translation>Total distance = %1 metres</translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation>Map menu</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Reference point menu</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Area menu</translation>
    </message>
    <message>
        <source>Menu da área ZPT</source>
        <translation>ZPT area menu</translation>
    </message>
    <message>
        <source>Veículos Próximos:</source>
        <translation>Nearby vehicles:</translation>
    </message>
</context>
<context>
    <name>layoutGruposBase</name>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>The internal server could not be started. Choose another port.</translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREETEXT</translation>
    </message>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Mensagem Livre</source>
        <translation>Free text message</translation>
    </message>
    <message>
        <source>Macro RB64</source>
        <translation>RB64 macro</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Conclude &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Conclude</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Create ref. point</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Viewed by</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Viewed on</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Alarme: </source>
        <translation>Alarm: </translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>An occurrence must be selected!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Conclude all occurrences</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluding all may conclude alerts that are not being shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>Are you sure you want to conclude all occurrences?</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DEACTIVATED</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVATED</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>UNINHIBIT</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DEACTIVATE</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation>Camera 2</translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation>Camera 3</translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation>Camera 4</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Send at once</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Do not send at once</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unboard</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoZpt</name>
    <message>
        <source>Não obrigatório</source>
        <translation>Not mandatory</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Mandatory</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Toggle state</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Uninhibit</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibit</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation>Do not check</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Fora</source>
        <translation>Outside</translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation>Inside</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Satellite mode</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Communication failure</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Abaixo da temp. mínima</source>
        <translation>Below min. temp.</translation>
    </message>
    <message>
        <source>Entre o mínimo e o máximo</source>
        <translation>Between minimum and maximum</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Above max. temp.</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unboard</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenue</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Reference point register</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Window to register reference points</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Area register</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Window to register areas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Route register</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Window to register routes</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom to selection</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Draw reference point</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Draw area</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Draw route</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Create route from the current points</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Insert a new point in the route</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Measure distance</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centre with a click</translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation>Show vehicles</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência</source>
        <translation>Show reference points</translation>
    </message>
    <message>
        <source>Visualizar áreas</source>
        <translation>Show areas</translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Show direction buttons</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Show status bar</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas ZPT</source>
        <translation>&amp;ZPT area register</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas ZPT</source>
        <translation>Window to register ZPT areas</translation>
    </message>
    <message>
        <source>Desenhar área ZPT</source>
        <translation>Draw ZPT area</translation>
    </message>
    <message>
        <source>Visualizar áreas ZPT</source>
        <translation>Show ZPT areas</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Drag the map</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Map tools</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> State-City </translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>GPRS position  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Memory position  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation>Zoom level</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Requesting map...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Image received.</translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Out of operation</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Memory position</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Satellite position - FREE TEXT</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Unblocked</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>New area</translation>
    </message>
    <message>
        <source>Nova área ZPT</source>
        <translation>New ZPT area</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>newArea</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Imported route</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>The monitor map is closed. It must be open to show the positions report on the map</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The area drawn is %2 m²</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radius from 100 to 10,000 metres</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Save route</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Route name:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>The route must have at least two points!</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>An area must have at least three points!</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Save area</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Area name:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
</context>
<context>
    <name>sMenuArea</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>sMenuAreaZpt</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Activate immobiliser</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Deactivate immobiliser</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Activate progressive immobiliser</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Deactivate progressive immobiliser</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Deactivate panic</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pause GPRS connection</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Keypad free text</translation>
    </message>
    <message>
        <source>Texto Livre RB72</source>
        <translation>RB72 free text</translation>
    </message>
    <message>
        <source>Texto Livre TOVLIN</source>
        <translation>TOVLIN free text</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position reporting interval</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position reporting interval, ignition off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position reporting interval in panic</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Input masking</translation>
    </message>
    <message>
        <source>Mascaramento de saídas</source>
        <translation>Output masking</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Show position on the map</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>End of operation</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>latest notes</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Current keypad layout</translation>
    </message>
    <message>
        <source>Layout de teclado atual PRV8</source>
        <translation>Current PRV8 keypad layout</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Current AVL layout</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Enable reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Disable reference analysis</translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation>Play ZPT audio</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>Of messages</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>Of operation</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>Of images</translation>
    </message>
    <message>
        <source>De ação embarcada ZPT</source>
        <translation>Of ZPT embedded actions</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Activate gradual immobiliser</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do RB72</source>
        <translation>RB72 time zone setting</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour meter setting</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer setting</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PRV8</source>
        <translation>PRV8 time zone setting</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset alarm, clearing the security profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset alarm, keeping the security profile</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibit all sensors</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Release all sensors</translation>
    </message>
    <message>
        <source>Tempo de Analise para transmissão Satelital</source>
        <translation>Analysis time for satellite transmission</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Layout RB72</source>
        <translation>RB72 layout</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Record image</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Show last image</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Change route of vehicle in operation</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insert note 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insert note 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insert description 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insert description 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insert fleet</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insert group</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Online chat</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Enable automatic pause</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Disable automatic pause</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Activate siren</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Deactivate siren</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Activate trailer brake lock</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Deactivate trailer brake lock</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Activate master immobiliser</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Deactivate master immobiliser</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Unlock fifth wheel</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Deactivate fifth wheel lock</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Activate cargo box lock</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Deactivate cargo box lock</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Activate side cargo box lock</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Deactivate side cargo box lock</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Activate rear cargo box lock</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Deactivate rear cargo box lock</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Activate buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Deactivate buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Activate buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Deactivate buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Activate hazard lights</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Deactivate hazard lights</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibit bonnet sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Release bonnet sensor</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibit unloading articulated arm sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Release unloading articulated arm sensor</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibit dashboard tampering</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Release dashboard tampering</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibit uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Release uncoupling</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibit B-double uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Release B-double uncoupling</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibit trailer uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Release trailer uncoupling</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibit tamper sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Release tamper sensor</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibit doors sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Release doors sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibit driver door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Release driver door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibit passenger door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Release passenger door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibit cargo box sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Release cargo box sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibit side cargo box sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Release side cargo box sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibit rear cargo box sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Release rear cargo box sensor</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibit windows sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Release windows sensor</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustível</source>
        <translation>Inhibit fuel cap sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustível</source>
        <translation>Release fuel cap sensor</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Activate fifth wheel lock</translation>
    </message>
    <message>
        <source>Ativar todas as saídas</source>
        <translation>Activate all outputs</translation>
    </message>
    <message>
        <source>Desativar todas as saídas</source>
        <translation>Deactivate all outputs</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Activate dashboard tampering</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Deactivate dashboard tampering</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Activate bonnet sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Deactivate bonnet sensor</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Activate articulated arm sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Deactivate articulated arm sensor</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Activate uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Deactivate uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Activate B-double uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Deactivate B-double uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Activate trailer uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Deactivate trailer uncoupling</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Activate tamper sensor</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Deactivate tamper sensor</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Activate doors sensor</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Deactivate doors sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Activate driver door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Deactivate driver door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Activate passenger door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Deactivate passenger door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Activate cargo box sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Deactivate cargo box sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Activate side cargo box sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Deactivate side cargo box sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Activate rear cargo box sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Deactivate rear cargo box sensor</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Activate windows sensor</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Deactivate windows sensor</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustível</source>
        <translation>Activate fuel cap sensor</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustível</source>
        <translation>Deactivate fuel cap sensor</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Activate all inputs</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Deactivate all inputs</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuation</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibition</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>sMenuPontoReferencia</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>sintaxeRb72</name>
    <message>
        <source>Limite de %1 campos excedido!</source>
        <translation>Limit of %1 fields exceeded!</translation>
    </message>
    <message>
        <source>A macro não pode ficar sem título!</source>
        <translation>The macro cannot be left without a title!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation>The maximum size of the macro is %1 characters. This macro has %2 characters.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>The macro cannot be left blank!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation>Maximum number of lines: %1</translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation>Line %1 exceeds the number of columns. Maximum: %2</translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation>Malformed field on line %1. Missing character &apos;]&apos; </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha %1.</source>
        <translation>Malformed check field on line %1.</translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha %1.</source>
        <translation>Malformed selection field on line %1.</translation>
    </message>
    <message>
        <source>Campo decimal deve ter vírgula.</source>
        <translation>The decimal field must have a comma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Invalid decimal field.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.</source>
        <translation>Invalid decimal field, it holds at most 31 characters before the comma and 7 after it.</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Position date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobiliser</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Note1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>On-board reference point</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Hour meter</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Nearest reference point</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Note2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Description1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Description2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREETEXT</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Safe mode actuators</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Safe mode sensors</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>Are you sure you want to activate the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>Are you sure you want to deactivate the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>Are you sure you want to activate the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>Are you sure you want to deactivate the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to activate the trailer brake block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to deactivate the trailer brake block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>Are you sure you want to unlock the fifth wheel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>Are you sure you want to deactivate the fifth-wheel lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>Are you sure you want to activate the cargo-box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>Are you sure you want to deactivate the cargo-box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>Are you sure you want to activate the side cargo-box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>Are you sure you want to deactivate the side cargo-box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>Are you sure you want to activate the rear cargo-box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>Are you sure you want to deactivate the rear cargo-box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>Are you sure you want to activate the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>Are you sure you want to deactivate the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>Are you sure you want to activate buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>Are you sure you want to deactivate buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>Are you sure you want to activate the flasher?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>Are you sure you want to deactivate the flasher?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>Are you sure you want to inhibit all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>Are you sure you want to release all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>Are you sure you want to inhibit the panel violation sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>Are you sure you want to release the panel violation sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>Are you sure you want to inhibit the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>Are you sure you want to release the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to inhibit the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to release the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>Are you sure you want to inhibit the uncoupling sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>Are you sure you want to release the uncoupling sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>Are you sure you want to inhibit the B-train uncoupling sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>Are you sure you want to release the B-train uncoupling sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>Are you sure you want to inhibit the trailer uncoupling sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>Are you sure you want to release the trailer uncoupling sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>Are you sure you want to inhibit the violation sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>Are you sure you want to release the violation sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>Are you sure you want to inhibit the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>Are you sure you want to release the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>Are you sure you want to inhibit the driver&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>Are you sure you want to release the driver&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>Are you sure you want to inhibit the passenger door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>Are you sure you want to release the passenger door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>Are you sure you want to inhibit the cargo-box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>Are you sure you want to release the cargo-box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>Are you sure you want to inhibit the side cargo-box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>Are you sure you want to release the side cargo-box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>Are you sure you want to inhibit the rear cargo-box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>Are you sure you want to release the rear cargo-box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>Are you sure you want to inhibit the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>Are you sure you want to release the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustível?</source>
        <translation>Are you sure you want to inhibit the fuel-cap sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustível?</source>
        <translation>Are you sure you want to release the fuel-cap sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>Are you sure you want to activate the siren in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>Are you sure you want to deactivate the siren in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to activate the safe mode of the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to deactivate the safe mode of the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to activate the trailer brake block in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to deactivate the trailer brake block in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to activate the fifth wheel in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to deactivate the fifth wheel in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo-box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo-box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to activate the side cargo-box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to deactivate the side cargo-box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to activate the rear cargo-box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to deactivate the rear cargo-box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to activate the buzzer in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to deactivate the buzzer in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>Are you sure you want to activate the flasher in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>Are you sure you want to deactivate the flasher in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>Are you sure you want to activate all outputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>Are you sure you want to deactivate all outputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to activate the panel violation sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to deactivate the panel violation sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to activate the bonnet sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to deactivate the bonnet sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to activate the articulated unloading arm sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to deactivate the articulated unloading arm sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>Are you sure you want to activate the uncoupling sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>Are you sure you want to deactivate the uncoupling sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to activate the B-train uncoupling sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to deactivate the B-train uncoupling sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to activate the trailer uncoupling sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to deactivate the trailer uncoupling sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to activate the violation sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to deactivate the violation sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to activate the doors sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to deactivate the doors sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to activate the driver&apos;s door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to deactivate the driver&apos;s door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to activate the passenger door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to deactivate the passenger door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo-box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo-box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to activate the side cargo-box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to deactivate the side cargo-box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to activate the rear cargo-box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to deactivate the rear cargo-box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to activate the windows sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to deactivate the windows sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to activate the fuel-cap sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to deactivate the fuel-cap sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to activate all inputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to deactivate all inputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veículo?</source>
        <translation>Are you sure you want to unblock this vehicle?</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Sending a command</translation>
    </message>
    <message>
        <source>O veículo %1 não está mais na tabela. Nenhum comando foi enviado.</source>
        <translation>The vehicle %1 is no longer in the table. No command was sent.</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veículo(Placa: %1) ?</source>
        <translation>Are you sure you want to assign a panic test to this vehicle (Plate: %1)?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

Velocidade: %1km/h
Ignição: %2
Data da última posição: %3</source>
        <translation>Are you sure you want to block this vehicle?

Speed: %1km/h
Ignition: %2
Date of the last position: %3</translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Sending a Command</translation>
    </message>
    <message>
        <source>Não é possível enviar um comando de bloqueio para um veículo em movimento com bloqueio do tipo seco (blockpower)!</source>
        <translation>A blocking command cannot be sent to a moving vehicle with dry-type blocking (blockpower)!</translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation>The vehicle is moving. Do you really want to send the progressive blocking command to the device?</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>The vehicle was not detected moving. Do you really want to send the blocking command to the device?</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Highway in rain</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urban in rain</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>Are you sure you want to pause the GPRS connection?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>Are you sure you want to mask the inputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>Are you sure you want to mask the outputs?</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veículo %1?</source>
        <translation>Do you really want to reset the alarm, clearing the security profile, for the vehicle %1?</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veículo %1?</source>
        <translation>Do you really want to reset the alarm, keeping the security profile, for the vehicle %1?</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position reporting interval</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Time in seconds from 10 to 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Time in seconds from 0 to 255</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position reporting interval, ignition off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position reporting interval in panic</translation>
    </message>
    <message>
        <source>Tempo de Analise para transmissão Satelital</source>
        <translation>Analysis time for satellite transmission</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Tempo de %1 a %2 min</source>
        <translation>Time from %1 to %2 min</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Time in seconds from 1 to 65,535</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - RB72</source>
        <translation>Time zone setting - RB72</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>Select the desired time zone!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - PRV8</source>
        <translation>Time zone setting - PRV8</translation>
    </message>
    <message>
        <source>Ajuste do Horímetro</source>
        <translation>Hour meter setting</translation>
    </message>
    <message>
        <source>Selecione o valor do horímetro desejado!</source>
        <translation>Select the desired hour meter value!</translation>
    </message>
    <message>
        <source>Horímetro (minutos):</source>
        <translation>Hour meter (minutes):</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>Permission denied to set the odometer value!</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Odometer setting</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>Select the desired odometer value!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odometer (max. 100,000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999 km):</source>
        <translation>Odometer (max. 999,999 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 99.999 km):</source>
        <translation>Odometer (max. 99,999 km):</translation>
    </message>
    <message>
        <source>Disparo de áudio Zpt</source>
        <translation>ZPT audio trigger</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>The maximum value for the duress password is 65535.</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>pdf</source>
        <translation>pdf</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>csv</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Before one week</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>After one week</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Before 1 month</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>After 1 month</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>The report does not exist!</translation>
    </message>
    <message>
        <source>O relatório &quot;%1&quot; não pode ser aberto por este programa.</source>
        <translation>This program cannot open the report &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generate with adjustments</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. </source>
        <translation>The report could not be generated. </translation>
    </message>
    <message>
        <source>Limite de dias para geração do relatório é 31 dias.</source>
        <translation>The report can cover at most 31 days.</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Quantity from 1 to 999</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Sensor inhibition and release</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Actuator inhibition and release</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notes and descriptions</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Unblocking</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>End of operation</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Safe mode outputs</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Safe mode inputs</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Enable reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Disable reference analysis</translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation>ZPT audio trigger</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour meter adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do RB72</source>
        <translation>RB72 time zone adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PRV8</source>
        <translation>PRV8 time zone adjustment</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Duress password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Alarm reset clearing the security profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Alarm reset keeping the security profile</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Positions report</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Messages report</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Operation report</translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>Are you sure you want to end the operation?</translation>
    </message>
    <message>
        <source>Para Início de Operação é necessário embarcar motorista.</source>
        <translation>A driver must be boarded to start an operation.</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Route:</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Macro sequence:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Target group:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Keep the current sequence</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>Are you sure you want to start the operation?</translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>At most 100 notes</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Change the route of a vehicle in operation</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>At most 160 characters</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>At most 125 characters</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insert note 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insert note 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insert description 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insert description 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insert fleet</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insert group</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Text: </translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>At most 500 characters</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Request image (GPRS)</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Record image (module)</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>Select the camera you want!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cameras:</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Tempo esgotado aguardando dados do servidor</source>
        <translation>Timed out waiting for data from the server</translation>
    </message>
    <message>
        <source>Tempo esgotado ao conectar ao servidor</source>
        <translation>Timed out connecting to the server</translation>
    </message>
    <message>
        <source>Quadro não reconhecido recebido do servidor (tipo %1, código %2)</source>
        <translation>Unrecognised frame received from the server (type %1, code %2)</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Unexpected response from the server</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>An unexpected response was received from the server while executing the command: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>The following error occurred: %1.</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>O comando não foi enviado: seus dados excedem o tamanho máximo de uma mensagem.</source>
        <translation>The command was not sent: its data exceeds the maximum size of a message.</translation>
    </message>
    <message>
        <source>O comando não foi enviado: seus dados não formam uma requisição válida.</source>
        <translation>The command was not sent: its data does not form a valid request.</translation>
    </message>
</context>
</TS>
