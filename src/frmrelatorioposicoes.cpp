/*
 * Turns the cached position rows of one vehicle into an HTML table, shows it in a read-only text
 * view and prints it. gerarRelatorioPosicoes reads the rows from conf, has criarCabecalho start
 * the html member from row 0, and lets acrescentarLinhas add the data rows and close the document.
 * Titles and cells both follow the kColunas table. iniciaRelatorioPosicoes has to run first,
 * because it stores the vehicle whose plate goes into the head. The static builders receive the
 * date conversion as a function, so they work without a dialog or a cliConf.
 */
#include "frmrelatorioposicoes.h"

#include "cliconf.h"
#include "documentosemrecursos.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// textoData asks conf for the user's time in this format and parses the answer with it, so both
// uses must stay the same.
const QString kFormatoData = QStringLiteral("dd-MM-yyyy hh:mm:ss");

// How one value of a position becomes its cell.
enum class valorCelula : quint8 {
    DATA,     // the converted date and its offset
    TEXTO,    // the value as received
    FLAG,     // "Sim" or "Não"
    BATERIA,  // "n/d" gives a blank cell, otherwise the value
    COORD,    // six decimals, fixed notation
    SATELITE, // "Não", "Sim" or "Sim - TEXTOLIVRE"
    GPS       // "- -" when unknown, else "Sim" or "Não"
};

// One column of the report. An entry's index in kColunas is also the index of its title and its
// value in the received rows, so moving an entry changes which value lands under it.
struct regraColuna
{
    const char* titulo;    // opening tag of the title cell
    const char* abertura;  // opening tag of the value cell
    bool tracosTextoLivre; // "- -" for a satellite free-text message
    valorCelula valor;
};

constexpr const char* kCentro = "<td align='center'>";
constexpr const char* kSimples = "<td>";

// clang-format off
const regraColuna kColunas[] = {
    {"<tr><td width='9%'>",              kSimples, false, valorCelula::DATA},
    {"<td width='4%'>",                  kCentro,  true,  valorCelula::TEXTO},    // speed
    {"<td width='4%'>",                  kCentro,  true,  valorCelula::FLAG},     // ignition
    {"<td width='4%'>",                  kCentro,  true,  valorCelula::FLAG},     // block
    {"<td width='4%'>",                  kCentro,  true,  valorCelula::BATERIA},
    {"<td width='4%'>",                  kCentro,  false, valorCelula::COORD},    // latitude
    {"<td width='4%'>",                  kCentro,  false, valorCelula::COORD},    // longitude
    {"<td width='4%' align='center'>",   kSimples, false, valorCelula::TEXTO},    // state
    {"<td width='12%' align='center'>",  kSimples, false, valorCelula::TEXTO},    // city
    {"<td width='12%' align='center'>",  kSimples, false, valorCelula::TEXTO},    // street
    {"<td width='2%' align='center'>",   kSimples, false, valorCelula::TEXTO},    // district
    {"<td width='5%' align='center'>",   kSimples, false, valorCelula::TEXTO},    // number
    {"<td width='4%' align='center'>",   kSimples, false, valorCelula::SATELITE},
    {"<td width='4%' align='center'>",   kSimples, true,  valorCelula::FLAG},     // memory
    {"<td width='4%' align='center'>",   kSimples, false, valorCelula::GPS},
    {"<td width='8%' align='center'>",   kSimples, false, valorCelula::TEXTO},    // reference point
    {"<td width='4%' align='center'>",   kSimples, true,  valorCelula::TEXTO},    // temperature 1
    {"<td width='4%' align='center'>",   kSimples, true,  valorCelula::TEXTO},    // temperature 2
    {"<td width='4%' align='center'>",   kSimples, true,  valorCelula::TEXTO},    // temperature 3
};
// clang-format on

constexpr int kNumColunas = int(sizeof(kColunas) / sizeof(kColunas[0]));
// Index of the satellite value in a row. It must match the place of the SATELITE entry in
// kColunas, because the free-text test for the whole row reads it.
constexpr int kSatelite = 12;

