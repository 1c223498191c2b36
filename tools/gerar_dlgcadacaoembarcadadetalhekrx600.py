#!/usr/bin/env python3
"""Writes src/forms/dlgcadacaoembarcadadetalhekrx600.ui, the embedded-action editor's form, from
the tables below. Run from the project root after changing a table:

    python3 tools/gerar_dlgcadacaoembarcadadetalhekrx600.py
"""
import os
import xml.etree.ElementTree as ET

QRC = "../../resources/orvan.qrc"
SEL = "Selecione..."
MODO_SEGURO = [SEL, "Em modo seguro", "Fora de modo seguro", "Mudança de modo"]
ATUADOR = [SEL, "Desativar", "Ativar"]
LIGA = [SEL, "Ligado", "Desligado", "Inversão de estado"]


def prop(el, nome, tipo, valor, stdset=True):
    p = ET.SubElement(el, "property", name=nome)
    if not stdset:
        p.set("stdset", "0")
    if tipo == "string":
        ET.SubElement(p, "string").text = valor
    elif tipo == "bool":
        ET.SubElement(p, "bool").text = "true" if valor else "false"
    elif tipo in ("number", "double", "enum", "set", "cstring"):
        ET.SubElement(p, tipo).text = str(valor)
    elif tipo == "size":
        s = ET.SubElement(p, "size")
        ET.SubElement(s, "width").text = str(valor[0])
        ET.SubElement(s, "height").text = str(valor[1])
    elif tipo == "rect":
        r = ET.SubElement(p, "rect")
        for k, v in zip(("x", "y", "width", "height"), valor):
            ET.SubElement(r, k).text = str(v)
    elif tipo == "icon":
        i = ET.SubElement(p, "iconset", resource=QRC)
        ET.SubElement(i, "normaloff").text = valor
        i.tail = None
    return p


class W:
    """A widget: class, name, properties, combo entries, and an optional layout."""

    def __init__(self, cls, nome, texto=None, entradas=None, lay=None, **kw):
        self.cls, self.nome, self.texto, self.entradas, self.lay, self.kw = cls, nome, texto, entradas, lay, kw


class L:
    """A layout: class, name, items [(child, row, col, rowspan, colspan)], own margins."""

    def __init__(self, cls, nome, itens, proprio=False):
        self.cls, self.nome, self.itens, self.proprio = cls, nome, itens, proprio


class S:
    def __init__(self, nome, vertical=False, altura=40):
        self.nome, self.vertical, self.altura = nome, vertical, altura


_esp = [0]


def H(*filhos):
    _esp[0] += 1
    return S("horizontalSpacer_%d" % _esp[0])


def V(altura=40):
    _esp[0] += 1
    return S("verticalSpacer_%d" % _esp[0], True, altura)


def emitir_widget(pai, w):
    el = ET.SubElement(pai, "widget", {"class": w.cls, "name": w.nome})
    kw = w.kw
    if "geometria" in kw:
        prop(el, "geometry", "rect", kw["geometria"])
    if "habilitado" in kw:
        prop(el, "enabled", "bool", kw["habilitado"])
    if "larguraMinima" in kw:
        prop(el, "minimumSize", "size", (kw["larguraMinima"], 0))
    if w.cls == "QFrame" or kw.get("moldura"):
        prop(el, "frameShape", "enum", "QFrame::StyledPanel")
        prop(el, "frameShadow", "enum", "QFrame::Raised")
    if w.texto is not None:
        nome = {"QDialog": "windowTitle", "QGroupBox": "title"}.get(w.cls, "text")
        prop(el, nome, "string", w.texto)
    if "icone" in kw:
        prop(el, "icon", "icon", kw["icone"])
    if "marcado" in kw:
        prop(el, "checked", "bool", kw["marcado"])
    if "somenteLeitura" in kw:
        prop(el, "readOnly", "bool", True)
    if "maximo" in kw:
        prop(el, "maximum", "double" if w.cls == "QDoubleSpinBox" else "number", kw["maximo"])
    if "decimais" in kw:
        prop(el, "decimals", "number", kw["decimais"])
        prop(el, "singleStep", "double", 1.0)
    if w.cls == "QTimeEdit":
        prop(el, "displayFormat", "string", "HH:mm")
    if w.cls == "QTabWidget":
        prop(el, "currentIndex", "number", 0)
    for e in w.entradas or []:
        it = ET.SubElement(el, "item")
        prop(it, "text", "string", e)
    if w.lay is not None:
        emitir_layout(el, w.lay, True)
    for pagina in kw.get("paginas", []):
        pw = emitir_widget(el, pagina)
        a = ET.SubElement(pw, "attribute", name="title")
        ET.SubElement(a, "string").text = pagina.kw["aba"]
    return el


