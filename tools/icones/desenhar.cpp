// Draws the program's own icons into resources/imagens (each a rounded square with a short label):
//   g++ -std=c++17 -fPIC desenhar.cpp -o desenhar $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen ./desenhar ../../resources/imagens [--veiculos]
// With --veiculos only the eleven map icons of vehicles (veiculo_0.png to veiculo_10.png) are drawn.
// With --aplicativos the menu icons of the two programs are drawn instead, in the sizes of the
// desktop's icon theme, as <dir>/<n>x<n>/apps/orvan.png and qtv.png (the installed icons; qtv's
// is "Q" alone below 32 px; the scalable scalable/apps/*.svg beside them are drawn by hand to match):
//   QT_QPA_PLATFORM=offscreen ./desenhar ../../packaging/icones --aplicativos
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
    if (argc > 2 && QByteArray(argv[2]) == "--aplicativos") {
        // orvan: the window's own icon (vendaral.png, "V") grown; qtv: its initials.
        const struct { const char* n; const char* l; int h; } apps[] = {{"orvan", "V", 225}, {"qtv", "QTV", 30}};
        for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString pasta = dir + QStringLiteral("/%1x%1/apps").arg(s);
            QDir().mkpath(pasta);
            for (const auto& a : apps) {
                QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
                img.fill(Qt::transparent);
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::TextAntialiasing);
                const double k = s / 32.0;
                const QColor c = QColor::fromHsv(a.h, 170, 200);
                p.setBrush(c); p.setPen(QPen(c.darker(150), 1.5 * k));
                p.drawRoundedRect(QRectF(1.5 * k, 1.5 * k, 29 * k, 29 * k), 6 * k, 6 * k);
                // Below 32 px three letters are a blur: the initial alone, as large as "V".
                const QString t = s < 32 ? QString::fromUtf8(a.l).left(1) : QString::fromUtf8(a.l);
                QFont f(QStringLiteral("DejaVu Sans"));
                f.setBold(true); f.setPixelSize(qMax(6, int((t.size() <= 1 ? 20 : 11) * k)));
                p.setFont(f); p.setPen(Qt::white);
                p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, t);
                p.end();
                if (!img.save(pasta + "/" + a.n + ".png", "PNG")) { fprintf(stderr, "fail %s %d\n", a.n, s); return 1; }
            }
        }
        return 0;
    }
    // name, label, hue (-1 from hash)
    struct I { const char* n; const char* l; int h; };
    const I ic[] = {
        {"TxtLivre.png","Tx",45},{"add_grupos_veiculos.png","GV+",120},{"brevalto.png","B",0},
        {"cadastro_acao_embarcada.png","AE",280},{"cadastro_evento.png","!",10},{"cadastro_grupo_comando.png","GC",300},
        {"cadastro_grupo_motorista.png","GM",160},{"cadastro_grupo_pontos_embarcados.png","GP",90},{"cadastro_layout_macro.png","LM",230},
        {"cadastro_layout_rb72.png","72",250},{"cadastro_layout_teclado_rb64.png","64",260},{"cadastro_login.png","Lg",190},
        {"cadastro_macro_rb72_upload.png","72↑",250},{"cadastro_macro_rb72.png","M72",250},
        {"adicionar.png","+",120},{"copy.png","⧉",200},{"replace.png","⇄",30},{"importar-area.png","⇩A",30},{"excluir.png","−",0},{"fechar.png","✕",210},{"salvar.png","▾",200},{"enviar_dados.png","⇪",150},
        // the keypad-layout registers: boarding, and the RB64 keypad's fixed keys
        {"embarcar.png","⇥",140},{"desembarcar.png","⇤",15},
        {"rb64_acidente_na_via.png","SOS",0},{"rb64_acidente_com_veiculos.png","SOS",0},
        {"rb64_confirmar_pedido_comunicao.png","☎",210},{"rb64_aceitar_mensagem.png","✓",120},
        {"rb64_rejeitar_mensagem.png","✕",0},{"cadastro_motorista.png","Mt",170},
        // the driver editor, the boarding window's report button and adding a login to a group
        {"motorista.png","M",170},{"relatorio_motorista.png","≡M",170},{"add_user.png","U+",190},{"cadastro_ponto_referencia_upload.png","P↑",80},
        {"concluir.png","✓",125},{"concluir_todos.png","✓✓",125},{"abrir.png","▤",215},
        {"cancelar.png","✕",0},{"colunas.png","|||",210},{"config_grupo_areas_zpt.png","CZ",30},{"config_grupo_pontos.png","CP",70},
        {"configurar.png","⚙",220},{"desenhar-area-online.png","✎",140},{"editar.png","✎",50},{"embarque_motorista.png","EM",175},
        {"earth.png","◍",195},{"filtrar.png","▼",205},{"filtrar_limpar.png","▽",15},{"grupo_areas_zpt.png","GZ",35},
        {"justif_ausencia.gif","JA",330},{"justificativa_add.gif","J+",320},{"layout_areas_zpt.png","LZ",40},{"layout_pontos.png","LP",75},
        {"manual.png","?",240},{"mapa.png","M",130},{"mensagens.png","✉",215},{"novo_mapa.png","M+",135},{"ok.png","✓",110},
        {"orvan.png","O",225},{"panico_teste.png","PT",355},{"password.png","•••",48},{"relatorio_ultimas_notas.png","≡",270},
        {"resumo_eventos.png","!Σ",5},{"resumo_macro_qltr.png","QΣ",235},{"macro_qltr.png","MQ",235},{"resumo_macro_rb64.png","6Σ",265},{"resumo_panico.png","PΣ",350},
        {"resumo_texto_livre.png","TΣ",55},{"sair.png","→",355},{"sobre.png","i",210},{"sobreqt.png","Qt",100},
        {"tempoDirecaoMacro.png","TD",20},{"tempoDirecao_agendar.png","TA",25},{"tempoDirecao_feriado.png","TF",28},
        {"tempoDirecao_relatorio.png","TR",32},{"tempoDirecao.png","TD",22},{"settings.gif","⚙",225},{"time.gif","◷",185},{"database.gif","DB",195},{"vendaral.png","V",225},
        // the report viewer's toolbar and the printable reports
        {"rel_pg_ini.png","|◀",210},{"rel_pg_ant.png","◀",210},{"rel_pg_prox.png","▶",210},{"rel_pg_ult.png","▶|",210},
        {"rel_zoom_mais.png","+",160},{"rel_zoom_menos.png","−",160},{"print.png","⎙",230},
        // the output kinds of a report, and adding vehicle groups to a login
        {"rel_html.png","<>",25},{"rel_pdf.png","PDF",0},{"rel_csv.png","CSV",125},{"adicionar-grupo-veiculos8.png","GV+",120},
        // the camera-image report: image available or not
        {"imgok.png","▣",120},{"imgnok.png","▢",0},
        // the vehicle command menu
        {"veiculo_mapa.png","VM",140},{"ativado.png","▶",115},{"desativado.png","■",5},
        {"ativar_analise_referencia.png","AR",100},{"desativar_analise_referencia.png","AR",12},
        {"bloqueio_on.png","B",0},{"bloqueio_off.png","B",110},{"cadastro_ponto_referencia.png","P+",80},
        {"cancelar_comando.png","C✕",8},{"chat_01.png","☺",200},{"criar_rota_pontos_atuais.png","R",60},
        {"desinibir_todos_sensores.png","S+",120},{"inibir_todos_sensores.png","S−",20},{"horimetro.png","H",185},
        {"inserir_nota.png","N",45},{"odometro.png","Km",190},{"operacao_on.png","O▶",130},{"operacao_off.png","O■",355},
        {"panico_off.png","P",3},{"pausar_gprs.png","❚❚",240},{"relatorio_imagens.png","≡▣",275},
        {"relatorio_layout_atual.png","≡L",268},{"relatorio_mensagens.png","≡✉",272},{"relatorio_operacao.png","≡O",278},
        {"requisitar_imagem.png","▣",300},{"requisitar_posicao.png","⌖",150},{"reset_estado_alarme.png","↺",340},
        {"undo_estado_alarme.png","↶",330},{"senha_coacao.png","••",48},{"tempo_analise_satelital.png","◷S",210},
        {"tempo_report_satelital.png","S◷",215},{"tempo_envio_posicoes.png","◷",180},{"tempo_parado.png","◷■",175},
        {"texto_livre_teclado.png","Tx",50},{"ultima_imagem.png","▣◂",305},{"velocidade_maxima.png","V",25},
        // the map's tools (the point register and "create route" icons are the vehicle menu's)
        {"cadastro_area.png","A",10},{"cadastro_rota.png","R",260},
        {"cadastro_area_zpt.png","Z",120},{"mapa_exibir.png","M▸",140},{"mapa_remover.png","M✕",5},{"zoom_in.png","+",200},{"zoom_out.png","−",200},{"zoom_selecao.png","⬚",200},
        {"desenhar_ponto_referencia.png","✎P",80},{"desenhar_area.png","✎A",10},{"desenhar_rota.png","✎R",260},
        {"desenhar_area_zpt.png","✎Z",120},{"inserir_novo_ponto.png","•+",260},
        {"salvar_mapa.png","▣",220},{"editar_mapa.png","✎",50},{"distancia.png","↔",160},{"centralizar.png","⊕",0},
        {"visualizar_veiculos.png","☑V",150},{"visualizar_pontos_referencia.png","☑P",80},{"visualizar_areas.png","☑A",10},
        {"visualizar_areas_zpt.png","☑Z",120},{"visualizar_botoes_direcao.png","✥",300},{"visualizar_barra_status.png","▁",300},
        {"hand_open.png","⇆",40},
        // the vehicle window's satellite accessory
        {"satelital.png","S",200},{"pesquisar_endereco.png","⌕",190},
        {"noroeste.png","↖",210},{"norte.png","↑",210},{"nordeste.png","↗",210},{"oeste.png","←",210},
        {"leste.png","→",210},{"sudoeste.png","↙",210},{"sul.png","↓",210},{"sudeste.png","↘",210},
    };
    // The map's vehicle icons, one per colour code: a small truck seen from the side, 24 x 24.
    // Codes: 0 orange, 1 black, 2 blue, 3 brown, 4 cyan, 5 grey, 6 green, 7 violet, 8 red, 9 white,
    // 10 yellow (the names the icon colour dialog gives them).
    const QColor coresVeiculo[11] = {QColor(240, 130, 20), QColor(45, 45, 45),    QColor(40, 90, 210),
                                     QColor(130, 80, 40),  QColor(20, 190, 210),  QColor(150, 150, 150),
                                     QColor(40, 160, 60),  QColor(140, 60, 180),  QColor(210, 40, 40),
                                     QColor(240, 240, 240), QColor(235, 200, 20)};
    for (int c = 0; c < 11; ++c) {
        QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor cor = coresVeiculo[c];
        p.setPen(QPen(cor.lightness() > 200 ? QColor(90, 90, 90) : cor.darker(170), 1.2));
        p.setBrush(cor);
        p.drawRoundedRect(QRectF(1.5, 5.5, 13, 11), 1.5, 1.5);             // the box
        p.drawRoundedRect(QRectF(15.5, 9.5, 7, 7), 1.5, 1.5);              // the cab
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(QRectF(17.5, 10.5, 3.5, 2.5));                           // its window
        p.setBrush(QColor(30, 30, 30));
        p.setPen(QPen(QColor(30, 30, 30), 1));
        for (double x : {5.0, 11.0, 19.0})
            p.drawEllipse(QPointF(x, 18.5), 2.4, 2.4);                      // the wheels
        p.end();
        if (!img.save(dir + QStringLiteral("/veiculo_%1.png").arg(c), "PNG")) { fprintf(stderr, "fail veiculo_%d\n", c); return 1; }
    }
    if (argc > 2 && QByteArray(argv[2]) == "--veiculos")
        return 0;
    // The map legend's balls: a plain disc of the colour.
    const struct { const char* n; QColor c; } bolas[] = {
        {"bola_azul.png", QColor(30, 80, 220)}, {"bola_ciano.png", QColor(0, 190, 210)}, {"bola_verde.png", QColor(30, 170, 60)},
    };
    for (const auto& b : bolas) {
        QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(b.c); p.setPen(QPen(b.c.darker(150), 1));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.end();
        if (!img.save(dir + "/" + b.n, "PNG")) { fprintf(stderr, "fail %s\n", b.n); return 1; }
    }
    // The icons of device codes (actuators and sensors): the code on green, its negative (the
    // "off" or "release" action) on red. Shared by the vehicle menu and the vehicle window.
    // the vehicle window's marker over a 250 x 250 map: a transparent square, the vehicle in its middle
    {
        QImage img(250, 250, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(220, 30, 30)); p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(QPointF(125, 125), 9, 9);
        p.end();
        if (!img.save(dir + "/veiculo250px.png", "PNG")) { fprintf(stderr, "fail veiculo250px.png\n"); return 1; }
    }
    // The icons of device codes 1..255 (actuators, sensors, accessories): the code on green, its
    // negative (the "off", "inhibited" or "release" state) on red. Shared by the vehicle menu and
    // the vehicle window.
    auto desenhar = [&dir](const QString& nome, const QString& t, int h, bool quadrado) {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = QColor::fromHsv(h, 170, quadrado ? 170 : 200);
        p.setBrush(c); p.setPen(QPen(c.darker(150), 1.5));
        if (quadrado)
            p.drawRect(QRectF(1.5, 1.5, 29, 29));
        else
            p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true); f.setPixelSize(t.size() <= 1 ? 20 : t.size() == 2 ? 14 : 11);
        p.setFont(f); p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, t);
        p.end();
        if (!img.save(dir + "/" + nome, "PNG")) { fprintf(stderr, "fail %s\n", qPrintable(nome)); return false; }
        return true;
    };
    for (const I& i : ic)
        if (!desenhar(QString::fromUtf8(i.n), QString::fromUtf8(i.l), i.h, false))
            return 1;
    // The cameras fitted, bits 3..0 of the name.
    for (int b = 1; b <= 15; ++b) {
        QString bits;
        for (int i = 3; i >= 0; --i)
            bits += (b >> i) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        if (!desenhar(QStringLiteral("cam") + bits + QStringLiteral(".png"), bits, 290, false))
            return 1;
    }
    for (int c = 1; c <= 255; ++c)
        if (!desenhar(QString::number(c) + ".png", QString::number(c), 120, true)
            || !desenhar(QString::number(-c) + ".png", QString::number(c), 0, true))
            return 1;
    return 0;
}
