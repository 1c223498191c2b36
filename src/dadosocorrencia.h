#ifndef DADOSOCORRENCIA_H
#define DADOSOCORRENCIA_H

#include <QString>

// One occurrence reported by the server for a vehicle (table ocorrencia).
// An occurrence is not yet viewed while its viewing date is empty.
class dadosOcorrencia
{
public:
    dadosOcorrencia();
    dadosOcorrencia(quint64 ocooid, quint32 veioid, const QString& eventoConf, const QString& evento,
                    const QString& acao, const QString& dtOcorrencia, const QString& loginVisualizador,
                    const QString& dtVisualizado, quint32 eveoid, const QString& textoMacro);

    quint64 getOcooid() const { return m_ocooid; }
    quint32 getVeioid() const { return m_veioid; }
    // Configuration text of the alert that raised it.
    QString getEventoConf() const { return m_eventoConf; }
    QString getEvento() const { return m_evento; }
    QString getAcao() const { return m_acao; }
    QString getDtOcorrencia() const { return m_dtOcorrencia; }
    QString getLoginVisualizador() const { return m_loginVisualizador; }
    QString getDtVisualizado() const { return m_dtVisualizado; }
    // The alert id, or the kind of an occurrence no registered alert raised (1, 3, 5: macro messages).
    quint32 getEveoid() const { return m_eveoid; }
    QString getTextoMacro() const { return m_textoMacro; }

private:
    QString m_classe;
    quint64 m_ocooid;
    quint32 m_veioid;
    QString m_eventoConf;
    QString m_evento;
    QString m_acao;
    QString m_dtOcorrencia;
    QString m_loginVisualizador;
    QString m_dtVisualizado;
    quint32 m_eveoid;
    QString m_textoMacro;
};

#endif // DADOSOCORRENCIA_H
