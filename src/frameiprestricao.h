#ifndef FRAMEIPRESTRICAO_H
#define FRAMEIPRESTRICAO_H

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;

// One allowed IPv4 address of an access profile: "IP:", the address, "+" (another row) and
// "-" (this row away). The address takes only what can become a dotted address whose first and
// last parts are 1-255 and middle parts 0-255, without leading zeros or blanks.
class FrameIpRestricao : public QFrame
{
    Q_OBJECT
public:
    explicit FrameIpRestricao(QWidget* parent = nullptr);

    QLabel* lblIp = nullptr;
    QLineEdit* ledtIp = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRem = nullptr;
    QHBoxLayout* layout = nullptr;
    QRegularExpressionValidator* validador = nullptr;

    // The whole address is valid.
    bool isValido() const;
    QString texto() const;
    void setTexto(const QString& texto);

signals:
    void removerIpRestricao(QWidget* w);

private slots:
    void btnRemClicked();
};

#endif // FRAMEIPRESTRICAO_H
