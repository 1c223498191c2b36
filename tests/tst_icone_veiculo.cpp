// The vehicle icon colours through the real main window against the scripted central: the
// colour list, applying a colour to selected vehicles (cache, list and request), the checks,
// the cumulative filter, and the success box for this dialog's own request only.
#include "cliconf.h"
#include "dadosveiculo.h"
#include "frmconfigurariconeveiculo.h"
#include "frmmain.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "traducao.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using P = protocoloTeste;

const QStringList kPlacas = {"ABC-1200", "ABD-3400", "XYZ-1299", "QAB-5512"};

sessaoTeste::opcoes frota()
{
    sessaoTeste::opcoes o;
    o.veiculos = kPlacas.size();
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (int i = 0; i < f.veiculos.size(); ++i)
            f.veiculos[i].placa = kPlacas.at(i);
    };
    return o;
}

QStringList placas(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text().section(QStringLiteral(" - "), 0, 0);
    return r;
}

QListWidgetItem* itemDa(QListWidget* l, const QString& placa)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().startsWith(placa + QStringLiteral(" - ")))
            return l->item(i);
    return nullptr;
}

bool mesmoIcone(const QIcon& a, uint8_t cor)
{
    return a.pixmap(16).toImage() == QIcon(frmConfigurarIconeVeiculo::imagemDaCor(cor)).pixmap(16).toImage();
}

// Runs the dialog through its action; 'passos' drives it while it is open.
bool executar(sessaoTeste& s, std::function<void(frmConfigurarIconeVeiculo*)> passos)
{
    s.prompts().respostasDialogo.enqueue([passos](QDialog* d) {
        passos(qobject_cast<frmConfigurarIconeVeiculo*>(d));
        return int(QDialog::Rejected);
    });
    return s.acionar(QStringLiteral("&Configurar ícone veículo"));
}

} // namespace

class tst_iconeVeiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }
    void cores();
    void aplicar();
    void verificacoesEFiltro();
    void selecaoGrande();
    void falhas_data();
    void falhas();
    void respostasPorMudanca();
    // Last: the translators it installs stay for the rest of the run.
    void listaInteira();
};

void tst_iconeVeiculo::cores()
{
    sessaoTeste s(frota());
    QVERIFY(s.logar());
    QStringList textos;
    QList<int> codigos;
    QVERIFY(executar(s, [&](frmConfigurarIconeVeiculo* d) {
        for (int i = 0; i < d->cmbIcone->count(); ++i) {
            textos << d->cmbIcone->itemText(i);
            codigos << (d->cmbIcone->itemData(i).isValid() ? d->cmbIcone->itemData(i).toInt() : -1);
        }
        QCOMPARE(d->cmbIcone->currentIndex(), 0);
        QCOMPARE(d->lstwVeiculos->count(), kPlacas.size());
    }));
    QCOMPARE(textos, QStringList({"Selecione...", "Amarelo", "Azul", "Branco", "Cian", "Cinza", "Laranja", "Marrom",
                                  "Preto", "Violeta", "Verde", "Vermelho"}));
    QCOMPARE(codigos, QList<int>({-1, 10, 2, 9, 4, 5, 0, 3, 1, 7, 6, 8}));
}

