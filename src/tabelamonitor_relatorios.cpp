// tabelaMonitor: the server-defined report windows, their download over a temporary
// connection, and the table's own report commands.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "frmrelgruposveiculos.h"
#include "interfaceusuario.h"
#include "modelomonitor.h"
#include "scomboevento.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "smenudefuncoes.h"
#include "tcpclient.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// The slash at the end is needed, because file names are appended directly.
const QString kPastaImagens = QStringLiteral(":/main/imagens/");

// A linear search, meant for the short literal lists below; an empty list gives false.
bool em(int x, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), x) != lista.end();
}

// ---- parameter types ----------------------------------------------------------------------

// What a window's builder shares with the widget makers of its parameters.
struct construcaoJanela
{
    // Needed by the combo and list makers, which call the table's novoCombo and novoList.
    tabelaMonitor* tabela;
    cliConf* conf;
    QDialog* dialogo;
    uint32_t reloid;
    QDateTime agora; // the user's wall-clock time
    int dataHoras = 0; // date-time editors made so far
};

// Tells the two reports whose labels and number boxes are hidden. The hidden widgets still exist,
// and a hidden number is still read and sent with its starting value.
bool semRotulos(uint32_t reloid)
{
    return reloid == tabelaMonitor::kRelatorioSemRotulos || reloid == tabelaMonitor::kRelatorioSemRotulos2;
}

// Fills a grid cell without offering input. Its reader is lerNada, so it adds no value to the
// request.
QWidget* criarVazio(construcaoJanela& j, const tabelaMonitor::parametroRelatorio&)
{
    return new QWidget(j.dialogo);
}

QWidget* criarRotulo(construcaoJanela& j, const tabelaMonitor::parametroRelatorio& p)
{
    auto* l = new QLabel(j.dialogo);
    // The text comes from the server: shown as it is, never as markup.
    l->setTextFormat(Qt::PlainText);
    // The server's text is itself the key for the translation; without an entry for it, tr returns
    // the text unchanged.
    l->setText(tabelaMonitor::tr(p.valor(0).toUtf8().constData()));
    l->setHidden(semRotulos(j.reloid));
    return l;
}

// The first two values are the limits, and the start is 10 when it lies strictly between them.
// Limits 1 and 100 start at 10; 0 and 10 start at 0; 20 and 50 ask for 0 and end at 20.
QWidget* criarNumero(construcaoJanela& j, const tabelaMonitor::parametroRelatorio& p)
{
    auto* s = new QSpinBox(j.dialogo);
    const int a = p.valor(0).toInt();
    const int b = p.valor(1).toInt();
    s->setRange(a, b);
    s->setValue(a < 10 && b > 10 ? 10 : 0); // clamped into the range by the spin box
    s->setHidden(semRotulos(j.reloid));
    return s;
}

QWidget* criarTexto(construcaoJanela& j, const tabelaMonitor::parametroRelatorio& p)
{
    auto* t = new QPlainTextEdit(j.dialogo);
    t->setPlainText(tabelaMonitor::tr(p.valor(0).toUtf8().constData()));
    return t;
}

QWidget* criarData(construcaoJanela& j, const tabelaMonitor::parametroRelatorio&)
{
    auto* d = new QDateEdit(j.dialogo);
    d->setCalendarPopup(false);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // One month back by the calendar; a day the earlier month lacks becomes its last one, so 31
    // March gives the end of February.
    d->setDate(j.agora.date().addMonths(-1));
    return d;
}

// Uses the time in the definition only when it can be read and is not later than now. At 14:30:00,
// "08:00:00" is kept, while "20:00:00", an empty value or unreadable text gives 14:30:00.
QWidget* criarHora(construcaoJanela& j, const tabelaMonitor::parametroRelatorio& p)
{
    auto* t = new QTimeEdit(j.dialogo);
    t->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    const QTime agora = j.agora.time();
    const QString a = p.valor(0).trimmed();
    const QTime lida = QTime::fromString(a, QStringLiteral("hh:mm:ss"));
    t->setTime(a.isEmpty() || !lida.isValid() || lida > agora ? QTime(agora.hour(), agora.minute(), agora.second())
                                                               : lida);
    return t;
}

// The starting value depends on the order of creation, counted in dataHoras, so the order of the
// parameters in the definition decides which editor is the end of the period. With agora at 10
// May, the first shows 3 May and the second 10 May.
QWidget* criarDataHora(construcaoJanela& j, const tabelaMonitor::parametroRelatorio&)
{
    auto* d = new QDateTimeEdit(j.dialogo);
    d->setCalendarPopup(true);
    // Wall-clock time of the user's zone, whatever the computer's zone is.
    d->setTimeSpec(Qt::UTC);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // The second editor of a window starts now; the first and any further one a week earlier.
    d->setDateTime(++j.dataHoras == 2 ? j.agora : j.agora.addDays(-7));
    return d;
}

// The definition gives only the kind of combo; novoCombo knows the contents. A kind that is not a
// number reads as 0, which is the combo of alerts.
QWidget* criarCombo(construcaoJanela& j, const tabelaMonitor::parametroRelatorio& p)
{
    return j.tabela->novoCombo(p.valor(0).toInt(), j.dialogo);
}

QWidget* criarLista(construcaoJanela& j, const tabelaMonitor::parametroRelatorio& p)
{
    return j.tabela->novoList(p.valor(0).toInt(), j.dialogo);
}

