// The drivers register through the real main window logged in to the scripted central: opening
// and rights, the list and its filter, edit/duplicate/delete with the frames they send, the
// editor's rules, the save checks as one table, the photo, the keypad password and a list reply
// that arrives while the editor is open.
#include "cargateste.h"
#include "cliconf.h"
#include "frmcadmotorista.h"
#include "frmmain.h"
#include "frmmotorista.h"
#include "frotateste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <functional>

using P = protocoloTeste;

namespace {

// A single bit, kept in 64 bits on purpose: `~0ULL & ~DIREITO` then clears bit 21 alone. With a
// 32-bit unsigned constant the inverted mask would be widened with zeros and take the upper 32
// rights away as well.
constexpr quint64 DIREITO = 0x200000;

// One row of the 316 reply. blocoLista writes the fields in this order as parameters 0 to 3.
struct linhaLista
{
    quint32 id;
    QString nome;
    // Empty for an active driver. A date makes the row inactive: lista() expects it only after
    // "Inativos" is chosen.
    QString invalidacao;
    // Non-zero makes the window put "*" before the name, so from then on the row is found by
    // "*Ana" and not by "Ana".
    quint32 generico;
};

// Each row becomes a block of its own and blocoArrays joins them. The rows go out in the order
// given, which lets lista() send them unsorted and check that the window sorts them.
QByteArray blocoLista(const QList<linhaLista>& linhas)
{
    QList<QByteArray> registros;
    for (const linhaLista& l : linhas)
        registros << P::bloco({P::u32(0, l.id), P::latin1(1, l.nome), P::latin1(2, l.invalidacao), P::u32(3, l.generico)});
    return cargaTeste::blocoArrays(registros);
}

// The one record that the scripted central gives for any driver, whatever id was asked for. Tests
// compare frames and widgets with these values as literals, so a change to a default must be
// carried into editarDuplicarExcluir() and senha().
struct detalhe
{
    QString nome = QStringLiteral("João da Silva");
    QString tipo = QStringLiteral("F");
    QString contratacao = QStringLiteral("2020-01-15");
    QString doc = QStringLiteral("C");
    QString chave = QStringLiteral("12345678901");
    // The trailing space is part of the test: the editor must still find "AB" in its combo, and
    // the save must send "AB" without the space.
    QString categoria = QStringLiteral("AB ");
    QString vencimento = QStringLiteral("2030-05-01");
    QString fone = QStringLiteral("(11) 3333-4444");
    QString cel = QStringLiteral("(11) 99999-8888");
    // Branch 1 and group 2 are the ids that prepararCache puts in the cache. The editor can select
    // them only when they exist there, and the edit test checks that both are selected.
    quint32 filial = 1;
    quint32 grupo = 2;
    // Shown in the editor as the hexadecimal text "abc" and sent back in 314 as a number, so the
    // value covers the conversion both ways.
    quint64 chaveiro = 0xabc;
    quint32 login = 1234;
    // Below the save's limit of 65535, and distinctive enough for senha() to search the whole log
    // for its digits.
    quint32 senha = 54321;
    bool generico = false;
    quint32 pais = 1;
    QString invalidacao;
};

// The reply to a 315. The photo itself is not in this block: parameter 14 carries only its byte
// count, and the bytes travel beside the block. The ids are one lower than in the 314 that saves
// the same data up to the password, because 314 begins with the driver's id: the name is 0 here
// and 1 there.
QByteArray blocoDetalhe(const detalhe& d, int tamanhoFoto)
{
    return P::bloco({P::latin1(0, d.nome), P::latin1(1, d.tipo), P::latin1(2, d.contratacao), P::latin1(3, d.doc),
                     P::latin1(4, d.chave), P::latin1(5, d.categoria), P::latin1(6, d.vencimento), P::latin1(7, d.fone),
                     P::latin1(8, d.cel), P::u32(9, d.filial), P::u32(10, d.grupo), P::u64(11, d.chaveiro),
                     P::u32(12, d.login), P::u32(13, d.senha), P::u32(14, quint32(tamanhoFoto)),
                     P::u8(15, d.generico ? 1 : 0), P::u32(16, d.pais), P::latin1(17, d.invalidacao)});
}

// Waits for the request of a driver's details and answers it with the sample record and the photo
// given; false when none came. The request is left in *pedido.
bool responderDetalhe(sessaoTeste& s, const QByteArray& foto = QByteArray(), quadroTeste* pedido = nullptr)
{
    // The request is read into a local first, because the caller may pass no place for it.
    quadroTeste q;
    if (!s.aguardarPedido(315, &q))
        return false;
    // The announced size and the bytes sent come from the same array, so they agree. With the
    // default argument the size is 0 and the driver has no photo.
    s.responder(q, blocoDetalhe(detalhe(), foto.size()), foto);
    if (pedido)
        *pedido = q;
    return true;
}

// A flat picture with one light line at half its height, encoded in memory. 'formato' alone
// selects the encoder, which lets fotoDoArquivo() store PNG bytes under a name ending in .jpg.
QByteArray imagem(int largura, int altura, const char* formato)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(QColor(40, 90, 160));
    for (int x = 0; x < largura; ++x)
        img.setPixel(x, altura / 2, qRgb(230, 200, 40));
    QByteArray bytes;
    // The buffer writes straight into 'bytes' without a temporary file. It is declared after the
    // array it points to, so it is destroyed first.
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return bytes;
}

// A JPEG of a smooth picture with noise of 'ruido' (0-255) added, from a fixed seed.
QByteArray imagemRuidosa(int largura, int altura, int ruido, int qualidade)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    quint32 semente = 12345;
    auto proximo = [&semente] {
        // A linear congruential generator whose product wraps modulo 2^32, which is well defined
        // for an unsigned type. Bits 16 to 23 are returned because the lowest bits of such a
        // generator repeat after very few steps. From the seed 12345 the first state is 3554416254
        // and the first value returned is 220.
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 16) & 0xFF);
    };
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            // A diagonal ramp from dark at the top left to light at the bottom right: the mean of
            // the two relative positions. In an 800 x 600 picture the pixel (400, 300) gives (127
            // + 127) / 2 = 127.
            const int base = (x * 255 / largura + y * 255 / altura) / 2;
            auto canal = [&](int deslocamento) {
                // The noise is centred on the base: with 'ruido' 60 the scaled value runs from 0
                // to 60, and taking off 30 leaves -30 to +30. The clamp is needed because the
                // channel shifts of 40 push dark and light pixels outside 0 to 255, and qRgb keeps
                // only the low eight bits, which would turn a slightly negative value into a
                // bright one.
                return qBound(0, base + deslocamento + proximo() * ruido / 255 - ruido / 2, 255);
            };
            img.setPixel(x, y, qRgb(canal(0), canal(40), canal(-40)));
        }
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    // The noise is what makes the file big, since JPEG compresses a smooth ramp very well. Callers
    // check the size they need after the call instead of relying on these parameters.
    img.save(&b, "JPEG", qualidade);
    return bytes;
}

// Finds a descendant by both its object name and its type. Tests pass QWidget when they look only
// at what every widget has, such as hidden, enabled or the style sheet. Callers use the result at
// once, so the warning is what tells which name or type did not match.
template <class T>
T* campo(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qWarning("sem o campo %s", nome);
    return w;
}

// Counts command frames over everything the central has received in the session, not since the
// last wait. A test therefore compares with a count taken earlier or with a total that it knows.
int contar(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo ? 1 : 0;
    return n;
}

// The position of the first such frame, or -1 when there is none. As -1 is below any real
// position, wait for the frame before using the result in an order check, or a missing frame would
// pass as an early one.
int indiceDe(servidorTeste& s, quint16 codigo)
{
    for (int i = 0; i < s.recebidos().size(); ++i)
        if (s.recebidos().at(i).tipo == 'C' && s.recebidos().at(i).codigo == codigo)
            return i;
    return -1;
}

// Hidden rows are left out and the texts are sorted by character code, in which "*" comes before
// the letters. An expected list must follow that order: "*Ana", "Ana Silvano", "João da Silva",
// "Silvana". The order on screen is lost here, so lista() checks it separately.
QStringList visiveis(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->isHidden())
            t << l->item(i)->text();
    t.sort();
    return t;
}

// Boxes are counted by title over the recorder's whole life, so a test that expects the same box
// again waits for the next higher number.
int caixas(GravadorInterface& g, const QString& titulo)
{
    int n = 0;
    for (const auto& m : g.mensagens)
        n += m.titulo == titulo ? 1 : 0;
    return n;
}

