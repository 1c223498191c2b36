#ifndef SCHECKBOX_H
#define SCHECKBOX_H

#include <QCheckBox>
#include <QString>

// A check box that can be made read-only: then the user cannot toggle it with the mouse or
// the keyboard, while the program can still change it.
class SCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit SCheckBox(const QString& texto, QWidget* parent = nullptr);

    void setSomenteLeitura(bool somenteLeitura) { m_somenteLeitura = somenteLeitura; }
    bool somenteLeitura() const { return m_somenteLeitura; }

signals:
    void statusAlterado(int state);

protected:
    bool event(QEvent* e) override;

private slots:
    void alterado(int state);

private:
    QString m_classe;
    bool m_somenteLeitura;
};

#endif // SCHECKBOX_H
