// The actions editor of a route-sheet group, built over a record and two message lists and run
// through the prompt seam: loading and saving the record, the toggles, the message lists'
// order, and the preview of each play button, played for real (silent MPEG frames under a
// temporary working folder; the audio sink is GStreamer's fakesink).
#include "frmitensanaliserotograma.h"
#include "gravadorinterface.h"
#include "previaaudio.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMediaPlaylist>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Tipo = InterfaceUsuario::Tipo;

// Silent MPEG-1 Layer III frames: 128 kbit/s, 44.1 kHz, mono, no CRC; an all-zero side info and
// payload decode to silence. 417 bytes a frame, 1152 samples (about 26 ms).
QByteArray mp3Silencioso(int quadros)
{
    QByteArray quadro(417, '\0');
    quadro[0] = char(0xFF);
    quadro[1] = char(0xFB);
    quadro[2] = char(0x90);
    quadro[3] = char(0xC0);
    return quadro.repeated(quadros);
}

const char* const kBotoes[] = {"btnReproduzirEntrarSeco", "btnReproduzirEntrarChuva", "btnReproduzirSairSeco",
                               "btnReproduzirSairChuva"};

// One editor over its own record and lists.
struct editor
{
    acoesEmbarcadas acoes;
    MapIntStr entrada;
    MapIntStr saida;
    std::unique_ptr<frmItensAnaliseRotograma> d;

    editor(const acoesEmbarcadas& a, MapIntStr e, MapIntStr s, bool listasNulas = false)
        : acoes(a), entrada(std::move(e)), saida(std::move(s))
    {
        d = std::make_unique<frmItensAnaliseRotograma>(nullptr, nullptr, QStringLiteral("Centro"), &acoes,
                                                       listasNulas ? nullptr : &entrada,
                                                       listasNulas ? nullptr : &saida);
    }

    template <class T>
    T* filho(const char* nome) const
    {
        T* w = d->findChild<T*>(QLatin1String(nome));
        if (!w)
            qWarning("sem %s", nome);
        return w;
    }
    QComboBox* lista(const char* nome) const { return filho<QComboBox>(nome); }
    QGroupBox* caixa(const char* nome) const { return filho<QGroupBox>(nome); }
    QStringList textos(const char* nome) const
    {
        QStringList t;
        for (int i = 0; i < lista(nome)->count(); ++i)
            t << lista(nome)->itemText(i);
        return t;
    }
    QList<int> ids(const char* nome) const
    {
        QList<int> r;
        for (int i = 0; i < lista(nome)->count(); ++i)
            r << lista(nome)->itemData(i).toInt();
        return r;
    }
    // How many of the four play buttons are enabled.
    int botoesHabilitados() const
    {
        int n = 0;
        for (const char* b : kBotoes)
            n += filho<QPushButton>(b)->isEnabled() ? 1 : 0;
        return n;
    }
    // Runs the dialog through the seam; 'passos' acts on it, then "Salvar" (or "Cancelar") is
    // clicked as the operator would.
    int executar(GravadorInterface& g, const std::function<void(editor&)>& passos, bool salvar = true)
    {
        g.respostasDialogo.enqueue([this, passos, salvar](QDialog* dialogo) {
            if (passos)
                passos(*this);
            filho<QPushButton>(salvar ? "btnSalvar" : "btnFechar")->click();
            return dialogo->result();
        });
        return InterfaceUsuario::executar(d.get());
    }
};

MapIntStr mensagensPadrao()
{
    return {{12, QStringLiteral("Reduza a velocidade")}, {14, QStringLiteral("Escola")}, {20, QStringLiteral("Curva")}};
}

QList<qint32> campos(const acoesEmbarcadas& a)
{
    return {a.velEntradaSeco, a.velEntradaChuva, a.velSaidaChuva, a.velSaidaSeco, a.restaurarConfPadrao,
            a.tempoAtivar, a.audioEntrar, a.audioSair, a.limiteVelocidadeEntrada, a.limiteVelocidadeSaida,
            a.regra};
}

