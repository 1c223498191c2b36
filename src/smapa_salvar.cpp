// sMapa: saving what was drawn. Routes and polygon areas are named in a small dialog; reference
// points and ZPT areas go through their editors, filled from the drawing. Insert confirmations of
// this map's own requests end the drawing tool.
#include "smapa.h"

#include "cliconf.h"
#include "frmareazpt.h"
#include "frmpontoreferencia.h"
#include "funcoes.h"
#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "graphicsviewmapa.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Window-rights bits of each save.
constexpr quint64 kDireitoRota = 0x100;
constexpr quint64 kDireitoArea = 0x80;
constexpr quint64 kDireitoPontoReferencia = 0x40;
constexpr quint64 kDireitoAreaZpt = 0x20000;

// True only when each bit of the mask is present, and false without a conf. With mask 0x80, rights
// 0x180 give 0x80 and pass, while rights 0x100 give 0 and are refused.
bool temDireito(cliConf* conf, quint64 bit)
{
    return conf && (conf->getPermVisualizacao() & bit) == bit;
}

// Height (north-south) and width (east-west) of the rectangle between two corners, in metres.
void medidas(double lat1, double lon1, double lat2, double lon2, double* altura, double* largura)
{
    *altura = graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat2, lon1);
    *largura = graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat1, lon2);
}

// The centre's six texts into an editor (both editors have the same six setters).
template <class E>
void preencherCentro(E* e, double latitude, double longitude)
{
    const grausMinutosSegundos lat = decomporGMS(latitude);
    const grausMinutosSegundos lon = decomporGMS(longitude);
    e->setLatCentralGrau(lat.graus);
    e->setLatCentralMinuto(lat.minutos);
    e->setLatCentralSegundo(lat.segundos);
    e->setLongCentralGrau(lon.graus);
    e->setLongCentralMinuto(lon.minutos);
    e->setLongCentralSegundo(lon.segundos);
}

// The first corner goes into the upper-left fields and the second into the lower-right ones.
// Nothing is sorted here, so the caller must pass the corners in that order.
template <class E>
void preencherCantos(E* e, double lat1, double lon1, double lat2, double lon2)
{
    e->setLatSupEsq(lat1);
    e->setLatInfDir(lat2);
    e->setLongSupEsq(lon1);
    e->setLongInfDir(lon2);
}

} // namespace

// Shared by the polygon and the ZPT saves. The area passed in is the truncated whole number that
// was compared with the minimum, so the message shows the very value that was refused.
QString sMapa::textoAreaMinima(qint64 area) const
{
    return tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²").arg(areaMinima).arg(area);
}

// Builds the dialog without running it. A null raio leaves out the radius field and also picks the
// object name, so the one function serves routes and areas. The widgets handed back through nome
// and raio are children of the dialog: read them before deleting it. The map is its parent, but
// both callers delete it themselves, otherwise each save would leave one more hidden dialog
// behind.
QDialog* sMapa::dialogoNome(const QString& titulo, const QString& rotulo, QLineEdit** nome, QSpinBox** raio)
{
    auto* d = new QDialog(this);
    d->setObjectName(raio ? QStringLiteral("dlgSalvarRota") : QStringLiteral("dlgSalvarArea"));
    d->setModal(true);
    d->setWindowTitle(titulo);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(rotulo, d));
    *nome = new QLineEdit(tr("novo"), d);
    (*nome)->setObjectName(QStringLiteral("ledtNome"));
    // The names the server takes, in the old QRegExp syntax.
    (*nome)->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), *nome));
    linhaNome->addWidget(*nome);
    if (raio) {
        linhaNome->addWidget(new QLabel(tr("Raio:"), d));
        *raio = new QSpinBox(d);
        (*raio)->setObjectName(QStringLiteral("spbRaio"));
        (*raio)->setRange(100, 10000);
        (*raio)->setValue(200);
        (*raio)->setToolTip(tr("Raio de 100 a 10.000 metros"));
        linhaNome->addWidget(*raio);
    }
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), d);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), d);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // accept() and reject() hide the dialog and set its result without destroying it, which is why
    // the callers can still read the fields afterwards.
    connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    // Giving d to the layout installs it on the dialog, and this also makes the dialog the parent
    // of the two buttons' row and the name row.
    auto* tudo = new QVBoxLayout(d);
    tudo->addLayout(linhaNome);
    tudo->addLayout(botoes);
    return d;
}

// Picks the save by the checked tool, testing route, area, reference point and ZPT in that order.
// With no active drawing or no checked tool it does nothing. Editing a stored rectangle does not
// come through here: it calls the matching save directly.
void sMapa::salvar()
{
    SLOG("sMapa::salvar", SDebug::ENTRADA, " %s\n", "salvar()");
    if (!visao->desenhoAtivo)
        return;
    if (actDesenharRota->isChecked())
        salvarRota();
    else if (actDesenharArea->isChecked())
        salvar_area();
    else if (actDesenharPontoReferencia->isChecked())
        salvar_ponto_referencia();
    else if (actDesenharAreaZpt->isChecked())
        salvar_area_zpt();
}