// A whole number other than 0; anything that is not a number counts as 0.
int inteiro(const QString& texto)
{
    // For example " 2 " gives 2, while "2.5" and an empty text fail to convert and give 0.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), m_classe(QStringLiteral("frmRelatorioPosicoes"))
{
    SLOG("frmRelatorioPosicoes::frmRelatorioPosicoes", SDebug::ENTRADA, " %s\n", "criando");
    setObjectName(m_classe);
    // The hints are added to the flags already set, so the window stays a dialog.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    btnMapa = new QPushButton(QIcon(QStringLiteral(":/main/imagens/mapa.png")), tr("&Mapa"), this);
    btnMapa->setObjectName(QStringLiteral("btnMapa"));
    edtPosicoes = new QTextEdit(this);
    edtPosicoes->setObjectName(QStringLiteral("edtPosicoes"));
    // Cached texts came from the server: the document loads nothing they name.
    edtPosicoes->setDocument(new documentoSemRecursos(edtPosicoes));
    edtPosicoes->setReadOnly(true);
    btnImprimir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/print.png")), tr("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));

    // Built on this, the layout is installed in the dialog at once. The stretches at both ends of
    // the button row keep the buttons centred.
    auto* caixa = new QVBoxLayout(this);
    caixa->addWidget(edtPosicoes);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnMapa);
    botoes->addSpacing(5);
    botoes->addWidget(btnImprimir);
    botoes->addSpacing(5);
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    caixa->addLayout(botoes);

    edtPosicoes->zoomIn(4);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(btnImprimir, &QPushButton::clicked, this, &frmRelatorioPosicoes::imprimir);
}

frmRelatorioPosicoes::~frmRelatorioPosicoes() = default;

// Keeps the vehicle for the head of the report. The period and the quantity filter nothing here:
// gerarRelatorioPosicoes shows whatever rows conf holds.
void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni,
                                                   QString dtFim, uint16_t quantidade)
{
    Q_UNUSED(solicitante);
    Q_UNUSED(dtIni);
    Q_UNUSED(dtFim);
    Q_UNUSED(quantidade);
    SLOG("frmRelatorioPosicoes::iniciaRelatorioPosicoes", SDebug::ENTRADA, " %u\n", unsigned(veioid));
    veiculo = conf->getVeiculo(veioid);
}

// Leaves the table and the document open; acrescentarLinhas has to follow to close them.
QString frmRelatorioPosicoes::cabecalhoHtml(const QStringList& cabecalho, const QString& placa)
{
    QString h;
    h.reserve(2048);
    h += QLatin1String("<html><font size=\"1\"><table border='0'>");
    h += QLatin1String("<tr><td colspan='16'><font size='10'>");
    h += tr("Relatório de Posições");
    h += QLatin1String("</font></td></tr>");
    h += QLatin1String("<tr><td colspan='16'><font size='5'>");
    h += tr("Placa:");
    h += QLatin1Char(' ');
    h += placa.toHtmlEscaped();
    h += QLatin1String("</font></td></tr>");
    // Without titles the title row is left out altogether, and the head ends after the plate line.
    if (!cabecalho.isEmpty()) {
        // The first entry's titulo also opens the table row, which is why just the end of the row
        // is written after the loop. A list shorter than the columns gives empty title cells.
        for (int i = 0; i < kNumColunas; ++i) {
            h += QLatin1String(kColunas[i].titulo);
            h += cabecalho.value(i);
            h += QLatin1String("</td>");
        }
        h += QLatin1String("</tr>");
    }
    return h;
}

