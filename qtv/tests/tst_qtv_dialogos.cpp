// The new-macro, new-group and about dialogs: the checks of the new-macro dialog, the key
// filters of their fields and what their OK leaves in the main window.
#include "aplicacaoqtv.h"
#include "gravadorqtv.h"
#include "gruposteste.h"
#include "janelateste.h"
#include "nomacro.h"
#include "rotuloclicavel.h"
#include "tfrminclui.h"
#include "tfrmmain.h"
#include "tfrmnovogrupo.h"
#include "tfrmsobre.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace janelateste;

namespace {
// Types a text key by key, any character (QTest only types ASCII).
void digitar(QWidget* campo, const QString& texto)
{
    // Sends one press and one release per character. sendEvent delivers at once, so the field has
    // dealt with a character before the next one is built.
    for (QChar c : texto) {
        // The key code is just a hint: 'a' goes out as the code of 'A', and 'é' as Key_unknown.
        // The character itself travels unchanged in the event's text, which is where a key filter
        // must read it.
        QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? int(c.toUpper().unicode()) : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &release);
    }
}
}

// Qt Test runs the slots in the order they are declared, with init() and cleanup() around each
// data row as well. A row therefore starts from a new window holding the same two macros.
class TstQtvDialogos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dadosValidos_data();
    void dadosValidos();
    void teclasDaNovaMacro_data();
    void teclasDaNovaMacro();
    void novoGrupo();
    void salvarComoPreenche();
    void sobre();
    void traducoes(); // last: it leaves its translators installed

private:
    // Holds the queues that answer the dialogs and the list of messages shown. It is declared
    // before the window, so that the window is destroyed first even when cleanup() has not run.
    std::unique_ptr<GravadorQtv> m_g;
    std::unique_ptr<TfrmMain> m_w;
};

void TstQtvDialogos::init()
{
    m_g = std::make_unique<GravadorQtv>();
    m_w = std::make_unique<TfrmMain>(gruposteste::pastaTemporaria());
    // An existing macro: number 5, shortcut 7, acronym "ABC"; and one without a shortcut.
    m_g->dialogos.enqueue(incluir("5", "EXISTE", "7", "ABC", 1));
    acionar(*m_w, "actNovaMacro");
    m_g->dialogos.enqueue(incluir("6", "SEM ATALHO", "", "SEM", 1));
    acionar(*m_w, "actNovaMacro");
    // Guards the starting point: the duplicate rows of dadosValidos() mean nothing unless both
    // macros were accepted. A failure here makes Qt Test skip the test function.
    QCOMPARE(int(m_w->sgrpMain->nos().size()), 2);
    QCOMPARE(m_w->sgrpMain->nos().front()->registro().atalho(), quint8(7));
    // The tests compare the whole message list, so it must start empty.
    m_g->mensagens.clear();
}

void TstQtvDialogos::cleanup()
{
    // The window goes before the recorder, the reverse of the order in init().
    m_w.reset();
    m_g.reset();
}