void tst_iconeVeiculo::aplicar()
{
    sessaoTeste s(frota());
    QVERIFY(s.logar());
    const quint32 id0 = s.frota().veiculos.at(0).veioid;
    const quint32 id2 = s.frota().veiculos.at(2).veioid;
    QVERIFY(executar(s, [&](frmConfigurarIconeVeiculo* d) {
        QCOMPARE(placas(d->lstwVeiculos), QStringList({"ABC-1200", "ABD-3400", "QAB-5512", "XYZ-1299"}));
        itemDa(d->lstwVeiculos, kPlacas.at(0))->setSelected(true);
        itemDa(d->lstwVeiculos, kPlacas.at(2))->setSelected(true);
        d->cmbIcone->setCurrentIndex(d->cmbIcone->findText(QStringLiteral("Amarelo")));
        d->btnAlterarIcone->click();
        // The cache and the list take the colour at once; the form starts over.
        QCOMPARE(s.conf().getVeiculo(id0).getCorIcone(), quint8(10));
        QCOMPARE(s.conf().getVeiculo(id2).getCorIcone(), quint8(10));
        QVERIFY(mesmoIcone(itemDa(d->lstwVeiculos, kPlacas.at(0))->icon(), 10));
        QVERIFY(!mesmoIcone(itemDa(d->lstwVeiculos, kPlacas.at(1))->icon(), 10));
        QCOMPARE(d->cmbIcone->currentIndex(), 0);
        QVERIFY(d->lstwVeiculos->selectedItems().isEmpty());
        quadroTeste q;
        QVERIFY(s.aguardarPedido(274, &q));
        QCOMPARE(q.numero(0), quint64(10));
        QList<QList<parametroTeste>> registros;
        QVERIFY(P::lerArray(q.parametro(1)->valor, &registros));
        QList<quint64> ids;
        for (const auto& r : registros)
            ids << r.first().numero();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QList<quint64>({qMin(id0, id2), qMax(id0, id2)}));

        // Another requester's acceptance shows nothing; this dialog's shows the box once.
        s.prompts().mensagens.clear();
        s.principal().enviarQuadro('A', 274, quint16(q.ticket + 1000), P::bloco({}));
        s.responder(q, P::bloco({}));
        ESPERAR_IGUAL(s.prompts().mensagens.size(), 1);
        QCOMPARE(s.prompts().mensagens.first().texto,
                 frmConfigurarIconeVeiculo::tr("ícone(s) alterado(s) com sucesso!"));

        // "Laranja" is code 0.
        itemDa(d->lstwVeiculos, kPlacas.at(1))->setSelected(true);
        d->cmbIcone->setCurrentIndex(d->cmbIcone->findText(QStringLiteral("Laranja")));
        d->btnAlterarIcone->click();
        QVERIFY(s.aguardarPedido(274, &q));
        QCOMPARE(q.numero(0), quint64(0));
    }));
    QCOMPARE(s.prompts().mensagens.size(), 1);
}

void tst_iconeVeiculo::verificacoesEFiltro()
{
    sessaoTeste s(frota());
    QVERIFY(s.logar());
    int enviados = -1;
    QVERIFY(executar(s, [&](frmConfigurarIconeVeiculo* d) {
        QSignalSpy envio(d, &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos);
        // No colour, then no vehicle: a box each, nothing sent.
        itemDa(d->lstwVeiculos, kPlacas.at(0))->setSelected(true);
        d->btnAlterarIcone->click();
        d->lstwVeiculos->clearSelection();
        d->cmbIcone->setCurrentIndex(1);
        d->btnAlterarIcone->click();
        QCOMPARE(s.prompts().mensagens.size(), 2);
        QCOMPARE(s.prompts().mensagens.at(0).texto, frmConfigurarIconeVeiculo::tr("é necessário selecionar um ícone!"));
        QCOMPARE(s.prompts().mensagens.at(1).texto,
                 frmConfigurarIconeVeiculo::tr("é necessário selecionar um ou mais veículos!"));

        // Small letters match capitals; each filter narrows what is shown; clearing restores all.
        d->ledtTexto->setText(QStringLiteral("ab"));
        d->tbtnFiltrar->click();
        QCOMPARE(placas(d->lstwVeiculos), QStringList({"ABC-1200", "ABD-3400", "QAB-5512"}));
        d->ledtTexto->setText(QStringLiteral("12"));
        d->tbtnFiltrar->click();
        QCOMPARE(placas(d->lstwVeiculos), QStringList({"ABC-1200", "QAB-5512"}));
        d->tbtnFiltroLimpar->click();
        QCOMPARE(d->lstwVeiculos->count(), kPlacas.size());
        QVERIFY(d->ledtTexto->text().isEmpty());
        enviados = envio.size();
    }));
    QCOMPARE(enviados, 0);
}

