// The alert registers of the general row: each line's type lists, the editor's states, the texts
// a save sends, and the own-reply rule of the association list.
#include "cachealertas.h"
#include "cliconf.h"
#include "frmcadevento.h"
#include "frmcadeventomotos.h"
#include "frmcadeventomoviracaminhoneiro.h"
#include "frmcadeventoplonvatra.h"
#include "frmcadeventoquenzillight.h"
#include "frmcadeventoyrq.h"
#include "gravadorinterface.h"
#include "sframeeventoitem.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using fabrica = std::function<frmCadEventoBase*(cliConf*)>;

template <class T>
fabrica de()
{
    return [](cliConf* c) { return new T(nullptr, c); };
}

QStringList dadosDe(const QComboBox* c)
{
    QStringList d;
    for (int i = 0; i < c->count(); ++i)
        d << c->itemData(i).toString();
    return d;
}

} // namespace

Q_DECLARE_METATYPE(fabrica)

class tst_cadastroAlertas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tiposPorLinha_data();
    void tiposPorLinha();
    void salvarTextos();
    void linhasIncompletas();
    void estados();
    void limiteYrq();
    void respostaDeOutro();

private:
    std::unique_ptr<GravadorInterface> m_interface;
    std::unique_ptr<cliConf> m_conf;
};

void tst_cadastroAlertas::initTestCase()
{
    m_interface = std::make_unique<GravadorInterface>();
    m_conf = std::make_unique<cliConf>();
    QCOMPARE(m_conf->iniciarBd(), QString());
    cacheAlertas::semear(*m_conf);
    m_conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
}

void tst_cadastroAlertas::cleanupTestCase()
{
    m_conf.reset();
    m_interface.reset();
}

void tst_cadastroAlertas::tiposPorLinha_data()
{
    QTest::addColumn<fabrica>("criar");
    QTest::addColumn<QStringList>("condicoes");
    QTest::addColumn<QStringList>("acoes");
    QTest::addColumn<QString>("todos"); // the text of the action entry 0, when there is one
    auto l = [](const char* s) { return QString::fromLatin1(s).split(' '); };
    QTest::newRow("geral") << de<frmCadEvento>() << l("231 10 517 21 240 500 20 652 516 510 502 60 513 40 70 71 508 531")
                           << l("-1 0 231 10 21 240 514 528 529 515 534 536") << "Todos os sensores";
    QTest::newRow("YRQ: p antes de r") << de<frmCadEventoYrq>() << l("100 22 517 500 505 41 73 72")
                                       << l("-1 0 100 22 520") << "Todos os sensores";
    QTest::newRow("Motos") << de<frmCadEventoMotos>() << l("500 505 41 73 72") << l("-1 520") << "";
    QTest::newRow("Plonvatra sem 500") << de<frmCadEventoPlonvatra>() << l("505 41 73 72") << l("-1 520") << "";
    QTest::newRow("Quenzil Light") << de<frmCadEventoQuenzilLight>() << l("231 517 240 500 516 221 510 502 537")
                                   << l("-1 0 231 517 240 514 528 529 515") << "Todos os Sensores";
    QTest::newRow("Movira: 673 só nas condições") << de<frmCadEventoMoviraDadevorizeri>()
                                                  << l("231 517 240 500 516 510 502 537 673")
                                                  << l("-1 0 231 517 240 514 515") << "Todos os Sensores";
}