// The digit that opens a row name is the place of that check in the sequence. Most rows change one
// field of an otherwise valid macro 8, so the expected message can come from one cause.
void TstQtvDialogos::dadosValidos_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("atalho");
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("mensagem"); // empty: accepted
    QTest::addColumn<QString>("foco");
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    QTest::newRow("1 número vazio") << "" << "N" << "" << "S" << 0 << u("O campo Numero da Macro deve ser preenchido!") << "edtNumero";
    QTest::newRow("2 número existe") << "5" << "N" << "" << "S" << 0 << u("O Número da Macro já existe, favor altera-lo!") << "edtNumero";
    // "005" must be refused like "5": the numbers are compared by value and not as typed text. The
    // "07" row below asks the same of the shortcut.
    QTest::newRow("2 número 005 existe") << "005" << "N" << "" << "S" << 0 << u("O Número da Macro já existe, favor altera-lo!") << "edtNumero";
    QTest::newRow("3 atalho existe") << "8" << "N" << "7" << "S" << 0 << u("O Atalho da Macro já existe, favor altera-lo!") << "edtAtalho";
    QTest::newRow("3 atalho 07 existe") << "8" << "N" << "07" << "S" << 0 << u("O Atalho da Macro já existe, favor altera-lo!") << "edtAtalho";
    QTest::newRow("4 nome vazio") << "8" << "" << "" << "S" << 0 << u("O campo Nome da Macro deve ser preenchido!") << "EdtNome";
    // Two faults at once fix the order of the checks: the name is reported and the acronym is not
    // mentioned.
    QTest::newRow("4 nome e sigla vazios") << "8" << "" << "" << "" << 0 << u("O campo Nome da Macro deve ser preenchido!") << "EdtNome";
    QTest::newRow("5 sigla vazia") << "8" << "N" << "" << "" << 0 << u("O campo Sigla da Macro deve ser preenchido!") << "medtSigla";
    QTest::newRow("6 sigla existe") << "8" << "N" << "" << "ABC" << 0 << u("A Sigla da Macro já existe, favor altera-la!") << "medtSigla";
    // Index -1 leaves the combo box with no choice.
    QTest::newRow("7 sem tipo") << "8" << "N" << "" << "S" << -1 << u("Deve ser definido o Tipo da Macro!") << "cbbtipo";
    // The limit is exclusive: 250 is refused here and 249 is accepted in the next row.
    QTest::newRow("8 atalho 250") << "8" << "N" << "250" << "S" << 0 << u("Atalho da macro deve estar abaixo de 250.") << "edtAtalho";
    QTest::newRow("atalho 249") << "8" << "N" << "249" << "S" << 0 << QString() << QString();
    // init() left a macro without a shortcut. This row and the two after it show that 0, 000 and
    // an empty field do not count as a repeat of it.
    QTest::newRow("atalho 0 nunca repete") << "8" << "N" << "0" << "S" << 0 << QString() << QString();
    QTest::newRow("atalho 000 nunca repete") << "8" << "N" << "000" << "S" << 6 << QString() << QString();
    QTest::newRow("atalho vazio") << "8" << "N" << "" << "S" << 3 << QString() << QString();
}

void TstQtvDialogos::dadosValidos()
{
    QFETCH(QString, numero);
    QFETCH(QString, nome);
    QFETCH(QString, atalho);
    QFETCH(QString, sigla);
    QFETCH(int, tipo);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    TfrmInclui d(m_w.get());
    // Shown without exec(), so the test keeps control and can press the button itself.
    d.show();
    (void)QTest::qWaitForWindowActive(&d);
    // setText() sends no key events, so the values reach the checks of the OK button without
    // passing through the key filters.
    d.edtNumero->setText(numero);
    d.EdtNome->setText(nome);
    d.edtAtalho->setText(atalho);
    d.medtSigla->setText(sigla);
    d.cbbtipo->setCurrentIndex(tipo);
    // Focus starts on the button. If it is on a field afterwards, the refusal moved it there.
    d.btnIncluir->setFocus();
    d.btnIncluir->click();
    if (mensagem.isEmpty()) {
        // On failure the messages received are printed, which tells which check refused the row.
        QVERIFY2(m_g->mensagens.isEmpty(), qPrintable(m_g->textosMensagens().join('|')));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        return;
    }
    // The list must hold exactly this one message: the checks stop at the first that fails.
    QCOMPARE(m_g->textosMensagens(), QStringList{mensagem});
    QCOMPARE(m_g->mensagens.constFirst().tipo, InterfaceQtv::Tipo::Simples);
    QVERIFY(d.isVisible());
    // A new dialog already has Rejected as its result, so this line proves little alone. It is the
    // visibility test above that shows the dialog stayed open.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Stops the test before the next line would use a null pointer.
    QVERIFY(d.focusWidget());
    QCOMPARE(d.focusWidget()->objectName(), foco);
}

void TstQtvDialogos::teclasDaNovaMacro_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("fica");
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    // Accented vowels lose the accent and go to upper case, while the ñ row further down keeps its
    // tilde.
    QTest::newRow("nome é") << "EdtNome" << u("é") << "E";
    QTest::newRow("nome ã") << "EdtNome" << u("ã") << "A";
    // The apostrophe is replaced by a space, not dropped: three keys leave three characters.
    QTest::newRow("nome apóstrofo") << "EdtNome" << u("d'a") << "D A";
    // A character with no place in code page 1252 is dropped, so three keys leave two characters.
    QTest::newRow("nome fora do 1252") << "EdtNome" << u("aőb") << "AB";
    QTest::newRow("nome ñ fica") << "EdtNome" << u("ñ") << u("Ñ");
    // 45 keys against a limit of 40: the last five are ignored.
    QTest::newRow("nome 40") << "EdtNome" << QString(45, 'x') << QString(40, 'X');
    QTest::newRow("número só dígitos") << "edtNumero" << "1a2-3" << "123";
    QTest::newRow("número 3") << "edtNumero" << "12345" << "123";
    QTest::newRow("atalho só dígitos") << "edtAtalho" << "x9 9" << "99";
    QTest::newRow("sigla maiúscula 3") << "medtSigla" << "abcd" << "ABC";
}

