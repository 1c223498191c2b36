<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_AR">
<context>
    <name>AplicacaoQtv</name>
    <message>
        <source>erro desconhecido</source>
        <translation>error desconocido</translation>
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
        <translation>longitud del nombre %1 mayor que 40</translation>
    </message>
    <message>
        <source>comprimento da sigla %1 acima de 3</source>
        <translation>longitud de la sigla %1 mayor que 3</translation>
    </message>
    <message>
        <source>tipo %1 acima de 6</source>
        <translation>tipo %1 mayor que 6</translation>
    </message>
    <message>
        <source>tamanho %1 x %2 fora de 1 a 100000</source>
        <translation>tamaño %1 x %2 fuera de 1 a 100000</translation>
    </message>
    <message>
        <source>posição (%1, %2) fora de -10000000 a 10000000</source>
        <translation>posición (%1, %2) fuera de -10000000 a 10000000</translation>
    </message>
    <message>
        <source>o arquivo tem %1 bytes, menos que os 372 do cabeçalho</source>
        <translation>el archivo tiene %1 bytes, menos que los 372 del encabezado</translation>
    </message>
    <message>
        <source>o tamanho de %1 bytes não corresponde a um número inteiro de macros</source>
        <translation>el tamaño de %1 bytes no corresponde a un número entero de macros</translation>
    </message>
</context>
<context>
    <name>CanvasGrafo</name>
    <message>
        <source>%1 Node: %2<byte value="xd"/>
Origem: %3, %4; tamanho: %5 x %6</source>
        <translation>%1 Node: %2<byte value="xd"/>
Origen: %3, %4; tamaño: %5 x %6</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Inibido</source>
        <translation>Inhibido</translation>
    </message>
    <message>
        <source>Link: %1<byte value="xd"/>
Ponto inicial é: (%2, %3) %4<byte value="xd"/>
Ponto final é: (%5, %6) %7<byte value="xd"/>
Numero de Breakpoints: %8</source>
        <translation>Link: %1<byte value="xd"/>
Punto inicial es: (%2, %3) %4<byte value="xd"/>
Punto final es: (%5, %6) %7<byte value="xd"/>
Número de Breakpoints: %8</translation>
    </message>
</context>
<context>
    <name>FormatoGrafo</name>
    <message>
        <source>o conteúdo não é um grafo de macros</source>
        <translation>el contenido no es un grafo de macros</translation>
    </message>
    <message>
        <source>versão %1 do grafo não suportada</source>
        <translation>versión %1 del grafo no soportada</translation>
    </message>
    <message>
        <source>o tamanho de %1 bytes não corresponde a %2 macros</source>
        <translation>el tamaño de %1 bytes no corresponde a %2 macros</translation>
    </message>
</context>
<context>
    <name>InterfaceQtv</name>
    <message>
        <source>Abrir somente para leitura</source>
        <translation>Abrir solo para lectura</translation>
    </message>
