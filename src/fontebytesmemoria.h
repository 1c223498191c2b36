#ifndef FONTEBYTESMEMORIA_H
#define FONTEBYTESMEMORIA_H

#include "fontebytes.h"

#include <QByteArray>

// A byte stream held in memory that can hand out its bytes in slices, one slice per wait,
// as a socket does when a frame arrives in pieces. When everything has been read the
// stream has ended: the next wait fails, as a broken connection would.
class fonteBytesMemoria : public fonteBytes
{
public:
    explicit fonteBytesMemoria(const QByteArray& dados = QByteArray(), int fatia = 0);

    // Starts over with these bytes. fatia 0: all of them are there at once; otherwise
    // fatia bytes at first and fatia more at each wait.
    void definir(const QByteArray& dados, int fatia = 0);
    // The same without a copy: the caller keeps the bytes alive while they are read.
    void definir(const char* dados, qint64 tamanho, int fatia = 0);

    qint64 lerBytes(char* destino, qint64 maximo) override;
    bool aguardarBytes() override;

    qint64 posicao() const { return m_pos; }
    qint64 restantes() const { return m_tamanho - m_pos; }
    int esperas() const { return m_esperas; }

private:
    QByteArray m_dados;
    const char* m_ptr;
    qint64 m_tamanho;
    qint64 m_pos;
    qint64 m_liberado;
    int m_fatia;
    int m_esperas;
};

#endif // FONTEBYTESMEMORIA_H
