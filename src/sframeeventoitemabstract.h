#ifndef SFRAMEEVENTOITEMABSTRACT_H
#define SFRAMEEVENTOITEMABSTRACT_H

#include "textoalerta.h"

#include <QFrame>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;
class cliConf;

// Entries of a list: text and item data.
using entradasLista = QVector<QPair<QString, QVariant>>;

// What a row offers for one type letter: its operator entries (fixed ones, then those of a cache
// source), its value list, its typed-value field and how a stored operator and value are restored.
struct regraTipo
{
    enum fonte { semFonte, areas, pontosGerais, pontosZpt, mensagens, grupos, acoesEmbarcadas, layoutsKrx600 };
    enum campo { semCampo, livre, inteiro, hora, nome, faixa };
    enum restauro {
        naoRestaura,
        porIndice,      // the value is the operator entry's position
        porOperador,    // the operator entry whose text is the stored operator; then the value into the field
        noCampo,        // the value into the field
        porArea,        // value list "inside" for 'R'; the area entry whose data is prefix + id after the last ","
        porPonto,       // the same for 'P' and the point id before the first ","
        soDentro,       // value list "inside" for 'R' or 'P'; nothing else
        porTextoValor,  // the operator entry whose text is the value
        porDado,        // the operator entry whose data is the value
    };

    entradasLista entradas;
    fonte origem = semFonte;
    QString prefixo;            // before the ids of areas and points
    int tipoMensagem = 0;       // keypad messages of this kind
    QVariant dadoMensagem;      // item data of each message entry
    entradasLista valores;      // value list (hidden when empty)
    campo validacao = semCampo;
    restauro restaura = naoRestaura;
    int deslocamento = 0;       // added to a stored position (porIndice)
    int indiceFixo = -1;        // the operator entry forced, whatever was stored
    bool ocultarOperador = false;
    bool mostrarFuso = false;
};

// The base of every condition and action row: one item of an alert-row text shown as a line
// of choices. Derived rows decide, per type letter, what the row offers.
class sFrameEventoItemAbstract : public QFrame
{
    Q_OBJECT
public:
    sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipo, char valor, const QString& classe);
    ~sFrameEventoItemAbstract() override;

    int tipo() const { return m_tipo; }
    // Condition kinds 0, 2, 4, 6; action kinds 1, 3, 5, 7, 8; larger kinds are neither.
    static bool ehCondicao(int tipo);
    static bool ehAcao(int tipo);
    bool ehCondicao() const { return ehCondicao(m_tipo); }
    bool ehAcao() const { return ehAcao(m_tipo); }

    void setFusoHorario(const QString& fuso) { m_fuso = fuso; }
    QString getFusoHorario() const { return m_fuso; }

    // What the owner reads to write the row's item.
    estadoLinhaEvento estado() const;

    QLabel* lblTipo() const { return m_lblTipo; }
    QComboBox* cboTipo() const { return m_cboTipo; }
    QComboBox* cboOperador() const { return m_cboOperador; }
    QComboBox* cboValor() const { return m_cboValor; }
    QLineEdit* edtValor() const { return m_edtValor; }
    QComboBox* cboValor2() const { return m_cboValor2; }
    QLabel* lblFuso() const { return m_lblFuso; }
    QComboBox* cboLayout() const { return m_cboLayout; }
    QComboBox* cboMacro() const { return m_cboMacro; }
    QComboBox* cboObrigatorio() const { return m_cboObrigatorio; }
    QPushButton* btnAdd() const { return m_btnAdd; }
    QPushButton* btnRem() const { return m_btnRem; }

public slots:
    virtual void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) = 0;
    virtual void carregar(QString streve) = 0;

private slots:
    virtual void btnRemClicked() = 0;

signals:
    void removerItemEvento(QWidget* w);
    void removerItemAcao(QWidget* w);

protected:
    // Lays the row out: type label, type list, operator list, value list, value field, second
    // value list, the row's own widgets, a stretch, "+" and "-". Kind 7 shows the type label in
    // place of the list, the stretch right after it, and no buttons. Every list of the row is as
    // wide as its longest entry.
    void montarLinha(const QList<QWidget*>& proprios);
    // Emits the removal signal of the row's side (nothing for kinds above 8).
    void emitirRemocao();

    // The common start of every set-up: label text, lists and field cleared and hidden.
    void limparEditores();
    // The code of the type-list entry and its type letter. "Nenhuma" (-1) has no letter; on the
    // action side an 'E' actuator or code 0 ("all sensors") is letter 'E'.
    char letraDoTipo(int index, quint16* codigo) const;
    // The off and on words of the general rows: condition, action, or "all sensors" (letter 'E'
    // on the action side); none for kinds above 8.
    QStringList palavrasGerais(char letra) const;
    // What the general row offers for a type letter and code; the KRX600 row starts from it.
    regraTipo regraGeral(char letra, quint16 codigo) const;
    // Builds the editors of a letter's rule and restores the stored operator and value.
    void aplicar(const regraTipo& regra, const QString& operador, const QString& valor);

    // One item split into its parts, with its code; logs a malformed item.
    bool lerItem(const QString& streve, textoAlerta::item* item, quint16* codigo) const;
    // The first type-list entry whose data reads as the code; -1 when none.
    int posicaoDoCodigo(quint16 codigo) const;
    // Loads a camera item at that type-list position: camera "5" (all) is the first entry and
    // the send flag's list is reversed ("1", then "0").
    void carregarCamera(int posicao, const QString& camera, const QString& envio);
    void registrarMalFormado(const QString& streve) const;
    void registrarSemEntrada(const QString& valor) const;

    // Fills a list in one step (the first entry becomes current when the list was empty).
    static void encher(QComboBox* cbo, const entradasLista& entradas);
    static int indiceDoDado(const QComboBox* cbo, const QString& dado);
    static int indiceDoTexto(const QComboBox* cbo, const QString& texto);
    // Selects a position only when the list has it.
    static bool selecionar(QComboBox* cbo, int indice);

    // Fillers shared by the rows.
    entradasLista entradasAreas(const QString& prefixo) const;
    entradasLista entradasPontosGerais() const;
    entradasLista entradasPontosZpt(const QString& prefixo) const;
    entradasLista entradasMensagens(int tipoMensagem, const QVariant& dado) const;
    entradasLista entradasGrupos() const;
    entradasLista entradasAcoesEmbarcadas() const;
    entradasLista entradasLayoutsKrx600() const;
    entradasLista entradasLayoutsPrv8() const;
    entradasLista entradasTeclasPrv8(int layout) const;
    // "FORA" and "DENTRO" with their item data.
    static entradasLista entradasForaDentro(const char* fora, const char* dentro);
    static entradasLista entradasCameras();
    static entradasLista entradasEnvioCamera();

    cliConf* m_conf;
    QString m_classe;
    int m_tipo;
    char m_valor;
    QString m_fuso;

    QLabel* m_lblTipo;
    QComboBox* m_cboTipo;
    QComboBox* m_cboOperador;
    QComboBox* m_cboValor;
    QLineEdit* m_edtValor;
    QComboBox* m_cboValor2;
    QLabel* m_lblFuso = nullptr;
    QComboBox* m_cboLayout = nullptr;
    QComboBox* m_cboMacro = nullptr;
    QComboBox* m_cboObrigatorio = nullptr;
    QPushButton* m_btnAdd;
    QPushButton* m_btnRem;
    QHBoxLayout* m_layout;
    QValidator* m_validador = nullptr;
};

#endif // SFRAMEEVENTOITEMABSTRACT_H
