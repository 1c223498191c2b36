<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AplicacaoQtv</name>
    <message>
        <source>erro desconhecido</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>ArquivoGrupo</name>
    <message>
        <source>macro %1: </source>
        <translation>macro %1: </translation>
    </message>
    <message>
        <source>comprimento do nome %1 acima de 40</source>
        <translation>name length %1 above 40</translation>
    </message>
    <message>
        <source>comprimento da sigla %1 acima de 3</source>
        <translation>acronym length %1 above 3</translation>
    </message>
    <message>
        <source>tipo %1 acima de 6</source>
        <translation>type %1 above 6</translation>
    </message>
    <message>
        <source>tamanho %1 x %2 fora de 1 a 100000</source>
        <translation>size %1 x %2 outside 1 to 100000</translation>
    </message>
    <message>
        <source>posição (%1, %2) fora de -10000000 a 10000000</source>
        <translation>position (%1, %2) outside -10000000 to 10000000</translation>
    </message>
    <message>
        <source>o arquivo tem %1 bytes, menos que os 372 do cabeçalho</source>
        <translation>the file has %1 bytes, fewer than the 372 of the header</translation>
    </message>
    <message>
        <source>o tamanho de %1 bytes não corresponde a um número inteiro de macros</source>
        <translation>the size of %1 bytes does not match a whole number of macros</translation>
    </message>
</context>
<context>
    <name>CanvasGrafo</name>
    <message>
        <source>%1 Node: %2<byte value="xd"/>
Origem: %3, %4; tamanho: %5 x %6</source>
        <translation>%1 Node: %2<byte value="xd"/>
Origin: %3, %4; size: %5 x %6</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Inibido</source>
        <translation>Inhibited</translation>
    </message>
    <message>
        <source>Link: %1<byte value="xd"/>
Ponto inicial é: (%2, %3) %4<byte value="xd"/>
Ponto final é: (%5, %6) %7<byte value="xd"/>
Numero de Breakpoints: %8</source>
        <translation>Link: %1<byte value="xd"/>
Start point is: (%2, %3) %4<byte value="xd"/>
End point is: (%5, %6) %7<byte value="xd"/>
Number of breakpoints: %8</translation>
    </message>
</context>
<context>
    <name>FormatoGrafo</name>
    <message>
        <source>o conteúdo não é um grafo de macros</source>
        <translation>the content is not a macro graph</translation>
    </message>
    <message>
        <source>versão %1 do grafo não suportada</source>
        <translation>graph version %1 is not supported</translation>
    </message>
    <message>
        <source>o tamanho de %1 bytes não corresponde a %2 macros</source>
        <translation>the size of %1 bytes does not match %2 macros</translation>
    </message>
</context>
<context>
    <name>InterfaceQtv</name>
    <message>
        <source>Abrir somente para leitura</source>
        <translation>Open read-only</translation>
    </message>
</context>
<context>
    <name>ModeloTela</name>
    <message>
        <source>Não é possível criar um campo a partir desta posição!</source>
        <translation>A field cannot be created from this position!</translation>
    </message>
    <message>
        <source>Deseja apagar o campo onde esta o cursor?</source>
        <translation>Do you want to delete the field under the cursor?</translation>
    </message>
    <message>
        <source>Para criar um campo apartir desta posição deve-se apagaro o campo existente, deseja apagar o campo onde esta o cursor?</source>
        <translation>To create a field from this position the existing field must be deleted. Do you want to delete the field under the cursor?</translation>
    </message>
    <message>
        <source>Não é possível criar um campo data a partir desta posição!</source>
        <translation>A date field cannot be created from this position!</translation>
    </message>
    <message>
        <source>Não é possível criar um campo hora a partir desta posição!</source>
        <translation>A time field cannot be created from this position!</translation>
    </message>
    <message>
        <source>Não é possível criar um campo login a partir desta posição!</source>
        <translation>A login field cannot be created from this position!</translation>
    </message>
    <message>
        <source>Não é possível criar um campo senha a partir desta posição!</source>
        <translation>A password field cannot be created from this position!</translation>
    </message>
    <message>
        <source>Inserido Campo TEXTO</source>
        <translation>TEXT Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo NUMÉRICO</source>
        <translation>NUMERIC Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo DATA</source>
        <translation>DATE Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo HORA</source>
        <translation>TIME Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo DECINAL</source>
        <translation>DECIMAL Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo CHECAGEM</source>
        <translation>CHECK Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo SELEÇÃO</source>
        <translation>SELECTION Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo LOGIN</source>
        <translation>LOGIN Field inserted</translation>
    </message>
    <message>
        <source>Inserido Campo SENHA</source>
        <translation>PASSWORD Field inserted</translation>
    </message>
    <message>
        <source>Nenhum campo</source>
        <translation>No field</translation>
    </message>
    <message>
        <source>Campo texto</source>
        <translation>Text field</translation>
    </message>
    <message>
        <source>Campo numérico</source>
        <translation>Numeric field</translation>
    </message>
    <message>
        <source>Campo data</source>
        <translation>Date field</translation>
    </message>
    <message>
        <source>Campo hora</source>
        <translation>Time field</translation>
    </message>
    <message>
        <source>Campo decimal</source>
        <translation>Decimal field</translation>
    </message>
    <message>
        <source>Campo checagem</source>
        <translation>Check field</translation>
    </message>
    <message>
        <source>Campo seleção</source>
        <translation>Selection field</translation>
    </message>
    <message>
        <source>Campo login</source>
        <translation>Login field</translation>
    </message>
    <message>
        <source>Campo senha</source>
        <translation>Password field</translation>
    </message>