QWidget* criarSeletor(construcaoJanela& j, const tabelaMonitor::parametroRelatorio& p)
{
    // A missing, unreadable, zero or negative second value becomes 5.
    const int b = p.valor(1).trimmed().toInt();
    auto* s = new FrmRelGruposVeiculos(j.dialogo, j.conf, b > 0 ? b : 5);
    // Connected while the window is being built, before abrirJanRelatorio asks for the logins and
    // groups, so the replies find the selector listening. The connections end with the widget.
    QObject::connect(j.conf, SIGNAL(getLoginsOk(uint16_t)), s, SLOT(getLoginsOk(uint16_t)));
    QObject::connect(j.conf, SIGNAL(carregarGrupoVeiculosOk(uint16_t, QList<QStringList>)), s,
                     SLOT(carregarGrupoVeiculosOk(uint16_t, QList<QStringList>)));
    return s;
}

// For parameters that only show something. Since the list does not grow, no "s" is counted for
// them either.
void lerNada(QWidget*, cliConf*, QStringList&)
{
}

// The cast is unchecked, here and in the other readers. It relies on each row of kTiposParametro
// pairing a reader with the maker of the same widget class.
void lerNumero(QWidget* w, cliConf*, QStringList& v)
{
    v << QString::number(static_cast<QSpinBox*>(w)->value());
}

