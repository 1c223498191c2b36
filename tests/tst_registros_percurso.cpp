// Every register acts on the record it shows, walked as a person walks it through the real main
// window against the sample central, from one table: a record added and saved is the one chosen
// and shown; the sample record edited and saved stays chosen and shows what was saved; Cancelar
// after an edit shows the saved record again; Excluir right after a save deletes the record
// chosen, and only it; the register closed and opened again lists what was saved. The registers
// come from the window registry: one with an add or save button and neither a row nor a stated
// reason to be left out fails the walk.
#include "apoiojanelas.h"
#include "centraldemonstracao.h"
#include "comandos.h"
#include "cliconf.h"
#include "frmcadeventobase.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sessaodemonstracao.h"
#include "sessaoteste.h"
#include "sframeeventoitemabstract.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "textoalerta.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTableWidget>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A widget of a register: its object name, or "#n" for the n-th child of its kind (the windows
// built in code without object names), or "&texto" for the button of this source text in the
// register's translation context.
template <class T>
T* parte(QWidget* w, const char* chave)
{
    if (!chave)
        return nullptr;
    const QString c = QString::fromUtf8(chave);
    if (c.startsWith(QLatin1Char('#')))
        return w->findChildren<T*>().value(c.mid(1).toInt());
    if (c.startsWith(QLatin1Char('&'))) {
        const QString texto = QCoreApplication::translate(w->metaObject()->className(), chave + 1);
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text() == texto)
                return qobject_cast<T*>(b);
        return nullptr;
    }
    return w->findChild<T*>(c);
}

// The list of a register's records: a list widget, or the first column of a table.
class vistaRegistros
{
public:
    // 'idPeloNome' gives the record's id where the entries carry none (by the name they show).
    // A table's names are in its column 'coluna'.
    vistaRegistros(QWidget* w, const char* nome, std::function<quint32(const QString&)> idPeloNome = nullptr,
                   int coluna = 0)
        : m_lista(parte<QListWidget>(w, nome)), m_tabela(m_lista ? nullptr : parte<QTableWidget>(w, nome)),
          m_idPeloNome(std::move(idPeloNome)), m_coluna(coluna)
    {
    }
    explicit vistaRegistros(QListWidget* lista) : m_lista(lista), m_tabela(nullptr), m_coluna(0) {}
    explicit operator bool() const { return m_lista || m_tabela; }
    const QListWidget* lista() const { return m_lista; }
    int count() const { return m_lista ? m_lista->count() : m_tabela ? m_tabela->rowCount() : 0; }
    QString texto(int i) const
    {
        if (m_lista)
            return m_lista->item(i) ? m_lista->item(i)->text() : QString();
        return m_tabela && m_tabela->item(i, m_coluna) ? m_tabela->item(i, m_coluna)->text() : QString();
    }
    quint32 id(int i) const
    {
        if (m_idPeloNome)
            return m_idPeloNome(texto(i));
        return m_lista ? apoioJanelas::idDoItem(m_lista->item(i)) : m_tabela ? apoioJanelas::idDoItem(m_tabela->item(i, m_coluna)) : 0;
    }
    // The row chosen, -1 for none.
    int atual() const
    {
        if (m_lista)
            return m_lista->currentItem() ? m_lista->currentRow() : -1;
        return m_tabela && m_tabela->currentItem() ? m_tabela->currentRow() : -1;
    }
    // Row i chosen as a person chooses it: a table's row pressed, what the press asks answered
    // "&Não" (a driving-time rule asks whether it becomes the active one).
    void escolher(int i, GravadorInterface& ui) const
    {
        if (m_lista) {
            m_lista->setCurrentRow(i);
        } else if (m_tabela) {
            m_tabela->setCurrentCell(i, m_coluna);
            ui.respostas.enqueue(QMessageBox::No);
            emit m_tabela->itemPressed(m_tabela->item(i, m_coluna));
            ui.respostas.clear();
        }
    }

private:
    QListWidget* m_lista;
    QTableWidget* m_tabela;
    std::function<quint32(const QString&)> m_idPeloNome;
    int m_coluna;
};

// The name a list entry shows: after "login: " where the register puts the login first, and
// before 'fim' where the register puts more after it (a login's ", e-mail").
QString nomeDaEntrada(const QString& texto, const char* fim = nullptr)
{
    const int i = texto.indexOf(QStringLiteral(": "));
    QString nome = i < 0 ? texto : texto.mid(i + 2);
    if (fim && nome.lastIndexOf(QLatin1String(fim)) >= 0)
        nome.truncate(nome.lastIndexOf(QLatin1String(fim)));
    return nome;
}

// Makes the record being composed or edited one the register saves (a member placed).
using preparo = void (*)(QWidget* janela, GravadorInterface& ui);

// The first record outside a membership register's group moved into it.
void colocarMembro(QWidget* w, const char* fora, const char* botao)
{
    auto* l = parte<QListWidget>(w, fora);
    auto* b = parte<QAbstractButton>(w, botao);
    if (!l || !b || l->count() == 0)
        return;
    l->clearSelection();
    l->item(0)->setSelected(true);
    b->click();
}
void membroDePonto(QWidget* w, GravadorInterface&)
{
    colocarMembro(w, "#1", "&&>>");
}
void membroDeArea(QWidget* w, GravadorInterface&)
{
    colocarMembro(w, "lstwAreaZptFora", "btnAreaAdi");
}
// The first record the picker of a layout of groups offers placed in the group shown.
void itemNoLayout(QWidget* w, const char* botao, GravadorInterface& ui)
{
    auto* b = parte<QAbstractButton>(w, botao);
    if (!b)
        return;
    ui.respostasDialogo.enqueue([](QDialog* d) {
        auto* l = d->findChild<QListWidget*>();
        if (!l || l->count() == 0)
            return int(QDialog::Rejected);
        l->item(0)->setSelected(true);
        return int(QDialog::Accepted);
    });
    b->click();
}
// A PRV8 layout's first key given a macro text.
void macroPrv8(QWidget* w, GravadorInterface&)
{
    for (QLineEdit* e : w->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^F\\d+_\\d+$"))))
        if (e->isEnabled()) {
            e->setText(QStringLiteral("Sim"));
            return;
        }
}
// A general embedded action's first macro given a condition and an action (the sample's).
void macroDeAcao(QWidget* w, GravadorInterface&)
{
    const auto primeira = [w](const char* nome) -> sFrameEventoItemAbstract* {
        auto* v = w->findChild<QVBoxLayout*>(QLatin1String(nome));
        return v && v->count() > 0 ? qobject_cast<sFrameEventoItemAbstract*>(v->itemAt(0)->widget()) : nullptr;
    };
    sFrameEventoItemAbstract* condicao = primeira("vbloEventoMacro1");
    sFrameEventoItemAbstract* acao = primeira("vbloAcaoMacro1");
    if (!condicao || !acao)
        return;
    condicao->carregar(QStringLiteral("10 E 1"));
    acao->carregar(QStringLiteral("21 O 1"));
}
// A new ZPT action's first item and first action: in each of the editor's rows still empty, the
// first entry and its first value.
void itensDeAcaoZpt(QDialog* d)
{
    for (const char* aba : {"tabModulos", "tabAtuacao"}) {
        QWidget* w = d->findChild<QWidget*>(QLatin1String(aba));
        sFrameEventoItemAbstract* linha = w ? w->findChild<sFrameEventoItemAbstract*>() : nullptr;
        if (!linha || linha->cboTipo()->currentIndex() > 0 || linha->cboTipo()->count() < 2)
            continue;
        linha->cboTipo()->setCurrentIndex(1);
        linha->cboEventoAtivado(1);
        for (int i = 0; i < linha->cboOperador()->count(); ++i)
            if (!linha->cboOperador()->itemData(i).toString().isEmpty()) {
                linha->cboOperador()->setCurrentIndex(i);
                break;
            }
    }
}
void pontoNoLayout(QWidget* w, GravadorInterface& ui)
{
    itemNoLayout(w, "btnAdicionarPonto", ui);
}
void areaNoLayout(QWidget* w, GravadorInterface& ui)
{
    itemNoLayout(w, "btnAdicionarAreaZpt", ui);
}

// A field of a dialog given this text where it shows none.
void preencherVazio(QDialog* d, const char* campo, const QString& texto)
{
    if (auto* e = d->findChild<QLineEdit*>(QLatin1String(campo)); e && e->text().isEmpty())
        e->setText(texto);
}
// A new driver: a keypad login, its password and a document of its own (no other driver's).
void motoristaNovo(QDialog* d)
{
    static int n = 0;
    ++n;
    preencherVazio(d, "ledtLogin", QString::number(9000 + n));
    preencherVazio(d, "ledtSenha", QStringLiteral("4321"));
    preencherVazio(d, "ledtConfSenha", QStringLiteral("4321"));
    preencherVazio(d, "ledNumDocBr", QStringLiteral("77%1").arg(n, 5, 10, QLatin1Char('0')));
}

// The phrases the central keeps (its predefined audio items aside).
QList<quint32> frasesGuardadas(const centralDemonstracao& central)
{
    QList<quint32> ids;
    for (const roteiroFrases::frase& f : central.frases())
        if (f.status != QLatin1String("P"))
            ids << quint32(f.id);
    return ids;
}

// A new login: a login name of its own (no blanks) and a password.
void loginNovo(QDialog* d)
{
    static int n = 0;
    if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("ledtLogin")); e && !e->isReadOnly())
        e->setText(QStringLiteral("percurso%1").arg(++n));
    preencherVazio(d, "ledtSenha", QStringLiteral("senha1"));
}