def emitir_layout(pai, l, proprio):
    el = ET.SubElement(pai, "layout", {"class": l.cls, "name": l.nome})
    prop(el, "spacing", "number", 6)
    m = 9 if proprio else 0
    for lado in ("leftMargin", "topMargin", "rightMargin", "bottomMargin"):
        prop(el, lado, "number", m)
    for item in l.itens:
        filho, pos = item[0], item[1:]
        attrs = {}
        if l.cls == "QGridLayout":
            linha, coluna = pos[0], pos[1]
            attrs = {"row": str(linha), "column": str(coluna)}
            if len(pos) > 2 and pos[2] != 1:
                attrs["rowspan"] = str(pos[2])
            if len(pos) > 3 and pos[3] != 1:
                attrs["colspan"] = str(pos[3])
        it = ET.SubElement(el, "item", attrs)
        if isinstance(filho, W):
            emitir_widget(it, filho)
        elif isinstance(filho, L):
            emitir_layout(it, filho, False)
        else:
            sp = ET.SubElement(it, "spacer", name=filho.nome)
            prop(sp, "orientation", "enum", "Qt::Vertical" if filho.vertical else "Qt::Horizontal")
            prop(sp, "sizeType", "enum", "QSizePolicy::Expanding")
            prop(sp, "sizeHint", "size", (20, filho.altura) if filho.vertical else (40, 20), stdset=False)
    return el


def G(nome, itens):
    return L("QGridLayout", nome, itens)


def pagina(nome, aba, moldura=None, desabilitada=False):
    if moldura is None:
        return W("QWidget", nome, aba=aba)
    return W("QWidget", nome, aba=aba, lay=L("QVBoxLayout", "vl_" + nome, [(moldura,)]))


def moldura(nome, itens, **kw):
    return W("QFrame", nome, lay=G("gl_" + nome, itens), **kw)


def par(lbl, texto, ctl):
    return W("QLabel", lbl, texto), ctl


def cmb(nome, entradas=None, **kw):
    return W("QComboBox", nome, entradas=entradas, **kw)


def grade_pares(linhas, colunas_pares, extras):
    """linhas: list of rows, each a list of (label, text, control) or None per pair column."""
    itens = []
    for r, linha in enumerate(linhas):
        for c, p in enumerate(linha):
            if p is None:
                continue
            lbl, txt, ctl = p
            if lbl is not None:
                itens.append((W("QLabel", lbl, txt), r, 2 * c))
            itens.append((ctl, r, 2 * c + 1))
    return itens + extras


# ---- "Itens de análise" ----------------------------------------------------------------------

radios = [("rbtnItemNenhum", "Nenhum", 0, 0, {"marcado": True}),
          ("rbtnItemLogin", "Login", 1, 0, {}), ("rbtnItemLogado", "Logado", 1, 1, {}),
          ("rbtnItemGestor", "Gestor", 1, 2, {"habilitado": False}),
          ("rbtnItemRelogin", "Relogin", 1, 3, {"habilitado": False}),
          ("rbtnItemLogoff", "Logoff", 2, 0, {}), ("rbtnItemDeslogado", "Deslogado", 2, 1, {}),
          ("rbtnItemCoacao", "Coação", 2, 2, {"habilitado": False})]
itens_motorista = [(W("QRadioButton", n, t, **k), r, c) for n, t, r, c, k in radios]
itens_motorista.append((W("QRadioButton", "rbtnItemManobra", "Manobra", habilitado=False), 2, 3, 1, 2))
itens_motorista.append((H(), 1, 4))
grp_motorista = W("QGroupBox", "grpItemMotorista", "Motorista", lay=G("gl_grpItemMotorista", itens_motorista))