void TstQtvDialogos::teclasDaNovaMacro()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, fica);
    TfrmInclui d(m_w.get());
    // The field is looked up by object name, so the names in the data table must match those set
    // in the dialog.
    auto* edit = d.findChild<QLineEdit*>(campo);
    QVERIFY(edit);
    digitar(edit, digitado);
    QCOMPARE(edit->text(), fica);
    // Editing keys have to get through the filter, even in a field that is already full: "123"
    // becomes "12".
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), fica.chopped(1));
}

void TstQtvDialogos::novoGrupo()
{
    TfrmNovoGrupo d(m_w.get());
    QCOMPARE(d.windowTitle(), QStringLiteral("Novo Grupo de Macros"));
    QCOMPARE(d.btnNovo->text(), QStringLiteral("&Novo"));
    // Puts one refused character between each pair of letters from a to l, then a plain space,
    // which must survive.
    digitar(d.edtNome, QString::fromUtf8("a/b*c?d@e!f#g$h\"i%j&k\u00A8l m"));
    QCOMPARE(d.edtNome->text(), QStringLiteral("abcdefghijkl m"));
    // The field already holds 14 characters, so 36 of these 60 keys fit before it stops at 50.
    QTest::keyClicks(d.edtNome, QString(60, 'n'));
    QCOMPARE(d.edtNome->text().size(), 50);

    QTest::keyClicks(d.mmoDescricao, "um");
    // Return is turned into a space, which keeps the description on one line.
    QTest::keyClick(d.mmoDescricao, Qt::Key_Return);
    QTest::keyClicks(d.mmoDescricao, "dois");
    QCOMPARE(d.mmoDescricao->toPlainText(), QStringLiteral("um dois"));
    d.mmoDescricao->clear();
    QTest::keyClicks(d.mmoDescricao, QString(296, 'd'));
    QCOMPARE(d.mmoDescricao->toPlainText().size(), 296);
    // With 296 characters in place, both a letter and a Return are refused. The Return matters
    // because it would otherwise add a space.
    QTest::keyClicks(d.mmoDescricao, "e");
    QTest::keyClick(d.mmoDescricao, Qt::Key_Return);
    QCOMPARE(d.mmoDescricao->toPlainText(), QString(296, 'd'));
    // insertPlainText() goes round the key events, so this shows that the limit also holds for
    // text that was not typed.
    d.mmoDescricao->insertPlainText("colado");
    QCOMPARE(d.mmoDescricao->toPlainText().size(), 296);

    // Both empty: the group is "Sem Grupo" with "(Sem Descrição)".
    d.edtNome->clear();
    d.mmoDescricao->clear();
    d.btnNovo->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(m_w->nomeGrupo, QStringLiteral("Sem Grupo"));
    QCOMPARE(m_w->descricaoGrupo, QString::fromUtf8("(Sem Descrição)"));
    QCOMPARE(m_w->lblNome->text(), QStringLiteral("Nome da Macro: Sem Grupo"));
    QCOMPARE(m_w->lblDescricao->text(), QString::fromUtf8("Descrição: (Sem Descrição)"));

    // Through the command: the group takes the name typed, the canvas starts empty, and the
    // group has no file until it is saved.
    m_w->sgrpMain->setModificado(false);
    // The namespace is spelled out because the test slot of the same name hides the helper inside
    // this class.
    m_g->dialogos.enqueue(janelateste::novoGrupo("ROTA", "Entregas"));
    acionar(*m_w, "actNovoGrupo");
    QVERIFY(m_w->sgrpMain->nos().empty());
    QCOMPARE(m_w->nomeGrupo, QStringLiteral("ROTA"));
    // "Sem Grupo" here stands for the missing file path; the group's own name is already ROTA.
    QCOMPARE(m_w->arquivoAtual(), QStringLiteral("Sem Grupo"));
    QCOMPARE(m_w->windowTitle(), QStringLiteral("QTV - Quandrel - 1.0.0.3"));
    // Cancelled: the canvas stays empty, and nothing of the group before it is left.
    m_g->dialogos.enqueue(cancelar());
    acionar(*m_w, "actNovoGrupo");
    QCOMPARE(m_w->nomeGrupo, QString());
    QCOMPARE(m_w->descricaoGrupo, QString());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("QTV - Quandrel - 1.0.0.3"));
}