// A selection too large for one frame: every id goes, in as many requests as needed, each within
// a frame; the cache holds the colour, and the box comes once the last request is accepted.
void tst_iconeVeiculo::selecaoGrande()
{
    sessaoTeste::opcoes o;
    o.veiculos = 20000;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(executar(s, [&](frmConfigurarIconeVeiculo* d) {
        QCOMPARE(d->lstwVeiculos->count(), 20000);
        d->lstwVeiculos->selectAll();
        d->cmbIcone->setCurrentIndex(d->cmbIcone->findText(QStringLiteral("Verde")));
        s.prompts().mensagens.clear();
        d->btnAlterarIcone->click();
        QSet<quint64> ids;
        QList<quadroTeste> pedidos;
        while (ids.size() < 20000) {
            quadroTeste q;
            QVERIFY2(s.aguardarPedido(274, &q), qPrintable(QString::number(ids.size())));
            QVERIFY(q.bruto.size() <= 65535);
            QCOMPARE(q.numero(0), quint64(6));
            QList<QList<parametroTeste>> registros;
            QVERIFY(P::lerArray(q.parametro(1)->valor, &registros));
            for (const auto& r : registros)
                ids << r.first().numero();
            pedidos << q;
        }
        QVERIFY(pedidos.size() > 1);
        QVERIFY(!s.aguardarPedido(274, nullptr, 0));
        for (const quadroTeste& q : pedidos)
            s.responder(q, P::bloco({}));
        ESPERAR_IGUAL(s.prompts().mensagens.size(), 1);
        QCOMPARE(s.prompts().mensagens.first().texto,
                 frmConfigurarIconeVeiculo::tr("ícone(s) alterado(s) com sucesso!"));
    }));
    const QList<dadosVeiculo> veiculos = s.conf().getVeiculos();
    QCOMPARE(veiculos.size(), 20000);
    for (const dadosVeiculo& v : veiculos)
        QCOMPARE(v.getCorIcone(), quint8(6));
    QCOMPARE(s.prompts().mensagens.size(), 1);
}

void tst_iconeVeiculo::falhas_data()
{
    QTest::addColumn<QString>("mudancas");  // one per click, ';' between: "vehicles=colour", e.g. "0,1=10"
    QTest::addColumn<QString>("respostas"); // "r1 a0": refuse change 1, accept change 0; "queda": the central drops
    QTest::addColumn<QList<int>>("cores");  // the colour of vehicles 0.. after; -1 the one it had; empty: not read
    QTest::addColumn<QStringList>("caixas"); // this dialog's boxes: "ok", or how many vehicles were undone
    QTest::addColumn<bool>("alheio"); // another request takes a ticket while each change is sent
    QTest::newRow("recusada") << "0,1=10"
                              << "r0" << QList<int>{-1, -1, -1} << QStringList{"2"} << false;
    QTest::newRow("uma de duas recusada") << "0,1=10;2=8"
                                          << "r0 a1" << QList<int>{-1, -1, 8} << QStringList{"2", "ok"} << false;
    // The vehicles the second change set again keep its colour: nothing of the first is undone.
    QTest::newRow("sobrepostas, a primeira recusada") << "0=10;0,1=8"
                                                      << "r0 a1" << QList<int>{8, 8, -1} << QStringList{"ok"} << false;
    QTest::newRow("sobrepostas em parte, a primeira recusada")
        << "0,1=10;0=8"
        << "r0 a1" << QList<int>{8, -1, -1} << QStringList{"1", "ok"} << false;
    QTest::newRow("sobrepostas, a segunda recusada") << "0=10;0,1=8"
                                                     << "a0 r1" << QList<int>{10, -1, -1} << QStringList{"ok", "2"}
                                                     << false;
    QTest::newRow("sobrepostas, ambas recusadas") << "0=10;0=8"
                                                  << "r0 r1" << QList<int>{-1, -1, -1} << QStringList{"1"} << false;
    QTest::newRow("sobrepostas, recusadas ao contrário") << "0=10;0=8"
                                                         << "r1 r0" << QList<int>{-1, -1, -1} << QStringList{"1", "1"}
                                                         << false;
    QTest::newRow("conexão perdida") << "0,2=10"
                                     << "queda" << QList<int>() << QStringList{"2"} << false;
    QTest::newRow("aceita, outro pedido durante o envio") << "0,1=10"
                                                          << "a0" << QList<int>{10, 10, -1} << QStringList{"ok"}
                                                          << true;
}