// The cache the editor reads: two branches of client 3, a group of that client, the drivers.
void prepararCache(cliConf& c, const QList<QStringList>& motoristas = {})
{
    // The order matters to the tests, which choose branches by position in the combo: index 0 is
    // no branch, 1 is "Sede" and 2 is "Sul". The owner 3 is also the one that motoristaCache
    // writes in its rows.
    c.insFilial(1, QStringLiteral("Sede"), 3);
    c.insFilial(2, QStringLiteral("Sul"), 3);
    c.insGrupoMotorista(2, QStringLiteral("Noite"), 3, 0);
    c.getMotoristasOk(0, motoristas);
}

// A cached driver row as the 317 reply gives it.
QStringList motoristaCache(quint32 id, const QString& nome, quint32 login, const QString& tipo, const QString& numero,
                           bool generico = false)
{
    // The columns are read by position, so the empty ones must stay: 0 is the id, 1 the name, 7
    // the client, 8 the login, 9 the generic flag, 11 the document type and 12 its number.
    return {QString::number(id), nome, {}, {}, {}, {}, {}, QStringLiteral("3"), QString::number(login),
            generico ? QStringLiteral("1") : QStringLiteral("0"), {}, tipo, numero};
}

// Opens the register and answers its list request; the window once it is shown.
frmCadMotorista* abrir(sessaoTeste& s, const QList<linhaLista>& linhas)
{
    frmCadMotorista* w = s.janela<frmCadMotorista>();
    if (!w || !s.acionar(QStringLiteral("&Motorista")))
        return nullptr;
    quadroTeste q;
    if (!s.aguardarPedido(316, &q))
        return nullptr;
    // The answer goes to the very request received. The window takes no other requester's list, as
    // abertura() shows.
    s.responder(q, blocoLista(linhas));
    // Only after its list has come does the window show and ask for 317. Waiting for both means
    // that a caller starts with the opening exchange over. The 317 is left unanswered, so a test
    // that needs cached data fills the cache through prepararCache.
    if (!testsupport::esperarAte([w] { return w->isVisible(); }) || !s.aguardarPedido(317))
        return nullptr;
    return w;
}

// The text must be the one on display, with the mark of a generic driver and without surplus
// spaces. When nothing matches, the selection is left alone and false is returned, so senha() can
// call this again and again until a list reply has arrived.
bool selecionar(frmCadMotorista* w, const QString& texto)
{
    auto* l = campo<QListWidget>(w, "lstwMotoristas");
    const auto itens = l->findItems(texto, Qt::MatchExactly);
    if (itens.isEmpty())
        return false;
    l->setCurrentItem(itens.first());
    return true;
}

// The base form of the save table: a Brazilian CPF driver that passes every check.
void formularioValido(frmMotorista* e)
{
    campo<QLineEdit>(e, "ledNome")->setText(QStringLiteral("Maria"));
    campo<QComboBox>(e, "cmbFilial")->setCurrentIndex(1);
    campo<QLineEdit>(e, "ledtLogin")->setText(QStringLiteral("4321"));
    campo<QLineEdit>(e, "ledtSenha")->setText(QStringLiteral("123"));
    campo<QLineEdit>(e, "ledtConfSenha")->setText(QStringLiteral("123"));
    campo<QComboBox>(e, "cmbTpFunc")->setCurrentIndex(1);
    // The order of the next three steps is needed. Changing the country empties the Brazilian
    // block, and the document type sets the mask of the number, so the number has to come last.
    campo<QComboBox>(e, "cmbPais")->setCurrentIndex(1);
    campo<QComboBox>(e, "cmbTpDocBr")->setCurrentIndex(2);
    // The check digits are right. Weights 10 down to 2 over 529982247 add up to 295, and 2950 mod
    // 11 is 2; weights 11 down to 2 over those nine digits and the 2 add up to 347, and 3470 mod
    // 11 is 5.
    campo<QLineEdit>(e, "ledNumDocBr")->setText(QStringLiteral("529.982.247-25"));
}

// Turns the base form into an Argentine driver that also passes, keeping name, branch, login and
// password. The country goes first, because the switch changes which document block is in use. The
// telephones stay empty, which the save accepts.
void argentino(frmMotorista* e)
{
    campo<QComboBox>(e, "cmbPais")->setCurrentIndex(2);
    campo<QLineEdit>(e, "ledNumDocAr")->setText(QStringLiteral("AB123"));
    campo<QLineEdit>(e, "ledCategoriaAr")->setText(QStringLiteral("B1"));
}

using preparo = std::function<void(frmMotorista*)>;
using conferencia = std::function<void(const stMotorista&)>;

} // namespace

// QtTest stores the columns of a data table as QVariant, so these types must be known to the
// meta-type system before addColumn and QFETCH can use them. The macro specialises a Qt template
// and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(preparo)
Q_DECLARE_METATYPE(conferencia)
Q_DECLARE_METATYPE(stMotorista)

class tst_motoristas_cadastro : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before the tests and then runs the slots in the order
    // declared. A slot ending in _data is not a test: it supplies the rows for the slot of the
    // same name, which then runs once for each row.
    void initTestCase();
    void abertura();
    void lista();
    void editarDuplicarExcluir();
    void regrasDoEditor();
    void salvar_data();
    void salvar();
    void fotoDoArquivo();
    void fotoDaResposta();
    void fotoGrande();
    void datasVazias_data();
    void datasVazias();
    void senha();

};

namespace {
// A cache of its own for the editor's tests (one at a time: the cache is one named connection).
struct cacheEditor
{
    // Tests declare the cache before the editor, so the editor, which holds a pointer to this
    // object, is destroyed first.
    cliConf conf;
    cacheEditor()
    {
        // The database has to be open before prepararCache inserts into it. Pedro's login 1234 and
        // document 11144477735 are what the "de outro motorista" rows of salvar_data() collide
        // with; the base form uses neither.
        conf.iniciarBd();
        prepararCache(conf, {motoristaCache(40, QStringLiteral("Pedro"), 1234, QStringLiteral("F"),
                                            QStringLiteral("11144477735"))});
    }
    // Closes the named connection so that the next test, or the next row of the same table, can
    // open it again.
    ~cacheEditor() { conf.finalizarBd(); }
};
} // namespace

void tst_motoristas_cadastro::initTestCase()
{
    // Logging stays off for the tests except senha(), which turns it on with a file and makes this
    // same call at its end.
    SDebug::instancia().iniciaDebug(0, QString());
    // Set before any widget exists, because a widget takes the default locale when it is created
    // and would otherwise depend on the machine running the test.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

// Without the right: the box and no frame. With it: 206, 207, 316 in order, the window shows
// with its own 316 reply (not another requester's), then 317 goes out.
void tst_motoristas_cadastro::abertura()
{
    {
        sessaoTeste::opcoes o;
        // Every right except the one under test, so the refusal can have no other cause.
        o.permVisualizacao = ~0ULL & ~DIREITO;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        auto* w = s.janela<frmCadMotorista>();
        QVERIFY(w);
        s.acionar(QStringLiteral("&Motorista"));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição de acesso"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        // A later frame shows that none went before it.
        emit w->getMotoristas(w);
        QVERIFY(s.aguardarPedido(317));
        // Counts cannot be negative, so a sum of 0 proves that none of the three was sent.
        QCOMPARE(contar(s.principal(), 206) + contar(s.principal(), 207) + contar(s.principal(), 316), 0);
        QVERIFY(!w->isVisible());
    }
    // A new session with a new central, whose list of received frames starts empty. The positions
    // compared below therefore belong to this opening alone.
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadMotorista>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("&Motorista")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(316, &q));
    // Both waits must come before the order checks: indiceDe gives -1 for a frame that has not
    // arrived, and -1 would count as earlier than any other.
    QVERIFY(s.aguardarPedido(206));
    QVERIFY(s.aguardarPedido(207));
    QVERIFY(indiceDe(s.principal(), 206) < indiceDe(s.principal(), 207));
    QVERIFY(indiceDe(s.principal(), 207) < indiceDe(s.principal(), 316));
    QVERIFY(!w->isVisible());

    QObject outro;
    // Registers a 316 in the name of another object, so the central can answer a request that is
    // valid but not this window's. Its reply is sent first: a window that took any 316 would show
    // "Alheio" and send a 317 too many.
    const quint16 alheio = s.conf().novoComando(316, QVariant(), &outro);
    const int antes = contar(s.principal(), 317);
    s.principal().enviarQuadro('A', 316, alheio, blocoLista({{9, QStringLiteral("Alheio"), {}, 0}}));
    s.responder(q, blocoLista({{1, QStringLiteral("Ana"), {}, 0}}));
    ESPERAR_VERDADE(w->isVisible());
    QVERIFY(s.aguardarPedido(317));
    // Acts as a fence. Once this 206 has arrived, a surplus 317 caused by the foreign reply would
    // have arrived before it, so the count below is final.
    emit w->getFiliais(w);
    QVERIFY(s.aguardarPedido(206));
    QCOMPARE(contar(s.principal(), 317), antes + 1);
    QCOMPARE(visiveis(campo<QListWidget>(w, "lstwMotoristas")), QStringList{QStringLiteral("Ana")});
}

