#include "frontend/Menus/V_MenuConfTeclado.h"

#include <algorithm>
#include <new>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

constexpr uint32_t kModoSolido = 1, kModoResaltado = 17;
constexpr int32_t kOpacidadTotal = 32;
constexpr uint32_t kBlanco = 0xFFFF, kMagenta = 0xF81F, kGris = 0xC618, kGrisOscuro = 0x5AEB;
constexpr float kEscalaFila = 0.725f, kEscalaPanel = 0.8f;
// The group area and the letter strip, in design coordinates.
constexpr int32_t kAreaX0 = 21, kAreaX1 = 316, kAreaY0 = 100, kAreaY1 = 420;
constexpr int32_t kLetraGrupoX = 250, kTiraX = 25, kTiraY = 456, kAnchoMarco = 242;

uint32_t IdTexto(const char* nombre) { return TablaTextos::Identificador(nombre); }

// The character panel's columns, in order: their label images and character type bits.
constexpr struct {
    const char* etiqueta;
    uint32_t bit;
} kColumnas[V_MenuConfTeclado::NUM_COLUMNAS] = {
    {"GRUPOS", ModeloConfTeclado::GRUPO},
    {"COMANDO", ModeloConfTeclado::COMANDO},
    {"FRANCOTIRADOR", ModeloConfTeclado::FRANCOTIRADOR},
    {"LANCHERO", ModeloConfTeclado::LANCHERO},
    {"ARTIFICIERO", ModeloConfTeclado::ARTIFICIERO},
    {"CONDUCTOR", ModeloConfTeclado::CONDUCTOR},
    {"ESPIA", ModeloConfTeclado::ESPIA},
    {"MIRELDA", ModeloConfTeclado::MIRELDA},
    {"RATERO", ModeloConfTeclado::RATERO},
    {"ALIADOS", ModeloConfTeclado::ALIADOS},
};
constexpr const char* kPulgar = "Movil";
constexpr const char* kImagenReinicio = "RESET2";
// The scroll bars' size, and where the bars and the reset button stand.
constexpr int32_t kAnchoBarra = 30, kLargoBarra = 290, kMargenBarra = 6, kAnchoPulgar = 30, kLargoPulgar = 23;
constexpr int32_t kBarraGruposX = 265, kBarraGruposY = 100, kBarraPanelX = 584, kBarraPanelY = 101;
constexpr int32_t kReinicioX = 466, kReinicioY = 434;
constexpr int32_t kPanelDerecha = 614, kPanelX0 = 364;

int32_t Escala(int32_t medida, float escala) { return static_cast<int32_t>(static_cast<float>(medida) * escala); }

bool EnArea(int32_t x, int32_t y) { return x >= kAreaX0 && x <= kAreaX1 && y >= kAreaY0 && y <= kAreaY1; }

}  // namespace

int32_t V_MenuConfTeclado::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    frontal = nullptr;
    confirmacion = nullptr;
    barraGrupos = barraPersonajes = nullptr;
    reinicio = nullptr;
    grupoPendiente = SIN_GRUPO;
    letraPendiente = 0;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    frontal = pantalla;
    for (V_BarraB** barra : {&barraGrupos, &barraPersonajes}) {
        *barra = new (std::nothrow) V_BarraB;
        if (!*barra) return 1;
        if ((*barra)->Crea(kAnchoBarra, kLargoBarra, kMargenBarra, kAnchoPulgar, kLargoPulgar) != 0) {
            delete *barra;
            *barra = nullptr;
            return 1;
        }
        AnadeHijo(*barra);
    }
    confirmacion = new (std::nothrow) V_VentanaConfirmacion;
    if (!confirmacion) return 1;
    if (confirmacion->Crea("CONFIRMACION", nullptr) != 0) {
        delete confirmacion;
        confirmacion = nullptr;
        return 1;
    }
    AnadeHijo(confirmacion);
    reinicio = new (std::nothrow) V_Boton;
    if (!reinicio) return 1;
    if (reinicio->Crea(false, false) != 0) {
        delete reinicio;
        reinicio = nullptr;
        return 1;
    }
    AnadeHijo(reinicio);
    return 0;
}

