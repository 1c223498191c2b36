/*
 * Helper functions for windows that work with records and with a command connection. Lists, tables
 * and combos keep the record's id under Qt::UserRole, and the idDoItem overloads read it back
 * through idDoDado, where 0 means no saved record. That convention ties together filling a combo,
 * adding a new entry, discarding abandoned ones and finding a record again after a list was
 * rebuilt. Other helpers pair an answer with the window that asked for it, check permissions, and
 * deal with dates, status texts and widths.
 */
#include "apoiojanelas.h"

#include "cliconf.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QListWidgetItem>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace apoioJanelas
{

bool ehMinhaResposta(cliConf* conf, const QObject* janela, quint16 ticket, quint32 codigo)
{
    if (!conf || !janela)
        return false;
    const stComando c = conf->getComando(ticket);
    // The ticket alone is not enough: the command found under it must also name this window as its
    // requester and carry the expected code.
    return c.solicitante && c.solicitante.data() == janela && c.codigo == codigo;
}

int ticketDoEnvio(cliConf* conf, const QObject* janela, quint32 codigo, const std::function<void()>& enviar)
{
    // An int, so that -1 for "nothing registered" lies outside the quint16 tickets.
    int ticket = -1;
    QMetaObject::Connection escuta;
    if (conf && janela)
        escuta = QObject::connect(conf, &cliConf::comandoRegistrado, conf,
                                  [&ticket, janela, codigo](quint16 t, quint32 c, QObject* solicitante) {
                                      if (solicitante == janela && c == codigo)
                                          ticket = t;
                                  });
    // Runs even when conf or janela is null; then nothing listens and the result is -1. The
    // command must be registered before enviar returns, and if several match, the last ticket
    // counts.
    enviar();
    // The listener writes to the local ticket by reference, so it must be gone before this
    // function returns.
    QObject::disconnect(escuta);
    return ticket;
}

bool exigirDireito(cliConf* conf, quint64 bit, const QString& titulo)
{
    // All bits of the mask are required. A mask of 0 would pass the comparison for everyone, so it
    // is refused explicitly.
    if (conf && (conf->getPermVisualizacao() & bit) == bit && bit != 0)
        return true;
    InterfaceUsuario::critica(nullptr, titulo, QCoreApplication::translate("apoioJanelas", "Permissão negada!"));
    return false;
}

void preencherCombo(QComboBox* combo, const QList<QStringList>& linhas, const QString& primeiroTexto,
                    const QVariant& primeiroDado, bool pularCabecalho)
{
    if (!combo)
        return;
    combo->clear();
    // A null text means no first entry, while an empty but non-null one adds a blank entry.
    if (!primeiroTexto.isNull())
        combo->addItem(primeiroTexto, primeiroDado);
    for (int i = pularCabecalho ? 1 : 0; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        // Column 0 is the id kept as data and column 1 the text shown; shorter rows are skipped.
        if (l.size() >= 2)
            combo->addItem(l.at(1), l.at(0));
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

quint32 idDoDado(const QVariant& dado)
{
    bool ok = false;
    qulonglong v = 0;
    if (dado.type() == QVariant::String)
        v = dado.toString().trimmed().toULongLong(&ok);
    else if (dado.canConvert<qulonglong>()) {
        const qlonglong s = dado.toLongLong(&ok);
        // Negative numbers end here, before the unsigned conversion could wrap them to huge
        // values.
        if (ok && s < 0)
            return 0;
        v = dado.toULongLong(&ok);
    }
    // Too large a value gives 0 instead of being cut: 4294967297 would otherwise turn into id 1.
    return ok && v <= 0xFFFFFFFFull ? quint32(v) : 0;
}

quint32 idDoItem(const QListWidgetItem* item)
{
    return item ? idDoDado(item->data(Qt::UserRole)) : 0;
}

quint32 idDoItem(const QTableWidgetItem* item)
{
    return item ? idDoDado(item->data(Qt::UserRole)) : 0;
}

quint32 idDoItem(const QComboBox* combo)
{
    return combo ? idDoDado(combo->currentData(Qt::UserRole)) : 0;
}

bool perguntar(QWidget* pai, const QString& titulo, const QString& texto)
{
    return InterfaceUsuario::perguntaSimNao(pai, titulo, texto, true);
}

bool perguntarNoVeiculo(QWidget* pai, const QString& titulo, const QString& formato, const QString& entrada,
                        const QString& placa)
{
    // Both values go in with one arg call, so a "%2" inside entrada is not taken for a
    // placeholder.
    return perguntar(pai, titulo, formato.arg(entrada, placa));
}

QListWidgetItem* novoItem(QListWidget* lista)
{
    auto* item = new QListWidgetItem(QStringLiteral("*novo"), lista);
    // Id 0 marks the entry as unsaved for descartarNovos. It is set before the entry becomes
    // current, so handlers of that change already see it.
    item->setData(Qt::UserRole, 0u);
    lista->setCurrentItem(item);
    return item;
}

void descartarNovos(QListWidget* lista)
{
    // Once the list is done with the change that called this (an entry being taken out makes
    // another one current), and only while the entry made current is still so.
    QListWidgetItem* atual = lista->currentItem();
    // With the list as context, the queued call is dropped if the list is destroyed first.
    QMetaObject::invokeMethod(
        lista,
        [lista, atual] {
            if (lista->currentItem() != atual)
                return;
            const QSignalBlocker bloqueio(lista);
            // Backwards, so that taking an entry out does not shift those still to be visited.
            for (int i = lista->count() - 1; i >= 0; --i) {
                QListWidgetItem* item = lista->item(i);
                if (item != atual && idDoItem(item) == 0)
                    delete lista->takeItem(i);
            }
        },
        Qt::QueuedConnection);
}

namespace
{
// The last of 'quantos' entries that is the record of 'id' or, for id 0, reads 'texto' (blanks
// simplified); -1 when none is.
template <class Item>
int entradaDoRegistro(int quantos, const std::function<const Item*(int)>& item, quint32 id, const QString& texto)
{
    const QString nome = texto.simplified();
    // Without an id or a name, any blank entry would match.
    if (id == 0 && nome.isEmpty())
        return -1;
    for (int i = quantos - 1; i >= 0; --i) {
        const Item* x = item(i);
        // A given id decides alone and the text is ignored; table cells without an item are passed
        // over.
        if (x && (id != 0 ? idDoItem(x) == id : x->text().simplified() == nome))
            return i;
    }
    return -1;
}
} // namespace

bool selecionar(QListWidget* lista, quint32 id, const QString& texto)
{
    const int i = entradaDoRegistro<QListWidgetItem>(
        lista->count(), [lista](int n) { return lista->item(n); }, id, texto);
    if (i < 0)
        return false;
    lista->setCurrentItem(lista->item(i));
    return true;
}

bool selecionar(QTableWidget* tabela, quint32 id, const QString& texto, int coluna)
{
    const int i = entradaDoRegistro<QTableWidgetItem>(
        tabela->rowCount(), [tabela, coluna](int n) { return tabela->item(n, coluna); }, id, texto);
    if (i < 0)
        return false;
    tabela->setCurrentCell(i, coluna);
    return true;
}

bool reselecionar(QListWidget* lista, quint32& id, QString& texto)
{
    const quint32 salvo = id;
    const QString nome = texto;
    // Cleared before selecting, since the selection can trigger handlers that set these same
    // variables again. They stay cleared even when nothing is found.
    id = 0;
    texto.clear();
    return selecionar(lista, salvo, nome);
}

bool reselecionar(QListWidget* lista, quint32& id)
{
    QString semNome;
    return reselecionar(lista, id, semNome);
}

QDateTime relogio(const QDateTime& dataHora)
{
    // Keeps the digits of date and time and only relabels them as UTC: 14:30 stays 14:30, with no
    // conversion.
    return dataHora.isValid() ? QDateTime(dataHora.date(), dataHora.time(), Qt::UTC) : QDateTime();
}

void mostrarSemData(QDateTimeEdit* campo)
{
    // Qt shows this text in place of the minimum value. It is a blank because an empty text would
    // switch the feature off.
    campo->setSpecialValueText(QStringLiteral(" "));
    campo->setDateTime(campo->minimumDateTime());
}

bool semData(const QDateTimeEdit* campo)
{
    return !campo->specialValueText().isEmpty() && campo->dateTime() == campo->minimumDateTime();
}

void preencherVeiculosKrx(QComboBox* combo, cliConf* conf)
{
    constexpr quint8 kClasseSemEmbarque = 24;
    combo->clear();
    // Carries no data, so idDoItem gives 0 while it is selected.
    combo->addItem(QCoreApplication::translate("apoioJanelas", "Selecione..."));
    for (const dadosVeiculo& v : conf->getVeiculos())
        if (v.getEquipModelo() == 0 && v.getEquipClasse() != kClasseSemEmbarque)
            combo->addItem(v.getPlaca(), v.getVeioid());
}

QString textoStatusEmbarque(char status, const QString& data)
{
    // The result is HTML, so translation and date are each escaped before the font tags are added.
    // The %1 survives the escaping and is filled in afterwards.
    auto escapado = [](const char* t) { return QCoreApplication::translate("apoioJanelas", t).toHtmlEscaped(); };
    const QString dataSegura = data.toHtmlEscaped();
    switch (status) {
    case 'C':
        return QStringLiteral("<font color='red'>")
               + escapado(QT_TRANSLATE_NOOP("apoioJanelas",
                                      "Falha no embarque/desembarque. Por favor, realize a operação novamente."))
               + QStringLiteral("</font>");
    case 'E':
        return QStringLiteral("<font color='green'>")
               + escapado(QT_TRANSLATE_NOOP("apoioJanelas", "Executado em %1")).arg(dataSegura)
               + QStringLiteral("</font>");
    case 'P':
        return escapado(QT_TRANSLATE_NOOP("apoioJanelas", "Pendente desde %1")).arg(dataSegura);
    default:
        return escapado(QT_TRANSLATE_NOOP("apoioJanelas", "Não há dados disponíveis sobre o status do último embarque"));
    }
}

void alargarAosTitulos(QTableView* tabela)
{
    QHeaderView* h = tabela->horizontalHeader();
    for (int c = 0; c < h->count(); ++c) {
        // The last visible position is compared by visual index because columns can be moved; a
        // stretched last section gets its width from the view.
        if (h->isSectionHidden(c) || (h->stretchLastSection() && h->visualIndex(c) == h->count() - 1))
            continue;
        const int titulo = h->sectionSizeHint(c);
        if (h->sectionSize(c) < titulo)
            h->resizeSection(c, titulo);
    }
}

int larguraDoTexto(const QLineEdit* campo, const QString& texto)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo) : 0;
    const QMargins m = campo->textMargins() + campo->contentsMargins();
    // The line edit keeps a margin of two pixels on either side of its text, and one for the cursor.
    const QSize conteudo(campo->fontMetrics().horizontalAdvance(texto) + m.left() + m.right() + 2 * 2 + 1,
                         campo->fontMetrics().height() + m.top() + m.bottom());
    // The style adds its own frame and padding to the content size.
    return campo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, conteudo, campo).width();
}

void caberTexto(QLineEdit* campo)
{
    // Fits the text of this moment only; a later, longer text needs another call.
    campo->setMinimumWidth(larguraDoTexto(campo, campo->text()));
}

} // namespace apoioJanelas
