/*
 * Edits, per arrow of an area, the wait, dry and rain speeds and spoken message, beside a web page
 * that draws the area. The setters only store pointers and values, so they come before
 * carregarSetas, which loads the page and builds a dry and a rain grid for each direction. Every
 * cell is keyed by its arrow's position in the caller's list, and that key ties the grids, the
 * previews and the save together. Wait and message are shared by both weathers and are copied
 * between the two pages on a tab change and before saving; speeds stay separate. Saving writes
 * into the caller's list.
 */
#include "frmitensanaliserotogramavelocidadearea.h"

#include "interfaceusuario.h"
#include "previaaudio.h"
#include "sdebug.h"

#include "ui_dlgitensanaliserotogramavelocidadearea.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlaylist>
#include <QPushButton>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cmath>
#include <limits>

namespace {

// Properties of the cells built in code.
const char* const kTextoFonte = "textoFonte"; // a header's untranslated text
const char* const kIndice = "indice";         // the arrow's position in the list

// The context must match the one in the QT_TRANSLATE_NOOP marks below; with another one the lookup
// finds nothing and the source text is shown.
QString traduzir(const char* texto)
{
    return QCoreApplication::translate("dlgItensAnaliseRotogramaVelocidadeArea", texto);
}

// The six column headers, untranslated (translated where they are shown).
const char* const kCabecalhos[] = {
    QT_TRANSLATE_NOOP("dlgItensAnaliseRotogramaVelocidadeArea", "Seta"),
    QT_TRANSLATE_NOOP("dlgItensAnaliseRotogramaVelocidadeArea", "Ângulo"),
    QT_TRANSLATE_NOOP("dlgItensAnaliseRotogramaVelocidadeArea", "Espera"),
    QT_TRANSLATE_NOOP("dlgItensAnaliseRotogramaVelocidadeArea", "Velocidade"),
    QT_TRANSLATE_NOOP("dlgItensAnaliseRotogramaVelocidadeArea", "Audio"),
    QT_TRANSLATE_NOOP("dlgItensAnaliseRotogramaVelocidadeArea", "Descrição do audio"),
};
const char* const kSemSetas = QT_TRANSLATE_NOOP("dlgItensAnaliseRotogramaVelocidadeArea", "Nenhuma seta cadastrada");

// Shows the translation but keeps the source text in a property, because a translated label cannot
// be translated again; changeEvent starts from that property when the language changes.
QLabel* rotuloTraduzido(const char* texto, QWidget* pai)
{
    auto* r = new QLabel(traduzir(texto), pai);
    r->setTextFormat(Qt::PlainText);
    r->setProperty(kTextoFonte, QString::fromUtf8(texto));
    return r;
}

// Returns the same pointer with its own type, so that a cell can be created, sized and assigned in
// one expression.
template <class W>
W* tamanho(W* w, int minL, int minA, int maxL, int maxA)
{
    w->setMinimumSize(minL, minA);
    w->setMaximumSize(maxL, maxA);
    return w;
}

} // namespace

frmItensAnaliseRotogramaVelocidadeArea::frmItensAnaliseRotogramaVelocidadeArea(QWidget* parent, cliConf* c)
    : QDialog(parent), ui(new Ui::dlgItensAnaliseRotogramaVelocidadeArea), conf(c), m_perfil(nullptr)
{
    // Replaces the whole set of window flags, so the title bar has maximize and close but neither
    // a minimize nor a help button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->setupUi(this);
    // A profile without a storage name is off the record: nothing of the page reaches the disk.
    // The view (a child made before it) and its page go before the profile.
    m_perfil = new QWebEngineProfile(this);
    m_perfil->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_perfil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // Parented to the view so that it is deleted with it: Qt WebEngine requires a page to be gone
    // before its profile is destroyed.
    auto* pagina = new QWebEnginePage(m_perfil, ui->wvAreasOnline);
    // The page only draws: it opens no window and reaches no local file; no web channel is set.
    QWebEngineSettings* ajustes = pagina->settings();
    ajustes->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    ajustes->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    ajustes->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    ajustes->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    ui->wvAreasOnline->setPage(pagina);
    ui->tabWidget->setCurrentIndex(0);
    // In tabWidget_3 (entering) and tabWidget_2 (leaving) index 0 is the dry page; the tab
    // handlers and the save rely on that order.
    ui->tabWidget_3->setCurrentIndex(0);
    ui->tabWidget_2->setCurrentIndex(0);
}