// Saves a new route or an edited one, told apart by rotoidEdicao: 0 means new, another value is
// the route that getPontosRotaOk() loaded. The result leaves as a signal with copied points, and
// the drawing itself is not changed here.
void sMapa::salvarRota()
{
    if (!temDireito(conf, kDireitoRota)) {
        InterfaceUsuario::critica(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!ultimoPontoRota)
        return;
    QLineEdit* nome = nullptr;
    QSpinBox* raio = nullptr;
    // The QPointer turns null if the dialog is destroyed while it runs. Its child fields are gone
    // with it, so d has to be tested before nome or raio is touched.
    QPointer<QDialog> d = dialogoNome(tr("Salvar rota"), tr("Nome da rota:"), &nome, &raio);
    // The spin box keeps its 100 to 10000 range here too: a stored radius of 50 would come up as
    // 100, and be saved as 100 if confirmed.
    if (rotoidEdicao != 0) {
        nome->setText(rotnomeEdicao);
        raio->setValue(int(rotraioEdicao));
    }
    QString texto;
    // An empty name reports the error and runs the same dialog again, so the radius already chosen
    // is kept. The loop ends with a usable name, or returns when the dialog is cancelled or gone.
    for (;;) {
        const int resultado = InterfaceUsuario::executar(d);
        if (!d || resultado != QDialog::Accepted) {
            delete d;
            return;
        }
        nome->setFocus();
        // The validator's pattern also matches an empty text and one made of spaces, so the test
        // has to be made here. simplified() trims the ends and folds inner runs of spaces: "  rota
        // 1 " becomes "rota 1".
        texto = nome->text().simplified();
        if (!texto.isEmpty())
            break;
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
    }
    // Read before the delete, because the spin box dies with the dialog.
    const uint32_t metros = uint32_t(raio->value());
    delete d;
    // From the last point drawn back to the first.
    QList<ponto> pontos;
    // Each point reaches the one before it through its incoming line, and the first point, having
    // no such line, ends the walk. Points drawn A, B, C are listed as C, B, A. The ponto
    // constructor takes longitude first, and each copy keeps its own raio apart from the route's
    // value in metros.
    for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr) {
        ponto copia(p->longitude, p->latitude);
        copia.raio = p->raio;
        pontos << copia;
    }
    if (pontos.size() < 2) {
        InterfaceUsuario::informacao(this, tr("Erro"), tr("A rota deve possuir no mí­nimo dois pontos!"));
        return;
    }
    if (rotoidEdicao != 0)
        emit atualizarRota(this, rotoidEdicao, texto, metros, pontos);
    else
        emit inserirRota(this, texto, metros, pontos, false);
}

// The right, the number of vertices and the minimum area are all checked before the name is asked,
// so nobody names an area that would then be refused. This save only inserts.
void sMapa::salvar_area()
{
    SLOG("sMapa::salvar_area", SDebug::ENTRADA, " %s\n", "salvar_area()");
    if (!temDireito(conf, kDireitoArea)) {
        InterfaceUsuario::critica(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!desenhoArea)
        return;
    if (desenhoArea->lstPontos.size() < 3) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Uma área deve ter ao menos três pontos!"));
        return;
    }
    // Cut to whole square metres before the comparison. With a minimum of 100, an area of 99.9
    // counts as 99 and is refused, while 100.7 counts as 100 and passes.
    const qint64 area = qint64(std::trunc(calcularAreaPoligono(desenhoArea->lstPontos)));
    if (area < qint64(areaMinima)) {
        InterfaceUsuario::critica(this, tr("Erro"), textoAreaMinima(area));
        return;
    }
    QLineEdit* nome = nullptr;
    QPointer<QDialog> d = dialogoNome(tr("Salvar área"), tr("Nome da área:"), &nome, nullptr);
    const int resultado = InterfaceUsuario::executar(d);
    // The text is copied before the dialog and its field are deleted. If the dialog has already
    // gone, an empty text stands in and nome is left alone.
    const QString texto = d ? nome->text().simplified() : QString();
    delete d;
    if (resultado != QDialog::Accepted)
        return;
    if (texto.isEmpty()) {
        // The area flow ends here; the drawing stays.
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
        return;
    }
    // Tested again because the dialog ran since the first test, and the drawing may have ended
    // meanwhile.
    if (desenhoArea)
        emit inserirArea(this, texto, desenhoArea->lstPontos, false);
}