void V_MenuConfTeclado::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (barraGrupos) barraGrupos->SetPosicion(origen[0] + kBarraGruposX, origen[1] + kBarraGruposY);
    if (barraPersonajes) barraPersonajes->SetPosicion(origen[0] + kBarraPanelX, origen[1] + kBarraPanelY);
    if (reinicio) reinicio->SetPosicion(origen[0] + kReinicioX, origen[1] + kReinicioY);
}

void V_MenuConfTeclado::Muestra()
{
    SetHijoActivo(nullptr);
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    modelo.Carga(false, *cargador);
    CalculaFilas();
    CalculaPanel();
    GEImagen* pulgar = frontal ? frontal->GetGraficoLibreria(kPulgar) : nullptr;
    for (V_BarraB* barra : {barraGrupos, barraPersonajes})
        if (barra) barra->SetImagenPulgar(pulgar);
    if (reinicio) reinicio->SetImagen(frontal ? frontal->GetGraficoLibreria(kImagenReinicio) : nullptr);
    ActualizaBarras();
    SetRect(GetRectPantalla());
}

void V_MenuConfTeclado::Oculta()
{
    // A mapping that could not be written leaves the old file, and the mapping in force, as they
    // were (the model says so on the diagnostic output).
    if (g_SistemaFicheros && modelo.Graba(*g_SistemaFicheros) == 0 && frontal) frontal->RecargaMapeado();
    modelo.Vacia();
    filas.clear();
    for (Columna& c : columnas) c = Columna{};
    if (reinicio) reinicio->SetImagen(nullptr);
    grupoPendiente = SIN_GRUPO;
    letraPendiente = 0;
}

void V_MenuConfTeclado::Restablece()
{
    modelo.Carga(true, *cargador);
    CalculaFilas();
    CalculaPanel();
    ActualizaBarras();
}

// Each column's buttons in lines of cells from the top, one cell apart; a column after another
// starts a label's height below the other's last line.
void V_MenuConfTeclado::CalculaPanel()
{
    int32_t ancho = 0, alto = 0, anchoEtiqueta = 0, altoEtiquetaMax = 0;
    for (const EntradaConfTecla& e : modelo.GetEntradas()) {
        if (!e.IsMostrada()) continue;
        ancho = std::max(ancho, e.imagen->GetAncho());
        alto = std::max(alto, e.imagen->GetAlto());
    }
    for (int32_t c = 0; c < NUM_COLUMNAS; ++c) {
        columnas[c] = Columna{};
        columnas[c].etiqueta = frontal ? frontal->GetGraficoLibreria(kColumnas[c].etiqueta) : nullptr;
        if (!columnas[c].etiqueta) continue;
        anchoEtiqueta = std::max(anchoEtiqueta, columnas[c].etiqueta->GetAncho());
        altoEtiquetaMax = std::max(altoEtiquetaMax, columnas[c].etiqueta->GetAlto());
    }
    anchoCelda = Escala(ancho, kEscalaPanel);
    altoCelda = Escala(alto, kEscalaPanel) + 10;
    altoEtiqueta = Escala(altoEtiquetaMax, kEscalaPanel) + 10;
    panelX = Escala(anchoEtiqueta, kEscalaPanel) + anchoCelda / 2 + kPanelX0;
    iconosPorLinea = std::max(1, (kPanelDerecha - panelX) / std::max(1, anchoCelda));
    desplazamiento = 0;
    ultimaCeldaY = 0;
    int32_t y = 0;
    const std::vector<EntradaConfTecla>& entradas = modelo.GetEntradas();
    for (int32_t c = 0; c < NUM_COLUMNAS; ++c) {
        int32_t k = 0;
        for (size_t i = 0; i < entradas.size(); ++i) {
            if (!entradas[i].IsMostrada() || (entradas[i].personajes & kColumnas[c].bit) == 0) continue;
            columnas[c].celdas.push_back(
                {static_cast<int32_t>(i), (k % iconosPorLinea) * anchoCelda, y + (k / iconosPorLinea) * altoCelda});
            ++k;
        }
        if (k == 0) continue;
        const int32_t ultimaLinea = columnas[c].celdas.back().y;
        ultimaCeldaY = std::max(ultimaCeldaY, ultimaLinea);
        y = ultimaLinea + altoEtiqueta;
    }
}