frmItensAnaliseRotogramaVelocidadeArea::~frmItensAnaliseRotogramaVelocidadeArea()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

// Keeps the pointer, not a copy: the list must outlive the dialog's use of it, and the save writes
// into it. Since cells are keyed by position, the list must not be reordered, or lose or gain
// arrows in the middle, between carregarSetas and the save.
void frmItensAnaliseRotogramaVelocidadeArea::setSetas(QList<areaSeta>* setas)
{
    m_setas = setas;
}

// Read only when the page finishes loading, to build the script calls, so it has to be set before
// then.
void frmItensAnaliseRotogramaVelocidadeArea::setArea(uint32_t areoid, int tipoArea)
{
    m_idArea = areoid;
    m_tipoArea = tipoArea;
}

// Nothing is loaded here; carregarSetas checks the address and loads it.
void frmItensAnaliseRotogramaVelocidadeArea::setUrl(QString url)
{
    m_url = url;
}

// Set before carregarSetas, which fills the message boxes while it builds the rows. The maps stay
// the caller's.
void frmItensAnaliseRotogramaVelocidadeArea::setListasAudio(MapIntStr* entrada, MapIntStr* saida)
{
    m_entrada = entrada;
    m_saida = saida;
}

// An exact, case-sensitive match. An arrow that is neither "E" nor "S" gets no row and is left
// untouched by the save.
bool frmItensAnaliseRotogramaVelocidadeArea::ehEntrada(const areaSeta& s)
{
    return s.tipo == QLatin1String("E");
}

bool frmItensAnaliseRotogramaVelocidadeArea::ehSaida(const areaSeta& s)
{
    return s.tipo == QLatin1String("S");
}

// Gives 0 for a null list, for no selection and for data that is not a number, so callers can pass
// the result of a failed cell lookup directly.
int frmItensAnaliseRotogramaVelocidadeArea::dadoAtual(const QComboBox* lista)
{
    if (!lista || lista->currentIndex() < 0)
        return 0;
    bool ok = false;
    const int v = lista->currentData().toInt(&ok);
    return ok ? v : 0;
}

// Takes the first run of digits and ignores the rest: "15 seg" gives 15, "1.5" gives 1 and "-5"
// gives 5. Text without digits, or a number too large for an int, gives 0.
int frmItensAnaliseRotogramaVelocidadeArea::extrairNumero(const QString& texto)
{
    static const QRegularExpression kDigitos(QStringLiteral("\\d+"));
    const QRegularExpressionMatch m = kDigitos.match(texto);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const int v = m.captured(0).toInt(&ok);
    return ok ? v : 0;
}

// The area is added before initMap is called. Type 1 with id 42 gives "add_area_zpt(42);" and then
// "initMap();"; a type outside 0 to 2 gives initMap alone.
QStringList frmItensAnaliseRotogramaVelocidadeArea::instrucoes(int tipoArea, uint32_t areoid)
{
    QStringList r;
    const QString id = QString::number(areoid);
    switch (tipoArea) {
    case 0:
        r << QStringLiteral("add_area(%1);").arg(id);
        break;
    case 1:
        r << QStringLiteral("add_area_zpt(%1);").arg(id);
        break;
    case 2:
        r << QStringLiteral("add_circular(%1);").arg(id);
        break;
    default:
        break;
    }
    r << QStringLiteral("initMap();");
    return r;
}

