#ifndef RELATORIOMACROS_H
#define RELATORIOMACROS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;
class QTextDocument;
class QWidget;

// The macro report of the hidden report entry. It takes the parameters the feed sets, in their
// order, and lays out one report: the group's date, name and description once, then one line
// per macro, where every "numero" starts the next line. It shows as a print preview or goes to
// any printer, PDF included.
class RelatorioMacros
{
    Q_DECLARE_TR_FUNCTIONS(RelatorioMacros)

public:
    static QString nomeRelatorio(); // "Report1"

    bool aberto() const { return m_aberto; }
    // Closes the report: its parameters and lines are forgotten.
    void fechar();
    void SetParam(const QString& nome, const QString& valor);
    // Every parameter call since the report was closed, as "name=value".
    const QStringList& chamadas() const { return m_chamadas; }

    struct Linha
    {
        QString numero, macro, atalho, sigla;
    };
    const std::vector<Linha>& linhas() const { return m_linhas; }
    QString parametro(const QString& nome) const;

    // The laid-out report.
    QString html() const;
    void montar(QTextDocument& documento) const;
    void imprimir(QPrinter* impressora) const;
    // Runs the named report: its print preview, through the prompt seam.
    void executar(const QString& relatorio, QWidget* pai);

private:
    bool m_aberto = false;
    QStringList m_chamadas;
    QStringList m_nomes, m_valores; // the group parameters, last value of each
    std::vector<Linha> m_linhas;
};

#endif