// A polygon of n vertices gives n - 2 triangles, and fewer than three vertices give 0. For sides
// ab = 30, ac = 40 and bc = 50, s is 60 and the product is 30 * 60 * 20 * 10 = 360000, whose root
// is 600, the same as 30 * 40 / 2.
double sMapa::calcularAreaPoligono(QList<ponto> lstPontos) const
{
    // A fan of triangles from the first vertex, each by Heron's formula.
    if (lstPontos.size() < 3)
        return 0.0;
    const ponto& a = lstPontos.at(0);
    const ponto* b = &lstPontos.at(1);
    double soma = 0.0;
    for (int i = 2; i < lstPontos.size(); ++i) {
        const ponto& c = lstPontos.at(i);
        const double ab = graphicsViewMapa::distanciaEntrePontos(a.latitude, a.longitude, b->latitude, b->longitude);
        const double ac = graphicsViewMapa::distanciaEntrePontos(a.latitude, a.longitude, c.latitude, c.longitude);
        const double bc = graphicsViewMapa::distanciaEntrePontos(b->latitude, b->longitude, c.latitude, c.longitude);
        const double s = (ab + ac + bc) / 2.0;
        // Collinear vertices can round the product below 0: that triangle has no area.
        const double produto = (s - ab) * s * (s - ac) * (s - bc);
        soma += std::sqrt(std::max(0.0, produto));
        // The current vertex becomes the middle corner of the next triangle. c refers to an
        // element of the list, not to a loop copy, so the pointer outlives this pass as long as
        // the list is not modified.
        b = &c;
    }
    return soma;
}