void tst_cadastroAlertas::tiposPorLinha()
{
    QFETCH(fabrica, criar);
    QFETCH(QStringList, condicoes);
    QFETCH(QStringList, acoes);
    QFETCH(QString, todos);
    std::unique_ptr<frmCadEventoBase> f(criar(m_conf.get()));
    QMetaObject::invokeMethod(f.get(), "adicionar");
    QCOMPARE(f->linhasCondicao().size(), 1);
    QCOMPARE(f->linhasAcao().size(), 1);
    QCOMPARE(dadosDe(f->linhasCondicao().first()->cboTipo()).join(QLatin1Char(' ')), condicoes.join(QLatin1Char(' ')));
    QCOMPARE(dadosDe(f->linhasAcao().first()->cboTipo()).join(QLatin1Char(' ')), acoes.join(QLatin1Char(' ')));
    QComboBox* tiposAcao = f->linhasAcao().first()->cboTipo();
    QCOMPARE(tiposAcao->currentData().toString(), QStringLiteral("-1"));
    QCOMPARE(tiposAcao->itemText(tiposAcao->findData(QStringLiteral("0"))), todos);
    QCOMPARE(f->linhasCondicao().first()->getFusoHorario(), QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(f->linhasAcao().first()->getFusoHorario(), QString());
}

// A new alert with one row per letter sends the texts the rows hold; an edit sends its id.
void tst_cadastroAlertas::salvarTextos()
{
    frmCadEvento f(nullptr, m_conf.get());
    QSignalSpy inserir(&f, &frmCadEvento::inserirEvento);
    QSignalSpy atualizar(&f, &frmCadEvento::atualizarEvento);
    QSignalSpy listas(&f, &frmCadEvento::getEventosEntidade);
    QSignalSpy associacoes(&f, &frmCadEvento::getAssociacaoEventoVeiculo);
    const QString condicoes = QStringLiteral("10 E 1 502 < 60 513 I JOAO^SILVA 70 R Zona^Sul,^Norte,12 71 p 7,Posto^A "
                                             "508 M CHEGADA");
    const QString acoes = QStringLiteral("0 E 1 534 121 17 536 84 4 515 I 120");
    // The new alert's empty rows give way to loaded ones.
    QMetaObject::invokeMethod(&f, "adicionar");
    QList<sFrameEventoItemAbstract*> vazias = f.linhasCondicao() + f.linhasAcao();
    for (const QString& i : textoAlerta::itens(condicoes))
        f.adicionarItemEvento(i);
    for (const QString& i : textoAlerta::itens(acoes))
        f.adicionarItemAcao(i);
    for (sFrameEventoItemAbstract* l : vazias) {
        f.removerItemEvento(l);
        f.removerItemAcao(l);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(inserir.count(), 1);
    QCOMPARE(inserir.at(0).at(1).toString(), condicoes);
    QCOMPARE(inserir.at(0).at(2).toString(), acoes);
    QCOMPARE(listas.count(), 1);
    QCOMPARE(associacoes.count(), 1);
    QVERIFY(f.linhasCondicao().isEmpty());

    // Only "Nenhuma" among the actions: an empty action text.
    QMetaObject::invokeMethod(&f, "adicionar");
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(inserir.count(), 2);
    QCOMPARE(inserir.at(1).at(2).toString(), QString());
    QCOMPARE(atualizar.count(), 0);
}

// Ruling: an incomplete row stops the save with a box naming it; nothing is sent.
void tst_cadastroAlertas::linhasIncompletas()
{
    frmCadEvento f(nullptr, m_conf.get());
    QSignalSpy inserir(&f, &frmCadEvento::inserirEvento);
    QMetaObject::invokeMethod(&f, "adicionar");
    f.adicionarItemEvento(QStringLiteral("502 < 60"));
    f.linhasCondicao().at(1)->edtValor()->clear();
    m_interface->mensagens.clear();
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(inserir.count(), 0);
    QCOMPARE(m_interface->mensagens.size(), 1);
    QCOMPARE(m_interface->mensagens.first().texto, QStringLiteral("Há uma condição incompleta na linha 2."));
    QCOMPARE(m_interface->mensagens.first().titulo, f.windowTitle());
    QCOMPARE(f.linhasCondicao().size(), 2);
}

// Browsing, adding and editing; "&Cancelar" drops "*novo" without a request, or reloads.
void tst_cadastroAlertas::estados()
{
    m_conf->insEvento(41, QStringLiteral("10 E 1"), QStringLiteral("21 O 1"), QStringLiteral("ana"), 1, QString());
    frmCadEvento f(nullptr, m_conf.get());
    QSignalSpy excluir(&f, &frmCadEvento::excluirEvento);
    QMetaObject::invokeMethod(&f, "carregaEventos");
    QCOMPARE(f.lstEventos()->count(), 1);
    QVERIFY(f.lstEventos()->item(0)->text().startsWith(QStringLiteral("ana: ")));
    QVERIFY(f.lstEventos()->item(0)->text().contains(QStringLiteral(" _>>_ ")));
    QVERIFY(!f.btnSalvar()->isEnabled());

    QMetaObject::invokeMethod(&f, "adicionar");
    QCOMPARE(f.lstEventos()->currentItem()->text(), QStringLiteral("*novo"));
    QVERIFY(!f.lstEventos()->isEnabled());
    QCOMPARE(f.btnExcluir()->text(), QStringLiteral("&Cancelar"));
    QMetaObject::invokeMethod(&f, "excluir");
    QCOMPARE(excluir.count(), 0);
    QCOMPARE(f.lstEventos()->count(), 1);
    QVERIFY(f.linhasCondicao().isEmpty());

    f.lstEventos()->setCurrentRow(0);
    QMetaObject::invokeMethod(&f, "editar");
    QVERIFY(f.editando());
    QVERIFY(f.lstEventos()->currentItem()->text().startsWith(QLatin1Char('*')));
    QCOMPARE(f.linhasCondicao().first()->estado().tipoDados, QStringLiteral("10"));
    QCOMPARE(f.fusoHorario(), QStringLiteral("America/Sao_Paulo"));
    QMetaObject::invokeMethod(&f, "excluir");
    QCOMPARE(excluir.count(), 0);
    QVERIFY(!f.lstEventos()->item(0)->text().startsWith(QLatin1Char('*')));
    QVERIFY(!f.editando());

    // Removing the only row does nothing.
    QMetaObject::invokeMethod(&f, "adicionar");
    f.removerItemEvento(f.linhasCondicao().first());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.linhasCondicao().size(), 1);
    f.limpar();
}

// YRQ: a fourth row is refused; an alert of four items opens three rows and tells it.
void tst_cadastroAlertas::limiteYrq()
{
    m_conf->insEvento(42, QStringLiteral("100 E 1 22 O 0 505 < 10 41 c 1"), QStringLiteral("520 I 5"),
                      QStringLiteral("ana"), 4, QString());
    frmCadEventoYrq f(nullptr, m_conf.get());
    QMetaObject::invokeMethod(&f, "adicionar");
    for (int i = 0; i < 4; ++i)
        f.adicionarItemEvento();
    QCOMPARE(f.linhasCondicao().size(), 3);
    f.limpar();

    QMetaObject::invokeMethod(&f, "carregaEventos");
    f.lstEventos()->setCurrentRow(0);
    m_interface->mensagens.clear();
    QMetaObject::invokeMethod(&f, "editar");
    QCOMPARE(f.linhasCondicao().size(), 3);
    QCOMPARE(m_interface->mensagens.size(), 1);
    QCOMPARE(m_interface->mensagens.first().texto,
             QStringLiteral("Este alerta tem mais de 3 itens; somente os 3 primeiros serão mantidos."));
    f.limpar();
}

// Ruling: the association list opens the register only for its own request of its line's command.
void tst_cadastroAlertas::respostaDeOutro()
{
    frmCadEventoMotos f(nullptr, m_conf.get());
    QObject outro;
    const quint16 alheio = m_conf->novoComando(286, QVariant(), &outro);
    f.getAssociacaoEventoVeiculoMotosOk(alheio);
    QVERIFY(f.isHidden());
    const quint16 outraLinha = m_conf->novoComando(280, QVariant(), &f);
    f.getAssociacaoEventoVeiculoMotosOk(outraLinha);
    QVERIFY(f.isHidden());
    const quint16 proprio = m_conf->novoComando(286, QVariant(), &f);
    f.getAssociacaoEventoVeiculoMotosOk(proprio);
    QVERIFY(!f.isHidden());
}

QTEST_MAIN(tst_cadastroAlertas)
#include "tst_cadastro_alertas.moc"
