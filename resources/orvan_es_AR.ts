<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_AR">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Aguarde, procesando información...</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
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
        <translation>DIRIGIDO</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Señal dirigida</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Señal retirada</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Concluido por</translation>
    </message>
    <message>
        <source>Concluído em</source>
        <translation>Concluido el</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Data início</source>
        <translation>Fecha inicio</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha fin</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Concluir todas las notificaciones</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todas puede concluir notificaciones que no se están mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Patente </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaJaEmbarcada</name>
    <message>
        <source>Copiar área</source>
        <translation>Copiar área</translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation>Escriba el nombre del área nueva:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation>Ese nombre de área ya existe</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Remover filtro</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de Áreas:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del Área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation>Fecha de Modificación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Importar Área</source>
        <translation>Importar Área</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation>(Sentido de la Vía)</translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation>Áreas Importadas</translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation>¿Desea mostrar todas las áreas en el Mapa Online?</translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation>Es necesario seleccionar al menos un área.</translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation>Solo se permite editar un área con sentido de la vía por vez</translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation>¿Desea realmente eliminar las áreas seleccionadas?</translation>
    </message>
    <message>
        <source>Endereço do mapa de áreas inválido.</source>
        <translation>Dirección del mapa de áreas inválida.</translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation>Para copiar es necesario seleccionar solo un área.</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>¡El archivo seleccionado excede el tamaño máximo de &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>A área &quot;%1&quot; não foi enviada. %2</source>
        <translation>El área &quot;%1&quot; no fue enviada. %2</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar notificación</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Por favor, seleccione una justificación</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Eliminar justificación</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, &quot;</source>
        <translation>¿Realmente desea eliminar la justificación &quot;</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation>Selección máxima de %1 ítems</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehículos</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation>Indique si el grupo contendrá áreas con reglas (sentido de la vía) o no.</translation>
    </message>
    <message>
        <source>com regras</source>
        <translation>con reglas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InterfaceUsuario</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Muestra la ayuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Muestra la versión</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Archivo en el que se escribe el registro</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Puerto de conexión en el servidor</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Error de sintaxis.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Archivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error al cargar el archivo de idioma para la configuración regional: %1</translation>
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
        <translation>Inicia depuración:
	(1): Entrada y salida de métodos y funciones
	(2): Errores encontrados
	(4): Manejo de bases de datos
	(8): Pruebas
	(16): Comunicación de red
	(32): Escribir en archivo
	(64): Escribir en pantalla
</translation>
    </message>
</context>
<context>
    <name>apoioJanelas</name>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
