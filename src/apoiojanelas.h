#ifndef APOIOJANELAS_H
#define APOIOJANELAS_H

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QObject;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class cliConf;

// Small pieces that the register windows (drivers, driving time, users ...) share.
namespace apoioJanelas
{
// How long a window waits for a reply it cannot go on without (a list it shows, the data it
// loads) before it tells the operator the reply did not come: one bound for every such wait.
constexpr int kPrazoResposta = 30000;

// True when the request kept under 'ticket' was made by 'janela' with command 'codigo'. A reply
// of another requester, of another command or of an unknown ticket is not the window's.
bool ehMinhaResposta(cliConf* conf, const QObject* janela, quint16 ticket, quint32 codigo);

// Runs 'enviar' (which emits the window's request signals) and gives the ticket that the last
// request of command 'codigo' made by 'janela' meanwhile was sent with, or -1 when none went out.
// Whatever else takes a ticket while it runs is not mistaken for it.
int ticketDoEnvio(cliConf* conf, const QObject* janela, quint32 codigo, const std::function<void()>& enviar);

// True when the logged-in user holds the window right 'bit' (a mask of the window-rights word);
// otherwise shows the critical "Permissão negada!" box under 'titulo' and gives false.
bool exigirDireito(cliConf* conf, quint64 bit, const QString& titulo);

// Fills 'combo' from cache rows (column 0 the id, column 1 the shown text). A non-null
// 'primeiroTexto' comes first with 'primeiroDado'; 'pularCabecalho' skips the first row (the
// column names some cache reads put on top). Rows shorter than two columns are skipped. The id is
// kept as user data in the text it came in.
void preencherCombo(QComboBox* combo, const QList<QStringList>& linhas, const QString& primeiroTexto = QString(),
                    const QVariant& primeiroDado = QVariant(), bool pularCabecalho = true);

// The id kept as user data (role 256) as an unsigned 32-bit number, whether it was stored as text
// or as a number; 0 when there is none or it is not a number in range.
quint32 idDoDado(const QVariant& dado);
quint32 idDoItem(const QListWidgetItem* item);
quint32 idDoItem(const QTableWidgetItem* item);
quint32 idDoItem(const QComboBox* combo); // of the current entry

// The "&Sim"/"&Não" question ("&Sim" the default, no escape): true on "&Sim".
bool perguntar(QWidget* pai, const QString& titulo, const QString& texto);

// The same question about putting a register's entry on a vehicle: 'formato' is the translated text
// with "%1" for the entry and "%2" for the plate (both shown as plain text).
bool perguntarNoVeiculo(QWidget* pai, const QString& titulo, const QString& formato, const QString& entrada,
                        const QString& placa);

// A register's new, unsaved record: the entry "*novo" with id 0, appended and made current.
QListWidgetItem* novoItem(QListWidget* lista);
// Takes out of the list every unsaved entry (id 0) other than the current one: a new record left
// for another one is dropped, not kept beside it. Done from the event loop once the change of the
// current entry is over (not when another one has been made current meanwhile); signals of the
// list are not sent.
void descartarNovos(QListWidget* lista);
// Makes current the entry of 'id' or, for id 0, the last entry that reads 'texto' (blanks as a save
// writes them: a record the central gave no id for), so that the register loads it as when a person picks it. False when
// the list has no such entry.
bool selecionar(QListWidget* lista, quint32 id, const QString& texto = QString());
// The same for a table whose column 'coluna' names the records (the id in its items' user data).
bool selecionar(QTableWidget* tabela, quint32 id, const QString& texto = QString(), int coluna = 0);
// The record a register saved waits in 'id' (and 'texto') until its list is read again: made
// current as selecionar does, and forgotten either way. False when the list has no such entry.
bool reselecionar(QListWidget* lista, quint32& id, QString& texto);
bool reselecionar(QListWidget* lista, quint32& id);

// The same wall-clock date and time as a zone-free value: comparisons and differences of the
// times a form shows (or the server sends) are then those of the clock, whatever
// daylight-saving changes the computer's zone has between them.
QDateTime relogio(const QDateTime& dataHora);

// A date field with no date: it shows nothing (its lowest value, shown as a blank) until a date is
// chosen; 'semData' tells whether it still shows none.
void mostrarSemData(QDateTimeEdit* campo);
bool semData(const QDateTimeEdit* campo);

// The vehicles that take embedded programs and command groups (device model 0, device class other
// than 24), in the cache's plate order, after "Selecione..." (no data); the vehicle id as user data.
void preencherVeiculosKrx(QComboBox* combo, cliConf* conf);
// The status of a vehicle's last boarding as the server reports it ('C' failed, 'E' executed,
// 'P' pending, anything else unknown), as rich text for the colours alone: every text in it is
// escaped, the server's date included.
QString textoStatusEmbarque(char status, const QString& data);

// Widens every visible column of the table that is narrower than its own title, so that no
// language cuts a header; wider columns and a stretched last column stay as they are.
void alargarAosTitulos(QTableView* tabela);

// The width at which the field shows the whole of 'texto' (its frame, margins and cursor included).
int larguraDoTexto(const QLineEdit* campo, const QString& texto);
// A field never narrower than its whole text (the window's layout grows to fit it).
void caberTexto(QLineEdit* campo);

} // namespace apoioJanelas

#endif // APOIOJANELAS_H