</context>
<context>
    <name>RelatorioMacros</name>
    <message>
        <source>Relatório de Macros</source>
        <translation>Macro Report</translation>
    </message>
    <message>
        <source>Grupo de Macros:</source>
        <translation>Macro Group:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Data de Criação:</source>
        <translation>Creation Date:</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Acronym</translation>
    </message>
    <message numerus="yes">
        <source>%n macro(s)</source>
        <translation>
            <numerusform>%n macro</numerusform>
            <numerusform>%n macros</numerusform>
        </translation>
    </message>
    <message>
        <source>O relatório &quot;%1&quot; não existe</source>
        <translation>The report &quot;%1&quot; does not exist</translation>
    </message>
</context>
<context>
    <name>TRegistroMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Reinicio de Viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Specials</translation>
    </message>
</context>
<context>
    <name>TfrmConfigurar</name>
    <message>
        <source>Estas propriedades não se aplicam para Macros tipo Informação</source>
        <translation>These properties do not apply to Information Macros</translation>
    </message>
    <message>
        <source>Configurar Macro</source>
        <translation>Configure Macro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Acronym</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation>Next macros allowed</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Validação</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Automação</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Violation</translation>
    </message>
    <message>
        <source>Fluxo Operacional</source>
        <translation>Operational Flow</translation>
    </message>
    <message>
        <source>Texto de Confirmação</source>
        <translation>Confirmation Text</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Mandatory</translation>
    </message>
    <message>
        <source>Não Obrigatório</source>
        <translation>Not Mandatory</translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation>The acronym of function F%1 does not exist!</translation>
    </message>
    <message>
        <source>Verificação concluida!</source>
        <translation>Check complete!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Somente 9 automações são permitidas!</source>
        <translation>Only 9 automations are allowed!</translation>
    </message>
    <message>
        <source>As alterações feitas nesta macro serão perdidas. Deseja descartá-las?</source>
        <translation>The changes made to this macro will be lost. Do you want to discard them?</translation>
    </message>