void V_MenuConfTeclado::ActualizaBarras()
{
    if (barraGrupos)
        barraGrupos->SetRango(0, std::max(0, static_cast<int32_t>(filas.size()) - filasPorPagina), primeraFila);
    if (barraPersonajes) barraPersonajes->SetRango(0, std::max(0, ultimaCeldaY - PANEL_ALTO), desplazamiento);
}

// The layout follows the largest button picture: icons at 0.725 of their size, one row per group.
void V_MenuConfTeclado::CalculaFilas()
{
    int32_t ancho = 0, alto = 0;
    for (const EntradaConfTecla& e : modelo.GetEntradas()) {
        if (!e.IsMostrada()) continue;
        ancho = std::max(ancho, e.imagen->GetAncho());
        alto = std::max(alto, e.imagen->GetAlto());
    }
    pasoIcono = static_cast<int32_t>(static_cast<float>(ancho) * kEscalaFila) + 10;
    altoFila = static_cast<int32_t>(static_cast<float>(alto) * kEscalaFila) + 5;
    margenSuperior = altoFila / 3 + 2;
    margenIzquierdo = pasoIcono / 2 + 2;
    iconosPorFila = std::max(1, (295 - margenIzquierdo) / pasoIcono - 1);
    filasPorPagina = std::max(1, (318 - altoFila / 3) / altoFila);
    filas.clear();
    for (int32_t g = 0; g < modelo.GetNumGrupos(); ++g)
        if (modelo.IsGrupoMostrado(g)) filas.push_back(g);
    primeraFila = 0;
    filaRaton = -1;
}

void V_MenuConfTeclado::Pinta(GELienzo& lienzo)
{
    GEFuente* fuente = frontal ? frontal->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr;
    const int32_t ox = origen[0], oy = origen[1];
    const int32_t ultima = std::min<int32_t>(static_cast<int32_t>(filas.size()), primeraFila + filasPorPagina);
    for (int32_t f = primeraFila; f < ultima; ++f) {
        const int32_t grupo = filas[static_cast<size_t>(f)];
        const int32_t y = (f - primeraFila) * altoFila + margenSuperior + kAreaY0;
        int32_t x = margenIzquierdo + kAreaX0, dibujados = 0;
        for (const EntradaConfTecla& e : modelo.GetEntradas()) {
            if (e.grupo != grupo || !e.IsMostrada() || dibujados >= iconosPorFila) continue;
            // Solid: drawing mode 0 has no drawer and would leave the rows without their buttons.
            lienzo.PintaImagenZoom(static_cast<float>(ox + x), static_cast<float>(oy + y), kEscalaFila, e.imagen, 0,
                                   nullptr, kModoSolido, kOpacidadTotal);
            x += pasoIcono;
            ++dibujados;
        }
        if (!fuente) continue;
        const char letra = modelo.GetLetraGrupo(grupo);
        const char texto[2] = {letra != 0 ? letra : '*', 0};
        lienzo.PintaTexto(fuente, ox + kLetraGrupoX, oy + y + fuente->GetAltoTexto(texto) / 4, 0, texto, kModoSolido);
    }
    if (filaRaton >= primeraFila && filaRaton < ultima) {
        const int32_t x = ox + margenIzquierdo - pasoIcono / 2 + 23;
        const int32_t y = oy + (filaRaton - primeraFila) * altoFila + margenSuperior + kAreaY0 - altoFila / 2;
        lienzo.RellenaRect({x, y, kAnchoMarco, 1}, kGris, 0);
        lienzo.RellenaRect({x, y + altoFila - 1, kAnchoMarco, 1}, kGris, 0);
        lienzo.RellenaRect({x, y, 1, altoFila}, kGris, 0);
        lienzo.RellenaRect({x + kAnchoMarco - 1, y, 1, altoFila}, kGris, 0);
    }
    if (fuente) {
        int32_t x = ox + kTiraX;
        for (char letra = 'A'; letra <= 'Z'; ++letra) {
            const char texto[2] = {letra, 0};
            const bool usada = modelo.IsLetraUsada(letra);
            lienzo.PintaTexto(fuente, x, oy + kTiraY, usada ? kBlanco : kMagenta, texto,
                              usada ? kModoResaltado : kModoSolido);
            x += fuente->GetAnchoTexto(texto) + 3;
        }
    }
    PintaPanel(lienzo);
    V_Ventana::Pinta(lienzo);
}