// A change that the central refuses, or that is still unanswered when the connection is lost, is
// undone in the cache and told once with the vehicles really put back; each change gets its own
// box, whatever the other changes do. A change is followed by the ticket its request went with.
void tst_iconeVeiculo::falhas()
{
    QFETCH(QString, mudancas);
    QFETCH(QString, respostas);
    QFETCH(QList<int>, cores);
    QFETCH(QStringList, caixas);
    QFETCH(bool, alheio);
    sessaoTeste s(frota());
    QVERIFY(s.logar());
    QList<quint32> ids;
    QList<int> antes;
    for (const auto& v : s.frota().veiculos) {
        ids << v.veioid;
        antes << s.conf().getVeiculo(v.veioid).getCorIcone();
    }
    QStringList obtidas;
    QVERIFY(executar(s, [&](frmConfigurarIconeVeiculo* d) {
        const QString titulo = d->windowTitle();
        QObject outro;
        if (alheio)
            QObject::connect(d, &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos, &outro,
                             [&] { s.conf().novoComando(7, QVariant(), &outro); });
        QList<quadroTeste> pedidos;
        for (const QString& m : mudancas.split(QLatin1Char(';'))) {
            for (const QString& i : m.section(QLatin1Char('='), 0, 0).split(QLatin1Char(',')))
                itemDa(d->lstwVeiculos, kPlacas.at(i.toInt()))->setSelected(true);
            d->cmbIcone->setCurrentIndex(d->cmbIcone->findData(m.section(QLatin1Char('='), 1).toUInt()));
            d->btnAlterarIcone->click();
            quadroTeste q;
            QVERIFY(s.aguardarPedido(274, &q));
            pedidos << q;
        }
        for (const QString& r : respostas.split(QLatin1Char(' '))) {
            if (r == QLatin1String("queda"))
                s.principal().fechar();
            else if (r.startsWith(QLatin1Char('r')))
                s.recusar(pedidos.at(r.mid(1).toInt()), QStringLiteral("Veiculo inexistente"));
            else
                s.responder(pedidos.at(r.mid(1).toInt()), P::bloco({}));
        }
        auto dasCaixas = [&] {
            obtidas.clear();
            for (const auto& m : s.prompts().mensagens)
                if (m.titulo == titulo)
                    obtidas << (m.texto == frmConfigurarIconeVeiculo::tr("ícone(s) alterado(s) com sucesso!")
                                    ? QStringLiteral("ok")
                                    : m.texto);
            return obtidas.size();
        };
        ESPERAR_VERDADE(dasCaixas() >= caixas.size());
    }));
    QStringList esperadas;
    for (const QString& c : caixas)
        esperadas << (c == QLatin1String("ok")
                          ? c
                          : frmConfigurarIconeVeiculo::tr("A alteração de ícone de %1 veículo(s) não foi "
                                                          "confirmada pela central e foi desfeita.")
                                .arg(c));
    // Boxes of different answers may open in either order.
    std::sort(obtidas.begin(), obtidas.end());
    std::sort(esperadas.begin(), esperadas.end());
    QCOMPARE(obtidas, esperadas);
    for (int i = 0; i < cores.size(); ++i)
        QCOMPARE(int(s.conf().getVeiculo(ids.at(i)).getCorIcone()), cores.at(i) < 0 ? antes.at(i) : cores.at(i));
}