void lerTexto(QWidget* w, cliConf*, QStringList& v)
{
    v << static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void lerData(QWidget* w, cliConf*, QStringList& v)
{
    v << static_cast<QDateEdit*>(w)->date().toString(QStringLiteral("dd/MM/yyyy"));
}

void lerHora(QWidget* w, cliConf*, QStringList& v)
{
    v << static_cast<QTimeEdit*>(w)->time().toString(QStringLiteral("hh:mm:ss"));
}

void lerDataHora(QWidget* w, cliConf* conf, QStringList& v)
{
    // Typed in the user's zone, read by the server in its own.
    const QString fmt = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    // The text is converted with the same format it was written in, so the two must change
    // together.
    v << conf->horaUsuarioParaServidor(static_cast<QDateTimeEdit*>(w)->dateTime().toString(fmt), fmt);
}

// Sends the data behind the item, not the text shown. With nothing selected it still adds an empty
// string, so that the later values keep their places.
void lerCombo(QWidget* w, cliConf*, QStringList& v)
{
    auto* c = static_cast<QComboBox*>(w);
    v << (c->currentIndex() < 0 ? QString() : c->currentData().toString());
}

// As with the combo, a list without a current item adds an empty value instead of none.
void lerLista(QWidget* w, cliConf*, QStringList& v)
{
    const QListWidgetItem* i = static_cast<QListWidget*>(w)->currentItem();
    v << (i ? i->data(Qt::UserRole).toString() : QString());
}

// Adds the kind of selection first and the selection after it, so one widget gives more than one
// value. That is why the caller measures how much the list grew.
void lerSeletor(QWidget* w, cliConf*, QStringList& v)
{
    auto* s = static_cast<FrmRelGruposVeiculos*>(w);
    v << s->getTipoSelecao();
    v << s->getSelecionados();
}

// One row per parameter type: its widget, and the values it sends (one "s" each).
struct tipoParametro
{
    int tipo;
    // The widget is created as a child of the dialog and goes with it, so ler has to run before
    // the dialog is deleted.
    QWidget* (*criar)(construcaoJanela&, const tabelaMonitor::parametroRelatorio&);
    void (*ler)(QWidget*, cliConf*, QStringList&);
};

// Rows are found by number, so their order is free. Type 9 has a further meaning in
// abrirJanRelatorio, which gives it the rest of its grid row and requests its data.
const tipoParametro kTiposParametro[] = {
    {0, criarVazio, lerNada},      {1, criarRotulo, lerNada},   {2, criarNumero, lerNumero},
    {3, criarTexto, lerTexto},     {4, criarData, lerData},     {5, criarHora, lerHora},
    {6, criarDataHora, lerDataHora},   {7, criarCombo, lerCombo},   {8, criarLista, lerLista},
    {9, criarSeletor, lerSeletor},
};

// Returns null for a type without a row, including the -1 lerParametros gives an unreadable one;
// callers must test for it.
const tipoParametro* tipoDe(int tipo)
{
    for (const tipoParametro& t : kTiposParametro)
        if (t.tipo == tipo)
            return &t;
    return nullptr;
}

// ---- output kinds -------------------------------------------------------------------------

struct tipoSaida
{
    // Used both as a mask against the kinds a report allows and as the value sent back. A report
    // with 5 offers html (1) and csv (4).
    uint8_t bit;
    const char* texto;
    const char* icone;
};
// The order here is the order in the format box, so the first allowed row is the one selected at
// the start.
const tipoSaida kTiposSaida[] = {
    {1, QT_TRANSLATE_NOOP("tabelaMonitor", "html"), "rel_html.png"},
    {2, QT_TRANSLATE_NOOP("tabelaMonitor", "pdf"), "rel_pdf.png"},
    {4, QT_TRANSLATE_NOOP("tabelaMonitor", "csv"), "rel_csv.png"},
    {8, QT_TRANSLATE_NOOP("tabelaMonitor", "Google Earth"), "earth.png"},
    {16, QT_TRANSLATE_NOOP("tabelaMonitor", "Posições"), "criar_rota_pontos_atuais.png"},
};

// ---- the command filter of report 15 ------------------------------------------------------

struct itemFiltro
{
    // Null marks an unused place in a rule's fixed array; filtroComandos passes over it.
    const char* texto;
    uint16_t codigo;
};
// A rule adds its items when it holds. Rules of exclusive group 1 are tried in order and only
// the first that holds adds its items.
struct regraFiltro
{
    // Receives the vehicle's model, its class and whether it has satellite, in that order.
    bool (*vale)(int m, int c, bool s);
    // Group 0 rules are each judged on their own.
    int grupo;
    // The longest rule uses all seven places, so a longer one needs a larger array.
    itemFiltro itens[7];
};

// Asks the function menu's own test, so the filter and the menu agree on what counts as a complete
// type.
bool completo(int m, int c, bool)
{
    return sMenuDeFuncoes::tipoCompleto(uint8_t(m), uint8_t(c));
}
// The same six model numbers as kModelosAmplos has for the value commands; the two lists are
// separate and have to be kept in step by hand.
bool rb72(int m)
{
    return em(m, {1, 8, 13, 15, 18, 22});
}

// Order matters only among the rules of group 1, as the items are sorted at the end. Model 6 with
// class 41 fails the first exclusive rule and holds the second, which adds codes 2, 51, 50 and 12;
// the rest of the group is then passed over.
const regraFiltro kRegrasFiltro[] = {
    {[](int, int, bool) { return true; }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Todos"), 0}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Inibção e Desinibição de Sensores"), 107}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Inibção e Desinibição de Atuadores"), 9},
      {QT_TRANSLATE_NOOP("tabelaMonitor", "Notas e Descrições"), 114}}},
    {completo, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Bloqueio"), 2}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Desbloqueio"), 3}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50},
      {QT_TRANSLATE_NOOP("tabelaMonitor", "Saídas do Modo seguro"), 215}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Entradas do Modo seguro"), 214}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Texto livre"), 11}}},
    {[](int m, int c, bool s) { return completo(m, c, s) && m != 10; }, 0, {{QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições"), 12}}},
    {[](int m, int c, bool s) { return completo(m, c, s) && m != 10 && m != 0; }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições ign desligada"), 154}}},
    {[](int m, int c, bool s) { return completo(m, c, s) && rb72(m) && !em(c, {107, 108}); }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade mínima"), 211}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de análise de velocidade mínima"), 212}}},
    {[](int m, int c, bool s) { return completo(m, c, s) && rb72(m) && !em(c, {107, 108}) && !em(m, {15, 18}); }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade máxima"), 208}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de análise de velocidade máxima"), 209}}},
    {[](int m, int c, bool s) { return completo(m, c, s) && !rb72(m) && m != 10; }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade máxima"), 74}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo parado"), 72}}},
    {[](int m, int, bool) { return em(m, {0, 6, 12, 14}); }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Ativar análise de referência"), 76}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Desativar análise de referência"), 77}}},
    {[](int, int, bool) { return true; }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Disparo de áudio ZPT"), 213}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Horímetro"), 156}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Odômetro"), 157}}},
    {[](int m, int, bool) { return em(m, {1, 8, 13, 22}); }, 0, {{QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Fuso Horário do RB72"), 159}}},
    {[](int m, int, bool) { return m == 10; }, 0, {{QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Fuso Horário do PRV8"), 359}}},
    {[](int, int c, bool s) { return s && c != 130; }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de Analise para transmissão Satelital"), 108}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Intervalo de Posições Satelital"), 109}}},
    {[](int m, int, bool) { return rb72(m); }, 0, {{QT_TRANSLATE_NOOP("tabelaMonitor", "Senha de Coação"), 225}}},
    {[](int m, int c, bool) { return rb72(m) && !em(c, {107, 108, 116, 117}); }, 0,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Reset Alarme Limpando o Perfil de Segurança"), 223}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Reset Alarme Mantendo Perfil de Segurança"), 224}}},
    {[](int m, int c, bool) {
         // Class 180 counts for models 19 and 23 only. Model 6 with class 180 fails here and goes
         // on to the next exclusive rules.
         return !rb72(m) && ((em(m, {6, 14}) && em(c, {177, 179})) || (em(m, {19, 23}) && em(c, {177, 179, 180})));
     },
     1, {{QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições"), 12}}},
    {[](int m, int c, bool) { return !rb72(m) && em(c, {41, 47}) && em(m, {3, 6, 12, 14}); }, 1,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Bloqueio"), 2}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições"), 12}}},
    {[](int m, int c, bool) { return !rb72(m) && c == 103; }, 1, {{QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50}}},
    {[](int m, int c, bool) { return !rb72(m) && em(c, {106, 162}); }, 1,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50}}},
    {[](int m, int, bool) { return !rb72(m) && m == 20; }, 1,
     {{QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Odômetro"), 157}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51}, {QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50}}},
};

} // namespace

// ---------------------------------------------------------------------------
// The period dialogs

struct tabelaMonitor::dialogoPeriodo
{
    const char* slot;
    const char* titulo;
    bool inicioTresMeses; // else 1 January 2000, 00:00
    // Whether the positions kept from an earlier report are cleared before the new request.
    bool limparPosicoes;
    // Holding the signal as a member pointer lets one method emit for all the rows, which is why
    // the three signals must have the same parameters.
    void (tabelaMonitor::*sinal)(QObject*, uint32_t, QString, QString, uint16_t);
};

// The rows are taken by fixed index: each command slot uses its own, and abrirJanRelatorio uses
// row 0 for command 15. Changing the order would open another report.
const tabelaMonitor::dialogoPeriodo tabelaMonitor::kDialogosPeriodo[] = {
    {"cmdRelatorioPosicoes", QT_TRANSLATE_NOOP("tabelaMonitor", "Relatório de posições"), true, true, &tabelaMonitor::relatorioPosicoes},
    {"cmdRelatorioMensagens", QT_TRANSLATE_NOOP("tabelaMonitor", "Relatório de mensagens"), false, false, &tabelaMonitor::relatorioMensagens},
    {"cmdRelatorioOperacao", QT_TRANSLATE_NOOP("tabelaMonitor", "Relatório de operação"), false, false, &tabelaMonitor::relatorioOperacao},
};

// ---------------------------------------------------------------------------
// Reading a definition

QList<tabelaMonitor::parametroRelatorio> tabelaMonitor::lerParametros(const QString& especificacao)
{
    // Each entry has fixed positions: two digits of type, two that are not read, two of row, two
    // of column, then values separated by "|". "020001021|100" gives type 2, row 1, column 2 and
    // the values 1 and 100.
    QList<parametroRelatorio> itens;
    // The comma is split first, so a value cannot contain one. Empty pieces, as from a comma at
    // the end, are dropped.
    for (const QString& texto : especificacao.split(QLatin1Char(','))) {
        if (texto.isEmpty())
            continue;
        parametroRelatorio p;
        bool ok = false;
        const int tipo = texto.mid(0, 2).toInt(&ok, 10);
        // An unreadable type stays in the list as -1 instead of vanishing, so the window logs it
        // and the numbering of the other parameters does not move.
        p.tipo = ok ? tipo : -1;
        // Text that is not a number already reads as 0; the qMax also brings a negative one to 0,
        // as the grid accepts no negative cells.
        p.linha = qMax(0, texto.mid(4, 2).toInt());
        p.coluna = qMax(0, texto.mid(6, 2).toInt());
        if (texto.size() > 8)
            p.valores = texto.mid(8).split(QLatin1Char('|'));
        itens << p;
    }
    return itens;
}

// Picks the number that getEventos takes, and the order of the tests decides: model 1 with class
// 103 gives 2, not 7. Model 6 with class 34 gives 4, while model 3 with class 34 falls through to
// 1.
int tabelaMonitor::familiaAlertas(uint8_t m, uint8_t c)
{
    if (em(m, {1, 8, 13, 22}))
        return 2;
    if (em(c, {41, 47}) && em(m, {3, 6, 12, 14}))
        return 4;
    if (em(m, {6, 12, 14}) && c == 34)
        return 4;
    if (c == 103)
        return 7;
    return 1;
}

QList<QPair<QString, int>> tabelaMonitor::filtroComandos(uint8_t modelo, uint8_t classe, bool satelital)
{
    QList<QPair<QString, int>> itens;
    // Becomes true at the first rule of group 1 that holds and stays so; from then on the others
    // of that group are not even tested.
    bool exclusivaFeita = false;
    for (const regraFiltro& r : kRegrasFiltro) {
        if (r.grupo == 1 && exclusivaFeita)
            continue;
        if (!r.vale(modelo, classe, satelital))
            continue;
        exclusivaFeita = exclusivaFeita || r.grupo == 1;
        for (const itemFiltro& i : r.itens)
            if (i.texto)
                itens << qMakePair(tr(i.texto), int(i.codigo));
    }
    std::stable_sort(itens.begin(), itens.end(),
                     [](const QPair<QString, int>& a, const QPair<QString, int>& b) { return a.first < b.first; });
    return itens;
}

// ---------------------------------------------------------------------------
// Combos and lists

QComboBox* tabelaMonitor::novoCombo(int tipo, QWidget* pai)
{
    auto* combo = new sComboEvento(pai);
    combo->setMinimumContentsLength(20);
    // The width follows the minimum of 20 characters, not the longest item, so a long name does
    // not stretch the window. The tooltip set below then shows the chosen text in full.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The item's text comes from the server: the tooltip shows it as plain text.
    connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [combo](int i) {
        combo->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(combo->itemText(i).toHtmlEscaped()));
    });
    // A kind without a case leaves the combo empty, and lerCombo then sends an empty value for it.
    switch (tipo) {
    case 0: {
        // The window's vehicle; opened from the main window, the current row's.
        const uint32_t id = m_veiculoJanela ? m_veiculoJanela : getVeioidSelecionado();
        // Without a vehicle, an empty dadosVeiculo supplies the model and class that choose the
        // family of alerts.
        const dadosVeiculo v = id ? conf->getVeiculo(id) : dadosVeiculo();
        combo->addItem(tr("Todos"), 0);
        const QList<QStringList> alertas = conf->getEventos(familiaAlertas(v.getEquipModelo(), v.getEquipClasse()));
        // Row 0 is passed over, as with the routes; starting at 1 also makes an empty list
        // harmless.
        for (int i = 1; i < alertas.size(); ++i)
            combo->addItem(conf->montarTextoAlerta(alertas.at(i).value(1), false, false), alertas.at(i).value(0).toUInt());
        break;
    }
    case 1:
        combo->addItem(tr("Todos"), 0);
        // The message text serves as the item's data too, so the text itself is what gets sent.
        for (const QString& m : conf->getMensagensTeclado(-1))
            combo->addItem(m, m);
        break;
    case 2:
        combo->addItem(tr("Antes de uma semana"), 0);
        combo->addItem(tr("Depois de uma semana"), 1);
        break;
    case 3:
        combo->addItem(tr("Antes de 1 mês"), 0);
        combo->addItem(tr("Depois de 1 mês"), 1);
        break;
    case 4: {
        const QList<QStringList> motoristas = conf->getMotoristas();
        const bool primeiro = m_primeiroMotorista;
        m_primeiroMotorista = false;
        if (primeiro && m_relatorioJanela == kRelatorioTodosMotoristas && !motoristas.isEmpty())
            combo->addItem(tr("Todos"), 0);
        for (const QStringList& m : motoristas) {
            // In the adjustments report the first combo keeps only drivers whose third field is
            // "0". A row too short to have that field is left out as well.
            if (primeiro && m_relatorioJanela == kRelatorioAjustes && m.value(2) != QLatin1String("0"))
                continue;
            combo->addItem(m.value(1), m.value(0).toInt());
        }
        break;
    }
    case 5: {
        const QList<dadosVeiculo> veiculos = conf->getVeiculos();
        // The entry for all vehicles, with id 0, appears only if there is at least one vehicle;
        // otherwise the combo stays empty.
        if (!veiculos.isEmpty())
            combo->addItem(tr("Todas"), 0);
        for (const dadosVeiculo& v : veiculos)
            combo->addItem(v.getPlaca(), v.getVeioid());
        break;
    }
    default:
        break;
    }
    return combo;
}