// A new monthly job: a report asked for, and a period of its own (two jobs of the same period and
// report are refused as duplicates).
void rotinaNova(QDialog* d)
{
    static int n = 0;
    auto* inicio = d->findChild<QComboBox*>(QStringLiteral("cbDiaIni"));
    auto* relatorio = d->findChild<QCheckBox*>(QStringLiteral("cbAnaCSV"));
    auto* nome = d->findChild<QLineEdit*>(QStringLiteral("leNome"));
    // Only a new one (an edited job keeps its own).
    if (!inicio || !relatorio || !nome || relatorio->isChecked() || inicio->count() < 4)
        return;
    relatorio->setChecked(true);
    inicio->setCurrentIndex(inicio->count() - 1 - (n++ % (inicio->count() - 2)));
}

// One register of the walk.
struct registroPercurso
{
    const char* classe;
    const char* lista;    // the list of its records
    const char* nome;     // the name field
    const char* adicionar;
    const char* editar;   // pressed before the fields take an edit (the registers that browse read-only), or null
    const char* salvar;
    const char* cancelar; // the button that drops an edit, or null (the register has none: see 'semCancelar')
    const char* excluir;
    quint16 pedidoExcluir; // the delete request, its first value the record's id
    quint16 lista_;        // the central's list of the records
    preparo preparar;      // makes a new record savable, or null
    const char* semCancelar; // why the row has no Cancelar step (a record dialog's is its Cancelar)
    // A register whose records are edited in a dialog of their own ('nome' and 'salvar' null):
    // the dialog's name field and its Ok, which saves.
    const char* nomeDialogo = nullptr;
    const char* okDialogo = nullptr;
    // The value of the delete request that names the record.
    int valorExcluir = 0;
    // The register keeps names in capitals.
    bool maiusculas = false;
    // Makes a record savable in its dialog (in place of choosing the first entry of every list),
    // or null.
    void (*prepararDialogo)(QDialog* dialogo) = nullptr;
    // Fills in what else the record dialog asks of a record before its Ok saves (left as shown
    // where the record already has it), or null.
    void (*completarDialogo)(QDialog* dialogo) = nullptr;
    // The register keeps a record's name once saved: an edit changes this field of the record
    // dialog instead, and the dialog opened again shows what was saved. Null: the name is edited.
    const char* textoDialogo = nullptr;
    // The ids the central keeps where they are not a list of its own ('lista_'), or null.
    QList<quint32> (*idsGuardados)(const centralDemonstracao& central) = nullptr;
    // Where a list entry shows more after the name: what begins it (see nomeDaEntrada).
    const char* fimDoNome = nullptr;
    // Where the entries carry no id: the field of the central's list ('lista_') that holds the
    // name the entry shows, by which its record is found.
    int campoNome = -1;
    // The main window's action that opens it where the registry names none, or null.
    const char* acao = nullptr;
    // The column of a table of records that shows their names.
    int colunaNome = 0;
};

// The text of a field of a dialog (a line, or a text of several), and the field given one.
QString textoDoCampo(QDialog* d, const char* nome)
{
    if (auto* e = d->findChild<QLineEdit*>(QLatin1String(nome)))
        return e->text();
    if (auto* t = d->findChild<QPlainTextEdit*>(QLatin1String(nome)))
        return t->toPlainText();
    if (auto* t = d->findChild<QTextEdit*>(QLatin1String(nome)))
        return t->toPlainText();
    return QString();
}
void darTexto(QDialog* d, const char* nome, const QString& texto)
{
    if (auto* e = d->findChild<QLineEdit*>(QLatin1String(nome)))
        e->setText(texto);
    else if (auto* t = d->findChild<QPlainTextEdit*>(QLatin1String(nome)))
        t->setPlainText(texto);
    else if (auto* t = d->findChild<QTextEdit*>(QLatin1String(nome)))
        t->setPlainText(texto);
}

// The answer of a register's record dialog: the name typed (and, in an empty macro or phrase, a
// line of text; a non-null 'texto' in the register's 'textoDialogo'), then its Ok pressed as a
// person presses it.
std::function<int(QDialog*)> preencherDialogo(const registroPercurso& r, const QString& nome,
                                              const QString& texto = QString())
{
    return [&r, nome, texto](QDialog* d) {
        if (qstrcmp(r.nomeDialogo, "?") == 0)
            return int(QDialog::Rejected);
        auto* campo = d->findChild<QLineEdit*>(QLatin1String(r.nomeDialogo));
        auto* ok = d->findChild<QAbstractButton*>(QLatin1String(r.okDialogo));
        // (An editor that loads what it shows keeps its Ok off until that came.)
        if (!campo || !ok || !testsupport::esperarAte([ok] { return ok->isEnabled(); }))
            return int(QDialog::Rejected);
        if (!nome.isNull())
            campo->setText(nome);
        // Whatever the dialog still asks to choose (a client), its first choice, unless the row
        // prepares the dialog its own way.
        if (r.prepararDialogo)
            r.prepararDialogo(d);
        else
            for (QComboBox* c : d->findChildren<QComboBox*>())
                if (c->isEnabled() && c->currentIndex() <= 0 && c->count() > 1)
                    c->setCurrentIndex(1);
        for (QTextEdit* t : d->findChildren<QTextEdit*>())
            if (!t->isReadOnly() && t->toPlainText().trimmed().isEmpty())
                t->setPlainText(QStringLiteral("ENTREGA FEITA"));
        for (QPlainTextEdit* t : d->findChildren<QPlainTextEdit*>())
            if (!t->isReadOnly() && t->toPlainText().trimmed().isEmpty())
                t->setPlainText(QStringLiteral("ENTREGA FEITA"));
        if (r.textoDialogo && !texto.isNull())
            darTexto(d, r.textoDialogo, texto);
        if (r.completarDialogo)
            r.completarDialogo(d);
        d->setResult(QDialog::Rejected);
        ok->click();
        return d->result();
    };
}