</context>
<context>
    <name>ModeloTela</name>
    <message>
        <source>Não é possível criar um campo a partir desta posição!</source>
        <translation>¡No es posible crear un campo a partir de esta posición!</translation>
    </message>
    <message>
        <source>Deseja apagar o campo onde esta o cursor?</source>
        <translation>¿Desea borrar el campo donde está el cursor?</translation>
    </message>
    <message>
        <source>Para criar um campo apartir desta posição deve-se apagaro o campo existente, deseja apagar o campo onde esta o cursor?</source>
        <translation>Para crear un campo a partir de esta posición se debe borrar el campo existente, ¿desea borrar el campo donde está el cursor?</translation>
    </message>
    <message>
        <source>Não é possível criar um campo data a partir desta posição!</source>
        <translation>¡No es posible crear un campo fecha a partir de esta posición!</translation>
    </message>
    <message>
        <source>Não é possível criar um campo hora a partir desta posição!</source>
        <translation>¡No es posible crear un campo hora a partir de esta posición!</translation>
    </message>
    <message>
        <source>Não é possível criar um campo login a partir desta posição!</source>
        <translation>¡No es posible crear un campo login a partir de esta posición!</translation>
    </message>
    <message>
        <source>Não é possível criar um campo senha a partir desta posição!</source>
        <translation>¡No es posible crear un campo contraseña a partir de esta posición!</translation>
    </message>
    <message>
        <source>Inserido Campo TEXTO</source>
        <translation>Insertado Campo TEXTO</translation>
    </message>
    <message>
        <source>Inserido Campo NUMÉRICO</source>
        <translation>Insertado Campo NUMÉRICO</translation>
    </message>
    <message>
        <source>Inserido Campo DATA</source>
        <translation>Insertado Campo FECHA</translation>
    </message>
    <message>
        <source>Inserido Campo HORA</source>
        <translation>Insertado Campo HORA</translation>
    </message>
    <message>
        <source>Inserido Campo DECINAL</source>
        <translation>Insertado Campo DECIMAL</translation>
    </message>
    <message>
        <source>Inserido Campo CHECAGEM</source>
        <translation>Insertado Campo VERIFICACIÓN</translation>
    </message>
    <message>
        <source>Inserido Campo SELEÇÃO</source>
        <translation>Insertado Campo SELECCIÓN</translation>
    </message>
    <message>
        <source>Inserido Campo LOGIN</source>
        <translation>Insertado Campo LOGIN</translation>
    </message>
    <message>
        <source>Inserido Campo SENHA</source>
        <translation>Insertado Campo CONTRASEÑA</translation>
    </message>
    <message>
        <source>Nenhum campo</source>
        <translation>Ningún campo</translation>
    </message>
    <message>
        <source>Campo texto</source>
        <translation>Campo texto</translation>
    </message>
    <message>
        <source>Campo numérico</source>
        <translation>Campo numérico</translation>
    </message>
    <message>
        <source>Campo data</source>
        <translation>Campo fecha</translation>
    </message>
    <message>
        <source>Campo hora</source>
        <translation>Campo hora</translation>
    </message>
    <message>
        <source>Campo decimal</source>
        <translation>Campo decimal</translation>
    </message>
    <message>
        <source>Campo checagem</source>
        <translation>Campo verificación</translation>
    </message>
    <message>
        <source>Campo seleção</source>
        <translation>Campo selección</translation>
    </message>
    <message>
        <source>Campo login</source>
        <translation>Campo login</translation>
    </message>
    <message>
        <source>Campo senha</source>
        <translation>Campo contraseña</translation>
    </message>
</context>
<context>
    <name>RelatorioMacros</name>
    <message>
        <source>Relatório de Macros</source>
        <translation>Informe de Macros</translation>
    </message>
    <message>
        <source>Grupo de Macros:</source>
        <translation>Grupo de Macros:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Data de Criação:</source>
        <translation>Fecha de Creación:</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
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
        <translation>El informe &quot;%1&quot; no existe</translation>
    </message>
</context>
<context>
    <name>TRegistroMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Reinicio de Viagem</source>
        <translation>Reinicio de Viaje</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Especiales</translation>
    </message>
</context>
<context>
    <name>TfrmConfigurar</name>
    <message>
        <source>Estas propriedades não se aplicam para Macros tipo Informação</source>
        <translation>Estas propiedades no se aplican a Macros tipo Información</translation>
    </message>
    <message>
        <source>Configurar Macro</source>
        <translation>Configurar Macro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation>Configuración de próximas macros permitidas</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Validação</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Automação</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Violación</translation>
    </message>
    <message>
        <source>Fluxo Operacional</source>
        <translation>Flujo Operativo</translation>
    </message>
    <message>
        <source>Texto de Confirmação</source>
        <translation>Texto de Confirmación</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Não Obrigatório</source>
        <translation>No Obligatorio</translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation>¡La sigla de la función F%1 no existe!</translation>
    </message>
    <message>
        <source>Verificação concluida!</source>
        <translation>¡Verificación concluida!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Somente 9 automações são permitidas!</source>
        <translation>¡Solo se permiten 9 automatizaciones!</translation>
    </message>
    <message>
        <source>As alterações feitas nesta macro serão perdidas. Deseja descartá-las?</source>
        <translation>Se perderán los cambios hechos en esta macro. ¿Desea descartarlos?</translation>
    </message>
