<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AplicacaoQtv</name>
    <message>
        <source>erro desconhecido</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArquivoGrupo</name>
    <message>
        <source>macro %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comprimento do nome %1 acima de 40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comprimento da sigla %1 acima de 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tipo %1 acima de 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tamanho %1 x %2 fora de 1 a 100000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posição (%1, %2) fora de -10000000 a 10000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o arquivo tem %1 bytes, menos que os 372 do cabeçalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o tamanho de %1 bytes não corresponde a um número inteiro de macros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanvasGrafo</name>
    <message>
        <source>%1 Node: %2<byte value="xd"/>
Origem: %3, %4; tamanho: %5 x %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inibido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: %1<byte value="xd"/>
Ponto inicial é: (%2, %3) %4<byte value="xd"/>
Ponto final é: (%5, %6) %7<byte value="xd"/>
Numero de Breakpoints: %8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatoGrafo</name>
    <message>
        <source>o conteúdo não é um grafo de macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versão %1 do grafo não suportada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o tamanho de %1 bytes não corresponde a %2 macros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceQtv</name>
    <message>
        <source>Abrir somente para leitura</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeloTela</name>
    <message>
        <source>Não é possível criar um campo a partir desta posição!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja apagar o campo onde esta o cursor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para criar um campo apartir desta posição deve-se apagaro o campo existente, deseja apagar o campo onde esta o cursor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível criar um campo data a partir desta posição!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível criar um campo hora a partir desta posição!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível criar um campo login a partir desta posição!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível criar um campo senha a partir desta posição!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo TEXTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo NUMÉRICO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo HORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo DECINAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo CHECAGEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo SELEÇÃO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo LOGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserido Campo SENHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo numérico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo checagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo senha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelatorioMacros</name>
    <message>
        <source>Relatório de Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Macros:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de Criação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n macro(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>O relatório &quot;%1&quot; não existe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRegistroMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinicio de Viagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmConfigurar</name>
    <message>
        <source>Estas propriedades não se aplicam para Macros tipo Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar Macro</source>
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
    <message>
        <source>Dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluxo Operacional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto de Confirmação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não Obrigatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verificação concluida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somente 9 automações são permitidas!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As alterações feitas nesta macro serão perdidas. Deseja descartá-las?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmInclui</name>
    <message>
        <source>Inclusão de nova macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Numero da Macro deve ser preenchido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Número da Macro já existe, favor altera-lo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Atalho da Macro já existe, favor altera-lo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Nome da Macro deve ser preenchido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Sigla da Macro deve ser preenchido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Sigla da Macro já existe, favor altera-la!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve ser definido o Tipo da Macro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atalho da macro deve estar abaixo de 250.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Novo grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo grupo|Criar novo grupo de macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova &amp;Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova Macro|Criar nova macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carregar Grupo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir Grupo de Macros|Abrir grupo de macros existente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens an existing graph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salvar Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar|Salvar grupo de macros atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the current graph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar Grupo Como...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar Como...|Salvar grupo de macros atual com novo nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar Grupo com novo nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar Grupo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair|Fechar aplicação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletar|Deletar macro selecionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar tudo|Selecionar todas as macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleção|Modo de seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar grid|Ligar e desligar visualização do grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apenas visualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserindo Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserindo Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTV - Quandrel - 1.0.0.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suporte técnico: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Macros:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de Criação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 objetos selecionados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pontos(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar esta alterações?</source>
        <translation>Ocorreram mudanças nas macros, deseja salvar estas alterações?</translation>
    </message>
    <message>
        <source>Open Graph</source>
        <translation>Abrir Grupo de Macros</translation>
    </message>
    <message>
        <source>Macros  (*.mcr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar Grupo de macros como...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entre com a Descrição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existe uma pasta com este nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pode ser aberto: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este Arquivo não pode ser aberto, provavelmente esteja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>corrompido ou não esteja no formato especificado para leitura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A área de transferência não contém macros válidas: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estes arquivos já existem e serão substituídos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja substituí-los?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pôde ser removido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pôde voltar ao que era: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmNovoGrupo</name>
    <message>
        <source>Novo Grupo de Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da Macro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSobre</name>
    <message>
        <source>Sobre o QTV - Quandrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das regras de segurança e sequenciamento de macros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Software Vantigo foi desenvolvido pela %1,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>com a finalidade de facilitar a criação</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