QListWidget* tabelaMonitor::novoList(int tipo, QWidget* pai)
{
    auto* lista = new QListWidget(pai);
    // Giving the list as parent already inserts the item, so no separate add is needed.
    auto item = [lista](const QString& texto, const QVariant& valor) {
        auto* i = new QListWidgetItem(texto, lista);
        i->setData(Qt::UserRole, valor);
    };
    // Added before the kind is looked at, so a list of an unknown kind still offers this entry.
    item(tr("Todos"), 0);
    if (tipo == 0) {
        // A fixed family, unlike novoCombo, which chooses it by the vehicle.
        const QList<QStringList> alertas = conf->getEventos(3);
        for (int i = 1; i < alertas.size(); ++i)
            item(conf->montarTextoAlerta(alertas.at(i).value(1), false, false), alertas.at(i).value(0).toUInt());
    } else if (tipo == 1) {
        for (const QString& m : conf->getMensagensTeclado(-1))
            item(m, m);
    }
    lista->setCurrentItem(nullptr);
    return lista;
}

// ---------------------------------------------------------------------------
// The report window

void tabelaMonitor::montarJanRelatorio(QAction* act)
{
    // 0 stands for no particular vehicle.
    montarJanRelatorio(act, 0);
}

void tabelaMonitor::montarJanRelatorio(QAction* act, uint32_t veioid)
{
    SLOG("tabelaMonitor::montarJanRelatorio", SDebug::ENTRADA, " %s\n", "montarJanRelatorio()");
    // The call below is deferred, and the action may be destroyed before it runs; the guarded
    // pointer is then null and abrirJanRelatorio reports it.
    QPointer<QAction> acao(act);
    // The window is modal: it opens once no connection is inside a reply.
    sessaoLogin::depoisDasLeituras(this, [this, acao, veioid] { abrirJanRelatorio(acao, veioid); });
}

