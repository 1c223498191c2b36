/*
 * Holds three macro lists that produce no code until an including file expands them with a macro
 * of its own. That macro receives the columns of each row and can turn them into a declaration or
 * a body, so one row keeps the two in step. The cache call is pasted as written: it needs an
 * object named d in scope and the row's exact parameter names. CLICONF_PORTAL_LOG adds a log level
 * as a sixth column, and its (void) casts discard a call's result where the member returns
 * nothing. CLICONF_PREDICADOS passes just a name.
 */
#ifndef CLICONF_PORTAL_H
#define CLICONF_PORTAL_H

// The cache gateway of cliConf as one table. Each row is one member of cliConf that calls the cache
// operation, then shows the cache's accumulated error text in a critical box with the row's title
// (no box when the title is nullptr: the text then waits for the next member that shows it).
//
//   X(result type, member, (parameters), cache call on 'd', box title)
//
// Members with more to do than this (notifications, signals, conversions) are written out in
// cliconf_cache.cpp.

#define CLICONF_ERRO QT_TRANSLATE_NOOP("cliConf", "Erro")

// Parentheses keep a parameter list as one macro argument; a result type with a bare comma would
// split into two. Void rows have no result to store, and names such as getLayoutRb72 occur twice
// with different parameters, so tell them apart by signature. Titles are marked for translation
// but stay untranslated literals until translated at run time. Casts can change values: in
// insRelatorio a reltipo of 256 becomes 0 and a relmenu of -1 becomes 4294967295. Between rows use
// block comments, because a // comment would swallow the continued lines after it.
#define CLICONF_PORTAL(X)                                                                                       \
    /* writes */                                                                                                     \
    X(void, esvaziarTabela, (const QString& tabela), d.esvaziarTabela(tabela), nullptr)                              \
    X(QList<uint32_t>, getListaVeioid, (), d.getListaVeioids(), nullptr)                                             \
    X(QList<QStringList>, getPosicoesVeiculos, (const QString& veioids), d.getPosicoesVeiculos(veioids), nullptr)    \
    X(void, insCliente, (uint32_t clioid, const QString& clinome, const QString& clitelefone,                        \
                         const QString& cliendereco),                                                                \
      d.insCliente(dadosCliente(clioid, clinome, clitelefone, cliendereco)), CLICONF_ERRO)                           \
    X(void, insAtuador, (uint16_t atuoid, const QString& atudescricao, uint8_t atutipo, uint8_t atutpequipamento),   \
      d.insAtuador(dadosAtuador(atuoid, atudescricao, atutipo, atutpequipamento)), CLICONF_ERRO)                     \
    X(void, insRelatorioPosicoes, (const dadosRelatorioPosicoes& linha), d.insRelatorioPosicoes(linha), CLICONF_ERRO) \
    X(void, insEvento, (uint32_t eveoid, const QString& eveevento, const QString& eveacao, const QString& evelogin,  \
                        uint8_t evetpequipamento, const QString& evetimezone),                                       \
      d.insEvento(dadosEvento(eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone)), CLICONF_ERRO)   \
    X(void, insEvento_veiculo, (uint32_t eveoid, uint32_t veioid), d.insEvento_veiculo(eveoid, veioid), CLICONF_ERRO) \
    X(void, insRota, (uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantveiculos,          \
                      uint16_t rotquantpontos, const QString& rotlogin),                                             \
      d.insRota(rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin), CLICONF_ERRO)                 \
    X(void, insPontoRota, (uint16_t ponindice, const QString& ponnome, uint32_t ponraio, double ponlatitude,         \
                           double ponlongitude),                                                                     \
      d.insPontoRota(ponindice, ponnome, ponraio, ponlatitude, ponlongitude), CLICONF_ERRO)                          \
    X(void, insArea, (uint32_t areoid, const QString& arenome, uint16_t arequantpontos, const QString& arelogin,     \
                      const QString& aredt_alteracao, bool areregra),                                                \
      d.insArea(areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra ? 1 : 0), CLICONF_ERRO)         \
    X(void, insPontoArea, (uint16_t ponindice, double ponlatitude, double ponlongitude),                             \
      d.insPontoArea(ponindice, ponlatitude, ponlongitude), CLICONF_ERRO)                                            \
    X(void, insLogin, (uint32_t logoid, const QString& loglogin, const QString& lognome, const QString& logemail,    \
                       const QString& logsenha, uint64_t visualizacao, uint64_t comando, uint64_t especial),         \
      d.insLogin(dadosLogin(logoid, loglogin, lognome, logemail, logsenha, visualizacao, comando, especial)),        \
      CLICONF_ERRO)                                                                                                  \
    X(void, insLogin_veiculo, (uint32_t logoid, uint32_t veioid), d.insLogin_veiculo(logoid, veioid), CLICONF_ERRO)  \
    X(void, insRelatorio, (uint32_t reloid, const QString& relnome, const QString& relparametros,                    \
                           const QString& relicone, uint32_t reltipo, int32_t relmenu, uint32_t relcomando,          \
                           const QString& reldispositivos, int32_t equipamento),                                     \
      d.insRelatorio(reloid, relnome, relparametros, relicone, uint8_t(reltipo), uint32_t(relmenu),                  \
                     uint16_t(relcomando), reldispositivos, equipamento), CLICONF_ERRO)                              \
    X(void, insGrupoComando, (uint32_t grcooid, const QString& grconome, const QString& grcoconfiguracao),           \
      d.insGrupoComando(grcooid, grconome, grcoconfiguracao), CLICONF_ERRO)                                          \
    X(void, insAcaoEmbarcada, (uint32_t acemoid, const QString& acemnome, const QString& acemlogin),                 \
      d.insAcaoEmbarcada(acemoid, acemnome, acemlogin), CLICONF_ERRO)                                                \
    X(void, insMacroRb72, (uint32_t mttdoid, const QString& mttdnome, const QString& mttdconteudo,                   \
                           const QString& mttdmacro, uint8_t mttdinicial, int32_t mttdtmttoid, int32_t mttdsqmoid),  \
      d.insMacroRb72(mttdoid, mttdnome, mttdconteudo, mttdmacro, mttdinicial, mttdtmttoid, mttdsqmoid),              \
      CLICONF_ERRO)                                                                                                  \
    X(void, insMacroRb72Campo, (uint32_t mttdoid, uint16_t tipo, uint8_t funcao, uint16_t coluna,                    \
                                uint8_t obrigatorio),                                                                \
      d.insMacroRb72Campo(mttdoid, tipo, funcao, coluna, obrigatorio), CLICONF_ERRO)                                 \
    X(void, insLayoutRb72, (uint32_t lttdoid, const QString& lttdnome), d.insLayoutRb72(lttdoid, lttdnome),          \
      CLICONF_ERRO)                                                                                                  \
    X(void, insLayoutRb72Menu, (uint32_t lttdoid, uint32_t mttdoid, const QString& nome, uint8_t pos,                \
                                uint32_t proximo, uint16_t atalho, uint8_t tipo, uint32_t proxDefault,               \
                                uint8_t enviar),                                                                     \
      d.insLayoutRb72Menu(lttdoid, mttdoid, nome, pos, proximo, atalho, tipo, proxDefault, enviar), CLICONF_ERRO)    \
    X(void, insFilial, (uint32_t filioid, const QString& filinome, uint32_t filiclioid),                             \
      d.insFilial(filioid, filinome, filiclioid), QT_TRANSLATE_NOOP("cliConf", "Erro insFilial"))                    \
    X(void, insGrupoMotorista, (uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid,                      \
                                uint32_t mogrexcluido),                                                              \
      d.insGrupoMotorista(mogroid, mogrnome, mogrclioid, mogrexcluido),                                              \
      QT_TRANSLATE_NOOP("cliConf", "Erro insGrupoMotorista"))                                                        \
    X(void, insAudioZpt, (uint16_t mesgoid, const QString& mesgnome), d.insAudioZpt(mesgoid, mesgnome),              \
      QT_TRANSLATE_NOOP("cliConf", "Erro insAudioZpt"))                                                              \
    X(void, insPontoReferenciaEmbarcadoZpt, (uint16_t lgpdporeoid, const QString& porenome),                         \
      d.insPontoReferenciaEmbarcadoZpt(lgpdporeoid, porenome),                                                       \
      QT_TRANSLATE_NOOP("cliConf", "Erro insPontoReferenciaEmbarcadoZpt"))                                           \
    X(void, insMacroRb72Atual, (uint32_t mttdaoid, const QString& mttdanome), d.insMacroRb72Atual(mttdaoid, mttdanome), \
      QT_TRANSLATE_NOOP("cliConf", "Erro insMacroRb72Atual"))                                                        \
    X(void, insVeiculoGerenciadora, (uint32_t veigoid, const QString& veigplaca, const QString& veigclinome),        \
      d.insVeiculoGerenciadora(veigoid, veigplaca, veigclinome),                                                     \
      QT_TRANSLATE_NOOP("cliConf", "Erro insVeiculoGerenciadora"))                                                   \
    X(void, insSequenciaMacroRb72, (uint32_t sqmoid, const QString& sqmnome), d.insSequenciaMacroRb72(sqmoid, sqmnome), \
      QT_TRANSLATE_NOOP("cliConf", "Erro insSequenciaMacroRb72"))                                                    \
    X(bool, isOcorrenciaVisualizada, (const QString& ocoeventoconf), d.isOcorrenciaVisualizada(ocoeventoconf),       \
      CLICONF_ERRO)                                                                                                  \
    X(void, insTipoMacroTempoDirecao, (const QString& tmttoid, const QString& tmttdescricao),                        \
      d.insTipoMacroTempoDirecao(tmttoid, tmttdescricao), CLICONF_ERRO)                                              \
    X(void, insFeriado, (const QString& feroid, const QString& ferfegoid, const QString& fernome,                    \
                         const QString& ferdt_feriado),                                                              \
      d.insFeriado(feroid, ferfegoid, fernome, ferdt_feriado), CLICONF_ERRO)                                         \
    X(void, insGrupoFeriado, (const QString& fegoid, const QString& fegdescricao),                                   \
      d.insGrupoFeriado(fegoid, fegdescricao), CLICONF_ERRO)                                                         \
    X(void, insIdioma, (const stIdioma& idioma), d.insIdioma(idioma), CLICONF_ERRO)                                  \
    X(void, remOcorrenciaVeiculo, (uint32_t veioid), d.remOcorrenciaVeiculo(veioid), CLICONF_ERRO)                   \
    X(void, remEvento, (uint32_t eveoid), d.remEvento(eveoid), CLICONF_ERRO)                                         \
    X(void, remEventoTodos, (), d.remEventoTodos(), CLICONF_ERRO)                                                    \
    X(void, remEvento_veiculo, (uint32_t eveoid), d.remEvento_veiculo(eveoid), CLICONF_ERRO)                         \
    X(void, remEvento_veiculo_Todos, (), d.remEvento_veiculo_Todos(), CLICONF_ERRO)                                  \
    X(QStringList, validaMotorista, (const QString& numdoc, const QString& tipodoc, int32_t motologin,               \
                                     int32_t motoid, int32_t filioid),                                               \
      d.validaMotorista(numdoc, tipodoc, quint32(motologin), quint32(motoid), quint32(filioid)), nullptr)            \
    /* removals */                                                                                                   \
    X(void, remLogin, (uint32_t logoid), d.remLogin(logoid), CLICONF_ERRO)                                           \
    X(void, remLogin_veiculo, (uint32_t logoid), d.remLogin_veiculo(logoid), CLICONF_ERRO)                           \
    X(void, remMacroRb72Campos, (uint32_t mttdoid), d.remMacroRb72Campos(mttdoid), CLICONF_ERRO)                     \
    X(void, remLayoutRb72Menus, (uint32_t lttdoid), d.remLayoutRb72Menus(lttdoid), CLICONF_ERRO)                     \
    /* clears */                                                                                                     \
    X(void, limparRelatorioPosicoes, (), d.limparRelatorioPosicoes(), CLICONF_ERRO)                                  \
    X(void, limparRotas, (), d.limparRotas(), CLICONF_ERRO)                                                          \
    X(void, limparPontosRota, (), d.limparPontosRota(), CLICONF_ERRO)                                                \
    X(void, limparAreas, (), d.limparAreas(), CLICONF_ERRO)                                                          \
    X(void, limparPontosArea, (), d.limparPontosArea(), CLICONF_ERRO)                                                \
    X(void, limparPontosReferencia, (), d.limparPontosReferencia(), CLICONF_ERRO)                                    \
    X(void, limparLogins, (), d.limparLogins(), CLICONF_ERRO)                                                        \
    X(void, limparLogin_veiculo, (), d.limparLogin_veiculo(), CLICONF_ERRO)                                          \
    X(void, limparOcorrencias, (), d.limparOcorrencias(), CLICONF_ERRO)                                              \
    X(void, limparGrupoComando, (), d.limparGrupoComando(), CLICONF_ERRO)                                            \
    X(void, limparAcaoEmbarcada, (), d.limparAcaoEmbarcada(), CLICONF_ERRO)                                          \
    X(void, limparMacroRb72, (), d.limparMacroRb72(), CLICONF_ERRO)                                                  \
    X(void, limparLayoutRb72, (), d.limparLayoutRb72(), CLICONF_ERRO)                                                \
    X(void, limparAcaoEmbarcadaKRX600, (), d.limparAcaoEmbarcadaKRX600(), CLICONF_ERRO)                              \
    X(void, limparLayoutAcaoEmbarcadaKRX600, (), d.limparLayoutAcaoEmbarcadaKRX600(), CLICONF_ERRO)                  \
    X(void, limparLayoutAcaoKRX600, (), d.limparLayoutAcaoKRX600(), CLICONF_ERRO)                                    \
    X(void, limparTabelaMotorista, (), d.limparTabelaMotorista(), CLICONF_ERRO)                                      \
    X(void, limparAreasZpt, (), d.limparAreasZpt(), CLICONF_ERRO)                                                    \
    X(void, limparLayoutGrupoPonto, (), d.limparLayoutGrupoPonto(), CLICONF_ERRO)                                    \
    X(void, limparFiliais, (), d.limparFiliais(), QT_TRANSLATE_NOOP("cliConf", "Erro limparFiliais"))                \
    X(void, limparGrupoMotorista, (), d.limparGrupoMotorista(), QT_TRANSLATE_NOOP("cliConf", "Erro limparGrupoMotorista")) \
    X(void, limparAudioZpt, (), d.limparAudioZpt(), QT_TRANSLATE_NOOP("cliConf", "Erro limparAudioZpt"))             \
    X(void, limparPontosReferenciaEmbarcadosZpt, (), d.limparPontosReferenciaEmbarcadosZpt(),                        \
      QT_TRANSLATE_NOOP("cliConf", "Erro limparPontosReferenciaEmbarcadosZpt"))                                      \
    X(void, limparVeiculoGerenciadora, (), d.limparVeiculoGerenciadora(),                                            \
      QT_TRANSLATE_NOOP("cliConf", "Erro limparVeiculoGerenciadora"))                                                \
    X(void, limparSequenciaMacroRb72, (), d.limparSequenciaMacroRb72(),                                              \
      QT_TRANSLATE_NOOP("cliConf", "Erro limparSequenciaMacroRb72"))                                                 \
    X(void, limparTabela, (const QString& tabela), d.limparTabela(tabela), nullptr)                                  \
    X(void, limparAreasCircular, (), d.limparAreasCircular(), CLICONF_ERRO)                                          \
    X(void, atuLogin, (uint32_t logoid, const QString& lognome, const QString& logemail, const QString& logsenha,    \
                       uint64_t visualizacao, uint64_t comando, uint64_t especial),                                  \
      d.atuLogin(logoid, lognome, logemail, logsenha, visualizacao, comando, especial), CLICONF_ERRO)                \
    /* list reads */                                                                                                 \
    X(QList<QStringList>, getRelatorioPosicoes, (), d.getRelatorioPosicoes(), CLICONF_ERRO)                          \
    X(QList<QStringList>, getEventos, (int tpequipamento), d.getEventos(tpequipamento), CLICONF_ERRO)                \
    X(QList<QStringList>, getAtuadores, (uint8_t atutipo, uint8_t familias), d.getAtuadores(atutipo, familias),      \
      CLICONF_ERRO)                                                                                                  \
    X(QList<QStringList>, getEventoVeiculosFora, (uint32_t eveoid, uint8_t familia),                                 \
      d.getEventoVeiculosFora(eveoid, familia), CLICONF_ERRO)                                                        \
    X(QList<QStringList>, getEventoVeiculosDentro, (uint32_t eveoid, uint8_t familia),                               \
      d.getEventoVeiculosDentro(eveoid, familia), CLICONF_ERRO)                                                      \
    X(QList<QStringList>, getRotas, (), d.getRotas(), CLICONF_ERRO)                                                  \
    X(QList<QStringList>, getPontosRota, (), d.getPontosRota(), CLICONF_ERRO)                                        \
    X(QList<QStringList>, getAreas, (), d.getAreas(), CLICONF_ERRO)                                                  \
    X(QList<QStringList>, getPontosArea, (), d.getPontosArea(), CLICONF_ERRO)                                        \
    X(QList<QStringList>, getOcorrenciasResumo, (), d.getOcorrenciasResumo(), CLICONF_ERRO)                          \
    X(QList<QStringList>, getOcorrenciasNaoVisualizadas, (uint64_t veioid), d.getOcorrenciasNaoVisualizadas(veioid), \
      CLICONF_ERRO)                                                                                                  \
    X(QList<QStringList>, getLogins, (), d.getLogins(), CLICONF_ERRO)                                                \
    X(QList<QStringList>, getLoginVeiculosFora, (uint32_t logoid), d.getLoginVeiculosFora(logoid), CLICONF_ERRO)     \
    X(QList<QStringList>, getLoginVeiculosDentro, (uint32_t logoid), d.getLoginVeiculosDentro(logoid), CLICONF_ERRO) \
    X(QList<QStringList>, getPontosReferenciaEmb, (), d.getPontosReferenciaEmb(), CLICONF_ERRO)                      \
    X(QList<QStringList>, getVeiculosProximos, (), d.getVeiculosProximos(), CLICONF_ERRO)                            \
    X(QList<QStringList>, getRelatorios, (), d.getRelatorios(), CLICONF_ERRO)                                        \
    X(QList<dadosVeiculo>, getVeiculosRB64, (), d.getVeiculosRB64(), CLICONF_ERRO)                                   \
    X(QList<QStringList>, getVeiculosQLTR, (), d.getVeiculosQLTR(), CLICONF_ERRO)                                    \
    X(QList<QStringList>, getPlacasVeiculosQLTR, (), d.getPlacasVeiculosQLTR(), CLICONF_ERRO)                        \
    X(QList<QStringList>, getVeiculosPRV8, (), d.getVeiculosPRV8(), CLICONF_ERRO)                                    \
    X(QList<QStringList>, getVeiculosLayoutAvl, (), d.getVeiculosLayoutAvl(), CLICONF_ERRO)                          \
    X(QList<QStringList>, getGrupoComando, (), d.getGrupoComando(), CLICONF_ERRO)                                    \
    X(QList<QStringList>, getAcaoEmbarcada, (), d.getAcaoEmbarcada(), CLICONF_ERRO)                                  \
    X(QList<QStringList>, getAcaoEmbarcadaKRX600, (), d.getAcaoEmbarcadaKRX600(), CLICONF_ERRO)                      \
    X(QList<QStringList>, getLayoutAcaoEmbarcadaKRX600, (), d.getLayoutAcaoEmbarcadaKRX600(), CLICONF_ERRO)          \
    X(QList<QStringList>, getLayoutAcaoEmbarcadaDetalheKRX600, (uint32_t laemoid),                                   \
      d.getLayoutAcaoEmbarcadaDetalheKRX600(laemoid), CLICONF_ERRO)                                                  \
    X(QList<QStringList>, getLayoutRb72, (), d.getLayoutRb72(), CLICONF_ERRO)                                        \
    X(QList<QStringList>, getMotoristas, (), d.getMotoristas(), CLICONF_ERRO)                                        \
    X(QList<dadosOcorrencia>, getOcorrencias, (uint64_t veioid), d.getOcorrencias(veioid), CLICONF_ERRO)             \
    X(QList<dadosPontoReferencia>, getPontosReferencia, (bool somenteEmbarcados),                                    \
      d.getPontosReferencia(somenteEmbarcados), CLICONF_ERRO)                                                        \
    X(QList<dadosVeiculo>, getVeiculos, (), d.getVeiculos(), CLICONF_ERRO)                                           \
    X(QList<dadosVeiculo>, getVeiculosMapa, (), d.getVeiculosMapa(), CLICONF_ERRO)                                   \
    X(QVector<veiculoKml>, getVeiculosKml, (cursorVeiculoKml& cursor, int quantos), d.getVeiculosKml(cursor, quantos),  \
      CLICONF_ERRO)                                                                                                  \
    X(QList<dadosVeiculo>, getVeiculosRb72, (), d.getVeiculosRb72(), CLICONF_ERRO)                                   \
    X(QList<QStringList>, getPlacasVeiculosRb72, (), d.getPlacasVeiculosRb72(), CLICONF_ERRO)                       \
    X(QList<dadosVeiculo>, getVeiculosTovlin, (), d.getVeiculosTovlin(), CLICONF_ERRO)                               \
    X(QList<uint32_t>, getOcorrenciasResumoFiltro, (const QString& ocoeventoconf),                                   \
      d.getOcorrenciasResumoFiltro(ocoeventoconf), CLICONF_ERRO)                                                     \
    X(QList<dadosCliente>, getClientes, (), d.getClientes(), CLICONF_ERRO)                                           \
    X(QList<dadosSequenciaMacroRb72>, getSequenciaMacroRb72, (), d.getSequenciaMacroRb72(), CLICONF_ERRO)            \
    X(QList<dadosAreaZpt>, getAreasZpt, (), d.getAreasZpt(), CLICONF_ERRO)                                           \
    X(QList<QStringList>, getLayoutGrupoPonto, (), d.getLayoutGrupoPonto(), CLICONF_ERRO)                            \
    X(QList<QStringList>, getFiliais, (int32_t filioid), d.getFiliais(filioid),                                      \
      QT_TRANSLATE_NOOP("cliConf", "Erro getFiliais"))                                                               \
    X(QList<QStringList>, getGrupoMotorista, (), d.getGrupoMotorista(),                                              \
      QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotorista"))                                                        \
    X(QList<QStringList>, getGrupoMotoristaClioid, (uint32_t filioid), d.getGrupoMotoristaClioid(filioid),           \
      QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotoristaClioid"))                                                  \
    X(QList<QStringList>, getAudioZpt, (), d.getAudioZpt(), QT_TRANSLATE_NOOP("cliConf", "Erro getAudioZpt"))        \
    X(QList<QStringList>, getPontosReferenciaEmbarcadosZpt, (), d.getPontosReferenciaEmbarcadosZpt(),                \
      QT_TRANSLATE_NOOP("cliConf", "Erro getPontosReferenciaEmbarcadosZpt"))                                         \
    X(QList<QStringList>, cadClientes, (), d.cadClientes(), CLICONF_ERRO)                                            \
    X(QList<dadosAreaCircular>, getAreasCircular, (), d.getAreasCircular(), CLICONF_ERRO)                            \
    X(QList<QTimeZone>, getListTimezone, (), d.getListTimezone(), nullptr)                                           \
    X(QList<stIdioma>, getListaIdiomas, (), d.getListaIdiomas(), nullptr)                                            \
    /* single reads */                                                                                               \
    X(dadosCliente, getCliente, (uint32_t clioid), d.getCliente(clioid), CLICONF_ERRO)                               \
    X(QString, getSeqnomeBySqmoid, (int32_t sqmoid), d.getSeqnomeBySqmoid(sqmoid), nullptr)                          \
    X(dadosVeiculo, getVeiculo, (uint32_t veioid), d.getVeiculo(veioid), CLICONF_ERRO)                               \
    X(dados::VeiculoPorId, getVeiculosMapaPorId, (const QList<quint32>& veioids), d.getVeiculosMapaPorId(veioids),    \
      CLICONF_ERRO)                                                                                                  \
    X(dados::FrotaDoMapa, getFrotaDoMapa, (), d.getFrotaDoMapa(), CLICONF_ERRO)                                      \
    X(QList<dadosVeiculo_posicao>, getVeiculos_posicao, (), d.getVeiculos_posicao(), CLICONF_ERRO)                  \
    X(dados::TextoPorId, getNomesClientes, (), d.getNomesClientes(), CLICONF_ERRO)                                   \
    X(dados::TextoPorId, getUltimasMacros, (), d.getUltimasMacros(), CLICONF_ERRO)                              \
    X(dados::ContagemPorVeiculo, getContagemOcorrencias, (), d.getContagemOcorrencias(), CLICONF_ERRO)               \
    X(QList<dados::LinhaResumo>, getResumoOcorrencias, (), d.getResumoOcorrencias(), CLICONF_ERRO)                   \
    X(dadosAtuador, getAtuador, (uint16_t atuoid), d.getAtuador(atuoid), CLICONF_ERRO)                               \
    X(dadosEvento, getEvento, (uint32_t eveoid), d.getEvento(eveoid), CLICONF_ERRO)                                  \
    X(dadosOcorrencia, getOcorrencia, (uint64_t ocooid), d.getOcorrencia(ocooid), CLICONF_ERRO)                      \
    X(dadosOcorrencia, getUltimaMacro, (uint32_t veioid), d.getUltimaMacro(veioid), CLICONF_ERRO)                    \
    X(dadosPontoReferencia, getPontoReferencia, (uint32_t poreoid), d.getPontoReferencia(poreoid), CLICONF_ERRO)     \
    X(dadosLogin, getLogin, (uint32_t logoid), d.getLogin(logoid), CLICONF_ERRO)                                     \
    X(dadosMacroRb72, getMacroRb72Inicial, (), d.getMacroRb72Inicial(), CLICONF_ERRO)                                \
    X(dadosLayoutRb72, getLayoutRb72, (uint32_t lttdoid), d.getLayoutRb72(lttdoid), CLICONF_ERRO)                    \
    X(dadosLayoutRb72Menu, getLayoutRb72Menu, (uint32_t lttdoid, uint32_t mttdoid, uint8_t lttmpos),                 \
      d.getLayoutRb72Menu(lttdoid, mttdoid, lttmpos), CLICONF_ERRO)                                                  \
    X(QStringList, getEvento_veiculo, (uint32_t eveoid), d.getEvento_veiculo(eveoid), CLICONF_ERRO)                  \
    X(QStringList, getRota, (uint32_t rotoid), d.getRota(rotoid), CLICONF_ERRO)                                      \
    X(QStringList, getArea, (uint32_t areoid), d.getArea(areoid), CLICONF_ERRO)                                      \
    X(QStringList, getLogin_veiculo, (uint32_t logoid), d.getLogin_veiculo(logoid), CLICONF_ERRO)                    \
    X(QStringList, getMensagensTeclado, (int32_t menttipo), d.getMensagensTeclado(menttipo), CLICONF_ERRO)           \
    X(QStringList, getRelatorio, (uint32_t reloid), d.getRelatorio(reloid), CLICONF_ERRO)                            \
    X(QStringList, getGrupoComando, (uint32_t grcooid), d.getGrupoComando(grcooid), CLICONF_ERRO)                    \
    X(QStringList, getAcaoEmbarcada, (uint32_t acemoid), d.getAcaoEmbarcada(acemoid), CLICONF_ERRO)                  \
    X(QStringList, getAcaoEmbarcadaKRX600, (uint32_t aemoid), d.getAcaoEmbarcadaKRX600(aemoid), CLICONF_ERRO)        \
    X(dadosAreaZpt, getAreaZpt, (uint32_t arezptoid), d.getAreaZpt(arezptoid), CLICONF_ERRO)                         \
    X(QStringList, getLayoutGrupoPonto, (uint32_t lgpoid), d.getLayoutGrupoPonto(lgpoid), CLICONF_ERRO)              \
    X(QString, getNomeGrupoMotorista, (int32_t mogroid, bool comExcluidos),                                          \
      d.getNomeGrupoMotorista(mogroid, comExcluidos), nullptr)                                                       \
    X(uint32_t, getClienteGrupoMotorista, (uint32_t mogroid), d.getClienteGrupoMotorista(mogroid), CLICONF_ERRO)     \
    X(bool, getMacroRb72Atual, (uint32_t mttdaoid, QString& nome), d.getMacroRb72Atual(mttdaoid, nome),              \
      QT_TRANSLATE_NOOP("cliConf", "Erro getMacroRb72Atual"))                                                        \
    X(uint32_t, getGrupoComandoUltimo, (), d.getGrupoComandoUltimo(), CLICONF_ERRO)                                  \
    X(int, getTipoMacroRb72, (int32_t mttdoid), d.getTipoMacroRb72(mttdoid), CLICONF_ERRO)                           \
    X(stIdioma, getIdiomaById, (uint16_t idioid), d.getIdiomaById(idioid), nullptr)                                  \
    X(bool, emPanico, (uint32_t veioid), d.emPanico(veioid), CLICONF_ERRO)