// The list: names simplified, the generic one marked, the filter as prefix or suffix with the
// mark counted, inactive rows only under "Inativos", whose new list comes unfiltered.
void tst_motoristas_cadastro::lista()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // The names are chosen to tell the filter rules apart: "Silva" stands at the end of one, at
    // the start of another and in the middle of a third. The second also has spaces to be
    // simplified, and the last carries an invalidation date.
    const QList<linhaLista> linhas{{1, QStringLiteral("Ana"), {}, 1},
                                   {2, QStringLiteral("  João   da Silva "), {}, 0},
                                   {3, QStringLiteral("Silvana"), {}, 0},
                                   {4, QStringLiteral("Ana Silvano"), {}, 0},
                                   {5, QStringLiteral("Zé Inativo"), QStringLiteral("2024-01-01"), 0}};
    frmCadMotorista* w = abrir(s, linhas);
    QVERIFY(w);
    auto* l = campo<QListWidget>(w, "lstwMotoristas");
    const QString ana = QStringLiteral("*Ana"), joao = QStringLiteral("João da Silva"),
                  silvana = QStringLiteral("Silvana"), silvano = QStringLiteral("Ana Silvano");
    QCOMPARE(visiveis(l), (QStringList{ana, silvano, joao, silvana}));
    QCOMPARE(l->findItems(ana, Qt::MatchExactly).first()->toolTip(), QStringLiteral("Motorista Genérico"));
    QCOMPARE(l->findItems(joao, Qt::MatchExactly).first()->data(Qt::UserRole).toString(), QStringLiteral("2"));
    // Compares neighbours with the items' own ordering, over hidden rows too. Asking that no item
    // be less than the one before it lets equal names stand side by side.
    for (int i = 1; i < l->count(); ++i)
        QVERIFY(!(*l->item(i) < *l->item(i - 1)));

    const struct
    {
        // "An" finds "Ana Silvano" but not "*Ana", whose first character is the mark. "na" ends
        // both "*Ana" and "Silvana". "SILVA" ignores case and matches the end of "João da Silva"
        // and the start of "Silvana", but not "Ana Silvano", where it lies in the middle.
        const char* filtro;
        QStringList vistos;
    } kFiltros[] = {
        {"An", {silvano}},
        {"na", {ana, silvana}},
        {"*", {ana}},
        {"SILVA", {joao, silvana}},
        {"", {ana, silvano, joao, silvana}},
    };
    auto* filtro = campo<QLineEdit>(w, "ledFiltroNome");
    for (const auto& f : kFiltros) {
        filtro->setText(QString::fromUtf8(f.filtro));
        // A copy, because the table is constant and the list has to be sorted the way visiveis
        // sorts its own.
        QStringList esperados = f.vistos;
        esperados.sort();
        QVERIFY2(visiveis(l) == esperados, f.filtro);
    }

    filtro->setText(QStringLiteral("SILVA"));
    campo<QRadioButton>(w, "rbInativo")->click();
    QVERIFY(!campo<QRadioButton>(w, "rbAtivo")->isChecked());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(316, &q));
    // The same rows as before, active ones included, so it is the window that must pick out the
    // inactive ones.
    s.responder(q, blocoLista(linhas));
    // "Zé Inativo" does not match "SILVA", so his being visible shows that the filter is not
    // applied to the new list, although its text stays in the field.
    ESPERAR_IGUAL(visiveis(l), QStringList{QStringLiteral("Zé Inativo")});
    QCOMPARE(filtro->text(), QStringLiteral("SILVA"));
}