// A cell with a letter shows it at its bottom right corner, one without is a dark box; the
// button's picture over it, and each column's label beside its first line. Only the cells within
// the panel's visible height are drawn, and a label only beside a drawn first line: the rest would
// fall over the window's other parts or off the screen.
void V_MenuConfTeclado::PintaPanel(GELienzo& lienzo)
{
    GEFuente* fuente = frontal ? frontal->GetFuente(PantallaFrontal::FUENTE_6) : nullptr;
    const int32_t ox = origen[0], oy = origen[1];
    const std::vector<EntradaConfTecla>& entradas = modelo.GetEntradas();
    for (const Columna& columna : columnas) {
        if (columna.celdas.empty()) continue;
        for (const Celda& celda : columna.celdas) {
            if (!IsCeldaVisible(celda)) continue;
            const EntradaConfTecla& e = entradas[static_cast<size_t>(celda.entrada)];
            const int32_t cx = ox + panelX + celda.x, cy = oy + PANEL_Y + celda.y - desplazamiento;
            if (e.letra != 0 && fuente) {
                const char texto[2] = {e.letra, 0};
                lienzo.PintaTexto(fuente, cx + anchoCelda / 2 - fuente->GetAnchoTexto(texto), cy + altoCelda / 2, kGris,
                                  texto, kModoSolido);
            } else if (e.letra == 0) {
                lienzo.RellenaRect({cx - anchoCelda / 2, cy - altoCelda / 2, anchoCelda, altoCelda}, kGrisOscuro,
                                   kModoSolido);
            }
            const float mitadAncho = static_cast<float>(e.imagen->GetAncho()) * kEscalaPanel / 2.0f;
            const float mitadAlto = static_cast<float>(e.imagen->GetAlto()) * kEscalaPanel / 2.0f;
            lienzo.PintaImagenZoom(static_cast<float>(cx) - mitadAncho, static_cast<float>(cy) - mitadAlto,
                                   kEscalaPanel, e.imagen, 0, nullptr, kModoSolido, kOpacidadTotal);
        }
        if (columna.etiqueta && IsCeldaVisible(columna.celdas.front()))
            lienzo.PintaImagenZoom(
                static_cast<float>(ox + PANEL_ETIQUETA_X),
                static_cast<float>(oy + PANEL_Y + columna.celdas.front().y - altoCelda / 2 - desplazamiento),
                kEscalaPanel, columna.etiqueta, 0, nullptr, kModoSolido, kOpacidadTotal);
    }
}

int32_t V_MenuConfTeclado::EntradaEn(int32_t x, int32_t y) const
{
    const std::vector<EntradaConfTecla>& entradas = modelo.GetEntradas();
    if (EnArea(x, y)) {
        const int32_t fila = primeraFila + (altoFila / 2 + y - margenSuperior - kAreaY0) / altoFila;
        const int32_t x0 = margenIzquierdo + kAreaX0 - pasoIcono / 2;
        if (y < margenSuperior + kAreaY0 - altoFila / 2 || x < x0 || fila >= primeraFila + filasPorPagina ||
            fila >= static_cast<int32_t>(filas.size()))
            return -1;
        const int32_t icono = (x - x0) / pasoIcono;
        if (icono >= iconosPorFila) return -1;
        int32_t n = 0;
        for (size_t i = 0; i < entradas.size(); ++i) {
            if (entradas[i].grupo != filas[static_cast<size_t>(fila)] || !entradas[i].IsMostrada()) continue;
            if (n++ == icono) return static_cast<int32_t>(i);
        }
        return -1;
    }
    for (const Columna& columna : columnas)
        for (const Celda& celda : columna.celdas) {
            if (!IsCeldaVisible(celda)) continue;
            const int32_t cx = panelX + celda.x, cy = PANEL_Y + celda.y - desplazamiento;
            if (x >= cx - anchoCelda / 2 && x < cx - anchoCelda / 2 + anchoCelda && y >= cy - altoCelda / 2 &&
                y < cy - altoCelda / 2 + altoCelda)
                return celda.entrada;
        }
    return -1;
}