acoesEmbarcadas registro(const QList<qint32>& v)
{
    acoesEmbarcadas a;
    a.velEntradaSeco = v[0];
    a.velEntradaChuva = v[1];
    a.velSaidaChuva = v[2];
    a.velSaidaSeco = v[3];
    a.restaurarConfPadrao = quint8(v[4]);
    a.tempoAtivar = v[5];
    a.audioEntrar = v[6];
    a.audioSair = v[7];
    a.limiteVelocidadeEntrada = v[8];
    a.limiteVelocidadeSaida = v[9];
    a.regra = v[10];
    return a;
}

} // namespace

class tst_rotogramaAcoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registroDeZeros();
    void idaEVolta_data();
    void idaEVolta();
    void cancelarNaoAltera();
    void restaurarConfPadrao();
    void listasDeMensagens();
    void primeiraMensagemAoMarcar_data();
    void primeiraMensagemAoMarcar();
    void mensagemPeloItem();
    void tabelaDePrevia_data();
    void tabelaDePrevia();
    void botoesDuranteReproducao();
    void arquivoAusente();

private:
    QTemporaryDir m_pasta;
    QString m_pastaAnterior;
    QByteArray m_dadosAnteriores;
    // The user's data folder of the test, holding the recordings.
    QString gravacoes() const { return m_pasta.filePath(QStringLiteral("dados/orvan")); }
    QLocale m_localeAnterior;
};

void tst_rotogramaAcoes::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    const QByteArray silencio = mp3Silencioso(20);
    for (const char* locale : {"es_AR", "pt_BR"}) {
        const QString pasta = gravacoes() + QStringLiteral("/audios/") + QLatin1String(locale);
        QVERIFY(QDir().mkpath(pasta));
        for (const char* nome : {"12.mp3", "v_60.mp3"}) {
            QFile f(pasta + QLatin1Char('/') + QLatin1String(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(silencio), qint64(silencio.size()));
        }
    }
    // The recordings are looked up in the program's data folders (the user's one here), never in
    // the working folder.
    m_pastaAnterior = QDir::currentPath();
    m_dadosAnteriores = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pasta.filePath(QStringLiteral("dados"))));
    QVERIFY(QDir().mkpath(m_pasta.filePath(QStringLiteral("trabalho/audios/es_AR"))));
    QVERIFY(QDir::setCurrent(m_pasta.filePath(QStringLiteral("trabalho"))));
    m_localeAnterior = QLocale();
}

void tst_rotogramaAcoes::cleanupTestCase()
{
    QDir::setCurrent(m_pastaAnterior);
    qputenv("XDG_DATA_HOME", m_dadosAnteriores);
}