// Members that log their own name before the call, at the given level.
#define CLICONF_PORTAL_LOG(Y) \
    Y(void, insAcaoEmbarcadaKRX600, (uint32_t laemoid, uint32_t aemoid, const QString& aemnome, uint16_t aemtempo,   \
                                     const QString& condicao, const QString& acao),                                  \
      d.insAcaoEmbarcadaKRX600(laemoid, aemoid, aemnome, aemtempo, condicao, acao), CLICONF_ERRO, 8)                 \
    Y(void, insLayoutAcaoEmbarcadaKRX600, (uint32_t laemoid, const QString& laemnome),                               \
      d.insLayoutAcaoEmbarcadaKRX600(laemoid, laemnome), CLICONF_ERRO, 8)                                            \
    Y(void, insMotorista, (uint32_t motoid, const QString& motnome, uint32_t motogenerico, const QString& tipodoc,   \
                           const QString& numdoc, uint32_t motologin, uint32_t motoclioid),                          \
      d.insMotorista(motoid, motnome, motogenerico, tipodoc, numdoc, motologin, motoclioid), CLICONF_ERRO, 8)        \
    Y(void, exlcuirLayoutAcaoEmbarcadaKRX600O, (uint32_t laemoid), d.remLayoutAcaoEmbarcadaKRX600(laemoid),          \
      CLICONF_ERRO, 8)                                                                                               \
    Y(void, insLayoutGrupoPonto, (const QList<uint32_t>& lgpoid, const QStringList& lgpnome),                        \
      d.insLayoutGrupoPonto(lgpoid, lgpnome), CLICONF_ERRO, 8)                                                       \
    Y(void, apagarDetalheMacroPRV8, (int32_t ltmsoid), (void)d.apagarDetalheMacroPRV8(ltmsoid),                      \
      QT_TRANSLATE_NOOP("cliConf", "Erro apagarDetalheMacroPRV8"), 4)                                                \
    Y(void, apagarLayoutMacroPRV8, (), (void)d.apagarLayoutMacroPRV8(),                                              \
      QT_TRANSLATE_NOOP("cliConf", "Erro apagarLayoutMacroPRV8"), 4)                                                 \
    Y(void, inserirLayoutMacroPRV8, (int32_t ltmsoid, const QString& ltmsnome, const QString& ltmloglogin),          \
      (void)d.inserirLayoutMacroPRV8(ltmsoid, ltmsnome, ltmloglogin),                                                \
      QT_TRANSLATE_NOOP("cliConf", "Erro inserirLayoutMacroPRV8"), 4)                                                \
    Y(void, inserirDetalheMacroPRV8, (int32_t ltmdltmsoid, int32_t tecla, int32_t macro, const QString& texto),      \
      (void)d.inserirDetalheMacroPRV8(ltmdltmsoid, tecla, macro, texto),                                             \
      QT_TRANSLATE_NOOP("cliConf", "Erro inserirDetalheMacroPRV8"), 4)                                               \
    Y(QList<QStringList>, getLayoutMacroPRV8, (), d.getLayoutMacroPRV8(),                                            \
      QT_TRANSLATE_NOOP("cliConf", "Erro getLayoutMacroPRV8"), 4)                                                    \
    Y(QList<QStringList>, getDetalheMacroPRV8, (int32_t ltmsoid), d.getDetalheMacroPRV8(ltmsoid),                    \
      QT_TRANSLATE_NOOP("cliConf", "Erro getDetalheMacroPRV8"), 4)

// Device-line tests: whether any cached vehicle is of the line. Each logs its name at level 8 and
// leaves a cache error for the next member that shows it.
#define CLICONF_PREDICADOS(P) \
    P(isKRX) P(isKRX600) P(isKRX550) P(isKRX700) P(isLMUCarga) P(isVNP830) P(isYRQGSM) P(isMotos) P(isPlonvatra) \
    P(isQuenzilLight) P(isMoviraDadevorizeri) P(temTecladoPRV8)

#endif // CLICONF_PORTAL_H