// Opens a report from its definition. One bound to a command runs that command and ends there; the
// others get a window built from the parameter list, whose answers go to reportGetRelatorio with
// one "s" per value.
void tabelaMonitor::abrirJanRelatorio(QPointer<QAction> act, uint32_t veioid)
{
    if (!act) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Relatório inexistente!"));
        return;
    }
    const uint32_t reloid = act->data().toUInt();
    const QStringList def = conf->getRelatorio(reloid);
    // The size test protects the fields read by position below. Comparing the id also refuses a
    // definition that belongs to another report.
    if (def.size() < 8 || def.at(0).toUInt() != reloid) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Relatório inexistente!"));
        return;
    }
    const QString nome = def.at(1);
    const uint8_t reltipo = uint8_t(def.at(4).toUInt());
    const uint16_t relcomando = uint16_t(def.at(6).toUInt());

    if (relcomando != 0) {
        switch (relcomando) {
        case 15:
            // Without a vehicle of its own, the report takes the current row's; if there is none
            // either, the id is 0 and rodarDialogoPeriodo returns at once.
            rodarDialogoPeriodo(kDialogosPeriodo[0], veioid ? veiculoDe(veioid) : veiculoDe(getVeioidSelecionado()));
            break;
        case 218:
            emit getLayoutGruposPontoAtual(this, veioid);
            break;
        case 222:
            emit getMotoristasEmbarcados(this, veioid);
            break;
        default:
            // A definition bound to a request this program does not make would do nothing at all.
            if (!tcpClient::temComandoProprio(relcomando)) {
                SLOG("tabelaMonitor::montarJanRelatorio", 1, " relcomando %u sem operacao\n", unsigned(relcomando));
                InterfaceUsuario::aviso(this, nome,
                                        tr("O relatório \"%1\" não pode ser aberto por este programa.")
                                            .arg(nome.toHtmlEscaped()));
                break;
            }
            emit executarComando(this, relcomando, veioid);
            break;
        }
        return;
    }

    // ---- building the window
    // On the heap: a logout rejects it as it does the command dialogs, and it may go meanwhile.
    QPointer<QDialog> dialogo = new QDialog(this);
    dialogo->setWindowTitle(nome);
    dialogo->setWindowIcon(QIcon(kPastaImagens + def.at(3)));
    auto* grade = new QGridLayout(dialogo);
    // The time is taken once, so all the editors of the window start from the same moment.
    construcaoJanela j{this, conf, dialogo, reloid, agoraUsuario()};
    // These three fields carry the window's context to novoCombo, which receives only a kind and a
    // parent. They must be set before the parameters are created.
    m_veiculoJanela = veioid;
    m_relatorioJanela = reloid;
    m_primeiroMotorista = true;

    struct entrada
    {
        int tipo;
        QWidget* widget;
    };
    QList<entrada> entradas;
    int ultimaLinha = 0;
    bool seletor = false;
    for (const parametroRelatorio& p : lerParametros(def.at(2))) {
        // The format line goes below the row of the last entry read, which counts on the
        // definition listing its parameters in row order.
        ultimaLinha = p.linha;
        const tipoParametro* t = tipoDe(p.tipo);
        if (!t) {
            SLOG("tabelaMonitor::montarJanRelatorio", 1, " %s\n", "Objeto desconhecido!");
            // The entry is kept without a widget, so that the names given below still count every
            // parameter of the definition.
            entradas << entrada{p.tipo, nullptr};
            continue;
        }
        QWidget* w = t->criar(j, p);
        w->setObjectName(QStringLiteral("parametro%1").arg(entradas.size()));
        if (p.tipo == 9) {
            // The selector takes all the columns to the right of its own.
            grade->addWidget(w, p.linha, p.coluna, 1, -1);
            seletor = true;
        } else {
            grade->addWidget(w, p.linha, p.coluna);
        }
        entradas << entrada{p.tipo, w};
    }
    // Back to 0 once the widgets exist, so that a combo made later for the main window follows the
    // current row again.
    m_veiculoJanela = 0;

    const int r = ultimaLinha + 1;
    auto* rotuloFormato = new QLabel(tr("Formato"), dialogo);
    grade->addWidget(rotuloFormato, r, 0);
    auto* formato = new QComboBox(dialogo);
    formato->setObjectName(QStringLiteral("formato"));
    for (const tipoSaida& s : kTiposSaida)
        if (reltipo & s.bit)
            formato->addItem(QIcon(kPastaImagens + QLatin1String(s.icone)), tr(s.texto), s.bit);
    grade->addWidget(formato, r, 1);
    QComboBox* comando = nullptr;
    if (reloid == kRelatorioComandos) {
        grade->addWidget(new QLabel(tr("Comando"), dialogo), r, 2);
        comando = new QComboBox(dialogo);
        comando->setObjectName(QStringLiteral("comando"));
        // Unlike the alert combo, this does not fall back on the current row: without a vehicle
        // the filter runs on an empty one.
        const dadosVeiculo v = veioid ? conf->getVeiculo(veioid) : dadosVeiculo();
        for (const auto& i : filtroComandos(v.getEquipModelo(), v.getEquipClasse(), v.getSatelital() != 0))
            comando->addItem(i.first, i.second);
        comando->setCurrentIndex(comando->findData(0));
        grade->addWidget(comando, r, 3);
    }
    QCheckBox* ajustes = nullptr;
    // Where the box is not shown, its value is not sent at all, rather than sent as false.
    if (reloid == kRelatorioAjustes && !conf->isGerenciadora()) {
        ajustes = new QCheckBox(tr("Gerar com ajustes"), dialogo);
        ajustes->setObjectName(QStringLiteral("ajustes"));
        grade->addWidget(ajustes, r, 3);
    }
    auto* ok = new QPushButton(QIcon(kPastaImagens + QStringLiteral("ok.png")), tr("&Ok"), dialogo);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* cancelar = new QPushButton(QIcon(kPastaImagens + QStringLiteral("cancelar.png")), tr("&Cancelar"), dialogo);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    grade->addWidget(ok, r + 1, 2);
    grade->addWidget(cancelar, r + 1, 3);
    connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);

    if (seletor) {
        // Asked for only after the selector exists and is connected; windows without one cause no
        // such requests.
        conf->pedirLogins(this);
        conf->pedirGrupoVeiculos(this);
    }

    QPointer<tabelaMonitor> viva(this);
    const bool aceito = executarDialogoComando(dialogo);
    // Nothing is left to delete here: either the dialog itself is gone, or the table is, and the
    // dialog was its child.
    if (!viva || !dialogo)
        return;

    // ---- collecting the values
    QString strV;
    QStringList valores;
    for (const entrada& e : qAsConst(entradas)) {
        const tipoParametro* t = tipoDe(e.tipo);
        if (!t || !e.widget) {
            SLOG("tabelaMonitor::montarJanRelatorio", 1, " %s\n", "Objeto desconhecido!");
            continue;
        }
        // strV must have one "s" per value, so the growth of the list is measured instead of
        // assuming one each. A label, a number and a selector that gives two values add 0, 1 and
        // 2, which makes "sss".
        const int antes = valores.size();
        t->ler(e.widget, conf, valores);
        strV += QString(valores.size() - antes, QLatin1Char('s'));
    }
    // The command, and the adjustments box after it, come behind the parameters, so they do not
    // move the values the definition describes.
    if (comando) {
        valores << comando->currentData().toString();
        strV += QLatin1Char('s');
    }
    if (ajustes) {
        valores << (ajustes->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
        strV += QLatin1Char('s');
    }
    // Stays 0 when the definition allows none of the known kinds and the box is empty.
    const uint8_t tipoSaida = formato->count() ? uint8_t(formato->currentData().toUInt()) : uint8_t(0);
    // Deleted before the result is tested, so that a cancelled window is freed too. The widgets in
    // entradas must not be used from here on.
    delete dialogo;
    if (!aceito)
        return;

    if (reloid == kRelatorioPeriodoLimitado && valores.size() >= 2) {
        const QString fmt = QStringLiteral("dd/MM/yyyy hh:mm:ss");
        // The first two values are taken as start and end. Only their dates count: from the 1st at
        // 23:59 to the 3rd at 00:00 is two days. If either cannot be read, the limit is not
        // applied.
        const QDate de = QDateTime::fromString(valores.at(0), fmt).date();
        const QDate ate = QDateTime::fromString(valores.at(1), fmt).date();
        if (de.isValid() && ate.isValid() && de.daysTo(ate) > kLimiteDiasRelatorio) {
            InterfaceUsuario::informacao(this, nome,
                                         tr("Não foi possível gerar o relatório. ") + QLatin1Char('\n') +
                                             tr("Limite de dias para geração do relatório é 31 dias."));
            // A fresh window with the defaults.
            montarJanRelatorio(act, veioid);
            return;
        }
    }
    reportGetRelatorio(reloid, veioid, strV, valores, tipoSaida);
}