void tst_rotogramaAcoes::init()
{
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_rotogramaAcoes::cleanup()
{
    QLocale::setDefault(m_localeAnterior);
}

// Zeros show nothing chosen; saved untouched they come back as zeros, the rule flag kept.
void tst_rotogramaAcoes::registroDeZeros()
{
    GravadorInterface g;
    acoesEmbarcadas zeros;
    zeros.regra = 1;
    editor e(zeros, mensagensPadrao(), mensagensPadrao());

    QCOMPARE(e.d->windowTitle(), QStringLiteral("Itens de Análise Grupo Centro"));
    QCOMPARE(e.filho<QTabWidget>("tabWidget")->currentIndex(), 0);
    for (const char* c : {"gbLimiteVelocidadeEntrada", "gbAudioTrechoEntrada", "gbLimiteVelocidadeSaida",
                          "gbAudioTrechoSaida"})
        QVERIFY2(!e.caixa(c)->isChecked(), c);
    for (const char* l : {"cbVelEntradaSeco", "cbVelEntradaChuva", "cbVelSaidaSeco", "cbVelSaidaChuva", "cbAudioEntrar",
                          "cbAudioSair"})
        QVERIFY2(e.lista(l)->currentIndex() == -1, l);
    QCOMPARE(e.filho<QSpinBox>("sbTempoAtivar")->value(), 0);
    QVERIFY(!e.filho<QCheckBox>("cbRestaurarConfPadrao")->isChecked());

    // Four speed lists of 100 down to 5, the speed as data.
    QList<int> velocidades;
    for (int v = 100; v >= 5; v -= 5)
        velocidades << v;
    for (const char* l : {"cbVelEntradaSeco", "cbVelEntradaChuva", "cbVelSaidaSeco", "cbVelSaidaChuva"}) {
        QCOMPARE(e.ids(l), velocidades);
        QCOMPARE(e.lista(l)->itemText(0), QStringLiteral("100"));
    }

    QCOMPARE(e.executar(g, {}), int(QDialog::Accepted));
    QCOMPARE(campos(e.acoes), campos(zeros));
    QCOMPARE(g.dialogos.size(), 1);
    QVERIFY(g.mensagens.isEmpty());
}

// A record shown and saved back unchanged; values no item carries show no selection and save 0.
void tst_rotogramaAcoes::idaEVolta_data()
{
    QTest::addColumn<QList<qint32>>("entrada");
    QTest::addColumn<QList<qint32>>("salvo");
    //                 vES  vEC vSC vSS rest tempo aE  aS  lE lS regra
    QTest::newRow("tudo") << QList<qint32>{60, 40, 30, 50, 0, 25, 14, 20, 1, 1, 0}
                          << QList<qint32>{60, 40, 30, 50, 0, 25, 14, 20, 1, 1, 0};
    QTest::newRow("restaurar") << QList<qint32>{5, 100, 45, 55, 1, 60, 12, 12, 0, 1, 1}
                               << QList<qint32>{5, 100, 45, 55, 1, 60, 12, 12, 0, 1, 1};
    // Off the lists: a speed of 110 or 7, an unknown message in a checked box, 61 seconds.
    QTest::newRow("fora das listas") << QList<qint32>{110, 7, 0, 0, 0, 61, 99, 0, 1, 0, 5}
                                     << QList<qint32>{0, 0, 0, 0, 0, 60, 0, 0, 1, 0, 5};
}

void tst_rotogramaAcoes::idaEVolta()
{
    QFETCH(QList<qint32>, entrada);
    QFETCH(QList<qint32>, salvo);
    GravadorInterface g;
    editor e(registro(entrada), mensagensPadrao(), mensagensPadrao());
    QCOMPARE(e.caixa("gbLimiteVelocidadeEntrada")->isChecked(), entrada[8] != 0);
    QCOMPARE(e.caixa("gbAudioTrechoEntrada")->isChecked(), entrada[6] != 0);
    QCOMPARE(e.caixa("gbLimiteVelocidadeSaida")->isChecked(), entrada[9] != 0);
    QCOMPARE(e.caixa("gbAudioTrechoSaida")->isChecked(), entrada[7] != 0);
    QCOMPARE(e.lista("cbVelEntradaSeco")->currentData().toInt(), salvo[0]);
    QCOMPARE(e.lista("cbAudioEntrar")->currentData().toInt(), salvo[6]);
    QCOMPARE(e.executar(g, {}), int(QDialog::Accepted));
    QCOMPARE(campos(e.acoes), salvo);
}

// "Cancelar" leaves the record as it was, whatever the form holds.
void tst_rotogramaAcoes::cancelarNaoAltera()
{
    GravadorInterface g;
    const acoesEmbarcadas a = registro({60, 40, 30, 50, 0, 25, 14, 20, 1, 1, 1});
    editor e(a, mensagensPadrao(), mensagensPadrao());
    const int r = e.executar(
        g,
        [](editor& ed) {
            ed.caixa("gbLimiteVelocidadeEntrada")->setChecked(false);
            ed.lista("cbVelSaidaSeco")->setCurrentIndex(0);
            ed.filho<QSpinBox>("sbTempoAtivar")->setValue(3);
        },
        false);
    QCOMPARE(r, int(QDialog::Rejected));
    QCOMPARE(campos(e.acoes), campos(a));
}

// Restoring the default disables the leaving speeds; clearing it enables them, also when the
// limit box is checked only afterwards.
void tst_rotogramaAcoes::restaurarConfPadrao()
{
    {
        editor e(registro({0, 0, 30, 50, 1, 0, 0, 0, 0, 1, 0}), {}, {});
        auto* restaurar = e.filho<QCheckBox>("cbRestaurarConfPadrao");
        QVERIFY(restaurar->isChecked());
        QVERIFY(!e.lista("cbVelSaidaSeco")->isEnabled());
        QVERIFY(!e.lista("cbVelSaidaChuva")->isEnabled());
        restaurar->setChecked(false);
        QVERIFY(e.lista("cbVelSaidaSeco")->isEnabled());
        QVERIFY(e.lista("cbVelSaidaChuva")->isEnabled());
        restaurar->setChecked(true);
        QVERIFY(!e.lista("cbVelSaidaSeco")->isEnabled());
    }
    {
        // Restored, with the limit box clear: checking the box keeps the speeds disabled until
        // the restore is cleared; clearing the box disables them with the rest of it.
        editor e(registro({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}), {}, {});
        auto* caixa = e.caixa("gbLimiteVelocidadeSaida");
        auto* restaurar = e.filho<QCheckBox>("cbRestaurarConfPadrao");
        caixa->setChecked(true);
        QVERIFY(restaurar->isEnabled());
        QVERIFY(!e.lista("cbVelSaidaSeco")->isEnabled());
        restaurar->setChecked(false);
        QVERIFY(e.lista("cbVelSaidaSeco")->isEnabled());
        caixa->setChecked(false);
        QVERIFY(!e.lista("cbVelSaidaSeco")->isEnabled());
        caixa->setChecked(true);
        QVERIFY(e.lista("cbVelSaidaSeco")->isEnabled());
        QVERIFY(e.lista("cbVelSaidaChuva")->isEnabled());
    }
}

// Id 0 is never listed; texts in the order of the program's locale (not by character code),
// equal texts by id; each list from its own map; a null map leaves its list empty.
void tst_rotogramaAcoes::listasDeMensagens()
{
    const MapIntStr entrada{{0, QStringLiteral("Nenhum")},  {7, QStringLiteral("Zeta")}, {3, QStringLiteral("Ébano")},
                            {9, QStringLiteral("Abc")},     {5, QStringLiteral("Abc")},  {2, QStringLiteral("abc")},
                            {10001, QStringLiteral("Frase")}};
    const MapIntStr saida{{4, QStringLiteral("Saída")}};
    {
        editor e(acoesEmbarcadas(), entrada, saida);
        QCOMPARE(e.textos("cbAudioEntrar"), (QStringList{QStringLiteral("abc"), QStringLiteral("Abc"),
                                                          QStringLiteral("Abc"), QStringLiteral("Ébano"),
                                                          QStringLiteral("Frase"), QStringLiteral("Zeta")}));
        QCOMPARE(e.ids("cbAudioEntrar"), (QList<int>{2, 5, 9, 3, 10001, 7}));
        QCOMPARE(e.ids("cbAudioSair"), QList<int>{4});
    }
    {
        editor e(acoesEmbarcadas(), entrada, saida, true);
        QCOMPARE(e.lista("cbAudioEntrar")->count(), 0);
        QCOMPARE(e.lista("cbAudioSair")->count(), 0);
    }
    // The filler empties a list before filling it.
    QComboBox lista;
    lista.addItem(QStringLiteral("antigo"), 1);
    PreviaAudio::preencherMensagens(&lista, &saida);
    QCOMPARE(lista.count(), 1);
    QCOMPARE(lista.itemData(0).toInt(), 4);
    PreviaAudio::preencherMensagens(&lista, nullptr);
    QCOMPARE(lista.count(), 0);
}

// Checking either message box with nothing chosen chooses the first message, which is saved;
// a message already chosen stays.
void tst_rotogramaAcoes::primeiraMensagemAoMarcar_data()
{
    QTest::addColumn<bool>("sair");
    QTest::newRow("ao entrar") << false;
    QTest::newRow("ao sair") << true;
}

void tst_rotogramaAcoes::primeiraMensagemAoMarcar()
{
    QFETCH(bool, sair);
    const char* caixa = sair ? "gbAudioTrechoSaida" : "gbAudioTrechoEntrada";
    const char* lista = sair ? "cbAudioSair" : "cbAudioEntrar";
    GravadorInterface g;
    editor e(acoesEmbarcadas(), mensagensPadrao(), mensagensPadrao());
    QCOMPARE(e.lista(lista)->currentIndex(), -1);
    QCOMPARE(e.executar(g, [caixa](editor& ed) { ed.caixa(caixa)->setChecked(true); }), int(QDialog::Accepted));
    // "Curva" (20) comes first.
    QCOMPARE(sair ? e.acoes.audioSair : e.acoes.audioEntrar, 20);
    QCOMPARE(sair ? e.acoes.audioEntrar : e.acoes.audioSair, 0);

    editor outro(acoesEmbarcadas(), mensagensPadrao(), mensagensPadrao());
    outro.lista(lista)->setCurrentIndex(2);
    outro.caixa(caixa)->setChecked(true);
    QCOMPARE(outro.lista(lista)->currentData().toInt(), 12);
}

// Two messages of one text: the one chosen is saved and previewed, not the lowest id.
void tst_rotogramaAcoes::mensagemPeloItem()
{
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    GravadorInterface g;
    const MapIntStr iguais{{3, QStringLiteral("Atenção")}, {12, QStringLiteral("Atenção")}};
    acoesEmbarcadas a;
    a.audioEntrar = 12;
    a.audioSair = 12;
    editor e(a, iguais, iguais);
    QCOMPARE(e.lista("cbAudioEntrar")->currentIndex(), 1);
    e.filho<QPushButton>("btnReproduzirEntrarSeco")->click();
    QVERIFY(e.d->previa());
    QCOMPARE(e.d->previa()->listaReproducao()->media(0).request().url().toLocalFile(),
             QDir(gravacoes()).filePath(QStringLiteral("audios/es_AR/12.mp3")));
    QCOMPARE(e.executar(g, {}), int(QDialog::Accepted));
    QCOMPARE(e.acoes.audioEntrar, 12);
    QCOMPARE(e.acoes.audioSair, 12);
}

// The four play buttons: which message and which speed each plays, by the state of its tab.
void tst_rotogramaAcoes::tabelaDePrevia_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<qint32>>("acoes");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QStringList>("arquivos"); // under the data folder; empty: nothing plays
    QTest::addColumn<bool>("frase");

    const QString es = QStringLiteral("audios/es_AR/");
    //                                                       vES vEC vSC vSS rest t aE aS lE lS regra
    QTest::newRow("entrar seco es_AR") << "es_AR" << QList<qint32>{60, 35, 0, 0, 0, 10, 12, 0, 1, 0, 0}
                                       << "btnReproduzirEntrarSeco" << QStringList{es + "12.mp3", es + "v_60.mp3"}
                                       << false;
    QTest::newRow("entrar chuva") << "es_AR" << QList<qint32>{60, 35, 0, 0, 0, 10, 12, 0, 1, 0, 0}
                                  << "btnReproduzirEntrarChuva" << QStringList{es + "12.mp3", es + "v_35.mp3"} << false;
    QTest::newRow("entrar sem limite") << "es_AR" << QList<qint32>{60, 35, 0, 0, 0, 10, 12, 0, 0, 0, 0}
                                       << "btnReproduzirEntrarSeco" << QStringList{es + "12.mp3"} << false;
    QTest::newRow("entrar sem mensagem") << "es_AR" << QList<qint32>{60, 35, 0, 0, 0, 10, 0, 0, 1, 0, 0}
                                         << "btnReproduzirEntrarSeco" << QStringList{es + "v_60.mp3"} << false;
    QTest::newRow("sair seco") << "es_AR" << QList<qint32>{0, 0, 45, 60, 0, 10, 0, 12, 0, 1, 0}
                               << "btnReproduzirSairSeco" << QStringList{es + "12.mp3", es + "v_60.mp3"} << false;
    QTest::newRow("sair chuva") << "es_AR" << QList<qint32>{0, 0, 45, 60, 0, 10, 0, 12, 0, 1, 0}
                                << "btnReproduzirSairChuva" << QStringList{es + "12.mp3", es + "v_45.mp3"} << false;
    QTest::newRow("sair seco restaurando") << "es_AR" << QList<qint32>{0, 0, 45, 60, 1, 10, 0, 12, 0, 1, 0}
                                           << "btnReproduzirSairSeco" << QStringList{es + "12.mp3"} << false;
    QTest::newRow("sair chuva restaurando") << "es_AR" << QList<qint32>{0, 0, 45, 60, 1, 10, 0, 12, 0, 1, 0}
                                            << "btnReproduzirSairChuva" << QStringList{es + "12.mp3"} << false;
    QTest::newRow("caixas limpas") << "es_AR" << QList<qint32>{60, 35, 45, 60, 0, 10, 0, 0, 0, 0, 0}
                                   << "btnReproduzirEntrarSeco" << QStringList() << false;
    QTest::newRow("frase") << "es_AR" << QList<qint32>{60, 35, 0, 0, 0, 10, 10001, 0, 1, 0, 0}
                           << "btnReproduzirEntrarSeco" << QStringList() << true;
    QTest::newRow("frase ao sair") << "es_AR" << QList<qint32>{0, 0, 45, 60, 0, 10, 0, 10001, 0, 1, 0}
                                   << "btnReproduzirSairChuva" << QStringList() << true;
    QTest::newRow("en_US") << "en_US" << QList<qint32>{60, 35, 0, 0, 0, 10, 12, 0, 1, 0, 0}
                           << "btnReproduzirEntrarSeco"
                           << QStringList{"audios/en_GB/12.mp3", "audios/en_GB/v_60.mp3"} << false;
    QTest::newRow("pt_BR") << "pt_BR" << QList<qint32>{60, 35, 0, 0, 0, 10, 12, 0, 1, 0, 0}
                           << "btnReproduzirEntrarSeco"
                           << QStringList{"audios/pt_BR/12.mp3", "audios/pt_BR/v_60.mp3"} << false;
}