bool V_MenuConfTeclado::IsCeldaVisible(const Celda& celda) const
{
    return celda.y - desplazamiento >= 0 && celda.y - desplazamiento <= PANEL_ALTO;
}

void V_MenuConfTeclado::MuestraGrupo(int32_t grupo)
{
    const auto donde = std::find(filas.begin(), filas.end(), grupo);
    if (donde == filas.end()) return;
    const int32_t fila = static_cast<int32_t>(donde - filas.begin());
    const int32_t maximo = std::max(0, static_cast<int32_t>(filas.size()) - filasPorPagina);
    primeraFila = std::clamp(fila - filasPorPagina / 2, 0, maximo);
    filaRaton = fila;
    ActualizaBarras();
}

void V_MenuConfTeclado::DesplazaPanel(int32_t pixeles)
{
    desplazamiento = std::clamp(desplazamiento + pixeles, 0, std::max(0, ultimaCeldaY - PANEL_ALTO));
    ActualizaBarras();
}

void V_MenuConfTeclado::EligeGrupo(int32_t grupo)
{
    if (std::find(filas.begin(), filas.end(), grupo) == filas.end()) return;
    grupoPendiente = grupo;
    letraPendiente = 0;
    PideConfirmacion(V_VentanaConfirmacion::TIPO_CUALQUIER_TECLA, IdTexto("PKEY"), nullptr, AVISO_TECLA, 1);
}

// The popup's answers come back as commands without a sender: the key pressed, the closing of
// the refusal notice, and the answer to the used-key question.
void V_MenuConfTeclado::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (emisor != nullptr) {
        if (emisor == barraGrupos && comando == V_BarraB::COMANDO_VALOR) {
            const int32_t maximo = std::max(0, static_cast<int32_t>(filas.size()) - filasPorPagina);
            primeraFila = std::clamp(barraGrupos->GetValor(), 0, maximo);
        } else if (emisor == barraPersonajes && comando == V_BarraB::COMANDO_VALOR) {
            desplazamiento = std::clamp(barraPersonajes->GetValor(), 0, std::max(0, ultimaCeldaY - PANEL_ALTO));
        } else if (emisor == reinicio && comando == V_Boton::COMANDO_IZQUIERDO) {
            Restablece();
        }
        return;
    }
    if (comando == AVISO_TECLA && grupoPendiente != SIN_GRUPO) {
        const int32_t tecla =
            PideConfirmacion(V_VentanaConfirmacion::TIPO_CUALQUIER_TECLA, IdTexto("PKEY"), nullptr, AVISO_TECLA, 1);
        const char letra = tecla >= 'a' && tecla <= 'z' ? static_cast<char>(tecla - 'a' + 'A')
                                                        : (tecla >= 0 && tecla < 128 ? static_cast<char>(tecla) : 0);
        switch (modelo.EligeLetra(grupoPendiente, letra)) {
        case ModeloConfTeclado::NO_LETRA:
            PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, IdTexto("IKEY"), nullptr, AVISO_CERRADO, 0);
            break;
        case ModeloConfTeclado::OCUPADA:
            letraPendiente = letra;
            PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTexto("UKEY"), nullptr, AVISO_INTERCAMBIO, 3);
            return;
        default: break;
        }
        grupoPendiente = SIN_GRUPO;
        letraPendiente = 0;
        return;
    }
    if (comando == AVISO_CERRADO) {
        PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, IdTexto("IKEY"), nullptr, AVISO_CERRADO, 0);
        grupoPendiente = SIN_GRUPO;
        return;
    }
    if (comando == AVISO_INTERCAMBIO && letraPendiente != 0) {
        const int32_t respuesta =
            PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTexto("UKEY"), nullptr, AVISO_INTERCAMBIO, 3);
        if (respuesta == V_VentanaConfirmacion::RESPUESTA_SI && grupoPendiente != SIN_GRUPO)
            modelo.Intercambia(grupoPendiente, letraPendiente);
        grupoPendiente = SIN_GRUPO;
        letraPendiente = 0;
    }
}