// ---------------------------------------------------------------------------
// The download

void tabelaMonitor::reportGetRelatorio(uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores,
                                       uint8_t reltipo)
{
    // The download needs a connection that does not exist yet, so the request waits in this member
    // until reportOk reads it. There is room for one: a new request replaces a waiting one.
    m_pedidoRelatorio.reloid = reloid;
    m_pedidoRelatorio.veioid = veioid;
    m_pedidoRelatorio.strV = strV;
    m_pedidoRelatorio.strlValores = strlValores;
    m_pedidoRelatorio.reltipo = reltipo;
    m_pedidoRelatorio.tipoRequisicao = 1;
    pedirConexaoRelatorio();
}

void tabelaMonitor::reportGetUltimaImagem()
{
    // Tells reportOk to fetch the image; 1 stands for a report.
    m_pedidoRelatorio.tipoRequisicao = 2;
    // Kept with the request: the image is of this vehicle, whatever row is current later.
    m_pedidoRelatorio.veioid = getVeioidSelecionado();
    pedirConexaoRelatorio();
}

void tabelaMonitor::pedirConexaoRelatorio()
{
    // Taken before the signal, so that whatever is registered during it can be told from what was
    // there already.
    const int antes = conf->quantidadeComandos();
    emit report(this);
    // The handshake this request registered (the last of the table's, should another request
    // have run meanwhile): replies to older handshakes are not this request's. Tickets that
    // wrapped meanwhile started the registry again: every ticket in it is then this call's.
    const int depois = conf->quantidadeComandos();
    // From 40 to 42 the loop looks at tickets 41 and 40. If the count fell from 65000 to 3, it
    // looks at 2, 1 and 0.
    const int primeiro = depois >= antes ? antes : 0;
    for (int t = depois - 1; t >= primeiro; --t) {
        const stComando c = conf->getComando(quint16(t));
        if (c.codigo == 85 && c.solicitante == this) {
            m_ticketRelatorio = t;
            return;
        }
    }
}