// Save As uses the same form as New Group, filled with the current name and description and with
// another caption on its button.
void TstQtvDialogos::salvarComoPreenche()
{
    m_w->nomeGrupo = QStringLiteral("NOME");
    m_w->descricaoGrupo = QStringLiteral("DESC");
    QString botao, nome, descricao;
    // Runs while the command has the dialog open. It copies the texts out for checking afterwards,
    // since QCOMPARE returns without a value and cannot be used in a function that returns int. If
    // it never ran, the strings would stay empty and the comparisons fail.
    m_g->dialogos.enqueue([&](QDialog& d) {
        // The cast to a reference throws if the command opens some other dialog.
        auto& f = dynamic_cast<TfrmNovoGrupo&>(d);
        botao = f.btnNovo->text();
        nome = f.edtNome->text();
        descricao = f.mmoDescricao->toPlainText();
        return int(QDialog::Rejected);
    });
    acionar(*m_w, "actSalvarComo");
    QCOMPARE(botao, QStringLiteral("Ok"));
    QCOMPARE(nome, QStringLiteral("NOME"));
    QCOMPARE(descricao, QStringLiteral("DESC"));
    QVERIFY(m_g->titulosArquivo.isEmpty()); // cancelled before the save dialog
}

void TstQtvDialogos::sobre()
{
    acionar(*m_w, "actSobre");
    // The two dialogs run by init() may be in this list too, so just the last entry is looked at.
    QCOMPARE(m_g->dialogosExecutados.constLast(), QStringLiteral("frmSobre"));
    QCOMPARE(m_w->acao("actSobre")->shortcut(), QKeySequence("Ctrl+H"));
    // The dialog run by the command is finished by now, so a second one is built to inspect its
    // contents.
    TfrmSobre s(m_w.get());
    QCOMPARE(s.windowTitle(), QStringLiteral("Sobre o QTV - Quandrel"));
    QStringList textos;
    // Texts are collected from the labels whatever their order, so moving a label does not break
    // the test.
    for (QLabel* l : s.findChildren<QLabel*>())
        textos << l->text();
    QVERIFY(textos.contains(QStringLiteral("QTV - Quandrel - 1.0.0.3")));
    QVERIFY(textos.contains(QStringLiteral("O Software Vantigo foi desenvolvido pela Quandrel,")));
    QVERIFY(textos.contains(QString::fromUtf8("com a finalidade de facilitar a criação")));
    QVERIFY(textos.contains(QString::fromUtf8("das regras de segurança e sequenciamento de macros.")));
    QVERIFY(s.findChild<QLabel*>("lblTitulo")->font().bold());
    QVERIFY(!s.findChild<QLabel*>("imgLogo")->pixmap(Qt::ReturnByValue).isNull());
}

void TstQtvDialogos::traducoes()
{
    // The translation is installed before the dialog is built, so that its constructor already
    // finds the English texts.
    AplicacaoQtv::instalarTraducao(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(TfrmMain::semGrupo(), QStringLiteral("No Group"));
    TfrmInclui d(m_w.get());
    QCOMPARE(d.windowTitle(), QStringLiteral("New macro."));
    QCOMPARE(d.cbbtipo->itemText(1), QStringLiteral("Stop"));
    // Installing a second language takes the place of the first: the same call now answers in
    // Spanish.
    AplicacaoQtv::instalarTraducao(QLocale(QLocale::Spanish, QLocale::Argentina));
    QCOMPARE(TfrmMain::semGrupo(), QStringLiteral("Sin Grupo"));
}

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget exists, and this one is the program's own
    // class. The value of qExec() becomes the exit code, which is not zero when a test fails.
    AplicacaoQtv aplicacao(argc, argv);
    TstQtvDialogos teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_qtv_dialogos.moc"