</context>
<context>
    <name>TfrmInclui</name>
    <message>
        <source>Inclusão de nova macro.</source>
        <translation>Inclusión de nueva macro.</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>O campo Numero da Macro deve ser preenchido!</source>
        <translation>¡El campo Número de la Macro debe completarse!</translation>
    </message>
    <message>
        <source>O Número da Macro já existe, favor altera-lo!</source>
        <translation>El Número de la Macro ya existe, ¡por favor cámbielo!</translation>
    </message>
    <message>
        <source>O Atalho da Macro já existe, favor altera-lo!</source>
        <translation>El Atajo de la Macro ya existe, ¡por favor cámbielo!</translation>
    </message>
    <message>
        <source>O campo Nome da Macro deve ser preenchido!</source>
        <translation>¡El campo Nombre de la Macro debe completarse!</translation>
    </message>
    <message>
        <source>O campo Sigla da Macro deve ser preenchido!</source>
        <translation>¡El campo Sigla de la Macro debe completarse!</translation>
    </message>
    <message>
        <source>A Sigla da Macro já existe, favor altera-la!</source>
        <translation>La Sigla de la Macro ya existe, ¡por favor cámbiela!</translation>
    </message>
    <message>
        <source>Deve ser definido o Tipo da Macro!</source>
        <translation>¡Debe definirse el Tipo de la Macro!</translation>
    </message>
    <message>
        <source>Atalho da macro deve estar abaixo de 250.</source>
        <translation>El atajo de la macro debe ser menor que 250.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Novo grupo</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Novo grupo|Criar novo grupo de macros</source>
        <translation>Nuevo grupo|Crear nuevo grupo de macros</translation>
    </message>
    <message>
        <source>Nova &amp;Macro</source>
        <translation>Nueva &amp;Macro</translation>
    </message>
    <message>
        <source>Nova Macro|Criar nova macro</source>
        <translation>Nueva Macro|Crear nueva macro</translation>
    </message>
    <message>
        <source>Carregar Grupo...</source>
        <translation>Cargar Grupo...</translation>
    </message>
    <message>
        <source>Abrir Grupo de Macros|Abrir grupo de macros existente</source>
        <translation>Abrir Grupo de Macros|Abrir grupo de macros existente</translation>
    </message>
    <message>
        <source>Opens an existing graph.</source>
        <translation>Abre un grafo existente.</translation>
    </message>
    <message>
        <source>&amp;Salvar Grupo</source>
        <translation>&amp;Guardar Grupo</translation>
    </message>
    <message>
        <source>Salvar|Salvar grupo de macros atual</source>
        <translation>Guardar|Guardar el grupo de macros actual</translation>
    </message>
    <message>
        <source>Saves the current graph.</source>
        <translation>Guarda el grafo actual.</translation>
    </message>
    <message>
        <source>Salvar Grupo Como...</source>
        <translation>Guardar Grupo Como...</translation>
    </message>
    <message>
        <source>Salvar Como...|Salvar grupo de macros atual com novo nome</source>
        <translation>Guardar Como...|Guardar el grupo de macros actual con otro nombre</translation>
    </message>
    <message>
        <source>Salvar Grupo com novo nome.</source>
        <translation>Guardar Grupo con otro nombre.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fechar Grupo</source>
        <translation>Cerrar Grupo</translation>
    </message>
    <message>
        <source>Fechar Grupo.</source>
        <translation>Cerrar Grupo.</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sair|Fechar aplicação</source>
        <translation>Salir|Cerrar la aplicación</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Deletar|Deletar macro selecionada</source>
        <translation>Borrar|Borrar la macro seleccionada</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Selecionar tudo|Selecionar todas as macros</source>
        <translation>Seleccionar todo|Seleccionar todas las macros</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Seleção|Modo de seleção</source>
        <translation>Selección|Modo de selección</translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation>Más zoom</translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation>Menos zoom</translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation>Mostrar grilla</translation>
    </message>
    <message>
        <source>Mostrar grid|Ligar e desligar visualização do grid</source>
        <translation>Mostrar grilla|Mostrar u ocultar la grilla</translation>
    </message>
    <message>
        <source>Modo Pan</source>
        <translation>Modo Pan</translation>
    </message>
    <message>
        <source>Inserir Link</source>
        <translation>Insertar Link</translation>
    </message>
    <message>
        <source>Inserir Node</source>
        <translation>Insertar Node</translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation>Sobre la Macro</translation>
    </message>
    <message>
        <source>Apenas visualização</source>
        <translation>Solo visualización</translation>
    </message>
    <message>
        <source>Editando</source>
        <translation>Editando</translation>
    </message>
    <message>
        <source>Inserindo Node</source>
        <translation>Insertando Node</translation>
    </message>
    <message>
        <source>Inserindo Link</source>
        <translation>Insertando Link</translation>
    </message>
    <message>
        <source>Modificando</source>
        <translation>Modificando</translation>
    </message>
    <message>
        <source>QTV - Quandrel - 1.0.0.3</source>
        <translation>QTV - Quandrel - 1.0.0.3</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>Sin Grupo</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(Sin Descripción)</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation>Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <source>Suporte técnico: </source>
        <translation>Soporte técnico: </translation>
    </message>
    <message>
        <source>Grupo de Macros:</source>
        <translation>Grupo de Macros:</translation>
    </message>
    <message>
        <source>Data de Criação:</source>
        <translation>Fecha de Creación:</translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>%1 objetos selecionados</source>
        <translation>%1 objetos seleccionados</translation>
    </message>
    <message>
        <source>%1 pontos(s)</source>
        <translation>%1 punto(s)</translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar esta alterações?</source>
        <translation>Hubo cambios en las macros, ¿desea guardar estos cambios?</translation>
    </message>
    <message>
        <source>Open Graph</source>
        <translation>Abrir Grupo de Macros</translation>
    </message>
    <message>
        <source>Macros  (*.mcr)</source>
        <translation>Macros  (*.mcr)</translation>
    </message>
    <message>
        <source>Salvar Grupo de macros como...</source>
        <translation>Guardar Grupo de macros como...</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Entre com a Descrição:</source>
        <translation>Ingrese la Descripción:</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>existe uma pasta com este nome</source>
        <translation>existe una carpeta con este nombre</translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation>Fecha de Creación: </translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pode ser aberto: %2</source>
        <translation>El archivo &quot;%1&quot; no puede abrirse: %2</translation>
    </message>
    <message>
        <source>Este Arquivo não pode ser aberto, provavelmente esteja</source>
        <translation>Este Archivo no puede abrirse, probablemente esté</translation>
    </message>
    <message>
        <source>corrompido ou não esteja no formato especificado para leitura.</source>
        <translation>dañado o no esté en el formato especificado para lectura.</translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation>Grupo de Macros: </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
    <message>
        <source>A área de transferência não contém macros válidas: %1</source>
        <translation>El portapapeles no contiene macros válidas: %1</translation>
    </message>
    <message>
        <source>Estes arquivos já existem e serão substituídos:</source>
        <translation>Estos archivos ya existen y serán reemplazados:</translation>
    </message>
    <message>
        <source>Deseja substituí-los?</source>
        <translation>¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pôde ser removido.</source>
        <translation>No se pudo eliminar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não pôde voltar ao que era: %2</source>
        <translation>No se pudo devolver el archivo &quot;%1&quot; a lo que era: %2</translation>
    </message>
</context>
<context>
    <name>TfrmNovoGrupo</name>
    <message>
        <source>Novo Grupo de Macros</source>
        <translation>Nuevo Grupo de Macros</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Nome da Macro: </source>
        <translation>Nombre de la Macro: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
</context>
<context>
    <name>TfrmSobre</name>
    <message>
        <source>Sobre o QTV - Quandrel</source>
        <translation>Acerca de QTV - Quandrel</translation>
    </message>
    <message>
        <source>das regras de segurança e sequenciamento de macros.</source>
        <translation>de las reglas de seguridad y secuenciamiento de macros.</translation>
    </message>
    <message>
        <source>O Software Vantigo foi desenvolvido pela %1,</source>
        <translation>El Software Vantigo fue desarrollado por %1,</translation>
    </message>
    <message>
        <source>com a finalidade de facilitar a criação</source>
        <translation>con la finalidad de facilitar la creación</translation>
    </message>
</context>
</TS>