// Receives the temporary connection and starts the waiting download on it. The ticket has to be
// this table's and the one pedirConexaoRelatorio noted, since m_pedidoRelatorio holds only the
// latest request.
void tabelaMonitor::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    SLOG("tabelaMonitor::reportOk", SDebug::ENTRADA, " %s\n", "reportOk()");
    const stComando c = conf->getComando(ticket);
    // A ticket of another requester is nothing unusual, so it is left without a log entry.
    if (c.solicitante != this)
        return;
    if (c.codigo != 85 || int(ticket) != m_ticketRelatorio || !tcpcTemp) {
        SLOG("tabelaMonitor::reportOk", SDebug::ENTRADA, " %s%u\n", "resposta de pedido antigo ignorada: ",
             unsigned(ticket));
        return;
    }
    SLOG("tabelaMonitor::reportOk", SDebug::ENTRADA, " %s\n", "continuando");
    const pedidoRelatorio& p = m_pedidoRelatorio;
    if (p.tipoRequisicao == 1)
        tcpcTemp->getRelatorio2(this, p.reloid, p.veioid, p.strV, p.strlValores, p.reltipo);
    else if (p.tipoRequisicao == 2)
        tcpcTemp->getUltimaImagem(this, p.veioid, 0);
    else
        return;
    // Reached only after one of the two downloads was asked for; an unknown request type has
    // returned above.
    emit conf->enviarRastreabilidade(this, p.reloid, QStringLiteral("EXIBIR"));
}

// ---------------------------------------------------------------------------
// The table's own report commands

QDateTime tabelaMonitor::agoraUsuario() const
{
    // A time zone without an id counts as not configured, and the computer's own is used.
    const QTimeZone fuso = conf->getTimeZone().id().isEmpty() ? QTimeZone::systemTimeZone() : conf->getTimeZone();
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(m_relogio(), Qt::UTC);
    // The result is still labelled UTC but shows the user's clock: 12:00 UTC with an offset of -3
    // hours (-10800 s) becomes 09:00. The editors use the same label, so Qt does not shift it
    // again.
    const QDateTime local = utc.addSecs(fuso.offsetFromUtc(utc));
    // Rebuilt from hour, minute and second to drop the milliseconds.
    return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute(), local.time().second()), Qt::UTC);
}