// Appends to html in place and ends with the closing tags, so it may run once per head. With no
// data rows it still closes the document.
void frmRelatorioPosicoes::acrescentarLinhas(QString& html, const QList<QStringList>& linhas,
                                             const conversorData& data)
{
    const QString sim = tr("Sim");
    const QString nao = tr("Não");
    const QString textoLivre = sim + QLatin1String(" - TEXTOLIVRE");
    const QLatin1String tracos("- -");
    const QLatin1String fim("</td>");
    // About 700 characters a row: one allocation for the whole report.
    html.reserve(html.size() + linhas.size() * 720 + 64);
    for (int r = 1; r < linhas.size(); ++r) {
        const QStringList& v = linhas.at(r);
        // This check keeps every at(i) below in range. There are 19 columns, so a row of 18 values
        // is logged and skipped, while values past the nineteenth are ignored.
        if (v.size() < kNumColunas) {
            SLOG("frmRelatorioPosicoes::gerarRelatorioPosicoes", SDebug::ENTRADA, " %s\n",
                 "erro no relatório de posições");
            continue;
        }
        // Read once per row, as it decides more than its own cell: 2 marks a free-text message and
        // puts dashes in the columns with tracosTextoLivre. In the satellite cell 0 gives "Não", 2
        // gives "Sim - TEXTOLIVRE" and other numbers give "Sim".
        const int s = inteiro(v.at(kSatelite));
        const bool livre = s == 2;
        html += QLatin1String("<tr bgcolor='#F1F4F7'>");
        for (int i = 0; i < kNumColunas; ++i) {
            const regraColuna& c = kColunas[i];
            const QString& x = v.at(i);
            // Tested before the free-text dashes, so "n/d" gives a blank cell even in a free-text
            // row, where "12" would give dashes. This case and the GPS one write their whole cell
            // and skip the shared opening and closing.
            if (c.valor == valorCelula::BATERIA && x == QLatin1String("n/d")) {
                html += QLatin1String("<td align='center'> </td>");
                continue;
            }
            // Unlike FLAG, this compares the text itself: just an exact "0" means "Não", and an
            // empty value counts as "Sim".
            if (c.valor == valorCelula::GPS) {
                if (livre || x == QLatin1String("n/d"))
                    html += QLatin1String("<td> - - </td>");
                else
                    html += QLatin1String("<td> ") + (x == QLatin1String("0") ? nao : sim) + fim;
                continue;
            }
            html += QLatin1String(c.abertura);
            if (c.tracosTextoLivre && livre) {
                html += tracos;
            } else {
                switch (c.valor) {
                case valorCelula::DATA:
                    // The converter's result is escaped here, so a converter must return plain
                    // text.
                    html += data(x).toHtmlEscaped();
                    break;
                case valorCelula::FLAG:
                    html += inteiro(x) != 0 ? sim : nao;
                    break;
                case valorCelula::COORD:
                    // Both conversions use the C locale, so the decimal separator is a point
                    // whatever the user's language: "-23.5" becomes "-23.500000". A text that is
                    // not a number becomes "0.000000".
                    html += QString::number(x.toDouble(), 'f', 6);
                    break;
                case valorCelula::SATELITE:
                    html += s == 0 ? nao : livre ? textoLivre : sim;
                    break;
                default:
                    html += x.toHtmlEscaped();
                    break;
                }
            }
            html += fim;
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table></font></html>");
}

// Gives the same text as the dialog without touching a widget. On an empty list value(0) is an
// empty row, so the result has the title and the plate but no column titles.
QString frmRelatorioPosicoes::montarRelatorio(const QList<QStringList>& linhas, const QString& placa,
                                              const conversorData& data)
{
    QString h = cabecalhoHtml(linhas.value(0), placa);
    acrescentarLinhas(h, linhas, data);
    return h;
}

QString frmRelatorioPosicoes::textoData(const QString& dataServidor) const
{
    const QString usuario = conf->horaServidorParaUsuario(dataServidor, kFormatoData);
    const QDateTime local = QDateTime::fromString(usuario, kFormatoData);
    // An answer that does not parse as a date is shown as it came, without an offset.
    if (!local.isValid())
        return usuario;
    // fromString reads the text in the computer's own zone. The same date and clock time are
    // therefore placed in the zone conf gives, so that the offset is the one valid there on that
    // date, daylight saving included.
    const QDateTime instante(local.date(), local.time(), conf->getTimeZone());
    return usuario + QLatin1String(" (") + conf->getTextoUtcData(instante) + QLatin1Char(')');
}

// Assigns html rather than appending, which discards the previous report; it must come before
// acrescentarLinhas.
void frmRelatorioPosicoes::criarCabecalho(QStringList cabecalho)
{
    SLOG("frmRelatorioPosicoes::criarCabecalho", SDebug::ENTRADA, " %s\n", "criarCabecalho()");
    edtPosicoes->clear();
    html = cabecalhoHtml(cabecalho, veiculo.getPlaca());
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    SLOG("frmRelatorioPosicoes::gerarRelatorioPosicoes", SDebug::ENTRADA, " %s\n", "gerarRelatorioPosicoes()");
    // Held in a local list so that the titles and the data rows come from the same reading of the
    // cache.
    const QList<QStringList> linhas = conf->getRelatorioPosicoes();
    criarCabecalho(linhas.value(0));
    acrescentarLinhas(html, linhas, [this](const QString& d) { return textoData(d); });
    // The view gets the text once, when it is complete, and so lays it out a single time.
    edtPosicoes->setHtml(html);
}

void frmRelatorioPosicoes::imprimir()
{
    // Screen resolution makes the printer use the same dots per inch as the display. Cancelling
    // the dialog returns before anything is printed.
    QPrinter impressora(QPrinter::ScreenResolution);
    QPrintDialog dialogo(&impressora, this);
    if (InterfaceUsuario::executar(&dialogo) != QDialog::Accepted)
        return;
    SLOG("frmRelatorioPosicoes::imprimir", SDebug::ENTRADA, " %s\n", "Imprimindo...");
    edtPosicoes->document()->print(&impressora);
}
