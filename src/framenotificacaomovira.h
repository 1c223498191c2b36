#ifndef FRAMENOTIFICACAOMOVIRA_H
#define FRAMENOTIFICACAOMOVIRA_H

#include "notificacaomovira.h"

#include <QFrame>
#include <QString>

#include <cstdint>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cliConf;

// A tree of the central's notifications grouped by type, on the tab page it is given: the
// current ones (mode 0) with their conclude buttons, or a history (mode 1) searched by period
// and plate.
class FrameNotificacaoMovira : public QFrame
{
    Q_OBJECT
public:
    enum Modo { ATUAIS = 0, HISTORICO = 1 };
    // Roles of a notification row's column 0.
    enum Papel { PAPEL_ID = Qt::UserRole, PAPEL_TIPO, PAPEL_TEXTO };

    FrameNotificacaoMovira(QWidget* aba, cliConf* conf, int modo);

    int modo() const { return m_modo; }
    QTreeWidget* arvore() const { return treeNotificacao; }
    // True when a notification row holds this id.
    bool contem(quint32 id) const;
    // A server text through the translations of this frame; as received when there is none.
    static QString traduzir(const QString& texto);

signals:
    void getNotificacaoMovira(QObject* solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject* solicitante, uint32_t id);

public slots:
    void insereNotificacaoMovira(notificacaoMovira notificacao);
    // True when a row was removed.
    bool removeNotificacaoMovira(notificacaoMovira notificacao);
    void clearNotificacoes();
    // History mode: the period goes back to the last 24 hours (nothing is shown).
    void show();

private slots:
    void concluirTodasNotificacoes();
    void concluirNotificao();
    void treeNotificacao_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void getNotificacaoMovira();

private:
    void concluirGrupo(QTreeWidgetItem* grupo);
    static void contar(QTreeWidgetItem* grupo);

    cliConf* m_conf;
    const int m_modo;
    QTreeWidget* treeNotificacao = nullptr;
    QPushButton* btnConcluirTodos = nullptr;
    QPushButton* btnConcluir = nullptr;
    QDateTimeEdit* dtInicio = nullptr;
    QDateTimeEdit* dtFim = nullptr;
    QLineEdit* edtPlaca = nullptr;
    QPushButton* btnPesquisar = nullptr;
};

#endif // FRAMENOTIFICACAOMOVIRA_H
