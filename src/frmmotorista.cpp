/*
 * Loads a driver's record into a form, keeps the dependent fields in step and writes the record
 * back on saving. The constructor fills the fixed lists and then loads the record; setting a field
 * also fires its change slot, and some of those slots clear or refill other fields, so the loading
 * order matters. Saving checks the fields and the photo, copies the form into the record the
 * caller passed, checks the document and asks for conflicts with other drivers. Only when all of
 * that passes is the dialog accepted.
 */
#include "frmmotorista.h"
#include "ui_dlgmotorista.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "imagemsegura.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QBuffer>
#include <QDateEdit>
#include <QImage>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QTextDocument>

#include <functional>

namespace {

// Put on a required field by marcar while it lacks a valid choice or text; an empty style sheet
// takes it off again.
const char kMarca[] = "border-style: outset;border-width: 1px;border-radius: 2px;border-color: red;";
// What the CPF mask gives back when nothing was typed.
const char kCpfVazio[] = "..-";
// Reading and writing share this format, so a date that was loaded and not changed goes back as
// the same text.
const char kFormatoData[] = "yyyy-MM-dd";
// What a generic driver is saved with, because the lists for these two values are disabled or
// hidden for it.
constexpr uint8_t GENERICO_TIPO = 'A';
constexpr uint8_t GENERICO_DOC = 'R';
constexpr uint8_t DOC_CPF = 'F';
constexpr uint8_t DOC_ARGENTINO = 'C';
// Positions in cmbTpDocBr as the constructor fills it: 0 the prompt, 1 RG, 2 CPF, 3 CNH. Changing
// the order there means changing these too.
constexpr int INDICE_CPF = 2;
constexpr int INDICE_CNH = 3;
// The largest value sixteen bits hold. The field's pattern allows five digits, up to 99999, so
// this limit needs its own check.
constexpr qint64 MAXIMO_SENHA = 65535;

// Unreadable or empty text gives an invalid date, which the caller has to test.
QDate lerData(const QString& texto) { return QDate::fromString(texto, QLatin1String(kFormatoData)); }

// A received date in its field; one that cannot be read leaves the field without a date.
void mostrarData(QDateEdit* campo, const QString& texto)
{
    const QDate data = lerData(texto);
    if (data.isValid())
        campo->setDate(data);
    else
        apoioJanelas::mostrarSemData(campo);
}

// What a date field saves: the date shown, or the text received when it shows none (the operator
// did not give one).
QString textoData(const QDateEdit* campo, const QString& recebido)
{
    // Keeping the received text means that opening and saving a record does not replace an empty
    // or unreadable date with one nobody typed.
    return apoioJanelas::semData(campo) ? recebido : campo->date().toString(QLatin1String(kFormatoData));
}

} // namespace

// ---------------------------------------------------------------------------
// The record

void stMotorista::converterFotoJpg(QByteArray& bytes) const
{
    // A null photo writes nothing, so fotoJpg returns an empty array for it. Quality -1 is Qt's
    // default, and the size measured by validarFoto depends on it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!pixImg.isNull())
        pixImg.toImage().save(&buffer, "JPG", -1);
}

QByteArray stMotorista::fotoJpg(const QPixmap& foto)
{
    // Goes through a temporary record so that the measured bytes come from the same encoding as
    // converterFotoJpg.
    stMotorista m;
    m.pixImg = foto;
    QByteArray bytes;
    m.converterFotoJpg(bytes);
    return bytes;
}

// ---------------------------------------------------------------------------
// Construction and loading

frmMotorista::frmMotorista(QWidget* parent, cliConf* conf_, stMotorista* motorista_, quint8 copia)
    : QDialog(parent), classe(QStringLiteral("frmMotorista")), ui(new Ui::dlgMotorista), conf(conf_),
      motorista(motorista_)
{
    // Connects the on_ slots by name. From here on, filling a list fires its slot, and the branch
    // slot uses conf, so conf has to be set already.
    ui->setupUi(this);
    configurarValidadores();
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Item 0 of each list is the prompt and carries no value; the slots and validarCampos take
    // index 0 to mean nothing chosen. The other items carry the character code stored in the
    // record, as an int because findData is called with an int.
    ui->cmbTpDocBr->addItem(tr("Selecione..."));
    ui->cmbTpDocBr->addItem(QStringLiteral("RG"), int('R'));
    ui->cmbTpDocBr->addItem(QStringLiteral("CPF"), int('F'));
    ui->cmbTpDocBr->addItem(QStringLiteral("CNH"), int('C'));
    ui->cmbTpFunc->addItem(tr("Selecione..."));
    ui->cmbTpFunc->addItem(tr("Agregado"), int('A'));
    ui->cmbTpFunc->addItem(tr("Terceiro"), int('T'));
    ui->cmbTpFunc->addItem(tr("Funcionário"), int('F'));
    ui->cmbPais->addItem(tr("Selecione..."));
    ui->cmbPais->addItem(QStringLiteral("Brasil"), BRASIL);
    ui->cmbPais->addItem(QStringLiteral("Argentina"), ARGENTINA);
    ui->cmbCatCnhBr->addItem(tr("Selecione..."));
    // The category is both text and data: loading looks it up by data, and saving reads the data
    // back.
    for (const char* c : {"A", "AB", "AC", "AD", "AE", "B", "C", "D", "E"})
        ui->cmbCatCnhBr->addItem(QLatin1String(c), QLatin1String(c));

    // Comes last because it selects items by their data, which works only in lists already filled.
    carregarMotorista(motorista, copia);
}

