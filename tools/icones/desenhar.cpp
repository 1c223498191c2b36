// Draws the program's own icons into resources/imagens (each a rounded square with a short label):
//   g++ -std=c++17 -fPIC desenhar.cpp -o desenhar $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen ./desenhar ../../resources/imagens
#include <QGuiApplication>
#include <QPainter>
#include <QImage>
#include <QFont>
#include <QCryptographicHash>
#include <QDir>
#include <cstdio>
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QString dir = argv[1];
    // name, label, hue (-1 from hash)
    struct I { const char* n; const char* l; int h; };
    const I ic[] = {
        {"232.png","RF",200},{"TxtLivre.png","Tx",45},{"add_grupos_veiculos.png","GV+",120},{"brevalto.png","B",0},
        {"cadastro_acao_embarcada.png","AE",280},{"cadastro_evento.png","!",10},{"cadastro_grupo_comando.png","GC",300},
        {"cadastro_grupo_motorista.png","GM",160},{"cadastro_grupo_pontos_embarcados.png","GP",90},{"cadastro_layout_macro.png","LM",230},
        {"cadastro_layout_rb72.png","72",250},{"cadastro_layout_teclado_rb64.png","64",260},{"cadastro_login.png","Lg",190},
        {"cadastro_macro_rb72_upload.png","72↑",250},{"cadastro_motorista.png","Mt",170},{"cadastro_ponto_referencia_upload.png","P↑",80},
        {"cancelar.png","✕",0},{"colunas.png","|||",210},{"config_grupo_areas_zpt.png","CZ",30},{"config_grupo_pontos.png","CP",70},
        {"configurar.png","⚙",220},{"desenhar-area-online.png","✎",140},{"editar.png","✎",50},{"embarque_motorista.png","EM",175},
        {"earth.png","◍",195},{"filtrar.png","▼",205},{"filtrar_limpar.png","▽",15},{"grupo_areas_zpt.png","GZ",35},
        {"justif_ausencia.gif","JA",330},{"justificativa_add.gif","J+",320},{"layout_areas_zpt.png","LZ",40},{"layout_pontos.png","LP",75},
        {"manual.png","?",240},{"mapa.png","M",130},{"mensagens.png","✉",215},{"novo_mapa.png","M+",135},{"ok.png","✓",110},
        {"orvan.png","O",225},{"panico_teste.png","PT",355},{"password.png","•••",48},{"relatorio_ultimas_notas.png","≡",270},
        {"resumo_eventos.png","!Σ",5},{"resumo_macro_qltr.png","QΣ",235},{"resumo_macro_rb64.png","6Σ",265},{"resumo_panico.png","PΣ",350},
        {"resumo_texto_livre.png","TΣ",55},{"sair.png","→",355},{"sobre.png","i",210},{"sobreqt.png","Qt",100},
        {"tempoDirecaoMacro.png","TD",20},{"tempoDirecao_agendar.png","TA",25},{"tempoDirecao_feriado.png","TF",28},
        {"tempoDirecao_relatorio.png","TR",32},{"time.gif","◷",185},{"veiculo_0.png","V",150},{"vendaral.png","V",225},
    };
    for (const I& i : ic) {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = QColor::fromHsv(i.h, 170, 200);
        p.setBrush(c); p.setPen(QPen(c.darker(150), 1.5));
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
        QFont f(QStringLiteral("DejaVu Sans"));
        QString t = QString::fromUtf8(i.l);
        f.setBold(true); f.setPixelSize(t.size() <= 1 ? 20 : t.size() == 2 ? 14 : 11);
        p.setFont(f); p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, t);
        p.end();
        if (!img.save(dir + "/" + i.n, "PNG")) { fprintf(stderr, "fail %s\n", i.n); return 1; }
    }
    return 0;
}
