/*
 * Turns the values of one occurrence into a read-only record, storing the dates as the text
 * received without parsing them.
 */
#include "dadosocorrencia.h"

// The viewing date starts empty, so a default object counts as not yet viewed.
dadosOcorrencia::dadosOcorrencia()
    : m_classe(QStringLiteral("dadosOcorrencia")), m_ocooid(0), m_veioid(0), m_eveoid(0)
{
}

// Six strings follow veioid in a row, so swapped arguments still compile.
dadosOcorrencia::dadosOcorrencia(quint64 ocooid, quint32 veioid, const QString& eventoConf, const QString& evento,
                                 const QString& acao, const QString& dtOcorrencia,
                                 const QString& loginVisualizador, const QString& dtVisualizado, quint32 eveoid,
                                 const QString& textoMacro)
    : m_classe(QStringLiteral("dadosOcorrencia")),
      m_ocooid(ocooid),
      m_veioid(veioid),
      m_eventoConf(eventoConf),
      m_evento(evento),
      m_acao(acao),
      m_dtOcorrencia(dtOcorrencia),
      m_loginVisualizador(loginVisualizador),
      m_dtVisualizado(dtVisualizado),
      m_eveoid(eveoid),
      m_textoMacro(textoMacro)
{
}