operacao = G("gl_operacao", grade_pares([
    [("lblItemLayout", "Layout:", cmb("cmbItemLayout")),
     ("lblItemMacro", "Macro:", cmb("cmbItemMacro", larguraMinima=153))],
    [("lblItemOperacao", "Operação:", cmb("cmbItemOperacao", [SEL, "Entrar em operação", "Sair operação",
                                                                 "Estar em operação"], habilitado=False)),
     ("lblItemHorimetro", "Horímetro:", W("QSpinBox", "spnItemHorimetro", habilitado=False))],
    [("lblItemIdenficacao", "Identificação motorista:", cmb("cmbItemIdentificacao", [SEL], habilitado=False)),
     ("lblItemOdometro", "Odômetro:", W("QDoubleSpinBox", "dspntemOdometro", maximo=1000.0, decimais=1,
                                          habilitado=False))],
    [("lblItemHorarioInicial", "Horário inicial:", W("QTimeEdit", "tedtItemHorarioInicial", habilitado=False)),
     ("lblItemHorarioFinal", "Horário final:", W("QTimeEdit", "tedtItemHorarioFinal", habilitado=False))],
], 2, [(H(), 1, 4)]))
tab_operacao = pagina("tabOperacao", "Operação",
                      moldura("fraItemOperacao", [(grp_motorista, 0, 0), (operacao, 1, 0), (V(16), 2, 0)]))


def ms(prefixo, nome, texto, entradas=None, **kw):
    return ("lbl%s%s" % (prefixo, nome[0]), texto, cmb("cmb%s%s" % (prefixo, nome[1]), entradas, **kw))


def seguro_itens():
    e = MODO_SEGURO
    return grade_pares([
        [("lblItemDesengate", "Desengate:", cmb("cmbItemDesengate", e)),
         ("lblItemSensorPortaMotorista", "Sensor porta motorista:", cmb("cmbItemSensorPortaMotorista", e)),
         ("lblItemSirene", "Sirene:", cmb("cmbItemSirene", e))],
        [("lblItemSensorPortas", "Sensor portas:", cmb("cmbItemSensorPortas", e)),
         ("lblItemSensorPortaCarona", "Sensor porta carona:", cmb("cmbItemSensorPortaCarona", e)),
         ("lblItemBuzzer", "Buzzer:", cmb("cmbItemBuzzer", e))],
        [("lblItemSensorBau", "Sensor baú;", cmb("cmbItemSensorBau", e)),
         ("lblItemSensorBauTraseiro", "Sensor baú traseiro:", cmb("cmbItemSensorBauTraseiro", e)),
         ("lblItemPisca", "Pisca:", cmb("cmbItemPisca", e))],
        [("lblItemTrava5Roda", "Trava 5 roda:", cmb("cmbItemTrava5Roda", e)),
         ("lblItemSensorBauLateral", "Sensor baú lateral:", cmb("cmbItemSensorBauLateral", e)), None],
        [("lblItemTravaBau", "Trava baú:", cmb("cmbItemTravaBau", e)),
         ("lblItemTravaBauLateral", "Trava baú lateral:",
          cmb("cmbItemTravaBauLateral", [SEL, "Em modo seguro", "Foro de modo seguro", "Mudança de modo"])), None],
        [("lblItemTravaBauTraseiro", "Trava baú traseiro:", cmb("cmbItemTravaBauTraseiro", e)),
         ("lblItemBloqueio", "Bloqueio:", cmb("cmbItemBloqueio", e, habilitado=False)), None],
    ], 3, [(H(), 0, 6), (V(), 6, 0)])


tab_modo_seguro = pagina("tabModoSeguro", "Modo seguro", moldura("fraItemModoSeguro", seguro_itens()))