// Edit sends 315 for the selected driver; the editor opens with the reply; saved, 314 carries
// the 20 values in order, then 316 twice. A duplicate saves a new driver with no branch; cancel
// sends nothing; delete asks first.
void tst_motoristas_cadastro::editarDuplicarExcluir()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // Without these entries the editor would have no branch or group to select. No drivers are
    // cached, so no login can be found already in use.
    prepararCache(s.conf());
    frmCadMotorista* w = abrir(s, {{7, QStringLiteral("João da Silva"), {}, 0}, {8, QStringLiteral("Bia"), {}, 0}});
    QVERIFY(w);
    auto& g = s.prompts();

    // Edit, with a photo; the editor is filled from the reply and saved with a new name.
    const QByteArray foto = imagem(8, 6, "JPEG");
    bool carregado = false;
    // The recorder runs this function in place of the user when the editor opens, and its return
    // value stands for the dialog's result. It has to be queued before the reply that opens the
    // editor. The findings go into a flag because QVERIFY and QCOMPARE contain a plain `return;`,
    // which a function returning int cannot have.
    g.respostasDialogo.enqueue([&](QDialog* d) {
        carregado = campo<QLineEdit>(d, "ledNome")->text() == QStringLiteral("João da Silva") &&
                    campo<QComboBox>(d, "cmbFilial")->currentData().toString() == QStringLiteral("1") &&
                    campo<QComboBox>(d, "cmbGrupo")->currentData().toString() == QStringLiteral("2") &&
                    campo<QComboBox>(d, "cmbCatCnhBr")->currentText() == QStringLiteral("AB") &&
                    campo<QLineEdit>(d, "ledtChaveiro")->text() == QStringLiteral("abc") &&
                    campo<QLabel>(d, "lblImagem")->pixmap(Qt::ReturnByValue).size() == QSize(8, 6) &&
                    campo<QPushButton>(d, "btnSenhaMotorista")->isEnabled();
        // The two trailing spaces must be gone from the name that 314 carries.
        campo<QLineEdit>(d, "ledNome")->setText(QStringLiteral("João Silva  "));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    QVERIFY(selecionar(w, QStringLiteral("João da Silva")));
    campo<QPushButton>(w, "btnEditar")->click();
    quadroTeste q;
    QVERIFY(responderDetalhe(s, foto, &q));
    QCOMPARE(q.numero(0), 7u);
    quadroTeste salvo;
    QVERIFY(s.aguardarPedido(314, &salvo));
    QVERIFY(carregado);
    QCOMPARE(salvo.parametros.size(), 20);
    // Each parameter's id must equal its position, so a value left out or swapped shows up here
    // before the values are compared.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(int(salvo.parametros.at(i).id), i);
    QCOMPARE(salvo.numero(0), 7u);
    QCOMPARE(salvo.texto(1), QStringLiteral("João Silva"));
    // The types go out as character codes, whereas the detail reply brought them as text.
    QCOMPARE(salvo.numero(2), quint64('F'));
    QCOMPARE(salvo.texto(3), QStringLiteral("2020-01-15"));
    QCOMPARE(salvo.numero(4), quint64('C'));
    QCOMPARE(salvo.texto(5), QStringLiteral("12345678901"));
    QCOMPARE(salvo.texto(6), QStringLiteral("AB"));
    QCOMPARE(salvo.texto(7), QStringLiteral("2030-05-01"));
    QCOMPARE(salvo.texto(8), QStringLiteral("(11) 3333-4444"));
    QCOMPARE(salvo.texto(9), QStringLiteral("(11) 99999-8888"));
    QCOMPARE(salvo.numero(10), 1u);
    QCOMPARE(salvo.numero(11), 2u);
    QCOMPARE(salvo.numero(12), 0xabcu);
    QCOMPARE(salvo.numero(13), 1234u);
    QCOMPARE(salvo.numero(14), 54321u);
    // The photo is encoded again on saving and the bytes may differ from those received. Only its
    // announced length and its decoded size are compared.
    const QByteArray enviada = salvo.parametro(16)->valor;
    QCOMPARE(salvo.numero(15), quint64(enviada.size()));
    QCOMPARE(QImage::fromData(enviada, "JPEG").size(), QSize(8, 6));
    QCOMPARE(salvo.numero(17), 0u);
    QCOMPARE(salvo.numero(18), 1u);
    QCOMPARE(salvo.numero(19), 0u);
    QVERIFY(s.aguardarPedido(316));
    // The first 316 is awaited before the save is answered, so it cannot be a result of the
    // answer. The second one, awaited next, is.
    s.responder(salvo, P::bloco({P::u32(0, 7), P::u8(1, 1)}));
    QVERIFY(s.aguardarPedido(316));

    // The photo that went out comes back in the next detail and goes out again (re-encoded).
    g.respostasDialogo.enqueue([](QDialog* d) {
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    // The list requests made since abrir are left unanswered, so the rows and the selection of
    // driver 7 are still there and nothing has to be selected again.
    campo<QPushButton>(w, "btnEditar")->click();
    QVERIFY(responderDetalhe(s, enviada));
    QVERIFY(s.aguardarPedido(314, &salvo));
    QCOMPARE(QImage::fromData(salvo.parametro(16)->valor, "JPEG").size(), QSize(8, 6));

    // Duplicate: the source's data without id and branch; saved as a new driver.
    bool copia = false;
    g.respostasDialogo.enqueue([&](QDialog* d) {
        copia = campo<QLineEdit>(d, "ledNome")->text() == QStringLiteral("João da Silva") &&
                campo<QComboBox>(d, "cmbFilial")->currentIndex() == 0 &&
                !campo<QPushButton>(d, "btnSenhaMotorista")->isEnabled();
        // A branch has to be chosen, as the copy comes without one and the save refuses index 0.
        // Index 2 is branch 2, which the frame is checked for below.
        campo<QComboBox>(d, "cmbFilial")->setCurrentIndex(2);
        campo<QLineEdit>(d, "ledtLogin")->setText(QStringLiteral("5555"));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnDuplicar")->click();
    QVERIFY(responderDetalhe(s, QByteArray(), &q));
    // The details are still asked for by the source's id 7; only the record that is saved has id
    // 0, meaning a new driver.
    QCOMPARE(q.numero(0), 7u);
    QVERIFY(s.aguardarPedido(314, &salvo));
    QVERIFY(copia);
    QCOMPARE(salvo.numero(0), 0u);
    QCOMPARE(salvo.numero(10), 2u);
    QCOMPARE(salvo.numero(15), 0u);

    // Cancel sends nothing.
    g.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    campo<QPushButton>(w, "btnEditar")->click();
    QVERIFY(responderDetalhe(s));
    // Four editors by now: two edits, the duplicate and this cancelled one. The wait is needed
    // because the editor opens only once the reply has been read.
    ESPERAR_IGUAL(g.dialogos.size(), 4);

    // Delete: "&Não" sends nothing, "&Sim" sends 205 then 316.
    g.respostasBotao.enqueue(1);
    campo<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Excluir motorista"));
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este cadastro de motorista?"));
    QCOMPARE(g.mensagens.last().botoesTexto, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
    // Taken right after the "&Não" without a wait. A frame wrongly sent by it would arrive later
    // and land at this position, where the check below demands the 205.
    const int antes = s.principal().recebidos().size();
    g.respostasBotao.enqueue(0);
    campo<QPushButton>(w, "btnExcluir")->click();
    quadroTeste exclusao;
    QVERIFY(s.aguardarPedido(205, &exclusao));
    QCOMPARE(exclusao.numero(0), 7u);
    QVERIFY(s.aguardarPedido(316));
    // The two edits and the duplicate; the cancelled editor added none.
    QCOMPARE(contar(s.principal(), 314), 3);
    QCOMPARE(s.principal().recebidos().at(antes).codigo, quint16(205));

    // Nothing selected: the box and no request.
    campo<QListWidget>(w, "lstwMotoristas")->clearSelection();
    campo<QPushButton>(w, "btnEditar")->click();
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Motorista deve ser informado para edição!"));
}

// The editor's rules, each on a new editor over the shared cache.
void tst_motoristas_cadastro::regrasDoEditor()
{
    GravadorInterface g;
    cacheEditor cache;
    cliConf& conf = cache.conf;
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    // Tells only whether a field carries a mark, since an unmarked one has an empty style sheet.
    // The look of the mark is not checked.
    auto marcado = [](QWidget* w) { return !w->styleSheet().isEmpty(); };

    // A new driver: no country, both blocks hidden, the marks.
    stMotorista novo;
    {
        frmMotorista e(nullptr, &conf, &novo, 0);
        // isHidden() and not isVisible(): the editor is never shown in this test, so isVisible()
        // would be false for every child, while isHidden() reports what the editor itself has
        // hidden.
        QVERIFY(campo<QWidget>(&e, "framDocBr")->isHidden());
        QVERIFY(campo<QWidget>(&e, "framDocAr")->isHidden());
        for (const char* n : {"cmbTpFunc", "cmbPais", "cmbTpDocBr", "cmbCatCnhBr", "cmbFilial", "ledNome", "ledtLogin",
                              "ledtSenha", "ledtConfSenha"})
            QVERIFY2(marcado(campo<QWidget>(&e, n)), n);
        QVERIFY(!campo<QWidget>(&e, "checkInativacao")->isEnabled());
        QCOMPARE(campo<QDateEdit>(&e, "dedtDtContratacao")->date(), QDate::currentDate());

        // Brasil, CPF: the mask; CNH: the licence rows, no mask; RG: 20 digits, rows hidden.
        auto* pais = campo<QComboBox>(&e, "cmbPais");
        auto* tipo = campo<QComboBox>(&e, "cmbTpDocBr");
        auto* numero = campo<QLineEdit>(&e, "ledNumDocBr");
        pais->setCurrentIndex(1);
        QVERIFY(!campo<QWidget>(&e, "framDocBr")->isHidden());
        QVERIFY(!marcado(pais));
        // The positions in this combo are 1 for RG, 2 for CPF and 3 for CNH, with 0 for no choice.
        // The steps go through them so that each type has to undo the mask and the rows of the one
        // before.
        tipo->setCurrentIndex(2);
        QCOMPARE(numero->inputMask(), QStringLiteral("000.000.000-00"));
        QVERIFY(campo<QWidget>(&e, "cmbCatCnhBr")->isHidden());
        tipo->setCurrentIndex(3);
        QVERIFY(numero->inputMask().isEmpty());
        QVERIFY(!campo<QWidget>(&e, "cmbCatCnhBr")->isHidden());
        QVERIFY(!campo<QWidget>(&e, "dedtVencCnhBr")->isHidden());
        tipo->setCurrentIndex(1);
        QCOMPARE(qobject_cast<const QRegExpValidator*>(numero->validator())->regExp().pattern(),
                 QStringLiteral("[0-9]{20}"));
        QVERIFY(campo<QWidget>(&e, "cmbCatCnhBr")->isHidden());
        // The country switch empties the Brazilian block.
        numero->setText(QStringLiteral("123"));
        campo<QLineEdit>(&e, "ledtTelefoneBr")->setText(QStringLiteral("1133334444"));
        campo<QDateEdit>(&e, "dedtVencCnhBr")->setDate(QDate(2031, 1, 1));
        pais->setCurrentIndex(2);
        QVERIFY(campo<QWidget>(&e, "framDocBr")->isHidden());
        QVERIFY(!campo<QWidget>(&e, "framDocAr")->isHidden());
        pais->setCurrentIndex(1);
        QCOMPARE(tipo->currentIndex(), 0);
        QVERIFY(numero->text().isEmpty());
        // A line edit with an input mask returns the mask's fixed characters even when nothing is
        // typed, so an emptied telephone reads "() -" and not an empty text.
        QCOMPARE(campo<QLineEdit>(&e, "ledtTelefoneBr")->text(), QStringLiteral("() -"));
        QCOMPARE(campo<QDateEdit>(&e, "dedtVencCnhBr")->date().toString(Qt::ISODate), hoje);
        // The validators are QRegExp patterns; the login's length wins over its pattern.
        QVERIFY(qobject_cast<const QRegExpValidator*>(campo<QLineEdit>(&e, "ledCategoriaAr")->validator()));
        auto* categoria = campo<QLineEdit>(&e, "ledCategoriaAr");
        int pos = 0;
        // Five characters are accepted and six are refused outright, not held as an intermediate
        // text, so the sixth could not even be typed.
        QString cinco = QStringLiteral("A1 B2"), seis = QStringLiteral("A1 B2C");
        QCOMPARE(categoria->validator()->validate(cinco, pos), QValidator::Acceptable);
        QCOMPARE(categoria->validator()->validate(seis, pos), QValidator::Invalid);
        QCOMPARE(campo<QLineEdit>(&e, "ledtLogin")->maxLength(), 6);
    }

    // Country 0 loads as Brasil.
    stMotorista semPais;
    semPais.motooid = 5;
    semPais.mototp_chave = 'R';
    {
        frmMotorista e(nullptr, &conf, &semPais, 0);
        // The constructor writes the country into the caller's record before anything is saved, so
        // the record passed in must be one that the editor may change.
        QCOMPARE(semPais.motopaisid, 1u);
        QCOMPARE(campo<QComboBox>(&e, "cmbPais")->currentData().toUInt(), 1u);
        QVERIFY(!campo<QWidget>(&e, "framDocBr")->isHidden());
        QVERIFY(campo<QWidget>(&e, "checkInativacao")->isEnabled());
        // "Inativar" with "&Não" unticks; with "&Sim" it stays.
        auto* inativar = campo<QCheckBox>(&e, "checkInativacao");
        // Queued before the click for the same reason as for the delete box: the question is asked
        // and answered inside click(). Index 1 is the "no" that has to take the tick back.
        g.respostasBotao.enqueue(1);
        inativar->click();
        QVERIFY(!inativar->isChecked());
        QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Cadastro de Motorista"));
        QCOMPARE(g.mensagens.last().texto, QStringLiteral("Deseja realmente Inativar este Motorista?"));
        QCOMPARE(g.mensagens.last().escapeIndice, -1);
        g.respostasBotao.enqueue(0);
        inativar->click();
        QVERIFY(inativar->isChecked());
    }

    // The generic box: a managing company only, hidden by a branch, ticking sets the login.
    cliConf& outra = conf;
    for (const bool gerenciadora : {false, true}) {
        // Set before the editor is built, because the box is already shown or hidden by the time
        // the constructor returns.
        outra.setGerenciadora(gerenciadora);
        stMotorista m;
        frmMotorista e(nullptr, &outra, &m, 0);
        auto* generico = campo<QCheckBox>(&e, "chbMotoristaGenerico");
        QCOMPARE(generico->isHidden(), !gerenciadora);
        if (!gerenciadora)
            continue;
        QVERIFY(generico->isEnabled());
        // Back and forth between a branch and none: the box must return when the branch is taken
        // away, and it can only be ticked with no branch chosen.
        campo<QComboBox>(&e, "cmbFilial")->setCurrentIndex(1);
        QVERIFY(generico->isHidden());
        campo<QComboBox>(&e, "cmbFilial")->setCurrentIndex(0);
        QVERIFY(!generico->isHidden());
        generico->click();
        QCOMPARE(campo<QLineEdit>(&e, "ledtLogin")->text(), QStringLiteral("999999"));
        QVERIFY(campo<QLineEdit>(&e, "ledtLogin")->isReadOnly());
        for (const char* n : {"cmbFilial", "cmbGrupo", "cmbTpFunc", "cmbPais"})
            QVERIFY2(!campo<QWidget>(&e, n)->isEnabled(), n);
        // Unticking does not bring an earlier login back: the field becomes empty and can be
        // edited again.
        generico->click();
        QVERIFY(campo<QLineEdit>(&e, "ledtLogin")->text().isEmpty());
        QVERIFY(!campo<QLineEdit>(&e, "ledtLogin")->isReadOnly());
    }
    // A cached generic driver disables it; the tool tip names it as plain text.
    outra.getMotoristasOk(0, {motoristaCache(9, QStringLiteral("<b>Zé</b>"), 999999, QStringLiteral("R"),
                                             QStringLiteral("00"), true)});
    stMotorista m;
    // The loop above ended with the managing company switched on, so the box is disabled here
    // because of the cached driver and for no other reason.
    frmMotorista e(nullptr, &outra, &m, 0);
    auto* generico = campo<QCheckBox>(&e, "chbMotoristaGenerico");
    QVERIFY(!generico->isEnabled());
    // Qt shows a tool tip as rich text when it looks like markup. The name contains tags on
    // purpose: converted from plain text, they appear as characters and are not interpreted.
    QCOMPARE(generico->toolTip(),
             Qt::convertFromPlainText(QStringLiteral("Já existe um motorista genérico cadastrado - <b>Zé</b>"),
                                     Qt::WhiteSpaceNormal));
}

// The save: each of the checks failing alone (text, title, focus), their order, and what a
// successful save writes into the record.
void tst_motoristas_cadastro::salvar_data()
{
    QTest::addColumn<stMotorista>("registro");
    QTest::addColumn<preparo>("preparar");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<conferencia>("conferir");

    const stMotorista novo;
    stMotorista ativo;
    // Any id but 0 makes it an existing driver. It differs from Pedro's 40, so the record is not
    // mistaken for the cached one.
    ativo.motooid = 41;
    stMotorista inativo = ativo;
    inativo.data_invalidacao = QStringLiteral("2024-02-01");
    const conferencia nada = [](const stMotorista&) {};
    // Adds one row. An empty 'texto' means that the save must succeed, and an empty 'foco' means
    // that the focus is not checked. 'nada' replaces a missing check because salvar() calls the
    // function without testing it, and calling an empty std::function throws.
    auto linha = [&](const char* nome, preparo p, const char* texto, const char* titulo, const char* foco,
                     const stMotorista& r = stMotorista(), conferencia c = nullptr) {
        QTest::newRow(nome) << r << p << QString::fromUtf8(texto) << QString::fromUtf8(titulo)
                            << QString::fromLatin1(foco) << (c ? c : nada);
    };
    // Makes a step that fills one line edit. The pointers are captured by value because the step
    // runs in salvar(), after this function has returned; they point to string literals, which
    // live as long as the program.
    auto texto = [](const char* n, const char* v) {
        return [n, v](frmMotorista* e) { campo<QLineEdit>(e, n)->setText(QString::fromUtf8(v)); };
    };
    auto indice = [](const char* n, int i) { return [n, i](frmMotorista* e) { campo<QComboBox>(e, n)->setCurrentIndex(i); }; };
    const char* nulo = "Campo não pode ser nulo";
    const char* informado = "Campo deve ser informado";

    // The number in a row's name is the place of its check in the save. The base form passes every
    // check, so each row spoils just what its own check looks at.
    linha("1 nome", texto("ledNome", ""), "Nome do motorista deve ser informado!", nulo, "ledNome");
    linha("2 filial", indice("cmbFilial", 0), "Filial deve ser informada!", informado, "cmbFilial");
    linha("3 login vazio", texto("ledtLogin", ""), "Campo não pode ser nulo ou 0!", "Login deve ser informado", "ledtLogin");
    linha("3 login 0", texto("ledtLogin", "0"), "Campo não pode ser nulo ou 0!", "Login deve ser informado", "ledtLogin");
    // Both fields are emptied so that they still agree and check 5 would pass.
    linha("4 senha", [](frmMotorista* e) {
        campo<QLineEdit>(e, "ledtSenha")->clear();
        campo<QLineEdit>(e, "ledtConfSenha")->clear();
    }, "Senha deve ser informada!", nulo, "ledtSenha");
    linha("5 confirmação", texto("ledtConfSenha", "124"), "Senha de confirmação está diferente de senha informada!",
          "Senha inválida", "ledtConfSenha");
    // 65536 is refused before the type is looked at. (Check 7, the confirmation above the
    // limit, can only fail together with 6: the two must be equal by then. Checks 14 and 17, a
    // licence expiry that shows no date, need a driver received without one: see datasVazias.)
    linha("6 senha acima do limite, antes do tipo", [](frmMotorista* e) {
        campo<QLineEdit>(e, "ledtSenha")->setText(QStringLiteral("65536"));
        campo<QLineEdit>(e, "ledtConfSenha")->setText(QStringLiteral("65536"));
        campo<QComboBox>(e, "cmbTpFunc")->setCurrentIndex(0);
    }, "Valor máximo para senha: 65.535", "Valor inválido", "ledtSenha");
    linha("8 tipo", indice("cmbTpFunc", 0), "O Tipo de Funcionário deve ser informado!", informado, "cmbTpFunc");
    linha("9 país", indice("cmbPais", 0), "Pais deve ser informado!", informado, "cmbPais");
    linha("10 tipo de documento", indice("cmbTpDocBr", 0), "Tipo do documento deve ser informado!", informado, "cmbTpDocBr");
    // Only the type is changed. The number typed for the CPF must not survive the change, which is
    // what leaves check 11 to fail.
    linha("11 número", [](frmMotorista* e) { campo<QComboBox>(e, "cmbTpDocBr")->setCurrentIndex(1); },
          "Número do documento deve ser informado!", nulo, "ledNumDocBr");
    linha("12 CPF incompleto", texto("ledNumDocBr", "529.982"), "Número do documento deve ser informado corretamente!",
          "Documento inválido", "ledNumDocBr");
    linha("13 categoria", [](frmMotorista* e) {
        campo<QComboBox>(e, "cmbTpDocBr")->setCurrentIndex(3);
        campo<QLineEdit>(e, "ledNumDocBr")->setText(QStringLiteral("123"));
    }, "Categoria da CNH deve ser informada!", "Campo deve ser selecionado", "cmbCatCnhBr");
    linha("15 número argentino", [](frmMotorista* e) {
        argentino(e);
        campo<QLineEdit>(e, "ledNumDocAr")->clear();
    }, "Número do documento deve ser informado!", nulo, "ledNumDocAr");
    linha("16 categoria argentina", [](frmMotorista* e) {
        argentino(e);
        campo<QLineEdit>(e, "ledCategoriaAr")->clear();
    }, "Categoria da Licença para Dirigir deve ser informada!", "Campo deve ser selecionado", "ledCategoriaAr");
    // Seven digits are one short of the minimum. The accepted row below has the eight that are
    // just enough, and its empty mobile number shows that the minimum applies only to a number
    // that was given.
    linha("18 telefone de 7", [](frmMotorista* e) {
        argentino(e);
        campo<QLineEdit>(e, "ledtTelefoneAr")->setText(QStringLiteral("1234567"));
    }, "Número de telefone deve ter pelo menos 8 digitos!", "Número inválido", "ledtTelefoneAr");
    linha("19 celular de 7", [](frmMotorista* e) {
        argentino(e);
        campo<QLineEdit>(e, "ledtCelularAr")->setText(QStringLiteral("1234567"));
    }, "Número do celular deve ter pelo menos 8 digitos!", "Número inválido", "ledtCelularAr");

    // Accepted saves and what they write.
    linha("argentino, telefone de 8 e celular vazio", [](frmMotorista* e) {
        argentino(e);
        campo<QLineEdit>(e, "ledtTelefoneAr")->setText(QStringLiteral("12345678"));
    }, "", "", "", novo, [](const stMotorista& m) {
        QCOMPARE(m.motopaisid, 2u);
        QCOMPARE(m.mototp_chave, uint8_t('C'));
        QCOMPARE(m.motochave, QStringLiteral("AB123"));
        QCOMPARE(m.mototp_cnh, QStringLiteral("B1"));
        QCOMPARE(m.motofone, QStringLiteral("12345678"));
        QVERIFY(m.motocel.isEmpty());
    });
    // The mask's dots and dash must be gone from the stored number, while the telephones are
    // stored with the mask's fixed characters when left empty.
    linha("CPF guardado só com os dígitos, telefones vazios", [](frmMotorista* e) {
        campo<QLineEdit>(e, "ledNome")->setText(QStringLiteral("Maria  "));
    }, "", "", "", novo, [](const stMotorista& m) {
        QCOMPARE(m.motochave, QStringLiteral("52998224725"));
        QCOMPARE(m.mototp_chave, uint8_t('F'));
        QCOMPARE(m.motonome, QStringLiteral("Maria"));
        QCOMPARE(m.motofone, QStringLiteral("() -"));
        QCOMPARE(m.motocel, QStringLiteral("() -"));
        QCOMPARE(m.motofilioid, 1u);
        QCOMPARE(m.motologin, 4321u);
        QCOMPARE(m.motosenha, 123u);
        QCOMPARE(m.mototp_mot, uint8_t('A'));
        QCOMPARE(m.invalidacao, 0u);
    });
    // Complete, so it passes check 12, but the last digit should be 5. It is refused by the
    // driver's validation, which has its own title and is not tied to a field, so no focus is
    // expected.
    linha("CPF com dígito errado", texto("ledNumDocBr", "529.982.247-26"), "CPF Inválido", "Falha ao validar motorista",
          "");
    // The check-digit sums hold for this number: nine ones give 54, and 540 mod 11 is 1; ten ones
    // give 65, and 650 mod 11 is again 1.
    linha("CPF de onze dígitos iguais", texto("ledNumDocBr", "111.111.111-11"), "", "", "", novo,
          [](const stMotorista& m) { QCOMPARE(m.motochave, QStringLiteral("11111111111")); });
    linha("login de outro motorista", texto("ledtLogin", "1234"), "O LOGIN já está em uso pelo motorista Pedro",
          "Falha ao validar motorista", "");
    // Both values are Pedro's, the document written with the mask while the cache holds only
    // digits. One box must name both conflicts.
    linha("login e documento de outro motorista", [](frmMotorista* e) {
        campo<QLineEdit>(e, "ledtLogin")->setText(QStringLiteral("1234"));
        campo<QLineEdit>(e, "ledNumDocBr")->setText(QStringLiteral("111.444.777-35"));
    }, "O LOGIN e o DOCUMENTO já estão em uso pelo motorista Pedro", "Falha ao validar motorista", "");
    // The branch is removed first, because a chosen branch hides the generic box. The empty
    // password and the missing type would fail checks 4 and 8 for another driver; here they are
    // skipped, and the fixed type, country, document and login are written instead.
    linha("genérico: atalho, valores fixos", [](frmMotorista* e) {
        campo<QComboBox>(e, "cmbFilial")->setCurrentIndex(0);
        campo<QCheckBox>(e, "chbMotoristaGenerico")->click();
        campo<QLineEdit>(e, "ledtSenha")->clear();
        campo<QLineEdit>(e, "ledtConfSenha")->clear();
        campo<QComboBox>(e, "cmbTpFunc")->setCurrentIndex(0);
    }, "", "", "", novo, [](const stMotorista& m) {
        QCOMPARE(m.motoGenerico, uint8_t(1));
        QCOMPARE(m.mototp_mot, uint8_t('A'));
        QCOMPARE(m.motopaisid, 1u);
        QCOMPARE(m.mototp_chave, uint8_t('R'));
        QCOMPARE(m.motochave, QStringLiteral("00"));
        QCOMPARE(m.motologin, 999999u);
        QCOMPARE(m.motofilioid, 0u);
    });
    // The counterpart of the row above: with the name "0" the shortcut is not taken, so the same
    // empty password is refused by check 4.
    linha("genérico chamado 0 passa por todas", [](frmMotorista* e) {
        campo<QComboBox>(e, "cmbFilial")->setCurrentIndex(0);
        campo<QCheckBox>(e, "chbMotoristaGenerico")->click();
        campo<QLineEdit>(e, "ledNome")->setText(QStringLiteral("0"));
        campo<QLineEdit>(e, "ledtSenha")->clear();
        campo<QLineEdit>(e, "ledtConfSenha")->clear();
    }, "Senha deve ser informada!", nulo, "ledtSenha");
    // The record tells the central what to change: 1 to inactivate, 2 to reactivate and 0 to leave
    // the state alone.
    linha("inativar: 1", [](frmMotorista* e) { campo<QCheckBox>(e, "checkInativacao")->setChecked(true); }, "", "", "",
          ativo, [](const stMotorista& m) { QCOMPARE(m.invalidacao, 1u); });
    linha("reativar: 2", [](frmMotorista* e) { campo<QCheckBox>(e, "checkInativacao")->setChecked(false); }, "", "", "",
          inativo, [](const stMotorista& m) { QCOMPARE(m.invalidacao, 2u); });
    // The driver is already inactive and the tick is not touched, so the value is 0: it reports a
    // change, not the state. The null step is why salvar() tests 'preparar' before calling it.
    linha("como carregado: 0", nullptr, "", "", "", inativo, [](const stMotorista& m) { QCOMPARE(m.invalidacao, 0u); });
}

void tst_motoristas_cadastro::salvar()
{
    QFETCH(stMotorista, registro);
    QFETCH(preparo, preparar);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(QString, foco);
    QFETCH(conferencia, conferir);
    GravadorInterface g;
    cacheEditor cache;
    cliConf& conf = cache.conf;
    conf.setGerenciadora(true);
    // The editor keeps a pointer to this copy and writes the result into it. It is declared before
    // the editor so that it outlives it.
    stMotorista m = registro;
    frmMotorista e(nullptr, &conf, &m, 0);
    e.show();
    formularioValido(&e);
    if (preparar)
        preparar(&e);
    // Boxes raised while the form was being filled are dropped, so what is counted afterwards
    // comes from the save alone.
    g.mensagens.clear();
    campo<QPushButton>(&e, "btnSalvar")->click();
    if (texto.isEmpty()) {
        // The second argument is evaluated even when the check passes, and last() may not be
        // called on an empty list, hence the test inside it.
        QVERIFY2(g.mensagens.isEmpty(), g.mensagens.isEmpty() ? "" : qPrintable(g.mensagens.last().texto));
        QCOMPARE(e.result(), int(QDialog::Accepted));
        // A failed comparison inside this function returns only from it, not from the test. The
        // failure is still recorded, and nothing that depends on it follows.
        conferir(m);
        return;
    }
    // A dialog that has not been closed has result 0, the same value as Rejected. This line
    // therefore rules out a save but does not show that the editor stayed open; fotoGrande() and
    // datasVazias() set -1 first for that.
    QCOMPARE(e.result(), int(QDialog::Rejected));
    QVERIFY(!g.mensagens.isEmpty());
    QCOMPARE(g.mensagens.last().tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(g.mensagens.last().texto, texto);
    QCOMPARE(g.mensagens.last().titulo, titulo);
    // focusWidget() gives the child that holds the focus within its window. Unlike hasFocus(), it
    // does not need the window to be the active one, which a test run cannot count on.
    if (!foco.isEmpty())
        QCOMPARE(e.focusWidget() ? e.focusWidget()->objectName() : QString(), foco);
}

// A picture from a file: JPEG only, at most 320 x 200, checked before it is decoded.
void tst_motoristas_cadastro::fotoDoArquivo()
{
    QTemporaryDir pasta;
    // The file is closed when the function returns, so its bytes are on disk before the editor
    // reads it.
    auto gravar = [&](const QString& nome, const QByteArray& bytes) {
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    // The limit itself, one pixel over it in each direction, a PNG whose name claims JPEG, and a
    // file that does not exist. The title "-" stands for a silent refusal: no box and no picture.
    const struct
    {
        QString arquivo;
        QString titulo; // empty: accepted
    } kCasos[] = {
        {gravar(QStringLiteral("ok.jpg"), imagem(320, 200, "JPEG")), {}},
        {gravar(QStringLiteral("largo.jpg"), imagem(321, 200, "JPEG")), QStringLiteral("Tamanho da foto")},
        {gravar(QStringLiteral("alto.jpg"), imagem(320, 201, "JPEG")), QStringLiteral("Tamanho da foto")},
        {gravar(QStringLiteral("png.jpg"), imagem(20, 20, "PNG")), QStringLiteral("Erro ao carregar foto")},
        {pasta.filePath(QStringLiteral("nao-existe.jpg")), QStringLiteral("-")},
    };
    cacheEditor cache;
    for (const auto& c : kCasos) {
        // A new recorder, record and editor for each case, so boxes are counted from zero and no
        // picture is left over from the case before.
        GravadorInterface g;
        stMotorista m;
        frmMotorista e(nullptr, &cache.conf, &m, 0);
        g.arquivos.enqueue(c.arquivo);
        campo<QPushButton>(&e, "btnLoadImagem")->click();
        const QPixmap mostrada = campo<QLabel>(&e, "lblImagem")->pixmap(Qt::ReturnByValue);
        if (c.titulo.isEmpty()) {
            QVERIFY(g.mensagens.isEmpty());
            QCOMPARE(mostrada.size(), QSize(320, 200));
        } else if (c.titulo == QLatin1String("-")) {
            QVERIFY(g.mensagens.isEmpty());
            QVERIFY(mostrada.isNull());
        } else {
            QCOMPARE(g.mensagens.size(), 1);
            QCOMPARE(g.mensagens.at(0).titulo, c.titulo);
            QVERIFY(mostrada.isNull());
        }
    }
}

// A detail reply whose photo is not a JPEG, or is one too large, gives its box and no editor.
void tst_motoristas_cadastro::fotoDaResposta()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmCadMotorista* w = abrir(s, {{7, QStringLiteral("Ana"), {}, 0}});
    QVERIFY(w);
    QVERIFY(selecionar(w, QStringLiteral("Ana")));
    int n = 0;
    // The second picture breaks the limit by its width alone; with 10 rows it stays small in
    // bytes.
    for (const QByteArray& foto : {imagem(8, 6, "PNG"), imagem(5000, 10, "JPEG")}) {
        campo<QPushButton>(w, "btnEditar")->click();
        QVERIFY(responderDetalhe(s, foto));
        ++n;
        // Each refused reply must add exactly one box with this title, so waiting for 1 and then 2
        // also keeps the replies apart.
        ESPERAR_IGUAL(caixas(s.prompts(), QStringLiteral("Imagem Motorista")), n);
    }
    // A good one afterwards opens the editor: the two before opened none.
    s.prompts().respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    campo<QPushButton>(w, "btnEditar")->click();
    QVERIFY(responderDetalhe(s, imagem(8, 6, "JPEG")));
    ESPERAR_IGUAL(s.prompts().dialogos.size(), 1);
}

// A photo larger than a file may be: one from the central is shown, and saved, within 320 x 200;
// one that even so takes more JPEG bytes than a request carries is refused by the save, the
// editor staying open with the record untouched.
void tst_motoristas_cadastro::fotoGrande()
{
    {
        sessaoTeste s;
        QVERIFY(s.logar());
        prepararCache(s.conf());
        frmCadMotorista* w = abrir(s, {{7, QStringLiteral("João da Silva"), {}, 0}});
        QVERIFY(w);
        const QByteArray foto = imagemRuidosa(800, 600, 60, 75);
        // Guards the test itself: with a photo that already fitted in a request, the reduction
        // checked below would prove little.
        QVERIFY(foto.size() > 65535);
        QSize mostrada;
        s.prompts().respostasDialogo.enqueue([&](QDialog* d) {
            mostrada = campo<QLabel>(d, "lblImagem")->pixmap(Qt::ReturnByValue).size();
            campo<QLineEdit>(d, "ledNome")->setText(QStringLiteral("João Silva"));
            campo<QPushButton>(d, "btnSalvar")->click();
            return d->result();
        });
        QVERIFY(selecionar(w, QStringLiteral("João da Silva")));
        campo<QPushButton>(w, "btnEditar")->click();
        QVERIFY(responderDetalhe(s, foto));
        quadroTeste salvo;
        QVERIFY(s.aguardarPedido(314, &salvo));
        // The height decides: 200 / 600 is a smaller factor than 320 / 800, so the result is 266 x
        // 200, with 800 * 200 / 600 cut to 266.
        const QSize reduzida = QSize(800, 600).scaled(320, 200, Qt::KeepAspectRatio);
        QCOMPARE(mostrada, reduzida);
        QCOMPARE(salvo.texto(1), QStringLiteral("João Silva"));
        const QByteArray enviada = salvo.parametro(16)->valor;
        QVERIFY(enviada.size() <= 65535);
        QCOMPARE(salvo.numero(15), quint64(enviada.size()));
        QCOMPARE(QImage::fromData(enviada, "JPEG").size(), reduzida);
    }
    // A picture of 320 x 200 takes less than 40 KB as JPEG, so no path puts one too large in the
    // editor today: the save's own check is shown with one placed there directly.
    GravadorInterface g;
    cacheEditor cache;
    stMotorista m;
    frmMotorista e(nullptr, &cache.conf, &m, 0);
    e.show();
    formularioValido(&e);
    const QImage grande = QImage::fromData(imagemRuidosa(800, 600, 60, 75), "JPEG");
    campo<QLabel>(&e, "lblImagem")->setPixmap(QPixmap::fromImage(grande));
    // Encoded with the record's own function from the same pixmap that the label holds, so the
    // size in the save's message can be compared exactly.
    const QByteArray bytes = stMotorista::fotoJpg(campo<QLabel>(&e, "lblImagem")->pixmap(Qt::ReturnByValue));
    QVERIFY(bytes.size() > 65535);
    g.mensagens.clear();
    // -1 is neither Accepted nor Rejected, so finding it again after the click proves that the
    // dialog was not closed either way.
    e.setResult(-1);
    campo<QPushButton>(&e, "btnSalvar")->click();
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Tamanho da foto"));
    QVERIFY(g.mensagens.at(0).texto.contains(QString::number(bytes.size())));
    QCOMPARE(e.result(), -1);
    QVERIFY(e.isVisible());
    // The form says "Maria", so an empty name here shows that the size is checked before anything
    // is written to the record.
    QVERIFY(m.motonome.isEmpty());
    QVERIFY(m.pixImg.isNull());
    QCOMPARE(e.focusWidget() ? e.focusWidget()->objectName() : QString(), QStringLiteral("btnLoadImagem"));
}

// Dates received empty (or unreadable) stay as received unless the operator gives one; where the
// driver's country requires the licence expiry, the save asks for it instead.
void tst_motoristas_cadastro::datasVazias_data()
{
    QTest::addColumn<stMotorista>("registro");
    QTest::addColumn<preparo>("preparar");
    QTest::addColumn<QString>("texto");       // the refusal; empty: saved
    QTest::addColumn<QString>("contratacao"); // saved
    QTest::addColumn<QString>("vencimento");
    // A stored driver that passes every check, with an RG and no dates at all. The other records
    // are copies with one aspect changed, so only the dates decide the result.
    stMotorista rg;
    rg.motooid = 41;
    rg.motonome = QStringLiteral("Maria");
    rg.mototp_mot = 'F';
    rg.mototp_chave = 'R';
    rg.motochave = QStringLiteral("123");
    rg.motofilioid = 1;
    rg.motologin = 4321;
    rg.motosenha = 123;
    rg.motopaisid = 1;
    stMotorista cnh = rg;
    // The licence type with its category filled in, which leaves the missing expiry as the one
    // thing the save can object to.
    cnh.mototp_chave = 'C';
    cnh.mototp_cnh = QStringLiteral("B");
    stMotorista ar = rg;
    ar.motopaisid = 2;
    ar.motochave = QStringLiteral("AB123");
    ar.mototp_cnh = QStringLiteral("B1");
    stMotorista comDatas = rg;
    comDatas.motodt_contratacao = QStringLiteral("2020-01-15");
    comDatas.motodt_cnhvenc = QStringLiteral("2030-05-01");
    stMotorista ilegivel = rg;
    // Day first, while the dates that the editor reads and writes are year-month-day. It must not
    // be parsed, nor replaced by another date on saving.
    ilegivel.motodt_contratacao = QStringLiteral("15/01/2020");
    // Wrapped in 'preparo' here, because QtTest checks each value of a row against the type of its
    // column and a bare lambda has a type of its own.
    const auto nome =
        preparo([](frmMotorista* e) { campo<QLineEdit>(e, "ledNome")->setText(QStringLiteral("Maria Souza")); });
    auto data = [](const char* n, QDate d) {
        return preparo([n, d](frmMotorista* e) { campo<QDateEdit>(e, n)->setDate(d); });
    };

    // Both dates must be saved empty again: today's date, which a new driver gets, must not slip
    // into an existing record.
    QTest::newRow("só o nome muda") << rg << nome << "" << "" << "";
    QTest::newRow("contratação ilegível guardada como veio") << ilegivel << nome << "" << "15/01/2020" << "";
    QTest::newRow("contratação dada") << rg << data("dedtDtContratacao", QDate(2021, 2, 3)) << "" << "2021-02-03"
                                      << "";
    QTest::newRow("datas recebidas") << comDatas << nome << "" << "2020-01-15" << "2030-05-01";
    // The same empty expiry that the RG rows save without a word is refused here, because this
    // document requires one.
    QTest::newRow("CNH sem vencimento") << cnh << nome << "Vencimento da CNH deve ser informada!" << "" << "";
    QTest::newRow("CNH com vencimento dado") << cnh << data("dedtVencCnhBr", QDate(2031, 1, 1)) << "" << ""
                                             << "2031-01-01";
    QTest::newRow("argentino sem vencimento") << ar << nome << "Vencimento da Licença para Dirigir deve ser informada!"
                                              << "" << "";
    QTest::newRow("argentino com vencimento dado") << ar << data("dedtVencCnhAr", QDate(2031, 1, 1)) << "" << ""
                                                   << "2031-01-01";
}

void tst_motoristas_cadastro::datasVazias()
{
    QFETCH(stMotorista, registro);
    QFETCH(preparo, preparar);
    QFETCH(QString, texto);
    QFETCH(QString, contratacao);
    QFETCH(QString, vencimento);
    GravadorInterface g;
    cacheEditor cache;
    stMotorista m = registro;
    frmMotorista e(nullptr, &cache.conf, &m, 0);
    e.show();
    // The field must look empty and not show a date that was never received. The text is trimmed
    // because a date edit may show a blank in place of a date.
    if (registro.motodt_contratacao.isEmpty())
        QVERIFY(campo<QDateEdit>(&e, "dedtDtContratacao")->text().trimmed().isEmpty());
    // Called without a test for null, unlike in salvar(): each row of this table gives a step.
    preparar(&e);
    e.setResult(-1);
    campo<QPushButton>(&e, "btnSalvar")->click();
    if (!texto.isEmpty()) {
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).texto, texto);
        QCOMPARE(e.result(), -1);
        return;
    }
    QVERIFY2(g.mensagens.isEmpty(), g.mensagens.isEmpty() ? "" : qPrintable(g.mensagens.at(0).texto));
    QCOMPARE(e.result(), int(QDialog::Accepted));
    QCOMPARE(m.motodt_contratacao, contratacao);
    QCOMPARE(m.motodt_cnhvenc, vencimento);
}

// The keypad password: only for its own accepted request, with the right, for the driver of the
// last detail, not after a refusal or a close; never in the log.
void tst_motoristas_cadastro::senha()
{
    QTemporaryDir pasta;
    const QString log = pasta.filePath(QStringLiteral("orvan.log"));
    // The log is opened before the session starts, so it covers the login and every frame. The
    // matching call after the block directs logging away from the file before it is read.
    SDebug::instancia().iniciaDebug(0xFF, log);
    {
        sessaoTeste s;
        QVERIFY(s.logar());
        frmCadMotorista* w = abrir(s, {{7, QStringLiteral("João da Silva"), {}, 0}});
        QVERIFY(w);
        QVERIFY(selecionar(w, QStringLiteral("João da Silva")));
        auto& g = s.prompts();
        const QString titulo = QStringLiteral("Mostrar Senha do motorista");

        // Opens the editor of driver 7 and asks for its password from there: the 216 frame.
        auto pedir = [&](quadroTeste* q216) {
            // Presses the password button inside the editor; the function returns without saving,
            // so the request is the only thing the editor leaves behind.
            g.respostasDialogo.enqueue([](QDialog* d) {
                campo<QPushButton>(d, "btnSenhaMotorista")->click();
                return d->result();
            });
            campo<QPushButton>(w, "btnEditar")->click();
            // The order of the conditions is the order of events: the detail reply opens the
            // editor, and only from there is the 216 sent. Its parameter 0 must be the driver on
            // display.
            return responderDetalhe(s) && s.aguardarPedido(216, q216) && q216->numero(0) == 7;
        };
        quadroTeste q;
        // Another requester's accepted 216.
        QObject outro;
        // A valid, accepted reply that belongs to another object. No wait follows it: the count of
        // password boxes, which must be 1 after the window's own request, also covers this reply,
        // the refusal and the lost right.
        const quint16 alheio = s.conf().novoComando(216, QVariant(7u), &outro);
        s.principal().enviarQuadro('A', 216, alheio, P::bloco({}));
        // Refused.
        QVERIFY(pedir(&q));
        s.recusar(q, QStringLiteral("não"));
        ESPERAR_IGUAL(caixas(g, QStringLiteral("Comando recusado")), 1);
        // Without the right by the time it is accepted.
        QVERIFY(pedir(&q));
        // Taken away between request and reply. The button was allowed, so the box that follows
        // shows that the right is checked again when the acceptance arrives.
        s.conf().setPermVisualizacao(~0ULL & ~DIREITO);
        // Marks where the new entries begin, so that the loop looks only at boxes opened by this
        // acceptance.
        const int promptsAntes = g.leiturasNaAbertura.size();
        s.responder(q, P::bloco({}));
        ESPERAR_IGUAL(caixas(g, QStringLiteral("Restrição de acesso")), 1);
        // The follow-up, and so its box, runs once the acceptance's reader has unwound.
        QVERIFY(g.leiturasNaAbertura.size() > promptsAntes);
        for (int i = promptsAntes; i < g.leiturasNaAbertura.size(); ++i)
            QCOMPARE(g.leiturasNaAbertura.at(i), 0);
        // Given back before the next request, which needs it.
        s.conf().setPermVisualizacao(~0ULL);
        // Its own: one box naming the driver and the password.
        QVERIFY(pedir(&q));
        s.responder(q, P::bloco({}));
        ESPERAR_IGUAL(caixas(g, titulo), 1);
        // The name and the password are those of the last detail reply; the 216 reply carried
        // neither.
        QCOMPARE(g.mensagens.last().texto, QStringLiteral("O motorista João da Silva possui a senha 54321"));
        QVERIFY(!g.mensagens.last().rico);

        // The follow-up opened the list again.
        QVERIFY(s.aguardarPedido(316, &q));
        s.responder(q, blocoLista({{7, QStringLiteral("João da Silva"), {}, 0}}));
        // The condition does the work too: it is tried until the new list has arrived, and the
        // attempt that succeeds leaves the driver selected for the edit below.
        ESPERAR_VERDADE(selecionar(w, QStringLiteral("João da Silva")));
        // Saved with that password, it still never reaches the log.
        g.respostasDialogo.enqueue([](QDialog* d) {
            campo<QPushButton>(d, "btnSalvar")->click();
            return d->result();
        });
        campo<QPushButton>(w, "btnEditar")->click();
        QVERIFY(responderDetalhe(s));
        QVERIFY(s.aguardarPedido(314, &q));
        // Confirms that the password really went out in the 314. Together with the detail reply,
        // it has now crossed the connection in both directions while the log was on.
        QCOMPARE(q.numero(14), 54321u);
        s.sair();
    }
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // An empty or missing log would also lack the password, so the search counts only once the log
    // is known to hold a fair amount of text.
    QVERIFY(texto.size() > 1000);
    QVERIFY(!texto.contains("54321"));
}

// Supplies main() with the application object that the widgets need. The .moc included after it
// holds the meta-object code of the test class, which is required because a class with Q_OBJECT is
// defined in a .cpp file.
QTEST_MAIN(tst_motoristas_cadastro)
#include "tst_motoristas_cadastro.moc"