</context>
<context>
    <name>cadastroLayoutBase</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>¿Está seguro de que desea eliminar este layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>¿Está seguro de que desea embarcar el layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>¿Está seguro de que desea desembarcar el layout del vehículo</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Horário de Verão</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBIDO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINHIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VÁLIDO</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVÁLIDO</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>VIOLADO</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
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
        <translation>... y %1 errores más.</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source> _E_ </source>
        <extracomment>Joins two items of an alert line: the language&apos;s &quot;and&quot;, with its blanks.</extracomment>
        <translation> _Y_ </translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Respuesta de comando no definida</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Error de asignación de memoria. Intentando cargar %1 bytes.</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Comando expirado</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Obteniendo datos: Clientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Obteniendo datos: Actuadores</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Obteniendo datos: Vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Obteniendo datos: últimas posiciones de los vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Obteniendo datos: Ocurrencias pendientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Obteniendo datos: Registro de informes</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>La versión actual del software ya no es aceptada. Por favor, actualice a la versión </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Não foi possível fazer a conexão. Tente novamente.</source>
        <translation>No se pudo establecer la conexión. Intente nuevamente.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Comando de login</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Comando de bloqueo</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Comando de desbloqueo</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Comando de clientes</translation>
    </message>
    <message>
        <source>Comando de veículos</source>
        <translation>Comando de vehículos</translation>
    </message>
    <message>
        <source>Comando last veículos</source>
        <translation>Comando de últimos vehículos</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Comando de solicitar posición</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Comando de actuadores</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Comando de actuador</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Comando de pausar GPRS</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Comando de texto para el teclado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Comando de intervalo de envío de posiciones</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Comando de enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Comando mascaramento de saídas</source>
        <translation>Comando de enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Comando de informe de posiciones</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Comando de rastreo</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Comando de insertar alerta</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Comando de eliminar alerta</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Comando de actualizar alerta</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos</source>
        <translation>Comando de asociar alerta a vehículos</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Comando de alertas</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Comando de asociación de alertas</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Comando de inserción de ruta</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Comando de actualizar ruta</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Comando de eliminar ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Comando de solicitud de rutas</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Comando de solicitud de puntos de la ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos na rota</source>
        <translation>Comando de solicitud de vehículos en la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Comando de insertar ruta de vehículo</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Comando de duplicar ruta</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Comando de obtener puntos para ruta</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Comando de insertar área</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Comando de actualizar área</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Comando de eliminar área</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Comando de solicitud de puntos del área</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Comando de actualizar ocurrencia</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Comando de insertar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Comando de actualizar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Comando de eliminar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Comando de solicitud de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Comando de solicitud de ocurrencias pendientes</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Comando de insertar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de gravar grupo de pontos</source>
        <translation>Comando de grabar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Comando de eliminar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Comando de solicitud de grupos</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Comando de solicitud de puntos del grupo</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Comando de embarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Comando de desembarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de início de operação</source>
        <translation>Comando de inicio de operación</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Comando de fin de operación</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado RB64</source>
        <translation>Comando de insertar layout de teclado RB64</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado RB64</source>
        <translation>Comando de eliminar layout de teclado RB64</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Comando de solicitud de layout de teclado</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Comando de solicitud de detalles del layout del teclado</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado RB64</source>
        <translation>Comando de embarcar layout de teclado RB64</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Comando de insertar nota</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Comando de solicitud de notas</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Comando de insertar login</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Comando de cambiar contraseña</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Comando de eliminar login</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Comando de solicitud de logins</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Comando de solicitud de detalles del login</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Comando de solicitud de layout actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Comando de solicitud de últimos comandos</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Comando de modificar login</translation>
    </message>
    <message>
        <source>Comando de associar login a veículos</source>
        <translation>Comando de asociar login a vehículos</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Comando de asociación de login a vehículo</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Comando de solicitud de comandos cancelados</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Comando de cancelar comando</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Comando de solicitud de comandos pendientes</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Comando de tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Comando de desactivar tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Comando de velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Comando de desactivar velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Comando de activar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Comando de desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Comando de solicitud de informe de mensajes</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens RB64</source>
        <translation>Comando de solicitud de mensajes RB64</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Comando de solicitud de informe de operación</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Comando de solicitud de informe de logins en línea</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Comando de solicitud de grupo actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Comando de solicitud de informes (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Comando de solicitud de informe (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Comando de solicitud de reporte</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Comando de insertar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Comando de eliminar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Comando de solicitud de acciones embarcadas</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Comando de solicitud de detalles de acción embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Comando de solicitud de acción embarcada actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Comando de desembarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Comando de embarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de contra-senha RB64</source>
        <translation>Comando de contraseña de respuesta RB64</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Comando de limpiar GPS</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Comando de invertir salida</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Comando de transmitir con el encendido desactivado</translation>
    </message>
    <message>
        <source>Comando de inserir Layout QLTR</source>
        <translation>Comando de insertar Layout QLTR</translation>
    </message>
    <message>
        <source>Comando de excluir Layout QLTR</source>
        <translation>Comando de eliminar Layout QLTR</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout QLTR</source>
        <translation>Comando de solicitud de layout QLTR</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout QLTR</source>
        <translation>Comando de solicitud de detalle de layout QLTR</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout QLTR</source>
        <translation>Comando de embarcar Layout QLTR</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro QLTR</source>
        <translation>Comando de enviar Formulario Macro QLTR</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout QLTR atual</source>
        <translation>Comando de solicitud de layout QLTR actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout QLTR</source>
        <translation>Comando de desembarcar Layout QLTR</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Comando de solicitud de imagen del mapa</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Comando de solicitud de dirección</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Comando de inhibición de sensor</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para transmissão satelital</source>
        <translation>Comando de configurar tiempo de análisis para transmisión satelital</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Comando para configurar el intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Comando de insertar información</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Comando de insertar layout AVL</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Comando de eliminar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>Comando de solicitud de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>Comando de solicitud de detalle de layout AVL</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Comando de embarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Comando de desembarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Comando de solicitud de layout AVL actual</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Comando de enviar formulario de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Comando de solicitud de informes</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Comando de solicitud de informe</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Solicitud de tiempo de expiración de comandos</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Definición del tiempo de expiración de comandos</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Inserción de grupo de comandos</translation>
    </message>
    <message>
        <source>Alteração de grupo de comandos</source>
        <translation>Modificación de grupo de comandos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Eliminación de grupo de comandos</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Solicitud de grupos de comandos</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Aplicar grupo de comandos</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Lista de dispositivos inhibidos</translation>
    </message>
    <message>
        <source>Inserção de macro RB72</source>
        <translation>Inserción de macro RB72</translation>
    </message>
    <message>
        <source>Exclusão de macro RB72</source>
        <translation>Eliminación de macro RB72</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro RB72</source>
        <translation>Solicitud de lista de macros RB72</translation>
    </message>
    <message>
        <source>Detalhes de macro RB72</source>
        <translation>Detalles de macro RB72</translation>
    </message>
    <message>
        <source>Inserção de layout de macro RB72</source>
        <translation>Inserción de layout de macros RB72</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro RB72</source>
        <translation>Eliminación de layout de macros RB72</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro RB72</source>
        <translation>Solicitud de lista de layouts de macros RB72</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro RB72</source>
        <translation>Detalles de layout de macros RB72</translation>
    </message>
    <message>
        <source>Embarcar layout de macro RB72</source>
        <translation>Embarcar layout de macros RB72</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro RB72</source>
        <translation>Desembarcar layout de macros RB72</translation>
    </message>
    <message>
        <source>Layout de macro RB72 atual</source>
        <translation>Layout de macros RB72 actual</translation>
    </message>
    <message>
        <source>Enviar formulário de macro RB72</source>
        <translation>Enviar formulario de macro RB72</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Inserir alerta ZPT</source>
        <translation>Insertar alerta ZPT</translation>
    </message>
    <message>
        <source>Excluir alerta ZPT</source>
        <translation>Eliminar alerta ZPT</translation>
    </message>
    <message>
        <source>Atualizar alerta ZPT</source>
        <translation>Actualizar alerta ZPT</translation>
    </message>
    <message>
        <source>Associar alerta ZPT</source>
        <translation>Asociar alerta ZPT</translation>
    </message>
    <message>
        <source>Lista de alertas ZPT</source>
        <translation>Lista de alertas ZPT</translation>
    </message>
    <message>
        <source>Lista de associação de alertas ZPT</source>
        <translation>Lista de asociación de alertas ZPT</translation>
    </message>
    <message>
        <source>Mensagens RB72</source>
        <translation>Mensajes RB72</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Comando de intervalo de envío de posiciones con el encendido desactivado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Comando de intervalo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Comando de ajuste del horómetro</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Comando de ajuste del odómetro</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada ZPT</source>
        <translation>Inserción de acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada ZPT</source>
        <translation>Eliminar acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Ação embarcada KRX600</source>
        <translation>Acción embarcada KRX600</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada ZPT</source>
        <translation>Detalle de la acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Ação embarcada ZPT atual</source>
        <translation>Acción embarcada ZPT actual</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas ZPT</source>
        <translation>Desembarcar layout de acciones embarcadas ZPT</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas ZPT</source>
        <translation>Embarcar layout de acciones embarcadas ZPT</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas ZPT</source>
        <translation>Inserción de layout de acciones embarcadas ZPT</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas ZPT</source>
        <translation>Eliminar layout de acciones embarcadas ZPT</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas ZPT</source>
        <translation>Layout de acciones embarcadas ZPT</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas ZPT atual</source>
        <translation>Layout de acciones embarcadas ZPT actual</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas ZPT</source>
        <translation>Detalles del layout de acciones embarcadas ZPT</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas ZPT</source>
        <translation>Comando de solicitud de las áreas ZPT</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas ZPT</source>
        <translation>Comando de inserción o actualización de áreas ZPT</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área ZPT</source>
        <translation>Comando de eliminación de un área ZPT</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas ZPT</source>
        <translation>Comando de solicitud de un grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas ZPT</source>
        <translation>Comando de inserción de un grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas ZPT de um grupo</source>
        <translation>Comando de solicitud de las áreas ZPT de un grupo</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas ZPT</source>
        <translation>Comando de embarque de un grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas ZPT</source>
        <translation>Comando de desembarque de un grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Comando de eliminación de un registro de conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Comando de solicitud de la lista de conductores registrados</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Comando de solicitud del grupo de conductores registrados en el sistema</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima ZPT</source>
        <translation>Comando de velocidad máxima ZPT</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima ZPT</source>
        <translation>Comando de configurar tiempo de análisis para velocidad máxima ZPT</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima ZPT</source>
        <translation>Comando de velocidad mínima ZPT</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima ZPT</source>
        <translation>Comando de configurar tiempo de análisis para velocidad mínima ZPT</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio ZPT</source>
        <translation>Comando de disparo de audio ZPT</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Comando de modo seguro de entradas</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saídas</source>
        <translation>Comando de modo seguro de salidas</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Comando para visualizar la contraseña del conductor</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Comando para obtener el layout del grupo de puntos actual</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Rb72</source>
        <translation>Comando de carga de secuencia de macros Rb72</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Comando de carga de secuencia de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Comando para obtener la lista de conductores embarcados para un vehículo.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Comando para restablecer la alarma limpiando el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Comando para restablecer la alarma manteniendo el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Comando para configurar la contraseña de coacción.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas ZPT.</source>
        <translation>Comando para obtener la lista de configuración de los grupos de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas ZPT.</source>
        <translation>Comando para insertar la configuración del grupo de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas ZPT.</source>
        <translation>Comando para obtener los layouts de los grupos de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas ZPT.</source>
        <translation>Comando para obtener los detalles de un grupo de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas ZPT.</source>
        <translation>Comando para eliminar un grupo de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas ZPT.</source>
        <translation>Comando para insertar un layout de un grupo de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas ZPT.</source>
        <translation>Comando para embarcar un layout de un grupo de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas ZPT.</source>
        <translation>Comando para desembarcar un layout de un grupo de áreas ZPT.</translation>
    </message>
    <message>
        <source>Comando de veículos gerenciadora</source>
        <translation>Comando de vehículos de la empresa gerenciadora</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Comando de envío de log de desconexión</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Comando para configurar permiso especial</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Comando para insertar el punto de referencia de una ocurrencia</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Rb72</source>
        <translation>Comando para obtener la lista de secuencias de macros Rb72</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Rb72</source>
        <translation>Comando para obtener detalles de secuencia de macros Rb72</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Rb72</source>
        <translation>Comando para eliminar una secuencia de macros Rb72</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Rb72</source>
        <translation>Comando para embarcar una secuencia de macros Rb72</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Rb72</source>
        <translation>Comando para desembarcar una secuencia de macros Rb72</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Comando para cambio de ruta en operación</translation>
    </message>
    <message>
        <source>Comando de início de operação sequenciamento macro</source>
        <translation>Comando de inicio de operación de secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Comando de inserir alerta YRQ</source>
        <translation>Comando de insertar alerta YRQ</translation>
    </message>
    <message>
        <source>Comando de excluir alerta YRQ</source>
        <translation>Comando de eliminar alerta YRQ</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta YRQ</source>
        <translation>Comando de actualizar alerta YRQ</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos YRQ</source>
        <translation>Comando de asociar alerta a vehículos YRQ</translation>
    </message>
    <message>
        <source>Comando de alertas YRQ/LMU-800</source>
        <translation>Comando de alertas YRQ/LMU-800</translation>
    </message>
    <message>
        <source>Comando de associação de alertas YRQ/LMU-800</source>
        <translation>Comando de asociación de alertas YRQ/LMU-800</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation>Comando de insertar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation>Comando de eliminar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation>Comando de actualizar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos Motos</source>
        <translation>Comando de asociar alerta a vehículos Motos</translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation>Comando de alertas Motos</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation>Comando de asociación de alertas Motos</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Comando para insertar o actualizar un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Comando de solicitud de datos de un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Comando de solicitud de la lista de conductores</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Comando para obtener las últimas contraseñas del conductor predeterminado del vehículo.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Plonvatra</source>
        <translation>Comando de insertar alertas Plonvatra</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Plonvatra</source>
        <translation>Comando de eliminar alertas Plonvatra</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Plonvatra</source>
        <translation>Comando de actualizar alertas Plonvatra</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Plonvatra</source>
        <translation>Comando de asociación de alertas Plonvatra</translation>
    </message>
    <message>
        <source>Comando de alertas Plonvatra</source>
        <translation>Comando de alertas Plonvatra</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Quenzil Light</source>
        <translation>Comando de insertar alertas Quenzil Light</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Quenzil Light</source>
        <translation>Comando de eliminar alertas Quenzil Light</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Quenzil Light</source>
        <translation>Comando de actualizar alertas Quenzil Light</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Quenzil Light</source>
        <translation>Comando de asociación de alertas Quenzil Light</translation>
    </message>
    <message>
        <source>Comando de alertas Quenzil Light</source>
        <translation>Comando de alertas Quenzil Light</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Comando de definir prueba de pánico para vehículo ejecutado con éxito</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Movira Dadevorizeri</source>
        <translation>Comando de insertar alertas Movira Dadevorizeri</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Movira Dadevorizeri</source>
        <translation>Comando de eliminar alertas Movira Dadevorizeri</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Movira Dadevorizeri</source>
        <translation>Comando de actualizar alertas Movira Dadevorizeri</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Movira Dadevorizeri</source>
        <translation>Comando de asociación de alertas Movira Dadevorizeri</translation>
    </message>
    <message>
        <source>Layout PRV8 Embarcado com Sucesso</source>
        <translation>Layout PRV8 Embarcado con Éxito</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Comando de frame de clientes</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Perfil guardado con éxito.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Actualización realizada con éxito</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Perfil eliminado con éxito</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Embarque de Layout de Hoja de Ruta Hablada enviado</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Desembarque de Layout de Hoja de Ruta Hablada enviado</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notificación completada con éxito</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Comando de solicitud de áreas</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Error al cargar las áreas circulares</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Eliminar área circular</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Autenticar áreas en línea</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Comando de insertar área con descripción</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Comando de insertar área circular</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Comando para obtener la configuración del login del usuario</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Obtener justificación</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Actualizar justificación</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Eliminar justificación</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Inserción manual de macro</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Eliminación manual de macro</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Obtener Frase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Actualizar Frase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Eliminar Frase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Comando para obtener el valor del área mínima</translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation>Imagen del conductor</translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation>Error al obtener la imagen del conductor.</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error al hacer la asociación.</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Insertar login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error al insertar el login.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Asociar vehículos con el grupo</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Asociar grupos de vehículos con el login</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Acción embarcada actual</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Grupo actual</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>Ningún grupo de puntos embarcado.</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation>Error de asignación de memoria. Intentando cargar %1 bytes para descompresión.</translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Guardar el informe en el archivo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>¡No fue posible guardar el archivo!</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>¡No fue posible guardar el archivo! ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>Ocurrió un error al grabar el archivo:</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Archivo guardado en </translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Imagen del mapa</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error al obtener la imagen del mapa.</translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation>última imagen</translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation>Error al obtener la última imagen.</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Layout actual</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>Ningún layout AVL embarcado.</translation>
    </message>
    <message>
        <source>O servidor enviou uma resposta sem tamanho legível (código %1).</source>
        <translation>El servidor envió una respuesta sin tamaño legible (código %1).</translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation>Comando de bloqueo gradual</translation>
    </message>
    <message>
        <source>Comando de fuso horário RB72</source>
        <translation>Comando de huso horario RB72</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração dos grupos de pontos.</source>
        <translation>Comando para insertar la configuración de los grupos de puntos.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de grupos de pontos.</source>
        <translation>Comando para insertar un layout de grupos de puntos.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de grupos de pontos.</source>
        <translation>Comando para embarcar un layout de grupos de puntos.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de grupos de pontos.</source>
        <translation>Comando para desembarcar un layout de grupos de puntos.</translation>
    </message>
    <message>
        <source>Comando para excluir um layout de grupos de pontos.</source>
        <translation>Comando para eliminar un layout de grupos de puntos.</translation>
    </message>
    <message>
        <source>Comando de registro de logout</source>
        <translation>Comando de registro de cierre de sesión</translation>
    </message>
    <message>
        <source>Comando para configurar a cor do ícone dos veículos</source>
        <translation>Comando para configurar el color del ícono de los vehículos</translation>
    </message>
    <message>
        <source>Layout PRV8 Desembarcado com Sucesso</source>
        <translation>Layout PRV8 Desembarcado con Éxito</translation>
    </message>
    <message>
        <source>Comando de fuso horário PRV8</source>
        <translation>Comando de huso horario PRV8</translation>
    </message>
    <message>
        <source>Comando para configurar o tipo de tempo de direção da macro RB72</source>
        <translation>Comando para configurar el tipo de tiempo de conducción de la macro RB72</translation>
    </message>
    <message>
        <source>Inserção de grupo de veículos</source>
        <translation>Inserción de grupo de vehículos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de veículos</source>
        <translation>Eliminación de grupo de vehículos</translation>
    </message>
    <message>
        <source>Alteração de grupo de veículos</source>
        <translation>Modificación de grupo de vehículos</translation>
    </message>
    <message>
        <source>Excluir regra de tempo de direção</source>
        <translation>Eliminar regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Comando para salvar as configurações do login do usuário</source>
        <translation>Comando para guardar la configuración del login del usuario</translation>
    </message>
    <message>
        <source>Obter macros para ajuste manual</source>
        <translation>Obtener macros para ajuste manual</translation>
    </message>
    <message>
        <source>Atualizar ausência</source>
        <translation>Actualizar ausencia</translation>
    </message>
    <message>
        <source>Atualizar grupo de motoristas</source>
        <translation>Actualizar grupo de conductores</translation>
    </message>
    <message>
        <source>Apagar grupo de motoristas</source>
        <translation>Eliminar grupo de conductores</translation>
    </message>
    <message>
        <source>Obter motoristas do grupo</source>
        <translation>Obtener conductores del grupo</translation>
    </message>
    <message>
        <source>Enviar rastreabilidade</source>
        <translation>Enviar trazabilidad</translation>
    </message>
    <message>
        <source>Registrar download de relatório de tempo de direção</source>
        <translation>Registrar descarga de informe de tiempo de conducción</translation>
    </message>
    <message>
        <source>Atualizar setas da área</source>
        <translation>Actualizar flechas del área</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>El driver sqlite no está disponible.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error al intentar abrir la base de datos en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Error al limpiar la tabla %1.
Detalles: </translation>
    </message>
    <message>
        <source>tabela desconhecida</source>
        <translation>tabla desconocida</translation>
    </message>
    <message>
        <source>Erro ao criar tabela relatorio</source>
        <translation>Error al crear la tabla relatorio</translation>
    </message>
    <message>
        <source>Erro ao criar tabela grupo_comando</source>
        <translation>Error al crear la tabla grupo_comando</translation>
    </message>
    <message>
        <source>Erro ao criar tabela acao_embarcada</source>
        <translation>Error al crear la tabla acao_embarcada</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_acao_embarcada_krx600</source>
        <translation>Error al crear la tabla layout_acao_embarcada_krx600</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_acao_krx600</source>
        <translation>Error al crear la tabla layout_acao_krx600</translation>
    </message>
    <message>
        <source>Erro ao criar tabela acao_embarcada_krx600</source>
        <translation>Error al crear la tabla acao_embarcada_krx600</translation>
    </message>
    <message>
        <source>Erro ao criar tabela feriado_grupo</source>
        <translation>Error al crear la tabla feriado_grupo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela feriado</source>
        <translation>Error al crear la tabla feriado</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Error al limpiar la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[eliminado]</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error al modificar datos en la tabla acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_krx600.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_acao_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_krx600.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla layout_acao_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla layout_acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela feriado.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al limpiar la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_krx600.
Detalhes: </source>
        <translation>No se pudo eliminar de acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_krx600.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_acao_embarcada_krx600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela rota</source>
        <translation>Error al crear la tabla rota</translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontos_rota</source>
        <translation>Error al crear la tabla pontos_rota</translation>
    </message>
    <message>
        <source>Erro ao criar tabela area</source>
        <translation>Error al crear la tabla area</translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontos_area</source>
        <translation>Error al crear la tabla pontos_area</translation>
    </message>
    <message>
        <source>Erro ao criar tabela ponto_referencia</source>
        <translation>Error al crear la tabla ponto_referencia</translation>
    </message>
    <message>
        <source>Erro ao criar tabela area_zpt</source>
        <translation>Error al crear la tabla area_zpt</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_grupo_ponto</source>
        <translation>Error al crear la tabla layout_grupo_ponto</translation>
    </message>
    <message>
        <source>Erro ao criar tabela audioZpt</source>
        <translation>Error al crear la tabla audioZpt</translation>
    </message>
    <message>
        <source>Erro ao criar tabela pontosReferenciaEmbarcadosZpt</source>
        <translation>Error al crear la tabla pontosReferenciaEmbarcadosZpt</translation>
    </message>
    <message>
        <source>Erro ao criar tabela area_circular</source>
        <translation>Error al crear la tabla area_circular</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Error al limpiar la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Error al limpiar la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al limpiar la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_zpt.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area_zpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>as listas de ids (%1) e de nomes (%2) têm tamanhos diferentes</source>
        <translation>las listas de ids (%1) y de nombres (%2) tienen tamaños distintos</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioZpt.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla audioZpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontosReferenciaEmbarcadosZpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla circular.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_zpt.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de area_zpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_zpt.
Detalhes: </source>
        <translation>Error al limpiar la tabla area_zpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al limpiar la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioZpt.
Detalhes: </source>
        <translation>Error al limpiar la tabla audioZpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontosReferenciaEmbarcadosZpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Error al limpiar la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_zpt.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_zpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioZpt.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla audioZpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosZpt.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontosReferenciaEmbarcadosZpt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela evento</source>
        <translation>Error al crear la tabla evento</translation>
    </message>
    <message>
        <source>Erro ao criar tabela evento_veiculo</source>
        <translation>Error al crear la tabla evento_veiculo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela ocorrencia</source>
        <translation>Error al crear la tabla ocorrencia</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>No se pudo eliminar el evento.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>No se pudo eliminar de evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>No se pudo actualizar la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>No se pudo eliminar la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>No se pudieron eliminar las ocurrencias del vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error al limpiar la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla eventos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta Eventos_veículos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia en getOcorrencias.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para el resumen.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasNaoVisualizadas.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasResumoFiltro.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si fue visualizada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela login</source>
        <translation>Error al crear la tabla login</translation>
    </message>
    <message>
        <source>Erro ao criar tabela login_veiculo</source>
        <translation>Error al crear la tabla login_veiculo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo_gerenciadora</source>
        <translation>Error al crear la tabla veiculo_gerenciadora</translation>
    </message>
    <message>
        <source>Erro ao criar tabela motorista</source>
        <translation>Error al crear la tabla motorista</translation>
    </message>
    <message>
        <source>Erro ao criar tabela filial</source>
        <translation>Error al crear la tabla filial</translation>
    </message>
    <message>
        <source>Erro ao criar tabela grupoMotorista</source>
        <translation>Error al crear la tabla grupoMotorista</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>No se pudo actualizar el login en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>No se pudo eliminar el login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Error al limpiar la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>No se pudo eliminar de login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Error al limpiar la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al limpiar la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla logins.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar el conductor de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar los conductores de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Error al limpiar la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al limpiar la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_rb72.
Detalhes: </source>
        <translation>Error al obtener mttdtmttoid de la tabla macro_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si hay pánico.
Detalles: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_rb72.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_macro_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela macro_teclado_rb72</source>
        <translation>Error al crear la tabla macro_teclado_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela detalhe_macro_teclado_rb72</source>
        <translation>Error al crear la tabla detalhe_macro_teclado_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_teclado_rb72</source>
        <translation>Error al crear la tabla layout_teclado_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela layout_macro_rb72</source>
        <translation>Error al crear la tabla layout_macro_rb72</translation>
    </message>
    <message>
        <source>Erro ao criar tabela macro_teclado_rb72_atual</source>
        <translation>Error al crear la tabla macro_teclado_rb72_atual</translation>
    </message>
    <message>
        <source>Erro ao criar tabela tipo_macro_tempo_direcao</source>
        <translation>Error al crear la tabla tipo_macro_tempo_direcao</translation>
    </message>
    <message>
        <source>Erro ao criar tabela mensagem_teclado</source>
        <translation>Error al crear la tabla mensagem_teclado</translation>
    </message>
    <message>
        <source>Erro ao criar tabela sequenciamento_macros</source>
        <translation>Error al crear la tabla sequenciamento_macros</translation>
    </message>
    <message>
        <source>Erro ao criar tabela criarTabelaMacroPRV8</source>
        <translation>Error al crear la tabla criarTabelaMacroPRV8</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_rb72.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla detalhe_macro_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_rb72.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_rb72.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_macro_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation>Error al insertar/eliminar datos en la tabla macro_teclado_rb72_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_rb72_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation>No se pudo eliminar de detalhe_macro_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_rb72.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_macro_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>No se pudo eliminar la macro relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>No se pudo eliminar la macro principal relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_rb72.
Detalhes: </source>
        <translation>No se pudo eliminar de macro_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_rb72.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_rb72.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_rb72.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla detalhe_macro_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_rb72.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_teclado_rb72.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_rb72_atual.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_rb72_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al limpiar la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al limpiar la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_PRV8.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macros_PRV8.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macros_detalhe_PRV8.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela macros_PRV8.
Detalhes: </source>
        <translation>Error al limpiar la tabla macros_PRV8.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation>Error al limpiar la tabla macros_detalhe_PRV8.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_detalhe_PRV8.
Detalhes: </source>
        <translation>No se pudo eliminar de macros_detalhe_PRV8.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_PRV8.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macros_PRV8.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_detalhe_PRV8.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macros_detalhe_PRV8.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela timezone</source>
        <translation>Error al crear la tabla timezone</translation>
    </message>
    <message>
        <source>Erro ao criar tabela IDIOMA</source>
        <translation>Error al crear la tabla IDIOMA</translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error al poblar la tabla timezone</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela IDIOMA.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla IDIOMA.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela cliente</source>
        <translation>Error al crear la tabla cliente</translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo</source>
        <translation>Error al crear la tabla veiculo</translation>
    </message>
    <message>
        <source>Erro ao criar tabela veiculo_posicao</source>
        <translation>Error al crear la tabla veiculo_posicao</translation>
    </message>
    <message>
        <source>Erro ao criar tabela atuador</source>
        <translation>Error al crear la tabla atuador</translation>
    </message>
    <message>
        <source>Erro ao criar tabela relatorio_posicoes</source>
        <translation>Error al crear la tabla relatorio_posicoes</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla atuador.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>No se pudo eliminar el cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>No se pudo eliminar el vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio_posicoes
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error al limpiar la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Munici­pio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Punto Ref. Emb.</translation>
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
        <translation>Error al obtener datos de la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>código de veículo inválido: &quot;%1&quot;</source>
        <translation>código de vehículo inválido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla atuador.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao gravar a carga no cache; ela foi desfeita.
Detalhes: </source>
        <translation>Error al grabar la carga en el caché; fue deshecha.
Detalles: </translation>
    </message>
</context>
<context>
    <name>direitos</name>
    <message>
        <source>Item condição</source>
        <translation>Ítem condición</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta ZPT/Carga/YRQ</source>
        <translation>Liberación de análisis de dispositivos de alerta ZPT/Carga/YRQ</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Ítem acción</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada ZPT</source>
        <translation>Liberación de análisis de dispositivos de acción embarcada ZPT</translation>
    </message>
</context>
<context>
    <name>dlgAreaZpt</name>
    <message>
        <source>Salvar área ZPT</source>
        <translation>Guardar área ZPT</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitud sup. izq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitud sup. izq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitud inf. der.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitud inf. der.:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitud central:</translation>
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
        <translation>Longitud central:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Altura (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Ancho (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Escriba abajo el texto a buscar:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Layout de puntos:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaDetalheKRX600</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Ítems de análisis</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Tiempo de activación:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Relogin</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Coacción</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Maniobra</translation>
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
        <translation>Operación:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Entrar en operación</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Salir de operación</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Estar en operación</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Identificación del conductor:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Horario inicial:</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>Horario final:</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation>Desenganche:</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>En modo seguro</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Cambio de modo</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Sensor puerta del conductor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Sirena:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Sensor de puertas:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Sensor puerta del acompañante:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Zumbador:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Sensor de caja:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Sensor de caja trasera:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Intermitentes:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Traba de quinta rueda:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Sensor de caja lateral:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Traba de caja:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Traba de caja lateral:</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Traba de caja trasera:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Bloqueo:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Grupo de puntos:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Cerca de ruta:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Ruta inversa</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Ruta de fuga</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Área/Punto/Cerca</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Falla de presión de aceite</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Encendido sin giro</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Exceso de revoluciones</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Embrague</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Exceso de ralentí</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Falla temperatura líq. refrig.</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Punto muerto en bajada</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Exceso de velocidad</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Tensión del alternador</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Limpiaparabrisas:</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>Inversión de estado</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Freno motor:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Caja de cambios:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Motor funcionando:</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Poner a cero contadores de acciones</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Ejecutar acciones al final</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Máxima urbana (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Máxima urbana con lluvia (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Máxima en ruta (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Máxima en ruta con lluvia (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Cambiar tiempo de posicionamiento</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Encendido, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Apagado, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Encendido, satelital (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Apagado, satelital (s):</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Delta de telemetría:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Iniciar y cerrar</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urbano/Ruta:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urbano</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Cambiar configuraciones</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Sensor de caja:</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Reproducir audio:</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicación con el conductor</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Control de imagen:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Solicitar imagen y grabar</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Solicitar imagen, grabar y enviar por GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Cámara 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Cámara 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Cámara 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Intervalo entre imágenes (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Cantidad de imágenes:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Control de cámaras</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaKRX600</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadAreaZpt</name>
    <message>
        <source>Cadastro de Áreas ZPT</source>
        <translation>Registro de áreas ZPT</translation>
    </message>
    <message>
        <source>Lista de áreas ZPT:</source>
        <translation>Lista de áreas ZPT:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Quitar del mapa</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Frases personalizadas</translation>
    </message>
    <message>
        <source>Lista de títulos das frases personalizadas</source>
        <translation>Lista de títulos de las frases personalizadas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activas</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivas</translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation>   Agregar  </translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation>      Editar      </translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation>      Eliminar     </translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation>      Cerrar     </translation>
    </message>
</context>
<context>
    <name>dlgCadFrasePopUp</name>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Dados da Frase</source>
        <translation>Datos de la frase</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>* limitado em 20 caracteres.</source>
        <translation>* limitado a 20 caracteres.</translation>
    </message>
    <message>
        <source>0 caracteres</source>
        <translation>0 caracteres</translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation>* limitada a 100 caracteres.</translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation>Desactivar frase</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasZPT</name>
    <message>
        <source>Cadastro de Grupo de áreas ZPT embarcadas</source>
        <translation>Registro de grupos de áreas ZPT embarcadas</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas ZPT embarcadas:</source>
        <translation>Lista de grupos de áreas ZPT embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Áreas ZPT fora do grupo:</source>
        <translation>Áreas ZPT fuera del grupo:</translation>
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
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Áreas ZPT dentro do grupo:</source>
        <translation>Áreas ZPT dentro del grupo:</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation>Grupos de vehículos:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Vehículos disponibles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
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
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Vehículos vinculados</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaKRX600</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Layouts de acciones:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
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
        <translation>Acciones embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroRb72</name>
    <message>
        <source>Lista de layouts de macros RB72:</source>
        <translation>Lista de layouts de macros RB72:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Raíces</translation>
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
        <translation>Contenido de la macro:</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Próx. macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Enviar pantalla</translation>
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
        <translation>Ir</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Limpiar macro</translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Lista de logins:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filtro de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Vehículos no permitidos:</translation>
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
        <translation>Filtro de vehículos permitidos</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Vehículos permitidos:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filtro de grupos de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filtro de grupos de vehículos permitidos</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
</context>
<context>
    <name>dlgCadLoginDetalhe</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Datos del login</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation>Registro de login</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Registro de alerta</translation>
    </message>
    <message>
        <source>Cadastro de layout RB64</source>
        <translation>Registro de diseño RB64</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Registro de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Registro de acción embarcada</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Ventana de alerta</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Registro de rutas</translation>
    </message>
    <message>
        <source>Cadastro de layout QLTR</source>
        <translation>Registro de diseño QLTR</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>Registro de diseño AVL</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Registro de grupo de comandos</translation>
    </message>
    <message>
        <source>Cadastro de macros RB72</source>
        <translation>Registro de macros RB72</translation>
    </message>
    <message>
        <source>Cadastro de layout RB72</source>
        <translation>Registro de diseño RB72</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Registro de embarque de conductor</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada ZPT</source>
        <translation>Registro de acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada ZPT</source>
        <translation>Registro de diseño de acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Cadastro de área ZPT</source>
        <translation>Registro de área ZPT</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas ZPT</source>
        <translation>Registro de grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Registro de diseño de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas ZPT</source>
        <translation>Configuración de grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas ZPT</source>
        <translation>Registro de diseño de grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro RB72</source>
        <translation>Registro de secuencia de macros RB72</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Registro de secuencia de puntos</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Agregar secuenciación de macros</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Eliminar secuenciación de macros</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Asignación de vehículos</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Registro de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Registro de áreas en línea</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Activar/Desactivar bloqueo</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Iniciar/Finalizar operación</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Insertar nota</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Activar/Desactivar actuador</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Texto libre para teclado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Cambiar tiempo detenido</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Tiempo de análisis para transmisión satelital</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Activar/Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibir/Desinhibir sensores</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Ajustar horómetro</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Cambiar velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Ajustar odómetro</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Cambiar velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation>Disparo de audio ZPT</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Establecer contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reiniciar alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reiniciar alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadMacroRb72</name>
    <message>
        <source>Lista de macros RB72:</source>
        <translation>Lista de macros RB72:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Registro de conductores</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Lista de conductores:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>duplicar</source>
        <translation>duplicar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filtro: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activas</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivas</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroRb72</name>
    <message>
        <source>Sequência de macro RB72/Tovlin</source>
        <translation>Secuencia de macros RB72/Tovlin</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Lista de secuencias de macros:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Enviar secuencia</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Lista de vehículos con la secuencia:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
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
        <translation>Ingrese su nombre y la patente del vehículo.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfig</name>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Elija el estilo de las ventanas:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Configuración de la grilla</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>Color sin señal:</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Color de ocurrencia:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>Tiempo de análisis sin señal (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Configuración de sonido</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Pánico:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Ajustar el tamaño de las columnas automáticamente</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Ajustar el tamaño de las filas automáticamente</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restaurar la configuración inicial al salir</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Activar Keep Alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Enviar registro de conexión</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta ZPT/Carga/YRQ</source>
        <translation>Liberación de análisis de dispositivos de alerta ZPT/Carga/YRQ</translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation>Ítem condición</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Ítem acción</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada ZPT</source>
        <translation>Liberación de análisis de dispositivos de acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>Visualizar como</translation>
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
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Horario de las ocurrencias leídas del servidor</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Más antiguas</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Limite de ocorrências lidas servidor (Limite 30)</source>
        <translation>Límite de ocurrencias leídas del servidor (límite 30)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Servidor de mapas</translation>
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
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Expirar comandos</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satelital:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Generar pop-up al recibir alerta</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Puerto para conexión automática</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Puerto para conexión estándar:</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Tiempo de actualización de Google:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>Control de acceso por IP</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation>IP permitidas</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Seleccione los logins permitidos</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Actualizar logins permitidos</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Actualiza la vinculación de los logins al perfil.</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Región e idioma</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Huso horario</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Usar el predeterminado: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>Huso horario del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Elegir otro:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Usar el predeterminado:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>Idioma del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasZpt</name>
    <message>
        <source>Configuração de Áreas ZPT</source>
        <translation>Configuración de Áreas ZPT</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Configuración de Grupo de Punto</translation>
    </message>
    <message>
        <source>Grupo01</source>
        <translation>Grupo01</translation>
    </message>
    <message>
        <source>Grupo02</source>
        <translation>Grupo02</translation>
    </message>
    <message>
        <source>Grupo03</source>
        <translation>Grupo03</translation>
    </message>
    <message>
        <source>Grupo04</source>
        <translation>Grupo04</translation>
    </message>
    <message>
        <source>Grupo05</source>
        <translation>Grupo05</translation>
    </message>
    <message>
        <source>Grupo06</source>
        <translation>Grupo06</translation>
    </message>
    <message>
        <source>Grupo07</source>
        <translation>Grupo07</translation>
    </message>
    <message>
        <source>Grupo08</source>
        <translation>Grupo08</translation>
    </message>
    <message>
        <source>Grupo09</source>
        <translation>Grupo09</translation>
    </message>
    <message>
        <source>Grupo10</source>
        <translation>Grupo10</translation>
    </message>
    <message>
        <source>Grupo11</source>
        <translation>Grupo11</translation>
    </message>
    <message>
        <source>Grupo12</source>
        <translation>Grupo12</translation>
    </message>
    <message>
        <source>Grupo13</source>
        <translation>Grupo13</translation>
    </message>
    <message>
        <source>Grupo14</source>
        <translation>Grupo14</translation>
    </message>
    <message>
        <source>Grupo15</source>
        <translation>Grupo15</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configurar ícono del vehículo</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Seleccione el/los vehículo(s):</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Seleccione el ícono:</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Cambiar ícono</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgEnviarFormularioRB72</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Macro de resposta:</source>
        <translation>Macro de respuesta:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgItensAnaliseRotograma</name>
    <message>
        <source>Itens de Análise</source>
        <translation>Ítems de Análisis</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al Entrar</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Límite de Velocidad</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Tramo seco</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Cambiar límite después de</translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation>(segundos dentro del grupo)</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Audio de tramo</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Vista Previa de la Reproducción</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al Salir</translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation>Restaurar configuración predeterminada</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation>Ítems de Análisis Grupo %1</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Prévia da reprodução indisponível para frases personalizadas</source>
        <translation>Vista previa de la reproducción no disponible para frases personalizadas</translation>
    </message>
</context>
<context>
    <name>dlgItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation>Velocidades del área</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al entrar</translation>
    </message>
    <message>
        <source>No seco</source>
        <translation>En seco</translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation>Con lluvia</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al salir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Seta</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation>Descripción del audio</translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation>Ninguna flecha registrada</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Prévia da reprodução indisponível para frases personalizadas</source>
        <translation>Vista previa de la reproducción no disponible para frases personalizadas</translation>
    </message>
    <message>
        <source>Erro velocidade</source>
        <translation>Error de velocidad</translation>
    </message>
    <message>
        <source>Erro tempo de espera</source>
        <translation>Error de tiempo de espera</translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasZpt</name>
    <message>
        <source>Layout de Áreas ZPT</source>
        <translation>Diseño de áreas ZPT</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas ZPT:</source>
        <translation>Lista de layouts de Áreas ZPT:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Grupos 1 a 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Grupo 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Grupo 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Grupo 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Grupo 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Grupo 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Grupos 6 a 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Grupo 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Grupo 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Grupo 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Grupo 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Grupo 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Grupos 11 a 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Grupo 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Grupo 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Grupo 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Grupo 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Grupo 15</translation>
    </message>
    <message>
        <source>Adicionar Área ZPT</source>
        <translation>Agregar Área ZPT</translation>
    </message>
    <message>
        <source>Copiar áreas ZPT do grupo</source>
        <translation>Copiar áreas ZPT del grupo</translation>
    </message>
    <message>
        <source>Excluir Áreas ZPT Selecionadas</source>
        <translation>Eliminar Áreas ZPT Seleccionadas</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgLayoutEmbarcado</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Abrir formulario</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Diseño de puntos</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Lista de layouts:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Grupos 1 a 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Grupo 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Grupo 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Grupo 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Grupo 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Grupo 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Grupos 6 a 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Grupo 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Grupo 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Grupo 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Grupo 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Grupo 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Grupos 11 a 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Grupo 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Grupo 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Grupo 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Grupo 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Grupo 15</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar Punto</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copiar puntos del grupo</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Eliminar Puntos Seleccionados</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgLog</name>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehículo:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada ZPT:</source>
        <translation>Acción embarcada ZPT:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Texto [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulación:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>dlgMacroRb72</name>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Texto [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>O&amp;bligatorio</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ve&amp;rificación [e]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selección [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>Cont&amp;raseña [s]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Oculto [o]</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Usar como macro de cierre de sesión</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulación:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Datos del conductor</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Fecha de contratación:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Documento brasileño</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Tipo de documento:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Licencia de conducir</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Número doc.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Celular:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Documento argentino</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Número doc. </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Conductor genérico</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation>&amp;Cargar imagen</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Llavero:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirmación de contraseña:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Inactivación del conductor</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inactivar conductor</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>dlgPontoReferencia</name>
    <message>
        <source>Salvar ponto de referência</source>
        <translation>Guardar punto de referencia</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation>&amp;Embarcable</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitud sup. izq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitud sup. izq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitud inf. der.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitud inf. der.:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitud central:</translation>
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
        <translation>Longitud central:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Altura (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Ancho (m):</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Quenzilsat</source>
        <translation>* Funcionalidad específica para equipos de la clase Carga/Quenzilsat</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaZpt</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Lista de ações embarcadas ZPT:</source>
        <translation>Lista de acciones embarcadas ZPT:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Informe del layout de grupo de puntos actual</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Nombre del layout:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Informe de imágenes</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Fecha inicio:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Ingrese la fecha inicial deseada</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>Fecha fin:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Ingrese la fecha final deseada</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Haga clic para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Haga clic para seleccionar posiciones con imágenes</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>Con imágenes</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Haga clic para seleccionar posiciones sin imágenes</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Sin imágenes</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Haga clic para seleccionar la cámara 1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Haga clic para seleccionar la cámara 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Haga clic para seleccionar la cámara 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Haga clic para seleccionar la cámara 4</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Haga clic para seleccionar todas las cámaras</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Sensores activados</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Informe de conductores embarcados</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Conductores embarcados</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation>Hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Grupos:</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Agregar grupo</translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation>Editar puntos/áreas</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation>Velocidad en área</translation>
    </message>
    <message>
        <source>Abre uma visualização, somente leitura, do desenho da área. As áreas são alteradas no editor de áreas.</source>
        <translation>Abre una vista, de solo lectura, del dibujo del área. Las áreas se modifican en el editor de áreas.</translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation>Acciones embarcadas:</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al entrar</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Tramo seco</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Cambiar límite después de</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicación con el conductor</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Audio del tramo</translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation>Audio de límite de velocidad</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al salir</translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation>Restaurar configuración</translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation>Editar acciones</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Encendido:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Flota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehículos:</translation>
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
        <translation>Vehículos seleccionados:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Carga de Secuencia de Puntos</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Solo cargar los puntos.</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Layout de Puntos:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Patente del vehículo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/b&gt;</source>
        <translation>&lt;b&gt;* Solo se procesarán los primeros 50 puntos del archivo enviado.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Establecer contraseña de coacción</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Contraseña de coacción:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreRB72</name>
    <message>
        <source>Texto Livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroRb72</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Carga de secuencia de macros</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veículo</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Modelo equipo:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Sin ingresar</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 1:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 2:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Temperatura 3:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Alerta de pánico</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accesorios</translation>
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
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuadores</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Datos  de la posición</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>Prov.:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Calle:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Punto de referencia cercano:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Seguridad de actuación</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Contracontraseña:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>contracontraseña</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Pto. Ref.:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Operación solicitada</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Desactivar modo seguro para:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Operación solicitada</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Actuar en la salida</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Contracontraseña</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Contracontraseña</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reiniciar alarma manteniendo perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reiniciar alarma limpiando perfil de seguridad</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Quitar seg. de todas las entradas</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Quitar seg. de todas las salidas</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Desactiva análisis de acción embarcada</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generar contracontraseña</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Conductor predeterminado</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Mostrar conductor predeterminado</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>&gt;NNNNN-NNNNN-NNNNN</source>
        <translation>&gt;NNNNN-NNNNN-NNNNN</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Apagar alarma</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Manteniendo macro actual.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Reiniciando secuenciamiento.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Liberar seguridad de las entradas</translation>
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
        <translation>Liberación de seguridad solicitada/liberada </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alertas (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Texto libre (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Configuración del módulo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>enderecoExterno</name>
    <message>
        <source>Nenhum programa deste computador abriu o arquivo:
%1</source>
        <translation>Ningún programa de esta computadora abrió el archivo:
%1</translation>
    </message>
    <message>
        <source>Nenhum navegador deste computador abriu o endereço:
%1</source>
        <translation>Ningún navegador de esta computadora abrió la dirección:
%1</translation>
    </message>
</context>
<context>
    <name>frmAreaZpt</name>
    <message>
        <source>Nova area ZPT</source>
        <translation>Nueva area ZPT</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>¡Latitud inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>¡Longitud inválida!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation>Formulario de búsqueda</translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>¡Es necesario escribir un texto!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>¡Es necesario seleccionar un layout de grupo de puntos!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡es necesario seleccionar un ítem de la lista!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Registro de Acción Embarcada</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Lista de Acciones Embarcadas:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Tiempo de activación(s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Acción%1</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation>Hay una acción incompleta en la línea %1.</translation>
    </message>
    <message>
        <source>Há uma condição incompleta na linha %1.</source>
        <translation>Hay una condición incompleta en la línea %1.</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Alerta no seleccionada</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>¡es necesario seleccionar una alerta!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Acción no seleccionada</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>¡es necesario seleccionar una acción!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation>¿Está seguro de que desea eliminar esta Acción Embarcada?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>Debe seleccionar un vehículo para el embarque</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>¡es necesario seleccionar una acción!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation>¿Está seguro de que desea embarcar &quot;%1&quot; en el vehículo %2?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation>¡Debe seleccionar un vehículo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo  %1?</source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo  %1?</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheKRX600</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Analiza si está dentro</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Analiza si entró</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Analiza si salió</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Analiza si entró en cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Analiza si salió de cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Analiza si está en cualquier punto</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>Envío GPRS o satelital</translation>
    </message>
    <message>
        <source>Cadastro de Ações Embarcadas - ZPT </source>
        <translation>Registro de Acciones Embarcadas - ZPT </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>A ação embarcada não está disponível. Abra a lista de ações novamente.</source>
        <translation>La acción embarcada no está disponible. Abra nuevamente la lista de acciones.</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>¡Es necesario escribir un nombre para la acción!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>El valor de encendido GPRS debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>El valor de apagado GPRS debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>El valor de encendido satelital debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>El valor de apagado satelital debe ser mayor o igual a </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> segundos!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>¡Las acciones embarcadas asociadas a una macro deben tener tiempo de activación igual a 0!</translation>
    </message>
    <message>
        <source>Escolha um valor para &quot;%1&quot; antes de salvar.</source>
        <translation>Elija un valor para &quot;%1&quot; antes de guardar.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>¿Está seguro de que desea modificar esta acción embarcada?</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>¡Deben seleccionarse ítems de análisis y acciones para guardar la acción embarcada!</translation>
    </message>
    <message>
        <source>A ação embarcada não pôde ser carregada: os nomes dos grupos de pontos não foram recebidos. Abra o editor novamente.</source>
        <translation>No se pudo cargar la acción embarcada: no se recibieron los nombres de los grupos de puntos. Abra el editor nuevamente.</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaKRX600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - ZPT</source>
        <translation>Registro de Acciones Embarcadas - ZPT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>¡Es necesario seleccionar una acción embarcada!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation>¿Está seguro de que desea eliminar esta acción embarcada?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation>¿Está seguro de que desea eliminar esta área?</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de Áreas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
</context>
<context>
    <name>frmCadAreaZpt</name>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Exibir Área ZPT</source>
        <translation>Mostrar área ZPT</translation>
    </message>
    <message>
        <source>Uma Área ZPT deve ser selecionada!</source>
        <translation>¡Debe seleccionar un área ZPT!</translation>
    </message>
    <message>
        <source>Remover área ZPT</source>
        <translation>Quitar área ZPT</translation>
    </message>
    <message>
        <source>Uma área ZPT deve ser selecionada!</source>
        <translation>¡Debe seleccionar un área ZPT!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) ZPT?</source>
        <translation>¿Está seguro de que desea eliminar esta(s) área(s) ZPT?</translation>
    </message>
    <message>
        <source>Selecione uma área ZPT para editar!</source>
        <translation>¡Seleccione un área ZPT para editar!</translation>
    </message>
    <message>
        <source>Selecione somente uma área ZPT para editar!</source>
        <translation>¡Seleccione solo un área ZPT para editar!</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Tipo de ausencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>¡Debe informarse el tipo de ausencia!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>¡Fecha final menor que la inicial!</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
</context>
<context>
    <name>frmCadEventoBase</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Registro de alertas</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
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
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation>Lista de alertas:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation>Hay una acción incompleta en la línea %1.</translation>
    </message>
    <message>
        <source>Há uma condição incompleta na linha %1.</source>
        <translation>Hay una condición incompleta en la línea %1.</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation>¿Está seguro de que desea eliminar esta alerta?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veículo.</source>
        <translation>Seleccione al menos un vehículo.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Seleccione una alerta.</translation>
    </message>
    <message>
        <source>Adicionar veículo a alerta</source>
        <translation>Agregar vehículo a la alerta</translation>
    </message>
    <message>
        <source>Veículo não tem a configuração mínima</source>
        <translation>El vehículo no tiene la configuración mínima</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation>Registro de alertas Motos</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Movira Dadevorizeri</source>
        <translation>Registro de alertas Movira Dadevorizeri</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Plonvatra</source>
        <translation>Registro de alertas Plonvatra</translation>
    </message>
    <message>
        <source>Cadastro de Alertas Quenzil Light</source>
        <translation>Registro de alertas Quenzil Light</translation>
    </message>
    <message>
        <source>Cadastro de Alertas YRQ/LMU-800</source>
        <translation>Registro de alertas YRQ/LMU-800</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehículos sin la alerta:</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
    <message>
        <source>Cadastro de Alertas - ZPT</source>
        <translation>Registro de alertas - ZPT</translation>
    </message>
</context>
<context>
    <name>frmCadEventoKRX600</name>
    <message>
        <source>O valor mínimo é de 5minutos</source>
        <translation>El valor mínimo es de 5 minutos</translation>
    </message>
</context>
<context>
    <name>frmCadEventoYrq</name>
    <message>
        <source>Este alerta tem mais de 3 itens; somente os 3 primeiros serão mantidos.</source>
        <translation>Esta alerta tiene más de 3 ítems; solo se conservarán los 3 primeros.</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Nombre de la tabla de feriados:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Feriados:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Fecha (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Tabla de feriados - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>Nueva tabla de feriados</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Columna Feriado inválida</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation>La columna Feriado no puede contener más de 50 caracteres.</translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluídos.</source>
        <translation>Los caracteres excedentes serán eliminados.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>Debe completarse el nombre de la tabla de feriados.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Descripción inválida</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Todos los feriados deben tener una descripción.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>La fecha del feriado %1 - %2 es inválida, corríjala antes de continuar.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation>Editar frase</translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation>Seleccione una frase</translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation>Eliminar frase</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, &quot;</source>
        <translation>¿Realmente desea eliminar la frase &quot;</translation>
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
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Tamanho máximo do titulo: 20 caracteres.</source>
        <translation>Tamaño máximo del título: 20 caracteres.</translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation>Tamaño máximo de la frase: 100 caracteres.</translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation>El título de la frase no puede estar vacío</translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation>La frase no puede estar vacía.</translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation>El título de la frase no se puede modificar</translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation>Título de frase ya utilizado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: &quot;%1&quot; !</source>
        <translation>Existe un audio predefinido con el mismo nombre: &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation>¿Confirma la cancelación? (se perderán los cambios)</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de grupos de conductores</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>Grupo no seleccionado</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>¡Debe indicar el grupo para editarlo!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>¡Debe indicar el grupo para eliminarlo!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Registro de grupo de puntos embarcados</translation>
    </message>
    <message>
        <source>&amp;Alvo</source>
        <translation>&amp;Objetivo</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Enviar grupo de puntos</translation>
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
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Lista de grupos de puntos embarcados:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Puntos fuera del grupo:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Puntos en el grupo:</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>grupo de puntos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>¡Inserte al menos un punto en el grupo!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Número máximo de puntos de referencia: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Quite algunos puntos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de puntos?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>¡Se debe seleccionar un grupo de puntos!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasZPT</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas ZPT inválido!</source>
        <translation>¡Nombre de grupo de áreas ZPT inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área ZPT no grupo!</source>
        <translation>¡Inserte al menos un área ZPT en el grupo!</translation>
    </message>
    <message>
        <source>Número máximo de áreas ZPT:</source>
        <translation>Número máximo de áreas ZPT:</translation>
    </message>
    <message>
        <source>Remova algumas áreas ZPT.</source>
        <translation>Quite algunas áreas ZPT.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas ZPT?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de áreas ZPT?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>Se debe seleccionar un vehículo para el embarque</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas ZPT!</source>
        <translation>¡Es necesario seleccionar un grupo de áreas ZPT!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas ZPT do grupo</source>
        <translation>¿Está seguro de que desea embarcar las áreas ZPT del grupo</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a desembarcação</source>
        <translation>Se debe seleccionar un vehículo para el desembarque</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas ZPT do veículo</source>
        <translation>¿Está seguro de que desea desembarcar las áreas ZPT del vehículo</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Registro de Grupo de Comandos</translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Lista de Grupos de comandos:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Aplicar</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Executar o início de operação</source>
        <translation>Ejecutar el inicio de operación</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Há uma ação incompleta na linha %1.</source>
        <translation>Hay una acción incompleta en la línea %1.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de comandos?</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>¡es necesario seleccionar un grupo de comandos!</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation>¡Debe seleccionar un vehículo!</translation>
    </message>
    <message>
        <source>Salve o grupo de comandos antes de aplicá-lo.</source>
        <translation>Guarde el grupo de comandos antes de aplicarlo.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veículo %2?</source>
        <translation>¿Está seguro de que desea aplicar &quot;%1&quot; en el vehículo %2?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de grupos de conductores</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe completarse</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>¡Debe indicar el cliente!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>¡El campo no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>¡Debe indicar el nombre del grupo de conductores!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Eliminar grupo de conductores</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>¿Está seguro de que desea eliminar el grupo de conductores?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Tabla de feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Tablas de feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation>¿Desea eliminar la tabla de feriados &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Excluída</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;%1&quot; com Sucesso!</source>
        <translation>¡Tabla de feriados &quot;%1&quot; con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Regra Ativa</source>
        <translation>Regla Activa</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de Conducción - Reglas</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Acceso Denegado</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation>Opción válida solo para usuarios del tipo &apos;Cliente&apos;.</translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation>La regla &apos;Padrão&apos; no puede eliminarse.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>¡No se permite eliminar una regla activa!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>Esta jornada tiene conductores vinculados que serán migrados al DEFAULT (Ley 13.103). ¿Está seguro de que desea eliminar esta jornada?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;</source>
        <translation>¿Desea realmente eliminar la regla: &apos;</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Cambiar regla</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;</source>
        <translation>¿Desea cambiar la Regla Activa a la regla: &apos;</translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;Consultar</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Por favor, escriba un nombre para el grupo.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Por favor, escriba un nombre.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Por favor, escriba un nombre sin caracteres especiales</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>Supera el límite de 255 letras, intente nuevamente.</translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Vehículos vinculados: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Vehículos disponibles: %1</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Registro de grupo</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Escriba el nombre del grupo:</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>El grupo que desea eliminar está siendo utilizado por otro login, ¿confirma la eliminación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>¿Está seguro de que desea eliminar este grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>¿Está seguro de que desea agregar %1 vehículos?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>¿Está seguro de que desea quitar %1 vehículos?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>¡Es necesario escribir un texto para filtrar!</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de justificaciones</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Datos de la justificación</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>El nombre de la justificación no puede estar vacío</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Nombre de justificación ya utilizado</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de justificaciones</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Lista de justificaciones:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaKRX600</name>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - ZPT</source>
        <translation>Registro de Layouts de Acciones Embarcadas - ZPT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>Nuevo layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea modificar el layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el layout de acción embarcada &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>¡El layout debe contener al menos una acción embarcada!</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Para embarcar un layout de acciones embarcadas es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo &quot;%2&quot;?</source>
        <translation>¿Está seguro de que desea embarcar &quot;%1&quot; en el vehículo &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>¿Está seguro de que desea quitar esta acción embarcada?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>Registro de layouts AVL</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>Lista de layouts AVL:</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Desembarcar layout AVL</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Pernocte</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Reinicio de viaje</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro QLTR</source>
        <translation>Registro de Layout de Macro QLTR</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro QLTR:</source>
        <translation>Lista de Layouts de Macro QLTR:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: &quot;%1&quot;.</source>
        <translation>Macro con nombre repetido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>¿Está seguro de que desea eliminar este layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation>¿Está seguro de que desea embarcar &quot;%1&quot; en el vehículo %2?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo  %1?</source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo  %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroRb72</name>
    <message>
        <source>Cadastro de Layout de Macro RB72</source>
        <translation>Registro de Layout de Macro RB72</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Macro RB72</source>
        <translation>Macro RB72</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>¡No es posible cambiar una macro que se está usando como próxima macro!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Escriba el nombre de la función. (Hasta tres caracteres)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Elija una macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Nombre de función existente.</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>¿Desea realmente eliminar la macro asociada al botón </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>No fue posible limpiar la macro asociada al botón </translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Atajo existente en este layout.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>¿Está seguro de que desea quitar la raíz seleccionada?</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Atajo inválido. Elija entre 0 y 255.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>¿Está seguro de que desea eliminar este layout?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation>¿Está seguro de que desea cancelar este layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Para embarcar un layout de macros es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>¿Está seguro de que desea embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Registro de layouts de teclado</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Lista de layouts de teclado:</translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation>ACCIDENTE EN LA VIA</translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation>ACCIDENTE CON VEHICULOS</translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation>CONFIRMAR PEDIDO DE COMUNICACION</translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation>ACEPTAR MENSAJE</translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation>RECHAZAR MENSAJE</translation>
    </message>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation>INICIO DE VIAJE</translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation>FIN DE VIAJE</translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation>REINICIO DE VIAJE</translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation>PERNOCTE</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Mensajes:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Falla:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preconfigurada:</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Grupos de vehículos no permitidos:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Grupos de vehículos permitidos:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>¡Es necesario escribir un texto para filtrar!</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Comando rechazado</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>¡Debe seleccionarse un login!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation>¿Está seguro de que desea eliminar este login?</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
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
        <translation>Login inválido</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>¡Contraseña inválida!</translation>
    </message>
    <message>
        <source>Email inválido</source>
        <translation>Email inválido</translation>
    </message>
</context>
<context>
    <name>frmCadMacroRb72</name>
    <message>
        <source>Cadastro de Macro RB72</source>
        <translation>Registro de Macro RB72</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation>¿Está seguro de que desea eliminar esta macro?</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Conductor no seleccionado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>¡Debe indicar el conductor para editar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>¡Debe indicar el conductor para duplicar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe indicar el conductor!</translation>
    </message>
    <message>
        <source>Excluir motorista</source>
        <translation>Eliminar conductor</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation>¿Está seguro de que desea eliminar este registro de conductor?</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Comando no enviado</translation>
    </message>
    <message>
        <source>O motorista %1 possui a senha %2</source>
        <translation>El conductor %1 tiene la contraseña %2</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Mostrar contraseña del conductor</translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation>¿Está seguro de que desea eliminar este(s) punto(s)?</translation>
    </message>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Lista de puntos de referencia:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>E&amp;xibir no mapa</source>
        <translation>&amp;Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>¡Seleccione un punto para editar!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>¡Seleccione solo un punto para editar!</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation>¿Está seguro de que desea eliminar esta ruta?</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Registro de rutas</translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation>Lista de rutas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>&amp;Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Quitar rutas del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Importar y trazar...</translation>
    </message>
    <message>
        <source>&amp;Importar várias...</source>
        <translation>Importar &amp;varias...</translation>
    </message>
    <message>
        <source>%1: %2 Raio: %3 metros</source>
        <translation>%1: %2 Radio: %3 metros</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Erro no arquivo!</source>
        <translation>¡Error en el archivo!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Radio de las rutas</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Radio de las rutas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>¡Información enviada al servidor!</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo!</source>
        <translation>¡No se encontró ninguna ruta en el archivo!</translation>
    </message>
    <message>
        <source>Rotas enviadas: %1. Rotas sem pontos, não enviadas: %2.</source>
        <translation>Rutas enviadas: %1. Rutas sin puntos, no enviadas: %2.</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroRb72</name>
    <message>
        <source>sequência de macro</source>
        <translation>secuencia de macros</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(Sin descripción)</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>¡Secuencia de macros enviada con éxito!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Seleccione una secuencia de macros.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation>¿Está seguro de que desea eliminar esta secuencia de macros?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>¡Debe seleccionar una secuencia!</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>¡Secuencia de macros embarcada con éxito!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>¡Secuencia de macros desembarcada con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veículo </source>
        <translation>¿Está seguro de que desea cargar estos puntos de referencia del archivo?
ATENCIÓN: Para el vehículo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veículo  </source>
        <translation>¿Está seguro de que desea embarcar los puntos de referencia del archivo en el vehículo  </translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>¿Está seguro de que desea cargar los puntos de referencia del archivo?</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>Texto CSV (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é um arquivo comum!</source>
        <translation>¡El archivo seleccionado no es un archivo común!</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;</source>
        <translation>El archivo seleccionado excede el tamaño máximo de &quot;</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veículo para embarcar a sequência de pontos!</source>
        <translation>¡Debe seleccionar un archivo y un vehículo para embarcar la secuencia de puntos!</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>¡Secuencia de puntos de referencia embarcada con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>&amp;Descanso del día anterior</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>&amp;Tiempo máximo de conducción diaria</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>&amp;Paradas para descanso</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Tiempo máximo de conducción &amp;continua</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Número máximo de j&amp;ornadas en la semana</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>Tiempo &amp;mínimo de descanso semanal</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Tiempo para &amp;identificar cambio de jornada</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>Tiempo de parada para &amp;almuerzo</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Horas Trabajadas en la Semana</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Horas Conducidas en la Semana</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>No considerar comida en jornadas cortas</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Límite de la jornada total para no considerar comida</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Habilitar Cambio de Turno</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Límite de tiempo para considerar Cambio de Turno</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Hora Extra Permitida (solo tablet)</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de Conducción - Reglas</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>El campo Nombre no puede estar vacío.</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoPRV8</name>
    <message>
        <source>Cadastro de Layout de Teclado PRV8</source>
        <translation>Registro de layouts de teclado PRV8</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Lista de layouts de teclado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>F0</source>
        <translation>F0</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Mensajes</translation>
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
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:</source>
        <translation>El layout esta embarcado en los siguientes vehiculos:</translation>
    </message>
    <message>
        <source>A alteração será válida apenas para novos embarques</source>
        <translation>El cambio valdrá solo para nuevos embarques</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>¿Está seguro de que desea guardar el layout?</translation>
    </message>
    <message>
        <source>Layout PRV8</source>
        <translation>Layout PRV8</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>¡No es posible guardar un layout vacio!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>¿Está seguro de que desea eliminar este layout?</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehiculo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>¿Está seguro de que desea embarcar el layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>en el vehiculo</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehiculo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehiculo </translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroRb72</name>
    <message>
        <source>Lista de macros RB72:</source>
        <translation>Lista de macros RB72:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Tiempo de Conducción - Configuración de Macros</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>¡Tipo guardado con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancelar Comando</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancelar comando</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Fecha de Envío</translation>
    </message>
</context>
<context>
    <name>frmChatLogin</name>
    <message>
        <source>O Campo Nome é Obrigatório!</source>
        <translation>¡El campo Nombre es obligatorio!</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>48 horas</source>
        <translation>48 horas</translation>
    </message>
    <message>
        <source>&amp;Notificações Movira</source>
        <translation>&amp;Notificaciones Movira</translation>
    </message>
    <message>
        <source>Movira Gerenciador de Cargas - </source>
        <translation>Movira Gestor de Cargas - </translation>
    </message>
    <message>
        <source>&amp;Notificações KestreVane</source>
        <translation>&amp;Notificaciones KestreVane</translation>
    </message>
    <message>
        <source>Kestrevane by Movira Gestão de Carga - </source>
        <translation>Kestrevane by Movira Gestión de Carga - </translation>
    </message>
    <message>
        <source>Vendaral</source>
        <translation>Vendaral</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>¡Puerto inválido!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>¡Debe informarse el número de puerto estándar para Google Earth!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>¡El puerto estándar para Google Earth no puede ser el mismo puerto de conexión del sistema!</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>El tiempo de actualización de Google Earth debe ser de al menos 1 min</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No se seleccionó ningún huso horario.</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>peroid</source>
        <translation>peroid</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Es necesario completar los campos obligatorios.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>IP inválida.</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>Ya existe un perfil con el mismo nombre.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? </source>
        <translation>¿Está seguro de que desea eliminar este perfil? </translation>
    </message>
    <message>
        <source>Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation>Todos los logins vinculados serán quitados de este perfil.</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasZpt</name>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>ÁREA DE RIESGO</translation>
    </message>
    <message>
        <source>GrupoAreasZpt01</source>
        <translation>GrupoAreasZpt01</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CENTRO DE CONTROL Y DISTRIBUCIÓN (CCD)</translation>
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
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>¡Error en la recepción de los nombres de los grupos de áreas!</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Amarelo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>¡es necesario seleccionar un ícono!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>¡es necesario seleccionar uno o más vehículos!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>¡ícono(s) cambiado(s) con éxito!</translation>
    </message>
    <message>
        <source>A alteração de ícone de %1 veículo(s) não foi confirmada pela central e foi desfeita.</source>
        <translation>El cambio de ícono de %1 vehículo(s) no fue confirmado por la central y se deshizo.</translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation>Agregar al Grupo</translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation>Lista de Puntos</translation>
    </message>
    <message>
        <source>Lista de Áreas</source>
        <translation>Lista de Áreas</translation>
    </message>
    <message>
        <source>Mostrar de:</source>
        <translation>Mostrar de:</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del Área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation>Cant. Vértices</translation>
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
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation>Agregar Puntos - Grupo %1</translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation>Puntos disponibles</translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation>Puntos seleccionados</translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation>Mostrar Puntos de:</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del Punto</translation>
    </message>
    <message>
        <source>Adicionar Áreas - Grupo %1</source>
        <translation>Agregar Áreas - Grupo %1</translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation>Áreas disponibles</translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation>Áreas seleccionadas</translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation>Mostrar Áreas de:</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( SENTIDO DE LA VÍA )</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation>Seleccione el Grupo</translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation>Cantidad Inválida</translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation>La cantidad de Puntos/Áreas supera el máximo permitido en el Layout.</translation>
    </message>
    <message numerus="yes">
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %n vértices do seu Layout.</source>
        <translation>
            <numerusform>La cantidad de Vértices supera el máximo permitido. Por favor, reduzca %n vértice de su Layout.</numerusform>
            <numerusform>La cantidad de Vértices supera el máximo permitido. Por favor, reduzca %n vértices de su Layout.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Informes Programados</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Nombre de la Programación:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Grupo de Conductores (Telemetría):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Informes – Tiempo de Conducción (Horas Trabajadas)</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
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
        <translation>Consolidado</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Analítico por Evento</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>Generar Archivo por Conductor</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Detallado Semanal</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Procesamiento del Informe</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Día de Procesamiento:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fecha de procesamiento&lt;br/&gt;del próximo Informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Período de Procesamiento del Informe</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>Día Inicial del período:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Día Final del período:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio del período del&lt;br/&gt;próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fin del período del&lt;br/&gt;próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generar Con Ajustes</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrización</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Tabla de Feriados:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Jornada de Trabajo Semanal:</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de Horas</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Informe de Jornada</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Informe Analítico</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Columnas opcionales del informe</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera Total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora Nocturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora Nocturna Reducida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas Conducidas Semanal</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Cambio de Turno</translation>
    </message>
    <message>
        <source>Espera 30%</source>
        <translation>Espera 30%</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso Semanal</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* Las columnas de arriba se mostrarán en el informe si se seleccionan. Todas las demás columnas que no figuran en estas opciones se mostrarán siempre.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Informe Consolidado</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Programación Mensual Tiempo de Conducción - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>Nueva Programación</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los Conductores</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>No considerar feriados</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>Debe completar el Nombre de la Programación.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la Programación</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>El Nombre de la Programación debe contener solo letras, números, espacio o _.</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Seleccione un grupo de Conductores.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Grupo de Conductores (telemetría)</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Seleccione al menos un tipo de Informe.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Período.</source>
        <translation>Seleccione el Día Inicial del Período.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>Día Inicial del Período</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Período.</source>
        <translation>Seleccione el Día Final del Período.</translation>
    </message>
    <message>
        <source>Dia Final do Período</source>
        <translation>Día Final del Período</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Seleccione el Día de Procesamiento del Informe.</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>La Jornada de Trabajo Semanal debe tener un solo día marcado como DSR.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada de Trabajo Semanal</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de conductores</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Filtros de conductores</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de licencia:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Sucursal:</translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation>Antigüedad:</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Tipo de conductor:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Filtro patente</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Embarcar (agregando)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Embarcar (sustituyendo)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Desembarcar (conductor sel.)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Desembarcar (todos)</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 meses</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 meses</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 meses</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 meses</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 meses</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 años</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 años</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 años</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>más de 5 años</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation>idConductor</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de licencia</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Fecha de ingreso</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de conductor</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>idCliente</source>
        <translation>idCliente</translation>
    </message>
    <message>
        <source>idVeiculo</source>
        <translation>idVehículo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Lista de motoristas não recebida.</source>
        <translation>Lista de conductores no recibida.</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea embarcar el/los conductor(es) en el/los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.</source>
        <translation>Embarque ya enviado.</translation>
    </message>
    <message>
        <source>Acompanhe a execução através do relatório de comandos!</source>
        <translation>¡Siga la ejecución en el informe de comandos!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para desembarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea desembarcar el/los conductor(es) del/de los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>¡Seleccione al menos un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea desembarcar todos los conductores del/de los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Comando enviado con éxito.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Hay conductores que no se pudieron quitar porque otro usuario los embarcó (consulte el informe).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Falla en el embarque de los vehículos marcados en rojo - el mismo login ya está embarcado por otro usuario (consulte el informe).</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioQLTR</name>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>Para solicitar que el conductor complete los campos, la casilla debe estar marcada.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>En blanco  </translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioRB72</name>
    <message>
        <source>Enviar formulário RB72 - </source>
        <translation>Enviar formulario RB72 - </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>El campo decimal es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>El campo numérico es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>El campo texto es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>El campo de selección es obligatorio, por favor, elija uno de ellos.</translation>
    </message>
    <message>
        <source>Esta macro passa do que o formulário de um terminal comporta (%1 linhas e %2 campos): só o que cabe é mostrado, e o formulário não pode ser enviado.</source>
        <translation>Esta macro supera lo que admite el formulario de una terminal (%1 líneas y %2 campos): solo se muestra lo que cabe, y el formulario no se puede enviar.</translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de marcaciones</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Fecha inicio</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Fecha fin</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe informarse el conductor!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>¡Fecha inicial mayor que la final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>¡El intervalo debe tener como máximo 31 días!</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe informarse el conductor!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>¡Fecha inicial mayor que la final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>¡El intervalo debe tener como máximo 31 días!</translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation>Verifique las inconsistencias encontradas y haga las correcciones necesarias antes de continuar.</translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation>Inconsistencias en el Nombre</translation>
    </message>
    <message>
        <source>Linha do arquivo</source>
        <translation>Línea del archivo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del Área</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistencia</translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation>Inconsistencias en el Formato</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation>Nombre ya existente</translation>
    </message>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation>El nombre del área supera el límite de 255 caracteres. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation>Nombre fuera del patrón [a-z][A-Z][0-9][!?*.()-_ ].</translation>
    </message>
    <message>
        <source>Área ZPT deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation>El área ZPT debe contener dos latitud/longitud. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation>Área con el radio fuera del rango [1m a 65km]. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation>El área poligonal debe contener al menos 3 referencias de latitud/longitud. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation>Error en la descripción o el nombre del área. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation>Área fuera del formato. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation>Texto(s) sin comillas. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation>Texto(s) con comillas en el contenido. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation>Decimales de las coordenadas de las áreas sin separación de punto. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation>Latitud/Longitud idénticas. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation>Latitud del área fuera del rango de -85 a +85. Por favor, corrija.</translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation>Longitud del área fuera del rango de -180  a +180. Por favor, corrija.</translation>
    </message>
</context>
<context>
    <name>frmImpAreaModelo</name>
    <message>
        <source>Importar Áreas</source>
        <translation>Importar Áreas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Faça o download do &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;modelo de arquivo de áreas&lt;/span&gt;&lt;/a&gt; para importação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Descargue el &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;modelo de archivo de áreas&lt;/span&gt;&lt;/a&gt; para la importación.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Importar Área</source>
        <translation>&amp;Importar Área</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation>Texto TXT (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>¡Archivo no seleccionado!</translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation>Guardar el Modelo de Importación en el archivo</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo %1.</source>
        <translation>No fue posible guardar el archivo %1.</translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Archivo guardado en </translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasZpt</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas ZPT!</source>
        <translation>¡Error en la recepción de los nombres de los grupos de áreas ZPT!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área ZPT antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un área ZPT antes de guardar!</translation>
    </message>
    <message>
        <source>Lista de áreas ZPT</source>
        <translation>Lista de áreas ZPT</translation>
    </message>
    <message>
        <source>A área zpt %1 já foi encontrada na lista %2!
 Você deseja manter a área zpt no grupo ou mover para um novo grupo?</source>
        <translation>¡El área zpt %1 ya se encontró en la lista %2!
 ¿Desea mantener el área zpt en el grupo o moverla a un nuevo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? </source>
        <translation>¿Está seguro de que desea eliminar el siguiente layout? </translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas ZPT </source>
        <translation>¿Está seguro de que desea embarcar el layout de grupos de áreas ZPT </translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos </source>
        <translation>

Obs. Para este vehículo solo se embarcarán los grupos </translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas ZPT do veículo </source>
        <translation>¿Está seguro de que desea desembarcar el layout de grupos de áreas ZPT del vehículo </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualPRV8</name>
    <message>
        <source>Layout Atual PRV8 </source>
        <translation>Layout actual PRV8 </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Layout: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Texto de la macro</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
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
        <translation>Ítem no seleccionado</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡es necesario seleccionar un ítem de la lista!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un punto antes de guardar!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Lista de puntos</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>¡El punto %1 ya se encontró en la lista %2!
¿Desea mantener el punto en el grupo o moverlo al nuevo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
</source>
        <translation>¿Está seguro de que desea eliminar el siguiente layout? 
</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veículo %2?</source>
        <translation>¿Está seguro de que desea embarcar el layout de grupos de puntos &quot;%1&quot; en el vehículo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation>

Obs. Para este vehículo solo se embarcarán los grupos &quot;PUNTO DE PARADA EN EL CLIENTE&quot; y &quot;PUNTO DE CONTROL&quot; 
No se embarcarán los demás puntos.</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a desembarcação</source>
        <translation>Se debe seleccionar un vehículo para el desembarque</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veículo %1?</source>
        <translation>¿Está seguro de que desea desembarcar el layout de grupos de puntos del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> de </source>
        <translation> del </translation>
    </message>
    <message>
        <source> até </source>
        <translation> al </translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Por favor, seleccione una ausencia</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar ausencia</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Eliminar ausencia</translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Buscar dirección</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;Ver en el mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Error en la consulta</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>¡Los campos Estado y Ciudad son obligatorios!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Registro de asociación de vehículos</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada ZPT</source>
        <translation>Registro de error al embarcar acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Registro de tiempo de expiración de comando GPRS y satelital</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Registro de configuración de restricción de condición y acción de alerta y acción embarcada</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Registro de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>¡La fecha inicial debe ser anterior a la fecha final!</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigurar</translation>
    </message>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Ingrese su login y contraseña. Si es necesario, use el configurador para ajustar las propiedades de conexión.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>No cargar ocurrencias</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Modo configuración</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Registro de Macro QLTR</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Caracteres: %1</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>¡Límite de %1 caracteres excedido!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation>El tamaño máximo de la macro debe ser de %1 caracteres. Esta macro tiene %2 caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>¡La macro no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation>Número máximo de líneas igual a: %1</translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation>La línea %1 excede el número de columnas. Máximo de: %2</translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation>Campo mal formado en la línea %1. Falta el carácter &apos;]&apos; </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>O nome desta macro tinha %1 caracteres e passava do limite de %2 caracteres; ele foi cortado para %3 caracteres.</source>
        <translation>El nombre de esta macro tenía %1 caracteres y superaba el límite de %2 caracteres; se cortó a %3 caracteres.</translation>
    </message>
</context>
<context>
    <name>frmMacroRb72</name>
    <message>
        <source>Cadastro de Macro RB72</source>
        <translation>Registro de Macro RB72</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation>Número máximo de líneas igual a:%1.
Ahora la macro tiene %2 líneas</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>¡Límite de %1 caracteres excedido!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Caracteres: %1</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>¿Está seguro de que desea convertir esta macro en una macro de cierre de sesión?</translation>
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
        <translation>Modo configuración</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Modo configuración activado: en este modo no se actualizan posiciones y los recursos se limitan a registros y configuraciones.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Ingresando al sistema</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Calvarro.</source>
        <translation>Su versión está desactualizada. Por favor, actualice la aplicación por los canales oficiales de Calvarro.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Sesión iniciada con éxito</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelado</translation>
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
        <translation>usuario</translation>
    </message>
    <message>
        <source>&amp; Janela de mapa</source>
        <translation>&amp;Ventana de mapa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Janela do mapa</source>
        <translation>Ventana del mapa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Salir del sistema</translation>
    </message>
    <message>
        <source>Sobre &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>Acerca de la biblioteca Qt</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Sobre o ORVAN</source>
        <translation>Acerca de ORVAN</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário ORVAN</source>
        <translation>Manual del usuario de ORVAN</translation>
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
        <translation>Ingresar al sistema</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configurar sistema</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>&amp;Configurar ícone veículo</source>
        <translation>&amp;Configurar ícono de vehículo</translation>
    </message>
    <message>
        <source>Configurações do ícone do veículo</source>
        <translation>Configuración del ícono del vehículo</translation>
    </message>
    <message>
        <source>&amp;Ver veículos no Google Earth</source>
        <translation>&amp;Ver vehículos en Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veículos no Google Earth</source>
        <translation>Visualizar vehículos en Google Earth</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>Barra de herramientas Ver</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Resúmenes</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Barra de herramientas Resúmenes</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Barra de herramientas Herramientas</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Barra de herramientas Filtro</translation>
    </message>
    <message>
        <source>Filtro de &amp;Colunas</source>
        <translation>Filtro de &amp;columnas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Barra de herramientas Filtro de columnas</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Mensajes</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Ventana de mensajes</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Ventana de columnas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Resumen de alertas</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Ventana de resumen de alertas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Resumen de mensajes</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Ventana de resumen de mensajes</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>&amp;Resumen de macros</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Ventana de resumen de macros</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>&amp;Mapa del monitor</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Ventana del mapa del monitor</translation>
    </message>
    <message>
        <source>&amp;Notificações</source>
        <translation>&amp;Notificaciones</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alertas</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Ventana de registro de alertas</translation>
    </message>
    <message>
        <source>&amp;Alertas ZPT</source>
        <translation>&amp;Alertas ZPT</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas ZPT</source>
        <translation>Ventana de registro de alertas ZPT</translation>
    </message>
    <message>
        <source>&amp;Alertas YRQ/LMU-800</source>
        <translation>&amp;Alertas YRQ/LMU-800</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas YRQ/LMU-800</source>
        <translation>Ventana de registro de alertas YRQ/LMU-800</translation>
    </message>
    <message>
        <source>&amp;Alertas Motos</source>
        <translation>&amp;Alertas Motos</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation>Ventana de registro de alertas Motos</translation>
    </message>
    <message>
        <source>&amp;Alertas Plonvatra</source>
        <translation>&amp;Alertas Plonvatra</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Plonvatra</source>
        <translation>Ventana de registro de alertas Plonvatra</translation>
    </message>
    <message>
        <source>&amp;Alertas Quenzil Light</source>
        <translation>&amp;Alertas Quenzil Light</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Quenzil Light</source>
        <translation>Ventana de registro de alertas Quenzil Light</translation>
    </message>
    <message>
        <source>&amp;Alertas Movira Dadevorizeri</source>
        <translation>&amp;Alertas Movira Dadevorizeri</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Movira Dadevorizeri</source>
        <translation>Ventana de registro de alertas Movira Dadevorizeri</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado RB64</source>
        <translation>&amp;Diseño de teclado RB64</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Ventana de registro de diseño de teclado</translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation>&amp;Grupo de puntos embarcados</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Ventana de registro de grupos de puntos embarcados</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>&amp;Cambiar contraseña</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Ventana para cambiar la contraseña del usuario conectado</translation>
    </message>
    <message>
        <source>Vínculo Motoristas Grupo</source>
        <translation>Vínculo conductores grupo</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Ventana para asociar conductores a un grupo de conductores</translation>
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
        <translation>Ventana de registro de logins</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>&amp;Grupos de vehículos</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Ventana de registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Acción embarcada</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Ventana de registro de acciones embarcadas</translation>
    </message>
    <message>
        <source>&amp;Layout Macro QLTR</source>
        <translation>&amp;Diseño de macros QLTR</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros QLTR</source>
        <translation>Ventana de registro de diseño de macros QLTR</translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation>&amp;Diseño AVL</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>Ventana de registro de diseño AVL</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>&amp;Grupo de comandos</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation>Ventana de registro de grupos de comandos</translation>
    </message>
    <message>
        <source>&amp;Macros RB72</source>
        <translation>&amp;Macros RB72</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros RB72</source>
        <translation>Ventana de registro de macros RB72</translation>
    </message>
    <message>
        <source>&amp;Layout Macro RB72</source>
        <translation>&amp;Diseño de macros RB72</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro RB72</source>
        <translation>Ventana de registro de diseño de macros RB72</translation>
    </message>
    <message>
        <source>&amp;Layout Macro PRV8</source>
        <translation>&amp;Diseño de macros PRV8</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado PRV1</source>
        <translation>Ventana de registro de diseño de teclado PRV1</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro RB72/Tovlin</source>
        <translation>&amp;Secuencia de macros RB72/Tovlin</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro RB72</source>
        <translation>Ventana para enviar secuencias de macros RB72</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada ZPT</source>
        <translation>&amp;Acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada RB72</source>
        <translation>Ventana de registro de acciones embarcadas RB72</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada ZPT</source>
        <translation>&amp;Diseño de acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada RB72</source>
        <translation>Ventana de registro de diseño de acciones embarcadas RB72</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas ZPT embarcadas</source>
        <translation>&amp;Grupo de áreas ZPT embarcadas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas ZPT embarcadas</source>
        <translation>Ventana de registro de grupos de áreas ZPT embarcadas</translation>
    </message>
    <message>
        <source>Configuração de Grupo de áreas ZPT</source>
        <translation>Configuración de grupo de áreas ZPT</translation>
    </message>
    <message>
        <source>Ctrl+Shift+0</source>
        <translation>Ctrl+Shift+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas ZPT</source>
        <translation>Ventana de configuración de grupos de áreas ZPT</translation>
    </message>
    <message>
        <source>Layout de Áreas ZPT</source>
        <translation>Diseño de áreas ZPT</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas ZPT</source>
        <translation>Ventana de diseño de áreas ZPT</translation>
    </message>
    <message>
        <source>Configuração de Grupo de Pontos</source>
        <translation>Configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Ventana de configuración de grupos de puntos</translation>
    </message>
    <message>
        <source>Layout de Pontos</source>
        <translation>Diseño de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Ventana de diseño de puntos</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Enviar puntos de referencia</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Ventana para enviar puntos de referencia</translation>
    </message>
    <message>
        <source>Desenhar Área Online</source>
        <translation>Dibujar área en línea</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>&amp;Conductor</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Ventana de registro de conductores</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>&amp;Grupo de conductores</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Ventana de registro de grupos de conductores</translation>
    </message>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de conductores</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Ventana de embarque de conductores</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Hoja de ruta hablada</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Frases personalizadas</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro RB72</source>
        <translation>&amp;Configuración de macro RB72</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro RB72</source>
        <translation>Ventana de configuración de tiempo de conducción - macro RB72</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Programación mensual</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Ventana para gestionar la programación del informe de tiempo de conducción</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>&amp;Registro de feriados</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Informes generados</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Vínculo de reglas a grupos</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Conductores x reglas</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justificaciones</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichaje</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>De associação de Grupos de veículos</source>
        <translation>De asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veículos</source>
        <translation>Ventana de registro de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>De associação de veículos</source>
        <translation>De asociación de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de veículos</source>
        <translation>Ventana de registro de asociación de vehículos</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada ZPT</source>
        <translation>De error al embarcar acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada ZPT</source>
        <translation>Ventana de registro de errores al embarcar acciones embarcadas ZPT</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>De tiempo de expiración de comandos GPRS y satelitales</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Ventana de registro de tiempo de expiración de comandos GPRS y satelitales</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>De configuración de restricción de condición y acción de alerta y acción embarcada</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Ventana de registro de configuración de restricción de condición y acción de alerta y acción embarcada</translation>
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
        <translation>Conexión rechazada por el servidor. Verifique que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor, verifique el servidor y el puerto.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>¿Está seguro de que desea cerrar la sesión?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>¿Está seguro de que desea cancelar el inicio de sesión?</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Inicio de sesión rechazado</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Falla en la segunda conexión.</translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Falla en la conexión.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation>Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falla en la conexión</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>¿Está seguro de que desea salir del sistema?</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Alerta de actualización del registro de clientes:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Alerta de eliminación del registro de clientes</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veículos</source>
        <translation>Alerta de eliminación del registro de vehículos</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>Nueva Ocurrencia</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Visualizado</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Actualización de Ocurrencia</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Alerta desconocida</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Macro RB64</source>
        <translation>Macro RB64</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macro QLTR</source>
        <translation>Macro QLTR</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Pánico de prueba</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>Nueva Alerta:</translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation>Alarma:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Comando aceptado por el servidor:</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Comando rechazado por el servidor:</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Comando rechazado</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Falla en el comando:</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>idioma y huso horario</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>huso horario</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>Para aplicar la configuración de %0 es necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Identificamos que su usuario ya posee una configuración de %0; para aplicarla será necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>¿Desea reiniciar ahora?</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Kestrevane em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Estimado(a) cliente, puede cambiar la apariencia de su sistema al estándar Kestrevane en: &lt;b&gt;Herramientas &gt; Configurar Sistema &gt; Pestaña General &gt; Opción apariencia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>No mostrar nuevamente</translation>
    </message>
    <message>
        <source>Sobre o Kestrevane by Movira Gestão de Carga</source>
        <translation>Acerca de Kestrevane by Movira Gestão de Carga</translation>
    </message>
    <message>
        <source>Kestrevane by Movira Gestão de Carga</source>
        <translation>Kestrevane by Movira Gestão de Carga</translation>
    </message>
    <message>
        <source>MOVIRA Gerenciador de Cargas</source>
        <translation>MOVIRA Gestor de Cargas</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Atualizações em:</source>
        <translation>Actualizaciones en:</translation>
    </message>
    <message>
        <source>Manual do usuário do ORVAN</source>
        <translation>Manual del usuario de ORVAN</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Puede descargar el manual del usuario en la siguiente dirección:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error al abrir la conexión temporal. ¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Comando não enviado:</source>
        <translation>Comando no enviado:</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation>&amp;Bitácoras</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Resúmenes</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>Mensajes del sistema</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Mostrar columnas</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Resumen de alertas</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Resumen de mensajes</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Resumen de macros</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>Ingreso al sistema</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Layout RB72</source>
        <translation>Layout RB72</translation>
    </message>
    <message>
        <source>Nenhum layout RB72 embarcado no veículo </source>
        <translation>Ningún layout RB72 embarcado en el vehículo </translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Abrir formulario</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Layout QLTR</source>
        <translation>Layout QLTR</translation>
    </message>
    <message>
        <source>Nenhum layout QLTR embarcado no veículo %1.</source>
        <translation>Ningún layout QLTR embarcado en el vehículo %1.</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Layout embarcado</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>Layout AVL</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veículo %1.</source>
        <translation>Ningún layout AVL embarcado en el vehículo %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation>&amp;Enviar al vehículo</translation>
    </message>
    <message>
        <source>Tempo de Direção via Macro</source>
        <translation>Tiempo de conducción vía macro</translation>
    </message>
    <message>
        <source>Administração</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Rotograma Falado</source>
        <translation>Hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Función no disponible para gerenciadoras</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Fecha posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>No hay ningún vehículo en prueba de pánico.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Fecha envío</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Login início</source>
        <translation>Login inicio</translation>
    </message>
    <message>
        <source>Data início</source>
        <translation>Fecha inicio</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>Login fin</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha fin</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Informe de logins en línea</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>IP de la conexión</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Fecha de la conexión</translation>
    </message>
    <message>
        <source>Relatório De Veículos em Teste de Pânico</source>
        <translation>Informe de vehículos en prueba de pánico</translation>
    </message>
    <message>
        <source>O servidor não recebeu a tempo tudo o que foi pedido antes do fim do login.</source>
        <translation>El servidor no recibió a tiempo todo lo que se pidió antes del fin del login.</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Mantenimiento de marcaciones</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de marcaciones</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Justificación de ausencia</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source> de </source>
        <translation> del </translation>
    </message>
    <message>
        <source> até </source>
        <translation> al </translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar marcación</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar notificación</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Por favor, seleccione una justificación</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Eliminar marcación</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Editar marcación</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Eliminar ausencia</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar ausencia</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Por favor, seleccione una ausencia</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>Ya existe un conductor genérico registrado - %1</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>¿Desea realmente inactivar este conductor?</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Valor máximo para la contraseña: 65.535</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Abrir archivo de foto</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Imágenes (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error al cargar la foto</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Formato no identificado</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Tamaño de la foto</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>El tamaño máximo de la foto es 320 X 200</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>¡Debe indicar el nombre del conductor!</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>¡Debe indicar la sucursal!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe completarse</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>¡El campo no puede estar vacío ni ser 0!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Debe indicar el login</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>¡Debe indicar la contraseña!</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>¡La contraseña de confirmación es distinta de la contraseña indicada!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Contraseña inválida</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>¡Debe indicar el tipo de empleado!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>¡Debe indicar el país!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>¡Debe indicar el tipo de documento!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>¡Debe indicar el número de documento!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>¡Debe indicar correctamente el número de documento!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Documento inválido</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>¡Debe indicar la categoría de la licencia!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Debe seleccionar el campo</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>¡Debe indicar el vencimiento de la licencia!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe indicar la categoría de la licencia de conducir!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe indicar el vencimiento de la licencia de conducir!</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de teléfono debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de celular debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Error al validar el conductor</translation>
    </message>
    <message>
        <source>A foto ocupa %1 bytes em JPEG; o máximo que pode ser enviado é 65.535 bytes. Carregue uma foto menor.</source>
        <translation>La foto ocupa %1 bytes en JPEG; el máximo que se puede enviar es 65.535 bytes. Cargue una foto más pequeña.</translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Grupo(s) no embarcados :</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehículo(s) sin equipo compatible :</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>El grupo no fue embarcado en los vehículos listados porque su configuración no es compatible con los equipos instalados.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>El layout tiene en total</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>grupos, pero los grupos de abajo no fueron embarcados en los vehículos listados porque su configuración no es compatible con los equipos instalados.</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoMovira</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>¡Latitud inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>¡Longitud inválida!</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Proceso de login</translation>
    </message>
    <message>
        <source>Conectando ao servidor %1, porta %2...</source>
        <translation>Conectando al servidor %1, puerto %2...</translation>
    </message>
    <message>
        <source>Aguardando a resposta do servidor...</source>
        <translation>Esperando la respuesta del servidor...</translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Regra:</source>
        <translation>Regla:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vínculo de Reglas a Grupos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Grupos de Motoristas x Regras</source>
        <translation>Grupos de Conductores x Reglas</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Conductores</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>última página</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Más zoom</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Menos zoom</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Barra</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaZpt</name>
    <message>
        <source>Relatório de Ações Embarcadas - ZPT</source>
        <translation>Informe de Acciones Embarcadas - ZPT</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada ZPT</source>
        <translation>Informe de acción embarcada ZPT</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>es necesario seleccionar una acción embarcada.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmRelatorioGrupoPontosAtual</name>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del punto</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Nombre del grupo</translation>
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
        <translation>Informe de imágenes - </translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>La fecha final no puede ser menor o igual a la inicial.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>¿Está seguro de que desea realizar esta búsqueda?
Fecha inicio: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
Fecha final: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Cantidad: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Búsqueda de imágenes</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Respuesta de la búsqueda</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>No hay registros en el período buscado.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>¿Está seguro de que desea solicitar esta imagen?</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>No se puede guardar en </translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponível no servidor.</source>
        <translation>La imagen fue solicitada, pero aún no está disponible en el servidor.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>¡Imagen solicitada!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Respuesta desconocida. ¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Respuesta de la solicitud</translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Motoristas embarcados no veículo</source>
        <translation>Conductores embarcados en el vehículo</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation>Gerenciadora</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Embarcado por</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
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
        <translation>Informes generados</translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Informes &quot;Tiempo de conducción vía macro (horas trabajadas)&quot;:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Fecha para ordenar</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Fecha de procesamiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Nombre del informe / Descarga</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>Sin datos en el período</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los Conductores</translation>
    </message>
    <message>
        <source>até</source>
        <translation>hasta</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Lista de Programación Mensual</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Programaciones Mensuales del Informe &quot;Tiempo de Conducción vía Macro (Horas Trabajadas)&quot;:</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Conductores</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la Programación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Perí­odo</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los Conductores</translation>
    </message>
    <message>
        <source>De </source>
        <translation>De </translation>
    </message>
    <message>
        <source> até </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>¿Desea eliminar la Programación: </translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation>Agregada</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Actualizada</translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation>Elimi­nada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation>¡Programación %1 con Éxito!</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Dados do Rotograma Falado não recebidos.</source>
        <translation>No se recibieron los datos de la hoja de ruta hablada.</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Comando no enviado</translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation>Nombre ya registrado</translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation>Registrar diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation>Escriba el nombre del nuevo diseño:</translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation>Nombre de diseño de hoja de ruta hablada ya registrado.</translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation>Renombrar diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation>Escriba el nuevo nombre del diseño:</translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation>Eliminar diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation>¿Desea realmente eliminar el diseño %1?</translation>
    </message>
    <message>
        <source>vértices</source>
        <translation>vértices</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( SENTIDO DE LA VÍA )</translation>
    </message>
    <message numerus="yes">
        <source>Limite de vértices atingido. Favor reduzir %n vértices do Layout</source>
        <translation>
            <numerusform>Límite de vértices alcanzado. Reduzca %n vértice del diseño</numerusform>
            <numerusform>Límite de vértices alcanzado. Reduzca %n vértices del diseño</numerusform>
        </translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation>Por favor, seleccione un área con flechas</translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation>¡El ítem seleccionado es un punto y no un área!</translation>
    </message>
    <message>
        <source>Endereço da página de velocidades inválido.</source>
        <translation>Dirección de la página de velocidades inválida.</translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation>Error: ninguna flecha</translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation>Layout de Hoja de Ruta Hablada</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Comando Enviado</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando para Desembarque de Layout de Hoja de Ruta Hablada enviado!</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando para Embarque de Layout de Hoja de Ruta Hablada enviado!</translation>
    </message>
    <message>
        <source>PADRÃO</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation>NO SE MODIFICARÁ</translation>
    </message>
    <message>
        <source>DESLIGADO</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Número maximo de grupos permitidos atingido. </source>
        <translation>Se alcanzó el número máximo de grupos permitidos. </translation>
    </message>
    <message>
        <source>Não é possivel cadastrar novos Grupos.</source>
        <translation>No es posible registrar nuevos grupos.</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Agregar grupo</translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation>Escriba el nombre del nuevo grupo:</translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation>Nombre de grupo ya registrado para el diseño</translation>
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
        <translation>( SENTIDO DE LA VÍA )</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation>Escriba el nuevo nombre del grupo:</translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation>Eliminar grupo de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation>¿Está seguro de que desea eliminar el grupo %1?</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation>Embarque de </translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>¡Debe seleccionar al menos un vehículo para el embarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation>¿Está seguro de que desea embarcar %1 en los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>¡Debe seleccionar al menos un vehículo para el desembarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>¿Está seguro de que desea desembarcar %1 de los vehículos seleccionados?</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>De </source>
        <translation>De </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation> caracteres</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>&amp;Contraseña actual:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repita la nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>¡La contraseña actual no coincide!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>La nueva contraseña tiene menos de </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> caracteres!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>¡La nueva contraseña no coincide con la repetida!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error al cambiar la contraseña</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>¡Debe informar una contraseña de coacción!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa %1?</source>
        <translation>¿Desea realmente establecer la contraseña de coacción para el vehículo patente %1?</translation>
    </message>
</context>
<context>
    <name>frmTextoLivreRB72</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo 23 líneas.
Actualmente tiene %1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>¡Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo %1 caracteres.
Actualmente tiene %2.
¡Intente nuevamente!</translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation>Datos de la marcación</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Tipo de evento:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justificación:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>¡Debe informarse la patente!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>¡Debe informarse el tipo de evento!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>¡Debe informarse la justificación!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>¡Fecha fuera del intervalo de búsqueda!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>¿Realmente desea incluir un ajuste de marcación con fecha fuera del intervalo seleccionado?</translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroRb72</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.bin *.mcx);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.bin)</source>
        <translation>Todos los archivos de sec. de macros (*.bin *.mcx);;Archivos de sec. de macros (*.mcx);;Archivos de sec. de macros versión anterior (*.bin)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>¡El archivo seleccionado supera el tamaño máximo de &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>El archivo contiene errores</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Versión inválida del archivo MCX, utilice el archivo .bin</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro RB72!</source>
        <translation>¡Debe seleccionar un archivo para enviar la secuencia de macros RB72!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>¿Está seguro de que desea enviar el archivo?</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Carga</source>
        <translation>Carga</translation>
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
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>No se puede guardar en </translation>
    </message>
    <message>
        <source>CARRETA</source>
        <translation>SEMIRREMOLQUE</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Sin ingresar</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Datos del vehí­culo</translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Datos del vehículo - inf. reducida / Mensaje vía satélite</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibido)</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satelital</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Bloqueo progresivo</translation>
    </message>
    <message>
        <source>Não é possível calcular contra-senha para este teclado!</source>
        <translation>¡No es posible calcular la contraseña de respuesta para este teclado!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>¡La contraseña para este teclado debe ser mayor que 0 y menor que 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato </source>
        <translation>La contraseña para este teclado debe ingresarse en el siguiente formato </translation>
    </message>
    <message>
        <source>Dia: </source>
        <translation>Día: </translation>
    </message>
    <message>
        <source>, Hora: </source>
        <translation>, Hora: </translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no hay registros</translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Día: %1 Hora: %2  (hora de la tableta)</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.</source>
        <translation>El mensaje puede tener como máximo 23 líneas.</translation>
    </message>
    <message>
        <source>Atualmente ela esta com %1.</source>
        <translation>Actualmente tiene %1.</translation>
    </message>
    <message>
        <source>Tente novamente!</source>
        <translation>¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>¡Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>¡Debe escribirse un texto para enviar!</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferencia de conductores a grupo de conductores</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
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
        <translation>Todos</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sin nombre</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Distância = %1 km</source>
        <translation>Distancia = %1 km</translation>
    </message>
    <message>
        <source>Distância = %1 metros</source>
        <translation>Distancia = %1 metros</translation>
    </message>
    <message>
        <source>Distância Total = %1 km</source>
        <translation>Distancia total = %1 km</translation>
    </message>
    <message>
        <source>Distância Total = %1 metros</source>
        <translation>Distancia total = %1 metros</translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation>Menú del mapa</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Menú del punto de referencia</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Menú del área</translation>
    </message>
    <message>
        <source>Menu da área ZPT</source>
        <translation>Menú del área ZPT</translation>
    </message>
    <message>
        <source>Veículos Próximos:</source>
        <translation>Vehículos cercanos:</translation>
    </message>
</context>
<context>
    <name>layoutGruposBase</name>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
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
        <translation>No se pudo iniciar el servidor interno. Indique otro puerto.</translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTOLIBRE</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Mensagem Livre</source>
        <translation>Mensaje libre</translation>
    </message>
    <message>
        <source>Macro RB64</source>
        <translation>Macro RB64</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Crear punto ref.</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Visto por</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Visto el</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Alarme: </source>
        <translation>Alarma: </translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>¡Debe seleccionarse una ocurrencia!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Concluir todas las ocurrencias</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todos puede concluir alertas que no se están mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>¿Está seguro de que desea concluir todas las ocurrencias?</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation>Cámara 2</translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation>Cámara 3</translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation>Cámara 4</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar inmediatamente</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>No enviar inmediatamente</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoZpt</name>
    <message>
        <source>Não obrigatório</source>
        <translation>No obligatorio</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Invertir estado</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Desinhibir</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibir</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation>No verificar</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Fora</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Violación</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Modo satelital</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Falla de comunicación</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Se desconectó</translation>
    </message>
    <message>
        <source>Abaixo da temp. mínima</source>
        <translation>Debajo de la temp. mínima</translation>
    </message>
    <message>
        <source>Entre o mínimo e o máximo</source>
        <translation>Entre el mínimo y el máximo</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Encima de la temp. máxima</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenida</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation>Paí­s</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Ventana de registro de puntos de referencia</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Registro de áreas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Ventana de registro de áreas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Registro de rutas</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Ventana de registro de rutas</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom por selección</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Dibujar punto de referencia</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Dibujar área</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Dibujar ruta</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Crear ruta con los puntos actuales</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Inserta un nuevo punto en la ruta</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Medir la distancia</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centrar con un clic</translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation>Ver veí­culos</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência</source>
        <translation>Ver puntos de referencia</translation>
    </message>
    <message>
        <source>Visualizar áreas</source>
        <translation>Ver áreas</translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Ver botones de dirección</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Ver barra de estado</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas ZPT</source>
        <translation>&amp;Registro de áreas ZPT</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas ZPT</source>
        <translation>Ventana de registro de áreas ZPT</translation>
    </message>
    <message>
        <source>Desenhar área ZPT</source>
        <translation>Dibujar área ZPT</translation>
    </message>
    <message>
        <source>Visualizar áreas ZPT</source>
        <translation>Ver áreas ZPT</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Arrastrar el mapa</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Herramientas de mapa</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> Provincia-Ciudad </translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>Posición GPRS  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Posición de memoria  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Solicitando mapa...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Imagen recibida.</translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Fuera de operación</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Hí­brido</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Posición de memoria</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Posición satelital - TEXTOLIBRE</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>Nueva área</translation>
    </message>
    <message>
        <source>Nova área ZPT</source>
        <translation>Nueva área ZPT</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>nuevaArea</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Ruta importada</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>El mapa del monitor está cerrado. Es necesario que esté abierto para presentar el informe de posiciones en el mapa</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radio de 100 a 10.000 metros</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Guardar ruta</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Nombre de la ruta:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>¡La ruta debe tener como mí­nimo dos puntos!</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>¡Un área debe tener al menos tres puntos!</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Guardar área</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Nombre del área:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
</context>
<context>
    <name>sMenuArea</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sMenuAreaZpt</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Activar bloqueo</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Desactivar bloqueo</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Activar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Desactivar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Desactivar pánico</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pausar conexión GPRS</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Texto libre teclado</translation>
    </message>
    <message>
        <source>Texto Livre RB72</source>
        <translation>Texto libre RB72</translation>
    </message>
    <message>
        <source>Texto Livre TOVLIN</source>
        <translation>Texto libre TOVLIN</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tiempo de envío de posiciones con encendido apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Mascaramento de saídas</source>
        <translation>Enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Ver posición en el mapa</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>últimas notas</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Layout de teclado actual</translation>
    </message>
    <message>
        <source>Layout de teclado atual PRV8</source>
        <translation>Layout de teclado actual PRV8</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Layout AVL actual</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation>Disparo de audio ZPT</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>De mensajes</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>De operación</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>De imágenes</translation>
    </message>
    <message>
        <source>De ação embarcada ZPT</source>
        <translation>De acción embarcada ZPT</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Activar bloqueo gradual</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do RB72</source>
        <translation>Ajuste de huso horario del RB72</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de horómetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de odómetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PRV8</source>
        <translation>Ajuste de huso horario del PRV8</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Definir contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reiniciar alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reiniciar alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibir todos los sensores</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Desinhibir todos los sensores</translation>
    </message>
    <message>
        <source>Tempo de Analise para transmissão Satelital</source>
        <translation>Tiempo de análisis para transmisión satelital</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Layout RB72</source>
        <translation>Layout RB72</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Grabar imagen</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Cambiar ruta de vehículo en operación</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insertar nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insertar nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insertar descripción 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insertar descripción 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insertar flota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insertar grupo</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat en línea</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Activar pausa automática</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Desactivar pausa automática</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Activar sirena</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Desactivar sirena</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Activar bloqueo de freno del semirremolque</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Desactivar bloqueo de freno del semirremolque</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Activar bloqueo maestro</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Desactivar bloqueo maestro</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Destrabar quinta rueda</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Desactivar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Activar traba de furgón</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Desactivar traba de furgón</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Activar traba de furgón lateral</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Desactivar traba de furgón lateral</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Activar traba de furgón trasera</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Desactivar traba de furgón trasera</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Activar buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Desactivar buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Activar buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Desactivar buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Activar intermitentes</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Desactivar intermitentes</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibir sensor de capó</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Desinhibir sensor de capó</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Desinhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibir violación de panel</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Desinhibir violación de panel</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibir desenganche</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Desinhibir desenganche</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibir desenganche bitren</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Desinhibir desenganche bitren</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibir desenganche de semirremolque</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Desinhibir desenganche de semirremolque</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibir sensor de violación</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Desinhibir sensor de violación</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Desinhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibir sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Desinhibir sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibir sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Desinhibir sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibir sensor de furgón</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Desinhibir sensor de furgón</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibir sensor de furgón lateral</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Desinhibir sensor de furgón lateral</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibir sensor de furgón trasero</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Desinhibir sensor de furgón trasero</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibir sensor de ventanas</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Desinhibir sensor de ventanas</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustível</source>
        <translation>Inhibir sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustível</source>
        <translation>Desinhibir sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Activar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Ativar todas as saídas</source>
        <translation>Activar todas las salidas</translation>
    </message>
    <message>
        <source>Desativar todas as saídas</source>
        <translation>Desactivar todas las salidas</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Activar violación de panel</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Desactivar violación de panel</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Activar sensor de capó</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Desactivar sensor de capó</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Activar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Desactivar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Activar desenganche</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Desactivar desenganche</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Activar desenganche bitren</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Desactivar desenganche bitren</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Activar desenganche de semirremolque</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Desactivar desenganche de semirremolque</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Activar sensor de violación</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Desactivar sensor de violación</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Activar sensor de puertas</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Desactivar sensor de puertas</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Activar sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Desactivar sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Activar sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Desactivar sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Activar sensor de furgón</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Desactivar sensor de furgón</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Activar sensor de furgón lateral</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Desactivar sensor de furgón lateral</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Activar sensor de furgón trasero</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Desactivar sensor de furgón trasero</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Activar sensor de ventanas</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Desactivar sensor de ventanas</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustível</source>
        <translation>Activar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustível</source>
        <translation>Desactivar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Activar todas las entradas</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Desactivar todas las entradas</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibición</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>sMenuPontoReferencia</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sintaxeRb72</name>
    <message>
        <source>Limite de %1 campos excedido!</source>
        <translation>¡Límite de %1 campos excedido!</translation>
    </message>
    <message>
        <source>A macro não pode ficar sem título!</source>
        <translation>¡La macro no puede quedar sin título!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation>El tamaño máximo de la macro debe ser de %1 caracteres. Esta macro tiene %2 caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>¡La macro no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation>Número máximo de líneas igual a: %1</translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation>La línea %1 excede el número de columnas. Máximo de: %2</translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation>Campo mal formado en la línea %1. Falta el carácter &apos;]&apos; </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha %1.</source>
        <translation>Campo de verificación mal formado en la línea %1.</translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha %1.</source>
        <translation>Campo de selección mal formado en la línea %1.</translation>
    </message>
    <message>
        <source>Campo decimal deve ter vírgula.</source>
        <translation>El campo decimal debe tener coma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Campo decimal inválido.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.</source>
        <translation>Campo decimal inválido, admite como máximo 31 caracteres antes de la coma, y 7 después.</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Fecha posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Nota1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>Punto de referencia embarcado</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odómetro</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Horómetro</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temper. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temper. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temper. 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Punto de referencia cercano</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Nota2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Descripción1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Descripción2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Flota</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTOLIBRE</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Modo seguro actuadores</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Modo seguro sensores</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>¿Está seguro de que desea activar la sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>¿Está seguro de que desea desactivar la sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea activar el bloqueo de freno del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo de freno del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>¿Está seguro de que desea destrabar la quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>¿Está seguro de que desea desactivar la traba de quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>¿Está seguro de que desea activar la traba del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>¿Está seguro de que desea desactivar la traba del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea activar la traba lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea desactivar la traba lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea activar la traba trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea desactivar la traba trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>¿Está seguro de que desea activar el zumbador?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>¿Está seguro de que desea desactivar el zumbador?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>¿Está seguro de que desea activar el zumbador 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>¿Está seguro de que desea desactivar el zumbador 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>¿Está seguro de que desea activar las balizas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>¿Está seguro de que desea desactivar las balizas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>¿Está seguro de que desea inhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>¿Está seguro de que desea desinhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de violación de panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de violación de panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea inhibir el sensor del brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor del brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de desenganche del bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de desenganche del bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de desenganche del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de desenganche del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de violación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de violación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de la puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de la puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de la puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de la puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>¿Está seguro de que desea inhibir el sensor del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea inhibir el sensor lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>¿Está seguro de que desea inhibir el sensor trasero del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor trasero del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de ventanas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de ventanas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustível?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de la tapa de combustible?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustível?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de la tapa de combustible?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el modo seguro del bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el modo seguro del bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el bloqueo de freno del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo de freno del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el zumbador en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el zumbador en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea activar las balizas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar las balizas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de violación de panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de violación de panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor del brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor del brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de desenganche del bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de desenganche del bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de desenganche del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de desenganche del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de violación en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de violación en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de la puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de la puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de la puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de la puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor trasero del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor trasero del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de ventanas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de ventanas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de la tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de la tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veículo?</source>
        <translation>¿Está seguro de que desea desbloquear este vehículo?</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Envío de comando</translation>
    </message>
    <message>
        <source>O veículo %1 não está mais na tabela. Nenhum comando foi enviado.</source>
        <translation>El vehículo %1 ya no está en la tabla. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veículo(Placa: %1) ?</source>
        <translation>¿Está seguro de que desea asignar una prueba de pánico a este vehículo (Patente: %1)?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>¿Está seguro de que desea bloquear este vehículo?

Velocidad: %1km/h
Encendido: %2
Fecha de la última posición: %3</translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Envío de Comando</translation>
    </message>
    <message>
        <source>Não é possível enviar um comando de bloqueio para um veículo em movimento com bloqueio do tipo seco (blockpower)!</source>
        <translation>¡No es posible enviar un comando de bloqueo a un vehículo en movimiento con bloqueo de tipo seco (blockpower)!</translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation>El vehículo está en movimiento. ¿Desea realmente enviar el comando de bloqueo progresivo al equipo?</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>No se detectó el vehículo en movimiento. ¿Desea realmente enviar el comando de bloqueo al equipo?</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Ruta con lluvia</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urbana</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urbana con lluvia</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>¿Está seguro de que desea pausar la conexión GPRS?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>¿Está seguro de que desea enmascarar las entradas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>¿Está seguro de que desea enmascarar las salidas?</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veículo %1?</source>
        <translation>¿Desea realmente restablecer la alarma borrando el perfil de seguridad del vehículo %1?</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veículo %1?</source>
        <translation>¿Desea realmente restablecer la alarma manteniendo el perfil de seguridad del vehículo %1?</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Intervalo de envío de posiciones</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Tiempo en segundos de 10 a 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Tiempo en segundos de 0 a 255</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Intervalo de envío de posiciones con encendido apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Intervalo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Tempo de Analise para transmissão Satelital</source>
        <translation>Tiempo de análisis para transmisión satelital</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Tempo de %1 a %2 min</source>
        <translation>Tiempo de %1 a %2 min</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de posiciones satelitales</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Tiempo en segundos de 1 a 65.535</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - RB72</source>
        <translation>Ajuste de huso horario - RB72</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>¡Seleccione el huso horario deseado!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Huso horario:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - PRV8</source>
        <translation>Ajuste de huso horario - PRV8</translation>
    </message>
    <message>
        <source>Ajuste do Horímetro</source>
        <translation>Ajuste del horómetro</translation>
    </message>
    <message>
        <source>Selecione o valor do horímetro desejado!</source>
        <translation>¡Seleccione el valor deseado del horómetro!</translation>
    </message>
    <message>
        <source>Horímetro (minutos):</source>
        <translation>Horómetro (minutos):</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>¡Permiso denegado para determinar el valor del odómetro!</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Ajuste del odómetro</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>¡Seleccione el valor deseado del odómetro!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odómetro (máx. 100.000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999 km):</source>
        <translation>Odómetro (máx. 999.999 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 99.999 km):</source>
        <translation>Odómetro (máx. 99.999 km):</translation>
    </message>
    <message>
        <source>Disparo de áudio Zpt</source>
        <translation>Disparo de audio ZPT</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>El valor máximo de la contraseña de coacción es 65535.</translation>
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
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Antes de una semana</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>Después de una semana</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Antes de 1 mes</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>Después de 1 mes</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>¡Informe inexistente!</translation>
    </message>
    <message>
        <source>O relatório &quot;%1&quot; não pode ser aberto por este programa.</source>
        <translation>El informe &quot;%1&quot; no puede abrirse en este programa.</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generar con ajustes</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. </source>
        <translation>No fue posible generar el informe. </translation>
    </message>
    <message>
        <source>Limite de dias para geração do relatório é 31 dias.</source>
        <translation>El límite para generar el informe es de 31 días.</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Cantidad de 1 a 999</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Inhibición y desinhibición de sensores</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Inhibición y desinhibición de actuadores</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notas y descripciones</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Salidas del modo seguro</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Entradas del modo seguro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Disparo de áudio ZPT</source>
        <translation>Disparo de audio ZPT</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de horómetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de odómetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do RB72</source>
        <translation>Ajuste de huso horario del RB72</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PRV8</source>
        <translation>Ajuste de huso horario del PRV8</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset de alarma limpiando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset de alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Informe de mensajes</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Informe de operación</translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>¿Seguro que desea finalizar la operación?</translation>
    </message>
    <message>
        <source>Para Início de Operação é necessário embarcar motorista.</source>
        <translation>Para iniciar la operación es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Secuencia de macros:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Grupo objetivo:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Mantener la secuencia actual</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>¿Seguro que desea iniciar la operación?</translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>Máximo de 100 notas</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Cambiar la ruta de un vehículo en operación</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>Máximo de 160 caracteres</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>Máximo de 125 caracteres</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insertar nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insertar nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insertar descripción 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insertar descripción 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insertar flota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insertar grupo</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Texto: </translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>Máximo de 500 caracteres</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Solicitar imagen (GPRS)</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Grabar imagen (módulo)</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>¡Seleccione la cámara deseada!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cámaras:</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Tempo esgotado aguardando dados do servidor</source>
        <translation>Tiempo agotado esperando datos del servidor</translation>
    </message>
    <message>
        <source>Tempo esgotado ao conectar ao servidor</source>
        <translation>Tiempo agotado al conectar con el servidor</translation>
    </message>
    <message>
        <source>Quadro não reconhecido recebido do servidor (tipo %1, código %2)</source>
        <translation>Trama no reconocida recibida del servidor (tipo %1, código %2)</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Respuesta inesperada del servidor</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>Se recibió una respuesta inesperada del servidor al ejecutar el comando: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verifique que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor, verifique el servidor y el puerto.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>Se produjo el siguiente error: %1.</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>O comando não foi enviado: seus dados excedem o tamanho máximo de uma mensagem.</source>
        <translation>El comando no fue enviado: sus datos exceden el tamaño máximo de un mensaje.</translation>
    </message>
    <message>
        <source>O comando não foi enviado: seus dados não formam uma requisição válida.</source>
        <translation>El comando no fue enviado: sus datos no forman una solicitud válida.</translation>
    </message>
</context>
</TS>