area = [
    ("lblItemArea", "Área:", "cmbItemArea", None, "ledtItemArea", "tbtnItemArea", {}),
    ("lblItemPontos", "Pontos:", "cmbItemPontos", None, "ledtItemPontos", "tbtnItemPontos", {}),
    ("lblItemGrupoPontos", "Grupo de pontos:", "cmbItemGrupoPontos", None, "ledtItemGrupoPontos",
     "tbtnItemGrupoPontos", {}),
    ("lblItemCercaRota", "Cerca de rota:", "cmbItemCercaRota", [SEL, "Rota inversa", "Rota de fuga", "Ambas"],
     "ledtItemCercaRota", "tbtnItemCercaRota", {"habilitado": False}),
]
itens_area = []
for r, (lbl, txt, c, ent, led, tb, kw) in enumerate(area):
    itens_area += [(W("QLabel", lbl, txt), r, 0), (cmb(c, ent, **kw), r, 1),
                   (W("QLineEdit", led, somenteLeitura=True, **kw), r, 2), (W("QToolButton", tb, "...", **kw), r, 3)]
itens_area += [(H(), 0, 4), (V(), 4, 0, 2, 1)]
tab_area = pagina("tabAreaPonto", "Área/Ponto/Cerca", moldura("fraItemAreaPonto", itens_area))

checks = [["chkItemFalhaPressaoOleo", "Falha pressão do óleo"], ["chkItemIgnicaoSemGiro", "Ignição sem giro"],
          ["chkItemExcessoRotacao", "Excesso rotação"], ["chkItemEmbreagem", "Embreagem"],
          ["chkItemExcessoMarchaLenta", "Excesso marcha lenta"],
          ["chkItemFalhaTempArref", "Falha temperatura liq. arref."], ["chkItemBanguela", "Banguela"],
          ["chkItemExcessoVelocidade", "Excesso velocidade"], ["chkItemTensaoAltenador", "Tensão do altenador"]]