int32_t V_MenuConfTeclado::FilaEn(int32_t x, int32_t y) const
{
    const int32_t x0 = margenIzquierdo - pasoIcono / 2 + kAreaX0, x1 = 306 - margenIzquierdo - pasoIcono / 2;
    if (x < x0 || x > x1 || y < margenSuperior + kAreaY0 || y > kAreaY1 - margenSuperior) return -1;
    const int32_t fila = primeraFila + (altoFila / 2 + y - margenSuperior - kAreaY0) / altoFila;
    return fila < static_cast<int32_t>(filas.size()) && fila < primeraFila + filasPorPagina ? fila : -1;
}

void V_MenuConfTeclado::Desplaza(int32_t filasMas)
{
    const int32_t maximo = std::max(0, static_cast<int32_t>(filas.size()) - filasPorPagina);
    primeraFila = std::clamp(primeraFila + filasMas, 0, maximo);
    ActualizaBarras();
}

void V_MenuConfTeclado::Vuelve()
{
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_OPCIONES);
}

void V_MenuConfTeclado::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    const int32_t x = evento.param1 - origen[0], y = evento.param2 - origen[1];
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_IZQUIERDO_DOBLE) {
        const int32_t fila = FilaEn(x, y);
        if (fila >= 0) {
            EligeGrupo(filas[static_cast<size_t>(fila)]);
        } else if (!EnArea(x, y)) {
            const int32_t entrada = EntradaEn(x, y);
            if (entrada >= 0) MuestraGrupo(modelo.GetEntradas()[static_cast<size_t>(entrada)].grupo);
        }
        if (x >= 273 && x <= 290 && y >= 90 && y <= 107) Desplaza(-1);
        if (x >= 273 && x <= 290 && y >= 381 && y <= 398) Desplaza(1);
        if (x >= 592 && x <= 609 && y >= 90 && y <= 107) DesplazaPanel(-altoCelda);
        if (x >= 592 && x <= 609 && y >= 381 && y <= 398) DesplazaPanel(altoCelda);
    } else if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    } else if (evento.tipo == EVT_RATON_MOVIDO) {
        const int32_t entrada = EntradaEn(x, y);
        const uint32_t ayuda = entrada >= 0 ? modelo.GetEntradas()[static_cast<size_t>(entrada)].ayuda : 0;
        const char* texto = ayuda != 0 && g_TablaTextos ? g_TablaTextos->GetTexto(ayuda) : nullptr;
        if (texto && GetGestor()) GetGestor()->SetTextoAyuda(texto, this);
        if (EnArea(x, y)) {
            const int32_t fila = FilaEn(x, y);
            if (fila >= 0) filaRaton = fila;
        }
    } else if (evento.tipo == EVT_RUEDA && evento.param3 != 0) {
        if (EnArea(x, y))
            Desplaza(evento.param3 > 0 ? -1 : 1);
        else
            DesplazaPanel(evento.param3 > 0 ? -altoCelda : altoCelda);
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

bool V_MenuConfTeclado::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: PulsaElemento(); return true;
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_REPAG: Desplaza(-filasPorPagina); return true;
    case TECLA_AVPAG: Desplaza(filasPorPagina); return true;
    case TECLA_ARRIBA: Desplaza(-1); return true;
    case TECLA_ABAJO: Desplaza(1); return true;
    default: return false;
    }
}
