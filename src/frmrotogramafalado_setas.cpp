// The route-sheet window: the speed-area page and the direction arrows of an area.

#include "frmrotogramafalado.h"
#include "ui_dlgrotogramafalado.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmitensanaliserotogramavelocidadearea.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QListWidget>
#include <QPointer>
#include <QUrlQuery>

namespace {

constexpr quint16 kAcessoSetas = 455;

// The kind code of an area key's kind text (-1: not an area).
int tipoDaArea(const QString& tipo)
{
    // The match is exact and case-sensitive, so other text, an empty string included, falls
    // through to -1.
    if (tipo == QLatin1String("AREA"))
        return 0;
    if (tipo == QLatin1String("AREA ZPT"))
        return 1;
    if (tipo == QLatin1String("CIRCULAR"))
        return 2;
    return -1;
}

} // namespace

// Returns an empty QUrl when the base is not an http or https address with a host, which the
// caller detects with isValid(). A key typed as a+b&c leaves here as key=a%2Bb%26c.
QUrl frmRotogramaFalado::enderecoPaginaSetas(const QString& base, uint32_t login, const QString& chave,
                                            const QLocale& sistema)
{
    // Strict parsing makes a malformed address invalid instead of repairing it, so blanks around
    // the text are trimmed first.
    QUrl url(base.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        || url.host().isEmpty())
        return QUrl();
    // Every value goes in percent-encoded, so that '+', '&', '=' and '#' reach the page as typed.
    auto valor = [](const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); };
    // Starting from the query of the base keeps the parameters it already carries; the new ones
    // are appended after them.
    QUrlQuery consulta(url);
    consulta.addQueryItem(QStringLiteral("orvan"), QStringLiteral("true"));
    consulta.addQueryItem(QStringLiteral("locale"), valor(QLocale::countryToString(sistema.country())));
    consulta.addQueryItem(QStringLiteral("login"), QString::number(login));
    consulta.addQueryItem(QStringLiteral("key"), valor(chave));
    consulta.addQueryItem(QStringLiteral("areaSeta"), QStringLiteral("true"));
    url.setQuery(consulta);
    return url.isValid() ? url : QUrl();
}

void frmRotogramaFalado::on_btnVelocidadeAreaGrupo_clicked()
{
    const int pagina = ui->tbGrupos->currentIndex();
    if (pagina < 0)
        return;
    // value() yields 0 for a page beyond the end of the list, so a page without a group id of at
    // least 1 ends here without a message.
    if (idsGrupos.value(pagina, 0) < 1)
        return;
    auto* lista = qobject_cast<QListWidget*>(ui->tbGrupos->widget(pagina));
    QListWidgetItem* item = lista ? lista->currentItem() : nullptr;
    chavePontoArea chave;
    if (!item || !chavePontoArea::lerTexto(item->data(kPapelChave).toString(), &chave)) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Favor selecionar uma área com setas"));
        return;
    }
    const int tipo = tipoDaArea(chave.tipo);
    if (tipo < 0) {
        InterfaceUsuario::critica(this, windowTitle(), tr("O item selecionado é um ponto e não uma área!"));
        return;
    }
    // The id and kind are kept in members because the work continues in two later replies: first
    // the page address and login, then the arrows.
    idAreaSetas = chave.id;
    // The negative code has to be turned away before this cast: -1 would become 255.
    tipoAreaSetas = uint8_t(tipo);
    urlAreaSetas.clear();
    // From here until the new address is accepted, getAreaSetasOK drops an arriving arrow list.
    aguardandoSetas = false;
    SLOG("frmRotogramaFalado::on_btnVelocidadeAreaGrupo_clicked", SDebug::ENTRADA, " %s%u %s%d\n", "area=",
         unsigned(idAreaSetas), "tipo=", tipo);
    emit autenticacaoAreaSetas(this);
}

void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kAcessoSetas))
        return;
    const QUrl endereco = enderecoPaginaSetas(url, login, chave, QLocale::system());
    // The address, the login and the key stay out of the log.
    if (!endereco.isValid()) {
        urlAreaSetas.clear();
        SLOG("frmRotogramaFalado::autenticacaoAreaSetasOk", SDebug::ERRO, " %s\n", "endereco invalido");
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::critica(this, windowTitle(), tr("Endereço da página de velocidades inválido."));
        });
        return;
    }
    urlAreaSetas = endereco.toString(QUrl::FullyEncoded);
    // Set before the emit, since with direct connections the reply can arrive before the emit
    // returns and would otherwise be dropped.
    aguardandoSetas = true;
    emit getAreaSetas(this, idAreaSetas, tipoAreaSetas);
}

void frmRotogramaFalado::getAreaSetasOK(QList<areaSeta>& list)
{
    // The reply has no ticket: it is taken only while this window waits for one.
    if (!aguardandoSetas)
        return;
    aguardandoSetas = false;
    // The list lives only while the reply is delivered: the editor gets a copy.
    const QList<areaSeta> setas = list;
    // The lambda captures these copies, so another click that changes the members before it runs
    // cannot mix two areas.
    const uint32_t id = idAreaSetas;
    const uint8_t tipo = tipoAreaSetas;
    const QString url = urlAreaSetas;
    sessaoLogin::depoisDasLeituras(this, [this, setas, id, tipo, url] {
        if (setas.isEmpty()) {
            InterfaceUsuario::critica(this, windowTitle(), tr("Erro zero setas"));
            return;
        }
        QList<areaSeta> editadas = setas;
        // Events are processed while the editor is open, so this window may be destroyed
        // meanwhile; the pointer then reads null and the final emit is skipped.
        QPointer<frmRotogramaFalado> janela(this);
        auto* editor = new frmItensAnaliseRotogramaVelocidadeArea(nullptr, conf);
        // The editor has no parent to delete it, so it is deleted below. If something else
        // destroys it first, this pointer is null and the delete does nothing.
        QPointer<frmItensAnaliseRotogramaVelocidadeArea> guarda(editor);
        editor->setSetas(&editadas);
        editor->setArea(id, tipo);
        editor->setUrl(url);
        editor->setListasAudio(&mensagensEntrada, &mensagensSaida);
        editor->carregarSetas();
        // Rejecting or destroying the window also rejects the editor, which as a parentless dialog
        // would otherwise stay open.
        connect(this, &QDialog::rejected, editor, &QDialog::reject);
        connect(this, &QObject::destroyed, editor, &QDialog::reject);
        const int resultado = InterfaceUsuario::executar(editor);
        delete guarda.data();
        if (janela && resultado == QDialog::Accepted)
            emit janela->inserirAtualizarSeta(janela, id, tipo, editadas);
    });
}