// Serves both the drawing tool and the editing of a stored point. The id in the drawing's record
// decides: 0 inserts, any other value updates that point.
void sMapa::salvar_ponto_referencia()
{
    SLOG("sMapa::salvar_ponto_referencia", SDebug::ENTRADA, " %s\n", "salvar_ponto_referencia()");
    if (!temDireito(conf, kDireitoPontoReferencia)) {
        InterfaceUsuario::critica(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!desenhoPontoReferencia)
        return;
    // Taken by value, so the id and the corners remain usable even if the drawing goes away while
    // the editor runs.
    const dadosPontoReferencia r = desenhoPontoReferencia->pontoReferencia;
    delete janPontoReferencia;
    janPontoReferencia = new frmPontoReferencia(this, conf);
    QPointer<frmPontoReferencia> e = janPontoReferencia;
    e->limpar();
    // Items of three words; leftover words are dropped.
    const QStringList partes = r.getAcao().split(QLatin1Char(' '));
    // Seven words "A B C D E F G" give the items "A B C " and "D E F ", since at i = 6 the test 8
    // < 7 fails. A trailing space only adds an empty last part, which is dropped the same way.
    if (partes.size() > 2) {
        for (int i = 0; i + 2 < partes.size(); i += 3)
            e->adicionarItemAcao(partes.at(i) + QLatin1Char(' ') + partes.at(i + 1) + QLatin1Char(' ') +
                                 partes.at(i + 2) + QLatin1Char(' '));
    } else {
        // Fewer than three words, an empty action included, still give the editor one blank item.
        e->adicionarItemAcao(QString());
    }
    if (r.getPoreoid() != 0) {
        e->setNome(r.getNome());
        e->setDescricao(r.getDescricao());
        e->setEmbarcavel(r.getEmbarcado() != 0);
    }
    const double lat1 = r.getLatitude1(), lon1 = r.getLongitude1(), lat2 = r.getLatitude2(), lon2 = r.getLongitude2();
    preencherCantos(e.data(), lat1, lon1, lat2, lon2);
    if (actDesenharPontoReferencia->isChecked() || r.getPoreoid() != 0) {
        double altura = 0, largura = 0;
        // The height is measured along the first longitude and the width along the first latitude.
        // Both are then cut to whole metres, so 152.9 is shown as 152.
        medidas(lat1, lon1, lat2, lon2, &altura, &largura);
        e->setAltura(int(altura));
        e->setLargura(int(largura));
        preencherCentro(e.data(), (lat1 + lat2) / 2.0, (lon1 + lon2) / 2.0);
    }
    // Set once more after the size and the centre, so the last values written to these fields are
    // the exact corners, not ones rebuilt from rounded figures.
    preencherCantos(e.data(), lat1, lon1, lat2, lon2);
    SLOG("sMapa::salvar_ponto_referencia", SDebug::ENTRADA, " %s\n", "janPontoReferencia->exec()");
    // The editor runs in the left operand, so !e is evaluated afterwards and catches an editor
    // destroyed meanwhile.
    if (InterfaceUsuario::executar(e) != QDialog::Accepted || !e)
        return;
    const uint8_t embarcado = e->isEmbarcavel() ? 1 : 0;
    if (r.getPoreoid() != 0)
        emit atualizarPontoReferencia(this, r.getPoreoid(), e->getNome(), e->getDescricao(), e->getLatSupEsq(),
                                      e->getLongSupEsq(), e->getLatInfDir(), e->getLongInfDir(), e->acao, embarcado);
    else
        emit inserirPontoReferencia(this, e->getNome(), e->getDescricao(), e->getLatSupEsq(), e->getLongSupEsq(),
                                    e->getLatInfDir(), e->getLongInfDir(), e->acao, embarcado);
}

// Like the reference point save, but new and edited areas leave through one signal, where id 0
// stands for a new area.
void sMapa::salvar_area_zpt()
{
    SLOG("sMapa::salvar_area_zpt", SDebug::ENTRADA, " %s\n", "salvar_area_zpt()");
    if (!temDireito(conf, kDireitoAreaZpt)) {
        InterfaceUsuario::critica(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"));
        return;
    }
    if (!desenhoAreaZpt)
        return;
    const dadosAreaZpt r = desenhoAreaZpt->areaZpt;
    delete janAreaZpt;
    janAreaZpt = new frmAreaZpt(this, conf);
    QPointer<frmAreaZpt> e = janAreaZpt;
    e->limpar();
    if (r.getId() != 0) {
        e->setNome(r.getNome());
        e->setDescricao(r.getDescricao());
    }
    const double lat1 = r.getLatitude1(), lon1 = r.getLongitude1(), lat2 = r.getLatitude2(), lon2 = r.getLongitude2();
    preencherCantos(e.data(), lat1, lon1, lat2, lon2);
    if (actDesenharAreaZpt->isChecked() || r.getId() != 0) {
        double altura = 0, largura = 0;
        medidas(lat1, lon1, lat2, lon2, &altura, &largura);
        // Only a new area must reach the minimum; a stored one opens whatever its size. The
        // product is truncated, not its sides: 30.5 by 20.2 metres gives 616, where whole sides
        // would give 600.
        if (r.getId() == 0) {
            const qint64 area = qint64(std::trunc(altura * largura));
            if (area < qint64(areaMinima)) {
                InterfaceUsuario::critica(this, tr("Erro"), textoAreaMinima(area));
                return;
            }
        }
        e->setAltura(int(altura));
        e->setLargura(int(largura));
        preencherCentro(e.data(), (lat1 + lat2) / 2.0, (lon1 + lon2) / 2.0);
    }
    preencherCantos(e.data(), lat1, lon1, lat2, lon2);
    // The test above saw only the drawn rectangle, while the corners sent are read back from the
    // editor. It therefore receives the minimum as well.
    e->setAreaMinima(areaMinima);
    SLOG("sMapa::salvar_area_zpt", SDebug::ENTRADA, " %s\n", "janAreaZpt->exec()");
    if (InterfaceUsuario::executar(e) != QDialog::Accepted || !e)
        return;
    // An edited area keeps its rule; a new one has none.
    emit inserirAtualizarAreaZpt(this, r.getId(), e->getNome(), e->getDescricao(), e->getLatSupEsq(),
                                 e->getLongSupEsq(), e->getLatInfDir(), e->getLongInfDir(), r.getRegra() != 0);
}

// ---- the end of a tool after an insertion ----------------------------------------------------

bool sMapa::pedidoMeu(uint16_t ticket)
{
    // Works because the insert signals carry this map as their first argument. A ticket whose
    // requester is null never matches.
    return conf && conf->getComando(ticket).solicitante.data() == this;
}

// Unchecking the action is what ends the tool. If it is already unchecked, Qt emits no change.
void sMapa::ocultarArea()
{
    if (actDesenharArea)
        actDesenharArea->setChecked(false);
}

void sMapa::ocultarPontoReferencia()
{
    if (actDesenharPontoReferencia)
        actDesenharPontoReferencia->setChecked(false);
}

void sMapa::ocultarAreaZpt()
{
    if (actDesenharAreaZpt)
        actDesenharAreaZpt->setChecked(false);
}

// The ticket alone decides, so an insertion asked by another window leaves this map's tool as it
// is.
void sMapa::ocultarArea(uint32_t areoid, uint16_t ticket)
{
    Q_UNUSED(areoid);
    if (pedidoMeu(ticket))
        ocultarArea();
}

void sMapa::ocultarPontoReferencia(uint32_t poreoid, uint16_t ticket)
{
    Q_UNUSED(poreoid);
    if (pedidoMeu(ticket))
        ocultarPontoReferencia();
}

void sMapa::ocultarAreaZpt(uint32_t arezptoid, uint16_t ticket)
{
    Q_UNUSED(arezptoid);
    if (pedidoMeu(ticket))
        ocultarAreaZpt();
}