// Drops the fraction towards zero, so 45.9 shows as "45º".
QString frmItensAnaliseRotogramaVelocidadeArea::textoAngulo(double angulo)
{
    const double t = std::trunc(angulo);
    // Checked before the cast because converting a NaN, an infinity or a value outside the int
    // range is undefined in C++; such an angle shows as "0º".
    const bool cabe = std::isfinite(t) && t >= double(std::numeric_limits<int>::min())
                      && t <= double(std::numeric_limits<int>::max());
    return QString::number(cabe ? int(t) : 0) + QStringLiteral("º");
}

void frmItensAnaliseRotogramaVelocidadeArea::carregarSetas()
{
    // Only an http or https address with a host is loaded; the opener checked it already.
    const QUrl endereco(m_url, QUrl::StrictMode);
    const QString esquema = endereco.scheme().toLower();
    if (endereco.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
        && !endereco.host().isEmpty()) {
        // Set only for an accepted address. A refused one skips the load, while the grids below
        // are still filled.
        m_endereco = endereco;
        ui->wvAreasOnline->load(endereco);
    }
    preencherDirecao(true);
    preencherDirecao(false);
    // Connecting after load() loses nothing, since the result is reported later through the event
    // loop. The unique connection keeps a second call of carregarSetas from running the page's
    // scripts twice per load.
    connect(ui->wvAreasOnline, &QWebEngineView::loadFinished, this,
            &frmItensAnaliseRotogramaVelocidadeArea::loadFinished, Qt::UniqueConnection);
    // Neither the address nor the key is logged.
    SLOG("frmItensAnaliseRotogramaVelocidadeArea::carregarSetas", SDebug::ENTRADA, " %s%d %s%d %s%d\n", "setas=",
         m_setas ? int(m_setas->size()) : 0, "tipo=", m_tipoArea, "pagina=", m_endereco.isEmpty() ? 0 : 1);
}

