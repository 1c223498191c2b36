#ifndef FRMLAYOUTATUALPRV8_H
#define FRMLAYOUTATUALPRV8_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Ui
{
class frmLayoutAtualPRV8;
}

// The PRV8 keypad layout boarded on a vehicle now: one row per macro of a key.
class frmLayoutAtualPRV8 : public QDialog
{
    Q_OBJECT
public:
    explicit frmLayoutAtualPRV8(QWidget* parent);
    ~frmLayoutAtualPRV8() override;

    void preencherTabela(const QString& nomeLayout, const QList<uint32_t>& teclas, const QList<uint32_t>& macros,
                         const QStringList& textos);

private slots:
    void on_btnFechar_clicked();

private:
    Ui::frmLayoutAtualPRV8* ui;
};

#endif // FRMLAYOUTATUALPRV8_H
