#ifndef SFRAMEICONES_H
#define SFRAMEICONES_H

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;

// A frame showing a strip of icons with texts.
class SFrameIcones : public QFrame
{
    Q_OBJECT
public:
    // emLinhas set: one row per item (icon, text, stretch); clear: one column per item (icon
    // above text). modoLabel 0 shows only the icons, 1 only the texts, any other both.
    SFrameIcones(QWidget* parent = nullptr, bool emLinhas = false, int modoLabel = 2);
    ~SFrameIcones() override;

    // The labels made so far, icon and text of each item in turn.
    QList<QLabel*> labels() const { return m_labels; }

public slots:
    // Adds nothing when the tooltip is empty; a null icon shows ":/main/imagens/0.png".
    void addItem(QString toolTip, QPixmap icone);
    void limpar();

private:
    QString m_classe;
    QGridLayout* m_grid;
    QList<QLabel*> m_labels;
    // The rows made in row mode, dropped together with their labels.
    QList<QHBoxLayout*> m_linhas;
    bool m_emLinhas;
    int m_modoLabel;
};

#endif // SFRAMEICONES_H