void tst_rotogramaAcoes::tabelaDePrevia()
{
    QFETCH(QString, locale);
    QFETCH(QList<qint32>, acoes);
    QFETCH(QString, botao);
    QFETCH(QStringList, arquivos);
    QFETCH(bool, frase);

    QLocale::setDefault(QLocale(locale));
    GravadorInterface g;
    MapIntStr mensagens = mensagensPadrao();
    mensagens.insert(10001, QStringLiteral("Frase do cliente"));
    editor e(registro(acoes), mensagens, mensagens);
    if (frase) {
        // The phrase stays chosen in a message box that is then cleared.
        const bool sair = botao.contains(QLatin1String("Sair"));
        e.caixa(sair ? "gbAudioTrechoSaida" : "gbAudioTrechoEntrada")->setChecked(false);
        QCOMPARE(e.lista(sair ? "cbAudioSair" : "cbAudioEntrar")->currentData().toInt(), 10001);
    }
    e.filho<QPushButton>(botao.toLatin1().constData())->click();

    if (frase) {
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).tipo, Tipo::Informacao);
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Frase"));
        QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("Prévia da reprodução indisponível para frases personalizadas"));
        QCOMPARE(g.mensagens.at(0).botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QVERIFY(g.mensagens.isEmpty());
    }
    if (arquivos.isEmpty()) {
        QVERIFY(!e.d->previa());
        QVERIFY(e.d->findChildren<QMediaPlayer*>().isEmpty());
        QCOMPARE(e.botoesHabilitados(), 4);
        return;
    }
    PreviaAudio* p = e.d->previa();
    QVERIFY(p);
    QCOMPARE(p->parent(), e.d.get());
    QCOMPARE(p->volume(), 100);
    QMediaPlaylist* lista = p->listaReproducao();
    QCOMPARE(p->playlist(), lista);
    QCOMPARE(lista->parent(), p);
    QStringList tocados;
    for (int i = 0; i < lista->mediaCount(); ++i)
        tocados << QDir(gravacoes()).relativeFilePath(lista->media(i).request().url().toLocalFile());
    QCOMPARE(tocados, arquivos);
    QCOMPARE(lista->currentIndex(), 0);
    // Whatever the files, the buttons come back once the preview ends.
    ESPERAR_IGUAL(p->state(), QMediaPlayer::StoppedState);
    ESPERAR_IGUAL(e.botoesHabilitados(), 4);
}

