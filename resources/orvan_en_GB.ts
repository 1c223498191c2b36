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
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Undefined command response</translation>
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
</context>
</TS>
