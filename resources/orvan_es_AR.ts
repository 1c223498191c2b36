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
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Respuesta de comando no definida</translation>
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
</context>
</TS>