// Played for real: the message, then the speed; the four buttons disabled from the start of the
// preview to its end. A second preview replaces the player; closing the dialog mid-play is safe.
void tst_rotogramaAcoes::botoesDuranteReproducao()
{
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    editor e(registro({60, 0, 0, 0, 0, 10, 12, 0, 1, 0, 0}), mensagensPadrao(), mensagensPadrao());

    struct passo
    {
        QMediaPlayer::State estado;
        int habilitados;
    };
    QList<passo> passos;
    QList<int> indices;
    QList<QMediaPlayer::Error> erros;
    auto seguir = [&](PreviaAudio* p) {
        // Connected after the dialog's own slot: sees the buttons as that slot left them.
        QObject::connect(p, &QMediaPlayer::stateChanged, p,
                         [&](QMediaPlayer::State s) { passos.append({s, e.botoesHabilitados()}); });
        QObject::connect(p->listaReproducao(), &QMediaPlaylist::currentIndexChanged, p,
                         [&](int i) { indices.append(i); });
        QObject::connect(p, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), p,
                         [&](QMediaPlayer::Error er) { erros.append(er); });
    };

    e.filho<QPushButton>("btnReproduzirEntrarSeco")->click();
    PreviaAudio* p = e.d->previa();
    QVERIFY(p);
    seguir(p);
    QCOMPARE(e.botoesHabilitados(), 0);
    ESPERAR_VERDADE(!passos.isEmpty() && passos.last().estado == QMediaPlayer::StoppedState);
    QVERIFY2(erros.isEmpty(), "the silent frames did not decode");
    QCOMPARE(passos.last().habilitados, 4);
    for (int i = 0; i + 1 < passos.size(); ++i)
        QCOMPARE(passos.at(i).habilitados, 0);
    // Both entries were played in turn, the speed after the message.
    QVERIFY2(indices.contains(1), qPrintable(QString::number(indices.size())));

    // A new preview replaces the player: one player is left, the new one.
    passos.clear();
    e.filho<QPushButton>("btnReproduzirEntrarChuva")->click();
    QVERIFY(e.d->previa() != p);
    QCOMPARE(e.d->findChildren<PreviaAudio*>().size(), 1);
    seguir(e.d->previa());
    ESPERAR_IGUAL(e.d->previa()->state(), QMediaPlayer::PlayingState);
    QCOMPARE(e.botoesHabilitados(), 0);
    // Destroyed while it plays.
    e.d.reset();
}

// Files that are not there: nothing is heard, no box, and the buttons come back.
void tst_rotogramaAcoes::arquivoAusente()
{
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    GravadorInterface g;
    editor e(registro({0, 0, 0, 95, 0, 10, 0, 14, 0, 1, 0}), mensagensPadrao(), mensagensPadrao());
    QVERIFY(!QFile::exists(gravacoes() + QStringLiteral("/audios/es_AR/14.mp3")));
    e.filho<QPushButton>("btnReproduzirSairSeco")->click();
    QVERIFY(e.d->previa());
    QCOMPARE(e.botoesHabilitados(), 0);
    ESPERAR_IGUAL(e.botoesHabilitados(), 4);
    ESPERAR_IGUAL(e.d->previa()->state(), QMediaPlayer::StoppedState);
    QVERIFY(g.mensagens.isEmpty());
    // And again, now that a player exists.
    e.filho<QPushButton>("btnReproduzirSairSeco")->click();
    QCOMPARE(e.botoesHabilitados(), 0);
    ESPERAR_IGUAL(e.botoesHabilitados(), 4);
}

QTEST_MAIN(tst_rotogramaAcoes)
#include "tst_rotograma_acoes.moc"
