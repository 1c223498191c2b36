#include "frmareazpt.h"

#include "interfaceusuario.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

frmAreaZpt::frmAreaZpt(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), nomeClasse(QStringLiteral("frmAreaZpt"))
{
    m_campos.montar(this, tr("Salvar área ZPT"), "desenhar_area_zpt.png");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(m_campos.btnOk, &QPushButton::clicked, this, &frmAreaZpt::on_btnOk_clicked);
    limpar();
}

void frmAreaZpt::limpar()
{
    m_campos.ledtNome->setText(tr("Nova area ZPT"));
    m_campos.tedtDescricao->clear();
    m_campos.spbLargura->setValue(241);
    m_campos.spbAltura->setValue(209);
    for (QLineEdit* g : {m_campos.ledtLatCentralGrau, m_campos.ledtLongCentralGrau}) {
        g->setText(QStringLiteral("-00"));
    }
    for (QLineEdit* m : {m_campos.ledtLatCentralMinuto, m_campos.ledtLongCentralMinuto})
        m->setText(QStringLiteral("00"));
    for (QLineEdit* s : {m_campos.ledtLatCentralSegundo, m_campos.ledtLongCentralSegundo})
        s->setText(QStringLiteral("0.00"));
}

void frmAreaZpt::setNome(const QString& nome) { m_campos.ledtNome->setText(nome); }
void frmAreaZpt::setDescricao(const QString& descricao) { m_campos.tedtDescricao->setPlainText(descricao); }
void frmAreaZpt::setLatCentralGrau(const QString& t) { m_campos.ledtLatCentralGrau->setText(t); }
void frmAreaZpt::setLatCentralMinuto(const QString& t) { m_campos.ledtLatCentralMinuto->setText(t); }
void frmAreaZpt::setLatCentralSegundo(const QString& t) { m_campos.ledtLatCentralSegundo->setText(t); }
void frmAreaZpt::setLongCentralGrau(const QString& t) { m_campos.ledtLongCentralGrau->setText(t); }
void frmAreaZpt::setLongCentralMinuto(const QString& t) { m_campos.ledtLongCentralMinuto->setText(t); }
void frmAreaZpt::setLongCentralSegundo(const QString& t) { m_campos.ledtLongCentralSegundo->setText(t); }
void frmAreaZpt::setAltura(int metros) { m_campos.spbAltura->setValue(metros); }
void frmAreaZpt::setLargura(int metros) { m_campos.spbLargura->setValue(metros); }

void frmAreaZpt::on_btnOk_clicked()
{
    // Width times height in whole square metres, in 64 bits; equal to the minimum passes.
    const qint64 area = qint64(m_campos.spbLargura->value()) * qint64(m_campos.spbAltura->value());
    if (double(area) < areaMinima) {
        InterfaceUsuario::critica(this, tr("Erro"),
                                  tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²")
                                      .arg(areaMinima, 0, 'g', 6)
                                      .arg(area));
        return;
    }
    accept();
}
