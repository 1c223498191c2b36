/*
 * Collects name and value pairs and turns them into one HTML page that is previewed or printed.
 * SetParam sorts each pair into a table row or into the group's values, html reads both, and
 * imprimir lays the page out afresh for each printer it is given. fechar empties everything, so it
 * belongs between two feeds.
 */
#include "relatoriomacros.h"

#include "erroqtv.h"
#include "interfaceqtv.h"

#include <QPrinter>
#include <QTextDocument>

QString RelatorioMacros::nomeRelatorio()
{
    return QStringLiteral("Report1");
}

void RelatorioMacros::fechar()
{
    m_aberto = false;
    m_chamadas.clear();
    m_nomes.clear();
    m_valores.clear();
    m_linhas.clear();
}

void RelatorioMacros::SetParam(const QString& nome, const QString& valor)
{
    m_aberto = true;
    m_chamadas << nome + QLatin1Char('=') + valor;
    // Each macro sets the same four parameters again: a "numero" begins the next line.
    if (nome == QLatin1String("numero"))
        m_linhas.push_back(Linha());
    // The member pointer picks the column, so one assignment serves all four. Example: numero=1,
    // macro=A, numero=2 gives two rows, the first with A but no atalho or sigla.
    QString Linha::*campo = nullptr;
    if (nome == QLatin1String("numero"))
        campo = &Linha::numero;
    else if (nome == QLatin1String("macro"))
        campo = &Linha::macro;
    else if (nome == QLatin1String("atalho"))
        campo = &Linha::atalho;
    else if (nome == QLatin1String("sigla"))
        campo = &Linha::sigla;
    if (campo) {
        // A column that arrives before any "numero" still needs a row, as back() on an empty
        // vector is undefined.
        if (m_linhas.empty())
            m_linhas.push_back(Linha());
        m_linhas.back().*campo = valor;
        return;
    }
    // m_nomes and m_valores run in parallel: one index holds a name and its value, and a repeated
    // name overwrites in place.
    const int i = m_nomes.indexOf(nome);
    if (i >= 0) {
        m_valores[i] = valor;
    } else {
        m_nomes << nome;
        m_valores << valor;
    }
}

QString RelatorioMacros::parametro(const QString& nome) const
{
    const int i = m_nomes.indexOf(nome);
    return i >= 0 ? m_valores.at(i) : QString();
}

QString RelatorioMacros::html() const
{
    const auto e = [](const QString& t) { return t.toHtmlEscaped(); };
    QString h = QStringLiteral("<html><body><h2>%1</h2>").arg(e(tr("Relatório de Macros")));
    // One arg call fills all six texts in a single pass, so a "%2" inside a group name is not
    // taken for a placeholder.
    h += QStringLiteral("<p><b>%1</b> %2<br/><b>%3</b> %4<br/><b>%5</b> %6</p>")
             .arg(e(tr("Grupo de Macros:")), e(parametro(QStringLiteral("grupo"))), e(tr("Descrição:")),
                  e(parametro(QStringLiteral("descricao"))), e(tr("Data de Criação:")),
                  e(parametro(QStringLiteral("data"))));
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (const QString& titulo : {tr("Número"), tr("Macro"), tr("Atalho"), tr("Sigla")})
        h += QStringLiteral("<th align=\"left\">%1</th>").arg(e(titulo));
    h += QStringLiteral("</tr>");
    for (const Linha& l : m_linhas)
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                 .arg(e(l.numero), e(l.macro), e(l.atalho), e(l.sigla));
    h += QStringLiteral("</table><p>%1</p></body></html>").arg(e(tr("%n macro(s)", "", int(m_linhas.size()))));
    return h;
}

void RelatorioMacros::montar(QTextDocument& documento) const
{
    documento.setHtml(html());
}

void RelatorioMacros::imprimir(QPrinter* impressora) const
{
    QTextDocument documento;
    montar(documento);
    documento.print(impressora);
}

void RelatorioMacros::executar(const QString& relatorio, QWidget* pai)
{
    if (relatorio != nomeRelatorio())
        throw ErroQtv(tr("O relatório \"%1\" não existe").arg(relatorio));
    // The callback holds this object by pointer, so the report must outlive every use the preview
    // makes of it.
    InterfaceQtv::atual().visualizarImpressao(pai, tr("Relatório de Macros"),
                                              [this](QPrinter* impressora) { imprimir(impressora); });
}
