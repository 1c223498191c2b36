/*
 * Builds the form shared by the rectangle editors onto a dialog the caller owns, and converts
 * between its fields and plain values. montar has to run first: it creates the widgets and stores
 * their pointers, which nome and descricao then dereference without a check. The widgets are
 * children of the dialog, so the dialog deletes them and the pointers here must not be used after
 * it is gone. Cancel is wired here, while Ok is left for the editor to connect.
 */
#include "editorretangulo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The object name is what findChild and style sheets look a field up by, so renaming one here
// breaks any lookup by the old name.
QLineEdit* campo(QDialog* d, const char* nome)
{
    auto* c = new QLineEdit(d);
    c->setObjectName(QLatin1String(nome));
    return c;
}

} // namespace

void editorRetangulo::montar(QDialog* d, const QString& titulo, const char* icone)
{
    d->setWindowTitle(titulo);
    d->setWindowIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    d->setModal(true);

    ledtNome = campo(d, "ledtNome");
    // The names the server takes: letters, digits, blanks and a few signs (old QRegExp syntax).
    ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), ledtNome));
    tedtDescricao = new QTextEdit(d);
    tedtDescricao->setObjectName(QStringLiteral("tedtDescricao"));
    // Formatted text pasted from elsewhere arrives as plain characters, in keeping with descricao,
    // which reads plain text only.
    tedtDescricao->setAcceptRichText(false);
    tedtDescricao->setMaximumHeight(80);
    ledtLatSupEsq = campo(d, "ledtLatSupEsq");
    ledtLongSupEsq = campo(d, "ledtLongSupEsq");
    ledtLatInfDir = campo(d, "ledtLatInfDir");
    ledtLongInfDir = campo(d, "ledtLongInfDir");
    // Read-only stops typing, not setText, so code can still fill the corners, for instance
    // through escrever.
    for (QLineEdit* c : {ledtLatSupEsq, ledtLongSupEsq, ledtLatInfDir, ledtLongInfDir})
        c->setReadOnly(true);
    ledtLatCentralGrau = campo(d, "ledtLatCentralGrau");
    ledtLatCentralMinuto = campo(d, "ledtLatCentralMinuto");
    ledtLatCentralSegundo = campo(d, "ledtLatCentralSegundo");
    ledtLongCentralGrau = campo(d, "ledtLongCentralGrau");
    ledtLongCentralMinuto = campo(d, "ledtLongCentralMinuto");
    ledtLongCentralSegundo = campo(d, "ledtLongCentralSegundo");
    spbAltura = new QSpinBox(d);
    spbAltura->setObjectName(QStringLiteral("spbAltura"));
    spbLargura = new QSpinBox(d);
    spbLargura->setObjectName(QStringLiteral("spbLargura"));
    // A spin box clamps to its range: its initial 0 becomes 30 here, and a later setValue(10) also
    // gives 30.
    for (QSpinBox* s : {spbAltura, spbLargura})
        s->setRange(30, 10000000);

    // The grid starts without a parent; adding it to the outer layout below gives it its owner. It
    // has four columns, label and field twice, so the name and description fields span the last
    // three.
    grade = new QGridLayout;
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Nome:"), d), 0, 0);
    grade->addWidget(ledtNome, 0, 1, 1, 3);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Descrição:"), d), 1, 0);
    grade->addWidget(tedtDescricao, 1, 1, 1, 3);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Latitude sup. esq.:"), d), 2, 0);
    grade->addWidget(ledtLatSupEsq, 2, 1);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Longitude sup. esq.:"), d), 2, 2);
    grade->addWidget(ledtLongSupEsq, 2, 3);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Latitude inf. dir.:"), d), 3, 0);
    grade->addWidget(ledtLatInfDir, 3, 1);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Longitude inf. dir.:"), d), 3, 2);
    grade->addWidget(ledtLongInfDir, 3, 3);
    // Puts one coordinate's three fields in a row, each followed by its unit sign. The row has no
    // parent until the grid's addLayout takes it, so every result must be added to a layout.
    auto centro = [d](QLineEdit* g, QLineEdit* m, QLineEdit* s) {
        auto* linha = new QHBoxLayout;
        const QString unidades[] = {QStringLiteral("°"), QStringLiteral("'"), QStringLiteral("\"")};
        QLineEdit* campos[] = {g, m, s};
        for (int i = 0; i < 3; ++i) {
            linha->addWidget(campos[i]);
            linha->addWidget(new QLabel(unidades[i], d));
        }
        return linha;
    };
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Latitude central:"), d), 4, 0);
    grade->addLayout(centro(ledtLatCentralGrau, ledtLatCentralMinuto, ledtLatCentralSegundo), 4, 1);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Longitude central:"), d), 4, 2);
    grade->addLayout(centro(ledtLongCentralGrau, ledtLongCentralMinuto, ledtLongCentralSegundo), 4, 3);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Altura (m):"), d), 5, 0);
    grade->addWidget(spbAltura, 5, 1);
    grade->addWidget(new QLabel(QCoreApplication::translate("editorRetangulo", "Largura (m):"), d), 5, 2);
    grade->addWidget(spbLargura, 5, 3);
    // Rows 0 to 5 are taken above, so 6 is the first free one; a row added to the shared form must
    // move this too.
    linhaLivre = 6;

    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), QCoreApplication::translate("editorRetangulo", "&Ok"), d);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Enter in a line edit presses this button.
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), QCoreApplication::translate("editorRetangulo", "&Cancelar"), d);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    QObject::connect(btnCancelar, &QPushButton::clicked, d, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    // Constructing the layout with the dialog installs it as the dialog's layout, so the dialog
    // must not have one already.
    auto* tudo = new QVBoxLayout(d);
    tudo->addLayout(grade);
    tudo->addLayout(botoes);
}

QString editorRetangulo::nome() const
{
    // The validator lets blanks through anywhere; this trims the ends and joins inner runs, so "
    // Posto   Sul " gives "Posto Sul".
    return ledtNome->text().simplified();
}

QString editorRetangulo::descricao() const
{
    // Only the ends are trimmed: line breaks inside the description stay.
    return tedtDescricao->toPlainText().trimmed();
}

double editorRetangulo::numero(const QLineEdit* c)
{
    bool ok = false;
    const double v = c->text().toDouble(&ok);
    return ok ? v : 0.0;
}

void editorRetangulo::escrever(QLineEdit* c, double valor)
{
    // Six fixed decimals with a point, the form numero reads back: -23.5 is written as
    // "-23.500000". Further decimals are rounded away.
    c->setText(QString::number(valor, 'f', 6));
}