itens_chk = [(W("QCheckBox", n, t), i // 3, i % 3) for i, (n, t) in enumerate(checks)] + [(H(), 0, 3)]
tele = G("gl_telemetria_estados", grade_pares([
    [("lblItemLimpador", "Limpador:", cmb("cmbItemLimpador", [SEL, "Desligado", "Ligado", "Inversão de estado"])),
     ("lblItemFreioMotor", "Freio motor:", cmb("cmbItemFreioMotor", LIGA))],
    [("lblItemCaixaMarcha", "Caixa marcha:", cmb("cmbItemCaixaMarcha", LIGA)),
     ("label_4", "Saída:", cmb("cmbItemSaida", LIGA))],
    [("label_19", "Motor funcionando:", cmb("cmbItemMotorFuncionando", LIGA)), None],
], 2, [(H(), 0, 4)]))
tab_tele = pagina("tabTelemetria", "Telemetria",
                  moldura("fraItemTelemetria", [(G("gl_telemetria_eventos", itens_chk), 0, 0), (tele, 1, 0),
                                                (V(), 2, 0)], habilitado=False))

tbw_itens = W("QTabWidget", "tbwItens", paginas=[
    pagina("tabModulos", "Módulos"), tab_operacao, tab_modo_seguro, tab_area, tab_tele])
grp_itens = W("QGroupBox", "grpItens", "Itens de análise", lay=L("QVBoxLayout", "vl_grpItens", [
    (L("QHBoxLayout", "hl_tempo", [(W("QLabel", "lblTempoAtivacao", "Tempo de ativação:"),),
                                   (W("QSpinBox", "spnTempoAtivacao", maximo=65535),), (H(),)]),),
    (tbw_itens,)]))

# ---- "Ações" ---------------------------------------------------------------------------------

velocidade = W("QGroupBox", "grpAcaoVelocidade", "Velocidade", lay=G("gl_velocidade", grade_pares([
    [("lblAcaoMaximaUrbana", "Máxima urbana (km/h):", W("QSpinBox", "spnAcaoMaximaUrbana")),
     ("lblAcaoMaximaUrbanaChuva", "Máxima urbana chuva (km/h):", W("QSpinBox", "spnAcaoMaximaUrbanaChuva"))],
    [("label_14", "Máxima rodoviária (km/h):", W("QSpinBox", "spnAcaoMaximaRodoviaria")),
     ("lblAcaoMaximaRodoviariaChuva", "Máxima rodoviária chuva (km/h):",
      W("QSpinBox", "spnAcaoMaximaRodoviariaChuva"))]], 2, [])))
posicionamento = W("QGroupBox", "grpAlterarTempoPosicionamento", "Alterar tempo posicionamento",
                   lay=G("gl_posicionamento", grade_pares([
                       [("lblAcaoIgnicaoLigadaGprs", "Ignição ligada GPRS (s):",
                         W("QSpinBox", "spnAcaoIgnicaoLigadaGprs")),
                        ("lblAcaoIgnicaoDesligadaGprs", "Ignição desligada GPRS (s):",
                         W("QSpinBox", "spnAcaoIgnicaoDesligadaGprs"))],
                       [("label_56", "Ignição ligada satelital (s):",
                         W("QSpinBox", "spnAcaoIgnicaoLigadaSatelital")),
                        ("label_58", "Ignição desligada satelital (s):",
                         W("QSpinBox", "spnAcaoIgnicaoDesligadaSatelital"))]], 2, [])))
contadores = L("QHBoxLayout", "hl_contadores", [
    (W("QCheckBox", "chkAcaoZerarContadoresAcoes", "Zerar contadores ações", habilitado=False),),
    (W("QCheckBox", "chkAcaoExecAcoesFinal", "Executar ações no final", habilitado=False),), (H(),)])
tab_config = pagina("tabConfiguracoes", "Alterar configurações", moldura("fraConfiguracoes", [
    (contadores, 0, 0, 1, 4), (H(), 0, 4), (velocidade, 1, 0, 1, 2), (posicionamento, 1, 2, 1, 2),
    (W("QLabel", "lblAcaoDeltaTelemetria", "Delta da telemetria:"), 2, 0),
    (cmb("cmbAcaoDeltaTelemetria", [SEL, "Iniciar", "Fechar", "Iniciar e fechar"], habilitado=False), 2, 1),
    (W("QLabel", "lblAcaoUrbanoRodoviario", "Urbano/Rodoviário:"), 2, 2),
    (cmb("cmbAcaoUrbanoRodoviario", [SEL, "Rodoviário", "Urbano"]), 2, 3),
    (W("QLabel", "lblAcaoPosicao", "Posição:"), 3, 0), (cmb("cmbAcaoPosicao", [SEL]), 3, 1), (V(), 4, 0)]))

a = ATUADOR
tab_acao_seguro = pagina("tabAcaoModoSeguro", "Modo seguro", moldura("frame_2", grade_pares([
    [("lblAcaoDesengate", "Desengate:", cmb("cmbAcaoDesengate", a)),
     ("lblAcaoSensorPorta", "Sensor porta motorista:", cmb("cmbAcaoSensorPortaMotorista", a)),
     ("lblAcaoSirene", "Sirene:", cmb("cmbAcaoSirene", a))],
    [("lblAcaoSensorPortas", "Sensor portas:", cmb("cmbAcaoSensorPortas", a)),
     ("lblAcaoSensorPortaCarona", "Sensor porta carona:", cmb("cmbAcaoSensorPortaCarona", a)),
     ("lblAcaoBuzzer", "Buzzer:", cmb("cmbAcaoBuzzer", a))],
    [("lblAcaoSensorBau", "Sensor baú:", cmb("cmbAcaoSensorBau", a)),
     ("lblAcaoSensorBauTraseiro", "Sensor baú traseiro:", cmb("cmbAcaoSensorBauTraseiro", a)),
     ("lblAcaoPisca", "Pisca:", cmb("cmbAcaoPisca", a))],
    [("lblAcaoTrava5Roda", "Trava 5 roda:", cmb("cmbAcaoTrava5Roda", a)),
     ("lblAcaoSensorBauLateral", "Sensor baú lateral:", cmb("cmbAcaoSensorBauLateral", a)), None],
    [("lblAcaoTravaBau", "Trava baú:", cmb("cmbAcaoTravaBau", a)),
     ("lblAcaoTravaBauLateral", "Trava baú lateral:", cmb("cmbAcaoBauLateral", a)), None],
    [("lblAcaoTravaBauTraseiro", "Trava baú traseiro:", cmb("cmbAcaoTravaBauTraseiro", a)),
     ("lblAcaoBloqueio", "Bloqueio:", cmb("cmbAcaoBloqueio", a, habilitado=True)), None],
], 3, [(H(), 0, 6), (V(), 6, 0)])))

tab_condutor = pagina("tabCondutor", "Comunicação com condutor", moldura("fraCondutor", [
    (W("QCheckBox", "chkAcaoLogoff", "Logoff"), 0, 0, 1, 2),
    (W("QLabel", "lblAcaoLayout", "Layout:"), 1, 0), (cmb("cmbAcaoLayout", [SEL]), 1, 1),
    (W("QLabel", "lblAcaoMacro", "Macro:"), 1, 2), (cmb("cmbAcaoMacro", [SEL], larguraMinima=153), 1, 3),
    (H(), 1, 4), (W("QLabel", "lblAcaoDispararAudio", "Disparar audio:"), 2, 0),
    (cmb("cmbAcaoDispararAudio", [SEL]), 2, 1), (V(), 3, 0, 2, 1)]))

tab_cameras = pagina("tabCameras", "Controle de cameras", moldura("fraCameras", [
    (W("QLabel", "lblAcaoControleImagem", "Controle de imagem:"), 0, 0),
    (cmb("cmbAcaoControleImagem", [SEL, "Requisitar imagem e gravar", "Requisitar imagem, gravar e enviar GPRS"]),
     0, 1, 1, 2),
    (cmb("cmbAcaoCameras", [SEL, "Camera 1", "Camera 2", "Camera 3", "Camera 4", "Todas as cameras"]), 0, 3),
    (H(), 0, 4), (W("QLabel", "lblAcaIntervaloImagens", "Intervalo imagens (s):"), 1, 0),
    (W("QSpinBox", "spnAcaoIntervaloImagens"), 1, 1),
    (W("QLabel", "lblAcaoQuantidadeImagens", "Quantidade de imagens:"), 2, 0),
    (W("QSpinBox", "spnAcaoQuantidadeImagens"), 2, 1), (V(), 3, 0)]))

tbw_acoes = W("QTabWidget", "tbwAcoes", habilitado=True, paginas=[
    pagina("tabAtuacao", "Atuação"), tab_config, tab_acao_seguro, tab_condutor, tab_cameras])
grp_acoes = W("QGroupBox", "grpAcoes", "Ações", lay=L("QVBoxLayout", "vl_grpAcoes", [(tbw_acoes,)]))

botoes = L("QVBoxLayout", "vl_botoes", [
    (W("QPushButton", "btnSalvar", "&Salvar", icone=":/main/imagens/salvar.png"),),
    (W("QPushButton", "btnFechar", "&Fechar", icone=":/main/imagens/fechar.png"),), (V(),)])
nome = L("QHBoxLayout", "hl_nome", [(W("QLabel", "lblNome", "Nome:"),), (W("QLineEdit", "ledtNome"),), (H(),)])

dialogo = W("QDialog", "dlgCadAcaoEmbarcadaDetalheKRX600", "Dialog", geometria=(0, 0, 1242, 762),
            lay=G("gridLayout", [(grp_itens, 1, 0), (grp_acoes, 2, 0), (botoes, 0, 1, 3, 1), (nome, 0, 0)]))

raiz = ET.Element("ui", version="4.0")
ET.SubElement(raiz, "class").text = "dlgCadAcaoEmbarcadaDetalheKRX600"
emitir_widget(raiz, dialogo)
rec = ET.SubElement(raiz, "resources")
ET.SubElement(rec, "include", location=QRC)
con = ET.SubElement(raiz, "connections")
c = ET.SubElement(con, "connection")
for k, v in (("sender", "btnFechar"), ("signal", "clicked()"), ("receiver", "dlgCadAcaoEmbarcadaDetalheKRX600"),
             ("slot", "reject()")):
    ET.SubElement(c, k).text = v

ET.indent(raiz, space=" ")
destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "forms",
                       "dlgcadacaoembarcadadetalhekrx600.ui")
with open(destino, "wb") as f:
    f.write(b'<?xml version="1.0" encoding="UTF-8"?>\n')
    f.write(ET.tostring(raiz, encoding="utf-8"))
    f.write(b"\n")