frmMotorista::~frmMotorista() { delete ui; }

void frmMotorista::definirValidador(QLineEdit* campo, const QString& padrao)
{
    // The patterns are written in QRegExp's syntax (".{,5}" among them).
    const QValidator* antigo = campo->validator();
    campo->setValidator(new QRegExpValidator(QRegExp(padrao, Qt::CaseSensitive), this));
    // Deleted only after the field has the new validator, so the field does not point to a freed
    // one. On the first call for a field without a validator this deletes null, which does
    // nothing.
    delete antigo;
}

void frmMotorista::configurarValidadores()
{
    // Lower-case hexadecimal, the form in which QString::number writes the value on loading.
    // Fifteen digits are 60 bits and fit the 64-bit value read on saving.
    definirValidador(ui->ledtChaveiro, QStringLiteral("([0-9]|[a-f]){15}"));
    // The field's length (6) limits the login further than the pattern.
    definirValidador(ui->ledtLogin, QStringLiteral("[0-9]{8}"));
    definirValidador(ui->ledtSenha, QStringLiteral("[0-9]{5}"));
    // The same pattern as the password, so whatever can be typed in one field can be repeated in
    // the other.
    definirValidador(ui->ledtConfSenha, QStringLiteral("[0-9]{5}"));
    definirValidador(ui->ledNome, QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
    definirValidador(ui->ledNumDocAr, QStringLiteral("[a-zA-Z0-9]{20}"));
    definirValidador(ui->ledCategoriaAr, QStringLiteral(".{,5}"));
    definirValidador(ui->ledNumDocBr, QStringLiteral("[0-9]{20}"));
}

void frmMotorista::carregarCombo(QComboBox* combo, const QList<QStringList>& linhas)
{
    // The lists of branches and groups pass through here, so they too have the prompt as item 0.
    apoioJanelas::preencherCombo(combo, linhas, tr("Selecione..."), QVariant(), true);
}

void frmMotorista::carregarMotorista(stMotorista* m, quint8 copia)
{
    carregarCombo(ui->cmbFilial, conf->getFiliais(int32_t(m->motofilioid)));
    carregarCombo(ui->cmbGrupo, conf->getGrupoMotorista());

    // A stored driver has an id; a copy is told by copia, so its data is shown even without one.
    // Anything else is a new driver and gets today's dates.
    if (m->motooid != 0 || copia == 1) {
        if (m->motofilioid != 0)
            ui->cmbFilial->setCurrentIndex(ui->cmbFilial->findData(QString::number(m->motofilioid)));
        else
            ui->cmbFilial->setCurrentIndex(0);
        // Selected after the branch, because a branch change refills this list with that branch's
        // groups and would drop a selection made earlier.
        ui->cmbGrupo->setCurrentIndex(ui->cmbGrupo->findData(QString::number(m->motomogroid)));
        // Written in base 16, as the field's pattern and the save expect: 255 appears as ff.
        ui->ledtChaveiro->setText(QString::number(qulonglong(m->motochaveirooid), 16));
        if (m->motoGenerico == 1) {
            ui->chbMotoristaGenerico->setChecked(true);
            ui->cmbFilial->setCurrentIndex(0);
            ui->cmbGrupo->setCurrentIndex(0);
            ui->cmbFilial->setEnabled(false);
            ui->cmbGrupo->setEnabled(false);
        } else {
            ui->chbMotoristaGenerico->setChecked(false);
        }
        ui->ledNome->setText(m->motonome);
        ui->cmbTpFunc->setCurrentIndex(ui->cmbTpFunc->findData(int(m->mototp_mot)));
        mostrarData(ui->dedtDtContratacao, m->motodt_contratacao);
        ui->ledtLogin->setText(QString::number(m->motologin));
        ui->ledtSenha->setText(QString::number(m->motosenha));
        ui->ledtConfSenha->setText(QString::number(m->motosenha));
        // A photo from the central is shown (and saved) within the size a file may have.
        if (!m->pixImg.isNull()) {
            // Larger photos shrink to fit with their proportions kept: under the 320 x 200 limit
            // named in the load message, 640 x 480 becomes about 266 x 200. Smaller ones are not
            // enlarged.
            const QSize maximo(LARGURA_FOTO, ALTURA_FOTO);
            const QSize tamanho = m->pixImg.size();
            ui->lblImagem->setPixmap(tamanho.width() > maximo.width() || tamanho.height() > maximo.height()
                                         ? m->pixImg.scaled(maximo, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                         : m->pixImg);
        }

        // A record without a country is taken as Brazilian. The value is put into the record
        // itself, so the selection and the branches below agree.
        if (m->motopaisid == 0)
            m->motopaisid = BRASIL;
        // Must come before the document fields: the change slot shows the country's frame and
        // clears everything in it.
        ui->cmbPais->setCurrentIndex(ui->cmbPais->findData(m->motopaisid));
        if (m->motopaisid == BRASIL) {
            // The type goes before the number, category and expiry, because its change slot clears
            // those three and sets the number's mask. In the opposite order the form would show an
            // empty document.
            ui->cmbTpDocBr->setCurrentIndex(ui->cmbTpDocBr->findData(int(m->mototp_chave)));
            ui->ledNumDocBr->setText(m->motochave);
            // Trimmed because the list's data has no padding: "B " would find no item.
            ui->cmbCatCnhBr->setCurrentIndex(ui->cmbCatCnhBr->findData(m->mototp_cnh.trimmed()));
            mostrarData(ui->dedtVencCnhBr, m->motodt_cnhvenc);
            ui->ledtTelefoneBr->setText(m->motofone);
            ui->ledtCelularBr->setText(m->motocel);
        } else if (m->motopaisid == ARGENTINA) {
            ui->ledNumDocAr->setText(m->motochave);
            ui->ledtTelefoneAr->setText(m->motofone);
            ui->ledtCelularAr->setText(m->motocel);
            ui->ledCategoriaAr->setText(m->mototp_cnh.trimmed());
            mostrarData(ui->dedtVencCnhAr, m->motodt_cnhvenc);
        }
        // Shown for information and kept disabled; the operator acts through the check box.
        // Without a received date the text is unreadable and setDate ignores the invalid value.
        ui->dtInativacao->setDate(lerData(m->data_invalidacao));
        ui->dtInativacao->setEnabled(false);
        // setChecked does not emit clicked, so loading an inactive driver does not bring up the
        // confirmation question.
        ui->checkInativacao->setChecked(!m->data_invalidacao.isEmpty());
    } else {
        // A driver not yet stored cannot be made inactive.
        ui->checkInativacao->setEnabled(false);
        ui->dtInativacao->setEnabled(false);
        const QDate hoje = QDate::currentDate();
        ui->dedtDtContratacao->setDate(hoje);
        ui->dedtVencCnhBr->setDate(hoje);
        ui->dedtVencCnhAr->setDate(hoje);
    }
    // Applies to new and stored records alike: a generic driver cannot be made inactive in this
    // form.
    if (m->motoGenerico != 0) {
        ui->checkInativacao->setEnabled(false);
        ui->dtInativacao->setEnabled(false);
    }
    // Runs after the lists are set, because a branch change unticks the generic box and a country
    // change shows the document frame; this call puts both right.
    configurarMotoristaGenerico(m);
}

void frmMotorista::configurarMotoristaGenerico(stMotorista* m)
{
    // Offered only when conf reports a gerenciadora and the record has no branch.
    ui->chbMotoristaGenerico->setVisible(conf->isGerenciadora() && m->motofilioid == 0);
    // Setting the state in code does not run the clicked slot, so the loaded login and document
    // are not replaced.
    ui->chbMotoristaGenerico->setChecked(m->motoGenerico != 0);
    // The button sends the driver's id, which a new record does not have yet.
    ui->btnSenhaMotorista->setEnabled(m->motooid != 0);
    // Looks for a row whose third column is 1, the mark of a generic driver; the second column
    // holds the name. One such row disables the box, even when it is the driver being shown, so
    // the first match ends the search. Shorter rows are skipped.
    for (const QStringList& linha : conf->getMotoristas()) {
        if (linha.size() > 2 && linha.at(2).toInt() == 1) {
            ui->chbMotoristaGenerico->setEnabled(false);
            // The name comes from the server: shown as plain text.
            ui->chbMotoristaGenerico->setToolTip(Qt::convertFromPlainText(
                tr("Já existe um motorista genérico cadastrado - %1").arg(linha.at(1)), Qt::WhiteSpaceNormal));
            break;
        }
    }
    // The generic driver's document, type, country and login are fixed on saving, so the form does
    // not let them be changed.
    if (m->motoGenerico != 0) {
        ui->framDocBr->hide();
        ui->cmbTpFunc->setEnabled(false);
        ui->cmbPais->setEnabled(false);
        ui->ledtLogin->setReadOnly(true);
    }
    // Also reaches a new record that arrives with a password, as the field loading above is
    // skipped for it.
    if (m->motosenha > 0) {
        ui->ledtSenha->setText(QString::number(m->motosenha));
        ui->ledtConfSenha->setText(QString::number(m->motosenha));
    }
    ajustarTamanho();
}

void frmMotorista::ajustarTamanho()
{
    // From the inside out: each container takes its size from contents that must already have
    // theirs.
    ui->gbDadosMotorista->adjustSize();
    ui->frame->adjustSize();
    adjustSize();
}

void frmMotorista::marcar(QWidget* campo, bool obrigatorio)
{
    campo->setStyleSheet(obrigatorio ? QLatin1String(kMarca) : QString());
}

// ---------------------------------------------------------------------------
// The form's rules

void frmMotorista::on_cmbPais_currentIndexChanged(int indice)
{
    exibirDocumentoPais(apoioJanelas::idDoItem(ui->cmbPais));
    marcar(ui->cmbPais, indice == 0);
}

void frmMotorista::exibirDocumentoPais(uint32_t pais)
{
    // Both frames are hidden first, so a change of country does not leave two visible and the
    // prompt shows neither.
    ui->framDocBr->hide();
    ui->framDocAr->hide();
    if (pais == BRASIL) {
        // Choosing a country clears its fields, so what was typed before switching away does not
        // return on switching back.
        limparDadosBr();
        ui->framDocBr->show();
        // Hidden here as well as in the type slot: if the type was already at the prompt, setting
        // index 0 emits no change and that slot does not run.
        for (QWidget* w : {static_cast<QWidget*>(ui->lblCategoriaCnh), static_cast<QWidget*>(ui->cmbCatCnhBr),
                           static_cast<QWidget*>(ui->lblVencCnh), static_cast<QWidget*>(ui->dedtVencCnhBr)})
            w->hide();
    } else if (pais == ARGENTINA) {
        limparDocumentoAr();
        ui->framDocAr->show();
    }
    ajustarTamanho();
}

void frmMotorista::limparDadosBr()
{
    ui->cmbTpDocBr->setCurrentIndex(0);
    ui->ledtTelefoneBr->clear();
    ui->ledtCelularBr->clear();
    // Called even though the type slot clears the same fields, because that slot does not run when
    // the index was already 0.
    limparDocumentoBr();
}

// Kept apart from the telephones, so that changing the document type leaves them as typed.
void frmMotorista::limparDocumentoBr()
{
    ui->ledNumDocBr->clear();
    // Today is a starting value and not an empty date, so an expiry the operator leaves alone is
    // saved as today.
    ui->dedtVencCnhBr->setDate(QDate::currentDate());
    ui->cmbCatCnhBr->setCurrentIndex(0);
}

// The Argentine form has no list of document types, so document and telephones are cleared
// together, when the country is chosen.
void frmMotorista::limparDocumentoAr()
{
    ui->ledNumDocAr->clear();
    ui->ledCategoriaAr->clear();
    ui->ledtTelefoneAr->clear();
    ui->ledtCelularAr->clear();
    ui->dedtVencCnhAr->setDate(QDate::currentDate());
}

void frmMotorista::on_cmbTpDocBr_currentIndexChanged(int indice)
{
    marcar(ui->cmbTpDocBr, indice == 0);
    // Cleared before the mask and the pattern change, so a number typed for one type is not
    // carried over to another.
    limparDocumentoBr();
    const bool cnh = indice == INDICE_CNH;
    if (indice == INDICE_CPF) {
        // The mask supplies the dots and the dash, and the pattern requires all eleven digits.
        // validarCampos relies on this pair through hasAcceptableInput: a number typed halfway is
        // refused.
        definirValidador(ui->ledNumDocBr, QStringLiteral("[0-9]{3}.[0-9]{3}.[0-9]{3}-[0-9]{2}"));
        ui->ledNumDocBr->setInputMask(QStringLiteral("000.000.000-00"));
    } else if (cnh) {
        // The validator of the previous type stays.
        ui->ledNumDocBr->setInputMask(QString());
    } else {
        definirValidador(ui->ledNumDocBr, QStringLiteral("[0-9]{20}"));
        ui->ledNumDocBr->setInputMask(QString());
    }
    // Category and expiry belong to the CNH alone; validarCampos requires them only for that type.
    for (QWidget* w : {static_cast<QWidget*>(ui->lblCategoriaCnh), static_cast<QWidget*>(ui->cmbCatCnhBr),
                       static_cast<QWidget*>(ui->lblVencCnh), static_cast<QWidget*>(ui->dedtVencCnhBr)})
        w->setVisible(cnh);
}

void frmMotorista::on_cmbFilial_currentIndexChanged(int indice)
{
    // The groups depend on the branch, so the list is rebuilt on each change and any group chosen
    // before is lost.
    carregarCombo(ui->cmbGrupo, conf->getGrupoMotoristaClioid(apoioJanelas::idDoItem(ui->cmbFilial)));
    marcar(ui->cmbFilial, indice == 0);
    if (conf->isGerenciadora()) {
        // A generic driver has no branch: the box shows only at the prompt (0) or with nothing
        // selected (-1), and a change of branch unticks it.
        ui->chbMotoristaGenerico->setVisible(indice <= 0);
        ui->chbMotoristaGenerico->setChecked(false);
    }
}

void frmMotorista::on_chbMotoristaGenerico_clicked(bool marcado)
{
    // Ticking empties branch, group and document and sets the fixed login. Unticking clears that
    // login, so the operator has to type one for an ordinary driver.
    if (marcado) {
        ui->cmbFilial->setCurrentIndex(0);
        ui->cmbGrupo->setCurrentIndex(0);
        ui->ledtLogin->setText(QStringLiteral("999999"));
        ui->ledNumDocBr->clear();
    } else {
        ui->ledtLogin->clear();
    }
    // None of these choices applies to a generic driver. The type and the country get their values
    // on saving instead of from these lists.
    for (QWidget* w : {static_cast<QWidget*>(ui->cmbFilial), static_cast<QWidget*>(ui->cmbGrupo),
                       static_cast<QWidget*>(ui->cmbTpFunc), static_cast<QWidget*>(ui->cmbPais)})
        w->setEnabled(!marcado);
    ui->ledtLogin->setReadOnly(marcado);
}

void frmMotorista::on_checkInativacao_clicked()
{
    // Only ticking asks for confirmation. A refusal unticks the box through setChecked, which
    // emits no clicked signal and so does not come back here.
    if (!ui->checkInativacao->isChecked())
        return;
    if (!apoioJanelas::perguntar(this, tr("Cadastro de Motorista"), tr("Deseja realmente Inativar este Motorista?")))
        ui->checkInativacao->setChecked(false);
}

// Index 0 is the prompt, so the red border stays until a real item is chosen.
void frmMotorista::on_cmbCatCnhBr_currentIndexChanged(int indice) { marcar(ui->cmbCatCnhBr, indice == 0); }
void frmMotorista::on_cmbTpFunc_currentIndexChanged(int indice) { marcar(ui->cmbTpFunc, indice == 0); }
void frmMotorista::on_ledNome_textChanged(const QString& texto) { marcar(ui->ledNome, texto.isEmpty()); }
void frmMotorista::on_ledNumDocAr_textChanged(const QString& texto) { marcar(ui->ledNumDocAr, texto.isEmpty()); }
void frmMotorista::on_ledCategoriaAr_textChanged(const QString& texto) { marcar(ui->ledCategoriaAr, texto.isEmpty()); }
void frmMotorista::on_ledtLogin_textChanged(const QString& texto) { marcar(ui->ledtLogin, texto.isEmpty()); }

void frmMotorista::on_ledNumDocBr_textChanged(const QString& texto)
{
    // The mask returns its separators even when no digit was typed, so the test for an empty text
    // is not enough for a CPF.
    marcar(ui->ledNumDocBr, texto.isEmpty() || texto == QLatin1String(kCpfVazio));
}

namespace {
// Text that is not a number, the empty text included, counts as within the limit: otherwise
// clearing the field would bring up the message. Emptiness is tested elsewhere. 65535 passes and
// 65536 does not.
bool senhaNoLimite(const QString& texto)
{
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    return !ok || valor <= MAXIMO_SENHA;
}
} // namespace

// Warns while the operator types and changes nothing in the field; validarCampos applies the same
// limit again before saving.
bool frmMotorista::validarSenha(const QString& texto)
{
    if (senhaNoLimite(texto))
        return true;
    InterfaceUsuario::critica(nullptr, tr("Valor inválido"), tr("Valor máximo para senha: 65.535"));
    return false;
}

void frmMotorista::on_ledtSenha_textChanged(const QString& texto)
{
    validarSenha(texto);
    marcar(ui->ledtSenha, texto.isEmpty());
}

void frmMotorista::on_ledtConfSenha_textChanged(const QString& texto)
{
    validarSenha(texto);
    // Stays marked until the last digit matches: 1234 against 12345 still differs.
    marcar(ui->ledtConfSenha, texto.isEmpty() || texto != ui->ledtSenha->text());
}

void frmMotorista::on_btnLoadImagem_clicked()
{
    const QString arquivo = InterfaceUsuario::atual().arquivoParaAbrir(this, tr("Abrir arquivo de foto"),
                                                                      QStringLiteral("/home/Foto"),
                                                                      tr("Images (*.jpg)"));
    // An empty name means the operator cancelled, and the current photo stays.
    if (arquivo.isEmpty())
        return;
    // Read as JPEG only, its size checked before it is decoded.
    const imagemSegura::resultado r =
        imagemSegura::decodificarArquivo(arquivo, "jpeg", QSize(LARGURA_FOTO, ALTURA_FOTO));
    // An unreadable file ends without a message, while a wrong format or size is explained. In all
    // three cases the photo shown before remains.
    switch (r.motivo) {
    case imagemSegura::falha::arquivo:
        return;
    case imagemSegura::falha::formato:
        InterfaceUsuario::critica(nullptr, tr("Erro ao carregar foto"), tr("Formato não identificado"));
        return;
    case imagemSegura::falha::tamanho:
        InterfaceUsuario::critica(nullptr, tr("Tamanho da foto"), tr("O tamanho máximo para foto é 320 X 200"));
        return;
    case imagemSegura::falha::nenhuma:
        // Changes only what is shown; the record receives the photo when the form is saved.
        ui->lblImagem->setPixmap(QPixmap::fromImage(r.imagem));
        return;
    }
}

void frmMotorista::on_btnSenhaMotorista_clicked()
{
    // Ends the run unsaved; the register asks the server and shows the password.
    done(QDialog::Rejected);
    emit exibirSenha(motorista->motooid);
}

// ---------------------------------------------------------------------------
// The save

bool frmMotorista::validarCpf(const int d[11])
{
    // The first nine digits are weighted 10 down to 2. A remainder of 0 or 1 gives check digit 0,
    // otherwise 11 minus the remainder. For 12345678909 the sum is 210, which leaves 1 and gives
    // 0, the tenth digit.
    int soma1 = 0;
    for (int i = 0; i <= 8; ++i)
        soma1 += (10 - i) * d[i];
    const int r1 = soma1 % 11;
    const int dv1 = r1 < 2 ? 0 : 11 - r1;
    // Ten digits weighted 11 down to 2, the tenth being the first check digit as typed. For
    // 12345678909 the sum is 255, which leaves 2 and gives 9, the last digit. A wrong tenth digit
    // already fails the first comparison.
    int soma2 = 0;
    for (int i = 0; i <= 9; ++i)
        soma2 += (11 - i) * d[i];
    const int r2 = soma2 % 11;
    const int dv2 = r2 < 2 ? 0 : 11 - r2;
    return dv1 == d[9] && dv2 == d[10];
}

bool frmMotorista::validarCampos()
{
    const QString nome = ui->ledNome->text();
    const QString senha = ui->ledtSenha->text();
    const QString confirmacao = ui->ledtConfSenha->text();
    const bool generico = ui->chbMotoristaGenerico->isChecked();
    // A generic driver needs a name other than "0" and a matching confirmation, and then skips the
    // table, whose type and document checks do not fit it. Otherwise the table runs, and its
    // branch check still exempts the generic driver.
    if (generico && confirmacao == senha && !nome.isEmpty() && nome != QLatin1String("0"))
        return true;

    const uint32_t pais = apoioJanelas::idDoItem(ui->cmbPais);
    const int tipoDoc = ui->cmbTpDocBr->currentIndex();
    // An empty telephone is accepted because the number is optional; one with 1 to 7 characters is
    // not.
    auto curto = [](const QString& t) { return !t.isEmpty() && t.size() < 8; };
    auto semTexto = [](const QDateEdit* d) { return apoioJanelas::semData(d) || d->text().trimmed().isEmpty(); };
    // One check of the form: falha returns true when the check fails, and foco is the field that
    // then receives the focus. The texts are literals marked for translation and are translated
    // only when shown.
    struct verificacao
    {
        uint32_t pais; // 0: every country
        std::function<bool()> falha;
        const char* texto;
        const char* titulo;
        QWidget* foco;
    };
    // The order is the order in which problems are reported, so general fields come before those
    // of the country. The lambdas capture the locals above by reference and are called within this
    // method, while those still exist.
    const verificacao kVerificacoes[] = {
        {0, [&] { return nome.isEmpty(); }, QT_TR_NOOP("Nome do motorista deve ser informado!"),
         QT_TR_NOOP("Campo não pode ser nulo"), ui->ledNome},
        {0, [&] { return ui->cmbFilial->currentIndex() == 0 && !generico; }, QT_TR_NOOP("Filial deve ser informada!"),
         QT_TR_NOOP("Campo deve ser informado"), ui->cmbFilial},
        {0, [&] { return ui->ledtLogin->text().toUInt() == 0; }, QT_TR_NOOP("Campo não pode ser nulo ou 0!"),
         QT_TR_NOOP("Login deve ser informado"), ui->ledtLogin},
        {0, [&] { return senha.isEmpty(); }, QT_TR_NOOP("Senha deve ser informada!"),
         QT_TR_NOOP("Campo não pode ser nulo"), ui->ledtSenha},
        {0, [&] { return confirmacao != senha; }, QT_TR_NOOP("Senha de confirmação está diferente de senha informada!"),
         QT_TR_NOOP("Senha inválida"), ui->ledtConfSenha},
        {0, [&] { return !senhaNoLimite(senha); }, QT_TR_NOOP("Valor máximo para senha: 65.535"),
         QT_TR_NOOP("Valor inválido"), ui->ledtSenha},
        {0, [&] { return !senhaNoLimite(confirmacao); }, QT_TR_NOOP("Valor máximo para senha: 65.535"),
         QT_TR_NOOP("Valor inválido"), ui->ledtConfSenha},
        {0, [&] { return ui->cmbTpFunc->currentIndex() == 0; }, QT_TR_NOOP("O Tipo de Funcionário deve ser informado!"),
         QT_TR_NOOP("Campo deve ser informado"), ui->cmbTpFunc},
        {0, [&] { return ui->cmbPais->currentIndex() == 0; }, QT_TR_NOOP("Pais deve ser informado!"),
         QT_TR_NOOP("Campo deve ser informado"), ui->cmbPais},
        {BRASIL, [&] { return tipoDoc == 0; }, QT_TR_NOOP("Tipo do documento deve ser informado!"),
         QT_TR_NOOP("Campo deve ser informado"), ui->cmbTpDocBr},
        {BRASIL, [&] { return ui->ledNumDocBr->text().isEmpty(); }, QT_TR_NOOP("Número do documento deve ser informado!"),
         QT_TR_NOOP("Campo não pode ser nulo"), ui->ledNumDocBr},
        {BRASIL, [&] { return tipoDoc == INDICE_CPF && !ui->ledNumDocBr->hasAcceptableInput(); },
         QT_TR_NOOP("Número do documento deve ser informado corretamente!"), QT_TR_NOOP("Documento inválido"),
         ui->ledNumDocBr},
        {BRASIL, [&] { return tipoDoc == INDICE_CNH && ui->cmbCatCnhBr->currentIndex() == 0; },
         QT_TR_NOOP("Categoria da CNH deve ser informada!"), QT_TR_NOOP("Campo deve ser selecionado"), ui->cmbCatCnhBr},
        {BRASIL, [&] { return tipoDoc == INDICE_CNH && semTexto(ui->dedtVencCnhBr); },
         QT_TR_NOOP("Vencimento da CNH deve ser informada!"), QT_TR_NOOP("Campo deve ser informado"), ui->dedtVencCnhBr},
        {ARGENTINA, [&] { return ui->ledNumDocAr->text().isEmpty(); }, QT_TR_NOOP("Número do documento deve ser informado!"),
         QT_TR_NOOP("Campo não pode ser nulo"), ui->ledNumDocAr},
        {ARGENTINA, [&] { return ui->ledCategoriaAr->text().isEmpty(); },
         QT_TR_NOOP("Categoria da Licença para Dirigir deve ser informada!"), QT_TR_NOOP("Campo deve ser selecionado"),
         ui->ledCategoriaAr},
        {ARGENTINA, [&] { return semTexto(ui->dedtVencCnhAr); },
         QT_TR_NOOP("Vencimento da Licença para Dirigir deve ser informada!"), QT_TR_NOOP("Campo deve ser informado"),
         ui->dedtVencCnhAr},
        {ARGENTINA, [&] { return curto(ui->ledtTelefoneAr->text()); },
         QT_TR_NOOP("Número de telefone deve ter pelo menos 8 digitos!"), QT_TR_NOOP("Número inválido"),
         ui->ledtTelefoneAr},
        {ARGENTINA, [&] { return curto(ui->ledtCelularAr->text()); },
         QT_TR_NOOP("Número do celular deve ter pelo menos 8 digitos!"), QT_TR_NOOP("Número inválido"),
         ui->ledtCelularAr},
    };
    for (const verificacao& v : kVerificacoes) {
        // The other country's fields are hidden and may be empty, so their checks are skipped.
        if (v.pais != 0 && v.pais != pais)
            continue;
        if (!v.falha())
            continue;
        // Only the first failure is shown; after correcting it the operator saves again and meets
        // the next one.
        InterfaceUsuario::critica(nullptr, tr(v.titulo), tr(v.texto));
        v.foco->setFocus();
        return false;
    }
    return true;
}

bool frmMotorista::validarFoto()
{
    // Measures the photo that saving would keep: the one shown, or the record's own when the label
    // is empty.
    const QPixmap mostrada = ui->lblImagem->pixmap(Qt::ReturnByValue);
    const QPixmap foto = mostrada.isNull() ? motorista->pixImg : mostrada;
    // Counts the bytes after JPEG encoding, because a photo within the allowed width and height
    // can still be too large to send.
    const int bytes = stMotorista::fotoJpg(foto).size();
    if (bytes <= stMotorista::MAXIMO_BYTES_FOTO)
        return true;
    InterfaceUsuario::critica(nullptr, tr("Tamanho da foto"),
                              tr("A foto ocupa %1 bytes em JPEG; o máximo que pode ser enviado é 65.535 bytes. "
                                 "Carregue uma foto menor.")
                                  .arg(bytes));
    ui->btnLoadImagem->setFocus();
    return false;
}

void frmMotorista::on_btnSalvar_clicked()
{
    const bool generico = ui->chbMotoristaGenerico->isChecked();
    // The photo is encoded only once the fields pass. Each check shows its own message, so nothing
    // more is said here.
    if (!validarCampos() || !validarFoto())
        return;
    // A reference to the object given to the constructor, which is where the caller finds the
    // saved values.
    stMotorista& m = *motorista;
    m.motofilioid = apoioJanelas::idDoItem(ui->cmbFilial);
    m.motomogroid = apoioJanelas::idDoItem(ui->cmbGrupo);
    // Base 16 to match the text written on loading; an empty field becomes 0.
    m.motochaveirooid = ui->ledtChaveiro->text().toULongLong(nullptr, 16);
    m.motoGenerico = generico ? 1 : 0;
    // Only trailing blanks are removed; those at the start or between names stay.
    m.motonome = ui->ledNome->text().remove(QRegularExpression(QStringLiteral("\\s*$")));
    m.mototp_mot = generico ? GENERICO_TIPO : uint8_t(apoioJanelas::idDoItem(ui->cmbTpFunc));
    m.motodt_contratacao = textoData(ui->dedtDtContratacao, m.motodt_contratacao);
    m.motologin = ui->ledtLogin->text().toUInt();
    m.motosenha = ui->ledtSenha->text().toUInt();
    // An empty label does not erase the photo the record already has.
    if (const QPixmap foto = ui->lblImagem->pixmap(Qt::ReturnByValue); !foto.isNull())
        m.pixImg = foto;
    // Fixed to Brazil for a generic driver, so it takes the first branch below, where its fixed
    // values are set.
    m.motopaisid = generico ? BRASIL : apoioJanelas::idDoItem(ui->cmbPais);

    if (m.motopaisid == BRASIL) {
        // Drops the mask's dots and dash: 123.456.789-09 is saved as 12345678909. A generic driver
        // gets a fixed number, as its document field is hidden.
        m.motochave = generico ? QStringLiteral("00")
                               : ui->ledNumDocBr->text().remove(QRegularExpression(QStringLiteral("\\W")));
        m.mototp_chave = generico ? GENERICO_DOC : uint8_t(apoioJanelas::idDoItem(ui->cmbTpDocBr));
        if (m.mototp_chave == DOC_CPF) {
            int digitos[11] = {};
            // The length is tested first, so the loop does not read past the end of the text, and
            // it stops at the first character outside 0 to 9. The explicit range also turns away
            // digits of other scripts, which QChar::isDigit would accept.
            bool valido = m.motochave.size() >= 11;
            for (int i = 0; valido && i < 11; ++i) {
                const QChar c = m.motochave.at(i);
                valido = c >= QLatin1Char('0') && c <= QLatin1Char('9');
                digitos[i] = c.unicode() - '0';
            }
            if (!valido || !validarCpf(digitos)) {
                InterfaceUsuario::critica(nullptr, tr("Falha ao validar motorista"), QStringLiteral("CPF Inválido"));
                return;
            }
        }
        // For a type other than CNH the list is at the prompt, which has no data, so an empty
        // category is saved.
        m.mototp_cnh = ui->cmbCatCnhBr->currentData().toString().trimmed();
        m.motodt_cnhvenc = textoData(ui->dedtVencCnhBr, m.motodt_cnhvenc);
        m.motofone = ui->ledtTelefoneBr->text();
        m.motocel = ui->ledtCelularBr->text();
        // A generic driver is not checked for conflicts, since its document and login are fixed
        // values.
        if (!generico) {
            // Turns the item's code back into its letter: 70 becomes F.
            const QString tipo = QString(QChar(apoioJanelas::idDoItem(ui->cmbTpDocBr)));
            const QStringList conflitos = conf->validaMotorista(m.motochave, tipo, int32_t(m.motologin),
                                                                int32_t(m.motooid), int32_t(m.motofilioid));
            if (!conflitos.isEmpty()) {
                // The list holds the other driver first and then one or two fields in conflict.
                // With A and CPF the message reads "O CPF já está em uso pelo motorista A"; with a
                // second field it joins both and uses the plural.
                QString texto = QStringLiteral("O ") + conflitos.value(1);
                if (conflitos.size() == 2)
                    texto += QStringLiteral(" já está ");
                else if (conflitos.size() >= 3)
                    texto += QStringLiteral(" e o ") + conflitos.at(2) + QStringLiteral(" já estão ");
                texto += QStringLiteral("em uso pelo motorista ") + conflitos.at(0);
                InterfaceUsuario::critica(nullptr, tr("Falha ao validar motorista"), texto);
                return;
            }
        }
    } else if (m.motopaisid == ARGENTINA) {
        // The Argentine form has no list of types, so the type is a constant; neither the check
        // digits nor the conflict query applies in this branch.
        m.mototp_chave = DOC_ARGENTINO;
        m.motochave = ui->ledNumDocAr->text();
        m.mototp_cnh = ui->ledCategoriaAr->text();
        m.motodt_cnhvenc = textoData(ui->dedtVencCnhAr, m.motodt_cnhvenc);
        m.motofone = ui->ledtTelefoneAr->text();
        m.motocel = ui->ledtCelularAr->text();
    }

    // Records only a change, by comparing the box with the date received: 1 when an active driver
    // is ticked, 2 when an inactive one is unticked, 0 when both agree, as for an inactive driver
    // left ticked.
    m.invalidacao = 0;
    if (ui->checkInativacao->isChecked() && m.data_invalidacao.isEmpty())
        m.invalidacao = 1;
    else if (!ui->checkInativacao->isChecked() && !m.data_invalidacao.isEmpty())
        m.invalidacao = 2;
    // Reached only after every check above has passed; the earlier returns leave the form open for
    // correction.
    accept();
}