void frmItensAnaliseRotogramaVelocidadeArea::limparPagina(QGridLayout* grade)
{
    // Taking an item out of a layout does not delete its widget, so both are deleted here;
    // otherwise the old cells would stay on the page under the new ones.
    while (QLayoutItem* item = grade->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Collects positions in the full list, not a count per direction: types E, S, E give 0 and 2 for
// entering and 1 for leaving. No position belongs to both directions, so their cells can share one
// map per weather without clashing.
void frmItensAnaliseRotogramaVelocidadeArea::preencherDirecao(bool entrada)
{
    QList<int> indices;
    if (m_setas)
        for (int i = 0; i < m_setas->size(); ++i)
            if (entrada ? ehEntrada(m_setas->at(i)) : ehSaida(m_setas->at(i)))
                indices << i;
    QGridLayout* seco = entrada ? ui->gridLayoutEntrarSeco : ui->gridLayoutSairSeco;
    QGridLayout* chuva = entrada ? ui->gridLayoutEntrarChuva : ui->gridLayoutSairChuva;
    preencherPagina(seco, indices, entrada, true);
    preencherPagina(chuva, indices, entrada, false);
}

// Rebuilds one grid from nothing: a single notice when the direction has no arrows, otherwise a
// header in row 0 and one row per arrow from row 1. The editable cells are also recorded under the
// arrow's position, which is how the other methods find them again.
void frmItensAnaliseRotogramaVelocidadeArea::preencherPagina(QGridLayout* grade, const QList<int>& indices,
                                                            bool entrada, bool seco)
{
    limparPagina(grade);
    QWidget* pagina = grade->parentWidget();
    if (indices.isEmpty()) {
        auto* r = rotuloTraduzido(kSemSetas, pagina);
        r->setObjectName(QStringLiteral("lblNenhumaSeta"));
        grade->addWidget(r, 0, 0, Qt::AlignCenter);
        return;
    }
    for (int c = 0; c < 6; ++c) {
        auto* r = rotuloTraduzido(kCabecalhos[c], pagina);
        r->setMaximumSize(300, 25);
        r->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grade->addWidget(r, 0, c, Qt::AlignBottom);
    }
    // One map per weather, shared by the entering and leaving grids.
    celulasPagina& celulas = seco ? m_seco : m_chuva;
    int linha = 1;
    for (int i : indices) {
        const areaSeta& s = m_setas->at(i);

        auto* numero = tamanho(new QPushButton(QString::number(s.numero), pagina), 30, 25, 35, 25);
        numero->setEnabled(false);
        grade->addWidget(numero, linha, 0, Qt::AlignTop);

        auto* angulo = tamanho(new QLineEdit(textoAngulo(s.angulo), pagina), 40, 25, 55, 25);
        angulo->setEnabled(false);
        grade->addWidget(angulo, linha, 1, Qt::AlignTop);

        auto* espera = tamanho(new QLineEdit(QString::number(s.espera) + QStringLiteral(" seg"), pagina), 40, 25, 60, 25);
        espera->setObjectName(QStringLiteral("espera_%1").arg(s.numero));
        grade->addWidget(espera, linha, 2, Qt::AlignTop);
        // The wait is free text with a unit; extrairNumero gets the number back when saving.
        celulas.esperas.insert(i, espera);

        auto* velocidade = tamanho(new QComboBox(pagina), 60, 25, 85, 25);
        velocidade->setObjectName(QStringLiteral("velocidade_%1").arg(s.numero));
        // Each value goes in at the front, so the list runs from 100 down to 5.
        for (int v = 5; v <= 100; v += 5)
            velocidade->insertItem(0, QString::number(v), v);
        // A stored speed that is not in the list, such as 0 or 42, leaves no selection; the empty
        // text then reads back as 0.
        velocidade->setCurrentIndex(velocidade->findData(seco ? s.velocidadeSeco : s.velocidadeChuva));
        grade->addWidget(velocidade, linha, 3, Qt::AlignTop);
        celulas.velocidades.insert(i, velocidade);

        auto* audio = tamanho(new QPushButton(pagina), 30, 25, 30, 25);
        audio->setObjectName(QStringLiteral("audio_%1").arg(s.numero));
        audio->setIcon(QIcon(QStringLiteral(":/main/imagens/211.png")));
        audio->setProperty("idSeta", s.numero);
        audio->setProperty("isEntrada", entrada);
        audio->setProperty("isSeco", seco);
        // All play buttons share one slot, which learns the row from this property and the page
        // from "isSeco".
        audio->setProperty(kIndice, i);
        connect(audio, &QPushButton::clicked, this, &frmItensAnaliseRotogramaVelocidadeArea::executaAudio);
        grade->addWidget(audio, linha, 4, Qt::AlignTop);

        auto* mensagem = tamanho(new QComboBox(pagina), 80, 25, 600, 25);
        mensagem->setObjectName(QStringLiteral("mensagem_%1").arg(s.numero));
        PreviaAudio::preencherMensagens(mensagem, mensagensDe(entrada));
        // The arrow's own message by its id (texts may repeat); the first one when it is not listed.
        const int atual = mensagem->findData(s.audio);
        // With an empty list the index stays at -1, which the save takes as "keep the arrow's
        // message".
        mensagem->setCurrentIndex(atual >= 0 ? atual : (mensagem->count() > 0 ? 0 : -1));
        grade->addWidget(mensagem, linha, 5, Qt::AlignTop);
        celulas.mensagens.insert(i, mensagem);
        ++linha;
    }
    // The rows stay at the top of the page.
    grade->setRowStretch(linha, 1);
}

void frmItensAnaliseRotogramaVelocidadeArea::loadFinished(bool ok)
{
    // A page that failed to load gets the same calls; a dialog already closed makes none.
    Q_UNUSED(ok);
    // A load can still report its end after done() has run, and the scripts must not be started
    // for a closing dialog.
    if (m_fechado)
        return;
    for (const QString& instrucao : instrucoes(m_tipoArea, m_idArea))
        ui->wvAreasOnline->page()->runJavaScript(instrucao);
}

// Copies wait and message of one direction from one weather page to the other; 'paraSeco' names
// the target. With true, "10 seg" typed on the rain page replaces the dry page's text. Speeds are
// left out because each weather has its own.
void frmItensAnaliseRotogramaVelocidadeArea::sincronizar(bool entrada, bool paraSeco)
{
    if (!m_setas)
        return;
    const celulasPagina& de = paraSeco ? m_chuva : m_seco;
    celulasPagina& para = paraSeco ? m_seco : m_chuva;
    for (int i = 0; i < m_setas->size(); ++i) {
        const areaSeta& s = m_setas->at(i);
        if (entrada ? !ehEntrada(s) : !ehSaida(s))
            continue;
        // A position without a cell yields a null pointer, so each pair is checked before it is
        // used.
        QLineEdit* esperaDe = de.esperas.value(i);
        QLineEdit* esperaPara = para.esperas.value(i);
        if (esperaDe && esperaPara)
            esperaPara->setText(esperaDe->text());
        QComboBox* mensagemDe = de.mensagens.value(i);
        QComboBox* mensagemPara = para.mensagens.value(i);
        // Copying the index is enough because both boxes were filled from the same list of the
        // direction.
        if (mensagemDe && mensagemPara)
            mensagemPara->setCurrentIndex(mensagemDe->currentIndex());
    }
}

// The page that became current shows what was typed on the other one.
void frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_3_currentChanged(int index)
{
    // Index 0 is the dry page, so arriving there copies from rain to dry, and leaving it copies
    // from dry to rain.
    sincronizar(true, index == 0);
}

void frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_2_currentChanged(int index)
{
    sincronizar(false, index == 0);
}

// Previews what is currently chosen in the row, not what is stored in the arrow, so edits can be
// heard before they are saved.
void frmItensAnaliseRotogramaVelocidadeArea::executaAudio()
{
    auto* botao = qobject_cast<QPushButton*>(sender());
    if (!botao || !m_setas)
        return;
    bool ok = false;
    const int indice = botao->property(kIndice).toInt(&ok);
    // The position was fixed when the row was built, so it is checked against the list as it is
    // now.
    if (!ok || indice < 0 || indice >= m_setas->size())
        return;
    const bool seco = botao->property("isSeco").toBool();
    const celulasPagina& celulas = seco ? m_seco : m_chuva;
    // The message chosen, by its id: equal texts keep apart.
    const int mensagem = dadoAtual(celulas.mensagens.value(indice));
    // Ids above this limit are custom phrases without a recording; the speed is not played alone
    // either.
    if (mensagem > PreviaAudio::kMaiorMensagemGravada) {
        InterfaceUsuario::informacao(this, QCoreApplication::translate("dlgItensAnaliseRotogramaVelocidadeArea", "Frase"),
                                     QCoreApplication::translate("dlgItensAnaliseRotogramaVelocidadeArea", "Prévia da reprodução indisponível para frases personalizadas"),
                                     QMessageBox::Ok);
        return;
    }
    QComboBox* velocidades = celulas.velocidades.value(indice);
    // No selected speed gives 0 here, just as it does when saving.
    const int velocidade = velocidades ? extrairNumero(velocidades->currentText()) : 0;
    const QString locale = PreviaAudio::localePrograma();
    const QStringList arquivos =
        PreviaAudio::arquivos(PreviaAudio::pastaGravacoes(locale), locale, mensagem, velocidade);
    // No player is created when there is nothing to play.
    if (arquivos.isEmpty())
        return;
    // Each preview plays on a player of its own, kept until the dialog goes.
    auto* previa = new PreviaAudio(arquivos, this);
    previa->listaReproducao()->setCurrentIndex(0);
    previa->play();
}

// Reads each speed from its own weather page, but wait and message from the dry page alone, which
// is why both directions are synchronized first. A refused value shows an error and leaves the
// dialog open, because accept() is reached only after the last arrow.
void frmItensAnaliseRotogramaVelocidadeArea::on_btnSalvar_clicked()
{
    if (!m_setas)
        return;
    // Each direction's shown page into the other one: a rain page still showing holds edits that
    // its dry page has not seen yet. The dry pages are read below.
    sincronizar(true, ui->tabWidget_3->currentIndex() != 0);
    // A current index other than 0 means the rain page is showing, so it is the source and the dry
    // page the target; with index 0 the copy goes the other way.
    sincronizar(false, ui->tabWidget_2->currentIndex() != 0);
    for (int i = 0; i < m_setas->size(); ++i) {
        areaSeta& s = (*m_setas)[i];
        if (!ehEntrada(s) && !ehSaida(s))
            continue;
        QComboBox* seco = m_seco.velocidades.value(i);
        QComboBox* chuva = m_chuva.velocidades.value(i);
        QLineEdit* espera = m_seco.esperas.value(i);
        QComboBox* mensagem = m_seco.mensagens.value(i);
        // An arrow without a full set of cells keeps its stored values.
        if (!seco || !chuva || !espera || !mensagem)
            continue;
        // The text "80" gives 80, and a box without a selection gives 0, which passes the range
        // check.
        const int velSeco = extrairNumero(seco->currentText());
        if (velSeco < 0 || velSeco > 200) {
            InterfaceUsuario::critica(this, windowTitle(), QCoreApplication::translate("dlgItensAnaliseRotogramaVelocidadeArea", "Erro velocidade"));
            return;
        }
        s.velocidadeSeco = velSeco;
        const int velChuva = extrairNumero(chuva->currentText());
        if (velChuva < 0 || velChuva > 200) {
            InterfaceUsuario::critica(this, windowTitle(), QCoreApplication::translate("dlgItensAnaliseRotogramaVelocidadeArea", "Erro velocidade"));
            return;
        }
        s.velocidadeChuva = velChuva;
        // The unit may be edited away: "20 seg" and "20" both give 20, and an emptied field gives
        // 0.
        const int tempo = extrairNumero(espera->text());
        if (tempo < 0) {
            InterfaceUsuario::critica(this, windowTitle(), QCoreApplication::translate("dlgItensAnaliseRotogramaVelocidadeArea", "Erro tempo de espera"));
            return;
        }
        s.espera = tempo;
        // The entry chosen, by its id; with an empty list the message stays as it was.
        if (mensagem->currentIndex() >= 0)
            s.audio = dadoAtual(mensagem);
    }
    accept();
}

// Accepting, rejecting and closing the window all end here, so this one override covers every way
// out.
void frmItensAnaliseRotogramaVelocidadeArea::done(int resultado)
{
    // Set before stop(), since interrupting a load may itself report loadFinished.
    m_fechado = true;
    ui->wvAreasOnline->stop();
    QDialog::done(resultado);
}

void frmItensAnaliseRotogramaVelocidadeArea::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) {
        // Covers only the texts from the form; labels made in code are unknown to it and are
        // handled by the loop.
        ui->retranslateUi(this);
        const QList<QLabel*> rotulos = findChildren<QLabel*>();
        for (QLabel* r : rotulos) {
            // Labels from the form lack this property and give an empty string, so they keep the
            // text retranslateUi has just set.
            const QString fonte = r->property(kTextoFonte).toString();
            if (!fonte.isEmpty())
                r->setText(traduzir(fonte.toUtf8().constData()));
        }
    }
    QDialog::changeEvent(evento);
}