// clang-format off
const registroPercurso kPercurso[] = {
    {"frmCadLayoutMacroRb72", "lstwLayoutMacroRb72", "ledtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 137, 138, nullptr,
        "its Cancelar drops a new layout only (disabled once a saved layout is chosen)"},
    {"frmCadLayoutMacro", "lstwLayoutMacro", "ledtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 98, 99, nullptr, "no Cancelar"},
    {"frmCadLayoutAvl", "lstwLayouts", "ledtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 116, 117, nullptr, "no Cancelar"},
    {"frmCadLayoutTeclado", "lstwLayouts", "ledtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 53, 54, nullptr, "no Cancelar"},
    {"frmCadTecladoPRV8", "ListaLayouts", "Nome", "Adicionar", nullptr, "Salvar", nullptr,
        "Excluir", 355, 353, macroPrv8, "no Cancelar"},
    {"frmCadMacroRb72", "lstwLista", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 133, 363, nullptr, nullptr,
        "ledtNome", "btnOk"},
    {"frmCadGrpMotorista", "lstwGrupos", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 438, 207, nullptr, nullptr,
        "ledGrupo", "btnSalvar", 1},
    {"FrmCadJustificativaTempoDirecao", "lstJornada", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 427, 425, nullptr, nullptr,
        "ledtNome", "btnSalvar"},
    // Named in a text prompt ("?"), in capitals.
    {"frmCadGrupoVeiculos", "tabListaGrupos", nullptr, "btnAdicionarGrupo", "btnEditarGrupo", nullptr, nullptr,
        "btnExcluirGrupo", 392, 388, nullptr, nullptr,
        "?", nullptr, 0, true},
    // Deleted on a question, not in its dialog.
    {"frmCadMotorista", "lstwMotoristas", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 205, 316, nullptr, nullptr,
        "ledNome", "btnSalvar", 0, false, nullptr, motoristaNovo},
    // A table of holiday tables; deleted by its save request (action 3), the table's id its value 1.
    {"frmCadGrupoFeriado", "twGrupos", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 349, 347, nullptr, nullptr,
        "leNomeGrupo", "btnSalvar", 1},
    // The entries carry the rules' names, not their ids; deleted by the insert request (action 3),
    // the rule's id its value 1.
    {"frmCadGrupoTDParametros", "twRegras", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 418, 420, nullptr, nullptr,
        "edtNome", "btnSalvar", 1, false, nullptr, nullptr, nullptr, nullptr, nullptr, 1, "actRegras"},
    // A table of jobs, their names in its third column, each entry's data its place in the list
    // (not the job's id); deleted by the save request (action 3), the job's id its value 1.
    {"frmRotinasAgendadas", "twRotinas", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 366, 367, nullptr, nullptr,
        "leNome", "btnSave", 1, false, nullptr, rotinaNova, nullptr, nullptr, nullptr, 1, nullptr, 2},
    // Listed as "login: name, e-mail"; the login name is kept once saved, the name edited.
    {"frmCadLogin", "lstwLogins", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 61, 62, nullptr, nullptr,
        "ledtNome", "btnSalvar", 0, false, nullptr, loginNovo, nullptr, nullptr, ", "},
    // A phrase's title is kept once saved: the edit changes its text.
    {"frmCadFrase", "lstTitFrases", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 448, 446, nullptr, nullptr,
        "ledtNome", "btnSalvar", 0, false, nullptr, nullptr, "ldtFrase", frasesGuardadas},
    {"frmCadGrupoComando", "lstwGrupoComando", "edtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 128, 129, nullptr, "no Cancelar"},
    {"frmCadLayoutAcaoEmbarcadaKRX600", "lstwLayouts", "ledtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 174, 175, nullptr, "no Cancelar"},
    {"frmCadGrupo", "#0", "#0", "&&Adicionar", nullptr, "&&Salvar", nullptr,
        "&E&xcluir", 45, 46, membroDePonto, "no Cancelar"},
    {"frmCadGrupoAreasZPT", "lstwGrupoAreasZpt", "ledtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 196, 193, membroDeArea, "no Cancelar"},
    // Cancelar is the delete button while a layout is composed or edited.
    {"frmLayoutPonto", "lstwLayouts", "edtNome", "btnAdicionar", "btnEditar", "btnSalvar", "btnExcluir",
        "btnExcluir", 189, 184, pontoNoLayout, nullptr},
    {"frmLayoutAreasZpt", "lstwLayoutsAreasZpt", "edtNome", "btnAdicionar", "btnEditar", "btnSalvar", "btnExcluir",
        "btnExcluir", 230, 228, areaNoLayout, nullptr},
    {"frmCadAcaoEmbarcada", "lstwAcaoEmbarcada", "edtNome", "btnAdicionar", nullptr, "btnSalvar", nullptr,
        "btnExcluir", 87, 88, macroDeAcao, "no Cancelar"},
    // Edited in the ZPT action editor (its Salvar saves).
    {"frmCadAcaoEmbarcadaKRX600", "lstwAcoes", nullptr, "btnAdicionar", "btnEditar", nullptr, nullptr,
        "btnExcluir", 167, 168, nullptr, nullptr,
        "ledtNome", "btnSalvar", 0, false, itensDeAcaoZpt},
};
// clang-format on

// The alert registers of the device lines: an alert is a row of conditions and actions with no
// name, the record the alert line chosen in the list (walked by 'alertas').
struct registroAlerta
{
    const char* classe;
    quint16 pedidoExcluir; // the delete request, its first value the alert's id
    quint16 lista_;        // the central's list of the line's alerts
};
// clang-format off
const registroAlerta kAlertas[] = {
    {"frmCadEvento", 18, 21},
    {"frmCadEventoKRX600", 148, 151},
    {"frmCadEventoYrq", 18, 279},
    {"frmCadEventoMotos", 18, 285},
    {"frmCadEventoPlonvatra", 18, 328},
    {"frmCadEventoQuenzilLight", 18, 334},
    {"frmCadEventoMoviraDadevorizeri", 18, 343},
};
// clang-format on

// The registry's windows with an add or save button that the walk leaves out, and why.
struct foraDoPercurso
{
    const char* classe;
    const char* motivo;
};
// clang-format off
const foraDoPercurso kFora[] = {
    {"frmConfigGrupoPonto", "one record only (the names of the fifteen point groups): nothing to add, choose or delete"},
    {"frmConfigGrupoAreasZpt", "one record only (the names of the fifteen ZPT area groups): nothing to add, choose or delete"},
    {"frmCadAcaoEmbarcadaDetalheKRX600", "the editor of one ZPT action, opened from its register's list: no list of its own"},
    {"frmRegrasxMotoristas", "Salvar binds drivers to rules: no record is added, named or deleted there"},
    {"frmCadTipoMacroRb72", "Salvar sets the driving-time type of the RB72 macros: no record is added or deleted there"},
    {"frmRelatorioImagens", "its Salvar saves a picture to a file: no register"},
    {"frmVeiculo", "its Salvar saves the vehicle's picture to a file; the vehicle's own fields have no list"},
    {"frmConfig", "the settings: no list of records (the IP-restriction profiles are walked by tst_demonstracao_restricao_ip)"},
    {"frmRotogramaFalado", "route sheets are drawn on the map and their items in dialogs of their own (tst_rotograma*)"},
    {"FrmCadAreaOnline", "areas are drawn on the web map (tst_web_mapa_areas)"},
    {"frmCadAreaZpt", "ZPT areas are drawn on the map (tst_editores_mapa)"},
    {"sMapa", "the map itself: the buttons found in it are those of its own registers' windows, rows of their own"},
    {"frmCadRota", "routes are drawn on the map (tst_demonstracao::rotasSalvasComoEstao)"},
    {"frmCadArea", "areas are drawn on the map (tst_editores_mapa)"},
    {"frmCadPontoReferencia", "reference points are placed on the map (tst_editores_mapa)"},
    {"frmCadSequenciaMacroRb72", "a sequence is added by uploading its file: no name field to type and save"},
    {"frmCadSequenciaPontos", "a point sequence is uploaded from a file: no name field to type and save"},
};
// clang-format on

// A button that adds or saves a record: named or labelled so.
bool adicionaOuSalva(const QAbstractButton* b)
{
    static const QRegularExpression nome(QStringLiteral("^(btn|pb)?(adicionar|salvar|novo|incluir|inserir)(grupo|layout)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression texto(QStringLiteral("^(adicionar|salvar|novo|incluir|inserir)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return nome.match(b->objectName()).hasMatch() || texto.match(b->text().remove(QLatin1Char('&'))).hasMatch();
}

const registroPercurso* linhaDe(const char* classe)
{
    for (const registroPercurso& r : kPercurso)
        if (qstrcmp(r.classe, classe) == 0)
            return &r;
    return nullptr;
}

const registroAlerta* alertaDe(const char* classe)
{
    for (const registroAlerta& r : kAlertas)
        if (qstrcmp(r.classe, classe) == 0)
            return &r;
    return nullptr;
}

const char* motivoFora(const char* classe)
{
    for (const foraDoPercurso& f : kFora)
        if (qstrcmp(f.classe, classe) == 0)
            return f.motivo;
    return nullptr;
}

// What the form of a register shows, besides its list of records: every named field, list of
// members, ticked box and macro key (the unnamed parts of rows a form adds by itself aside). The
// same after a cancel as after the save.
QStringList estadoDoFormulario(QWidget* w, const QListWidget* registros)
{
    // Rows taken out and not deleted yet are no part of it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList t;
    // (The edits inside spin boxes and combos are their own parts, not fields.)
    for (const QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !qobject_cast<const QComboBox*>(e->parentWidget()) && !qobject_cast<const QAbstractSpinBox*>(e->parentWidget()))
            t << QStringLiteral("%1=%2").arg(e->objectName(), e->text());
    for (const QTextEdit* e : w->findChildren<QTextEdit*>())
        t << QStringLiteral("%1=%2").arg(e->objectName(), e->toPlainText());
    for (const QListWidget* l : w->findChildren<QListWidget*>()) {
        if (l == registros)
            continue;
        QStringList itens;
        for (int i = 0; i < l->count(); ++i)
            itens << l->item(i)->text();
        t << QStringLiteral("%1=[%2]").arg(l->objectName(), itens.join(QLatin1Char('|')));
    }
    // The buttons that show a record's data (a ticked box, a macro key), not those whose caption
    // follows the window's mode.
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty() && (b->isCheckable() || b->inherits("sButtonMacro")))
            t << QStringLiteral("%1=%2%3").arg(b->objectName(), b->text(),
                                               b->isChecked() ? QStringLiteral(" (marcado)") : QString());
    return t;
}

QString emTexto(const QList<quint32>& ids)
{
    QStringList t;
    for (quint32 id : ids)
        t << QString::number(id);
    return t.join(QLatin1Char(','));
}

QStringList diferencas(const QStringList& antes, const QStringList& depois)
{
    QStringList r;
    for (int i = 0; i < qMax(antes.size(), depois.size()); ++i)
        if (antes.value(i) != depois.value(i))
            r << QStringLiteral("\"%1\" -> \"%2\"").arg(antes.value(i), depois.value(i));
    return r;
}

// The ids of the records of one of the central's lists.
QList<quint32> idsDaLista(centralDemonstracao* demo, quint16 lista)
{
    QList<quint32> ids;
    for (const QList<parametroTeste>& x : demo->registros(lista))
        for (const parametroTeste& p : x)
            if (p.id == 0)
                ids << quint32(p.numero());
    return ids;
}

// Excluir right after a save: the delete request sent since the 'pedidos'-th (code 'pedido', the
// record in its value 'valor') named the record saved, and the central's list ('antes' before,
// 'depois' now) lost it and only it. Gives the record deleted.
quint32 conferirExclusao(const servidorTeste& central, int pedidos, quint16 pedido, int valor, quint32 salvo,
                         const QHash<quint32, QString>& nomes, const QList<quint32>& antes,
                         const QList<quint32>& depois, QStringList& falhas)
{
    quint32 excluido = 0;
    for (int i = pedidos; i < central.recebidos().size(); ++i)
        if (central.recebidos().at(i).tipo == 'C' && central.recebidos().at(i).codigo == pedido)
            excluido = quint32(central.recebidos().at(i).numero(valor));
    if (excluido != salvo)
        falhas << QStringLiteral("Excluir depois de salvar: o pedido %1 excluiu %2 \"%3\", o salvo era %4")
                      .arg(pedido)
                      .arg(excluido)
                      .arg(nomes.value(excluido))
                      .arg(salvo);
    QList<quint32> ficam = antes;
    ficam.removeAll(excluido);
    if (depois != ficam || antes.size() != ficam.size() + 1)
        falhas << QStringLiteral("Excluir depois de salvar: a central tinha %1 e ficou com %2").arg(emTexto(antes), emTexto(depois));
    return excluido;
}

// The row of the sample record to edit: not the first (a register that falls back to it would
// pass); where the sample's one record is the first, the new record stands for it. -1: none.
int linhaDaAmostra(const vistaRegistros& lista, const QList<quint32>& amostras, quint32 idNovo)
{
    for (int i = lista.count() - 1; i > 0; --i)
        if (amostras.contains(lista.id(i)))
            return i;
    for (int i = lista.count() - 1; i > 0; --i)
        if (lista.id(i) == idNovo)
            return i;
    return -1;
}

} // namespace

class tst_registrosPercurso : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void todosOsRegistros();
    void percurso_data();
    void percurso();
    void alertas_data();
    void alertas();
    void ausencias();
    void embarcadoSegueOsCadastros();

private:
    // Opens the register through its action and waits for what it asked; null on failure.
    QWidget* abrir(const char* classe, const char* acao = nullptr);
    // Runs 'acao' in the window and waits for every answer it caused (a list, a detail).
    bool agir(QWidget* w, const std::function<void()>& acao);

    sessaoDemonstracao m_base;
    centralDemonstracao* m_demo = nullptr;
    sessaoTeste* m_sessao = nullptr;
};

void tst_registrosPercurso::initTestCase()
{
    QVERIFY(m_base.preparar());
    m_sessao = m_base.sessao();
    m_demo = m_base.demo();
    QVERIFY(m_sessao->logar());
}

void tst_registrosPercurso::cleanupTestCase()
{
    m_sessao = nullptr;
    m_demo = nullptr;
    m_base.encerrar();
}

void tst_registrosPercurso::cleanup()
{
    // (Closing one may take another with it.)
    QList<QPointer<QWidget>> abertas;
    for (QWidget* w : QApplication::topLevelWidgets())
        abertas << w;
    for (const QPointer<QWidget>& w : abertas)
        if (w && w != m_sessao->janela() && w->isVisible() && qobject_cast<QDialog*>(w))
            w->close();
    m_sessao->prompts().respostas.clear();
    m_sessao->prompts().respostasDialogo.clear();
    QCoreApplication::processEvents();
}

QWidget* tst_registrosPercurso::abrir(const char* classe, const char* acao)
{
    const descricaoJanela* d = descricaoDe(classe);
    if (!d || (!d->acoes && !acao))
        return nullptr;
    const QString nome = acao ? QString::fromLatin1(acao) : QString::fromLatin1(d->acoes).section(QLatin1Char(' '), 0, 0);
    QAction* a = m_sessao->janela()->findChild<QAction*>(nome);
    if (!a || !a->isEnabled())
        return nullptr;
    if (!m_sessao->aguardarRespostas(classe, [a] { a->trigger(); }))
        return nullptr;
    return sessaoDemonstracao::janelaAberta(classe);
}

bool tst_registrosPercurso::agir(QWidget* w, const std::function<void()>& acao)
{
    if (!m_sessao->aguardarRespostas(w, acao))
        return false;
    // What the answers left for later (a question opened once the readers are done, the request
    // its yes sends) runs too, and its answers are waited for.
    for (int i = 0; i < 3; ++i)
        if (!m_sessao->aguardarRespostas(w, [] { QCoreApplication::processEvents(); }))
            return false;
    return true;
}

// Every window of the registry with a button that adds or saves a record has its row in the walk
// or a stated reason to be left out; every row and every reason names a window of the registry.
void tst_registrosPercurso::todosOsRegistros()
{
    QStringList faltam;
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    for (int i = 0; i < n; ++i) {
        auto* w = qobject_cast<QWidget*>(m_sessao->janela()->janela(t[i].classe));
        // A window the main window makes per use is made here to be looked at.
        std::unique_ptr<QWidget> porUso;
        if (!w && t[i].passo == PASSO_NENHUM && fabricaDe(t[i])) {
            contextoJanela c;
            c.janela = m_sessao->janela();
            c.pai = m_sessao->janela();
            c.conf = m_sessao->janela()->getConf();
            porUso.reset(fabricaDe(t[i])(c));
            w = porUso.get();
        }
        if (!w)
            continue;
        QStringList botoes;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (adicionaOuSalva(b))
                botoes << (b->objectName().isEmpty() ? b->text() : b->objectName());
        if (!botoes.isEmpty() && !linhaDe(t[i].classe) && !alertaDe(t[i].classe) && !motivoFora(t[i].classe))
            faltam << QStringLiteral("%1 (%2)").arg(QLatin1String(t[i].classe), botoes.join(QLatin1Char(',')));
    }
    QVERIFY2(faltam.isEmpty(), qPrintable(QStringLiteral("sem linha no percurso nem motivo: ") + faltam.join(QLatin1String("; "))));
    for (const registroPercurso& r : kPercurso)
        QVERIFY2(descricaoDe(r.classe) && (descricaoDe(r.classe)->acoes || r.acao), r.classe);
    for (const registroAlerta& r : kAlertas)
        QVERIFY2(descricaoDe(r.classe) && descricaoDe(r.classe)->acoes, r.classe);
    for (const foraDoPercurso& f : kFora)
        QVERIFY2(descricaoDe(f.classe), f.classe);
}

void tst_registrosPercurso::percurso_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(sizeof(kPercurso) / sizeof(kPercurso[0])); ++i)
        QTest::addRow("%s", kPercurso[i].classe) << i;
}

void tst_registrosPercurso::percurso()
{
    QFETCH(int, indice);
    const registroPercurso& r = kPercurso[indice];
    GravadorInterface& ui = m_sessao->prompts();
    servidorTeste& central = m_sessao->principal();
    QWidget* w = abrir(r.classe, r.acao);
    QVERIFY2(w, r.classe);
    // The id of the record the central lists under this name (0: none).
    const auto idPeloNome = [this, &r](const QString& nome) {
        for (const QList<parametroTeste>& x : m_demo->registros(r.lista_)) {
            quint32 id = 0;
            bool deste = false;
            for (const parametroTeste& p : x) {
                if (p.id == 0)
                    id = quint32(p.numero());
                else if (p.id == r.campoNome)
                    deste = p.latin1() == nome;
            }
            if (deste)
                return id;
        }
        return 0u;
    };
    std::function<quint32(const QString&)> porNome;
    if (r.campoNome >= 0)
        porNome = idPeloNome;
    vistaRegistros lista(w, r.lista, porNome, r.colunaNome);
    auto* nome = parte<QLineEdit>(w, r.nome);
    auto* adicionar = parte<QAbstractButton>(w, r.adicionar);
    auto* editar = parte<QAbstractButton>(w, r.editar);
    auto* salvar = parte<QAbstractButton>(w, r.salvar);
    auto* cancelar = parte<QAbstractButton>(w, r.cancelar);
    auto* excluir = parte<QAbstractButton>(w, r.excluir);
    QVERIFY(lista && (nome || r.nomeDialogo) && adicionar && (salvar || r.nomeDialogo) && excluir && (editar || !r.editar)
            && (cancelar || !r.cancelar));
    ESPERAR_VERDADE(lista.count() > 0);
    QStringList falhas;
    const auto atual = [&lista] {
        const int i = lista.atual();
        return i >= 0 ? QStringLiteral("%1 (%2)").arg(lista.texto(i)).arg(lista.id(i)) : QStringLiteral("nenhum");
    };
    // The record chosen is the one of this name, and the form shows it.
    const auto nomeMostrado = [&] { return nome ? nome->text() : QStringLiteral("(sem campo)"); };
    const auto mostra = [&](const QString& esperado, quint32 id) {
        const int i = lista.atual();
        return i >= 0 && nomeDaEntrada(lista.texto(i), r.fimDoNome) == esperado && (id == 0 || lista.id(i) == id)
               && (!nome || nome->text() == esperado);
    };
    const auto idsDaCentral = [&] { return r.idsGuardados ? r.idsGuardados(*m_demo) : idsDaLista(m_demo, r.lista_); };

    const QList<quint32> amostras = idsDaCentral();
    // Salvar, every question it asks answered yes.
    const auto salvarSim = [&] {
        for (int i = 0; i < 3; ++i)
            ui.respostas.enqueue(QMessageBox::Yes);
        const bool ok = agir(w, [salvar] { salvar->click(); });
        ui.respostas.clear();
        return ok;
    };
    // A new record of this name added and saved: it is the one chosen and shown. Gives the id the
    // central gave it (0: none kept).
    const auto adicionarESalvar = [&](const QString& novo) -> quint32 {
        const QList<quint32> antes = idsDaCentral();
        // A register that asks for the new record's name (in a text prompt or a dialog of its
        // own) is given it.
        ui.respostasTexto.enqueue(novo);
        ui.respostasDialogo.enqueue([novo](QDialog* d) {
            auto* campo = d->findChild<QLineEdit*>();
            if (!campo)
                return int(QDialog::Rejected);
            campo->setText(novo);
            return int(QDialog::Accepted);
        });
        const int caixas = ui.mensagens.size();
        if (r.nomeDialogo) {
            // The dialog's Ok (or the prompt's) saves.
            ui.respostasDialogo.clear();
            ui.respostasDialogo.enqueue(preencherDialogo(r, novo));
        }
        const bool adicionado = agir(w, [adicionar] { adicionar->click(); });
        ui.respostasTexto.clear();
        ui.respostasDialogo.clear();
        if (!adicionado)
            return 0;
        QStringList composto;
        if (!r.nomeDialogo) {
            if (editar && editar->isEnabled() && !agir(w, [editar] { editar->click(); }))
                return 0;
            nome->setText(novo);
            if (r.preparar && !agir(w, [&] { r.preparar(w, ui); }))
                return 0;
            composto = estadoDoFormulario(w, lista.lista());
            if (!salvarSim())
                return 0;
        }
        quint32 id = 0;
        for (quint32 i : idsDaCentral())
            if (!antes.contains(i))
                id = i;
        if (!id)
            falhas << QStringLiteral("\"%1\" não foi salvo: %2").arg(novo, ui.textosDesde(caixas).join(QLatin1Char(',')));
        else if (!mostra(novo, id))
            falhas << QStringLiteral("\"%1\" salvo (%2): escolhido %3, nome \"%4\"").arg(novo).arg(id).arg(atual(), nomeMostrado());
        else if (!r.nomeDialogo && estadoDoFormulario(w, lista.lista()) != composto)
            falhas << QStringLiteral("\"%1\" salvo (%2) mostra outra coisa: %3")
                          .arg(novo)
                          .arg(id)
                          .arg(diferencas(composto, estadoDoFormulario(w, lista.lista())).join(QLatin1String(", ")));
        return id;
    };
    const auto nomeDoRegistro = [&r](const QString& n) { return r.maiusculas ? n.toUpper() : n; };
    const QString novo = nomeDoRegistro(QStringLiteral("Percurso novo"));
    const quint32 idNovo = adicionarESalvar(novo);
    QVERIFY2(idNovo, qPrintable(falhas.join(QLatin1Char('\n'))));

    // Excluir right after a save: the record saved goes, and only it.
    const QString excluir_ = nomeDoRegistro(QStringLiteral("Percurso excluido"));
    const quint32 salvoNovo = adicionarESalvar(excluir_);
    QVERIFY2(salvoNovo, qPrintable(falhas.join(QLatin1Char('\n'))));
    QHash<quint32, QString> nomes;
    for (int i = 0; i < lista.count(); ++i)
        nomes.insert(lista.id(i), lista.texto(i));
    const QList<quint32> antes = idsDaCentral();
    const int pedidos = central.recebidos().size();
    for (int i = 0; i < 3; ++i)
        ui.respostas.enqueue(QMessageBox::Yes);
    // A register that deletes through its record dialog: the dialog confirmed as it shows.
    if (r.nomeDialogo)
        ui.respostasDialogo.enqueue(preencherDialogo(r, QString()));
    QVERIFY(agir(w, [excluir] { excluir->click(); }));
    ui.respostas.clear();
    ui.respostasDialogo.clear();
    conferirExclusao(central, pedidos, r.pedidoExcluir, r.valorExcluir, salvoNovo, nomes, antes, idsDaCentral(), falhas);

    // The sample record edited and saved: still chosen, showing what was saved.
    const int linha = linhaDaAmostra(lista, amostras, idNovo);
    QVERIFY2(linha > 0, qPrintable(QStringLiteral("nenhum registro salvo fora da primeira linha: ") + atual()));
    const quint32 amostra = lista.id(linha);
    const QString original = nomeDaEntrada(lista.texto(linha), r.fimDoNome);
    // A register that keeps the name edits another field of the record.
    const QString renomeado = r.textoDialogo ? original : nomeDoRegistro(original + QStringLiteral(" 2"));
    const QString editado = QStringLiteral("Percurso editado");
    // What the record dialog shows of that field, opened on the record chosen and left.
    const auto textoMostrado = [&] {
        QString t = QStringLiteral("(sem diálogo)");
        ui.respostasDialogo.enqueue([&r, &t](QDialog* d) {
            t = textoDoCampo(d, r.textoDialogo);
            return int(QDialog::Rejected);
        });
        agir(w, [editar] { editar->click(); });
        ui.respostasDialogo.clear();
        return t;
    };
    QVERIFY(agir(w, [&lista, &ui, linha] { lista.escolher(linha, ui); }));
    if (r.nomeDialogo) {
        ui.respostasDialogo.enqueue(preencherDialogo(r, renomeado, r.textoDialogo ? editado : QString()));
        ui.respostasTexto.enqueue(renomeado);
        QVERIFY(agir(w, [editar] { editar->click(); }));
        ui.respostasDialogo.clear();
        ui.respostasTexto.clear();
    } else {
        if (editar)
            QVERIFY(agir(w, [editar] { editar->click(); }));
        nome->setText(renomeado);
        QVERIFY(salvarSim());
    }
    if (!mostra(renomeado, amostra))
        falhas << QStringLiteral("amostra salva: escolhido %1, nome \"%2\" (era %3 \"%4\")")
                      .arg(atual(), nomeMostrado())
                      .arg(amostra)
                      .arg(renomeado);
    if (r.textoDialogo && textoMostrado() != editado)
        falhas << QStringLiteral("amostra salva: o diálogo mostra \"%1\" (era \"%2\")").arg(textoMostrado(), editado);
    const QStringList salvo = estadoDoFormulario(w, lista.lista());

    // Cancelar after an edit: the saved record as it was saved.
    if (cancelar) {
        if (editar)
            QVERIFY(agir(w, [editar] { editar->click(); }));
        nome->setText(QStringLiteral("Descartado"));
        ui.respostas.enqueue(QMessageBox::Yes);
        QVERIFY(agir(w, [cancelar] { cancelar->click(); }));
        ui.respostas.clear();
        const QStringList depois = estadoDoFormulario(w, lista.lista());
        if (depois != salvo || !mostra(renomeado, amostra))
            falhas << QStringLiteral("Cancelar: escolhido %1; mudou %2")
                          .arg(atual(), diferencas(salvo, depois).join(QLatin1String(", ")));
    } else if (r.nomeDialogo) {
        // The record's dialog (or prompt) cancelled after a change: the saved record, still chosen.
        ui.respostasDialogo.enqueue([&r](QDialog* d) {
            if (auto* campo = d->findChild<QLineEdit*>(QLatin1String(r.nomeDialogo)))
                campo->setText(QStringLiteral("Descartado"));
            if (r.textoDialogo)
                darTexto(d, r.textoDialogo, QStringLiteral("Descartado"));
            return int(QDialog::Rejected);
        });
        ui.respostasTexto.enqueue(QString());
        QVERIFY(agir(w, [editar] { editar->click(); }));
        ui.respostasDialogo.clear();
        ui.respostasTexto.clear();
        if (!mostra(renomeado, amostra))
            falhas << QStringLiteral("Cancelar: escolhido %1 (era %2 \"%3\")").arg(atual()).arg(amostra).arg(renomeado);
        else if (r.textoDialogo && textoMostrado() != editado)
            falhas << QStringLiteral("Cancelar: o diálogo mostra \"%1\" (era \"%2\")").arg(textoMostrado(), editado);
    } else {
        QVERIFY(r.semCancelar);
    }

    // Closed and opened again: the list holds what was saved, the deleted record is gone.
    w->close();
    w = abrir(r.classe, r.acao);
    QVERIFY(w);
    lista = vistaRegistros(w, r.lista, porNome, r.colunaNome);
    nome = parte<QLineEdit>(w, r.nome);
    QStringList textos;
    for (int i = 0; i < lista.count(); ++i)
        textos << nomeDaEntrada(lista.texto(i), r.fimDoNome);
    if (!textos.contains(renomeado) || (renomeado != original && textos.contains(original)) || textos.contains(excluir_))
        falhas << QStringLiteral("reaberto: a lista tem %1").arg(textos.join(QLatin1Char(',')));
    // And the renamed record, chosen, shows its saved name.
    for (int i = 0; i < lista.count(); ++i)
        if (lista.id(i) == amostra)
            QVERIFY(agir(w, [&lista, &ui, i] { lista.escolher(i, ui); }));
    if (!mostra(renomeado, amostra))
        falhas << QStringLiteral("reaberto: escolhido %1, nome \"%2\"").arg(atual(), nomeMostrado());
    else if (r.textoDialogo && textoMostrado() != editado)
        falhas << QStringLiteral("reaberto: o diálogo mostra \"%1\" (era \"%2\")").arg(textoMostrado(), editado);
    w->close();
    QVERIFY2(falhas.isEmpty(), qPrintable(QLatin1Char('\n') + falhas.join(QLatin1Char('\n'))));
}

namespace {

// An alert item with its value moved on by 'n' in its last digits ("502 < 90" -> "502 < 91",
// "516 > 08:30" -> "516 > 08:31"): an alert told from another by what it holds.
QString variado(const QString& item, int n)
{
    static const QRegularExpression numero(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = numero.match(item);
    if (!m.hasMatch())
        return item;
    const QString v = QString::number(m.captured(1).toInt() + n).rightJustified(m.capturedLength(1), QLatin1Char('0'));
    return item.left(m.capturedStart(1)) + v;
}

QStringList textos(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

} // namespace

void tst_registrosPercurso::alertas_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(sizeof(kAlertas) / sizeof(kAlertas[0])); ++i)
        QTest::addRow("%s", kAlertas[i].classe) << i;
}

// An alert register walked as the named registers are: the record is the alert line chosen in
// the list, composed in its rows of conditions and actions; its "&Cancelar" is the delete button
// while an alert is added or edited.
void tst_registrosPercurso::alertas()
{
    QFETCH(int, indice);
    const registroAlerta& r = kAlertas[indice];
    GravadorInterface& ui = m_sessao->prompts();
    servidorTeste& central = m_sessao->principal();
    auto* w = qobject_cast<frmCadEventoBase*>(abrir(r.classe));
    QVERIFY2(w, r.classe);
    QListWidget* lista = w->lstEventos();
    ESPERAR_VERDADE(lista->count() > 0);
    QStringList falhas;
    const auto idAtual = [&lista] { return apoioJanelas::idDoItem(lista->currentItem()); };
    const auto atual = [&lista] {
        QListWidgetItem* i = lista->currentItem();
        return i ? QStringLiteral("%1 (%2)").arg(i->text()).arg(apoioJanelas::idDoItem(i)) : QStringLiteral("nenhum");
    };
    // The central's alerts of the line, and the condition of one.
    const auto idsDaCentral = [&] { return idsDaLista(m_demo, r.lista_); };
    const auto campoDaCentral = [&](quint32 id, quint16 campo) {
        for (const QList<parametroTeste>& x : m_demo->registros(r.lista_)) {
            quint32 eveoid = 0;
            QString valor;
            for (const parametroTeste& p : x) {
                if (p.id == 0)
                    eveoid = quint32(p.numero());
                else if (p.id == campo)
                    valor = p.latin1();
            }
            if (eveoid == id)
                return valor;
        }
        return QString();
    };
    const QList<quint32> amostras = idsDaCentral();
    QVERIFY(!amostras.isEmpty());
    const QString condicao = textoAlerta::itens(campoDaCentral(amostras.first(), 1)).value(0);
    const QString acao = textoAlerta::itens(campoDaCentral(amostras.first(), 2)).value(0);
    QVERIFY2(!condicao.isEmpty() && !acao.isEmpty(), r.classe);
    // Salvar, every question it asks answered yes.
    const auto salvarSim = [&] {
        for (int i = 0; i < 3; ++i)
            ui.respostas.enqueue(QMessageBox::Yes);
        const bool ok = agir(w, [w] { w->btnSalvar()->click(); });
        ui.respostas.clear();
        return ok;
    };
    // The editor's first condition row given this condition (and its first action row the
    // sample's action).
    const auto compor = [&](const QString& c) {
        if (w->linhasCondicao().isEmpty() || w->linhasAcao().isEmpty())
            return false;
        w->linhasCondicao().first()->carregar(c);
        w->linhasAcao().first()->carregar(acao);
        return true;
    };
    // A new alert of this condition added and saved: it is the one chosen. Gives the id the
    // central gave it (0: none kept).
    const auto adicionarESalvar = [&](const QString& c) -> quint32 {
        const QList<quint32> antes = idsDaCentral();
        const int caixas = ui.mensagens.size();
        if (!agir(w, [w] { w->btnAdicionar()->click(); }) || !compor(c) || !salvarSim())
            return 0;
        quint32 id = 0;
        for (quint32 i : idsDaCentral())
            if (!antes.contains(i))
                id = i;
        if (!id)
            falhas << QStringLiteral("\"%1\" não foi salvo: %2").arg(c, ui.textosDesde(caixas).join(QLatin1Char(',')));
        else if (idAtual() != id)
            falhas << QStringLiteral("\"%1\" salvo (%2): escolhido %3").arg(c).arg(id).arg(atual());
        return id;
    };
    const quint32 idNovo = adicionarESalvar(variado(condicao, 1));
    QVERIFY2(idNovo, qPrintable(falhas.join(QLatin1Char('\n'))));

    // Excluir right after a save: the alert saved goes, and only it.
    const quint32 salvoNovo = adicionarESalvar(variado(condicao, 2));
    QVERIFY2(salvoNovo, qPrintable(falhas.join(QLatin1Char('\n'))));
    QHash<quint32, QString> nomes;
    for (int i = 0; i < lista->count(); ++i)
        nomes.insert(apoioJanelas::idDoItem(lista->item(i)), lista->item(i)->text());
    const QList<quint32> antes = idsDaCentral();
    const int pedidos = central.recebidos().size();
    for (int i = 0; i < 3; ++i)
        ui.respostas.enqueue(QMessageBox::Yes);
    QVERIFY(agir(w, [w] { w->btnExcluir()->click(); }));
    ui.respostas.clear();
    const quint32 excluido =
        conferirExclusao(central, pedidos, r.pedidoExcluir, 0, salvoNovo, nomes, antes, idsDaCentral(), falhas);

    // The sample alert edited and saved: still chosen, showing what was saved.
    const int linha = linhaDaAmostra(vistaRegistros(lista), amostras, idNovo);
    QVERIFY2(linha > 0, qPrintable(QStringLiteral("nenhum alerta salvo fora da primeira linha: ") + atual()));
    const quint32 amostra = apoioJanelas::idDoItem(lista->item(linha));
    const QString original = campoDaCentral(amostra, 1);
    const QString editada = variado(textoAlerta::itens(original).value(0), 3);
    QVERIFY(agir(w, [lista, linha] { lista->setCurrentRow(linha); }));
    QVERIFY(agir(w, [w] { w->btnEditar()->click(); }));
    QVERIFY(!w->linhasCondicao().isEmpty());
    w->linhasCondicao().first()->carregar(editada);
    QVERIFY(salvarSim());
    const QString salvo = campoDaCentral(amostra, 1);
    if (idAtual() != amostra || !textoAlerta::itens(salvo).contains(editada))
        falhas << QStringLiteral("amostra salva: escolhido %1 (era %2, a central guardou \"%3\" para \"%4\")")
                      .arg(atual())
                      .arg(amostra)
                      .arg(salvo, editada);
    const QString mostrado = lista->currentItem() ? lista->currentItem()->text() : QString();
    const QStringList veiculos = textos(w->lstVeiculosFora()) + QStringList{QStringLiteral("|")}
                                 + textos(w->lstVeiculosDentro());

    // Cancelar after an edit: the saved alert as it was saved, still chosen.
    QVERIFY(agir(w, [w] { w->btnEditar()->click(); }));
    QVERIFY(!w->linhasCondicao().isEmpty());
    w->linhasCondicao().first()->carregar(variado(editada, 4));
    ui.respostas.enqueue(QMessageBox::Yes);
    QVERIFY(agir(w, [w] { w->btnExcluir()->click(); }));
    ui.respostas.clear();
    const QStringList veiculosDepois = textos(w->lstVeiculosFora()) + QStringList{QStringLiteral("|")}
                                       + textos(w->lstVeiculosDentro());
    if (idAtual() != amostra || lista->currentItem()->text() != mostrado || veiculosDepois != veiculos
        || campoDaCentral(amostra, 1) != salvo)
        falhas << QStringLiteral("Cancelar: escolhido %1 (era %2 \"%3\"); veículos %4, eram %5")
                      .arg(atual())
                      .arg(amostra)
                      .arg(mostrado, veiculosDepois.join(QLatin1Char(',')), veiculos.join(QLatin1Char(',')));

    // Closed and opened again: the list holds what was saved, the deleted alert is gone.
    w->close();
    w = qobject_cast<frmCadEventoBase*>(abrir(r.classe));
    QVERIFY(w);
    lista = w->lstEventos();
    QHash<quint32, QString> reaberta;
    for (int i = 0; i < lista->count(); ++i)
        reaberta.insert(apoioJanelas::idDoItem(lista->item(i)), lista->item(i)->text());
    if (reaberta.value(amostra) != mostrado || !reaberta.contains(idNovo) || reaberta.contains(excluido))
        falhas << QStringLiteral("reaberto: a lista tem %1").arg(QStringList(reaberta.values()).join(QLatin1Char(',')));
    w->close();
    QVERIFY2(falhas.isEmpty(), qPrintable(QLatin1Char('\n') + falhas.join(QLatin1Char('\n'))));
}

namespace {

// The absence editor's answer: the justification chosen (none: as it shows), the days given (none:
// as they show), then its confirming button pressed, or its Cancelar.
std::function<int(QDialog*)> editorDeAusencia(const QString& justificativa, QDate de, QDate ate, bool confirmar)
{
    return [=](QDialog* d) {
        auto* tipo = d->findChild<QComboBox*>(QStringLiteral("cbAusencia"));
        auto* inicio = d->findChild<QDateTimeEdit*>(QStringLiteral("dtInicial"));
        auto* fim = d->findChild<QDateTimeEdit*>(QStringLiteral("dtFinal"));
        auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("btnOK"));
        if (!tipo || !inicio || !fim || !ok || !testsupport::esperarAte([tipo] { return tipo->count() > 1; }))
            return int(QDialog::Rejected);
        if (!justificativa.isEmpty())
            tipo->setCurrentIndex(tipo->findText(justificativa));
        if (de.isValid()) {
            inicio->setDate(de);
            fim->setDate(ate);
        }
        if (!confirmar)
            return int(QDialog::Rejected);
        d->setResult(QDialog::Rejected);
        ok->click();
        return d->result();
    };
}

} // namespace

// The absences of a driver ("Justificativas de Ausencia": a filter, then the driver's list, each
// absence edited in a dialog), walked as the registers are: outside the registry, as the list is
// made per use by its filter.
void tst_registrosPercurso::ausencias()
{
    GravadorInterface& ui = m_sessao->prompts();
    servidorTeste& central = m_sessao->principal();
    const QDate dia = centralDemonstracao::dia();
    QStringList falhas;
    QList<quint32> amostra;
    quint32 editada = 0;
    // The central's absences of the driver the filter chooses (1; the driver in field 4).
    const auto idsDaCentral = [this] {
        QList<quint32> ids;
        for (const QList<parametroTeste>& x : m_demo->registros(435)) {
            quint32 id = 0, motorista = 0;
            for (const parametroTeste& p : x) {
                if (p.id == 0)
                    id = quint32(p.numero());
                else if (p.id == 4)
                    motorista = quint32(p.numero());
            }
            if (motorista == 1)
                ids << id;
        }
        return ids;
    };
    // The absence of a row (its id in its last cell), and the one chosen (-1: none).
    const auto idDaLinha = [](QTableWidget* t, int linha) {
        return t->item(linha, 2) ? t->item(linha, 2)->data(Qt::UserRole).toUInt() : 0u;
    };
    const auto escolhida = [&idDaLinha](QTableWidget* t) {
        const QList<QTableWidgetItem*> itens = t->selectedItems();
        return itens.isEmpty() ? 0u : idDaLinha(t, itens.first()->row());
    };
    const auto linhaDe = [&idDaLinha](QTableWidget* t, quint32 id) {
        for (int i = 0; i < t->rowCount(); ++i)
            if (idDaLinha(t, i) == id)
                return t->item(i, 0)->text();
        return QString();
    };
    // A button of the list pressed, the editor answered; waits for the list read again.
    const auto pressionar = [&](QDialog* d, const char* botao, const std::function<int(QDialog*)>& editor) {
        ui.respostasDialogo.prepend(editor);
        auto* b = d->findChild<QAbstractButton*>(QLatin1String(botao));
        return b && m_sessao->aguardarRespostas(d, [b] { b->click(); });
    };
    const auto primeiraLista = [&](QDialog* d) {
        d->show();
        auto* t = d->findChild<QTableWidget*>(QStringLiteral("lstAusencia"));
        if (!t || !testsupport::esperarAte([t] { return t->rowCount() > 1; })) {
            falhas << QStringLiteral("a lista de ausências não veio");
            return int(QDialog::Rejected);
        }
        amostra = idsDaCentral();
        // A new absence, saved: the one chosen.
        const auto adicionar = [&](const QString& justificativa, int de, int ate) -> quint32 {
            const QList<quint32> antes = idsDaCentral();
            if (!pressionar(d, "btnAdicionar", editorDeAusencia(justificativa, dia.addDays(de), dia.addDays(ate), true)))
                return 0;
            quint32 id = 0;
            for (quint32 i : idsDaCentral())
                if (!antes.contains(i))
                    id = i;
            if (!id)
                falhas << QStringLiteral("\"%1\" não foi salva").arg(justificativa);
            else if (escolhida(t) != id)
                falhas << QStringLiteral("\"%1\" salva (%2): escolhida %3").arg(justificativa).arg(id).arg(escolhida(t));
            return id;
        };
        if (!adicionar(QStringLiteral("Licença"), 3, 4))
            return int(QDialog::Rejected);
        // Excluir right after a save: the editor, in its deleting mode, deletes the one saved.
        const quint32 salva = adicionar(QStringLiteral("Folga compensatória"), 5, 5);
        const QList<quint32> antes = idsDaCentral();
        const int pedidos = central.recebidos().size();
        pressionar(d, "btnExcluir", editorDeAusencia(QString(), QDate(), QDate(), true));
        quint32 excluida = 0;
        for (int i = pedidos; i < central.recebidos().size(); ++i)
            if (central.recebidos().at(i).tipo == 'C' && central.recebidos().at(i).codigo == 434
                && central.recebidos().at(i).numero(5) == 3)
                excluida = quint32(central.recebidos().at(i).numero(0));
        QList<quint32> ficam = antes;
        ficam.removeAll(excluida);
        if (!salva || excluida != salva || idsDaCentral() != ficam || ficam.size() + 1 != antes.size())
            falhas << QStringLiteral("Excluir depois de salvar: o pedido 434 excluiu %1, a salva era %2; a central tinha %3 e ficou com %4")
                          .arg(excluida)
                          .arg(salva)
                          .arg(emTexto(antes), emTexto(idsDaCentral()));
        // A sample absence (not the first row) edited and saved: still chosen, showing it.
        for (int i = t->rowCount() - 1; i > 0 && !editada; --i)
            if (amostra.contains(idDaLinha(t, i)))
                editada = idDaLinha(t, i);
        for (int i = 0; i < t->rowCount(); ++i)
            if (idDaLinha(t, i) == editada)
                t->selectRow(i);
        pressionar(d, "btnEditar", editorDeAusencia(QStringLiteral("Licença"), QDate(), QDate(), true));
        if (!editada || escolhida(t) != editada || linhaDe(t, editada) != QStringLiteral("Licença"))
            falhas << QStringLiteral("amostra salva (%1): escolhida %2, \"%3\"").arg(editada).arg(escolhida(t)).arg(linhaDe(t, editada));
        // Cancelar in the editor after a change: the saved absence, still chosen.
        pressionar(d, "btnEditar", editorDeAusencia(QStringLiteral("Férias"), dia.addDays(1), dia.addDays(2), false));
        if (escolhida(t) != editada || linhaDe(t, editada) != QStringLiteral("Licença"))
            falhas << QStringLiteral("Cancelar: escolhida %1, \"%2\"").arg(escolhida(t)).arg(linhaDe(t, editada));
        return int(QDialog::Rejected);
    };
    // Opened again: the list holds what was saved, not the deleted one.
    const auto segundaLista = [&](QDialog* d) {
        d->show();
        auto* t = d->findChild<QTableWidget*>(QStringLiteral("lstAusencia"));
        if (!t || !testsupport::esperarAte([t] { return t->rowCount() > 0; })) {
            falhas << QStringLiteral("reaberta: a lista de ausências não veio");
            return int(QDialog::Rejected);
        }
        QStringList linhas;
        QList<quint32> ids;
        for (int i = 0; i < t->rowCount(); ++i) {
            linhas << t->item(i, 0)->text();
            ids << idDaLinha(t, i);
        }
        if (ids != idsDaCentral() || linhaDe(t, editada) != QStringLiteral("Licença"))
            falhas << QStringLiteral("reaberta: a lista tem %1 (%2), a central %3")
                          .arg(linhas.join(QLatin1Char(',')), emTexto(ids), emTexto(idsDaCentral()));
        return int(QDialog::Rejected);
    };
    ui.respostasDialogo.clear();
    ui.respostasDialogo.enqueue([&](QDialog* filtro) {
        filtro->show();
        auto* motorista = filtro->findChild<QComboBox*>(QStringLiteral("cbMotorista"));
        auto* inicio = filtro->findChild<QDateTimeEdit*>(QStringLiteral("dtInicio"));
        auto* fim = filtro->findChild<QDateTimeEdit*>(QStringLiteral("dtFinal"));
        auto* ok = filtro->findChild<QAbstractButton*>(QStringLiteral("btnOK"));
        if (!motorista || !inicio || !fim || !ok) {
            falhas << QStringLiteral("o filtro não tem seus campos");
            return int(QDialog::Rejected);
        }
        motorista->setCurrentIndex(motorista->findData(QStringLiteral("1")));
        inicio->setDate(dia.addDays(-10));
        fim->setDate(dia.addDays(10));
        ui.respostasDialogo.prepend(primeiraLista);
        ok->click();
        ui.respostasDialogo.prepend(segundaLista);
        ok->click();
        return int(QDialog::Rejected);
    });
    QVERIFY(m_sessao->acionar(QStringLiteral("Justificativas de Ausencia")));
    ui.respostasDialogo.clear();
    QVERIFY2(falhas.isEmpty(), qPrintable(QLatin1Char('\n') + falhas.join(QLatin1Char('\n'))));
}

// What a vehicle has boarded is named by the registers that keep it: the point layout boarded
// (218) after its layout was renamed and its client moved to another group.
void tst_registrosPercurso::embarcadoSegueOsCadastros()
{
    tcpClient* principal = m_sessao->janela()->principal();
    comandos* cmd = m_sessao->janela()->dispatcher();
    const quint32 veiculo = m_sessao->frota().veiculos.value(0).veioid;
    QObject solicitante;
    const auto embarcado = [&] {
        QSignalSpy atual(cmd, &comandos::getLayoutGruposPontoAtualOk);
        principal->getLayoutGruposPontoAtual(&solicitante, veiculo);
        return testsupport::esperarAte([&atual] { return !atual.isEmpty(); }) ? atual.first() : QList<QVariant>();
    };
    QList<QVariant> r = embarcado();
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.at(2).toString(), QStringLiteral("Entregas Sul"));
    QCOMPARE(r.at(4).toStringList(), QStringList{QStringLiteral("Cliente Norte")});
    QCOMPARE(r.at(5).toStringList(), QStringList{QStringLiteral("6")});
    QVERIFY(m_sessao->aguardarRespostas(&solicitante, [&] {
        principal->insLayoutGrupoPonto(&solicitante, 31, QStringLiteral("Entregas Oeste"), {501, 502}, {1, 4});
    }));
    r = embarcado();
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.at(2).toString(), QStringLiteral("Entregas Oeste"));
    QCOMPARE(r.at(4).toStringList(), QStringList{QStringLiteral("Cliente Norte")});
    QCOMPARE(r.at(5).toStringList(), QStringList{QStringLiteral("4")});
}

QTEST_MAIN(tst_registrosPercurso)
#include "tst_registros_percurso.moc"