// Builds the vehicle record for an id that does not come from the command's own selection. An id
// of 0 gives an empty record, which rodarDialogoPeriodo refuses.
tabelaMonitor::veiculoComando tabelaMonitor::veiculoDe(uint32_t veioid)
{
    veiculoComando v;
    v.veioid = veioid;
    if (veioid) {
        const dadosVeiculo vei = conf->getVeiculo(veioid);
        // If the cache does not hold the vehicle, the id it returns does not match, and the plate
        // is taken from the table's own text instead.
        v.placa = vei.getVeioid() == veioid ? vei.getPlaca() : m_modelo->texto(veioid, COL_PLACA);
    }
    return v;
}

// Asks for a quantity and a period, then emits the signal named by the row. It serves the three
// command slots and the report bound to command 15.
void tabelaMonitor::rodarDialogoPeriodo(const dialogoPeriodo& d, veiculoComando v)
{
    if (!v.veioid)
        return;
    QPointer<QDialog> dialogo = new QDialog(this);
    dialogo->setWindowTitle(tr(d.titulo));
    auto* quantidade = new QSpinBox(dialogo);
    quantidade->setObjectName(QStringLiteral("quantidade"));
    quantidade->setMinimum(1);
    quantidade->setValue(10);
    quantidade->setMaximum(999);
    quantidade->setToolTip(tr("Quantidade de 1 a 999"));
    const QDateTime agora = agoraUsuario();
    auto editor = [dialogo](const char* nome, const QDateTime& inicio) {
        auto* e = new QDateTimeEdit(dialogo);
        e->setObjectName(QLatin1String(nome));
        e->setCalendarPopup(true);
        e->setTimeSpec(Qt::UTC); // the user's wall-clock time
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
        e->setDateTime(inicio);
        return e;
    };
    // Starts three months back where the row says so, otherwise early enough to take in everything
    // since 2000.
    QDateTimeEdit* inicio =
        editor("inicio", d.inicioTresMeses ? agora.addMonths(-3) : QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    QDateTimeEdit* fim = editor("fim", agora);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(tr("Quantidade"), dialogo));
    linha->addWidget(quantidade);
    linha->addWidget(new QLabel(tr("Início"), dialogo));
    linha->addWidget(inicio);
    linha->addWidget(new QLabel(tr("Fim"), dialogo));
    linha->addWidget(fim);
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QIcon(kPastaImagens + QStringLiteral("ok.png")), tr("&Ok"), dialogo);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* cancelar = new QPushButton(QIcon(kPastaImagens + QStringLiteral("cancelar.png")), tr("&Cancelar"), dialogo);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    auto* coluna = new QVBoxLayout(dialogo);
    coluna->addLayout(linha);
    coluna->addLayout(botoes);

    QPointer<tabelaMonitor> viva(this);
    const bool aceito = executarDialogoComando(dialogo);
    if (!viva || !dialogo)
        return;
    // Read before the delete, as the editors are children of the dialog.
    const QDateTime de = inicio->dateTime();
    const QDateTime ate = fim->dateTime();
    const int n = quantidade->value();
    delete dialogo;
    // The dialog may have been open for long, so the vehicle has to be still in the table for the
    // request to go out.
    if (!aceito || !veiculoAindaNaTabela(v))
        return;
    // Done only once the request is certain, so cancelling keeps the earlier positions, and before
    // the signal, so the clearing cannot touch what the new request brings.
    if (d.limparPosicoes)
        conf->limparRelatorioPosicoes();
    // Minutes are the smallest unit sent; the server reads its own zone.
    const QString fmt = QStringLiteral("yyyy-MM-dd hh:mm");
    // The parentheses are required, because a call binds tighter than ->*. The quantity fits in 16
    // bits, as the spin box stops at 999.
    emit(this->*d.sinal)(this, v.veioid, conf->horaUsuarioParaServidor(de.toString(fmt), fmt),
                         conf->horaUsuarioParaServidor(ate.toString(fmt), fmt), uint16_t(n));
}

// The index must be that of the row for this report in kDialogosPeriodo; the next two slots follow
// the same pattern.
void tabelaMonitor::cmdRelatorioPosicoes()
{
    rodarDialogoPeriodo(kDialogosPeriodo[0], veiculoDoComando());
}

void tabelaMonitor::cmdRelatorioMensagens()
{
    rodarDialogoPeriodo(kDialogosPeriodo[1], veiculoDoComando());
}

void tabelaMonitor::cmdRelatorioOperacao()
{
    rodarDialogoPeriodo(kDialogosPeriodo[2], veiculoDoComando());
}

// Needs no period, so the request goes out at once for the command's vehicle, or not at all if
// there is none.
void tabelaMonitor::cmdRelatorioImagens()
{
    const veiculoComando v = veiculoDoComando();
    if (v.veioid)
        emit getRelatorioImagens(v.veioid);
}

// Works like the images command without a dialog, but also passes this table as the requester.
void tabelaMonitor::cmdRelatorioAcaoEmbarcadaZpt()
{
    const veiculoComando v = veiculoDoComando();
    if (v.veioid)
        emit getLayoutAcaoEmbarcadaAtualKRX600(this, v.veioid);
}
