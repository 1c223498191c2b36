#include "interfaceusuario.h"

#include <QCheckBox>
#include <QDialog>
#include <QPixmap>
#include <QFileDialog>

namespace {

class InterfaceReal : public InterfaceUsuario
{
public:
    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& m) override
    {
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        switch (m.tipo) {
        case Tipo::Critico: icone = QMessageBox::Critical; break;
        case Tipo::Aviso: icone = QMessageBox::Warning; break;
        case Tipo::Informacao: icone = QMessageBox::Information; break;
        case Tipo::Pergunta: icone = QMessageBox::Question; break;
        }
        QMessageBox caixa(icone, m.titulo, m.texto, m.botoes, pai);
        preparar(caixa, m);
        return static_cast<QMessageBox::StandardButton>(caixa.exec());
    }
    QMessageBox::StandardButton mostrarComOpcao(QWidget* pai, const Mensagem& m, const QString& opcao,
                                                bool* marcada) override
    {
        QMessageBox caixa(QMessageBox::NoIcon, m.titulo, m.texto, m.botoes, pai);
        caixa.setIconPixmap(QPixmap(QStringLiteral(":/main/imagens/orvan.png")));
        preparar(caixa, m);
        auto* caixaOpcao = new QCheckBox(opcao, &caixa);
        caixa.setCheckBox(caixaOpcao);
        const auto botao = static_cast<QMessageBox::StandardButton>(caixa.exec());
        if (marcada)
            *marcada = caixaOpcao->isChecked();
        return botao;
    }
    static void preparar(QMessageBox& caixa, const Mensagem& m)
    {
        caixa.setTextFormat(m.rico ? Qt::RichText : Qt::PlainText);
        if (m.rico) // only links of our own text may open, and only in the browser
            caixa.setTextInteractionFlags(Qt::TextBrowserInteraction);
        if (m.padrao != QMessageBox::NoButton)
            caixa.setDefaultButton(m.padrao);
    }
    QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                             const QString& filtro) override
    {
        return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
    }
    QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta,
                              const QString& filtro) override
    {
        return QFileDialog::getSaveFileName(pai, titulo, pasta, filtro);
    }
};

InterfaceReal g_real;
InterfaceUsuario* g_atual = nullptr;

QMessageBox::StandardButton exibir(InterfaceUsuario::Tipo tipo, QWidget* pai, const QString& titulo,
                                    const QString& texto, QMessageBox::StandardButtons botoes,
                                    QMessageBox::StandardButton padrao)
{
    return InterfaceUsuario::atual().mostrar(pai, {tipo, titulo, texto, botoes, padrao});
}

} // namespace

InterfaceUsuario::~InterfaceUsuario() = default;

QMessageBox::StandardButton InterfaceUsuario::mostrarComOpcao(QWidget* pai, const Mensagem& mensagem, const QString&,
                                                              bool* marcada)
{
    if (marcada)
        *marcada = false;
    return mostrar(pai, mensagem);
}

int InterfaceUsuario::executarDialogo(QDialog* dialogo)
{
    return dialogo->QDialog::exec();
}

InterfaceUsuario& InterfaceUsuario::atual()
{
    return g_atual ? *g_atual : static_cast<InterfaceUsuario&>(g_real);
}

void InterfaceUsuario::instalar(InterfaceUsuario* interface)
{
    g_atual = interface;
}

QMessageBox::StandardButton InterfaceUsuario::critica(QWidget* pai, const QString& titulo, const QString& texto,
                                                      QMessageBox::StandardButtons botoes,
                                                      QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Critico, pai, titulo, texto, botoes, padrao);
}

QMessageBox::StandardButton InterfaceUsuario::aviso(QWidget* pai, const QString& titulo, const QString& texto,
                                                    QMessageBox::StandardButtons botoes,
                                                    QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Aviso, pai, titulo, texto, botoes, padrao);
}

QMessageBox::StandardButton InterfaceUsuario::informacao(QWidget* pai, const QString& titulo,
                                                         const QString& texto, QMessageBox::StandardButtons botoes,
                                                         QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Informacao, pai, titulo, texto, botoes, padrao);
}

QMessageBox::StandardButton InterfaceUsuario::pergunta(QWidget* pai, const QString& titulo, const QString& texto,
                                                       QMessageBox::StandardButtons botoes,
                                                       QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Pergunta, pai, titulo, texto, botoes, padrao);
}