</context>
<context>
    <name>TfrmInclui</name>
    <message>
        <source>Inclusão de nova macro.</source>
        <translation>New macro.</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Acronym</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>O campo Numero da Macro deve ser preenchido!</source>
        <translation>The Macro Number field must be filled in!</translation>
    </message>
    <message>
        <source>O Número da Macro já existe, favor altera-lo!</source>
        <translation>The Macro Number already exists, please change it!</translation>
    </message>
    <message>
        <source>O Atalho da Macro já existe, favor altera-lo!</source>
        <translation>The Macro Shortcut already exists, please change it!</translation>
    </message>
    <message>
        <source>O campo Nome da Macro deve ser preenchido!</source>
        <translation>The Macro Name field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Sigla da Macro deve ser preenchido!</source>
        <translation>The Macro Acronym field must be filled in!</translation>
    </message>
    <message>
        <source>A Sigla da Macro já existe, favor altera-la!</source>
        <translation>The Macro Acronym already exists, please change it!</translation>
    </message>
    <message>
        <source>Deve ser definido o Tipo da Macro!</source>
        <translation>The Macro Type must be chosen!</translation>
    </message>
    <message>
        <source>Atalho da macro deve estar abaixo de 250.</source>
        <translation>The macro shortcut must be below 250.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Novo grupo</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Novo grupo|Criar novo grupo de macros</source>
        <translation>New group|Create a new macro group</translation>
    </message>
    <message>
        <source>Nova &amp;Macro</source>
        <translation>New &amp;Macro</translation>
    </message>
    <message>
        <source>Nova Macro|Criar nova macro</source>
        <translation>New Macro|Create a new macro</translation>
    </message>
    <message>
        <source>Carregar Grupo...</source>
        <translation>Load Group...</translation>
    </message>
    <message>
        <source>Abrir Grupo de Macros|Abrir grupo de macros existente</source>
        <translation>Open Macro Group|Open an existing macro group</translation>
    </message>
    <message>
        <source>Opens an existing graph.</source>
        <translation>Opens an existing graph.</translation>
    </message>
    <message>
        <source>&amp;Salvar Grupo</source>
        <translation>&amp;Save Group</translation>
    </message>
    <message>
        <source>Salvar|Salvar grupo de macros atual</source>
        <translation>Save|Save the current macro group</translation>
    </message>
    <message>
        <source>Saves the current graph.</source>
        <translation>Saves the current graph.</translation>
    </message>
    <message>
        <source>Salvar Grupo Como...</source>
        <translation>Save Group As...</translation>
    </message>
    <message>
        <source>Salvar Como...|Salvar grupo de macros atual com novo nome</source>
        <translation>Save As...|Save the current macro group under a new name</translation>
    </message>
    <message>
        <source>Salvar Grupo com novo nome.</source>
        <translation>Save Group under a new name.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar Grupo</source>
        <translation>Close Group</translation>
    </message>
    <message>
        <source>Fechar Grupo.</source>
        <translation>Close Group.</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sair|Fechar aplicação</source>
        <translation>Exit|Close the application</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletar|Deletar macro selecionada</source>
        <translation>Delete|Delete the selected macro</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Selecionar tudo|Selecionar todas as macros</source>
        <translation>Select all|Select every macro</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Seleção|Modo de seleção</source>
        <translation>Selection|Selection mode</translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Mostrar grid|Ligar e desligar visualização do grid</source>
        <translation>Show grid|Turn the grid on and off</translation>
    </message>
    <message>
        <source>Modo Pan</source>
        <translation>Pan mode</translation>
    </message>
    <message>
        <source>Inserir Link</source>
        <translation>Insert Link</translation>
    </message>
    <message>
        <source>Inserir Node</source>
        <translation>Insert Node</translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation>About the Macro</translation>
    </message>
    <message>
        <source>Apenas visualização</source>
        <translation>View only</translation>
    </message>
    <message>
        <source>Editando</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Inserindo Node</source>
        <translation>Inserting Node</translation>
    </message>
    <message>
        <source>Inserindo Link</source>
        <translation>Inserting Link</translation>
    </message>
    <message>
        <source>Modificando</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>QTV - Quandrel - 1.0.0.3</source>
        <translation>QTV - Quandrel - 1.0.0.3</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>No Group</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(No Description)</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation>The following error occurred: </translation>
    </message>
    <message>
        <source>Suporte técnico: </source>
        <translation>Technical support: </translation>
    </message>
    <message>
        <source>Grupo de Macros:</source>
        <translation>Macro Group:</translation>
    </message>
    <message>
        <source>Data de Criação:</source>
        <translation>Creation Date:</translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>%1 objetos selecionados</source>
        <translation>%1 objects selected</translation>
    </message>
    <message>
        <source>%1 pontos(s)</source>
        <translation>%1 point(s)</translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar esta alterações?</source>
        <translation>The macros have changed, do you want to save these changes?</translation>
    </message>
    <message>
        <source>Open Graph</source>
        <translation>Open Macro Group</translation>
    </message>
    <message>
        <source>Macros  (*.mcr)</source>
        <translation>Macros  (*.mcr)</translation>
    </message>
    <message>
        <source>Salvar Grupo de macros como...</source>
        <translation>Save Macro Group as...</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Entre com a Descrição:</source>
        <translation>Enter the Description:</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>existe uma pasta com este nome</source>
        <translation>a folder of this name exists</translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation>Creation Date: </translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pode ser aberto: %2</source>
        <translation>The file &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>Este Arquivo não pode ser aberto, provavelmente esteja</source>
        <translation>This File cannot be opened, it is probably</translation>
    </message>
    <message>
        <source>corrompido ou não esteja no formato especificado para leitura.</source>
        <translation>corrupted or not in the format specified for reading.</translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation>Macro Group: </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <source>A área de transferência não contém macros válidas: %1</source>
        <translation>The clipboard holds no valid macros: %1</translation>
    </message>
    <message>
        <source>Estes arquivos já existem e serão substituídos:</source>
        <translation>These files already exist and will be replaced:</translation>
    </message>
    <message>
        <source>Deseja substituí-los?</source>
        <translation>Do you want to replace them?</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pôde ser removido.</source>
        <translation>The file &quot;%1&quot; could not be removed.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pôde voltar ao que era: %2</source>
        <translation>The file &quot;%1&quot; could not be restored to what it was: %2</translation>
    </message>
</context>
<context>
    <name>TfrmNovoGrupo</name>
    <message>
        <source>Novo Grupo de Macros</source>
        <translation>New Macro Group</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Nome da Macro: </source>
        <translation>Macro Name: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
</context>
<context>
    <name>TfrmSobre</name>
    <message>
        <source>Sobre o QTV - Quandrel</source>
        <translation>About QTV - Quandrel</translation>
    </message>
    <message>
        <source>das regras de segurança e sequenciamento de macros.</source>
        <translation>the security rules and macro sequences.</translation>
    </message>
    <message>
        <source>O Software Vantigo foi desenvolvido pela %1,</source>
        <translation>The Vantigo Software was developed by %1,</translation>
    </message>
    <message>
        <source>com a finalidade de facilitar a criação</source>
        <translation>to make it easier to create</translation>
    </message>
</context>
</TS>
