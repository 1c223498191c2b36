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
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Resposta de comando não definida</source>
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
</context>
</TS>
