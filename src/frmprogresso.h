#ifndef FRMPROGRESSO_H
#define FRMPROGRESSO_H

#include <QProgressDialog>
#include <QString>

class cliConf;

// The progress of one login's data load. The main window makes a new one for each attempt
// and hides it when the login completes, fails or is cancelled; it never closes itself.
class frmProgresso : public QProgressDialog
{
    Q_OBJECT

public:
    frmProgresso(QWidget* parent, cliConf* conf);

    // What the login does before its data arrive, the bar busy meanwhile: connecting to the
    // server, then waiting for its answer to the login. The first step of the load ends it.
    void conectando(const QString& servidor, quint16 porta);
    void aguardandoResposta();

private:
    void ajustarLargura();

    QString classe;
    cliConf* conf;
};

#endif // FRMPROGRESSO_H