// Changes at once, the first in two requests: each change's box comes once, after its own last
// answer; an answer repeated for a ticket already answered shows nothing.
void tst_iconeVeiculo::respostasPorMudanca()
{
    sessaoTeste::opcoes o;
    o.veiculos = 4001;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QStringList caixas;
    QVERIFY(executar(s, [&](frmConfigurarIconeVeiculo* d) {
        auto mudar = [&](bool todos, uint cor) {
            if (todos)
                d->lstwVeiculos->selectAll();
            else
                d->lstwVeiculos->item(0)->setSelected(true);
            d->cmbIcone->setCurrentIndex(d->cmbIcone->findData(cor));
            d->btnAlterarIcone->click();
        };
        quadroTeste a1, a2, b, c;
        mudar(true, 10);
        QVERIFY(s.aguardarPedido(274, &a1));
        QVERIFY(s.aguardarPedido(274, &a2));
        mudar(false, 8);
        QVERIFY(s.aguardarPedido(274, &b));
        mudar(false, 6);
        QVERIFY(s.aguardarPedido(274, &c));
        const int antes = s.prompts().mensagens.size();
        s.responder(a1, P::bloco({}));
        s.responder(b, P::bloco({}));
        s.responder(a2, P::bloco({}));
        s.responder(b, P::bloco({}));
        s.responder(a1, P::bloco({}));
        s.recusar(c, QStringLiteral("Veiculo inexistente"));
        const QString titulo = d->windowTitle();
        const QString desfeita = frmConfigurarIconeVeiculo::tr("A alteração de ícone de %1 veículo(s) não foi "
                                                               "confirmada pela central e foi desfeita.")
                                     .arg(1);
        // The refusal's notice is of the last answer; the boxes of different answers may open in
        // either order.
        ESPERAR_VERDADE([&] {
            caixas.clear();
            for (const auto& m : s.prompts().mensagens.mid(antes))
                if (m.titulo == titulo)
                    caixas << m.texto;
            return caixas.size() >= 3 && caixas.contains(desfeita);
        }());
        std::sort(caixas.begin(), caixas.end());
    }));
    QStringList esperadas = {frmConfigurarIconeVeiculo::tr("ícone(s) alterado(s) com sucesso!"),
                             frmConfigurarIconeVeiculo::tr("ícone(s) alterado(s) com sucesso!"),
                             frmConfigurarIconeVeiculo::tr("A alteração de ícone de %1 veículo(s) não foi "
                                                           "confirmada pela central e foi desfeita.")
                                 .arg(1)};
    std::sort(esperadas.begin(), esperadas.end());
    QCOMPARE(caixas, esperadas);
}

// The open list of colours shows every name whole, in each language.
void tst_iconeVeiculo::listaInteira()
{
    for (const char* idioma : {"pt_BR", "es_AR", "en_GB"}) {
        if (qstrcmp(idioma, "pt_BR") != 0)
            QVERIFY(Traducao(QStringLiteral(":/translations/"), QStringLiteral("orvan")).carregar(QLocale(QLatin1String(idioma))));
        // A session for each language: the dialog reads its texts when it is made.
        sessaoTeste s(frota());
        QVERIFY(s.logar());
        int largura = 0, precisa = 0;
        QVERIFY(executar(s, [&](frmConfigurarIconeVeiculo* d) {
            d->cmbIcone->showPopup();
            QAbstractItemView* lista = d->cmbIcone->view();
            if (QTest::qWaitFor([lista] { return lista->isVisible(); }, testsupport::prazoEspera())) {
                largura = lista->viewport()->width();
                precisa = lista->sizeHintForColumn(0);
            }
            d->cmbIcone->hidePopup();
        }));
        QVERIFY2(precisa > 0 && largura >= precisa, qPrintable(QStringLiteral("%1: %2 < %3").arg(QLatin1String(idioma)).arg(largura).arg(precisa)));
    }
}

QTEST_MAIN(tst_iconeVeiculo)
#include "tst_icone_veiculo.moc"
